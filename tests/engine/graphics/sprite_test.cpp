/*
 * Follows pictures from PNG bytes to sprites: what is decoded, what the header alone tells, and at
 * which detail decoding is done. The sprite tests mount an archive with one picture and look it up
 * without its folder and ending; they hold the archive meanwhile, as lookups fail once it is
 * dropped. The last test uses decoders that record their calls, so that needless decoding shows.
 */
#include "engine/graphics/sprite.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/graphics/picture.h"
#include "platform/resources.h"

namespace nestwell {
namespace {

using namespace std::string_literals;

/// Red above half-clear blue.
const Bitmap kFlag{1, 2, {255, 0, 0, 255, 0, 0, 255, 51}};
// The PNG signature takes 8 bytes and the header chunk 25: 4 of length, 4 of type, 13 of data and
// 4 of checksum.
constexpr std::size_t kAfterHeaderChunk = 33;

std::shared_ptr<const Resources::Archive> MountPicture(const std::string& png) {
  auto archive = std::make_shared<const Resources::Archive>(Resources::Archive{{"art/test/flag.png", png}});
  Resources::Mount(archive);
  return archive;
}

TEST(Bitmap, OnlyAWholePngOfASaneSizeIsDecoded) {
  const std::string png = kFlag.ToPng();
  EXPECT_EQ(Bitmap::FromPng(png).value().pixels, kFlag.pixels);

  // The width stands at byte 16, highest byte first; this makes it 2147483647.
  const std::string huge = std::string(png).replace(16, 4, "\x7f\xff\xff\xff");
  for (const std::string& bad : {""s, "GIF89a"s, png.substr(0, 20), png.substr(0, png.size() - 20), huge}) {
    EXPECT_FALSE(Bitmap::FromPng(bad));
  }
}

/// The most address space the process has held, from the kernel's count, which a reservation raises even when
/// its pages are never touched.
std::size_t PeakAddressSpaceKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmPeak:")) return std::stoul(line.substr(line.find_first_of("0123456789")));
  }
  return 0;
}

TEST(Bitmap, AChunkIsNotTakenAtTheSizeItClaims) {
  // A text chunk that claims nearly 2 GB, in a file of 64 bytes
  const std::string png = kFlag.ToPng();
  // The length field reads 0x74000000, about 1.9 billion bytes. The s suffix keeps the zero bytes,
  // at which a plain literal would end.
  const std::string hostile = png.substr(0, kAfterHeaderChunk) + "\x74\0\0\0tEXtslice\0"s + "1234" +
                              png.substr(png.rfind("\0\0\0\0IEND"s));
  // The peak never falls, so the difference is how far decoding raised it.
  const std::size_t before = PeakAddressSpaceKb();
  EXPECT_FALSE(Bitmap::FromPng(hostile));
  constexpr std::size_t kMostKb = 256 * 1024;
  EXPECT_LT(PeakAddressSpaceKb() - before, kMostKb);
}

TEST(Sprite, SizeAndSliceComeFromTheHeaderAlone) {
  // The file stops after two chunks, with no image data. The text chunk's 16 bytes are the word, a
  // zero and ten characters of numbers; the zero has three octal digits so that the 1 after it
  // stays a character.
  const auto archive = MountPicture(kFlag.ToPng().substr(0, kAfterHeaderChunk) +
                                    "\0\0\0\x10tEXtslice\0001 22 3.5 4"s + "9876");
  const Sprite sprite = Sprite::Find("test/flag");
  EXPECT_EQ(sprite.Size(), Vec2(1, 2));
  const auto [left, top, right, bottom] = sprite.Slice();
  EXPECT_EQ((std::vector{left, top, right, bottom}), (std::vector<float>{1, 22, 3.5f, 4}));
  EXPECT_EQ(sprite.ColorAt({0.5f, 0.5f}), kClear) << "a damaged picture is clear";
}

TEST(Sprite, ABundledPictureIsFoundWhileMountedAndDrawsWhileHeld) {
  auto archive = MountPicture(kFlag.ToPng());
  const Sprite sprite = Sprite::Find("test/flag");
  EXPECT_EQ(Sprite::Find("test/flag"), sprite);

  archive.reset();
  EXPECT_FALSE(Sprite::Find("test/flag"));
  EXPECT_EQ(sprite.ColorAt({1, 1}), (Color{1, 0, 0, 1}));
  // Here y counts up from the bottom, where the blue row lies. Its opacity is 51 / 255 = 0.2, and
  // the colour comes back not multiplied by it.
  EXPECT_EQ(sprite.ColorAt({0, 0}), (Color{0, 0, 1, 0.2f}));
  EXPECT_EQ(sprite.ColorAt({0.5f, 1.01f}), kClear);
}

