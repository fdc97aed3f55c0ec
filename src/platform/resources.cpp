/*
 * Looks a name up first as a regular file below the root folder, then in the mounted archives,
 * oldest mount first. The archives are held by weak references, so one drops out of every lookup
 * once its last owner lets go. Reading, listing and mounting share that list and the one root
 * folder.
 */
#include "platform/resources.h"

#include <algorithm>

#include "platform/files.h"

namespace nestwell::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<std::weak_ptr<const Archive>> mounted;

/// The folder or file beside the program, as in a build tree; failing that, where an install puts it, which
/// is `installed` relative to the program's folder so that any prefix works.
fs::path Locate(std::string_view name, std::string_view installed) {
  std::error_code missing;
  if (fs::path beside = ProgramFolder() / name; fs::exists(beside, missing)) return beside;
  return (ProgramFolder() / installed / name).lexically_normal();
}

fs::path& RootFolder() {
  // Located once, at first use; later lookups see only what SetRoot assigns.
  static fs::path root = Locate("res", NESTWELL_INSTALLED_DATA);
  return root;
}

// An absolute name must be refused because joining it to the root would replace the root. The test
// for ".." is by text, so "a..b.png" is refused too.
bool IsPlainName(std::string_view name) {
  return !name.empty() && !name.starts_with('/') && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool IsBuiltIn(std::string_view name) {
  std::error_code ignored;
  return IsPlainName(name) && fs::is_regular_file(Root() / name, ignored);
}

std::shared_ptr<const Archive> FindMounted(std::string_view name) {
  for (const auto& entry : mounted) {
    // The locked pointer is returned, so the archive outlives the caller's use of the entry found
    // in it.
    if (auto archive = entry.lock(); archive && archive->contains(name)) return archive;
  }
  return nullptr;
}

}  // namespace

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path LibraryFile(std::string_view name) { return Locate(name, NESTWELL_INSTALLED_LIBRARIES); }

void SetRoot(fs::path folder) { RootFolder() = std::move(folder); }

const fs::path& Root() { return RootFolder(); }

bool Exists(std::string_view name) { return IsBuiltIn(name) || FindMounted(name) != nullptr; }

std::optional<std::string> Read(std::string_view name, std::size_t limit) {
  if (IsBuiltIn(name)) return Files::Read(Root() / name, limit);
  if (const auto archive = FindMounted(name)) return archive->find(name)->second.substr(0, limit);
  return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> names;
  if (!IsPlainName(folder)) return names;

  std::error_code missing;
  // With the error code, a folder absent from the root gives an empty walk instead of throwing,
  // and the archives are still searched.
  for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, missing)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(Root()).generic_string());
  }
  // The slash keeps "art" from matching "artist/a.png".
  const std::string prefix = std::string(folder) + '/';
  for (const auto& entry : mounted) {
    const auto archive = entry.lock();
    if (!archive) continue;
    for (const auto& [name, bytes] : *archive) {
      if (name.starts_with(prefix)) names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  // A name both built in and mounted is listed once; unique drops only neighbours, hence the sort
  // before it.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::shared_ptr<const Archive> ArchiveOf(std::string_view name) {
  return IsBuiltIn(name) ? nullptr : FindMounted(name);
}

void Mount(const std::shared_ptr<const Archive>& archive) {
  std::erase_if(mounted, [](const auto& entry) { return entry.expired(); });
  mounted.push_back(archive);
}

}  // namespace nestwell::Resources
