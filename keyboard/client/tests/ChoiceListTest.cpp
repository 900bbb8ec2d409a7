// The choice list: content order, selected index, placement and refills.
#include "keyboard/client/ChoiceList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

constexpr std::int32_t kCharWidth = 6;

std::int32_t FixedWidth(void*, const std::u16string& text) {
  return static_cast<std::int32_t>(text.size()) * kCharWidth;
}

// A 240-pixel screen with the keyboard's top row at screen row 239.
struct ChoiceFixture : ::testing::Test {
  SlideStore store;
  ChoiceListState list;
  ChoiceMetrics metrics{nullptr, FixedWidth, 14, 1, 1, 240, 0, 239};

  void SetUp() override {
    AddSlide(store, kDirectionNorth, kActionChar, u'a', u"one");
    AddSlide(store, kDirectionNorth, kActionChar, u'b', u"other key");
    AddSlide(store, kDirectionNorth, kActionChar, u'a', u"two");
    AddSlide(store, kDirectionSouth, kActionChar, u'a', u"down1");
    AddSlide(store, kDirectionNorth, kActionChar, u'a', u"three");
    AddSlide(store, kDirectionSouth, kActionChar, u'a', u"down2");
    AddSlide(store, kDirectionSouth, kActionChar, u'a', u"down3");
  }

  std::int32_t Update(std::uint32_t direction, std::int32_t step, PenPoint current = {100, 40},
                      std::uint16_t parameter = u'a', std::int32_t slideToChoice = 1) {
    return UpdateChoiceList(list, store, metrics, kActionChar, parameter, PenPoint{100, 60}, current, step, direction,
                            slideToChoice);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const ChoiceItem& item : list.items) out.emplace_back(item.text.begin(), item.text.end());
    return out;
  }
};

TEST_F(ChoiceFixture, UpperDirectionsStackUpwardsLowerOnesDownwards) {
  EXPECT_EQ(Update(kDirectionNorth, 1), kChoiceListShown);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"three", "two", "one"}));
  EXPECT_EQ(list.selected, 2);  // the first slide, next to the keyboard
  EXPECT_EQ(list.visible, 1);
  EXPECT_EQ(Update(kDirectionSouth, 1), kChoiceListShown);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"down1", "down2", "down3"}));
  EXPECT_EQ(list.selected, 0);
  // Item data: the store index of each slide.
  for (const ChoiceItem& item : list.items) {
    EXPECT_EQ(GetSlide(store, item.slideIndex)->text, item.text);
  }
}

TEST_F(ChoiceFixture, StepsMoveAwayFromTheKeyboardAndStopAtTheEnd) {
  struct Row {
    std::uint32_t direction;
    std::int32_t step;
    std::int32_t selected;
    const char* text;
  };
  const Row rows[] = {
      {kDirectionNorth, 1, 2, "one"},   {kDirectionNorth, 2, 1, "two"},   {kDirectionNorth, 3, 0, "three"},
      {kDirectionNorth, 5, 0, "three"}, {kDirectionSouth, 1, 0, "down1"}, {kDirectionSouth, 3, 2, "down3"},
      {kDirectionSouth, 9, 2, "down3"},
  };
  for (const Row& r : rows) {
    HideChoiceList(list);
    Update(r.direction, r.step);
    EXPECT_EQ(list.selected, r.selected) << r.direction << "/" << r.step;
    ASSERT_NE(SelectedChoice(list), nullptr);
    EXPECT_EQ(std::string(SelectedChoice(list)->text.begin(), SelectedChoice(list)->text.end()), r.text);
  }
}

TEST_F(ChoiceFixture, ReportsAChangeOnlyWhenRefilledOrReselected) {
  EXPECT_EQ(Update(kDirectionNorth, 1), kChoiceListShown);
  EXPECT_EQ(Update(kDirectionNorth, 1), kChoiceListUnchanged);
  EXPECT_EQ(Update(kDirectionNorth, 2), kChoiceListShown);
  EXPECT_EQ(Update(kDirectionNorth, 2), kChoiceListUnchanged);
  EXPECT_EQ(Update(kDirectionSouth, 1), kChoiceListShown);                    // another direction refills
  EXPECT_EQ(Update(kDirectionSouth, 1, {100, 40}, u'b'), kChoiceListHidden);  // no south slides for b
  EXPECT_EQ(list.visible, 0);
  EXPECT_EQ(list.selected, -1);
  EXPECT_EQ(list.direction, 0u);
  EXPECT_EQ(SelectedChoice(list), nullptr);
}

// The query's wildcard: the cell of U+00FF is offered every character slide of the
// direction, its own stored with 255 among them; another cell only its own.
TEST_F(ChoiceFixture, WildcardParameterIsOfferedEverySlideOfTheQuery) {
  AddSlide(store, kDirectionNorth, kActionChar, 0x00FF, u"y umlaut");
  Update(kDirectionNorth, 1, {100, 40}, 0x00FF);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"y umlaut", "other key", "three", "two", "one"}));
  Update(kDirectionNorth, 1, {100, 40}, u'b');
  EXPECT_EQ(Texts(), (std::vector<std::string>{"other key"}));
}

TEST_F(ChoiceFixture, SizedToTheWidestTextAndPlacedAboveTheKeyboard) {
  // Widest "three" 30 + "Mi" 12 + borders 2; three items of 14 + borders 2.
  struct Row {
    std::int32_t keyboardLeft;
    std::int32_t downX;
    std::int32_t left;
  };
  const Row rows[] = {{0, 100, 78}, {0, 230, 196}, {0, 5, 0}, {20, 100, 98}};
  for (const Row& r : rows) {
    HideChoiceList(list);
    metrics.keyboardScreenLeft = r.keyboardLeft;
    UpdateChoiceList(list, store, metrics, kActionChar, u'a', PenPoint{r.downX, 60}, PenPoint{r.downX, 20}, 1,
                     kDirectionNorth, 1);
    EXPECT_EQ(list.width, 44);
    EXPECT_EQ(list.height, 44);
    EXPECT_EQ(list.left, r.left) << r.downX;
    EXPECT_EQ(list.top + list.height - 1, 239);  // last row on the keyboard's top row
  }
}

TEST_F(ChoiceFixture, AboveTheKeyboardTheItemUnderThePenIsSelected) {
  // List rows: border at 196, items at 197..210, 211..224, 225..238, border 239.
  struct Row {
    std::int32_t penY;
    std::int32_t step;
    std::int32_t selected;
  };
  const Row rows[] = {
      {-1, 0, 2},    // screen row 238: the bottom item
      {-15, 0, 1},   // 224
      {-29, 0, 0},   // 210: the top item
      {-200, 0, 0},  // far above the list: the nearest item
  };
  for (const Row& r : rows) {
    HideChoiceList(list);
    Update(kDirectionNorth, r.step, PenPoint{100, r.penY});
    EXPECT_EQ(list.selected, r.selected) << r.penY;
  }
  // Inside the keyboard the step rule chooses, even with the option on.
  HideChoiceList(list);
  Update(kDirectionNorth, 2, PenPoint{100, 20});
  EXPECT_EQ(list.selected, 1);
  // With the option off the step rule chooses above the keyboard too.
  HideChoiceList(list);
  Update(kDirectionNorth, 3, PenPoint{100, -1}, u'a', 0);
  EXPECT_EQ(list.selected, 0);
}

}  // namespace
}  // namespace zendra
