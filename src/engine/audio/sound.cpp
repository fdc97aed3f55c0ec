#include "engine/audio/sound.h"

#include "platform/resources.h"

namespace nestwell {

Sound Sound::Find(std::string_view name) {
  Sound sound;
  sound.name_ = name;
  return Resources::Exists(sound.File()) ? sound : Sound();
}

std::string Sound::File() const { return "audio/" + name_ + ".ogg"; }

}  // namespace nestwell
