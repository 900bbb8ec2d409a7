// The keyboard menu's items.
#include "keyboard/client/KeyboardMenu.h"

namespace zendra {
namespace {

// The size items: text, size, the screen width the item needs.
struct SizeItem {
  const char16_t* text;
  std::uint16_t size;
  std::int32_t minWidth;
};

constexpr SizeItem kSizeItems[] = {
    {u"Large size", 3, kMenuLargeMinWidth},
    {u"Medium size", 2, kMenuSizesMinWidth},
    {u"Small size", 1, kMenuSizesMinWidth},
};

void Add(KeyboardMenu& menu, const char16_t* text, Action action, bool checked) {
  if (menu.count < kKeyboardMenuMaxItems) menu.items[menu.count++] = KeyboardMenuItem{text, action, checked};
}

}  // namespace

KeyboardMenu BuildKeyboardMenu(std::int32_t screenWidth, std::uint32_t keyboardSize) {
  KeyboardMenu menu;
  Add(menu, u"Help...", Action{ActionHelp, 0}, false);
  Add(menu, nullptr, Action{}, false);
  Add(menu, u"Options...", Action{ActionOptions, 0}, false);
  Add(menu, u"Preview font...", Action{ActionSlidesFont, 0}, false);
  if (screenWidth < kMenuSizesMinWidth) return menu;
  Add(menu, nullptr, Action{}, false);
  for (const SizeItem& item : kSizeItems) {
    if (screenWidth >= item.minWidth) {
      Add(menu, item.text, Action{ActionSize, item.size}, keyboardSize == item.size);
    }
  }
  return menu;
}

}  // namespace zendra
