#include "platform/saves/prefs_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/log.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;

/// A new file is made without waiting for the disk, which would take the game's start milliseconds: until it
/// holds a value there is nothing to lose, and one damaged in the making is started afresh.
constexpr const char* kSetUp =
    "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "PRAGMA synchronous = NORMAL";

/// A plain error here means that the file holds some other table of our table's name.
bool MeansDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

std::string ReadText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

PrefsFile::Value ReadValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // which SQLite stores as null
    default: return ReadText(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }

void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string UnusedName(const std::string& stem) {
  std::error_code ignored;
  std::string name = stem;
  for (int n = 2; fs::exists(name, ignored); ++n) name = fmt::format("{}-{}", stem, n);
  return name;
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
  if (Failure failure = Lock()) return failure;
  const int code = Connect(values);
  if (code == SQLITE_OK) return std::nullopt;
  return MeansDamage(code) ? StartAfresh(values) : Trouble("open");
}

Failure PrefsFile::Write(const Values& values, const Keys& changed) {
  bool sound = Execute("BEGIN IMMEDIATE") == SQLITE_OK;
  for (const std::string& key : changed) sound = sound && WriteRow(key, values);
  if (sound && Execute("COMMIT") == SQLITE_OK) return std::nullopt;

  std::string trouble = Trouble("save to");
  Execute("ROLLBACK");
  return trouble;
}

Failure PrefsFile::Sync() {
  if (Execute("PRAGMA wal_checkpoint(FULL)") != SQLITE_OK) return Trouble("sync");
  return std::nullopt;
}

/// The lock is on a file of its own, so that it holds while a damaged database is replaced.
Failure PrefsFile::Lock() {
  lock_ = open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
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
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[ReadText(rows.get(), 0)] = ReadValue(rows.get(), 1);
  }
  if (code != SQLITE_DONE) return code;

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

  const std::string aside = UnusedName(path_ + ".damaged");
  std::error_code error;
  fs::rename(path_, aside, error);
  if (error) return fmt::format("{} is damaged and cannot be moved aside: {}", path_, error.message());
  for (const char* companion : {"-wal", "-shm"}) fs::rename(path_ + companion, aside + companion, error);
  Log::Warning("{} is damaged: it is kept as {}, and {} values were rescued", path_, aside, rescued.size());

  Values none;
  if (Connect(none) != SQLITE_OK) return Trouble("create");
  Keys keys;
  for (const auto& [key, value] : rescued) keys.insert(key);
  return Write(rescued, keys);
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

std::string PrefsFile::Trouble(std::string_view action) const {
  return fmt::format("cannot {} {}: {}", action, path_, sqlite3_errmsg(database_.get()));
}

}  // namespace nestwell
