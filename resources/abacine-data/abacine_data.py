#!/usr/bin/env python3
"""Builds the calculator's installation data from readable sources.

  abacine_data.py skin FACE THEME [--square] -o OUT.svg
      the skin picture as SVG (rendered to PNG with rsvg-convert); --square lays it
      out for a 240 x 240 screen (every y x 3/4)
  abacine_data.py records THEME... -o groupdata.dat
      one skin record per theme, in order, as UTF-16LE text
  abacine_data.py opaque IN.png -o OUT.png
      the rendered picture as an opaque RGB PNG without a background chunk (the
      program drops alpha; a picture with transparent pixels is refused)
  abacine_data.py text IN -o OUT
      a text file: lines starting with "#" dropped, the others stripped and joined,
      written as UTF-16LE without byte-order mark
"""

import argparse
import sys
import tomllib
from xml.sax.saxutils import escape

from pngfile import read_png, write_png

FONT = "DejaVu Sans"
RECORD_COLOURS = ("display", "memory_text", "input_text", "result_text", "bracket", "angle",
                  "group_fill", "group_text")
AND_MASK_BYTES = {0xFF, 0xFE, 0xFC, 0xF8, 0xF0, 0xE0, 0xC0, 0x80, 0x00}
SQUARE_FONT_SCALE = 0.8


def load_toml(path):
    with open(path, "rb") as f:
        return tomllib.load(f)


def rgb(colour):
    text = colour.lstrip("#")
    if len(text) != 6:
        raise ValueError(f"colour {colour!r} is not #RRGGBB")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def colorref(colour):
    """#RRGGBB as the hexadecimal text of a COLORREF (0x00BBGGRR)."""
    red, green, blue = rgb(colour)
    return f"{(blue << 16) | (green << 8) | red:06X}"


def check_mask(name, colour):
    """An AND mask must keep a channel's top bits only, or antialiased edges speckle."""
    if any(byte not in AND_MASK_BYTES for byte in rgb(colour)):
        raise ValueError(f"mask {name} = {colour} has a channel that is not a top-bits mask")
    return colour


def shade(colour, factor):
    red, green, blue = (max(0, min(255, round(c * factor))) for c in rgb(colour))
    return f"#{red:02X}{green:02X}{blue:02X}"


# ----- labels -----

def label_runs(label):
    """Splits "x^{y}" into runs of (text, raised)."""
    runs, rest = [], label
    while rest:
        start = rest.find("^{")
        if start < 0:
            runs.append((rest, False))
            break
        if start:
            runs.append((rest[:start], False))
        end = rest.find("}", start)
        if end < 0:
            raise ValueError(f"unclosed ^{{ in label {label!r}")
        runs.append((rest[start + 2:end], True))
        rest = rest[end + 1:]
    return runs


def estimated_width(runs, size, bold):
    per_char = 0.70 if bold else 0.62
    return sum(len(text) * size * (0.68 * per_char if raised else per_char) for text, raised in runs)


