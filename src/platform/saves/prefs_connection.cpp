/*
 * Keeps the save's rows in one SQLite file and moves them between that file and a map of values.
 * Opening runs in a fixed order: the connection, the write-ahead log, the table, the rows, the
 * integrity check, and last the two statements that `Put` uses. A write is then `Begin`, a `Put`
 * for each changed key and `Commit`, with `RollBack` after a failure. Failures share `trouble_`,
 * which `Noted` fills while the engine still holds its reason and which outlives `Close`.
 */
#include "platform/saves/prefs_connection.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "platform/log.h"

namespace nestwell {
namespace {

// `value` has no declared type, so a row keeps the type it was bound with; a declared one could
// turn the text "12" into the number 12.
constexpr const char* kMakeTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// Out of range values named in a warning; the rest are only counted.
constexpr std::size_t kNamedOutOfRange = 5;

/// None when the engine ran out of memory for it.
std::optional<std::string> ReadText(sqlite3_stmt* row, int column) {
  // The blob is asked for before its size, as the engine wants, and copied at once, since the next
  // step or reset frees it.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  const int size = sqlite3_column_bytes(row, column);
  if (bytes) return std::string(bytes, size);
  // An empty value gives a null pointer too, so only the error code tells it from a failed
  // allocation.
  if (sqlite3_errcode(sqlite3_db_handle(row)) == SQLITE_NOMEM) return std::nullopt;
  return "";
}

/// A number that no int or float holds keeps its width, and so reads as the caller's default.
std::optional<PrefsRows::Value> ReadValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const std::int64_t value = sqlite3_column_int64(row, column);
      // 2147483647 becomes an int; 2147483648 stays 64 bits wide and is bound again at that width
      // if the file is written anew.
      if (std::in_range<int>(value)) return static_cast<int>(value);
      return value;
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(row, column);
      // 1e39 is above the largest float, about 3.4e38, and stays a double.
      if (std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
      return value;
    }
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // which SQLite stores as null
    default: return ReadText(row, column);
  }
}

// `ReadValue` leaves the wide types only for numbers that did not fit, so the type alone is the
// test.
std::optional<std::string> OutOfRange(const std::string& key, const PrefsRows::Value& value) {
  if (const auto* wide = std::get_if<std::int64_t>(&value)) return fmt::format("{} ({})", key, *wide);
  if (const auto* wide = std::get_if<double>(&value)) return fmt::format("{} ({})", key, *wide);
  return std::nullopt;
}

void WarnOfOutOfRange(const std::string& path, const std::vector<std::string>& named) {
  if (named.empty()) return;
  // With seven names the warning counts 7, lists five and ends in ", ...".
  const std::vector<std::string> first(named.begin(),
                                       named.begin() + std::min(named.size(), kNamedOutOfRange));
  Log::Warning("{}: {} values are out of range and read as their defaults: {}{}", path, named.size(),
               fmt::join(first, ", "), named.size() > first.size() ? ", ..." : "");
}

// There is an overload for each type a `Value` can hold, and the visit in `Put` picks among them;
// a new alternative in the variant needs one here too.
int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}

// A float widens to a double exactly, so `ReadValue` narrows it back to the same float.
int Bind(sqlite3_stmt* statement, int index, float value) {
  return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, double value) {
  return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC makes the engine keep the pointer and copy nothing, so the text must live until
  // `Run` has cleared the bindings.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool SameValue(const PrefsRows::Value& one, const PrefsRows::Value& other) {
  // An int 1 and a float 1 differ here. The check also keeps `std::get` below from throwing.
  if (one.index() != other.index()) return false;
  return std::visit(
      [&](const auto& plain) {
        const auto& same = std::get<std::decay_t<decltype(plain)>>(other);
        if constexpr (std::is_floating_point_v<std::decay_t<decltype(plain)>>) {
          // A NaN is unequal even to itself, so without this a stored NaN would make the read back
          // of a good file fail.
          if (std::isnan(plain)) return std::isnan(same);
        }
        return plain == same;
      },
      one);
}

}  // namespace

bool PrefsRows::Same(const Values& one, const Values& other) {
  // Keys are unique, so with equal sizes, finding each key of one map in the other proves that
  // neither has extras.
  if (one.size() != other.size()) return false;
  for (const auto& [key, value] : one) {
    const auto found = other.find(key);
    if (found == other.end() || !SameValue(value, found->second)) return false;
  }
  return true;
}

void PrefsConnection::Closer::operator()(sqlite3* database) const {
  // Refused only while a statement is unfinished, which the connection never leaves: then it closes once the
  // last one is finished.
  if (sqlite3_close(database) == SQLITE_OK) return;
  Log::Error("the saves' connection was closed with a statement still open");
  std::ignore = sqlite3_close_v2(database);
}

