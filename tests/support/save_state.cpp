/*
 * Gives a save's contents in one comparable form, from the preferences in memory or from the
 * SQLite file, and can spoil that file on purpose. Both readers build the same map of key to type
 * letter and text, so a test can compare the two directly and print either one when they differ.
 */
#include "support/save_state.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "platform/files.h"
#include "platform/saves/prefs.h"
#include "platform/text/numbers.h"

namespace nestwell::SaveState {

namespace fs = std::filesystem;

std::string Describe(const State& state) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : state) pairs.push_back(key + "=" + value);
  return "{" + fmt::format("{}", fmt::join(pairs, ", ")) + "}";
}

State Held() {
  State state;
  for (const std::string& key : Prefs::Keys()) {
    switch (Prefs::TypeOf(key)) {
      case Prefs::Type::Int: state[key] = "i " + Numbers::ToString(Prefs::GetInt(key)); break;
      case Prefs::Type::Float: state[key] = "f " + Numbers::ToString(Prefs::GetFloat(key)); break;
      default: state[key] = "s " + Prefs::GetString(key);
    }
  }
  return state;
}

std::optional<State> OnDisk(const std::string& path) {
  if (!fs::exists(path)) return State{};
  sqlite3* database = nullptr;
  std::optional<State> state;
  // Opening for writing lets SQLite roll back a journal left behind; without the create flag it
  // makes no new file. Checkpoints on close are turned off, since closing the last connection
  // would otherwise fold the write-ahead log into the database, and looking would change what is
  // looked at.
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, "unix") == SQLITE_OK &&
      sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    const char* sql = "SELECT key, typeof(value), value FROM prefs";
    int code = sqlite3_prepare_v2(database, sql, -1, &rows, nullptr);
    if (code != SQLITE_OK && std::string(sqlite3_errmsg(database)).starts_with("no such table")) {
      state = State{};
    } else if (code == SQLITE_OK) {
      state = State{};
      while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
        // A real is narrowed to float before it is printed, so that 0.1, kept as the double
        // 0.10000000149, reads "f 0.1" and not a longer text.
        const std::string value = text ? text : "";
        (*state)[key] = type == "integer" ? "i " + value
                        : type == "real"  ? "f " + Numbers::ToString(static_cast<float>(std::stod(value)))
                                          : "s " + value;
      }
      // A read that breaks off gives no state, rather than the rows met so far.
      if (code != SQLITE_DONE) state.reset();
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(database);
  return state;
}

void Damage(const std::string& path) {
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, "unix") == SQLITE_OK) {
    // Moves what the write-ahead log holds into the main file, whose bytes are read next; a header
    // page left in the log would hide the changed one.
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
  sqlite3_close(database);
  auto bytes = Files::Read(path);
  // The header takes 100 bytes, and its bytes 36 to 39 are one big-endian count, so the last of
  // them turns 0 into 5. A missing, short or foreign file is left alone without an error.
  if (!bytes || bytes->size() < 100 || !bytes->starts_with("SQLite format 3")) return;
  (*bytes)[39] = 5;  // pages on the free list, of which there are none
  if (Files::Write(path, *bytes)) throw std::runtime_error("cannot damage " + path);
}

}  // namespace nestwell::SaveState
