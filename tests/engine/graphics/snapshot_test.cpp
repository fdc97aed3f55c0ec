/*
 * Paints small draw lists without a window and checks the pixels against colours worked out by
 * hand, then checks that painting a part of a frame gives what painting all of it does. Draw lists
 * count y up from the bottom, while bitmaps and texels hold their top row first. The tests of
 * coverage paint with a half-clear colour, since a pixel painted twice or missed then differs from
 * its neighbours.
 */
#include "engine/graphics/snapshot.h"

#include <array>
#include <set>

#include <gtest/gtest.h>

#include "engine/graphics/draw_runs.h"
#include "engine/graphics/repaint_plan.h"

namespace nestwell {
namespace {

using Rgb = std::array<int, 3>;
constexpr int kSide = 16;
constexpr Rect kScreen{{0, 0}, {kSide, kSide}};

Rgb PixelAt(const Bitmap& bitmap, int x, int y) {
  // With a height of 16, y 0 reads row 15, the last one stored.
  const auto* pixel = &bitmap.pixels[((bitmap.height - 1 - y) * bitmap.width + x) * 4];
  return {pixel[0], pixel[1], pixel[2]};
}

std::set<Rgb> ColorsOf(const DrawList& list) {
  const Bitmap bitmap = Snapshot(list, kSide, kSide);
  std::set<Rgb> colors;
  for (int i = 0; i < kSide * kSide; ++i) colors.insert(PixelAt(bitmap, i % kSide, i / kSide));
  return colors;
}

TEST(Snapshot, NeighbouringTrianglesCoverEveryPixelOnce) {
  for (const float angle : {0.0f, 30.0f, 45.0f, 180.0f}) {
    // The four quads meet in the middle of a pixel, so at 0, 45 and 180 degrees their shared edges
    // run through pixel middles, where a pixel could fall to both sides or to neither. White at
    // 0.4 over black gives 102; painted twice it would give 163.
    const Placement placement{{Direction(angle), -Direction(angle + 90), {8.5f, 8.5f}}};
    DrawList list;
    for (const Vec2 corner : {Vec2(-20, -20), Vec2(20, -20), Vec2(20, 20), Vec2(-20, 20)}) {
      list.AddQuad(placement, {}, {{0, 0}, corner}, kWhite.WithAlpha(0.4f));
    }
    EXPECT_EQ(ColorsOf(list), (std::set<Rgb>{{102, 102, 102}})) << angle;
  }
}

// Painted in bands of rows at once, a screen shows no seam where two bands meet, and a clip keeps to the rows
// whose middles it holds wherever it ends.
TEST(Snapshot, BandsMeetWithoutSeams) {
  constexpr int kWidth = 40, kHeight = 70;
  const Placement turned{{Direction(30), -Direction(120), {20.5f, 35.5f}}};
  const Rect clip{{0, 15.6f}, {kWidth, 48.4f}};
  DrawList list;
  for (const Vec2 corner : {Vec2(-90, -90), Vec2(90, -90), Vec2(90, 90), Vec2(-90, 90)}) {
    list.AddQuad(turned, {}, {{0, 0}, corner}, kWhite.WithAlpha(0.4f));
  }
  list.AddQuad({.clip = clip}, {}, {{0, 0}, {kWidth, kHeight}}, {0, 0, 1, 0.25f});
  const Bitmap shot = Snapshot(list, kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // Row 15 has its middle at 15.5, below the clip; row 47, at 47.5, is the last inside. There a
    // quarter of blue lies over the grey: 102 * 0.75 = 76.5, and 76.5 + 63.75 = 140.25 for blue.
    const Rgb expected = y >= 16 && y < 48 ? Rgb{77, 77, 140} : Rgb{102, 102, 102};
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(PixelAt(shot, x, y), expected) << x << ", " << y;
  }
}

TEST(Snapshot, PaintsBlendOverTheBackground) {
  const Sprite red = Sprite::FromBitmap({1, 1, {200, 0, 0, 255}});
  // In turn: the tint halves 200 to 100; a fifth of the red, 40, lies over four fifths of the
  // blue, 204; adding leaves the blue at 255; grey counts red at about three tenths, 60.
  const struct {
    Paint paint;
    Color tint;
    Rgb expected;
  } cases[] = {{{red}, {0.5f, 1, 1, 1}, {100, 0, 0}},
               {{red}, kWhite.WithAlpha(0.2f), {40, 0, 204}},
               {{red, Blend::Add}, kWhite.WithAlpha(0.5f), {100, 0, 255}},
               {{.sprite = red, .grey = true}, kWhite, {60, 60, 60}}};
  for (const auto& [paint, tint, expected] : cases) {
    DrawList list;
    list.Clear({0, 0, 1, 1});
    list.AddQuad({.tint = tint}, paint, kScreen);
    EXPECT_EQ(ColorsOf(list), std::set{expected});
  }
}

TEST(Snapshot, PicturesAndClipsCountFromTheBottomLeft) {
  // The bitmap's first row is its top one, so red fills y 8 to 15; the clip leaves x 0 to 3 and y
  // 0 to 13.
  const Sprite red_over_green = Sprite::FromBitmap({1, 2, {255, 0, 0, 255, 0, 255, 0, 255}});
  DrawList list;
  list.AddQuad({.clip = Rect{{0, 0}, {4, 14}}}, {red_over_green}, kScreen);
  const Bitmap shot = Snapshot(list, kSide, kSide);
  EXPECT_EQ(PixelAt(shot, 3, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(PixelAt(shot, 3, 13), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(shot, 3, 14), Rgb{});
  EXPECT_EQ(PixelAt(shot, 4, 0), Rgb{});
}

TEST(Snapshot, AShrunkPictureNeitherShimmersNorDarkens) {
  // Every fourth column is white; the others are clear black.
  Bitmap stripes{kSide * 4, kSide * 4, std::vector<std::uint8_t>(kSide * kSide * 16 * 4)};
  for (std::size_t i = 0; i < stripes.pixels.size(); i += 16) std::fill_n(&stripes.pixels[i], 4, 255);
  const Paint paint{Sprite::FromBitmap(stripes)};

  // Shifts below half a pixel still cover the middle of the first column, so no bare background
  // shows there.
  for (const float shift : {0.0f, 0.2f, 0.4f}) {
    DrawList list;
    list.Clear({1, 0, 0, 1});
    list.AddQuad({{.origin = {shift, 0}}}, paint, kScreen);
    // Each pixel takes in four columns, one of them white, and a quarter of white over red is 255,
    // 63.75, 63.75. Reading a single texel would give white or plain red, depending on the shift.
    EXPECT_EQ(ColorsOf(list), (std::set<Rgb>{{255, 64, 64}})) << shift;
  }
}

// What the window's surface is given for a small change is what painting the whole would give there: the
// plan's strokes for the changed tiles, over the background, in any part of the screen and in a window of
// twice its size.
TEST(Snapshot, AnAreaIsPaintedAsTheWholeFrameWouldBe) {
  constexpr int kWidth = 120, kHeight = 80;
  const Sprite stripes =
      Sprite::FromBitmap({2, 2, {200, 0, 0, 255, 0, 200, 0, 128, 0, 0, 200, 255, 90, 90, 0, 0}});
  DrawList list;
  list.Clear({0.2f, 0.3f, 0.4f, 1});
  list.AddQuad({}, {stripes}, {{5, 3}, {70, 61}});
  list.AddQuad({.toScreen = {Direction(20), -Direction(110), {60, 40}}}, {stripes, Blend::Add},
               {{-30, -20}, {30, 20}}, kWhite.WithAlpha(0.6f));
  list.AddQuad({.clip = Rect{{50, 10}, {100, 70}}}, {}, {{40, 0}, {kWidth, 50}}, {1, 0.8f, 0, 0.5f});
  for (const int zoom : {1, 2}) {
    const Bitmap whole = Snapshot(list, kWidth, kHeight);
    const Letterbox fit({kWidth, kHeight}, Vec2(kWidth, kHeight) * float(zoom));
    const auto runs = SplitIntoRuns(list, fit.zoom);
    const Repaint repaint = RepaintPlan({kWidth, kHeight}).Next(list, runs);
    const Texels scaled = PaintArea(list, repaint.strokes, fit, {0, 0, kWidth * zoom, kHeight * zoom}, 1);
    for (const PixelRect area : {PixelRect{0, 0, kWidth, kHeight}, PixelRect{33, 17, 41, 29}}) {
      const PixelRect pixels{area.x * zoom, area.y * zoom, area.w * zoom, area.h * zoom};
      const Texels part = PaintArea(list, repaint.strokes, fit, pixels, 2);
      int differing = 0;
      for (int y = 0; y < pixels.h; ++y) {
        for (int x = 0; x < pixels.w; ++x) {
          const Texels::Texel texel = part.At(x, y);
          EXPECT_EQ(texel, scaled.At(pixels.x + x, pixels.y + y)) << x << "," << y;
          // The snapshot has the canvas's own size, so only zoom 1 can be compared with it; at
          // zoom 2 the check against the scaled whole stands alone.
          if (zoom > 1) continue;
          const auto* pixel = &whole.pixels[((area.y + y) * kWidth + area.x + x) * 4];
          differing += Rgb{texel.r, texel.g, texel.b} != Rgb{pixel[0], pixel[1], pixel[2]};
        }
      }
      EXPECT_EQ(differing, 0) << zoom;
    }
  }
}

}  // namespace
}  // namespace nestwell
