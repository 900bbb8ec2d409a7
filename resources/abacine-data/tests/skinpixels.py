"""Skin pictures as the calculator composes them: its records, colours, and a preview
of the face with keys held, for tests and for looking at a skin.

  python3 skinpixels.py preview FACE SKIN.png RECORD_INDEX GROUPDATA OUT.png
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from pngfile import Picture, read_png, write_png  # noqa: E402


def read_records(path):
    """The skin records of groupdata.dat: lists of 11 field texts."""
    with open(path, "rb") as f:
        fields = f.read().decode("utf-16-le").split(";")[1:-1]
    return [fields[i:i + 11] for i in range(0, len(fields), 11)]


def colour_of(colorref_text):
    value = int(colorref_text, 16)
    return (value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF)


def luminance(p):
    return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]


def preview(face, skin, record):
    """The face as the program composes it, with some keys held: display filled with
    the display colour, memory a selected, labels 1..15 on the function keys,
    comma on the decimal key, and keys 7, MR, sin and the group key held."""
    y = (lambda v: v * 3 // 4) if skin.height < 496 else (lambda v: v)
    rect = (lambda r: (r[0], y(r[1]), r[2], y(r[3])))
    shot = skin.copy()
    shot.fill(rect(face["display"]), colour_of(record[3]))
    buttons = {b["id"]: rect(b["rect"]) for b in face["buttons"]}
    (ox, oy), (w, h) = face["function_origin"], face["function_size"]
    for slot in range(15):
        left, top = ox + w * (slot % 5), oy + h * (slot // 5)
        k = slot + 15 if slot < 14 else 1
        source = (ox + w * (k % 5), y(oy + h * (k // 5)))
        shot.blit(rect([left, top, left + w, top + h]), skin, source)
    sel = rect(face["memory_selected"])
    shot.blit(rect([0, 104, 40, 140]), skin, sel[:2], raster_and=True)
    comma = rect(face["comma_key"]["rect"])
    shot.blit(rect([80, 212, 120, 248]), skin, comma[:2])
    overlays = [rect(o["rect"]) for o in face["pressed_overlays"]]
    shot.blit(rect([40, 104, 80, 140]), skin, overlays[0][:2], raster_and=True)
    shot.blit(rect([0, 176, 40, 212]), skin, sel[:2], raster_and=True)
    shot.blit(rect([0, 176, 40, 212]), skin, overlays[1][:2], raster_and=True)
    shot.blit(rect([80, 272, 120, 296]), skin, overlays[2][:2], raster_and=True)
    shot.blit(rect([200, 212, 240, 248]), skin, overlays[0][:2], raster_and=True)
    top = face["top_pressed_top"]
    shot.blit(rect([0, 88, 40, 104]), skin, (0, y(top)))
    crop = Picture(shot.width, y(320), shot.pixels[:y(320)])
    return crop


def main(argv):
    if len(argv) != 6 or argv[0] != "preview":
        print(__doc__, file=sys.stderr)
        return 2
    import tomllib
    with open(argv[1], "rb") as f:
        face = tomllib.load(f)
    record = read_records(argv[4])[int(argv[3])]
    write_png(argv[5], preview(face, read_png(argv[2]), record))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
