#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace nestwell {

/// What the save holds: values by key.
struct PrefsRows {
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  /// A number that is too wide for an int or a float keeps its own width, so that it reads as no value of
  /// either and is kept as it was.
  using Value = std::variant<int, float, std::string, std::int64_t, double>;
  using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  using Keys = std::set<std::string, std::less<>>;

  /// Equal keys, types and bytes; a NaN equals a NaN, as it is stored as a null.
  static bool Same(const Values& one, const Values& other);
};

/// One connection to the save: the database with the statements that write it, all open or all closed, never
/// one without the others. Every result of the engine is checked: a call that fails says so in its result and
/// keeps the engine's reason (`Trouble`), and one that leaves the connection unfit, as a failure to open or
/// to roll back, closes it whole.
class PrefsConnection {
 public:
  using Values = PrefsRows::Values;
  using Value = PrefsRows::Value;

  /// The engine's code, the system's error number where the engine kept one (else 0), `errno` just after the
  /// failure (as the engine does not always keep the system's reason), and its message.
  struct Trouble {
    int code = 0;
    int systemError = 0;
    int lastErrno = 0;
    std::string message;
  };

  PrefsConnection() = default;
  ~PrefsConnection();
  PrefsConnection(const PrefsConnection&) = delete;
  PrefsConnection& operator=(const PrefsConnection&) = delete;

  /// Opens the file, making it if need be, sets it up, adds its rows to `values` and prepares the statements.
  /// Any failure leaves it closed; the result is the engine's code.
  int Open(const std::string& path, Values& values);
  bool IsOpen() const { return database_ != nullptr; }
  /// `keepAsFound` leaves the file as it was found, with no checkpoint of its log.
  void Close(bool keepAsFound = false);

  int Begin();
  /// Stores the key's value, or deletes the key where `values` lacks it.
  int Put(const std::string& key, const Values& values);
  /// Deletes every row, for a file to be written anew from what the game holds.
  int EraseAll();
  int Commit();
  /// Ends a transaction that failed. False when one is still open, as the connection then is closed.
  bool RollBack();
  int Checkpoint();

  /// Every row as it is on the disk now.
  int ReadBack(Values& values);
  /// Marks a file of ours, new or from before there were marks, so that a log of another file is told apart.
  int Stamp();
  /// Writes the file as it is now to `path`, which must be missing or empty.
  int CopyTo(const std::string& path);

  const Trouble& LastTrouble() const { return trouble_; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  int SetUp(const std::string& path, Values& values);
  int ReadRows(Values& values);
  /// Adds every row that can be read, up to the first that cannot.
  int AddRows(Values& values);
  int Execute(const char* sql);
  int Prepare(const char* sql, Statement& statement);
  /// The step's code, or the first failed bind's: done is SQLITE_OK.
  int Run(sqlite3_stmt* statement, int bound);
  /// Keeps the engine's reason for `code`, and passes `code` on.
  int Noted(int code);

  std::unique_ptr<sqlite3, Closer> database_;
  Statement store_;
  Statement erase_;
  Trouble trouble_;
};

}  // namespace nestwell
