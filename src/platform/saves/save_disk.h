#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/stat.h>

/// The steps on the disk that the saves take outside the database engine: the lock, the looks at whether the
/// files are still there, moving a file aside, making the data folder again, and keeping the files the
/// player's alone. Each returns 0 or the system's error number. A test can make any of them fail, as it can
/// the engine's own through a file system layer of its own (`tests/support/faulty_disk.h`), so that every
/// step of a save's life is tried failing.
namespace nestwell::SaveDisk {

int Stat(const std::string& path, struct stat& status);
int Rename(const std::string& from, const std::string& to);
/// A file that is missing already is no error.
int Remove(const std::string& path);
/// Opens the file, making it if need be, readable and writable by the player alone; into `file`.
int OpenPrivate(const std::string& path, int& file);
/// Makes the folder, and those above it, if need be; the folder itself only the player may enter.
int MakePrivateFolder(const std::filesystem::path& folder);
/// Takes away the rights of others to a file or folder of the player's own; a missing one, or one of someone
/// else's, is left as it is.
int KeepPrivate(const std::string& path);

/// Asked before each step, with the step's name; an error number makes the step fail with it. For tests.
using Fault = std::function<int(std::string_view step)>;
void SetFault(Fault fault);

}  // namespace nestwell::SaveDisk
