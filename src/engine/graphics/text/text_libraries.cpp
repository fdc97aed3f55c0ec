/*
 * Fills a table with the functions of Pango and cairo, found by name in the library when the table
 * is first asked for.
 */
#include "engine/graphics/text/text_libraries.h"

#include <stdexcept>

namespace nestwell {
namespace {

/// Pango's binding to cairo needs both, and brings them along.
constexpr const char* kLibraryFile = "libpangocairo-1.0.so.0";

TextLibraries Load() {
  LoadedLibrary library(kLibraryFile);
  TextLibraries libraries{};
  bool complete = library.IsLoaded();
// After the first name that is not found, `&&` skips the remaining lookups.
#define NESTWELL_TEXT_FIND(name) complete = complete && library.Find(libraries.name, #name);
  NESTWELL_TEXT_FUNCTIONS(NESTWELL_TEXT_FIND)
#undef NESTWELL_TEXT_FIND
  if (!complete) throw std::runtime_error("Cannot write texts: " + library.Error());
  return libraries;
}

}  // namespace

const TextLibraries& Pango() {
  // If loading throws, nothing is stored, and the next call tries again.
  static const TextLibraries libraries = Load();
  return libraries;
}

}  // namespace nestwell
