#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/failure.h"
#include "platform/saves/prefs.h"
#include "platform/saves/prefs_connection.h"

namespace nestwell {

/// The SQLite file behind the preference store. One process holds it at a time, and a write is all or
/// nothing. A file that this version cannot write whole, as one with a table or a column of a newer version,
/// is refused before anything is written to it; so is one that is there but cannot be read.
///
/// Once the file has to be written anew from what the game holds (it was deleted under the game, or the
/// connection to it was lost), that stays to be done, and every write and sync fails, until every value is
/// written and read back as it is held. Its sources are split by subject: the file's life here, the lock in
/// `prefs_hold.cpp`, what is set aside in `prefs_aside.cpp`, the check for a newer version in
/// `prefs_schema.cpp`.
class PrefsFile {
 public:
  using Value = PrefsRows::Value;
  using Values = PrefsRows::Values;
  using Keys = PrefsRows::Keys;
  using KeyHash = PrefsRows::KeyHash;

  explicit PrefsFile(std::string path);
  ~PrefsFile();
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  /// Takes the file, creating it if need be, and reads it. A damaged one is moved aside; `values` then
  /// holds the rows that could still be read, which are written to a new file. Any failure leaves the files
  /// as they were found, as far as the disk lets it.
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

  /// Whether the disk may hold none of the values, as the file is still to be made again.
  bool HoldsNothing() const { return anew_ && *anew_ != Anew::Lost; }

  /// Set when `Load` refused a save of a newer version: the language stored in it, or "" where there is none
  /// that can be read.
  const std::optional<std::string>& NewerSaveLanguage() const { return newerLanguage_; }

 private:
  /// Why the file is to be written anew.
  enum class Anew { Deleted, FolderDeleted, Damaged, Lost };

  // prefs_hold.cpp
  [[nodiscard]] Failure Lock();
  [[nodiscard]] Failure CheckHold();
  bool IsGone() const;
  [[nodiscard]] Failure DiskTrouble(std::string_view action, const std::string& path, int error);

  // prefs_aside.cpp
  [[nodiscard]] Failure SetAsideStrayLog();
  [[nodiscard]] Failure StartAfresh(const Values& rescued);
  [[nodiscard]] Failure PutBack(const std::string& aside, Failure failure, bool made_in_place);

  // prefs_schema.cpp
  [[nodiscard]] Failure CheckSchema();
  std::vector<std::string> UnknownToThisVersion(Failure& unreadable);
  std::vector<std::string> ReadUnknown(Failure& unreadable, bool& journal);

  [[nodiscard]] Failure WriteAnew(const Values& values);
  [[nodiscard]] Failure WriteEvery(const Values& values);
  void KeepFilesPrivate();
  bool MakeEmptyPrivately();
  [[nodiscard]] Failure Trouble(std::string_view action);

  std::string path_;
  int lock_ = -1;
  /// Which file the lock is on, so that a lock file deleted or replaced under the game is seen.
  dev_t lockDevice_ = 0;
  ino_t lockInode_ = 0;
  Prefs::Refusal refused_ = Prefs::Refusal::None;
  PrefsConnection connection_;
  /// While the file is still to be written anew; the connection is then closed.
  std::optional<Anew> anew_;
  std::optional<std::string> newerLanguage_;
};

}  // namespace nestwell
