#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"

/// Whole files on disk, read and written without exceptions.
namespace nestwell::Files {

/// The file's bytes, or at most its first `limit`; none when it is not a file that can be read.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t limit = std::string::npos);

/// Creates the folders above it, then replaces the file in one step: a reader never sees half of it. The file
/// is the player's alone (0600), as everything that the game writes is.
[[nodiscard]] Failure Write(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder, and those above it, if need be: one that it makes only the player may enter (0700). One
/// that was there already keeps its rights, since it may be any folder that the player named. 0 or the
/// system's error number.
int MakePrivateFolder(const std::filesystem::path& folder);

/// Takes away every right of others to a file or folder of the player's own, as one made by an earlier
/// version may have given. A missing one, a link, or one of someone else's is left as it is. 0 or the
/// system's error number.
int KeepPrivate(const std::filesystem::path& path);

/// Where to keep a damaged file: `stem`, or else the first of `stem-2`, `stem-3`... that names no file, alone
/// or with any of the `endings`, so that an earlier damaged copy is never overwritten.
std::string UnusedName(const std::string& stem, std::initializer_list<std::string_view> endings = {});

/// Whether a name from outside is safe to join to a folder: one segment, neither hidden nor a parent.
bool IsPlainSegment(std::string_view name);

}  // namespace nestwell::Files
