#include "engine/graphics/texels.h"

#include <gtest/gtest.h>
#include <png.h>

#include "engine/graphics/png.h"

namespace nestwell {
namespace {

enum class Kind { Translucent, Opaque, Interlaced };

/// Colours and opacities that differ from each neighbour, so that any texel summed twice, missed or
/// weighed wrong shows.
Bitmap Pattern(int width, int height, bool opaque) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
    bitmap.pixels[i] = (i % 4 == 3 && opaque) ? 255 : static_cast<std::uint8_t>(i * 73 + i / 7 * 29);
  }
  return bitmap;
}

void Append(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

/// As plain RGB, which is known to be opaque, or as RGBA in seven interlaced passes. libpng aborts on an
/// error here, as it has no place to jump back to: in a test that is failure enough.
std::string Encode(const Bitmap& bitmap, Kind kind) {
  if (kind == Kind::Translucent) return bitmap.ToPng();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::string bytes;
  png_set_write_fn(png, &bytes, Append, nullptr);
  const bool opaque = kind == Kind::Opaque;
  png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
               opaque ? PNG_INTERLACE_NONE : PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the opacity byte of each pixel is dropped
  std::vector<png_bytep> rows;
  for (int y = 0; y < bitmap.height; ++y) {
    rows.push_back(const_cast<png_bytep>(&bitmap.pixels[std::size_t{4} * bitmap.width * y]));
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

TEST(Texels, HalvingTheRowsAsTheyArriveGivesWhatHalvingTheWholeGives) {
  const std::vector<std::pair<int, int>> sizes{{1, 1}, {2, 3}, {5, 7}, {8, 6}, {33, 17}, {3, 64}};
  for (const Kind kind : {Kind::Translucent, Kind::Opaque, Kind::Interlaced}) {
    for (const auto [width, height] : sizes) {
      const std::string png = Encode(Pattern(width, height, kind == Kind::Opaque), kind);
      ASSERT_EQ(PngHeader::Read(png).value().opaque, kind == Kind::Opaque);
      const Texels whole = Texels::FromPng(png).value();
      for (const int halvings : {1, 2}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height << " of kind " << static_cast<int>(kind)
                                        << ", halved " << halvings << " times");
        const Texels expected = whole.Halved(halvings);
        const auto streamed = Texels::FromPng(png, halvings);
        ASSERT_TRUE(streamed);
        EXPECT_EQ(std::pair(streamed->width, streamed->height), std::pair(expected.width, expected.height));
        EXPECT_EQ(streamed->values, expected.values);
      }
    }
  }
}

TEST(Texels, HalvingKeepsTheMeanOfWhatEachTexelCovers) {
  // Three into two, across and down: the middle one is shared half and half
  const std::vector<Texels::Texel> three{{0, 0, 0, 0}, {100, 100, 100, 100}, {200, 200, 200, 200}};
  const std::vector<Texels::Texel> two{{33, 33, 33, 33}, {167, 167, 167, 167}};
  EXPECT_EQ((Texels{3, 1, three}.Halved(1).values), two);
  EXPECT_EQ((Texels{1, 3, three}.Halved(1).values), two);
}

TEST(Texels, ADamagedFileIsRefusedWhenHalvedToo) {
  const std::string png = Encode(Pattern(8, 8, false), Kind::Translucent);
  for (const std::string& bad : {png.substr(0, 40), png.substr(0, png.size() - 20)}) {
    EXPECT_FALSE(Texels::FromPng(bad, 1));
  }
  std::vector<std::byte> narrow(4 * 7);
  EXPECT_FALSE(DecodePngRows(png, narrow, [] {}));
}

}  // namespace
}  // namespace nestwell
