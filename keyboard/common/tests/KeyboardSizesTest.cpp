// The size the keyboard shows for a stored size on a screen of a given width.
#include "keyboard/common/KeyboardSizes.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

TEST(KeyboardSizes, StoredSizeTheScreenCannotHoldGivesTheLargestThatFits) {
  struct Row {
    std::int32_t width;
    std::int32_t stored;
    std::int32_t inUse;
  };
  const Row rows[] = {
      {240, kSizeLarge, kSizeSmall}, {240, kSizeMedium, kSizeSmall}, {240, kSizeSmall, kSizeSmall},
      {319, kSizeLarge, kSizeSmall}, {320, kSizeLarge, kSizeMedium}, {479, kSizeLarge, kSizeMedium},
      {320, kSizeSmall, kSizeSmall}, {480, kSizeLarge, kSizeLarge},  {480, kSizeMedium, kSizeMedium},
      {640, kSizeSmall, kSizeSmall},
  };
  for (const Row& r : rows) EXPECT_EQ(SizeInUse(r.width, r.stored), r.inUse) << r.width << " " << r.stored;
}

}  // namespace
}  // namespace zendra
