"""Typing with the keyboard on small screens: a 240 x 320 device (side bar at the left,
keys produced at pen-down) and a 320 x 240 one (side bar at the right, keys produced at
pen-up), each with the input panel host, the real ZendraServer.dll and another
program's edit control, which keeps the focus throughout. Accents, Caps Lock under
Shift, the choice list of competing slides (by step and by the pen over the list),
Backspace and the arrow keys, and size changes that move the panel."""

import functools
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
import keyboard_device as kd  # noqa: E402
from keyboard_device import CLIENT_CLASS, EDIT_POINT  # noqa: E402

EDIT_FOCUS = "Edit E2eEditTarget"
LIST_CLASS = "ListBox"
LB_GETCURSEL = 0x188
EM_GETSEL = 0xB0
MENU_CLASS = "#32768"
SMALL_MENU_BAR = 23  # screens of at most 320 x 320
MENU_ITEM, MENU_BORDER = 16, 4  # the device's pop-up menus: item height and frame

# Competing slides: three south-east from "o" (listed in file order downwards) and two
# more north from "w" beside the shipped "W" (listed upwards, "W" next to the keyboard).
# South-west from "M" and "S" (Caps Lock on): the medium and the small size. North-east
# from "k": a slide as long as a slide line holds.
LONG_SLIDE = "".join("Long slide, part %03d. " % i for i in range(90))[:1989] + "!"
EXTRA_SLIDES = ("\r\n[SOUTHEAST]\r\n\r\no\t\tone\r\no\t\ttwo\r\no\t\tthree\r\n"
                "\r\n[NORTH]\r\n\r\nw\t\twho\r\nw\t\twhat\r\n"
                "\r\n[SOUTHWEST]\r\n\r\nM\t\t<mediumsize>\r\nS\t\t<smallsize>\r\n"
                "\r\n[NORTHEAST]\r\n\r\nk\t\t" + LONG_SLIDE + "\r\n")

ZENDRA_TOOL = "tools/zendra-tool/zendra-tool.exe"
# Action codes of keyboard/common/ActionCode.h: a character cell types its parameter.
CHARACTER, SPACE = 7, 44
ACTIONS = {"acute": 1, "back": 4, "caps": 5, "circum": 8, "grave": 18, "info": 22, "left": 24, "right": 32,
           "shift": 34, "accents": 39, "arrows": 40, "umlaut": 48, "wideleft": 50, "wideright": 51}
ACCENTS_SHOWN, ARROWS_SHOWN = 1, 0  # the "Arrows" option: what the side panel holds


@functools.lru_cache(maxsize=None)
def keyboard_cells(size, bar_position, arrows):
    """Every cell of a fresh keyboard as "zendra-tool cells" lists it: (layout, rect, code,
    parameter), the rectangle in keyboard window pixels with inclusive bounds."""
    tool = [str(harness.SOURCE / "tools" / "wine-run"), str(harness.win_build() / ZENDRA_TOOL), "cells",
            "--size", str(size), "--sidebar", str(bar_position), "--arrows", str(arrows)]
    out = subprocess.run(tool, stdout=subprocess.PIPE, check=True, timeout=120).stdout.decode()
    cells = []
    for line in out.splitlines():
        layout, *fields = line.split()
        values = dict(field.split("=") for field in fields)
        cells.append((layout, tuple(int(v) for v in values["rect"].split(",")), int(values["code"]),
                      int(values["param"])))
    return cells


def keyboard_size(size):
    """The keyboard window's width and height at a size: the cells' extent."""
    cells = keyboard_cells(size, 1, ACCENTS_SHOWN)
    return max(rect[2] for _, rect, _, _ in cells) + 1, max(rect[3] for _, rect, _, _ in cells) + 1


KEYBOARD_SIZES = {size: keyboard_size(size) for size in (1, 2)}  # the sizes a small screen holds


