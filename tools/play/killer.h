#pragma once

#include <filesystem>

#include "engine/core/random.h"

/// Kills this process without warning, at a moment that can be chosen again exactly.
namespace nestwell::Killer {

/// A stretch of play, by two measures.
struct Stretch {
  double seconds = 0;
  int writes = 0;  ///< system calls that changed a file of the data folder
};

/// The start of a frame, or the instant after a write: in mid-frame, and often in the middle of a commit.
struct Moment {
  static Moment Within(Stretch stretch, Random& random);

  double seconds = 0;
  int writes = 0;  ///< when not 0, it counts instead of the time
};

/// Starts measuring. Once for a process.
void Watch(const std::filesystem::path& data_folder);
Stretch Watched();

/// Right after `Watch`.
void StrikeAt(Moment moment);

}  // namespace nestwell::Killer
