#include "platform/saves/prefs_file.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/saves/save_headers.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;

/// A new file is made without waiting for the disk, which would take the game's start milliseconds: until it
/// holds a value there is nothing to lose, and one damaged in the making is started afresh.
constexpr const char* kSetUp =
    "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "PRAGMA synchronous = NORMAL";

constexpr const char* kCompanions[] = {"-wal", "-shm"};

/// Out of range values named in a warning; the rest are only counted.
constexpr std::size_t kNamedOutOfRange = 5;

/// A plain error here means that the file holds some other table of our table's name.
bool MeansDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

std::string ReadText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

/// A number that no int or float holds keeps its width, and so reads as the caller's default.
PrefsFile::Value ReadValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const std::int64_t value = sqlite3_column_int64(row, column);
      if (std::in_range<int>(value)) return static_cast<int>(value);
      return value;
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(row, column);
      if (std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
      return value;
    }
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // which SQLite stores as null
    default: return ReadText(row, column);
  }
}

std::optional<std::string> OutOfRange(const std::string& key, const PrefsFile::Value& value) {
  if (const auto* wide = std::get_if<std::int64_t>(&value)) return fmt::format("{} ({})", key, *wide);
  if (const auto* wide = std::get_if<double>(&value)) return fmt::format("{} ({})", key, *wide);
  return std::nullopt;
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }

void Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
  sqlite3_bind_int64(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }

void Bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void PrefsFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

void PrefsFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {}

PrefsFile::~PrefsFile() {
  Disconnect();
  if (lock_ >= 0) close(lock_);
}

Failure PrefsFile::Load(Values& values) {
  // The database engine makes each path absolute, and refuses one longer than its file system layer takes.
  const std::size_t longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
  const std::size_t length = fs::absolute(path_).string().size() + std::strlen("-journal");
  if (length > longest) {
    return fmt::format(
        "cannot open {}: its path is longer than the {} characters that the saves can take; "
        "name a shorter folder with --data",
        path_, longest - std::strlen("-journal"));
  }
  if (Failure failure = Lock()) return failure;
  if (Failure failure = SetAsideStrayLog()) return failure;
  if (Failure failure = CheckSchema()) return failure;
  const int code = Connect(values);
  if (code != SQLITE_OK) return MeansDamage(code) ? StartAfresh(values) : Trouble("open");
  Stamp();
  return std::nullopt;
}

Failure PrefsFile::Write(const Values& values, const Keys& changed) {
  if (Failure failure = CheckHold(values)) return failure;
  bool sound = Execute("BEGIN IMMEDIATE") == SQLITE_OK;
  for (const std::string& key : changed) sound = sound && WriteRow(key, values);
  if (sound && Execute("COMMIT") == SQLITE_OK) return std::nullopt;

  std::string trouble = Trouble("save to");
  Execute("ROLLBACK");
  return trouble;
}

Failure PrefsFile::Sync(const Values& values) {
  if (Failure failure = CheckHold(values)) return failure;
  if (Execute("PRAGMA wal_checkpoint(FULL)") != SQLITE_OK) return Trouble("sync");
  return std::nullopt;
}

/// Before each write: the lock file at the path must still be the one this process locked. Once it is not, a
/// second copy of the game may have taken the folder, and writing beside it would lose one copy's progress
/// to the other's. Only a file deleted with its lock, as with the whole folder, while no copy came since, is
/// made again.
Failure PrefsFile::CheckHold(const Values& values) {
  if (refused_ == Prefs::Refusal::FolderTaken)
    return fmt::format("{} is no longer this game's to save", path_);
  struct stat status{};
  const bool locked = stat((path_ + ".lock").c_str(), &status) == 0;
  if (locked && status.st_dev == lockDevice_ && status.st_ino == lockInode_) {
    return IsGone() ? Remake(values) : std::nullopt;
  }
  if (!locked && errno == ENOENT && IsGone()) return Remake(values);
  refused_ = Prefs::Refusal::FolderTaken;
  Disconnect();
  return fmt::format(
      "{}.lock was {} while the game ran, so another copy of the game may be using {}: saving "
      "stops until the game is started again",
      path_, locked ? "replaced" : "deleted", path_);
}

/// Deleted, or its folder was, while the game holds it open: what is written to it would be lost.
bool PrefsFile::IsGone() const {
  struct stat status{};
  return stat(path_.c_str(), &status) != 0 && errno == ENOENT;
}

