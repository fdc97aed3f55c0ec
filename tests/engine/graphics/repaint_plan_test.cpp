/*
 * Plays frames through a repaint plan and checks that it repaints enough, and no more than it
 * must. One test changes random quads, paints only what the plan names onto a kept canvas and
 * compares that with a snapshot of the whole frame; the other measures how much of the screen is
 * named. A plan works from the frame it was given before, so one plan must see a test's frames in
 * order, once each.
 */
#include "engine/graphics/repaint_plan.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/graphics/snapshot.h"

namespace nestwell {
namespace {

constexpr int kWidth = 190;
constexpr int kHeight = 130;
constexpr Rect kScreen{{0, 0}, {kWidth, kHeight}};

constexpr Color kPoison{1, 0, 1, 1};

float Share(std::span<const Rect> areas) {
  float area = 0;
  for (const Rect& each : areas) area += each.Size().x * each.Size().y;
  return area / (kWidth * kHeight);
}

/// Does the repaint over `kept`, as the window does. Where the background is not filled, whatever the
/// window held before would show through a gap: here, a colour that nothing else has.
void PaintOver(Texels& kept, RepaintPlan& plan, const DrawList& list) {
  const auto runs = SplitIntoRuns(list, 1);
  const Repaint repaint = plan.Next(list, runs);
  DrawList strokes;
  strokes.Clear(list.Background());
  for (const Rect& area : repaint.areas) {
    // Only the bare areas start from the background; any other starts in the poison colour, so
    // that strokes which fail to cover it spoil the comparison.
    if (std::ranges::find(repaint.bare, area) == repaint.bare.end()) strokes.AddQuad({}, {}, area, kPoison);
  }
  for (const Repaint::Stroke& stroke : repaint.strokes) {
    strokes.AddTriangles({.clip = stroke.clip}, stroke.paint, list.Vertices(), stroke.indices);
  }
  const Texels painted = Texels::FromBitmap(Snapshot(strokes, kWidth, kHeight));
  for (const Rect& area : repaint.areas) {
    const glm::ivec2 first(area.min), end(area.max);
    // Rectangles count up from the bottom, texel rows down from the top: an area from y 0 to 10
    // fills rows 120 to 129.
    for (int y = kHeight - end.y; y < kHeight - first.y; ++y) {
      for (int x = first.x; x < end.x; ++x) kept.At(x, y) = painted.At(x, y);
    }
  }
}

TEST(RepaintPlan, RepaintingTheLastFrameGivesTheWholeNewOne) {
  struct Thing {
    Placement placement;
    Paint paint;
    Rect rect;
  };
  std::minstd_rand random;
  const auto pick = [&](int count) { return static_cast<int>(random() % count); };
  const auto any_rect = [&] {
    const Vec2 corner{pick(kWidth + 60) - 60, pick(kHeight + 60) - 60};
    // The added half keeps a rectangle from being empty and puts its far edges on pixel middles.
    return Rect{corner, corner + Vec2{pick(2 * kWidth), pick(2 * kHeight)} + 0.5f};
  };
  const auto any_color = [&] { return Color{pick(3) / 2.0f, pick(3) / 2.0f, 1, pick(3) == 0 ? 0.5f : 1}; };
  const auto any_dot = [&] {
    return Sprite::FromBitmap({1, 1, {static_cast<std::uint8_t>(pick(256)), 0, 0, 128}});
  };

  std::vector<Thing> things(8);
  Color background = kBlack;
  RepaintPlan plan(kScreen.Size());
  Texels kept = Texels::Filled(kWidth, kHeight);
  for (int frame = 0; frame < 150; ++frame) {
    Thing& thing = things[pick(8)];
    // The first 20 frames only place and tint things, to fill the screen before the other changes
    // begin.
    switch (frame < 20 ? 0 : pick(8)) {
      case 0: thing.rect = any_rect(); [[fallthrough]];
      case 1: thing.placement.tint = any_color(); break;
      case 2: thing.placement.clip = pick(2) == 0 ? any_rect() : kScreen; break;
      case 3: thing.placement.toScreen = {{1, pick(2) * 0.3f}, {0, 1}}; break;
      case 4: thing.paint.sprite = pick(2) == 0 ? any_dot() : Sprite(); break;
      case 5: thing.paint.blend = pick(2) == 0 ? Blend::Add : Blend::Normal; break;
      case 6: std::swap(thing, things.front()); break;
      default: background = any_color();
    }
    DrawList list;
    list.Clear(background);
    for (const auto& [placement, paint, rect] : things) list.AddQuad(placement, paint, rect);
    PaintOver(kept, plan, list);
    ASSERT_TRUE(kept.ToBitmap().pixels == Snapshot(list, kWidth, kHeight).pixels) << "frame " << frame;
  }
}

TEST(RepaintPlan, WhatIsStillOrHiddenIsNotPaintedAgain) {
  RepaintPlan plan(kScreen.Size());
  // The shares of the screen that are painted again, and filled with the background first.
  const auto painted = [&](float x, Color cover) {
    DrawList list;
    list.AddQuad({}, {}, {{x, 10}, {x + 5, 15}});
    list.AddQuad({}, {}, kScreen, cover);
    const Repaint repaint = plan.Next(list, SplitIntoRuns(list, 1));
    return std::pair(Share(repaint.areas), Share(repaint.bare));
  };
  EXPECT_EQ(painted(10, kWhite), std::pair(1.0f, 0.0f));
  // The quad has moved from 10 to 20, but under an opaque cover none of it shows.
  EXPECT_EQ(painted(20, kWhite), std::pair(0.0f, 0.0f));
  EXPECT_EQ(painted(20, kWhite.WithAlpha(0.5f)), std::pair(1.0f, 1.0f));
  // Only the small quad moves here. Its old and new places are 50 pixels of 24700, and the limit
  // of a tenth leaves room for areas coarser than the quad.
  const auto [area, bare] = painted(10, kWhite.WithAlpha(0.5f));
  EXPECT_LT(area, 0.1f);
  EXPECT_EQ(bare, area);
}

}  // namespace
}  // namespace nestwell
