#include "engine/graphics/layered_tiles.h"

#include <gtest/gtest.h>

#include "engine/graphics/draw_runs.h"
#include "engine/graphics/repaint_plan.h"
#include "engine/graphics/snapshot.h"

namespace nestwell {
namespace {

constexpr Vec2 kScreen{200, 120};

Sprite Plain(int width, int height, std::array<std::uint8_t, 4> texel) {
  Bitmap bitmap{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    bitmap.pixels.insert(bitmap.pixels.end(), texel.begin(), texel.end());
  return Sprite::FromBitmap(bitmap);
}

/// A backdrop, opaque cells over all of it but its left edge, and a chip that turns and swells over them,
/// as a hint does, then rests; in the last frames a second chip wobbles over the bare edge.
DrawList Frame(int frame, const Sprite& backdrop, const Sprite& cell, const Sprite& chip) {
  DrawList list;
  list.Clear({0.2f, 0.3f, 0.4f, 1});
  list.AddQuad({}, {backdrop}, {{0, 0}, kScreen});
  constexpr float kCell = 20;
  for (float y = 0; y < kScreen.y; y += kCell) {
    for (float x = 40; x < kScreen.x; x += kCell) {
      const bool dark = static_cast<int>((x + y) / kCell) % 2 == 0;
      list.AddQuad({}, {cell}, {{x, y}, {x + kCell, y + kCell}}, dark ? Color{0.8f, 0.8f, 0.8f, 1} : kWhite);
    }
  }
  const float turn = frame < 6 ? static_cast<float>(frame) * 7 : 0;
  const float swell = frame < 6 ? 1 + 0.05f * static_cast<float>(frame % 3) : 1;
  list.AddQuad({.toScreen = {Direction(turn) * swell, -Direction(turn + 90) * swell, {110, 62}}}, {chip},
               {{-15, -15}, {15, 15}});
  list.AddQuad({}, {chip}, {{150, 30}, {175, 55}});
  if (frame >= 8) {
    list.AddQuad({.toScreen = {Direction(frame * 5.0f), -Direction(frame * 5.0f + 90), {18, 60}}}, {chip},
                 {{-10, -10}, {10, 10}});
  }
  return list;
}

// A change that goes on is painted over the layers kept from the frame before, which leave out what opaque
// cells hide, and the window shows what painting the whole frame would: at the canvas's own size and at one
// and a half times it, whose tiles end between real pixels.
TEST(LayeredTiles, AChangeThatGoesOnShowsAsTheWholeFrameWould) {
  const Sprite backdrop = Plain(1000, 900, {90, 140, 60, 255});
  const Sprite cell = Plain(4, 4, {230, 220, 200, 255});
  Bitmap round{8, 8, {}};
  for (int i = 0; i < 64; ++i) {
    const bool inside = (i % 8 - 3.5f) * (i % 8 - 3.5f) + (i / 8 - 3.5f) * (i / 8 - 3.5f) < 12;
    const std::uint8_t alpha = inside ? 220 : 0;
    round.pixels.insert(round.pixels.end(), {alpha, static_cast<std::uint8_t>(alpha / 3), 0, alpha});
  }
  const Sprite chip = Sprite::FromBitmap(round);
  for (const float zoom : {1.0f, 1.5f}) {
    const Letterbox fit(kScreen, kScreen * zoom);
    const PixelRect all{0, 0, static_cast<int>(kScreen.x * zoom), static_cast<int>(kScreen.y * zoom)};
    RepaintPlan shown(kScreen);
    LayeredTiles layered(kScreen);
    Texels window;
    bool kept_some = false;
    for (int frame = 0; frame < 11; ++frame) {
      const DrawList list = Frame(frame, backdrop, cell, chip);
      const auto runs = SplitIntoRuns(list, fit.zoom);
      const Repaint repaint = shown.Next(list, runs);
      if (frame == 0) {
        window = PaintArea(list, repaint.strokes, fit, all, 1);
        continue;
      }
      const LayeredTiles::Plan plan = layered.Prepare(list, repaint, fit, all);
      for (const LayeredTiles::Tile& tile : plan.tiles) {
        kept_some |= tile.start > 0;
        const bool on_cells = tile.pixels.x >= static_cast<int>(40 * zoom);
        for (const LayeredTiles::Job& job : tile.jobs) {
          EXPECT_FALSE(on_cells && job.picture == backdrop.GetPicture()) << frame << ": " << tile.index;
        }
      }
      ASSERT_TRUE(layered.Paint(plan, [&](const PixelRect& pixels, const Texels& painted) {
        for (int y = 0; y < pixels.h; ++y) {
          for (int x = 0; x < pixels.w; ++x) window.At(pixels.x + x, pixels.y + y) = painted.At(x, y);
        }
        return true;
      }));
      const Texels whole = PaintArea(list, RepaintPlan(kScreen).Next(list, runs).strokes, fit, all, 1);
      int differing = 0;
      for (std::size_t i = 0; i < whole.values.size(); ++i) differing += whole.values[i] != window.values[i];
      EXPECT_EQ(differing, 0) << zoom << ", frame " << frame;
    }
    EXPECT_TRUE(kept_some) << zoom;
  }
}

// Two chips of a tile that share no pixel come in either order, as the strokes of a frame do when a hint
// swells beside them, while a third chip of the tile turns: what lies under the turning one is kept all the
// same, and the tile shows what painting the whole frame would.
TEST(LayeredTiles, StrokesThatShareNoPixelKeepTheirLayersInEitherOrder) {
  const Sprite backdrop = Plain(8, 8, {90, 140, 60, 255});
  const Sprite red = Plain(4, 4, {200, 0, 0, 200});
  const Sprite blue = Plain(4, 4, {0, 0, 200, 200});
  const Sprite green = Plain(4, 4, {0, 200, 0, 200});
  const Letterbox fit(kScreen, kScreen);
  const PixelRect all{0, 0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
  RepaintPlan shown(kScreen);
  LayeredTiles layered(kScreen);
  Texels window;
  for (int frame = 0; frame < 5; ++frame) {
    DrawList list;
    list.Clear(kBlack);
    list.AddQuad({}, {backdrop}, {{0, 0}, kScreen});
    const Rect left{{2, 2}, {12, 12}}, right{{26, 2}, {36, 12}};
    list.AddQuad({}, {frame % 2 == 0 ? red : blue}, frame % 2 == 0 ? left : right);
    list.AddQuad({}, {frame % 2 == 0 ? blue : red}, frame % 2 == 0 ? right : left);
    const float turn = 10.0f * static_cast<float>(frame);
    list.AddQuad({.toScreen = {Direction(turn), -Direction(turn + 90), {19, 28}}}, {green},
                 {{-6, -6}, {6, 6}});
    const auto runs = SplitIntoRuns(list, 1);
    const Repaint repaint = shown.Next(list, runs);
    if (frame == 0) {
      window = PaintArea(list, repaint.strokes, fit, all, 1);
      continue;
    }
    const LayeredTiles::Plan plan = layered.Prepare(list, repaint, fit, all);
    ASSERT_EQ(plan.tiles.size(), 1u) << frame;
    const LayeredTiles::Tile& tile = plan.tiles.front();
    ASSERT_EQ(tile.jobs.size(), 4u);
    // The first frame after the whole one tells what lasts, the next keeps it.
    if (frame > 1) {
      EXPECT_EQ(tile.jobs.back().picture, green.GetPicture()) << frame;
      EXPECT_EQ(tile.lasting, 3u) << frame;
    }
    if (frame > 2) {
      EXPECT_EQ(tile.start, 3u) << frame;
      EXPECT_EQ(plan.pixels, static_cast<long>(RepaintPlan::kTileSide * RepaintPlan::kTileSide)) << frame;
    }
    ASSERT_TRUE(layered.Paint(plan, [&](const PixelRect& pixels, const Texels& painted) {
      for (int y = 0; y < pixels.h; ++y) {
        for (int x = 0; x < pixels.w; ++x) window.At(pixels.x + x, pixels.y + y) = painted.At(x, y);
      }
      return true;
    }));
    const Texels whole = PaintArea(list, RepaintPlan(kScreen).Next(list, runs).strokes, fit, all, 1);
    EXPECT_EQ(whole.values, window.values) << frame;
  }
}

}  // namespace
}  // namespace nestwell
