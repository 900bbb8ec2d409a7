// The handheld class a screen shows: the screen itself up to 640 on both sides, else the
// largest portrait class whose window fits the work area.
#include "platform/shell/DeviceArea.h"

#include <gtest/gtest.h>

namespace devicearea {
namespace {

constexpr Size kFrame{8, 31};

TEST(DeviceArea, ClassForEachScreen) {
  struct Case {
    Size screen, workArea, expected;
  } cases[] = {
      {{240, 320}, {240, 320}, {240, 320}},  // handheld classes are the screen, frame or not
      {{320, 240}, {320, 240}, {320, 240}},   {{240, 240}, {240, 240}, {240, 240}},
      {{480, 640}, {480, 640}, {480, 640}},   {{640, 480}, {640, 480}, {640, 480}},
      {{640, 640}, {640, 600}, {640, 640}},   {{800, 600}, {800, 600}, {240, 320}},
      {{800, 600}, {800, 570}, {240, 320}},   {{1024, 768}, {1024, 768}, {480, 640}},
      {{1024, 768}, {1024, 738}, {480, 640}}, {{1920, 1080}, {1920, 1040}, {480, 640}},
      {{641, 480}, {641, 480}, {240, 320}},   {{1024, 768}, {1024, 671}, {480, 640}},
      {{1024, 768}, {1024, 670}, {240, 320}}, {{1024, 768}, {487, 768}, {240, 320}},
      {{1024, 768}, {200, 200}, {240, 320}},  // nothing fits: the smallest class
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeviceAreaSize(c.screen, c.workArea, kFrame), c.expected)
        << c.screen.width << "x" << c.screen.height << " work " << c.workArea.width << "x" << c.workArea.height;
}

TEST(DeviceArea, HandheldScreen) {
  EXPECT_TRUE(IsHandheldScreen(640, 640));
  EXPECT_FALSE(IsHandheldScreen(641, 480));
  EXPECT_FALSE(IsHandheldScreen(480, 641));
}

}  // namespace
}  // namespace devicearea