class Keyboard:
    """Screen points of the keyboard's keys for a size, side bar position and side panel."""

    def __init__(self, origin, size, bar_position, arrows=ACCENTS_SHOWN):
        self.x0, self.y0 = origin
        self.size, self.bar_position, self.arrows = size, bar_position, arrows
        self.cells = keyboard_cells(size, bar_position, arrows)

    def switched(self):
        """The same keyboard once the side bar has switched the side panel."""
        other = ARROWS_SHOWN if self.arrows == ACCENTS_SHOWN else ACCENTS_SHOWN
        return Keyboard((self.x0, self.y0), self.size, self.bar_position, other)

    def point(self, code, parameter=0):
        """The middle of the first key of an action, with the cells to its right that a wide
        key spans; every cell of the action lies in one panel."""
        found = [(layout, rect) for layout, rect, c, p in self.cells if (c, p) == (code, parameter)]
        if len({layout for layout, _ in found}) != 1:
            raise AssertionError(f"action {code}:{parameter} in {[layout for layout, _ in found]}")
        left, top, right, bottom = found[0][1]
        for _, rect in found[1:]:
            if rect[0] == right + 1 and (rect[1], rect[3]) == (top, bottom):
                right = rect[2]
        return self.x0 + (left + right) // 2, self.y0 + (top + bottom) // 2

    def letter(self, ch):
        return self.point(SPACE) if ch == " " else self.point(CHARACTER, ord(ch))

    def key(self, name):
        return self.point(ACTIONS[name])

    def top(self):
        return self.y0


