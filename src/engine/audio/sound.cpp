/*
 * Looks for a sound under each known ending, the compressed one first, and keeps name and ending
 * apart so that File can rebuild the path.
 */
#include "engine/audio/sound.h"

#include "platform/resources.h"

namespace nestwell {
namespace {

constexpr std::string_view kCompressed = ".ogg";
constexpr std::string_view kSamples = ".wav";

}  // namespace

Sound Sound::Find(std::string_view name) {
  Sound sound;
  sound.name_ = name;
  for (const std::string_view ending : {kCompressed, kSamples}) {
    // Set before the test, because File puts the path together from it.
    sound.ending_ = ending;
    if (Resources::Exists(sound.File())) return sound;
  }
  return Sound();
}

std::string Sound::File() const { return "audio/" + name_ + std::string(ending_); }

}  // namespace nestwell
