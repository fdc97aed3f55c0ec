#include "platform/saves/prefs_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/saves/save_disk.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;

/// A plain error here means that the file holds some other table of our table's name.
bool MeansDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

}  // namespace

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {}

PrefsFile::~PrefsFile() {
  connection_.Close();
  if (lock_ >= 0) close(lock_);
}

Failure PrefsFile::Load(Values& values) {
  // The database engine makes each path absolute, and refuses one longer than its file system layer takes.
  const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  if (!files) return fmt::format("cannot open {}: the database engine has no file system layer", path_);
  const std::size_t longest = static_cast<std::size_t>(files->mxPathname);
  const std::size_t length = fs::absolute(path_).string().size() + std::strlen("-journal");
  if (length > longest) {
    return fmt::format(
        "cannot open {}: its path is longer than the {} characters that the saves can take; "
        "name a shorter folder with --data",
        path_, longest - std::strlen("-journal"));
  }
  struct stat lock{};
  const bool had_lock = SaveDisk::Stat(path_ + ".lock", lock) != ENOENT;
  if (Failure failure = Lock()) return failure;
  if (Failure failure = SetAsideStrayLog()) return failure;
  if (Failure failure = CheckSchema()) {
    if (!had_lock) {  // a save that is refused is left as it was found, with no lock beside it
      std::ignore = SaveDisk::Remove(path_ + ".lock");
      close(std::exchange(lock_, -1));
    }
    return failure;
  }
  KeepFilesPrivate();
  const bool made = MakeEmptyPrivately();
  const int code = connection_.Open(path_, values);
  if (code != SQLITE_OK && MeansDamage(code)) return StartAfresh(values);
  if (code != SQLITE_OK) {
    Failure trouble = Trouble("open");
    if (made) {  // leaves no half-made file, which would read as a stray log's at the next start
      for (const std::string& name : {path_ + "-wal", path_ + "-shm", path_})
        std::ignore = SaveDisk::Remove(name);
    }
    return trouble;
  }
  // A file that cannot be marked now, as on a full disk, is marked at a later launch.
  if (connection_.Stamp() != SQLITE_OK && !connection_.RollBack()) anew_ = Anew::Lost;
  return std::nullopt;
}

Failure PrefsFile::Write(const Values& values, const Keys& changed) {
  if (Failure failure = CheckHold()) return failure;
  if (anew_) return WriteAnew(values);
  int code = connection_.Begin();
  for (auto key = changed.begin(); code == SQLITE_OK && key != changed.end(); ++key) {
    code = connection_.Put(*key, values);
  }
  if (code == SQLITE_OK) code = connection_.Commit();
  if (code == SQLITE_OK) return std::nullopt;

  Failure trouble = Trouble("save to");
  if (!connection_.RollBack()) anew_ = Anew::Lost;  // neither in nor out: the file is written whole next time
  return trouble;
}

Failure PrefsFile::Sync(const Values& values) {
  if (Failure failure = CheckHold()) return failure;
  if (anew_) {
    if (Failure failure = WriteAnew(values)) return failure;
  }
  if (connection_.Checkpoint() != SQLITE_OK) return Trouble("sync");
  return std::nullopt;
}

Failure PrefsFile::KeepCopy(std::string& kept) {
  if (!connection_.IsOpen() || IsGone()) return std::nullopt;  // nothing on the disk to keep
  kept = Files::UnusedName(path_ + ".kept");
  int file = -1;
  if (const int error = SaveDisk::OpenPrivate(kept, file)) {  // the copy is made into it, and so is private
    return fmt::format("cannot keep a copy of {} as {}: {}", path_, kept, std::strerror(error));
  }
  close(file);
  if (connection_.CopyTo(kept) == SQLITE_OK) return std::nullopt;
  std::ignore = SaveDisk::Remove(kept);
  return fmt::format("cannot keep a copy of {} as {}: {}", path_, kept, connection_.LastTrouble().message);
}

