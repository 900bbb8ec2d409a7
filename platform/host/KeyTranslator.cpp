// Key event translation for the input panel host.
#include "platform/host/KeyTranslator.h"

namespace keys {
namespace {

constexpr uint32_t kQualifiers = kKeyShiftAnyAltFlag | kKeyShiftAnyShiftFlag | kKeyShiftAnyCtrlFlag;
constexpr uint32_t kMaxVirtualKey = 255;
constexpr uint32_t kFirstPrintable = 0x20;
constexpr uint32_t kDelete = 0x7F;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

// Qualifier flag and the modifier key that stands for it, in pressing order.
struct Qualifier {
  uint32_t flag;
  uint8_t vk;
};
constexpr Qualifier kQualifierKeys[] = {
    {kKeyShiftAnyCtrlFlag, kVkControl},
    {kKeyShiftAnyAltFlag, kVkAlt},
    {kKeyShiftAnyShiftFlag, kVkShift},
};

void Key(std::vector<InputEvent>& out, uint8_t vk, bool up) {
  out.push_back({EventKind::VirtualKey, vk, up});
}

void Character(std::vector<InputEvent>& out, uint16_t unit) {
  out.push_back({EventKind::Unicode, unit, false});
  out.push_back({EventKind::Unicode, unit, true});
}

// Types one code point, as a surrogate pair above the basic plane.
void TypeCodePoint(std::vector<InputEvent>& out, uint32_t c) {
  if (c == 0 || c > kMaxCodePoint) return;
  if (c < 0x10000) {
    Character(out, static_cast<uint16_t>(c));
    return;
  }
  c -= 0x10000;
  Character(out, static_cast<uint16_t>(0xD800 + (c >> 10)));
  Character(out, static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
}

bool IsControlCharacter(uint32_t c) {
  return c < kFirstPrintable || c == kDelete;
}

bool AllControlCharacters(uint32_t count, const uint32_t* chars) {
  if (count == 0) return false;
  for (uint32_t i = 0; i < count; ++i) {
    if (!IsControlCharacter(chars[i])) return false;
  }
  return true;
}

// The character the key itself types on every layout: the space bar's. A button
// takes such a key, not its character.
bool KeyTypes(uint8_t key, uint32_t c) {
  return key == kVkSpace && c == kFirstPrintable;
}

bool KeyTypesAll(uint8_t key, uint32_t count, const uint32_t* chars) {
  if (count == 0) return false;
  for (uint32_t i = 0; i < count; ++i) {
    if (!KeyTypes(key, chars[i])) return false;
  }
  return true;
}

// Presses vk, wrapped in the modifiers the flags ask for and nobody holds.
void PressKey(KeyTranslator& t, uint8_t vk, uint32_t flags, std::vector<InputEvent>& out) {
  uint8_t wrapped[3];
  int n = 0;
  for (const Qualifier& q : kQualifierKeys) {
    if ((flags & q.flag) && !t.held[q.vk] && q.vk != vk) {
      Key(out, q.vk, false);
      wrapped[n++] = q.vk;
    }
  }
  Key(out, vk, false);
  t.held[vk] = true;
  while (n > 0) Key(out, wrapped[--n], true);
}

// Presses and releases vk, as PressKey wraps it.
void TapKey(KeyTranslator& t, uint8_t vk, uint32_t flags, std::vector<InputEvent>& out) {
  PressKey(t, vk, flags, out);
  Key(out, vk, true);
  t.held[vk] = false;
}

}  // namespace

// Virtual keys sent with the extended prefix: Page Up to Down arrow, Insert,
// Delete, the system keys, numeric-pad divide, Num Lock, right Control and Alt.
constexpr uint8_t kExtendedKeys[] = {kVkPrior,        kVkNext,        kVkEnd,          kVkHome,   kVkLeft,
                                     kVkUp,           kVkRight,       kVkDown,         kVkInsert, kVkDelete,
                                     kVkLeftSystem,   kVkRightSystem, kVkApplications, kVkDivide, kVkNumLock,
                                     kVkRightControl, kVkRightAlt};

bool IsExtendedKey(uint8_t vk) {
  for (uint8_t k : kExtendedKeys) {
    if (k == vk) return true;
  }
  return false;
}

bool operator==(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.code == b.code && a.keyUp == b.keyUp;
}

Status TranslateVirtualKey(KeyTranslator& t, uint8_t vk, uint32_t flags, std::vector<InputEvent>& out) {
  if (vk == 0) return Status::Ok;
  bool up = (flags & kKeyEventKeyUp) != 0;
  Key(out, vk, up);
  t.held[vk] = !up;
  return Status::Ok;
}

Status TranslateCharEvents(KeyTranslator& t, uint32_t vk, uint32_t keyFlags, uint32_t count, const uint32_t* shifts,
                           const uint32_t* chars, std::vector<InputEvent>& out) {
  if (count > 0 && !chars) return Status::InvalidArgument;
  uint8_t key = vk <= kMaxVirtualKey ? static_cast<uint8_t>(vk) : 0;
  if (!(keyFlags & kKeyStateDownFlag)) {
    if (key && t.held[key]) {
      Key(out, key, true);
      t.held[key] = false;
    }
    return Status::Ok;
  }
  bool byKey = key != 0 && ((keyFlags & (kKeyShiftNoCharacterFlag | kKeyShiftAnyCtrlFlag | kKeyShiftAnyAltFlag)) ||
                            AllControlCharacters(count, chars) || KeyTypesAll(key, count, chars));
  if (byKey) PressKey(t, key, keyFlags & kQualifiers, out);
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t s = shifts ? shifts[i] : keyFlags;
    if (s & kKeyShiftNoCharacterFlag) continue;
    // The pressed key makes this character itself, through the held modifiers.
    if (byKey &&
        ((s & (kKeyShiftAnyCtrlFlag | kKeyShiftAnyAltFlag)) || IsControlCharacter(chars[i]) || KeyTypes(key, chars[i])))
      continue;
    if (KeyTypes(kVkSpace, chars[i])) {
      TapKey(t, kVkSpace, s & kQualifiers, out);
      continue;
    }
    TypeCodePoint(out, chars[i]);
  }
  return Status::Ok;
}

Status TranslateString(const char16_t* text, uint32_t count, std::vector<InputEvent>& out) {
  if (count > 0 && !text) return Status::InvalidArgument;
  for (uint32_t i = 0; i < count && text[i] != 0; ++i) Character(out, text[i]);
  return Status::Ok;
}

}  // namespace keys