void PrefsConnection::Closer::operator()(sqlite3_stmt* statement) const {
  std::ignore = sqlite3_finalize(statement);  // repeats the last step's failure, which was seen then
}

PrefsConnection::~PrefsConnection() { Close(); }

int PrefsConnection::Open(const std::string& path, Values& values) {
  Close();
  sqlite3* database = nullptr;
  const int code =
      sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The engine may hand back a connection even when opening failed, and it must be closed too, so
  // it is owned before the code is looked at.
  database_.reset(database);
  if (!database_) {
    trouble_ = {.code = code, .message = sqlite3_errstr(code)};
    return code;
  }
  const int set_up = code == SQLITE_OK ? SetUp(path, values) : Noted(code);
  // The log is left unmerged, so that a damaged file can be set aside as it was found. Rows
  // already added to `values` stay there for the rescue.
  if (set_up != SQLITE_OK) Close(true);
  return set_up;
}

/// A new file is made without waiting for the disk, which would take the game's start milliseconds: until it
/// holds a value there is nothing to lose, and one damaged in the making is started afresh.
int PrefsConnection::SetUp(const std::string& path, Values& values) {
  int code = Execute("PRAGMA synchronous = OFF");
  Statement mode;
  if (code == SQLITE_OK) code = Prepare("PRAGMA journal_mode = WAL", mode);
  if (code == SQLITE_OK) code = Noted(sqlite3_step(mode.get()));
  if (code == SQLITE_ROW) {
    const auto named = ReadText(mode.get(), 0);
    code = !named ? Noted(SQLITE_NOMEM) : *named == "wal" ? SQLITE_OK : SQLITE_IOERR;
    if (code == SQLITE_IOERR) trouble_ = {.code = code, .message = "cannot keep a write-ahead log"};
  }
  mode.reset();
  if (code == SQLITE_OK) code = Execute(kMakeTable);
  // With a write-ahead log, NORMAL waits for the disk at checkpoints and not at each commit;
  // outliving a power cut therefore takes a `Checkpoint`.
  if (code == SQLITE_OK) code = Execute("PRAGMA synchronous = NORMAL");

  std::vector<std::string> out_of_range;
  if (code == SQLITE_OK) code = ReadRows(values);
  for (const auto& [key, value] : values) {
    if (auto named = OutOfRange(key, value)) out_of_range.push_back(std::move(*named));
  }
  if (code == SQLITE_OK) WarnOfOutOfRange(path, out_of_range);

  if (code == SQLITE_OK) code = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", store_);
  if (code == SQLITE_OK) code = Prepare("DELETE FROM prefs WHERE key = ?", erase_);
  return code;
}

/// Adds the rows to `values` up to the first that cannot be read, which rescues those before a damage.
int PrefsConnection::ReadRows(Values& values) {
  if (const int code = AddRows(values); code != SQLITE_OK) return code;

  Statement check;
  // Rows can all read well while other pages are damaged. The check stops at its first finding.
  int code = Prepare("PRAGMA quick_check(1)", check);
  if (code == SQLITE_OK) code = Noted(sqlite3_step(check.get()));
  if (code != SQLITE_ROW) return code;
  const auto verdict = ReadText(check.get(), 0);
  if (!verdict) return Noted(SQLITE_NOMEM);
  if (*verdict == "ok") return SQLITE_OK;
  // The engine reports this damage as an ordinary row, with no error for `Noted` to pick up, so
  // the reason is set by hand.
  trouble_ = {.code = SQLITE_CORRUPT, .message = *verdict};
  return SQLITE_CORRUPT;
}

void PrefsConnection::Close(bool keepAsFound) {
  // Closing the last connection normally merges the log into the file and deletes it; this setting
  // prevents that.
  if (database_ && keepAsFound &&
      sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK) {
    Log::Error("the saves' connection cannot be closed without a checkpoint");
  }
  // The statements go first, as the engine refuses to close a connection that still has one.
  store_.reset();
  erase_.reset();
  database_.reset();
}

// IMMEDIATE takes the write lock now, so that a busy file is refused here and not halfway through
// the puts.
int PrefsConnection::Begin() { return Execute("BEGIN IMMEDIATE"); }

int PrefsConnection::Put(const std::string& key, const Values& values) {
  const auto found = values.find(key);
  // With changed keys "a" and "b" and only "a" in `values`, "a" is stored and "b" deleted.
  // Deleting a key that has no row is no error.
  sqlite3_stmt* statement = (found == values.end() ? erase_ : store_).get();
  int bound = Bind(statement, 1, key);
  if (bound == SQLITE_OK && found != values.end()) {
    bound = std::visit([&](const auto& value) { return Bind(statement, 2, value); }, found->second);
  }
  return Run(statement, bound);
}

