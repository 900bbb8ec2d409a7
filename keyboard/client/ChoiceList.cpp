// The choice list: its content order, size, place on the screen and selected item.
#include "keyboard/client/ChoiceList.h"

#include <algorithm>

namespace zendra {
namespace {

constexpr char16_t kWidthPadText[] = u"Mi";  // added to the widest text

// Every slide the store's query gives for the cell, in store order. A parameter of 255
// is the query's wildcard: the cell of that character is offered every slide of its
// code and direction.
std::vector<ChoiceItem> QueryItems(SlideStore& store, std::uint32_t direction, std::uint16_t code,
                                   std::uint16_t parameter) {
  std::vector<ChoiceItem> items;
  BeginSlideQuery(store, direction, code, parameter);
  for (std::int32_t index = NextSlide(store); index != kNoSlide; index = NextSlide(store)) {
    const Slide* slide = GetSlide(store, index);
    if (slide == nullptr) continue;
    items.push_back(ChoiceItem{slide->text, index});
  }
  return items;
}

// Upper directions put the first slide at the bottom, next to the keyboard.
void Fill(ChoiceListState& list, std::vector<ChoiceItem> items, std::uint32_t direction) {
  if (IsUpperDirection(direction) != 0) std::reverse(items.begin(), items.end());
  list.items = std::move(items);
}

std::int32_t TextWidth(const ChoiceMetrics& m, const std::u16string& text) {
  return m.textWidth != nullptr ? m.textWidth(m.context, text) : 0;
}

void Place(ChoiceListState& list, const ChoiceMetrics& m, PenPoint down) {
  std::int32_t widest = 0;
  for (const ChoiceItem& item : list.items) widest = std::max(widest, TextWidth(m, item.text));
  list.width = widest + TextWidth(m, kWidthPadText) + 2 * m.borderWidth;
  list.height = static_cast<std::int32_t>(list.items.size()) * m.itemHeight + 2 * m.borderHeight;
  list.left = m.keyboardScreenLeft + down.x - list.width / 2;
  if (list.left + list.width > m.screenWidth) list.left = m.screenWidth - list.width;
  if (list.left < 0) list.left = 0;
  // The list's last pixel row lies on the keyboard's top pixel row.
  list.top = m.keyboardScreenTop - list.height + 1;
}

// The item under a point of the keyboard window; outside the list, the nearest one.
std::int32_t ItemUnderPen(const ChoiceListState& list, const ChoiceMetrics& m, PenPoint current) {
  const std::int32_t count = static_cast<std::int32_t>(list.items.size());
  const std::int32_t y = m.keyboardScreenTop + current.y - (list.top + m.borderHeight);
  if (y < 0 || m.itemHeight <= 0) return 0;
  return std::min(y / m.itemHeight, count - 1);
}

std::int32_t StepIndex(std::int32_t count, std::int32_t step, std::uint32_t direction) {
  if (IsUpperDirection(direction) != 0) return std::max(count - step, 0);
  return std::max(std::min(step - 1, count - 1), 0);
}

}  // namespace

std::int32_t UpdateChoiceList(ChoiceListState& list, SlideStore& slides, const ChoiceMetrics& metrics,
                              std::uint16_t code, std::uint16_t parameter, PenPoint down, PenPoint current,
                              std::int32_t step, std::uint32_t direction, std::int32_t slideToChoice) {
  const bool refill = code != list.code || parameter != list.parameter || direction != list.direction;
  if (refill) {
    Fill(list, QueryItems(slides, direction, code, parameter), direction);
    if (list.items.empty()) {
      HideChoiceList(list);
      return kChoiceListHidden;
    }
    Place(list, metrics, down);
  }
  const std::int32_t count = static_cast<std::int32_t>(list.items.size());
  // Above the keyboard the pen points at the item; inside it the step rule chooses.
  const bool underPen = slideToChoice == 1 && direction == kDirectionNorth && current.y < 0;
  const std::int32_t index = underPen ? ItemUnderPen(list, metrics, current) : StepIndex(count, step, direction);
  const bool changed = refill || index != list.selected || !list.visible;
  list.code = code;
  list.parameter = parameter;
  list.direction = direction;
  list.selected = index;
  list.visible = true;
  return changed ? kChoiceListShown : kChoiceListUnchanged;
}

void HideChoiceList(ChoiceListState& list) {
  list.code = 0;
  list.parameter = 0;
  list.direction = 0;
  list.selected = -1;
  list.visible = false;
  list.items.clear();
}

const ChoiceItem* SelectedChoice(const ChoiceListState& list) {
  if (list.selected < 0 || list.selected >= static_cast<std::int32_t>(list.items.size())) return nullptr;
  return &list.items[static_cast<std::size_t>(list.selected)];
}

}  // namespace zendra
