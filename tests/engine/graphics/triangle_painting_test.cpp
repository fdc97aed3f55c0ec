#include "engine/graphics/triangle_painting.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace nestwell::TrianglePainting {
namespace {

constexpr int kSide = 24;

/// A picture with every kind of texel: opaque, half clear and clear, in colours that differ from one to the
/// next, premultiplied as pictures are.
std::shared_ptr<const Texels> Picture(int width, int height, bool opaque) {
  Texels texels = Texels::Filled(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int alpha = opaque ? 255 : (x + 2 * y) % 3 * 127;
      const auto channel = [&](int seed) {
        return static_cast<std::uint8_t>((seed * 37 + x * 53 + y * 91) % 256 * alpha / 255);
      };
      texels.At(x, y) = {channel(1), channel(2), channel(3), alpha};
    }
  }
  return std::make_shared<const Texels>(std::move(texels));
}

/// The six corners of `DrawList::AddQuad`, from `low` to `high`, with the picture from `uv_low` to `uv_high`.
std::vector<Vertex> Quad(Vec2 low, Vec2 high, Vec2 uv_low, Vec2 uv_high, Color color) {
  const Vertex a{low, uv_low, color}, b{{high.x, low.y}, {uv_high.x, uv_low.y}, color};
  const Vertex c{high, uv_high, color}, d{{low.x, high.y}, {uv_low.x, uv_high.y}, color};
  return {a, b, c, a, c, d};
}

/// A canvas with something under what is painted, so that blending shows.
Texels Under() {
  Texels canvas = Texels::Filled(kSide, kSide);
  for (int i = 0; i < kSide * kSide; ++i)
    canvas.values[i] = {std::uint8_t(i * 7), std::uint8_t(i * 3), 90, 255};
  return canvas;
}

// A quad square to the canvas is painted a row at a time; its pixels are those of its two triangles painted
// one pixel at a time: the same where the picture is at its own size, and at most one step of a channel away
// where it is scaled, over a table of pictures, blends, clips, and edges between pixels and off the canvas.
TEST(TrianglePainting, ASquareQuadPaintsAsItsTriangles) {
  const Rect whole{{0, 0}, {kSide, kSide}};
  const struct Case {
    const char* name;
    Vec2 low, high, uv_low, uv_high;
    bool opaque;
    bool pictured;
    Blend blend;
    Color color;
    Rect clip;
    bool exact;
  } cases[] = {
      // clang-format off: one case a line
      {"opaque, its own size", {2, 3}, {18, 21}, {0, 0}, {1, 1}, true, true, Blend::Normal, kWhite, whole, true},
      {"alpha, its own size", {2, 3}, {18, 21}, {0, 0}, {1, 1}, false, true, Blend::Normal, kWhite, whole, true},
      {"opaque, scaled", {1.3f, 0.6f}, {22.7f, 19.2f}, {0, 0}, {1, 1}, true, true, Blend::Normal, kWhite, whole, false},
      {"alpha, scaled, tinted", {0.5f, 2.25f}, {20.75f, 23.5f}, {0, 0}, {1, 1}, false, true, Blend::Normal, {0.8f, 0.4f, 1, 0.6f}, whole, false},
      {"added", {3, 1}, {23, 17.5f}, {0, 0}, {1, 1}, false, true, Blend::Add, kWhite.WithAlpha(0.7f), whole, false},
      {"mirrored", {4, 4}, {20, 20}, {1, 0}, {0, 1}, false, true, Blend::Normal, kWhite, whole, true},
      {"clipped", {-5, -3}, {30, 28}, {0, 0}, {1, 1}, false, true, Blend::Normal, kWhite, {{3.4f, 5}, {17, 12.6f}}, false},
      {"off the canvas", {-40, -9}, {7.5f, 40}, {0, 0}, {1, 1}, true, true, Blend::Normal, kWhite, whole, false},
      {"a block of colour", {1.5f, 1.5f}, {9.5f, 22.5f}, {}, {}, false, false, Blend::Normal, {0, 0.5f, 1, 0.5f}, whole, true},
      {"on pixel middles", {2.5f, 2.5f}, {12.5f, 12.5f}, {0, 0}, {1, 1}, true, true, Blend::Normal, kWhite, whole, false},
      {"no area", {5, 5}, {5, 19}, {0, 0}, {1, 1}, true, true, Blend::Normal, kWhite, whole, true},
      // clang-format on
  };
  for (const Case& test : cases) {
    const Vec2 size = test.high - test.low;
    const int width = test.exact ? static_cast<int>(size.x) : 7,
              height = test.exact ? static_cast<int>(size.y) : 9;
    const Brush brush{test.clip, test.blend,
                      test.pictured ? Picture(std::max(width, 1), std::max(height, 1), test.opaque) : nullptr,
                      test.opaque && test.pictured};
    const std::vector<Vertex> quad = Quad(test.low, test.high, test.uv_low, test.uv_high, test.color);
    for (const Rect rows : {whole, Rect{{0, 7}, {kSide, 15}}}) {
      const Texels under = Under();
      Texels plain = under, quick = under;
      FillTriangle(plain, brush, rows, quad[0], quad[1], quad[2]);
      FillTriangle(plain, brush, rows, quad[3], quad[4], quad[5]);
      ASSERT_TRUE(FillSquareQuad(quick, brush, rows, quad.data())) << test.name;
      int changed = 0;
      for (int i = 0; i < kSide * kSide; ++i) {
        changed += plain.values[i] != under.values[i];
        for (int channel = 0; channel < 4; ++channel) {
          const int apart = std::abs(plain.values[i][channel] - quick.values[i][channel]);
          ASSERT_LE(apart, test.exact ? 0 : 1) << test.name << " at " << i % kSide << "," << i / kSide;
        }
      }
      if (std::string_view(test.name) != "no area") EXPECT_GT(changed, 0) << test.name;
    }
  }
}

TEST(TrianglePainting, OnlySquareQuadsTakeTheQuickWay) {
  Texels canvas = Under();
  const Brush brush{{{0, 0}, {kSide, kSide}}, Blend::Normal, nullptr};
  std::vector<Vertex> turned = Quad({2, 2}, {10, 10}, {0, 0}, {1, 1}, kWhite);
  turned[1].position.y += 1;
  turned[4] = turned[2] = {{10, 11}, {1, 1}, kWhite};
  EXPECT_FALSE(FillSquareQuad(canvas, brush, {{0, 0}, {kSide, kSide}}, turned.data()));
  std::vector<Vertex> shaded = Quad({2, 2}, {10, 10}, {0, 0}, {1, 1}, kWhite);
  shaded[1].color = {1, 0, 0, 1};
  EXPECT_FALSE(FillSquareQuad(canvas, brush, {{0, 0}, {kSide, kSide}}, shaded.data()));
  EXPECT_EQ(canvas.values, Under().values);
}

}  // namespace
}  // namespace nestwell::TrianglePainting
