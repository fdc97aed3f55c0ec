#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <sys/types.h>

#include "platform/failure.h"
#include "platform/saves/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace nestwell {

/// The SQLite file behind the preference store. One process holds it at a time, and a write is all or
/// nothing. A file that this version cannot write whole, as one with a table or a column of a newer version,
/// is refused before anything is written to it; so is one that is there but cannot be read.
class PrefsFile {
 public:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  /// A number that is too wide for an int or a float keeps its own width, so that it reads as no value of
  /// either and is kept as it was.
  using Value = std::variant<int, float, std::string, std::int64_t, double>;
  using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  using Keys = std::set<std::string, std::less<>>;

  explicit PrefsFile(std::string path);
  ~PrefsFile();

  /// Takes the file, creating it if need be, and reads it. A damaged one is moved aside; `values` then
  /// holds the rows that could still be read.
  [[nodiscard]] Failure Load(Values& values);

  /// Stores the `changed` keys; those that `values` lacks are deleted. A file deleted since it was opened is
  /// made again, with all the `values`.
  [[nodiscard]] Failure Write(const Values& values, const Keys& changed);

  /// Waits for the disk; a file deleted since it was opened is first made again, with all the `values`.
  [[nodiscard]] Failure Sync(const Values& values);

  /// Copies the file as it is now beside it, as `kept`: `.kept`, or else `.kept-2`..., before a value that
  /// this version cannot read is written over. Leaves `kept` empty when there is no file to copy.
  [[nodiscard]] Failure KeepCopy(std::string& kept);

  /// Why the last write or sync failed.
  Prefs::Refusal Refused() const { return refused_; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  [[nodiscard]] Failure Lock();
  [[nodiscard]] Failure CheckHold(const Values& values);
  [[nodiscard]] Failure CheckSchema();
  std::vector<std::string> UnknownToThisVersion() const;
  [[nodiscard]] Failure SetAsideStrayLog();
  int Connect(Values& values);
  int ReadRows(Values& values);
  void WarnOfOutOfRange(const std::vector<std::string>& named) const;
  void Stamp();
  void Disconnect();
  [[nodiscard]] Failure StartAfresh(const Values& rescued);
  bool IsGone() const;
  [[nodiscard]] Failure Remake(const Values& values);
  [[nodiscard]] Failure WriteAll(const Values& values);
  bool WriteRow(const std::string& key, const Values& values);
  int Execute(const char* sql);
  int Prepare(const char* sql, Statement& statement);
  std::string Trouble(std::string_view action);

  std::string path_;
  int lock_ = -1;
  /// Which file the lock is on, so that a lock file deleted or replaced under the game is seen.
  dev_t lockDevice_ = 0;
  ino_t lockInode_ = 0;
  Prefs::Refusal refused_ = Prefs::Refusal::None;
  std::unique_ptr<sqlite3, Closer> database_;
  Statement store_;
  Statement erase_;
};

}  // namespace nestwell
