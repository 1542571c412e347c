/*
 * Checks the pixels that Canvas produces for lines, dots, circles, text and recorded overlays. The
 * fixture's canvas is 100 by 50 pixels, stored row by row, and the tests compare single pixels or
 * the number that differ from kPaper. Much of the input is extreme, since coordinates near the
 * limit of a double must neither overflow nor wrap back into the picture.
 */
#include "base/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "toolkit/environment.h"

namespace ondrax {
namespace {

constexpr Colour kColour = Rgb(1, 2, 3);

// A user unit is a pixel, with y downwards.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() { canvas.SetScale({0, 0, 100, 50}); }

  Colour At(int x, int y) const { return canvas.pixels()[y * 100 + x]; }
  auto Inked() const { return 100 * 50 - std::ranges::count(canvas.pixels(), kPaper); }

  Canvas canvas{{100, 50}, PictureTypeface()};
};

TEST_F(CanvasTest, ALineToAVeryDistantPointKeepsItsDirection) {
  // The slope is 0.5, so x = 70 gives y = 10 + 30 = 40. The last row, 49, is reached at x = 88,
  // and columns 10 to 88 make 79 pixels.
  canvas.Line({1e308, 5e307}, {10, 10}, kColour);
  EXPECT_EQ(At(10, 10), kColour);
  EXPECT_EQ(At(70, 40), kColour);
  EXPECT_EQ(Inked(), 79);

  canvas.Clear();
  // The ends are 2e308 apart, more than a double can hold, so their plain difference would be
  // infinite.
  canvas.Line({-1e308, 20}, {1e308, 20}, kColour);
  EXPECT_EQ(Inked(), 100);
}

TEST_F(CanvasTest, WhatLiesOffThePictureLeavesNoMark) {
  // 4294967296 is 2 to the 32nd and would become 0, a place on the picture, if it were cut to 32
  // bits.
  for (const double far : {-1e308, -4294967296.0, 4294967296.0, 1e308}) {
    canvas.Dot({far, 5}, kColour);
    canvas.Line({far, 5}, {far, 30}, kColour, 4);
    canvas.Circle({5, far}, 3, kColour);
    canvas.Circle({5, 5}, far, kColour);
    canvas.Print({far, 5}, "text");
  }
  EXPECT_EQ(Inked(), 0);
}

TEST_F(CanvasTest, ANumberAtAnEdgeIsPrintedWholeOrNotAtAll) {
  canvas.PrintWhole({90, 5}, "180", 0);
  EXPECT_EQ(Inked(), 0);
  canvas.Print({20, 20}, "180");
  const auto whole = Inked();
  // With 20 as the last argument the text is printed whole though it starts above the top edge,
  // whereas with 0 it was dropped.
  canvas.PrintWhole({90, -6}, "180", 20);
  EXPECT_EQ(Inked(), 2 * whole);
}

TEST_F(CanvasTest, ACircleIsRoundAndErasesWithoutATrace) {
  // The centre rounds to the pixel (40, 25), from which the distances below are measured.
  canvas.Circle({40.3, 24.8}, 20, kColour);
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (At(x, y) == kPaper) continue;
      EXPECT_NEAR(std::hypot(x - 40, y - 25), 20, 0.5);
    }
  }
  EXPECT_GE(Inked(), 112);  // 4 sqrt(2) r pixels close a circle.
  canvas.Circle({40.3, 24.8}, 20, kPaper);
  EXPECT_EQ(Inked(), 0);
}

TEST_F(CanvasTest, AnOverlayGivesThePixelsOfDrawingDirectly) {
  const auto draw = [&] {
    canvas.Line({0, 12}, {100, 12}, kColour, 2);
    canvas.Print({3, 5}, "Xn1(0)= ё");
    canvas.Circle({20, 12}, 8, Rgb(9, 9, 9));
  };
  draw();
  const std::vector<Colour> direct = canvas.pixels();

  canvas.Clear();
  Overlay overlay;
  // This dot belongs to an earlier recording. After overlay.Clear() it must not come back when the
  // overlay is drawn.
  canvas.Record(overlay, [&] { canvas.Dot({90, 40}, kColour); });
  overlay.Clear();
  canvas.Record(overlay, draw);
  EXPECT_EQ(Inked(), 0);
  canvas.Draw(overlay);
  EXPECT_TRUE(canvas.pixels() == direct);
}

}  // namespace
}  // namespace ondrax
