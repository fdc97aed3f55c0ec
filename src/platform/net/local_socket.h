#pragma once

#include <filesystem>
#include <string>

#include "platform/failure.h"

namespace nestwell {

/// Where the game's own server listens: a Unix-domain socket in a folder that only the player may enter, in
/// $XDG_RUNTIME_DIR or else in the data folder. There is one for each data folder, so that two games on two
/// folders never meet, and a second start on one folder finds the game that runs there. Its path always fits
/// a socket's.
class LocalSocket {
 public:
  LocalSocket() = default;
  ~LocalSocket();
  LocalSocket(LocalSocket&& other) noexcept;
  LocalSocket& operator=(LocalSocket&& other) noexcept;

  /// The socket of `data_folder`, with its folder made where need be, 0700 and the player's. Fails, saying
  /// why, where no such folder can be had, or no path to it is short enough for a socket.
  [[nodiscard]] static Failure Find(const std::filesystem::path& data_folder, LocalSocket& found);

  /// To listen or connect at, in this process; empty until found. Where the socket's own path is too long, it
  /// leads there through a handle on the folder that this object holds.
  const std::string& Path() const { return path_; }
  /// Where the socket really is, to name it.
  const std::filesystem::path& Place() const { return place_; }

  /// Says so where the socket's own path was too long, and `Path` leads there another way.
  void WarnIfShortened() const;

 private:
  std::filesystem::path place_;
  std::string path_;
  int folder_ = -1;
};

}  // namespace nestwell