TEST(Sprite, ALargeBundledPictureIsHalvedAsItIsDecoded) {
  const Bitmap large{1000, 900, std::vector<std::uint8_t>(std::size_t{4} * 1000 * 900, 200)};
  const auto archive = MountPicture(large.ToPng());
  const auto picture = Sprite::Find("test/flag").GetPicture();
  const auto halved = picture->GetTexels({.halvings = 1});
  EXPECT_EQ(std::pair(halved->width, halved->height), std::pair(500, 450));
  // Texels hold colour multiplied by opacity: 200 * 200 / 255 = 156.9, kept as 157.
  EXPECT_EQ(halved->values.front(), (Texels::Texel{157, 157, 157, 200}));
}

constexpr Texels::Texel kRed{255, 0, 0, 255};
constexpr Texels::Texel kGreen{0, 255, 0, 255};

TEST(Picture, EachRenditionComesFromTheLeastDetailThatServesIt) {
  constexpr PngHeader kLarge{1000, 1000};
  constexpr PngHeader kSmall{4, 2};
  struct Case {
    const char* what;
    PngHeader header;
    bool copy;  // a half copy beside the original, whose second form is damaged
    // Each set is one round of requests; a later round can be served from texels that an earlier
    // one left.
    std::vector<std::set<Rendition>> asked;
    std::vector<int> originals;  // the halvings asked of each decoder
    // Counted from the copy, which is halved already: two halvings of the picture are one of the
    // copy.
    std::vector<int> copies;
    Texels::Texel last;
  };
  const std::vector<Case> cases{
      {"a large picture wanted halved is decoded at that detail, which then serves less",
       kLarge,
       false,
       {{{.halvings = 1}, {.halvings = 2, .grey = true}}, {{.halvings = 2}}},
       {1},
       {},
       kRed},
      {"a large picture at full size", kLarge, false, {{{}}, {{.halvings = 1}}}, {0}, {}, kRed},
      {"the half copy stands in for the original when halved",
       kLarge,
       true,
       {{{.halvings = 2}}, {{.halvings = 1, .grey = true}}},
       {},
       {1, 0},
       Texels::Texel{150, 150, 150, 255}},
      {"then the original for the full size", kLarge, true, {{{.halvings = 1}}, {{}}}, {0}, {0}, kRed},
      {"a small picture is decoded whole and kept",
       kSmall,
       false,
       {{{.halvings = 1}}, {{.halvings = 2}}},
       {0},
       {},
       kRed},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<int> originals;
    std::vector<int> copies;
    // The texels are 8 by 4 whatever the header claims, so the header alone makes a picture large
    // or small here. Red marks the original, green the copy.
    const auto made = [](Texels::Texel colour, int halvings) {
      return std::make_shared<Texels>(Texels::Filled(8, 4, colour).Halved(halvings));
    };
    Picture picture(
        "test", each.header,
        [&](int halvings) {
          originals.push_back(halvings);
          return made(kRed, halvings);
        },
        each.copy ? Picture::Decoder([&](int halvings) {
          copies.push_back(halvings);
          return made(kGreen, halvings);
        })
                  : nullptr);
    std::shared_ptr<const Texels> last;
    for (const auto& wanted : each.asked) {
      Picture::Prepare({{&picture, wanted}});
      last = picture.GetTexels(*wanted.begin());
    }
    EXPECT_EQ(originals, each.originals);
    EXPECT_EQ(copies, each.copies);
    EXPECT_EQ(last->values.front(), each.last);
  }

  // The copy's decoder gives null, so the original has to serve; its 2 by 1 texels halve to a
  // single red one.
  Picture damaged_copy(
      "test", kLarge,
      [](int halvings) { return std::make_shared<Texels>(Texels::Filled(2, 1, kRed).Halved(halvings)); },
      [](int) { return nullptr; });
  EXPECT_EQ(damaged_copy.GetTexels({.halvings = 1})->values, std::vector{kRed})
      << "a damaged copy spoils nothing";
}

}  // namespace
}  // namespace nestwell
