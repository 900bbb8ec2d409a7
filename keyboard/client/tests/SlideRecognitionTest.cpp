// The direction and step of slides.
#include "keyboard/client/SlideRecognition.h"

#include <gtest/gtest.h>

#include <climits>

#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

TEST(SlideDirection, EightSectorsAndTheirBorders) {
  struct Row {
    std::int32_t dx, dy;
    std::uint32_t direction;
  };  // dy grows downwards
  const Row rows[] = {
      {40, -10, kDirectionEast},
      {10, -40, kDirectionNorth},
      {30, -30, kDirectionNortheast},
      {0, -50, kDirectionNorth},
      {50, 0, kDirectionEast},
      {0, 50, kDirectionSouth},
      {-50, 0, kDirectionWest},
      {-30, -30, kDirectionNorthwest},
      {30, 30, kDirectionSoutheast},
      {-30, 30, kDirectionSouthwest},
      {1, 0, kDirectionEast},
      {0, -1, kDirectionNorth},
      // Exactly on a border: the branch whose value is not greater than 0.
      {5000, -2071, kDirectionEast},        // A = 0: east, not northeast
      {5000, -12071, kDirectionNortheast},  // D = 0: northeast, not north
      {-5000, -2071, kDirectionWest},       // C = 0: west, not northwest
      {5000, 12071, kDirectionSouth},       // B = 0: south, not southeast
      {-5000, 12071, kDirectionSouth},      // D = 0: south, not southwest
      {-5000, 2071, kDirectionSouthwest},   // A = 0 on the left: southwest, not west
  };
  for (const Row& r : rows) {
    EXPECT_EQ(SlideDirectionOf(PenPoint{100, 100}, PenPoint{100 + r.dx, 100 + r.dy}), r.direction)
        << r.dx << "," << r.dy;
  }
  EXPECT_EQ(SlideDirectionOf(PenPoint{7, 7}, PenPoint{7, 7}), kDirectionNone);
}

TEST(RecognizeSlide, StepsByDistanceAndStep) {
  PenSettings s;  // distance 30, step 20
  struct Row {
    std::int32_t dx, dy;
    std::int32_t found, step;
  };
  const Row rows[] = {
      {29, 0, 0, 0},    {30, 0, 1, 1},    {49, 0, 1, 1},  {50, 0, 1, 2},  {69, 0, 1, 2},
      {70, 0, 1, 3},    {0, 1000, 1, 49}, {21, 21, 0, 0}, {22, 22, 1, 1},  // sqrt 31.1: cut to 1
      {-18, -24, 1, 1},                                                    // exactly 30 diagonally
  };
  for (const Row& r : rows) {
    const SlideGesture g = RecognizeSlide(PenPoint{10, 60}, PenPoint{10 + r.dx, 60 + r.dy}, s);
    EXPECT_EQ(g.found, r.found) << r.dx << "," << r.dy;
    EXPECT_EQ(g.step, r.step) << r.dx << "," << r.dy;
  }
  s.slideDistance = 10;
  s.slideStep = 5;
  EXPECT_EQ(RecognizeSlide(PenPoint{0, 0}, PenPoint{0, 26}, s).step, 4);
}

TEST(RecognizeSlide, AboveTheKeyboardTheListChoosesWhenSlideToChoiceIsOn) {
  PenSettings on, off;
  off.slideToChoice = 0;
  struct Row {
    PenSettings settings;
    PenPoint down, to;
    std::int32_t found;
    std::uint32_t direction;
    std::int32_t step;
  };
  const Row rows[] = {
      {on, {50, 2}, {50, -1}, 1, kDirectionNorth, 0},  // three pixels, above the edge
      {off, {50, 2}, {50, -1}, 0, kDirectionNone, 0},  // too short without the option
      {on, {50, 70}, {50, 0}, 1, kDirectionNorth, 3},  // inside the keyboard: step rule
      {on, {50, 70}, {50, 50}, 0, kDirectionNone, 0},
      {on, {50, 2}, {60, -1}, 0, kDirectionNone, 0},     // east: step rule
      {on, {50, 2}, {50, 2}, 0, kDirectionNone, 0},      // not moved
      {on, {10, 70}, {10, 200}, 1, kDirectionSouth, 6},  // below the keyboard, captured
  };
  for (const Row& r : rows) {
    const SlideGesture g = RecognizeSlide(r.down, r.to, r.settings);
    EXPECT_EQ(g.found, r.found) << r.to.x << "," << r.to.y;
    EXPECT_EQ(g.step, r.step) << r.to.x << "," << r.to.y;
    if (r.found) {
      EXPECT_EQ(g.direction, r.direction);
    }
  }
}

// The loader keeps every stored value from 10 (distance) and 5 (step) up to 4294967295.
TEST(RecognizeSlide, HugeStoredDistanceAndStepStayUnsigned) {
  struct Row {
    std::uint32_t distance, step;
    PenPoint to;
    std::int32_t found, step_;
  };
  const Row rows[] = {
      {4294967295u, 20, {1, 0}, 0, 0},              // not -1: one pixel is no slide
      {4294967295u, 20, {INT_MAX, INT_MAX}, 0, 0},  // nor is the longest movement
      {2147483648u, 20, {INT_MAX, 0}, 0, 0},        // 2^31 is beyond every movement too
      {1000000u, 20, {999999, 0}, 0, 0},            // large distances count in full
      {1000000u, 20, {1000000, 0}, 1, 1},
      {30, 4294967295u, {100, 0}, 1, 1},  // a huge step stays at the first slide
      {30, 2147483648u, {INT_MAX, 0}, 1, 1},
  };
  for (const Row& r : rows) {
    PenSettings s;
    s.slideDistance = r.distance;
    s.slideStep = r.step;
    const SlideGesture g = RecognizeSlide(PenPoint{0, 0}, r.to, s);
    EXPECT_EQ(g.found, r.found) << r.distance << " " << r.step;
    EXPECT_EQ(g.step, r.step_) << r.distance << " " << r.step;
  }
}

TEST(RecognizeSlide, ExtremeCoordinatesDoNotOverflow) {
  PenSettings s;
  const SlideGesture g = RecognizeSlide(PenPoint{INT_MIN, INT_MAX}, PenPoint{INT_MAX, INT_MIN}, s);
  EXPECT_EQ(g.found, 1);
  EXPECT_EQ(g.direction, kDirectionNortheast);
  EXPECT_GT(g.step, 1000000);
  s.slideStep = 0;  // never from the loader, which accepts 5 and up
  EXPECT_EQ(RecognizeSlide(PenPoint{0, 0}, PenPoint{40, 0}, s).step, 11);
}

}  // namespace
}  // namespace zendra
