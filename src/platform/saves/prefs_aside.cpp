#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/saves/prefs_file.h"
#include "platform/saves/save_disk.h"
#include "platform/saves/save_headers.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

}  // namespace

/// A log beside a file that is missing, empty or not a database, or a log whose first page is that of another
/// file, would be lost or would replace the saves with those of another file. It is kept aside as damage.
Failure PrefsFile::SetAsideStrayLog() {
  std::error_code error;
  std::vector<const char*> found;
  for (const char* companion : kCompanions) {
    if (fs::exists(path_ + companion, error)) found.push_back(companion);
  }
  if (found.empty()) return std::nullopt;

  SaveHeaders::Main main;
  if (Failure failure = SaveHeaders::ReadMain(path_, main)) {
    return fmt::format("{}, with {} beside it; it is left as it is", *failure, fmt::join(found, " and "));
  }
  const bool is_database = main.isDatabase;
  const auto logged = SaveHeaders::StampInLog(path_ + "-wal");
  const bool foreign_log = main.stamp != 0 && logged && *logged != main.stamp;
  if (is_database && !foreign_log) return std::nullopt;

  const std::string aside = Files::UnusedName(path_ + ".damaged", {"-wal", "-shm"});
  const int moved = is_database ? ENOENT : SaveDisk::Rename(path_, aside);
  if (moved != 0 && moved != ENOENT) {
    return fmt::format("{} is {}, and cannot be moved aside: {}", path_, main.empty ? "empty" : "not a save",
                       std::strerror(moved));
  }
  for (const char* companion : found) {
    if (const int failed = SaveDisk::Rename(path_ + companion, aside + companion)) {
      return PutBack(
          aside, fmt::format("cannot move {}{} aside: {}", path_, companion, std::strerror(failed)), false);
    }
  }
  if (foreign_log) {
    Log::Warning("{}-wal belongs to another file: it is kept as {}-wal, and the saves are read without it",
                 path_, aside);
  } else {
    Log::Warning("{} is {}, with {} beside it: they are kept as {}, and the saves start afresh", path_,
                 main.empty ? "missing or empty" : "not a save", fmt::join(found, " and "), aside);
  }
  return std::nullopt;
}

/// The damaged file, and its log and index, go aside as they were found; the rows that could be read go on in
/// a new file, written whole and read back.
Failure PrefsFile::StartAfresh(const Values& rescued) {
  connection_.Close(true);
  const std::string aside = Files::UnusedName(path_ + ".damaged", {"-wal", "-shm"});
  if (const int error = SaveDisk::Rename(path_, aside)) {
    return fmt::format("{} is damaged and cannot be moved aside: {}", path_, std::strerror(error));
  }
  for (const char* companion : kCompanions) {
    const int error = SaveDisk::Rename(path_ + companion, aside + companion);
    if (error != 0 && error != ENOENT) {
      return PutBack(aside,
                     fmt::format("{} is damaged and its {} cannot be moved aside: {}", path_, companion,
                                 std::strerror(error)),
                     false);
    }
  }
  anew_ = Anew::Damaged;
  if (Failure failure = WriteAnew(rescued)) return PutBack(aside, std::move(failure), true);
  Log::Warning("{} is damaged: it is kept as {}, and {} values were rescued", path_, aside, rescued.size());
  return std::nullopt;
}

/// After a failure to set a file aside, or to go on without it: what was made in its place, if anything,
/// goes, and what was moved aside comes back, so that the next start finds the files as this one did.
Failure PrefsFile::PutBack(const std::string& aside, Failure failure, bool made_in_place) {
  connection_.Close(true);
  anew_.reset();
  std::error_code error;
  if (!fs::exists(aside, error) && !fs::exists(aside + "-wal", error)) return failure;  // nothing moved
  std::vector<std::string> stuck;
  for (const std::string ending : {"", "-wal", "-shm"}) {
    const bool moved = fs::exists(aside + ending, error);
    if (!moved && !made_in_place) continue;
    const int removed = SaveDisk::Remove(path_ + ending);
    if (moved && (removed != 0 || SaveDisk::Rename(aside + ending, path_ + ending) != 0)) {
      stuck.push_back(aside + ending);
    }
  }
  if (stuck.empty()) return failure;
  return fmt::format("{}; it is kept as {}", *failure, fmt::join(stuck, " and "));
}

}  // namespace nestwell
