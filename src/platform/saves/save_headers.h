#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"

/// The first bytes of a save and of the write-ahead log beside it, read as plain bytes before the database
/// engine is let near them, to tell a save of ours from a missing one, from another file and from a log that
/// belongs to another save. A save that is there but cannot be read is never taken for a missing one.
namespace nestwell::SaveHeaders {

/// Where in a database's header lies the number that marks one save of ours as itself: the "user version",
/// which the format leaves to its user.
constexpr std::size_t kStampOffset = 60;

struct Main {
  /// Missing or empty.
  bool empty = true;
  bool isDatabase = false;
  /// Zero when unmarked, or when not a database.
  std::uint32_t stamp = 0;
};

/// Fails only when the file is there and cannot be read, as when it is refused (EACCES) or the disk fails
/// (EIO): a moment later it may read well.
[[nodiscard]] Failure ReadMain(const std::string& path, Main& main);

/// The stamp of the last copy of the first page in a write-ahead log, if it holds one.
std::optional<std::uint32_t> StampInLog(const std::string& path);

}  // namespace nestwell::SaveHeaders
