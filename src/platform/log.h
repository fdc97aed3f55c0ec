#pragma once

#include <cstdio>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The debug log. Warnings and errors go to standard error; ordinary lines only when asked for.
/// A warning is trouble from outside that the game copes with (a bad save, a dead server). An error is a
/// fault of our own: the tools and tests fail on it.
/// Nothing here throws: telling of trouble must never make more, so a line that cannot be made or written
/// (standard error on a full disk, a closed pipe) is dropped. Errors are counted all the same.
namespace nestwell::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message) noexcept;

template <class... Args>
void Print(Level level, fmt::format_string<Args...> format, Args&&... args) noexcept {
  try {
    Write(level, fmt::vformat(format, fmt::make_format_args(args...)));
  } catch (...) {
    Write(level, "(a line of the log could not be made)");
  }
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) noexcept {
  Print(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) noexcept {
  Print(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) noexcept {
  Print(Level::Error, format, std::forward<Args>(args)...);
}

/// Writes one line, outside the log, to a stream such as standard error, where a program says how a command
/// line or a script went wrong. Dropped, as a line of the log is, when it cannot be written.
void WriteLine(std::FILE* stream, std::string_view line) noexcept;

template <class... Args>
void PrintLine(std::FILE* stream, fmt::format_string<Args...> format, Args&&... args) noexcept {
  try {
    WriteLine(stream, fmt::vformat(format, fmt::make_format_args(args...)));
  } catch (...) {
    WriteLine(stream, "(a line could not be made)");
  }
}

/// Lines below this level are not printed. Hooks hear every line.
void SetPrintedLevel(Level level);

/// How many errors this process has logged.
int ErrorCount();

/// Hears every line for as long as it lives.
class Hook {
 public:
  using Listener = std::function<void(Level, std::string_view)>;

  explicit Hook(Listener listener);
  ~Hook();
  Hook(const Hook&) = delete;
  Hook& operator=(const Hook&) = delete;

 private:
  Listener listener_;
};

}  // namespace nestwell::Log
