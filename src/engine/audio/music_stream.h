#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound.h"

struct SDL_RWops;

namespace nestwell::Mixer {

/// The music as the device plays it: 16-bit stereo samples at its rate, stored so and read from the file a
/// block at a time as they are played, from the beginning again once they run out. Playing them costs a
/// copy; decoded from a compressed file in every block, they kept the sound thread four times as busy.
class MusicStream {
 public:
  /// The samples per second of every piece.
  static constexpr int kRate = 44100;
  /// Of the device's volume scale, at which samples are copied unchanged.
  static constexpr int kFullLevel = 128;

  /// None, with the reason in `fault`, where the file is missing or holds other samples than these.
  static std::unique_ptr<MusicStream> Open(const Sound& music, std::string& fault);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  /// Writes the next samples over `block`, scaled to `level` out of `kFullLevel` as the device scales
  /// effects. A file that cannot be read any more leaves silence.
  void Fill(std::span<unsigned char> block, int level);

 private:
  MusicStream(SDL_RWops* file, std::shared_ptr<const void> bytes, long long start, long long end);
  /// Copies the next samples to `out`, from the beginning again at the end. False where the file fails.
  bool Read(std::span<unsigned char> out);

  SDL_RWops* file_;
  /// Holds the bytes of a piece that came from a bundle, which are read in place.
  std::shared_ptr<const void> bytes_;
  long long start_;
  long long end_;
  long long at_;
  std::vector<unsigned char> scaled_;
};

}  // namespace nestwell::Mixer
