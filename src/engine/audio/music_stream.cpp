/*
 * Opens a piece of music as a wave file and hands its samples to the device block by block. Open
 * finds the file in an archive or on disk, has ReadLayout walk its chunks, and makes a stream only
 * if the format is the one that is played. After that Fill calls Read, which copies from the file
 * and goes back to the first sample at the end. File position and at_ have to move together, since
 * the end is found from at_ alone.
 */
#include "engine/audio/music_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/resources.h"

namespace nestwell::Mixer {
namespace {

// The samples of a file are played as they lie.
static_assert(std::endian::native == std::endian::little);

constexpr int kChannels = 2;
constexpr int kBits = 16;
// 2 channels * 16 bits / 8 = 4 bytes, one sample for each side.
constexpr int kFrameBytes = kChannels * kBits / 8;
constexpr Uint16 kPlainSamples = 1;

/// The parts of a wave file that say what its samples are and where they lie.
struct Layout {
  Uint16 kind = 0;
  Uint16 channels = 0;
  Uint32 rate = 0;
  Uint16 bits = 0;
  // Stays -1 until a data chunk turns up; both the loop in ReadLayout and the check in Open test
  // for that.
  Sint64 start = -1;
  Sint64 end = -1;
};

// The four bytes have no terminating zero, hence memcmp over exactly 4.
bool Is(const std::array<char, 4>& id, const char* expected) {
  return std::memcmp(id.data(), expected, 4) == 0;
}

/// Walks the file's chunks. A short or foreign file leaves the layout incomplete.
Layout ReadLayout(SDL_RWops* file) {
  Layout layout;
  std::array<char, 4> id{};
  std::array<char, 4> kind{};
  if (SDL_RWread(file, id.data(), 4, 1) != 1 || !Is(id, "RIFF") || SDL_RWseek(file, 4, RW_SEEK_CUR) < 0 ||
      SDL_RWread(file, kind.data(), 4, 1) != 1 || !Is(kind, "WAVE")) {
    return layout;
  }
  const Sint64 size = SDL_RWsize(file);
  // Stops at the data chunk, so a format chunk has to come before it; otherwise kind stays 0 and
  // Open refuses the file.
  while (layout.start < 0 && SDL_RWread(file, id.data(), 4, 1) == 1) {
    const Uint32 length = SDL_ReadLE32(file);
    const Sint64 body = SDL_RWtell(file);
    if (Is(id, "fmt ") && length >= 16) {
      layout.kind = SDL_ReadLE16(file);
      layout.channels = SDL_ReadLE16(file);
      layout.rate = SDL_ReadLE32(file);
      SDL_RWseek(file, 6, RW_SEEK_CUR);  // bytes a second and a frame, which follow from the rest
      layout.bits = SDL_ReadLE16(file);
    } else if (Is(id, "data")) {
      layout.start = body;
      // Cut to what the file really holds and to whole frames: with the body at 44, a length of
      // 1003 and a size of 1047, the end is 44 + 1000 = 1044.
      layout.end = body + std::min<Sint64>(length, size - body) / kFrameBytes * kFrameBytes;
    }
    // Counted from the body, so it doesn't matter how much of the chunk was read. Chunks are
    // padded to even length: one of 7 bytes takes up 8.
    if (SDL_RWseek(file, body + length + length % 2, RW_SEEK_SET) < 0) break;
  }
  return layout;
}

}  // namespace

std::unique_ptr<MusicStream> MusicStream::Open(const Sound& music, std::string& fault) {
  const std::string name = music.File();
  std::shared_ptr<const void> bytes;
  SDL_RWops* file = nullptr;
  if (const auto archive = Resources::ArchiveOf(name)) {
    const std::string& held = archive->find(name)->second;
    file = SDL_RWFromConstMem(held.data(), static_cast<int>(held.size()));
    // SDL reads the archive's string in place, so the archive must outlive the file handle.
    bytes = archive;
  } else if (Resources::Exists(name)) {
    file = SDL_RWFromFile((Resources::Root() / name).c_str(), "rb");
  }
  if (!file) {
    fault = Resources::Exists(name) ? SDL_GetError() : "there is no such file";
    return nullptr;
  }

  const Layout layout = ReadLayout(file);
  // The last test also moves the file to the first sample, where at_ begins. An empty piece is
  // refused here because Read would loop on it for ever.
  if (layout.kind != kPlainSamples || layout.channels != kChannels || layout.rate != kRate ||
      layout.bits != kBits || layout.start < 0 || layout.end <= layout.start ||
      SDL_RWseek(file, layout.start, RW_SEEK_SET) < 0) {
    SDL_RWclose(file);
    fault = fmt::format("music is a wave file of 16-bit stereo samples at {} a second", kRate);
    return nullptr;
  }
  return std::unique_ptr<MusicStream>(new MusicStream(file, std::move(bytes), layout.start, layout.end));
}

MusicStream::MusicStream(SDL_RWops* file, std::shared_ptr<const void> bytes, long long start, long long end)
    : file_(file), bytes_(std::move(bytes)), start_(start), end_(end), at_(start) {}

// Runs before bytes_ is released, so the handle is closed while its memory still exists.
MusicStream::~MusicStream() { SDL_RWclose(file_); }

bool MusicStream::Read(std::span<unsigned char> out) {
  while (!out.empty()) {
    if (at_ == end_ && SDL_RWseek(file_, at_ = start_, RW_SEEK_SET) < 0) return false;
    // With 1000 bytes left and 4096 wanted, the first round copies 1000 and the next wraps round
    // and copies 3096.
    const auto count = static_cast<std::size_t>(std::min<long long>(end_ - at_, std::ssize(out)));
    if (SDL_RWread(file_, out.data(), 1, count) != count) return false;
    at_ += static_cast<long long>(count);
    out = out.subspan(count);
  }
  return true;
}

void MusicStream::Fill(std::span<unsigned char> block, int level) {
  if (level >= kFullLevel) {
    if (!Read(block)) std::ranges::fill(block, 0);
    return;
  }
  // As the device scales an effect: each sample times the level, over the full level, rounded towards zero.
  scaled_.resize(block.size());
  // SDL mixes by adding to what the block holds, so it has to be silent first.
  std::ranges::fill(block, 0);
  // Read comes before the test of the level, so muted music still moves on.
  if (Read(scaled_) && level > 0) {
    SDL_MixAudioFormat(block.data(), scaled_.data(), AUDIO_S16SYS, static_cast<Uint32>(block.size()), level);
  }
}

}  // namespace nestwell::Mixer
