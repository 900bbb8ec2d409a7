// The keyboard menu's items.
#include "keyboard/client/KeyboardMenu.h"

#include "keyboard/common/KeyboardSizes.h"

namespace zendra {
namespace {

// The size items, largest first: text, size.
struct SizeItem {
  const char16_t* text;
  std::uint16_t size;
};

// The menu lists the sizes in this order.
constexpr SizeItem kSizeItems[] = {
    {u"Large size", kSizeLarge},
    {u"Medium size", kSizeMedium},
    {u"Small size", kSizeSmall},
};

void Add(KeyboardMenu& menu, const char16_t* text, Action action, bool checked) {
  // An item beyond the array's end is dropped silently. The fullest menu, four fixed items, a
  // separator and three sizes, takes exactly the 8 places, so another item needs a larger
  // kKeyboardMenuMaxItems.
  if (menu.count < kKeyboardMenuMaxItems) menu.items[menu.count++] = KeyboardMenuItem{text, action, checked};
}

}  // namespace

KeyboardMenu BuildKeyboardMenu(std::int32_t screenWidth, std::uint32_t keyboardSize) {
  KeyboardMenu menu;
  Add(menu, u"Help...", Action{kActionHelp, 0}, false);
  Add(menu, nullptr, Action{}, false);
  Add(menu, u"Options...", Action{kActionOptions, 0}, false);
  Add(menu, u"Preview font...", Action{kActionSlidesFont, 0}, false);
  // Returning before the second separator keeps the menu from ending in one.
  if (!ScreenHoldsSize(screenWidth, kSizeMedium)) return menu;
  Add(menu, nullptr, Action{}, false);
  // The check mark follows the size SizeInUse gives for this screen, not the keyboardSize argument
  // directly.
  const std::int32_t inUse = SizeInUse(screenWidth, static_cast<std::int32_t>(keyboardSize));
  for (const SizeItem& item : kSizeItems) {
    if (ScreenHoldsSize(screenWidth, item.size)) {
      Add(menu, item.text, Action{kActionSize, item.size}, inUse == item.size);
    }
  }
  return menu;
}

}  // namespace zendra