/// Makes the file again where it was, with every value, and the lock with it.
Failure PrefsFile::Remake(const Values& values) {
  std::error_code error;
  const fs::path folder = fs::path(path_).parent_path();
  const bool folder_gone = !folder.empty() && !fs::exists(folder, error);
  Disconnect();
  close(std::exchange(lock_, -1));
  fs::create_directories(folder, error);
  if (Failure failure = Lock()) return failure;
  for (const char* companion : kCompanions) fs::remove(path_ + companion, error);  // the deleted file's
  Values none;
  if (Connect(none) != SQLITE_OK) return Trouble("create");
  Stamp();
  if (Failure failure = WriteAll(values)) return failure;
  refused_ = Prefs::Refusal::None;
  Log::Warning("{} was deleted while the game ran; the saves are written anew, all {} values",
               folder_gone ? "the data folder " + folder.string() : path_, values.size());
  return std::nullopt;
}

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
  if (!is_database) fs::rename(path_, aside, error);
  for (const char* companion : found) {
    fs::rename(path_ + companion, aside + companion, error);
    if (error) return fmt::format("cannot move {}{} aside: {}", path_, companion, error.message());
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

Failure PrefsFile::KeepCopy(std::string& kept) {
  if (!database_ || IsGone()) return std::nullopt;  // nothing on the disk to keep
  kept = Files::UnusedName(path_ + ".kept");
  Statement copy;
  if (Prepare("VACUUM INTO ?", copy) == SQLITE_OK) {
    Bind(copy.get(), 1, kept);
    if (sqlite3_step(copy.get()) == SQLITE_DONE) return std::nullopt;
  }
  return fmt::format("cannot keep a copy of {} as {}: {}", path_, kept, sqlite3_errmsg(database_.get()));
}

/// A save of a newer version may hold what this one cannot write: a row written without a column that it must
/// fill is refused, and one table written without another would part what belongs together. Such a save is
/// left as it is, before a byte of it is written. Read on a connection of its own that writes nothing.
Failure PrefsFile::CheckSchema() {
  std::vector<std::string> made;  // the companions that reading makes, which are taken away again
  std::error_code error;
  for (const char* companion : kCompanions) {
    if (!fs::exists(path_ + companion, error)) made.push_back(path_ + companion);
  }
  const std::vector<std::string> unknown = UnknownToThisVersion();
  for (const std::string& companion : made) {
    if (fs::file_size(companion, error) == 0 || companion.ends_with("-shm")) fs::remove(companion, error);
  }
  if (unknown.empty()) return std::nullopt;
  return fmt::format(
      "{} holds {}, which this version of the game cannot fill, as it comes from a newer version: the saves "
      "are left as they are; update the game, or start it with another --data folder",
      path_, fmt::join(unknown, ", "));
}

std::vector<std::string> PrefsFile::UnknownToThisVersion() const {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, Closer> reader(opened);
  std::vector<std::string> unknown;
  if (code != SQLITE_OK) return unknown;  // missing, which is made, or damaged, which is set aside

  const auto each_row = [&](const char* sql, auto&& take) {
    sqlite3_stmt* prepared = nullptr;
    const Statement rows(
        sqlite3_prepare_v2(reader.get(), sql, -1, &prepared, nullptr) == SQLITE_OK ? prepared : nullptr);
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) take(rows.get());
  };
  each_row(
      "SELECT type, name FROM sqlite_schema WHERE name <> 'prefs' AND type IN ('table', 'view', 'trigger')",
      [&](sqlite3_stmt* row) {
        unknown.push_back(fmt::format("the {} {}", ReadText(row, 0), ReadText(row, 1)));
      });
  each_row("PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
    const std::string column = ReadText(row, 1);
    if (column != "key" && column != "value") unknown.push_back("the column prefs." + column);
  });
  return unknown;
}

/// Marks a file of ours, new or from before there were marks, so that a log of another file is told apart.
/// A file that cannot be marked now, as on a full disk, is marked at a later launch.
void PrefsFile::Stamp() {
  Statement read;
  if (Prepare("PRAGMA user_version", read) != SQLITE_OK || sqlite3_step(read.get()) != SQLITE_ROW) return;
  const bool stamped = sqlite3_column_int(read.get(), 0) != 0;
  read.reset();
  if (stamped) return;
  std::int32_t stamp = 0;
  while (stamp == 0) sqlite3_randomness(sizeof stamp, &stamp);
  Execute(fmt::format("PRAGMA user_version = {}", stamp).c_str());
}

