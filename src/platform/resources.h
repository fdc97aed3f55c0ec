#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Read-only files by relative name, such as "art/ui/coin.png": those baked into `res/`, and those of the
/// mounted bundles. A name that is absolute or holds ".." names nothing. `res/` lies beside the program in a
/// build tree; installed, it lies in the game's data folder (share/games/nestwell beside the program's
/// games/).
namespace nestwell::Resources {

/// The bytes of a bundle's files, by name.
using Archive = std::map<std::string, std::string, std::less<>>;

/// The folder of the program's own file.
std::filesystem::path ProgramFolder();

/// The game's own library of that name: beside the program in a build tree, else where the install puts it.
std::filesystem::path LibraryFile(std::string_view name);

/// Replaces the folder of built-in resources.
void SetRoot(std::filesystem::path folder);
const std::filesystem::path& Root();

bool Exists(std::string_view name);

/// The file's bytes, or at most its first `limit`; none when there is no such file.
std::optional<std::string> Read(std::string_view name, std::size_t limit = std::string::npos);

/// The names of all files below `folder`, at any depth, sorted.
std::vector<std::string> List(std::string_view folder);

/// The mounted archive that serves the file; none for a built-in or missing one.
std::shared_ptr<const Archive> ArchiveOf(std::string_view name);

/// Adds the archive's files for as long as the caller keeps it alive. Built-in files win over them.
void Mount(const std::shared_ptr<const Archive>& archive);

}  // namespace nestwell::Resources
