/*
 * Builds small wave files in memory, mounts them as a bundle and compares the samples a music
 * stream hands out with those put in. The cases cover looping across block borders, volume, and
 * the refusal of other formats. The last test reads the game's own pieces instead, and so depends
 * on the files that are there.
 */
#include "engine/audio/music_stream.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/resources.h"

namespace nestwell::Mixer {
namespace {

using namespace std::string_literals;
using Samples = std::vector<std::int16_t>;

// The defaults describe the one form the stream accepts; a test changes a single field to get a
// file that must be refused.
struct Form {
  std::uint16_t kind = 1;
  std::uint16_t channels = 2;
  std::uint32_t rate = MusicStream::kRate;
  std::uint16_t bits = 16;
};

template <class T>
void Append(std::string& bytes, T value) {
  // Copies the value as it lies in memory, so the type sets the field's width. The products in
  // Wave are computed wider than 16 bits and need their type spelled out. Wave files are
  // little-endian, so the host must be too.
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

/// A wave file with a chunk of its own before the samples, as some writers put one there.
std::string Wave(const Samples& samples, Form form = {}) {
  std::string body = "WAVEfmt ";
  // Size of the fields that follow in this chunk: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
  Append<std::uint32_t>(body, 16);
  Append(body, form.kind);
  Append(body, form.channels);
  Append(body, form.rate);
  Append<std::uint32_t>(body, form.rate * form.channels * form.bits / 8);
  Append<std::uint16_t>(body, form.channels * form.bits / 8);
  Append(body, form.bits);
  body += "LIST";
  // The size leaves out the padding byte; a reader that trusts it alone would look for the next
  // chunk one byte early.
  Append<std::uint32_t>(body, 3);
  body += "odd";
  body += '\0';  // a chunk of odd length is padded
  body += "data";
  Append<std::uint32_t>(body, static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t)));
  body.append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t));
  std::string file = "RIFF";
  Append<std::uint32_t>(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

class MusicStreamTest : public testing::Test {
 protected:
  /// The piece "music/test", from a bundle.
  std::unique_ptr<MusicStream> Open(std::string wave) {
    archive_ = std::make_shared<const Resources::Archive>(Resources::Archive{{"audio/music/test.wav", wave}});
    Resources::Mount(archive_);
    return MusicStream::Open(Sound::Find("music/test"), fault_);
  }

  static Samples Fill(MusicStream& stream, std::size_t frames, int level = MusicStream::kFullLevel) {
    // Filled with ones, not zeros, so that samples the stream fails to write can't pass for
    // silence.
    Samples block(frames * 2, 1);
    stream.Fill({reinterpret_cast<unsigned char*>(block.data()), block.size() * sizeof(std::int16_t)}, level);
    return block;
  }

  std::string fault_;

 private:
  std::shared_ptr<const Resources::Archive> archive_;
};

TEST_F(MusicStreamTest, PlaysOnFromItsBeginningWithoutASeamInBlocksOfAnySize) {
  const Samples piece = {1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
  const auto stream = Open(Wave(piece));
  ASSERT_TRUE(stream);
  Samples played;
  // 28 frames of a piece of 5: the second block stops exactly at an end, the fourth crosses one,
  // and the last crosses two.
  for (const std::size_t frames : {3, 7, 1, 5, 12}) {
    const Samples block = Fill(*stream, frames);
    played.insert(played.end(), block.begin(), block.end());
  }
  Samples expected;
  while (expected.size() < played.size()) expected.insert(expected.end(), piece.begin(), piece.end());
  expected.resize(played.size());
  EXPECT_EQ(played, expected);
}

TEST_F(MusicStreamTest, ScalesAsTheDeviceScalesEffectsAndSilenceKeepsItsPlace) {
  const auto stream = Open(Wave({1001, -1001, 32767, -32768, 7, -7}));
  ASSERT_TRUE(stream);
  // Rounded towards zero, as the compressed music was, so that the same samples come out at any volume.
  EXPECT_EQ(Fill(*stream, 2, 64), (Samples{500, -500, 16383, -16384}));
  // Plays the third frame, 7 and -7, unheard. The next call must then begin again at 1001; had
  // silence not moved the stream on, it would give 7.
  EXPECT_EQ(Fill(*stream, 1, 0), (Samples{0, 0}));
  EXPECT_EQ(Fill(*stream, 1), (Samples{1001, -1001}));
}

TEST_F(MusicStreamTest, AnythingButStereoSamplesAtTheDeviceRateIsRefusedByName) {
  const Samples some = {1, 2, 3, 4};
  const std::string good = Wave(some);
  // The last three are damaged containers: one cut off 10 bytes into the 16 of its format fields,
  // one with a wrong tag inside RIFF, and one with a wrong tag at the start. The s suffix keeps
  // the zero bytes in the literal.
  for (const std::string& bad : {
           Wave(some, {.channels = 1}),
           Wave(some, {.rate = 48000}),
           Wave(some, {.bits = 8}),
           Wave(some, {.kind = 3}),
           Wave({}),
           good.substr(0, 30),
           "RIFF\x04\0\0\0OggS"s,
           std::string("OggS") + good.substr(4),
       }) {
    EXPECT_FALSE(Open(bad));
    EXPECT_NE(fault_.find("16-bit stereo"), std::string::npos) << fault_;
  }
}

TEST(MusicStream, ThePiecesOfTheGamePlayTheirFilesFromTheDisk) {
  std::string fault;
  const std::vector<std::string> pieces = Resources::List("audio/music");
  EXPECT_EQ(pieces.size(), 4u);
  for (const std::string& piece : pieces) {
    // Takes off "audio/" (6) and an extension of 4 characters, hence 10: "audio/music/room.wav"
    // would give "music/room".
    const std::string name = piece.substr(std::string_view("audio/").size(), piece.size() - 10);
    EXPECT_EQ(Sound::Find(name).File(), piece);
    EXPECT_TRUE(MusicStream::Open(Sound::Find(name), fault)) << piece << ": " << fault;
  }
  EXPECT_EQ(Sound::Find("effects/confirm").File(), "audio/effects/confirm.ogg");

  const Sound room = Sound::Find("music/room");
  const auto stream = MusicStream::Open(room, fault);
  ASSERT_TRUE(stream);
  std::string block(4096, '\0');
  stream->Fill({reinterpret_cast<unsigned char*>(block.data()), block.size()}, MusicStream::kFullLevel);
  const std::string file = Resources::Read(room.File()).value();
  // The samples start 8 bytes after the start of the tag: 4 for "data" and 4 for the size. This
  // holds only while those letters don't occur earlier in the file.
  EXPECT_EQ(block, file.substr(file.find("data") + 8, block.size()));
}

}  // namespace
}  // namespace nestwell::Mixer
