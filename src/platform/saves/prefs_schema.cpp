#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "platform/saves/prefs_file.h"
#include "platform/saves/save_disk.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

/// Damage is for the connection to find, which sets it aside; any other failure means that the file cannot be
/// read for the moment.
bool MeansDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

std::string Text(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

/// A connection of its own that writes nothing.
class Reader {
 public:
  explicit Reader(const std::string& path) {
    sqlite3* opened = nullptr;
    code_ = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    database_.reset(opened);
  }

  bool IsOpen() const { return code_ == SQLITE_OK; }
  int Code() const { return code_; }
  const char* Message() const { return database_ ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(code_); }

  /// Calls `take` for each row; false, keeping the code, when they cannot all be read.
  template <class Take>
  bool EachRow(const char* sql, Take&& take) {
    sqlite3_stmt* prepared = nullptr;
    code_ = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> rows(prepared, &sqlite3_finalize);
    while (code_ == SQLITE_OK && (code_ = sqlite3_step(rows.get())) == SQLITE_ROW) {
      take(rows.get());
      code_ = sqlite3_errcode(database_.get()) == SQLITE_NOMEM ? SQLITE_NOMEM : SQLITE_OK;  // for a text
    }
    if (code_ == SQLITE_DONE) code_ = SQLITE_OK;
    return code_ == SQLITE_OK;
  }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> database_{nullptr, &sqlite3_close_v2};
  int code_ = SQLITE_OK;
};

/// A file left with a journal by a transaction that did not end, as when the game was killed while it made
/// the file, cannot be read until the journal is played back, which a connection that may write does as it
/// first reads. Nothing else is written: a log is not moved into the file as it closes.
void RollBackHotJournal(const std::string& path) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> database(opened, &sqlite3_close_v2);
  if (code != SQLITE_OK ||
      sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK) {
    return;  // the second reading says why
  }
  std::ignore = sqlite3_exec(opened, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
}

}  // namespace

/// A save of a newer version may hold what this one cannot write: a row written without a column that it must
/// fill is refused, and one table written without another would part what belongs together. Such a save is
/// left as it is, before a byte of it is written, and so is one that cannot be read for the moment.
Failure PrefsFile::CheckSchema() {
  std::vector<std::string> made;  // the companions that reading makes, which are taken away again
  std::error_code error;
  for (const char* companion : kCompanions) {
    if (!fs::exists(path_ + companion, error)) made.push_back(path_ + companion);
  }
  Failure unreadable;
  const std::vector<std::string> unknown = UnknownToThisVersion(unreadable);
  for (const std::string& companion : made) {
    if (fs::file_size(companion, error) != 0 && !companion.ends_with("-shm")) continue;
    if (const int failed = SaveDisk::Remove(companion)) {
      return fmt::format("cannot take away {}, which reading {} made: {}", companion, path_,
                         std::strerror(failed));
    }
  }
  if (unreadable) return unreadable;
  if (unknown.empty()) return std::nullopt;
  return fmt::format(
      "{} holds {}, which this version of the game cannot fill, as it comes from a newer version: the saves "
      "are left as they are; update the game, or start it with another --data folder",
      path_, fmt::join(unknown, ", "));
}

std::vector<std::string> PrefsFile::UnknownToThisVersion(Failure& unreadable) {
  bool journal = false;
  std::vector<std::string> unknown = ReadUnknown(unreadable, journal);
  if (!journal) return unknown;
  RollBackHotJournal(path_);
  unreadable.reset();
  return ReadUnknown(unreadable, journal);
}

std::vector<std::string> PrefsFile::ReadUnknown(Failure& unreadable, bool& journal) {
  std::vector<std::string> unknown;
  Reader reader(path_);
  if (!reader.IsOpen()) return unknown;  // missing, which is made, or damaged, which is set aside

  const bool read = reader.EachRow(
                        "SELECT type, name FROM sqlite_schema WHERE name <> 'prefs' AND type IN ('table', "
                        "'view', 'trigger')",
                        [&](sqlite3_stmt* row) {
                          unknown.push_back(fmt::format("the {} {}", Text(row, 0), Text(row, 1)));
                        }) &&
                    reader.EachRow("PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
                      const std::string column = Text(row, 1);
                      if (column != "key" && column != "value")
                        unknown.push_back("the column prefs." + column);
                    });
  if (!read && !MeansDamage(reader.Code())) {
    journal = reader.Code() == SQLITE_READONLY;  // which has yet to be played back
    unreadable = fmt::format("cannot read {}: {}", path_, reader.Message());
    return {};
  }
  if (unknown.empty()) return unknown;

  // The language that the refusal is told in.
  std::string language;
  const bool found = reader.EachRow(
      "SELECT value FROM prefs WHERE key IN ('LocalizationLanguage', 'Language') AND typeof(value) = 'text' "
      "ORDER BY key = 'Language'",
      [&](sqlite3_stmt* row) {
        if (language.empty()) language = Text(row, 0);
      });
  newerLanguage_ = found ? language : "";
  return unknown;
}

}  // namespace nestwell
