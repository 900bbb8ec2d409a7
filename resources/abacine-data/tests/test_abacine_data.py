"""The calculator's generated data folder: skin pictures laid out as the program reads
them, key overlays that still look right after the program ANDs them, and the record
and settings files in their UTF-16 form. ABACINE_DATA_DIR names the built folder."""

import os
import sys
import tomllib
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent
sys.path.insert(0, str(SOURCE))
sys.path.insert(0, str(HERE))

import abacine_data  # noqa: E402
from pngfile import read_png  # noqa: E402
from skinpixels import colour_of, luminance, read_records  # noqa: E402

DATA = Path(os.environ.get("ABACINE_DATA_DIR", SOURCE.parents[1] / "build" / "native" / "abacine-data"))
THEMES = ["light", "dark", "contrast"]  # skin order
KEY_KINDS_BY_OVERLAY = {"digit": ["digit", "operator", "equals", "command"], "memory": ["memory"],
                        "function": ["function"]}


def load(path):
    with open(path, "rb") as f:
        return tomllib.load(f)


FACE = load(SOURCE / "face.toml")
THEME = {name: load(SOURCE / "themes" / f"{name}.toml") for name in THEMES}
_pictures = {}


def picture(name):
    if name not in _pictures:
        _pictures[name] = read_png(DATA / name)
    return _pictures[name]


