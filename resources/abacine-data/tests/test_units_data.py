#!/usr/bin/env python3
"""The built function groups and unit categories: the record layout the calculator reads,
64 fields per category, usable factors, sources the generator refuses, and the generator's
function names against the program's function table."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "units_data.py")
DATA = os.environ.get("ABACINE_DATA_DIR")
TABLES = os.environ.get("ABACINE_TABLES")  # abacine-tables, which prints the function table
# buttons.toml spells the degree-marks function, which the lists show as ° ' ", as dms.
TOML_SPELLING = {"\u00b0 ' \"": "dms"}

sys.path.insert(0, os.path.join(HERE, ".."))
import units_data  # noqa: E402


def fields(path):
    text = open(path, "rb").read().decode("utf-16-le")
    return text.split(";")[1:-1]


def generate(command, source_text):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "source.toml")
        with open(source, "w", encoding="utf-8") as f:
            f.write(source_text)
        out = os.path.join(folder, "out")
        return subprocess.run([sys.executable, GENERATOR, command, source, "-o", out],
                              capture_output=True, text=True)


@unittest.skipUnless(TABLES, "ABACINE_TABLES not set")
class FunctionTable(unittest.TestCase):
    def test_generator_names_are_the_program_table(self):
        out = subprocess.run([TABLES, "functions"], capture_output=True, check=True, timeout=60).stdout
        names = [line.split(" ", 2)[2] for line in out.decode("utf-8").splitlines()]
        self.assertEqual(units_data.FUNCTIONS, [TOML_SPELLING.get(n, n) for n in names])


@unittest.skipUnless(DATA, "ABACINE_DATA_DIR not set")
class BuiltData(unittest.TestCase):
    def test_buttons_record(self):
        data = open(os.path.join(DATA, "DynaSkin.dat"), "rb").read()
        self.assertEqual(len(data), 809)
        slots = struct.unpack_from("<150i", data, 0)
        self.assertTrue(all(0 <= s <= 33 for s in slots))
        for g in range(5):
            self.assertEqual(slots[g * 30 + 14], 1)  # shift on, main layer
            self.assertEqual(slots[g * 30 + 29], 2)  # shift off, alternative layer
        names = [data[609 + 40 * g: 649 + 40 * g].decode("utf-16-le").rstrip("\0") for g in range(5)]
        self.assertEqual(names, ["standard", "algebra", "trigonal", "finance", "fractions"])
        self.assertIn(struct.unpack_from("<i", data, 605)[0], (0, 2))

    def test_categories(self):
        names = fields(os.path.join(DATA, "unitList.dat"))
        self.assertIn("Length", names)
        self.assertIn("Currency", names)
        for name in names:
            f = fields(os.path.join(DATA, name + ".dat"))
            self.assertEqual(len(f), 64, name)
            base, source, target, box = (int(x) for x in f[:4])
            factors = [float(x) for x in f[5::3]]
            self.assertEqual(factors[base], 1.0, name)
            self.assertTrue(all(x > 0 for x in factors), name)
            self.assertTrue(f[4 + 3 * source] and f[4 + 3 * target], name)
            self.assertEqual(box, 0)
            self.assertTrue(all(len(u) <= 29 for u in f[4::3]), name)

    def test_mile_in_kilometres(self):
        f = fields(os.path.join(DATA, "Length.dat"))
        units = dict(zip(f[4::3], (float(x) for x in f[5::3])))
        self.assertAlmostEqual(units["Mile"] / units["Kilometre"], 1.609344)


class Refused(unittest.TestCase):
    def test_bad_sources(self):
        cases = {
            "exponent": 'date="1:1:1"\n[[category]]\nname="L"\nfrom="a"\nto="a"\nunits=[["a","1e3"],["b","1"]]\n',
            "zero": 'date="1:1:1"\n[[category]]\nname="L"\nfrom="a"\nto="a"\nunits=[["a","0"],["b","1"]]\n',
            "separator": 'date="1:1:1"\n[[category]]\nname="L;M"\nfrom="a"\nto="a"\nunits=[["a","1"]]\n',
            "slash": 'date="1:1:1"\n[[category]]\nname="L/M"\nfrom="a"\nto="a"\nunits=[["a","1"]]\n',
            "unknown unit": 'date="1:1:1"\n[[category]]\nname="L"\nfrom="x"\nto="a"\nunits=[["a","1"]]\n',
            "too many": 'date="1:1:1"\n[[category]]\nname="L"\nfrom="a"\nto="a"\nunits=[' +
                        ",".join(f'["u{i}","1"]' for i in range(21)).replace("u0", "a") + "]\n",
        }
        for what, source in cases.items():
            with self.subTest(what):
                self.assertEqual(generate("units", source).returncode, 1)
        self.assertEqual(generate("buttons", "[[group]]\nname='a'\n").returncode, 1)


if __name__ == "__main__":
    unittest.main()
