#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The debug log. Warnings and errors go to standard error; ordinary lines only when asked for.
/// A warning is trouble from outside that the game copes with (a bad save, a dead server). An error is a
/// fault of our own: the tools and tests fail on it.
namespace nestwell::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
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
