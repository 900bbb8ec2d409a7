"""Every window of the keyboard's tools on each screen class: the slides editor's main
window, its three slide lists, both forms of the definition dialog, the five pages of
the options and Choose Font. In each, every control lies inside its parent and the
visible screen, clear of the menu bar, the panel button and the raised keyboard, and
covers no other control of its parent (the Done button among them); each text field
shows its whole text. A page too short for its controls scrolls, and each of them is
wholly in sight at its top or its bottom. The menu bar's commands end before the panel
button. Each window's screenshot is saved."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import test_keyboard_tools as tools  # noqa: E402
from keyboard_device import CLIENT_CLASS  # noqa: E402
from test_keyboard_tools import DIALOG, DONE, FONT_EXE, OPTIONS_EXE, SLIDES_EXE, TOUR_EXE  # noqa: E402

PSM_SETCURSEL = 0x465
PAGES = ("half-cells", "sliding", "visual", "operations", "about")
PAGE_CONTROLS = (2001, 2105, 2204, 2302, 2401)  # a control of each page, in page order
# The tour's steps: the window it opens and how many of the editor's windows are then open.
EDITOR_STEPS = (("direction", 2), ("letter", 2), ("special", 2), ("define", 3), ("specialdefine", 3))
# Pairs that overlap by design: a sheet's page lies on its tab control, up-down arrows
# on the border of the field they step.
OVERLAPPING = ({"SysTabControl32", DIALOG}, {"Edit", "msctls_updown32"})
LONG_FACE = "Liberation Sans"  # longer than the face box's field on a small screen was


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def inside(a, outer):
    return outer[0] <= a[0] and outer[1] <= a[1] and a[2] <= outer[2] and a[3] <= outer[3]


class Control:
    def __init__(self, line):
        fields = line.split()
        self.id, self.cls, self.parent = int(fields[0]), fields[1], fields[2]
        self.rect = tuple(int(v) for v in fields[3:7])
        self.area = tuple(int(v) for v in fields[7:11])
        self.lacks = int(fields[11])
        self.scrolls = fields[12] == "1"  # its parent scrolls
        self.key = (self.cls, self.id, self.parent)

    def __repr__(self):
        return f"{self.cls} {self.id} {self.rect}"


class ToolLayouts(tools.KeyboardToolsDevice):
    """The audit on one screen class; subclasses name it."""

    # Three digits in the slide distance field.
    OPTIONS = dict(tools.KeyboardToolsDevice.OPTIONS,
                   **{"Keyboard size": 1, "Slide distance": 200, "Slides font size": 9, "Slides font bold": 1})

    @classmethod
    def prepare_registry(cls):
        super().prepare_registry()
        cls.reg("add", tools.OPTIONS_KEY, "/v", "Slides font name", "/t", "REG_SZ", "/d", LONG_FACE, "/f")

    def controls(self):
        return [Control(line) for line in self.device.probe("controls", DIALOG, "-")[1].splitlines() if line]

    def window_faults(self, name):
        """What is wrong in the topmost tool window, as lines; its screenshot is saved. A
        scrolling page is looked at from its top and from its bottom: each of its controls
        must be wholly in the page in one of them."""
        device = self.device
        device.wait_for(lambda: device.probe("focus")[1].split()[-1] == DIALOG, what=f"the {name} window in front")
        size = f"{device.width}x{device.height}"
        self.shot(f"{name}-{size}.png")
        bar = device.wait_window(cls="ToolbarWindow32")
        screen = (0, 0, device.width, bar[1])
        keep_clear = [("the panel button", device.wait_window(cls="InputPanelButton")[:4])]
        keyboard = device.wait_window(cls=CLIENT_CLASS)
        if keyboard[4] == 1:
            keep_clear.append(("the keyboard", keyboard[:4]))
        faults, shown, hidden = self.placement_faults(name, self.controls(), screen, keep_clear)
        if hidden:
            device.probe("scrollpages", DIALOG, "-", "bottom")
            self.shot(f"{name}-scrolled-{size}.png")
            more, seen, _ = self.placement_faults(f"{name} scrolled", self.controls(), screen, keep_clear)
            device.probe("scrollpages", DIALOG, "-", "top")
            faults += more + [f"{name}: {c} never wholly in its page" for c in hidden if c.key not in shown | seen]
        return faults + self.bar_faults(name, keep_clear[0][1])

    def placement_faults(self, name, controls, screen, keep_clear):
        """Faults of the controls in sight, the keys of those, and the controls that a
        scrolling page holds out of sight."""
        hidden = [c for c in controls if c.scrolls and not (c.area[1] <= c.rect[1] and c.rect[3] <= c.area[3])]
        shown = [c for c in controls if c not in hidden]
        faults = []
        for c in shown:
            if not inside(c.rect, c.area):
                faults.append(f"{name}: {c} outside its parent {c.area}")
            if not inside(c.rect, screen):
                faults.append(f"{name}: {c} outside the visible screen {screen}")
            faults += [f"{name}: {c} under {what} {rect}" for what, rect in keep_clear if overlap(c.rect, rect)]
            if c.lacks > 0:
                faults.append(f"{name}: {c} too small for its text by {c.lacks} pixels")
        for i, a in enumerate(shown):
            for b in shown[i + 1:]:
                if a.parent == b.parent and {a.cls, b.cls} not in OVERLAPPING and overlap(a.rect, b.rect):
                    faults.append(f"{name}: {a} overlaps {b}")
        return faults, {c.key for c in shown}, hidden

    def bar_faults(self, name, button):
        count = self.send("ToolbarWindow32", "-", 0, tools.TB_BUTTONCOUNT)
        rects = [self.bar_button(i) for i in range(count)]
        if any(r[2] > self.device.width or overlap(r, button) for r in rects):
            return [f"{name}: menu bar buttons {rects} not clear of the panel button {button}"]
        return []

    def editor_faults(self):
        device = self.device
        device.run(SLIDES_EXE)
        device.wait_window(cls=DIALOG, title="Zendra Slides")
        device.wait_for(lambda: device.probe("child", DIALOG, "Zendra Slides", tools.DEFINE_LETTER,
                                             check=False)[0] == 0, what="the editor's main window")
        faults = self.window_faults("slides-main")
        for step, windows in EDITOR_STEPS:
            device.run(TOUR_EXE, step)
            device.wait_for(lambda: device.processes("slides_tour.exe") == 0 and self.dialogs() == windows,
                            what=f"the tour's {step} window")
            faults += self.window_faults(f"slides-{step}")
            self.back_to_main_window()
        self.tap_control("Zendra Slides", DONE)
        self.wait_gone(DIALOG, "Zendra Slides")
        return faults

    def options_faults(self):
        device = self.device
        device.run(OPTIONS_EXE)
        device.wait_window(cls=DIALOG, title="Zendra Options")
        faults = []
        for index, (page, control) in enumerate(zip(PAGES, PAGE_CONTROLS)):
            self.send(DIALOG, "Zendra Options", 0, PSM_SETCURSEL, index)
            device.wait_for(lambda: device.probe("child", DIALOG, "Zendra Options", control,
                                                 check=False)[1].endswith(" 1"), what=f"the {page} page")
            faults += self.window_faults(f"options-{page}")
        self.tap_control("Zendra Options", DONE)
        self.wait_gone(DIALOG, "Zendra Options")
        return faults

    def font_faults(self):
        device = self.device
        device.run(FONT_EXE)
        device.wait_window(cls=DIALOG, title="Choose Font")
        faults = self.window_faults("choose-font")
        self.tap_control("Choose Font", DONE)
        self.wait_gone(DIALOG, "Choose Font")
        return faults

    def assert_none(self, faults):
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_every_editor_window_fits_the_screen(self):
        self.assert_none(self.editor_faults())

    def test_choose_font_fits_the_screen(self):
        self.assert_none(self.font_faults())

    def test_every_options_page_fits_the_screen(self):
        try:
            self.assert_none(self.options_faults())
        finally:
            self.device.probe("sipshow", 1)  # the sheet lowered the keyboard


class Portrait240x320(ToolLayouts, unittest.TestCase):
    SCREEN = "240x320"
    NAME = "layout240x320"


class Landscape320x240(ToolLayouts, unittest.TestCase):
    SCREEN = "320x240"
    NAME = "layout320x240"


class Square240x240(ToolLayouts, unittest.TestCase):
    SCREEN = "240x240"
    NAME = "layout240x240"


class Portrait480x640(ToolLayouts, unittest.TestCase):
    SCREEN = "480x640"
    NAME = "layout480x640"


class Landscape640x480(ToolLayouts, unittest.TestCase):
    SCREEN = "640x480"
    NAME = "layout640x480"


if __name__ == "__main__":
    unittest.main(verbosity=2)
