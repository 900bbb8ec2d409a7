// The recording ClientEffects of tools and tests.
#include "keyboard/client/ClientEffectLog.h"

#include "keyboard/client/CaseChange.h"

namespace zendra {
namespace {

// Turns calls on the effects interface into text in call order, so a run of the key and pen code
// can be compared line by line. Plain actions append a line and return. The queries for block
// words, windows, size and width, and the case mapping, answer without a line, while TrackMenu,
// StartProcess, ReadClipboardText and FormatDateTime do both. Apart from the block words, which
// the constructor fills, the answers that a caller wants different from the defaults must be set
// in the public fields before the query comes. Among the overrides, SetOption alone changes a
// later answer.
std::u16string Ascii(const char* text) {
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

// Peels off the lowest digit and puts it in front: 26 gives "a", then "1a", so "0x1a". The loop
// runs once even for 0, which gives "0x0".
std::u16string HexText(std::uint32_t value) {
  const char16_t digits[] = u"0123456789abcdef";
  std::u16string out;
  do {
    out.insert(out.begin(), digits[value % 16]);
    value /= 16;
  } while (value != 0);
  return u"0x" + out;
}

std::u16string ActionText(Action a) {
  return DecimalText(a.code) + u":" + DecimalText(a.parameter);
}

// One menu item: "-" for a separator, else "<text> (<code>:<param>)", "*" when checked.
std::u16string MenuItemText(const KeyboardMenuItem& item) {
  // A null text marks the separator and must be caught here, because a string cannot be built from
  // a null pointer.
  if (item.text == nullptr) return u"-";
  return std::u16string(item.text) + u" (" + ActionText(item.action) + u")" + (item.checked ? u"*" : u"");
}

}  // namespace

// Zero gives "0", not an empty text. Callers cast signed numbers to get here, so -1 would print as
// 4294967295.
std::u16string DecimalText(std::uint32_t value) {
  std::u16string out;
  do {
    out.insert(out.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return out;
}

// The word constants are byte offsets, hence the division by 4. The two listener words stay 0,
// which keeps actions from being offered to a listener until SetListener is called.
ClientEffectLog::ClientEffectLog() {
  block[kRendezvousServerWindow / 4] = kLogServerWindow;
  block[kRendezvousServerCommandMsg / 4] = kServerCommandMsg;
  block[kRendezvousServerResizeMsg / 4] = kServerResizeMsg;
  block[kRendezvousClientWindow / 4] = kLogClientWindow;
  block[kRendezvousClientCommandMsg / 4] = kClientCommandMsg;
  block[kRendezvousClientSettingsMsg / 4] = kClientSettingsMsg;
  block[kRendezvousClientFontMsg / 4] = kClientFontMsg;
  block[kRendezvousClientSlidesMsg / 4] = kClientSlidesMsg;
}

void ClientEffectLog::SetListener() {
  block[kRendezvousKeyListenerWindow / 4] = kLogListenerWindow;
  block[kRendezvousKeyListenerMsg / 4] = kKeyListenerMsg;
}

void ClientEffectLog::InvertKey(std::int32_t panel, std::int32_t cell) {
  Add(u"invert " + DecimalText(static_cast<std::uint32_t>(panel)) + u"/" +
      DecimalText(static_cast<std::uint32_t>(cell)));
}

void ClientEffectLog::DrawPanel(std::int32_t panel) {
  Add(u"draw " + DecimalText(static_cast<std::uint32_t>(panel)));
}

void ClientEffectLog::ShowChoiceList(const ChoiceListState& list) {
  Add(u"list " + DecimalText(static_cast<std::uint32_t>(list.items.size())) + u" sel=" +
      DecimalText(static_cast<std::uint32_t>(list.selected)));
}

void ClientEffectLog::HideChoiceList() {
  Add(u"hide list");
}

void ClientEffectLog::CapturePen(std::int32_t on) {
  Add(on != 0 ? u"capture" : u"release");
}

// Offset 44 is the last word, index 11. Anything past the block reads as 0, which the key output
// takes as "not set".
std::uint32_t ClientEffectLog::ReadRendezvous(RendezvousWord word) {
  return word / 4 < 12 ? block[word / 4] : 0;
}

bool ClientEffectLog::WindowExists(std::uint32_t window) {
  return window == kLogServerWindow || window == kLogClientWindow || window == kLogListenerWindow;
}

void ClientEffectLog::Post(PostTarget target, std::uint32_t, std::uint32_t, std::uint32_t wParam,
                           std::uint32_t lParam) {
  switch (target) {
    case PostTarget::Server:
      Add(u"server " + DecimalText(wParam) + u" " + DecimalText(lParam));
      break;
    case PostTarget::Client:
      Add(u"client-settings");
      break;
    case PostTarget::Listener:
      Add(u"listener " + DecimalText(wParam) + u" " + DecimalText(lParam));
      break;
  }
}

void ClientEffectLog::StartSibling(const char16_t* exeName) {
  Add(u"start " + std::u16string(exeName));
}

// The line is written whatever the result. With processStarts false, the help action therefore
// leaves a "process" line followed by a "box" line.
bool ClientEffectLog::StartProcess(const char16_t* program, const char16_t* commandLine) {
  Add(u"process " + std::u16string(program) + u" " + commandLine);
  return processStarts;
}

void ClientEffectLog::ShowErrorBox(const char16_t* text, const char16_t* caption) {
  Add(u"box " + std::u16string(caption) + u": " + text);
}

void ClientEffectLog::ShellOpen(const std::u16string& target) {
  Add(u"launch " + target);
}

void ClientEffectLog::RotateDisplay(std::int32_t degrees) {
  Add(u"rotate " + DecimalText(static_cast<std::uint32_t>(degrees)));
}

void ClientEffectLog::SetOption(const char16_t* name, std::uint32_t value) {
  // Compared by content, as the name comes in as a pointer. Storing the size lets the next
  // keyboard menu be built for the new one.
  if (std::u16string(name) == kOptionKeyboardSize) keyboardSize = value;
  Add(u"option " + std::u16string(name) + u" " + DecimalText(value));
}

std::uint32_t ClientEffectLog::KeyboardSize() {
  return keyboardSize;
}

std::int32_t ClientEffectLog::ScreenWidth() {
  return screenWidth;
}

Action ClientEffectLog::TrackMenu(const KeyboardMenu& menu) {
  std::u16string line = u"menu";
  for (std::size_t i = 0; i < menu.count; ++i) line += (i == 0 ? u" " : u" | ") + MenuItemText(menu.items[i]);
  Add(line);
  return menuChoice;
}

void ClientEffectLog::Wait(std::uint32_t milliseconds) {
  Add(u"wait " + DecimalText(milliseconds));
}

// On false the caller's text is left untouched, though a line is still written.
bool ClientEffectLog::ReadClipboardText(std::u16string* text) {
  Add(hasClipboardText ? u"clipboard " + clipboardText : Ascii("clipboard none"));
  if (hasClipboardText) *text = clipboardText;
  return hasClipboardText;
}

char16_t ClientEffectLog::MapCase(char16_t c, bool upper) {
  return SimpleCaseMapping(c, upper);
}

std::u16string ClientEffectLog::FormatDateTime(const DateTimeRequest& request) {
  const bool date = request.kind == DateTimeKind::Date;
  Add((date ? u"date-format flags=" : u"time-format flags=") + HexText(request.flags));
  // Formatted from the fixed moment in now and not from the clock, so repeated runs give the same
  // text.
  return FormatDateTimeText(request, now);
}

std::u16string StateLine(const KeyboardState& keys) {
  auto number = [](std::int32_t v) { return DecimalText(static_cast<std::uint32_t>(v)); };
  return u"state mode=" + number(keys.mode) + u" accent=" + number(keys.accent) + u" caps=" + number(keys.capsLock) +
         u" shift=" + number(keys.shift) + u" control=" + number(keys.control) + u" alt=" + number(keys.alt);
}

}  // namespace zendra