/// The lock is on a file of its own, so that it holds while a damaged database is replaced.
Failure PrefsFile::Lock() {
  lock_ = open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  struct stat status{};
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0 && fstat(lock_, &status) == 0) {
    lockDevice_ = status.st_dev;
    lockInode_ = status.st_ino;
    return std::nullopt;
  }
  if (errno == EWOULDBLOCK) return fmt::format("another copy of the game is already using {}", path_);
  return fmt::format("cannot open {}: {}", path_, std::strerror(errno));
}

int PrefsFile::Connect(Values& values) {
  sqlite3* database = nullptr;
  int code = sqlite3_open(path_.c_str(), &database);
  database_.reset(database);
  if (code == SQLITE_OK) code = Execute(kSetUp);
  if (code == SQLITE_OK) code = ReadRows(values);
  if (code == SQLITE_OK) code = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", store_);
  if (code == SQLITE_OK) code = Prepare("DELETE FROM prefs WHERE key = ?", erase_);
  return code;
}

int PrefsFile::ReadRows(Values& values) {
  Statement rows;
  int code = Prepare("SELECT key, value FROM prefs", rows);
  if (code != SQLITE_OK) return code;
  std::vector<std::string> out_of_range;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const auto [row, added] = values.insert_or_assign(ReadText(rows.get(), 0), ReadValue(rows.get(), 1));
    if (auto named = OutOfRange(row->first, row->second)) out_of_range.push_back(std::move(*named));
  }
  if (code != SQLITE_DONE) return code;
  WarnOfOutOfRange(out_of_range);

  Statement check;
  code = Prepare("PRAGMA quick_check(1)", check);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) return code;
  return ReadText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void PrefsFile::Disconnect() {
  store_.reset();
  erase_.reset();
  database_.reset();
}

Failure PrefsFile::StartAfresh(const Values& rescued) {
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // leaves it as found
  Disconnect();

  const std::string aside = Files::UnusedName(path_ + ".damaged", {"-wal", "-shm"});
  std::error_code error;
  fs::rename(path_, aside, error);
  if (error) return fmt::format("{} is damaged and cannot be moved aside: {}", path_, error.message());
  for (const char* companion : kCompanions) fs::rename(path_ + companion, aside + companion, error);
  Log::Warning("{} is damaged: it is kept as {}, and {} values were rescued", path_, aside, rescued.size());

  Values none;
  if (Connect(none) != SQLITE_OK) return Trouble("create");
  Stamp();
  return WriteAll(rescued);
}

Failure PrefsFile::WriteAll(const Values& values) {
  Keys keys;
  for (const auto& [key, value] : values) keys.insert(key);
  return Write(values, keys);
}

void PrefsFile::WarnOfOutOfRange(const std::vector<std::string>& named) const {
  if (named.empty()) return;
  const std::vector<std::string> first(named.begin(),
                                       named.begin() + std::min(named.size(), kNamedOutOfRange));
  Log::Warning("{}: {} values are out of range and read as their defaults: {}{}", path_, named.size(),
               fmt::join(first, ", "), named.size() > first.size() ? ", ..." : "");
}

bool PrefsFile::WriteRow(const std::string& key, const Values& values) {
  const auto found = values.find(key);
  sqlite3_stmt* statement = (found == values.end() ? erase_ : store_).get();
  Bind(statement, 1, key);
  if (found != values.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
  sqlite3_step(statement);
  return sqlite3_reset(statement) == SQLITE_OK;
}

int PrefsFile::Execute(const char* sql) {
  return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int PrefsFile::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int code = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
  statement.reset(prepared);
  return code;
}

/// Called right after the failure, as the engine does not always keep the system's reason.
std::string PrefsFile::Trouble(std::string_view action) {
  const int last_error = errno;
  const int code = sqlite3_errcode(database_.get());
  const bool from_disk = code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN;
  const int kept_error = sqlite3_system_errno(database_.get());
  const int error = !from_disk ? 0 : kept_error != 0 ? kept_error : last_error;
  const bool full = code == SQLITE_FULL || error == ENOSPC || error == EDQUOT ||
                    error == EFBIG;  // a file that may grow no further, as under a limit on file sizes
  refused_ = full ? Prefs::Refusal::DiskFull : Prefs::Refusal::CannotWrite;
  const char* message = sqlite3_errmsg(database_.get());
  if (error == 0) return fmt::format("cannot {} {}: {}", action, path_, message);
  return fmt::format("cannot {} {}: {} ({})", action, path_, message, std::strerror(error));
}

}  // namespace nestwell
