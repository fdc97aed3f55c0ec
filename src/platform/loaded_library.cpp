/*
 * Opens a library once, in the constructor, and looks up functions on request. Either failure
 * leaves its reason in error_, which a later success does not clear.
 */
#include "platform/loaded_library.h"

#include <dlfcn.h>

namespace nestwell {
namespace {

std::string LastError(const std::string& fallback) {
  // dlerror also clears its message, so it is read once and kept.
  const char* error = dlerror();
  return error ? error : fallback;
}

}  // namespace

LoadedLibrary::LoadedLibrary(const std::string& file) : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) error_ = LastError(file + " cannot be loaded");
}

void* LoadedLibrary::Symbol(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* const symbol = dlsym(handle_, name);
  if (symbol == nullptr) error_ = LastError(std::string(name) + " is missing");
  return symbol;
}

}  // namespace nestwell
