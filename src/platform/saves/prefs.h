#pragma once

#include <string>
#include <string_view>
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

/// Holds back commits until the outermost one ends.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
};

/// Commits now, even inside a transaction: for what is about to be acknowledged to a service.
/// False when the file refused; the writes are kept and tried again with the next commit.
bool Commit();

/// Commits and waits for the disk, so that the saves outlive a power cut too.
bool Sync();

/// Replaces the store with the file's content. A damaged file is moved aside, with a warning.
/// Fails when another process has the file open.
[[nodiscard]] Failure Open(const std::string& path);

/// Syncs and lets go of the file, leaving an empty store in memory.
void Close();

}  // namespace nestwell::Prefs
