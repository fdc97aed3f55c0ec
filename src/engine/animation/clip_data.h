#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/audio/sound.h"
#include "engine/core/time.h"

namespace nestwell {

/// A clip as its file gives it. What the values mean is settled only when it is bound to a node.
struct ClipData {
  struct Key {
    float time = 0;
    std::string value;
    Easing easing = Easing::Linear;  ///< of the way to this key
  };

  struct Track {
    std::string origin;  ///< "file:line"
    std::string node;
    std::string property;
    std::vector<Key> keys;    ///< at least one, in order of time
    mutable std::any values;  ///< the keys' values, once they have been read
  };

  /// Runs actions or plays a sound.
  struct Cue {
    std::string origin;
    float time = 0;
    std::string actions;
    Sound sound;
    float volume = 1;
    float pitch = 1;
  };

  std::string origin;
  std::string name;
  float length = 0;
  bool loop = false;
  std::string next;
  /// How often it is shown while it runs on every frame.
  Pace pace = Pace::EveryFrame;
  std::vector<Track> tracks;
  std::vector<Cue> cues;  ///< in order of time

  /// Between two keys of a track whose values differ, or at one time where two keys do.
  struct Motion {
    float from;
    float to;
  };
  /// Where the pose moves; elsewhere it holds.
  std::vector<Motion> motions;

  /// Whether the pose is the same all the way from one time to a later one: no motion lies between them, and
  /// one that ends at the first, or begins at the last, has not moved it there.
  bool HoldsBetween(float from, float to) const {
    return std::ranges::none_of(motions,
                                [&](const Motion& motion) { return motion.from < to && motion.to > from; });
  }
  /// When the pose next starts to move at that time or after it; the length if never.
  float NextMotion(float time) const {
    float next = length;
    for (const Motion& motion : motions) {
      if (motion.from >= time) next = std::min(next, motion.from);
    }
    return next;
  }
};

}  // namespace nestwell
