#pragma once

#include <string>

/// In a table of a library's functions, listed as X(name): a member with the name and the type of each.
#define NESTWELL_LIBRARY_MEMBER(name) decltype(&::name) name;  // NOLINT(bugprone-macro-parentheses): a name

namespace nestwell {

/// A shared library loaded when the program first needs it, rather than at its start, and never unloaded.
class LoadedLibrary {
 public:
  /// Where it cannot be loaded, `IsLoaded` is false and `Error` says why.
  explicit LoadedLibrary(const std::string& file);

  bool IsLoaded() const { return handle_ != nullptr; }
  const std::string& Error() const { return error_; }

  /// Points `function` at the library's function of that name, or else at null, with the reason kept.
  template <typename Function>
  bool Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(Symbol(name));
    return function != nullptr;
  }

 private:
  void* Symbol(const char* name);

  void* handle_;
  std::string error_;
};

}  // namespace nestwell