/// Makes the file again where it was, with every value, and the lock with it where that went too. The file
/// is made afresh, but for one whose connection was lost, which is the player's save still and is written
/// over whole. Until all of it is done and read back, the file stays to be written anew.
Failure PrefsFile::WriteAnew(const Values& values) {
  connection_.Close();
  const fs::path folder = fs::path(path_).parent_path();
  if (lock_ < 0) {
    if (const int error = folder.empty() ? 0 : SaveDisk::MakePrivateFolder(folder)) {
      return DiskTrouble("make the folder", folder.string(), error);
    }
    if (Failure failure = Lock()) return failure;
  }
  if (*anew_ != Anew::Lost) {
    for (const std::string& name : {path_ + "-wal", path_ + "-shm", path_}) {  // the deleted file's, or ours
      if (const int error = SaveDisk::Remove(name)) return DiskTrouble("make again", name, error);
    }
    MakeEmptyPrivately();
  }
  Values found;
  if (connection_.Open(path_, found) != SQLITE_OK) return Trouble("make again");
  if (connection_.Stamp() != SQLITE_OK && !connection_.RollBack()) return Trouble("make again");
  if (Failure failure = WriteEvery(values)) return failure;

  const Anew why = *std::exchange(anew_, std::nullopt);
  refused_ = Prefs::Refusal::None;
  if (why == Anew::Deleted || why == Anew::FolderDeleted) {
    Log::Warning("{} was deleted while the game ran; the saves are written anew, all {} values",
                 why == Anew::FolderDeleted ? "the data folder " + folder.string() : path_, values.size());
  } else if (why == Anew::Lost) {
    Log::Warning("{} is written anew, all {} values, as the last save to it could not be undone", path_,
                 values.size());
  }
  return std::nullopt;
}

/// Every value in one transaction, in place of every row, then read back.
Failure PrefsFile::WriteEvery(const Values& values) {
  int code = connection_.Begin();
  if (code == SQLITE_OK) code = connection_.EraseAll();
  for (auto row = values.begin(); code == SQLITE_OK && row != values.end(); ++row) {
    code = connection_.Put(row->first, values);
  }
  if (code == SQLITE_OK) code = connection_.Commit();
  Values read;
  if (code == SQLITE_OK) code = connection_.ReadBack(read);
  if (code != SQLITE_OK) {
    Failure trouble = Trouble("make again");
    connection_.Close();
    return trouble;
  }
  if (PrefsRows::Same(read, values)) return std::nullopt;
  connection_.Close();
  refused_ = Prefs::Refusal::CannotWrite;
  return fmt::format("cannot make {} again: it reads back otherwise than it was written", path_);
}

/// An earlier version made the files readable by everyone. The folder is the platform's to judge, since the
/// player may have named any folder.
void PrefsFile::KeepFilesPrivate() {
  for (const std::string& name : {path_, path_ + "-wal", path_ + "-shm", path_ + ".lock"}) {
    if (const int error = SaveDisk::KeepPrivate(name)) {
      Log::Warning("cannot make {} the player's alone: {}", name, std::strerror(error));
    }
  }
}

/// The database engine makes a file readable by everyone, and its log and index as the file itself: so the
/// file is made first, empty, which the engine takes as a new database.
bool PrefsFile::MakeEmptyPrivately() {
  struct stat status{};
  if (SaveDisk::Stat(path_, status) != ENOENT) return false;
  int file = -1;
  if (SaveDisk::OpenPrivate(path_, file) != 0) return false;  // the engine then says why it cannot
  close(file);
  return true;
}

Failure PrefsFile::Trouble(std::string_view action) {
  const PrefsConnection::Trouble& trouble = connection_.LastTrouble();
  const bool from_disk =
      trouble.code == SQLITE_IOERR || trouble.code == SQLITE_FULL || trouble.code == SQLITE_CANTOPEN;
  const int error = !from_disk ? 0 : trouble.systemError != 0 ? trouble.systemError : trouble.lastErrno;
  const bool full = trouble.code == SQLITE_FULL || error == ENOSPC || error == EDQUOT ||
                    error == EFBIG;  // a file that may grow no further, as under a limit on file sizes
  refused_ = full ? Prefs::Refusal::DiskFull : Prefs::Refusal::CannotWrite;
  if (error == 0) return fmt::format("cannot {} {}: {}", action, path_, trouble.message);
  return fmt::format("cannot {} {}: {} ({})", action, path_, trouble.message, std::strerror(error));
}

Failure PrefsFile::DiskTrouble(std::string_view action, const std::string& path, int error) {
  const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
  refused_ = full ? Prefs::Refusal::DiskFull : Prefs::Refusal::CannotWrite;
  return fmt::format("cannot {} {}: {}", action, path, std::strerror(error));
}

}  // namespace nestwell
