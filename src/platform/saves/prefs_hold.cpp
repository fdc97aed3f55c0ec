#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/saves/prefs_file.h"
#include "platform/saves/save_disk.h"

namespace nestwell {

namespace fs = std::filesystem;

/// Before each write: the lock file at the path must still be the one this process locked. Once it is not, a
/// second copy of the game may have taken the folder, and writing beside it would lose one copy's progress
/// to the other's. Only a file deleted with its lock, as with the whole folder, while no copy came since, is
/// made again. A lock that cannot be looked at for the moment (EIO, EACCES) fails this save alone.
Failure PrefsFile::CheckHold() {
  if (refused_ == Prefs::Refusal::FolderTaken) {
    return fmt::format("{} is no longer this game's to save", path_);
  }
  struct stat status{};
  const int error = SaveDisk::Stat(path_ + ".lock", status);
  // Whether the file is there: ENOENT when it is not, 0 when it is; any other error tells neither.
  struct stat file{};
  const int there = SaveDisk::Stat(path_, file);
  if (there != 0 && there != ENOENT) return DiskTrouble("look at", path_, there);
  if (error == 0 && status.st_dev == lockDevice_ && status.st_ino == lockInode_) {
    if ((!anew_ || *anew_ == Anew::Lost) && there == ENOENT) anew_ = Anew::Deleted;
    return std::nullopt;
  }
  if (error == ENOENT && there == ENOENT) {
    std::error_code ignored;
    const fs::path folder = fs::path(path_).parent_path();
    const bool folder_gone = !folder.empty() && !fs::exists(folder, ignored) && !ignored;
    if (anew_ != Anew::FolderDeleted) anew_ = folder_gone ? Anew::FolderDeleted : Anew::Deleted;
    connection_.Close();
    if (lock_ >= 0) close(std::exchange(lock_, -1));  // on a file that is gone: a new one is made
    return std::nullopt;
  }
  if (error != 0 && error != ENOENT) return DiskTrouble("look at", path_ + ".lock", error);
  refused_ = Prefs::Refusal::FolderTaken;
  connection_.Close();
  return fmt::format(
      "{}.lock was {} while the game ran, so another copy of the game may be using {}: saving "
      "stops until the game is started again",
      path_, error == 0 ? "replaced" : "deleted", path_);
}

/// Deleted, or its folder was, while the game holds it open: what is written to it would be lost.
bool PrefsFile::IsGone() const {
  struct stat status{};
  return SaveDisk::Stat(path_, status) == ENOENT;
}

/// The lock is on a file of its own, so that it holds while a damaged database is replaced.
Failure PrefsFile::Lock() {
  const std::string path = path_ + ".lock";
  int file = -1;
  if (const int error = SaveDisk::OpenPrivate(path, file)) {
    return DiskTrouble("open", path_, error);
  }
  struct stat status{};
  if (flock(file, LOCK_EX | LOCK_NB) != 0 || fstat(file, &status) != 0) {
    const int error = errno;
    close(file);
    if (error != EWOULDBLOCK) return DiskTrouble("open", path_, error);
    refused_ = Prefs::Refusal::FolderTaken;
    return fmt::format("another copy of the game is already using {}", path_);
  }
  lock_ = file;
  lockDevice_ = status.st_dev;
  lockInode_ = status.st_ino;
  return std::nullopt;
}

}  // namespace nestwell
