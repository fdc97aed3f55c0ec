/*
 * Wraps file system and POSIX calls so that failures come back as values: an empty optional from
 * Read, a sentence from Write, an error number from the two functions that deal with access
 * rights. The functions keep no state between calls.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nestwell::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& path, std::size_t limit) {
  std::error_code error;
  const std::size_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(std::min(size, limit), '\0');
  // A file that has shrunk since its size was taken fails here rather than giving a text padded
  // with zeros. An empty file gives an empty text.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

Failure Write(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  // In the same folder as the target, so that the rename stays within one file system and can
  // replace the file in one step.
  const fs::path draft = path.string() + ".part";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  bool whole = file >= 0 && fchmod(file, S_IRUSR | S_IWUSR) == 0;  // an old draft may have had looser rights
  // A single write may take only part of the bytes, so the loop goes on from where it stopped. An
  // interrupted call is simply tried again.
  for (std::size_t written = 0; whole && written < bytes.size();) {
    const ssize_t now = write(file, bytes.data() + written, bytes.size() - written);
    if (now < 0 && errno == EINTR) continue;
    whole = now > 0;
    if (whole) written += static_cast<std::size_t>(now);
  }
  // Kept because close may change errno, and a failed write should be reported with its own
  // reason.
  const int write_error = errno;
  if (file >= 0 && close(file) != 0) whole = false;
  if (!whole) errno = write_error;
  if (whole && std::rename(draft.c_str(), path.c_str()) == 0) return std::nullopt;

  // Composed before the draft is removed, since the removal may change errno too.
  std::string failure = fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
  fs::remove(draft, error);
  return failure;
}

int MakePrivateFolder(const fs::path& folder) {
  std::error_code error;
  const fs::path made = folder.has_filename() ? folder : folder.parent_path();  // "a/b/" is "a/b"
  if (made.has_parent_path()) fs::create_directories(made.parent_path(), error);
  if (mkdir(made.c_str(), S_IRWXU) == 0) return 0;
  // An existing name is good enough only if it is a folder, or a link to one.
  if (errno != EEXIST) return errno;
  return fs::is_directory(made, error) ? 0 : ENOTDIR;
}

int KeepPrivate(const fs::path& path) {
  struct stat found{};
  if (lstat(path.c_str(), &found) != 0) return errno == ENOENT ? 0 : errno;
  const bool loose = (found.st_mode & (S_IRWXG | S_IRWXO)) != 0;
  if (!loose || found.st_uid != geteuid() || S_ISLNK(found.st_mode)) return 0;
  // O_NOFOLLOW refuses a link put there since lstat, and O_NONBLOCK keeps the open from waiting on
  // a pipe.
  const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file < 0) return errno == ENOENT ? 0 : errno;
  struct stat status{};
  int error = fstat(file, &status) == 0 ? 0 : errno;
  // Device and inode together identify a file, so the rights are changed only on the one that was
  // examined above.
  const bool same = error == 0 && status.st_dev == found.st_dev && status.st_ino == found.st_ino;
  // The mask keeps the owner's rights as they are: 0644 becomes 0600, and 0755 becomes 0700.
  if (same && fchmod(file, status.st_mode & S_IRWXU) != 0) error = errno;  // else replaced meanwhile
  close(file);
  return error;
}

std::string UnusedName(const std::string& stem, std::initializer_list<std::string_view> endings) {
  // A name is taken even if only one with an ending exists: with the ending ".txt", an existing
  // "a.txt" turns "a" into "a-2".
  const auto is_taken = [&endings](const std::string& name) {
    std::error_code ignored;
    if (fs::exists(name, ignored)) return true;
    return std::ranges::any_of(
        endings, [&](std::string_view ending) { return fs::exists(name + std::string(ending), ignored); });
  };
  std::string name = stem;
  for (int n = 2; is_taken(name); ++n) name = fmt::format("{}-{}", stem, n);
  return name;
}

bool IsPlainSegment(std::string_view name) {
  const auto is_unsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  // The leading dot rules out "." and ".." along with hidden names.
  return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, is_unsafe);
}

}  // namespace nestwell::Files