class Svg:
    def __init__(self, width, height, square, theme):
        self.width, self.height = width, height
        self.square = square
        self.theme = theme
        self.items = []
        self.gradients = {}

    # Design y to picture y: the square layout scales y by 3/4 (truncating).
    def y(self, value):
        return value * 3 // 4 if self.square else value

    def rect(self, r):
        x0, y0, x1, y1 = r
        return x0, self.y(y0), x1, self.y(y1)

    def font(self, size):
        return size * SQUARE_FONT_SCALE if self.square else size

    def add(self, text):
        self.items.append(text)

    def gradient(self, top, bottom):
        key = (top, bottom)
        if key not in self.gradients:
            self.gradients[key] = f"g{len(self.gradients)}"
        return f"url(#{self.gradients[key]})"

    def fill(self, x0, y0, x1, y1, colour, radius=0):
        if x1 <= x0 or y1 <= y0:
            return
        r = min(radius, (x1 - x0) / 2, (y1 - y0) / 2)
        self.add(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" fill="{colour}"/>')

    def text(self, cx, cy, label, size, colour, bold=None, anchor="middle"):
        runs = label_runs(label)
        weight = "bold" if (self.theme["bold"] if bold is None else bold) else "normal"
        baseline = cy + size * 0.36
        parts, shift = [], 0.0
        for text, raised in runs:
            run_size = size * 0.62 if raised else size
            target = -size * 0.38 if raised else 0.0
            parts.append(f'<tspan font-size="{run_size:.2f}" dy="{target - shift:.2f}">{escape(text)}</tspan>')
            shift = target
        self.add(f'<text x="{cx}" y="{baseline:.2f}" font-family="{FONT}" font-weight="{weight}" '
                 f'text-anchor="{anchor}" fill="{colour}">{"".join(parts)}</text>')

    def path(self, d, colour, stroke=None, width=1.0):
        if stroke:
            self.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>')
        else:
            self.add(f'<path d="{d}" fill="{colour}"/>')

    def document(self):
        defs = "".join(
            f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
            for (top, bottom), gid in self.gradients.items())
        body = "\n".join(self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


# ----- icons, drawn in a box centred on cx, cy of height h -----

def icon(svg, name, cx, cy, h, colour):
    s = h / 16.0  # icons are drawn for a 16-pixel-high key
    if name == "menu":
        for dy in (-4, 0, 4):
            svg.fill(cx - 6 * s, cy + (dy - 0.75) * s, cx + 6 * s, cy + (dy + 0.75) * s, colour)
    elif name == "close":
        d = 3.5 * s
        svg.path(f"M{cx - d},{cy - d} L{cx + d},{cy + d} M{cx - d},{cy + d} L{cx + d},{cy - d}", colour,
                 stroke=True, width=1.8 * s)
    elif name == "convert":
        w = 5 * s
        svg.path(f"M{cx - w},{cy - 2 * s} L{cx + w},{cy - 2 * s} M{cx + w - 2.5 * s},{cy - 4.5 * s} "
                 f"L{cx + w},{cy - 2 * s} L{cx + w - 2.5 * s},{cy + 0.5 * s} "
                 f"M{cx + w},{cy + 2.5 * s} L{cx - w},{cy + 2.5 * s} M{cx - w + 2.5 * s},{cy} "
                 f"L{cx - w},{cy + 2.5 * s} L{cx - w + 2.5 * s},{cy + 5 * s}", colour, stroke=True, width=1.2 * s)
    elif name in ("right", "left"):
        d = 1 if name == "right" else -1
        svg.path(f"M{cx - 3 * s * d},{cy - 4.5 * s} L{cx + 3.5 * s * d},{cy} L{cx - 3 * s * d},{cy + 4.5 * s} Z",
                 colour)
    elif name == "backspace":
        l, r, t, b = cx - 6.5 * s, cx + 6 * s, cy - 4.5 * s, cy + 4.5 * s
        svg.path(f"M{l},{cy} L{l + 4 * s},{t} L{r},{t} L{r},{b} L{l + 4 * s},{b} Z", colour, stroke=True,
                 width=1.1 * s)
        m, e = cx + 1.2 * s, 2 * s
        svg.path(f"M{m - e},{cy - e} L{m + e},{cy + e} M{m - e},{cy + e} L{m + e},{cy - e}", colour, stroke=True,
                 width=1.1 * s)
    elif name in ("shift-on", "shift-off"):
        up = name == "shift-on"
        ax, d = cx - 9 * s, -1 if up else 1
        tip, neck, base = cy + 5 * s * d, cy + 0.5 * s * d, cy - 4.5 * s * d
        svg.path(f"M{ax},{tip} L{ax + 3.8 * s},{neck} L{ax + 1.5 * s},{neck} L{ax + 1.5 * s},{base} "
                 f"L{ax - 1.5 * s},{base} L{ax - 1.5 * s},{neck} L{ax - 3.8 * s},{neck} Z", colour)
        svg.text(cx + 3.5 * s, cy, "2nd" if up else "1st", 10 * s, colour)
    elif name == "fraction":
        b = 2.6 * s
        svg.path(f"M{cx - b},{cy - 7 * s} h{2 * b} v{2 * b} h{-2 * b} Z M{cx - b},{cy + 1.8 * s} h{2 * b} "
                 f"v{2 * b} h{-2 * b} Z", colour, stroke=True, width=0.9 * s)
        svg.fill(cx - 5 * s, cy - 0.5 * s, cx + 5 * s, cy + 0.5 * s, colour)
    else:
        raise ValueError(f"unknown icon {name!r}")


# ----- keys -----

def key_body(r):
    """The key's outline inside its rectangle (a one-pixel gap shows the body around
    it) and its corner radius."""
    x0, y0, x1, y1 = r
    return x0 + 1, y0 + 1, x1 - 1, y1 - 1, 4 if y1 - y0 > 20 else 3


def draw_key(svg, r, style, label, size, held=False):
    theme = svg.theme
    x0, y0, x1, y1, radius = key_body(r)
    # Keys of the top row are too low for a wide border around their labels.
    border = theme["border_width"] if r[3] - r[1] > 16 else 1
    if held:
        top_colour = bottom_colour = theme["held"]["fill"]
        label_colour = theme["held"]["text"]
    else:
        top_colour, bottom_colour, label_colour = style["top"], style["bottom"], style["text"]
    svg.fill(x0, y0, x1, y1, style["border"] if not held else shade(theme["held"]["fill"], 0.7), radius)
    svg.fill(x0 + border, y0 + border, x1 - border, y1 - border, svg.gradient(top_colour, bottom_colour),
             max(0, radius - border))
    if not held and theme["keys"]["digit"]["top"] != theme["keys"]["digit"]["border"]:
        # A light line under the top edge lifts the key.
        svg.fill(x0 + radius, y0 + border, x1 - radius, y0 + border + 1, shade(top_colour, 1.08))
    draw_label(svg, r, label, size, label_colour, 1 if held else 0)


def draw_label(svg, r, label, size, colour, drop=0):
    x0, y0, x1, y1 = r
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2 + drop
    if not label:
        return
    if label.startswith("icon:"):
        height = y1 - y0
        icon(svg, label[5:], cx, cy, height if height <= 16 else height * 0.7, colour)
        return
    runs = label_runs(label)
    room = x1 - x0 - 6
    size = svg.font(size)
    width = estimated_width(runs, size, svg.theme["bold"])
    if width > room:
        size = size * room / width
    svg.text(cx, cy, label, round(size, 2), colour)


# Label sizes in design pixels by key kind.
LABEL_SIZE = {"digit": 18, "operator": 21, "equals": 21, "command": 12.5, "memory": 12.5, "function": 12,
              "top": 9, "clear": 10, "group": 9, "tab": 9}


def label_size(button):
    return button.get("size", LABEL_SIZE[button["kind"]])


def draw_tab(svg, tab, held=False):
    theme = svg.theme
    x0, y0, x1, y1 = svg.rect(tab["rect"])
    background = theme["held"]["fill"] if held else theme["strip"]
    colour = theme["held"]["text"] if held else theme["strip_text"]
    svg.fill(x0, y0, x1, y1, background)
    if x0 > 0:
        svg.fill(x0, y0 + 2, x0 + 1, y1 - 3, theme["strip_line"])
    label = tab["label"]
    if tab.get("kind") == "name":
        # The program writes the unit category's name, black on white, right of the icon,
        # a pixel inside the tab's top and bottom (as tall as the name on the short screens).
        svg.fill(x0 + 3, y0 + 1, x1 - 3, y1 - 1, "#FFFFFF", 3)
        icon(svg, label[5:], x0 + 11, (y0 + y1 - 1) / 2, y1 - y0, "#56667B" if not held else "#000000")
        return
    draw_label(svg, (x0, y0, x1, y1 - 1), label, LABEL_SIZE["tab"], colour)


def draw_face(svg, face):
    theme = svg.theme
    width = face["size"][0]
    svg.fill(0, 0, width, svg.y(320), theme["face"])
    for tab in face["tabs"]:
        draw_tab(svg, tab)
    dx0, dy0, dx1, dy1 = svg.rect(face["display"])
    svg.fill(0, dy0 - 1, width, dy0, theme["display_edge"])
    svg.fill(0, dy1, width, dy1 + 1, theme["display_edge"])
    for button in face["buttons"]:
        r = svg.rect(button["rect"])
        if button["kind"] == "group":
            draw_group_key(svg, r)
        else:
            draw_key(svg, r, theme["keys"][button["kind"]], button["label"], label_size(button))


def draw_group_key(svg, r, held=False):
    """Button 44: the program fills it inset by 5 and 3 pixels with the group colour
    and writes the group's name there; the key around it matches."""
    theme = svg.theme
    style = theme["keys"]["group"]
    draw_key(svg, r, style, "", 0, held)
    x0, y0, x1, y1 = r
    svg.fill(x0 + 5, y0 + 3, x1 - 5, y1 - 3, theme["record"]["group_fill"] if not held
             else shade(theme["record"]["group_fill"], 0.75))


def function_rect(face, k):
    (ox, oy), (w, h) = face["function_origin"], face["function_size"]
    left, top = ox + w * (k % 5), oy + h * (k // 5)
    return [left, top, left + w, top + h]


def draw_functions(svg, face):
    style = svg.theme["keys"]["function"]
    for k, label in enumerate(face["functions"]):
        draw_key(svg, svg.rect(function_rect(face, k)), style, label, LABEL_SIZE["function"])


def overlay_shape(svg, r, body, edge):
    """An AND mask: white (no change) around the key, body inside, edge at its top."""
    x0, y0, x1, y1 = r
    svg.fill(x0, y0, x1, y1, "#FFFFFF")
    bx0, by0, bx1, by1, radius = key_body(r)
    svg.fill(bx0, by0, bx1, by1, body, radius)
    if edge:
        svg.fill(bx0 + 2, by0, bx1 - 2, by0 + 2, edge)


def draw_sprites(svg, face):
    theme, masks = svg.theme, svg.theme["masks"]
    width = face["size"][0]
    # Below the face: the plain body colour where no sprite lies.
    svg.fill(0, svg.y(320), width, svg.y(face["size"][1]), theme["face"])
    pressed = check_mask("pressed", masks["pressed"])
    edge = check_mask("pressed_edge", masks["pressed_edge"])
    memory = check_mask("pressed_memory", masks.get("pressed_memory", pressed))
    for overlay in face["pressed_overlays"]:
        body = memory if overlay["kind"] == "memory" else pressed
        overlay_shape(svg, svg.rect(overlay["rect"]), body, edge if body == pressed else None)
    draw_functions(svg, face)
    # Selected memory key: a tint and a bar under the label.
    r = svg.rect(face["memory_selected"])
    overlay_shape(svg, r, check_mask("selected", masks["selected"]), None)
    x0, y0, x1, y1 = r
    bar = check_mask("selected_bar", masks["selected_bar"])
    svg.fill(x0 + 8, y1 - 7, x1 - 8, y1 - 4, bar, 1.5)
    comma = face["comma_key"]
    draw_key(svg, svg.rect(comma["rect"]), theme["keys"][comma["kind"]], comma["label"], label_size(comma))
    draw_unit_boxes(svg, face)
    # Images shown while the tabs and the top-row keys are held.
    for tab in face["tabs"]:
        x0, y0, x1, y1 = tab["rect"]
        draw_tab(svg, dict(tab, rect=[x0, y0 + face["tab_pressed_offset"], x1, y1 + face["tab_pressed_offset"]]),
                 held=True)
    for button in face["buttons"]:
        x0, y0, x1, y1 = button["rect"]
        if button["id"] < 42:
            continue
        r = svg.rect([x0, face["top_pressed_top"], x1, face["top_pressed_top"] + (y1 - y0)])
        if button["kind"] == "group":
            draw_group_key(svg, r, held=True)
        else:
            draw_key(svg, r, theme["keys"][button["kind"]], button["label"], label_size(button), held=True)


def draw_unit_boxes(svg, face):
    """Units display: the boxes are ANDed with the display colour by the program, so
    they are drawn on white."""
    units, masks = svg.theme["units"], svg.theme["masks"]
    x0, y0, x1, y1 = svg.rect(face["unit_value_box"])
    svg.fill(x0, y0, x1, y1, "#FFFFFF")
    svg.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, units["frame"], 4)
    svg.fill(x0 + 2, y0 + 2, x1 - 2, y1 - 2, "#FFFFFF", 3)
    for name, body in (("unit_name_box", "#FFFFFF"), ("unit_name_pressed", masks["name_pressed"])):
        x0, y0, x1, y1 = svg.rect(face[name])
        svg.fill(x0, y0, x1, y1, "#FFFFFF")
        svg.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, units["frame"], 4)
        svg.fill(x0 + 2, y0 + 2, x1 - 2, y1 - 2, check_mask(name, body), 3)
        # A small arrow: the box opens a list of units.
        ax, ay = x1 - 8, y1 - 8
        svg.path(f"M{ax - 3},{ay - 1.5} L{ax + 3},{ay - 1.5} L{ax},{ay + 2} Z", units["marker"])


def make_skin(face, theme, square):
    width, height = face["size"]
    svg = Svg(width, height * 3 // 4 if square else height, square, theme)
    draw_face(svg, face)
    draw_sprites(svg, face)
    return svg.document()


# ----- data files -----

def skin_record(index, theme):
    record = theme["record"]
    fields = [f"Skin{index}.png", colorref(record["dialog_text"]), str(int(record["dark_style"]))]
    fields += [colorref(record[name]) for name in RECORD_COLOURS]
    return "".join(field + ";" for field in fields)


def records_text(themes):
    """The skin record file: an empty preamble, then one record of 11 fields per skin."""
    return ";" + "".join(skin_record(i, theme) for i, theme in enumerate(themes))


def plain_text(source):
    """Comment lines dropped, the other lines stripped and joined."""
    lines = (line.strip() for line in source.splitlines())
    return "".join(line for line in lines if line and not line.startswith("#"))


def write_utf16(path, text):
    with open(path, "wb") as f:
        f.write(text.encode("utf-16-le"))


def main(argv):
    parser = argparse.ArgumentParser(description="Builds the calculator's skins and data files.")
    commands = parser.add_subparsers(dest="command", required=True)
    skin = commands.add_parser("skin")
    skin.add_argument("face")
    skin.add_argument("theme")
    skin.add_argument("--square", action="store_true")
    skin.add_argument("-o", "--output", required=True)
    records = commands.add_parser("records")
    records.add_argument("themes", nargs="+")
    records.add_argument("-o", "--output", required=True)
    opaque = commands.add_parser("opaque")
    opaque.add_argument("source")
    opaque.add_argument("-o", "--output", required=True)
    text = commands.add_parser("text")
    text.add_argument("source")
    text.add_argument("-o", "--output", required=True)
    args = parser.parse_args(argv)
    try:
        if args.command == "skin":
            document = make_skin(load_toml(args.face), load_toml(args.theme), args.square)
            with open(args.output, "w", encoding="utf-8") as f:
                f.write(document)
        elif args.command == "opaque":
            picture = read_png(args.source)
            if picture.min_alpha != 255:
                raise ValueError(f"{args.source} has transparent pixels")
            write_png(args.output, picture)
        elif args.command == "records":
            write_utf16(args.output, records_text([load_toml(path) for path in args.themes]))
        else:
            with open(args.source, encoding="utf-8") as f:
                write_utf16(args.output, plain_text(f.read()))
    except (OSError, ValueError, KeyError, tomllib.TOMLDecodeError) as error:
        print(f"abacine_data: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