class TypingTests(kd.KeyboardDeviceTest):
    """The cases, run on each device of the subclasses below."""

    SCREEN = None  # "WxH"
    OPTIONS = None  # the stored options of the device
    EXTRA_SLIDES = EXTRA_SLIDES  # the competing slides

    # ----- helpers -----

    def setUp(self):
        self.assertEqual(self.device.probe("focus")[1], EDIT_FOCUS)
        self.clear_edit()

    def tearDown(self):
        self.assertEqual(self.device.probe("focus")[1], EDIT_FOCUS)

    def clear_edit(self):
        kd.clear_edit(self.device)

    def client_rect(self):
        return self.device.wait_window(cls=CLIENT_CLASS)

    def panel_rect(self):
        return tuple(int(v) for v in self.device.probe("sipinfo")[1].split()[5:9])

    def keyboard(self):
        left, top, right, _, _ = self.client_rect()
        size = {w: s for s, (w, _) in KEYBOARD_SIZES.items()}[right - left]
        return Keyboard((left, top), size, self.OPTIONS["Side bar position"], self.OPTIONS["Arrows"])

    def expected_panel(self, size):
        """Where the panel of a keyboard size sits on this screen."""
        width, height = KEYBOARD_SIZES[size]
        left = int((self.device.width - width) / 2)
        bottom = self.device.height - SMALL_MENU_BAR
        return left, bottom - height, self.device.width - left, bottom

    def edit_text(self):
        return kd.edit_text(self.device)

    def wait_text(self, expected):
        try:
            kd.wait_edit_text(self.device, expected)
        except harness.DeviceError:
            self.assertEqual(self.edit_text(), expected)

    def wait_long_text(self, expected, stall=10):
        """Waits for expected as long as the field's text keeps growing (a long text takes
        seconds to arrive on a loaded machine); fails once it has stood still for `stall`
        seconds."""
        last, since = None, time.time()
        while True:
            text = self.edit_text()
            if text == expected:
                return
            if text != last:
                last, since = text, time.time()
            elif time.time() - since > stall:
                self.assertEqual(text, expected)
            time.sleep(harness.WAIT_STEP * 2)

    # The keyboard takes its pen events in order, so taps follow one another without a
    # wait; a test waits for what they typed.
    def tap(self, point):
        self.device.tap(*point)

    def type_letters(self, kb, letters):
        for ch in letters:
            self.tap(kb.letter(ch))

    def tap_redrawn(self, point, what):
        """A tap on a key that latches or switches something, once the keyboard shows it."""
        kd.tap_redrawn(self.device, point, self.client_rect()[:4], what)

    def slide(self, start, dx, dy, before_up=None):
        kd.slide(self.device, start, dx, dy, before_up)

    def wait_list(self, shown):
        self.device.wait_for(lambda: self.list_rect()[4] == shown,
                             what="the choice list " + ("shown" if shown else "hidden"))

    def shot(self, name):
        path = self.device.screenshot(self.device.work / f"{self.SCREEN}-{name}")
        print(f"screenshot: {path}", file=sys.stderr)
        return path

    def list_rect(self):
        """The choice list's rectangle and visibility."""
        return self.device.wait_window(cls=LIST_CLASS)

    def wait_menu(self):
        """The keyboard menu's rectangle once it is shown."""
        self.device.wait_for(lambda: self.device.wait_window(cls=MENU_CLASS)[4] == 1, what="the menu")
        return self.device.wait_window(cls=MENU_CLASS)[:4]

    def wait_keyboard(self, size, before):
        """Waits for the keyboard of that size on its panel, drawn on the screen where it
        was not before (`before`: the device's pixels before the step)."""
        expected = self.expected_panel(size)
        self.device.wait_for(lambda: self.client_rect()[:4] == expected, what=f"keyboard at {expected}")
        self.device.wait_for(lambda: self.panel_rect() == expected, what=f"panel at {expected}")
        self.device.wait_drawn(expected, before, f"the keyboard drawn at {expected}")

    # ----- tests -----

    def test_the_keyboard_sits_on_the_panel(self):
        left, top, right, bottom, visible = self.client_rect()
        self.assertEqual(visible, 1)
        self.assertEqual((left, top, right, bottom), self.expected_panel(1))
        self.assertEqual(self.panel_rect(), self.expected_panel(1))
        self.shot("keyboard.png")
        kb = self.keyboard()
        self.type_letters(kb, "to so")
        self.wait_text("to so")

    def test_an_accent_applies_to_the_next_letter_only(self):
        kb = self.keyboard()
        cases = [  # (taps, typed): accent keys by name, letters as themselves
            (["acute", "e"], "é"),
            (["acute", "e", "e"], "ée"),
            (["grave", "a", "t"], "àt"),
            (["umlaut", "n"], "ñ"),
            (["circum", "s"], "š"),
            (["acute", "grave", "e"], "è"),  # the second accent replaces the first
            (["acute", "acute", "e"], "e"),  # the same accent twice: none
            (["acute", "t", "e"], "te"),  # a letter without the accent still ends it
        ]
        for taps, typed in cases:
            with self.subTest(taps=taps):
                self.clear_edit()
                for name in taps:
                    if len(name) > 1 and taps == ["acute", "e"]:
                        self.tap_redrawn(kb.key(name), "the accent latched")
                        self.shot("accent-latched.png")
                    elif len(name) > 1:
                        self.tap(kb.key(name))
                    else:
                        self.tap(kb.letter(name))
                self.wait_text(typed)

    def test_caps_lock_holds_until_released_and_shift_inverts_it(self):
        kb = self.keyboard()
        caps = kb.key("caps")
        self.tap_redrawn(caps, "Caps Lock latched")
        self.shot("caps-latched.png")
        self.type_letters(kb, "oh")
        self.tap(kb.key("shift"))  # Caps and Shift: one lower-case letter
        self.type_letters(kb, "ok")
        self.tap(kb.key("acute"))
        self.tap(kb.letter("e"))
        self.tap(caps)
        self.type_letters(kb, "ha")
        self.wait_text("OHoKÉha")

    def test_competing_slides_open_the_choice_list(self):
        kb = self.keyboard()
        # South-east from "o": 57 pixels is the second step, the list's second item.
        start = kb.letter("o")

        def list_shown():
            self.wait_list(1)
            self.shot("choice-list.png")

        self.slide(start, 40, 40, before_up=list_shown)
        self.wait_text("two")
        self.assertEqual(self.list_rect()[4], 0)
        self.clear_edit()
        # North out of the keyboard: the item under the pen, here the top one.
        start = kb.letter("w")
        self.device.pen_down(*start)
        time.sleep(kd.SLIDE_PACE)
        self.device.pen_move(start[0], kb.top() - 2)
        self.wait_list(1)
        left, top, right, bottom, _ = self.list_rect()
        self.assertEqual(bottom, kb.top() + 1)  # its last row on the keyboard's top row
        self.assertLessEqual(right - left, self.device.width)
        item_height = (bottom - top) // 3
        self.device.pen_move(start[0], top + item_height // 2)
        self.device.wait_for(lambda: self.device.probe("send", LIST_CLASS, "-", 0, LB_GETCURSEL, 0, 0)[1] == "0",
                             what="the top item under the pen chosen")
        self.shot("choice-list-north.png")
        self.device.pen_up(start[0], top + item_height // 2)
        self.wait_text("what")
        self.wait_list(0)
        # A short slide north with one slide only types it without a list.
        self.clear_edit()
        self.slide(kb.letter("t"), 0, -35)
        self.wait_text("T")

    def test_a_long_slide_types_its_whole_text(self):
        kb = self.keyboard()
        self.slide(kb.letter("k"), 30, -30)
        self.wait_long_text(LONG_SLIDE)
        self.tap(kb.letter("e"))  # a tap after it types at once
        self.wait_text(LONG_SLIDE + "e")

    def test_backspace_and_the_arrow_keys_move_through_the_text(self):
        kb = self.keyboard()
        self.tap_redrawn(kb.key("arrows"), "the arrows")  # into the side panel
        arrows = kb.switched()
        try:
            self.shot("arrows.png")
            self.type_letters(arrows, "and")
            self.tap(arrows.key("back"))  # an|
            self.tap(arrows.key("left"))  # a|n
            self.type_letters(arrows, "i")  # ai|n
            self.tap(arrows.key("right"))  # ain|
            self.type_letters(arrows, "t")
            self.wait_text("aint")
            self.tap(arrows.key("wideleft"))  # Home
            self.type_letters(arrows, "s")
            self.tap(arrows.key("wideright"))  # End
            self.type_letters(arrows, "s")
            self.wait_text("saints")
        finally:
            self.tap(arrows.key("accents"))  # the accents back
        self.tap(kb.key("acute"))
        self.tap(kb.letter("e"))
        self.wait_text("saintsé")


class PortraitTypingTest(TypingTests, unittest.TestCase):
    SCREEN = "240x320"
    NAME = "kbdtyping240x320-"
    OPTIONS = {"Keyboard size": 1, "Side bar position": 1, "Produce key at down or up": 1, "Use slides for": 0,
               "Arrows": 1, "Symbols": 0, "Numbers layout": 2, "Shifting": 1, "Slide to choice": 1,
               "Slide distance": 30, "Slide step": 20}

    def test_a_size_the_screen_cannot_hold_is_ignored(self):
        kb = self.keyboard()
        self.tap(kb.key("caps"))
        self.slide(kb.letter("m"), -30, 30)  # "M": the medium size, 322 pixels wide
        self.type_letters(kb, "o")  # not rebuilt: Caps Lock is still on
        # The "O" comes after the slide on the keyboard's and the server's queues.
        self.wait_text("O")
        self.assertEqual(self.client_rect()[:4], self.expected_panel(1))
        self.assertEqual(self.panel_rect(), self.expected_panel(1))
        self.tap(kb.key("caps"))
        self.type_letters(kb, "o")
        self.wait_text("Oo")
        # Nor does the menu offer the sizes.
        self.tap(kb.key("info"))
        menu = self.wait_menu()
        self.assertLess(menu[3] - menu[1], 5 * MENU_ITEM)
        self.tap((self.device.width - 10, EDIT_POINT[1] + 40))  # away from the menu: closed
        self.device.wait_for(lambda: self.device.probe("find", MENU_CLASS, "-", 0, check=False)[0] != 0,
                             what="the menu closed")


    def test_the_shipped_case_change_keeps_the_selection_with_pen_down(self):
        """With "Pen down" a letter's cell types over the selection at once: the shipped
        case changes start from Shift, whose pen-down types nothing."""
        kb = self.keyboard()
        self.type_letters(kb, "word")
        self.wait_text("word")
        self.device.key("End", "shift+Home", focus=kd.EDIT_FOCUS, at=EDIT_POINT)
        whole_word = len("word") << 16  # EM_GETSEL: start 0, end after the word
        self.device.wait_for(lambda: self.device.probe("send", "E2eEditTarget", "-", kd.EDIT_FOCUS[1], EM_GETSEL, 0,
                                                       0)[1] == str(whole_word), what="the word selected")
        self.slide(kb.key("shift"), -30, 30)  # south-west, the first step: <capitalize>
        self.wait_text("Word")


class LandscapeTypingTest(TypingTests, unittest.TestCase):
    SCREEN = "320x240"
    NAME = "kbdtyping320x240-"
    OPTIONS = {"Keyboard size": 1, "Side bar position": 2, "Produce key at down or up": 2, "Use slides for": 0,
               "Arrows": 1, "Symbols": 0, "Numbers layout": 2, "Shifting": 1, "Slide to choice": 1,
               "Slide distance": 30, "Slide step": 20}

    def test_a_size_change_moves_the_panel_and_resets_the_modifiers(self):
        kb = self.keyboard()
        self.tap(kb.key("caps"))
        self.tap(kb.key("info"))
        left, _, right, bottom = self.wait_menu()
        before = self.device.pixels()
        self.tap(((left + right) // 2, bottom - MENU_BORDER - 3 * MENU_ITEM // 2))  # "Medium size"
        self.wait_keyboard(2, before)
        self.shot("keyboard-medium.png")
        kb = self.keyboard()
        self.type_letters(kb, "ok")  # Caps Lock went with the rebuild
        self.tap(kb.key("caps"))
        self.type_letters(kb, "ok")
        self.wait_text("okOK")
        # Back to the small size by a slide, Caps Lock on.
        before = self.device.pixels()
        self.slide(kb.letter("s"), -30, 30)
        self.wait_keyboard(1, before)
        kb = self.keyboard()
        self.type_letters(kb, "ok")
        self.wait_text("okOKok")


if __name__ == "__main__":
    unittest.main(verbosity=2)