def skins():
    """(theme, picture name, y scale) for every skin picture."""
    for index, theme in enumerate(THEMES):
        yield theme, f"Skin{index}.png", (lambda v: v)
        yield theme, f"QuSkin{index}.png", (lambda v: v * 3 // 4)


def scaled(rect, y):
    return rect[0], y(rect[1]), rect[2], y(rect[3])


def and_area(skin, dst, src):
    """The key at dst after the program ANDs the skin area starting at src onto it."""
    x0, y0, x1, y1 = dst
    return [[tuple(a & b for a, b in zip(skin.at(x, y), skin.at(src[0] + x - x0, src[1] + y - y0)))
             for x in range(x0, x1)] for y in range(y0, y1)]


def area(skin, rect):
    x0, y0, x1, y1 = rect
    return [[skin.at(x, y) for x in range(x0, x1)] for y in range(y0, y1)]


def inner(rows, margin=3):
    return [p for row in rows[margin:len(rows) - margin] for p in row[margin:len(row) - margin]]


def spread(pixels):
    values = [luminance(p) for p in pixels]
    return max(values) - min(values)


def changed_share(before, after):
    """The share of pixels whose colour changed clearly (in any channel)."""
    changed = sum(1 for a, b in zip(before, after) if max(abs(x - y) for x, y in zip(a, b)) >= 48)
    return changed / len(before)


class PictureFormat(unittest.TestCase):
    def test_sizes_and_opaque_rgb(self):
        for _, name, y in skins():
            with self.subTest(name):
                skin = picture(name)
                self.assertEqual((skin.width, skin.height), (240, y(496)))
                # Plain RGB without a background chunk: nothing for the decoder to compose.
                self.assertEqual(skin.min_alpha, 255)
                self.assertNotIn("bKGD", skin.chunks)
                self.assertNotIn("tRNS", skin.chunks)


class Layout(unittest.TestCase):
    def test_every_key_sits_on_its_rectangle(self):
        # The corner pixel is the body's gap (under the display, its edge line); the
        # left edge half-way down is the key's border, so a key drawn off its rectangle
        # (or unscaled on the square skin) fails.
        for theme, name, y in skins():
            skin, colours = picture(name), THEME[theme]
            face = rgb(colours["face"])
            gap = {face, rgb(colours["display_edge"])}
            for button in FACE["buttons"]:
                x0, y0, x1, y1 = scaled(button["rect"], y)
                with self.subTest(name=name, button=button["id"]):
                    self.assertIn(skin.at(x0, y0), gap)
                    self.assertNotEqual(skin.at(x0 + 1, (y0 + y1) // 2), face)

    def test_dialog_background_is_the_body_and_its_text_readable(self):
        for theme, name, y in skins():
            skin, colours = picture(name), THEME[theme]
            x, top = FACE["function_origin"]
            background = skin.at(x, y(top))
            with self.subTest(name):
                self.assertEqual(background, rgb(colours["face"]))
                text = rgb(colours["record"]["dialog_text"])
                self.assertGreater(abs(luminance(text) - luminance(background)), 120)

    def test_function_labels_are_distinct_and_not_empty(self):
        for _, name, y in skins():
            skin = picture(name)
            labels = [area(skin, scaled(abacine_data.function_rect(FACE, k), y)) for k in range(34)]
            with self.subTest(name):
                self.assertEqual(len({str(label) for label in labels}), 34)
                # Only label 0 is a blank key: every other one carries a mark.
                self.assertLess(spread(inner(labels[0], 5)), 40)
                for k in range(1, 34):
                    self.assertGreater(spread(inner(labels[k], 5)), 80, f"label {k}")

    def test_group_key_matches_the_fill_the_program_paints(self):
        key = next(b for b in FACE["buttons"] if b["id"] == 44)
        for theme, name, y in skins():
            x0, y0, x1, y1 = scaled(key["rect"], y)
            fill = rgb(THEME[theme]["record"]["group_fill"])
            with self.subTest(name):
                self.assertEqual(picture(name).at(x0 + 5, y0 + 3), fill)
                self.assertEqual(picture(name).at(x1 - 6, y1 - 4), fill)


class Overlays(unittest.TestCase):
    def test_pressed_keys_change_and_keep_their_labels(self):
        for theme, name, y in skins():
            skin = picture(name)
            for overlay in FACE["pressed_overlays"]:
                src = scaled(overlay["rect"], y)[:2]
                for button in FACE["buttons"]:
                    if button.get("kind") not in KEY_KINDS_BY_OVERLAY[overlay["kind"]]:
                        continue
                    dst = scaled(button["rect"], y)
                    before, after = area(skin, dst), and_area(skin, dst, src)
                    with self.subTest(name=name, overlay=overlay["rect"], button=button["id"]):
                        self.assertGreater(changed_share(inner(before, 0), inner(after, 0)), 0.1)
                        self.assertGreater(spread(inner(after)), 90)

    def test_selected_memory_key_is_marked(self):
        for _, name, y in skins():
            skin = picture(name)
            src = scaled(FACE["memory_selected"], y)[:2]
            for button_id in (21, 22):
                rect = next(b["rect"] for b in FACE["buttons"] if b["id"] == button_id)
                dst = scaled(rect, y)
                before, after = area(skin, dst), and_area(skin, dst, src)
                with self.subTest(name=name, button=button_id):
                    self.assertGreater(changed_share(inner(before, 0), inner(after, 0)), 0.1)
                    self.assertGreater(spread(inner(after)), 90)

    def test_and_masks_leave_the_gap_around_keys(self):
        # White around the key body: ANDing keeps the body colour between keys.
        for _, name, y in skins():
            skin = picture(name)
            for rect in [o["rect"] for o in FACE["pressed_overlays"]] + [FACE["memory_selected"]]:
                x0, y0, x1, y1 = scaled(rect, y)
                with self.subTest(name=name, rect=rect):
                    for x, yy in ((x0, y0), (x1 - 1, y0), (x0, y1 - 1), (x1 - 1, y1 - 1)):
                        self.assertEqual(skin.at(x, yy), (255, 255, 255))

    def test_key_shading_survives_the_and_masks(self):
        # A channel whose shading crosses a bit the mask clears splits the pressed key
        # into two bands: the masked top and bottom of every ANDed key lie no further
        # apart than the unmasked ones.
        for theme in THEMES:
            colours = THEME[theme]
            masks = colours["masks"]
            pairs = [(kind, masks["pressed"]) for kind in KEY_KINDS_BY_OVERLAY["digit"] + ["function"]]
            memory_masks = [masks.get("pressed_memory", masks["pressed"]), masks["selected"]]
            pairs += [("memory", mask) for mask in memory_masks]
            for kind, mask in pairs:
                key = colours["keys"][kind]
                for top, bottom, m in zip(rgb(key["top"]), rgb(key["bottom"]), rgb(mask)):
                    with self.subTest(theme=theme, kind=kind, mask=mask, channel=(top, bottom)):
                        self.assertLessEqual(abs((top & m) - (bottom & m)), abs(top - bottom))

    def test_masks_must_keep_top_bits(self):
        for colour, ok in (("#C0E0FF", True), ("#80FE00", True), ("#B4B4B4", False), ("#C0D0E0", False)):
            with self.subTest(colour):
                if ok:
                    self.assertEqual(abacine_data.check_mask("m", colour), colour)
                else:
                    self.assertRaises(ValueError, abacine_data.check_mask, "m", colour)


class DataFiles(unittest.TestCase):
    def test_colorref_is_blue_green_red(self):
        for colour, text in (("#00FF00", "00FF00"), ("#0000FF", "FF0000"), ("#FF0000", "0000FF"),
                             ("#123456", "563412")):
            with self.subTest(colour):
                self.assertEqual(abacine_data.colorref(colour), text)

    def test_skin_records(self):
        raw = (DATA / "groupdata.dat").read_bytes()
        self.assertNotEqual(raw[:2], b"\xff\xfe")  # no byte-order mark
        text = raw.decode("utf-16-le")
        self.assertTrue(text.startswith(";") and text.endswith(";"))
        records = read_records(DATA / "groupdata.dat")
        self.assertEqual(len(records), len(THEMES))
        for index, (record, theme) in enumerate(zip(records, THEMES)):
            with self.subTest(theme):
                self.assertEqual(len(record), 11)
                self.assertEqual(record[0], f"Skin{index}.png")
                self.assertTrue((DATA / record[0]).is_file())
                self.assertTrue((DATA / ("Qu" + record[0])).is_file())
                self.assertEqual(int(record[2]), THEME[theme]["record"]["dark_style"])
                self.assertEqual(colour_of(record[3]), rgb(THEME[theme]["record"]["display"]))
                for field in [record[1]] + record[3:]:
                    self.assertLessEqual(int(field, 16), 0xFFFFFF)

    def test_default_settings(self):
        raw = (DATA / "groupnr.dat").read_bytes()
        self.assertEqual(raw.decode("utf-16-le"), ";3;0;10;2;0;0;0;")
        skin_count = int(raw.decode("utf-16-le").split(";")[1])
        self.assertEqual(skin_count, len(list(DATA.glob("Skin?.png"))))

    def test_text_source_drops_comments_and_line_breaks(self):
        self.assertEqual(abacine_data.plain_text("# note\n ;3;0;\n\n  1;2;  \n"), ";3;0;1;2;")


def rgb(colour):
    return abacine_data.rgb(colour)


if __name__ == "__main__":
    unittest.main()
