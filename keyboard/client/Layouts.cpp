// SelectLayouts: which variant each panel shows for the keyboard state and options,
// and which panels are rebuilt when the state changes.
#include "keyboard/client/Layouts.h"

#include "keyboard/client/LayoutTables.h"

namespace zendra {
namespace {

// Turns keyboard state and options into variant names, and rebuilds the panels whose variant may
// have changed. The name functions are pure: they read their arguments and return string literals.
// SelectLayouts compares the state with the values it stored last time, has Rebuild look up and
// build each affected variant in LayoutsState, and returns the rebuilt panels for the caller to
// draw. Panels are created on first use and keep their index from then on.
constexpr std::int32_t kAccentCount = 5;

// Per accent mode 0..4: Normal, Acute, Circum, Grave, Umlaut.
constexpr const char16_t* kLetterNames[kAccentCount] = {u"LetterNormal", u"LetterAcute", u"LetterCircum",
                                                        u"LetterGrave", u"LetterUmlaut"};
constexpr const char16_t* kCapsNames[kAccentCount] = {u"CapsNormal", u"CapsAcute", u"CapsCircum", u"CapsGrave",
                                                      u"CapsUmlaut"};
// Entry 0 is never read through SymbolPanelLayoutName, which handles accent 0 itself because shift
// and mode then matter.
constexpr const char16_t* kSymbolAccentNames[kAccentCount] = {u"SymbolNormal", u"SymbolAcute", u"SymbolCircum",
                                                              u"SymbolGrave", u"SymbolUmlaut"};

// An accent outside 0..4 shows as no accent.
std::int32_t AccentIndex(std::int32_t accent) {
  return accent >= 0 && accent < kAccentCount ? accent : 0;
}

// Builds the named variant into the panel of its kind, creating the panel on first use.
// Returns the panel's index, or -1 when there is no room or no such variant.
std::int32_t Rebuild(LayoutsState& layouts, std::int32_t kind, const char16_t* name, const LayoutSettings& settings) {
  const LayoutVariant* variant = FindLayout(name);
  if (variant == nullptr) return -1;
  std::int32_t index = layouts.panelOfKind[kind];
  if (index < 0) {
    if (layouts.panelCount >= kMaxPanels) return -1;
    index = layouts.panelCount++;
    layouts.panelOfKind[kind] = index;
  }
  BuildPanel(layouts.panels[index], *variant, settings.keyboardSize,
             PanelLeft(kind, settings.sideBarPosition, settings.keyboardSize));
  return index;
}

// Skips the -1 of a failed Rebuild, so the caller sees only panels that were really built, and
// never writes past items.
void Record(LayoutUpdates& updates, std::int32_t panel, std::int32_t drawNow) {
  if (panel < 0 || updates.count >= kPanelKindCount) return;
  updates.items[updates.count++] = LayoutUpdate{panel, drawNow};
}

}  // namespace

// In number mode the accent plays no part, and shift wins over the choice of number layout.
const char16_t* MainGridLayoutName(const KeyboardState& state, const LayoutSettings& settings) {
  if (state.mode == 1) {
    if (state.shift != 0) return u"NumberShifted";
    return settings.numbersLayout == kNumbersPhone ? u"NumberPhone" : u"NumberCalcul";
  }
  // Shift reverses caps lock: with both on the letters are small, with just one on they are
  // capitals. With caps lock on, shift off and accent 2, the result is CapsCircum.
  const bool capitals = (state.capsLock != 0) != (state.shift != 0);
  return (capitals ? kCapsNames : kLetterNames)[AccentIndex(state.accent)];
}

const char16_t* SymbolPanelLayoutName(const KeyboardState& state, const LayoutSettings& settings) {
  const std::int32_t accent = AccentIndex(state.accent);
  if (accent != 0) return kSymbolAccentNames[accent];
  if (state.shift != 0) return u"SymbolShifted";
  if (state.mode == 1) return u"SymbolPunctuation";
  // Full cells show the one map in use, so the picture is that map's.
  if (settings.symbols == kSymbolsDigits) return u"SymbolDigits";
  if (settings.symbols == kSymbolsPunctuation) return u"SymbolPunctuation";
  return u"SymbolNormal";
}

// The column takes the side opposite the side bar. Number mode shows the Abc variant, whose last
// key leads back to letters.
const char16_t* ModeColumnLayoutName(const KeyboardState& state, const LayoutSettings& settings) {
  const bool right = settings.sideBarPosition == kSideBarLeft;
  if (state.mode == 1) return right ? u"RightAbc" : u"LeftAbc";
  return right ? u"Right123" : u"Left123";
}

const char16_t* SidePanelLayoutName(const LayoutSettings& settings) {
  const bool left = settings.sideBarPosition == kSideBarLeft;
  if (settings.arrows == kArrowsInSidePanel) return left ? u"LeftArrows" : u"RightArrows";
  return left ? u"LeftAccents" : u"RightAccents";
}

// The side bar offers the key for what the side panel is not showing: accents while the arrows are
// there, arrows otherwise.
const char16_t* SideBarLayoutName(const LayoutSettings& settings) {
  if (settings.arrows == kArrowsInSidePanel) return u"SidebarAccents";
  return settings.sideBarPosition == kSideBarLeft ? u"LeftSidebarArrows" : u"RightSidebarArrows";
}

// The pointer leads into layouts itself: it stays valid as long as that object lives, but the
// content changes with the next rebuild.
const Panel* PanelOfKind(const LayoutsState& layouts, std::int32_t kind) {
  if (kind < 0 || kind >= kPanelKindCount) return nullptr;
  const std::int32_t index = layouts.panelOfKind[kind];
  return index >= 0 ? &layouts.panels[index] : nullptr;
}

LayoutUpdates SelectLayouts(LayoutsState& layouts, const KeyboardState& state, const LayoutSettings& settings,
                            std::int32_t force) {
  const bool capsChanged = state.capsLock != layouts.lastCapsLock;
  const bool shiftChanged = state.shift != layouts.lastShift;
  const bool modeChanged = state.mode != layouts.lastMode;
  const bool accentChanged = state.accent != layouts.lastAccent;
  const bool arrowsChanged = settings.arrows != layouts.lastArrows;
  const bool all = force != 0;
  LayoutUpdates updates;

  if (all || capsChanged || shiftChanged || modeChanged || (accentChanged && state.mode == 0)) {
    // "Shifting" 2: while shift is on the letters keep their previous picture.
    const bool keepPicture = state.mode == 0 && settings.shifting == kShiftingKeepPicture && state.shift != 0;
    Record(updates, Rebuild(layouts, kKindMainGrid, MainGridLayoutName(state, settings), settings),
           keepPicture ? 0 : 1);
  }
  if (all || capsChanged || shiftChanged || modeChanged || accentChanged) {
    Record(updates, Rebuild(layouts, kKindSymbolPanel, SymbolPanelLayoutName(state, settings), settings), 1);
  }
  if (all || modeChanged) {
    Record(updates, Rebuild(layouts, kKindModeColumn, ModeColumnLayoutName(state, settings), settings), 1);
  }
  if (all || arrowsChanged) {
    Record(updates, Rebuild(layouts, kKindSidePanel, SidePanelLayoutName(settings), settings), 1);
    Record(updates, Rebuild(layouts, kKindSideBar, SideBarLayoutName(settings), settings), 1);
  }

  layouts.lastCapsLock = state.capsLock;
  layouts.lastShift = state.shift;
  layouts.lastMode = state.mode;
  layouts.lastAccent = state.accent;
  layouts.lastArrows = settings.arrows;
  return updates;
}

}  // namespace zendra