int PrefsConnection::EraseAll() { return Execute("DELETE FROM prefs"); }

int PrefsConnection::Commit() { return Execute("COMMIT"); }

bool PrefsConnection::RollBack() {
  // Autocommit is off only inside a transaction. Some failures, such as a full disk, can make the
  // engine roll back by itself.
  if (!database_ || sqlite3_get_autocommit(database_.get()) != 0) return true;  // the engine ended it
  // Whatever this says, what counts is whether a transaction is still open; the write's reason is kept.
  std::ignore = sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  if (sqlite3_get_autocommit(database_.get()) != 0) return true;
  Close();
  return false;
}

int PrefsConnection::Checkpoint() {
  // FULL copies the whole log into the database file and syncs it.
  return Noted(sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
}

int PrefsConnection::ReadBack(Values& values) {
  // Unlike `ReadRows`, this starts from an empty map, so what is compared comes from the file
  // alone.
  values.clear();
  return AddRows(values);
}

int PrefsConnection::AddRows(Values& values) {
  Statement rows;
  int code = Prepare("SELECT key, value FROM prefs", rows);
  while (code == SQLITE_OK && (code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    auto key = ReadText(rows.get(), 0);
    auto value = ReadValue(rows.get(), 1);
    // OK lets the loop go on to the next row; running out of memory ends it, with the rows before
    // kept.
    code = key && value ? SQLITE_OK : SQLITE_NOMEM;
    if (code == SQLITE_OK) values.insert_or_assign(std::move(*key), std::move(*value));
  }
  return code == SQLITE_DONE ? SQLITE_OK : Noted(code);
}

int PrefsConnection::Stamp() {
  Statement read;
  int code = Prepare("PRAGMA user_version", read);
  if (code == SQLITE_OK) code = Noted(sqlite3_step(read.get()));
  if (code != SQLITE_ROW) return code;
  // A database starts with a `user_version` of 0, so 0 means unmarked, and the loop below draws
  // again if chance gives 0.
  const bool stamped = sqlite3_column_int(read.get(), 0) != 0;
  read.reset();
  if (stamped) return SQLITE_OK;
  std::int32_t stamp = 0;
  while (stamp == 0) sqlite3_randomness(sizeof stamp, &stamp);
  return Execute(fmt::format("PRAGMA user_version = {}", stamp).c_str());
}

int PrefsConnection::CopyTo(const std::string& path) {
  Statement copy;
  // The copy includes commits that are still only in the log. The engine refuses this inside a
  // transaction.
  const int code = Prepare("VACUUM INTO ?", copy);
  return code == SQLITE_OK ? Run(copy.get(), Bind(copy.get(), 1, path)) : code;
}

int PrefsConnection::Execute(const char* sql) {
  // `trouble_` is left alone here, so the reason for which the connection was closed still stands.
  if (!database_) return SQLITE_MISUSE;
  return Noted(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int PrefsConnection::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int code =
      database_ ? sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr) : SQLITE_MISUSE;
  statement.reset(prepared);
  if (code == SQLITE_OK && !prepared) return Noted(SQLITE_MISUSE);  // no statement in the text
  return Noted(code);
}

int PrefsConnection::Run(sqlite3_stmt* statement, int bound) {
  // After a failed bind the step is skipped, but the reset and clearing below still run, leaving
  // the statement ready for the next `Put`.
  int code = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
  if (code == SQLITE_DONE) code = SQLITE_OK;
  Noted(code);
  const int reset = sqlite3_reset(statement);  // repeats a failed step's code, which is already kept
  const int cleared = sqlite3_clear_bindings(statement);
  if (code == SQLITE_OK) code = reset != SQLITE_OK ? Noted(reset) : Noted(cleared);
  return code;
}

int PrefsConnection::Noted(int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // Taken first, since the calls below could change it.
  const int last_errno = errno;
  if (!database_) {
    trouble_ = {.code = code, .lastErrno = last_errno, .message = sqlite3_errstr(code)};
    return code;
  }
  // The engine may have no error of its own, as when `Prepare` passes SQLITE_MISUSE for an empty
  // text; then the code's general message is used.
  const int kept = sqlite3_errcode(database_.get());
  trouble_ = {.code = kept == SQLITE_OK ? code : kept,
              .systemError = sqlite3_system_errno(database_.get()),
              .lastErrno = last_errno,
              .message = kept == SQLITE_OK ? sqlite3_errstr(code) : sqlite3_errmsg(database_.get())};
  return code;
}

}  // namespace nestwell
