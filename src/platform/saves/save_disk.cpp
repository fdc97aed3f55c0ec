/*
 * Wraps one file system step per function and gives its failure back as the returned errno number.
 * Each step first asks the shared fault, and a nonzero answer is returned before the disk is
 * touched.
 */
#include "platform/saves/save_disk.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/files.h"

namespace nestwell::SaveDisk {
namespace {

// Allocated once and never freed, so a step taken while the program's statics are torn down still
// finds it.
Fault& TheFault() {
  static auto& fault = *new Fault;
  return fault;
}

int Injected(std::string_view step) {
  const Fault& fault = TheFault();
  return fault ? fault(step) : 0;
}

int Result(int status) { return status == 0 ? 0 : errno; }

}  // namespace

int Stat(const std::string& path, struct stat& status) {
  if (const int error = Injected("stat")) return error;
  return Result(stat(path.c_str(), &status));
}

int Rename(const std::string& from, const std::string& to) {
  if (const int error = Injected("rename")) return error;
  return Result(std::rename(from.c_str(), to.c_str()));
}

int Remove(const std::string& path) {
  if (const int error = Injected("remove")) return error;
  return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

int OpenPrivate(const std::string& path, int& file) {
  if (const int error = Injected("open")) return error;
  // Close-on-exec keeps the descriptor out of programs started from the game, which would
  // otherwise hold on to the lock that `PrefsFile::Lock` takes on it.
  file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  return file >= 0 ? 0 : errno;
}

int MakePrivateFolder(const std::filesystem::path& folder) {
  if (const int error = Injected("mkdir")) return error;
  return Files::MakePrivateFolder(folder);
}

int KeepPrivate(const std::string& path) {
  if (const int error = Injected("chmod")) return error;
  return Files::KeepPrivate(path);
}

void SetFault(Fault fault) { TheFault() = std::move(fault); }

}  // namespace nestwell::SaveDisk
