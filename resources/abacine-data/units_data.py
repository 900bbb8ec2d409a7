#!/usr/bin/env python3
"""Builds the calculator's function button groups and unit categories from readable sources.

    units_data.py buttons buttons.toml -o DynaSkin.dat
    units_data.py units units.toml -o FOLDER      (unitList.dat and one file per category)
    units_data.py categories units.toml           (the category names, one a line, for CMake)
"""
import argparse
import os
import struct
import sys
import tomllib

GROUPS = 5
SLOTS = 15  # per layer
NAME_CHARS = 20  # 19 and the terminator
ANGLES = {"degrees": 0, "radians": 2}
MAX_UNITS = 20
UNIT_NAME_CHARS = 29
CATEGORY_NAME_CHARS = 29

# Function names of the buttons, by function index: the list names of the program's
# function table (calc/keypad/DynamicFunctions.cpp; tests/test_units_data.py compares),
# but "dms" for the degree marks.
FUNCTIONS = [
    "", "shift on", "shift off", "x^y", "x^2", "x^3", "10^x", "e^x", "x^1/y", "x^1/2",
    "x^1/3", "log", "ln", "sin", "cos", "tan", "% procent", "% rent", "asin", "acos",
    "atan", "frac", "pi", "sinh", "cosh", "tanh", "1/x", "n!", "asinh", "acosh",
    "atanh", "dms", "iFrac1", "iFrac2",
]


def load_toml(path):
    with open(path, "rb") as f:
        return tomllib.load(f)


def function_index(name):
    if name not in FUNCTIONS:
        raise ValueError(f"unknown function {name!r}")
    return FUNCTIONS.index(name)


def layer(group, key):
    names = group.get(key, [])
    if len(names) > SLOTS:
        raise ValueError(f"group {group['name']!r}: more than {SLOTS} functions in {key}")
    return [function_index(n) for n in names] + [0] * (SLOTS - len(names))


def buttons_record(source):
    groups = source["group"]
    if len(groups) != GROUPS:
        raise ValueError(f"{GROUPS} groups expected, {len(groups)} given")
    out = bytearray()
    for g in groups:
        slots = layer(g, "main") + layer(g, "alternative")
        # The last button of each layer switches layers, so each layer has a way back.
        if slots[SLOTS - 1] != 1 or slots[2 * SLOTS - 1] != 2:
            raise ValueError(f"group {g['name']!r}: the last buttons must be shift on / shift off")
        out += struct.pack("<30i", *slots)
    out += struct.pack("<B", 0)
    out += struct.pack("<i", source.get("current", 0))
    out += struct.pack("<i", ANGLES[source.get("angle", "degrees")])
    for g in groups:
        name = g["name"]
        if len(name) >= NAME_CHARS:
            raise ValueError(f"group name {name!r} is longer than {NAME_CHARS - 1} characters")
        out += name.encode("utf-16-le").ljust(2 * NAME_CHARS, b"\0")
    assert len(out) == 809
    return bytes(out)


def checked_text(text, limit, what):
    if ";" in text or len(text) > limit or not text:
        raise ValueError(f"{what} {text!r}: 1 to {limit} characters without ';'")
    return text


def category_text(category, date):
    units = category["units"]
    if len(units) > MAX_UNITS:
        raise ValueError(f"{category['name']}: more than {MAX_UNITS} units")
    names = [checked_text(u[0], UNIT_NAME_CHARS, "unit name") for u in units]
    for _, factor in units:
        if "e" in factor.lower() or float(factor) <= 0:
            raise ValueError(f"{category['name']}: factor {factor!r} must be a plain positive number")
    base = [i for i, (_, f) in enumerate(units) if float(f) == 1.0]
    if not base:
        raise ValueError(f"{category['name']}: no unit with factor 1")
    header = [base[0], names.index(category["from"]), names.index(category["to"]), 0]
    stamp = date if category.get("dated") else "--"
    fields = [str(h) for h in header]
    for name, factor in units:
        fields += [name, factor, stamp]
    fields += ["", "1", "--"] * (MAX_UNITS - len(units))
    return ";" + ";".join(fields) + ";"


def write_utf16(path, text):
    with open(path, "wb") as f:
        f.write(text.encode("utf-16-le"))


def category_name(category):
    name = checked_text(category["name"], CATEGORY_NAME_CHARS, "category name")
    if any(c in name for c in '\\/:*?"<>|%'):
        raise ValueError(f"category name {name!r} needs no escaping here")
    return name


def write_units(source, folder):
    date = source["date"]
    os.makedirs(folder, exist_ok=True)
    names = []
    for category in source["category"]:
        names.append(category_name(category))
        write_utf16(os.path.join(folder, names[-1] + ".dat"), category_text(category, date))
    write_utf16(os.path.join(folder, "unitList.dat"), ";" + "".join(n + ";" for n in names))


def main(argv):
    parser = argparse.ArgumentParser(description="Builds the button groups and unit categories.")
    commands = parser.add_subparsers(dest="command", required=True)
    for command in ("buttons", "units", "categories"):
        p = commands.add_parser(command)
        p.add_argument("source")
        if command != "categories":
            p.add_argument("-o", "--output", required=True)
    args = parser.parse_args(argv)
    try:
        source = load_toml(args.source)
        if args.command == "categories":
            print("\n".join(category_name(c) for c in source["category"]))
        elif args.command == "buttons":
            with open(args.output, "wb") as f:
                f.write(buttons_record(source))
        else:
            write_units(source, args.output)
    except (OSError, ValueError, KeyError, IndexError, tomllib.TOMLDecodeError) as error:
        print(f"units_data: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
