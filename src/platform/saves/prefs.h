#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/failure.h"

/// The preference store: integers, floats and texts under one space of keys, which hold all progress.
/// Every write is a save. It commits at once, unless a `Transaction` is open, as one is during each frame:
/// then all its writes land together or not at all. A read of a missing key, or of the wrong type, gives the
/// fallback. Until a file is opened the store lives in memory alone. Main thread only.
namespace nestwell::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

enum class Type { Absent, Int, Float, String };

Type TypeOf(std::string_view key);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Every key, sorted.
std::vector<std::string> Keys();

/// Why the saves are failing, while they are; `None` once a commit succeeds again.
enum class Refusal {
  None,
  DiskFull,
  /// Refused for another reason, as by a folder that was made read-only or a failing disk.
  CannotWrite,
  /// The lock on the data folder is no longer this process's, as when it was deleted and another copy of the
  /// game may have started: nothing more is written there in this run.
  FolderTaken,
};

Refusal Refused();

/// Every key written in this run with the type it was written as, for checking that the save's keys are
/// those that players' saves hold. A write within a `NotRecorded` scope is left out.
std::vector<std::pair<std::string, Type>> WrittenKeys();

class NotRecorded {
 public:
  NotRecorded();
  ~NotRecorded();
  NotRecorded(const NotRecorded&) = delete;
  NotRecorded& operator=(const NotRecorded&) = delete;
};

/// Holds back commits until the outermost one ends.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
};

/// Commits now, even inside a transaction: for what is about to be acknowledged to a service.
/// False when the file refused; the writes are kept and tried again with the next commit. While the file
/// refuses, the commits that come by themselves, at the end of a transaction or of a write outside one, wait
/// a second before trying again, and then longer, up to a few seconds; this one tries at once.
bool Commit();

/// Commits and waits for the disk, so that the saves outlive a power cut too.
bool Sync();

/// Replaces the store with the file's content. A damaged file is moved aside, with a warning.
/// Fails when another process has the file open.
[[nodiscard]] Failure Open(const std::string& path);

/// Set when the last `Open` refused a save of a newer version of the game: the language stored in it, or ""
/// when it holds none that can be read.
std::optional<std::string> NewerSaveLanguage();

/// Whether the last `Open` was refused because another copy of the game holds the folder's lock.
bool FolderTakenAtOpen();

/// Syncs and lets go of the file, leaving an empty store in memory. What cannot be saved even then is said
/// in a warning.
void Close();

}  // namespace nestwell::Prefs
