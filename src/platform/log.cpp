#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace nestwell::Log {
namespace {

/// Longer lines are written in parts.
constexpr std::size_t kWholeLineBytes = 2048;

Level printed_level = Level::Warning;
int error_count = 0;

std::vector<const Hook::Listener*>& Listeners() {
  static auto& listeners = *new std::vector<const Hook::Listener*>;  // outlives hooks that are statics
  return listeners;
}

std::string_view Prefix(Level level) {
  switch (level) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}

/// In one piece where it fits, so that the lines of processes that share the stream do not mix; with no
/// allocation, which could fail.
void WriteParts(std::FILE* stream, std::string_view head, std::string_view rest) noexcept {
  std::array<char, kWholeLineBytes> whole;
  if (head.size() + rest.size() < whole.size()) {
    char* end = std::copy(head.begin(), head.end(), whole.data());
    end = std::copy(rest.begin(), rest.end(), end);
    *end++ = '\n';
    std::fwrite(whole.data(), 1, end - whole.data(), stream);
  } else {
    std::fwrite(head.data(), 1, head.size(), stream);
    std::fwrite(rest.data(), 1, rest.size(), stream);
    std::fputc('\n', stream);
  }
  std::fflush(stream);
  std::clearerr(stream);  // so that the next line is tried once there is room again
}

}  // namespace

void WriteLine(std::FILE* stream, std::string_view line) noexcept { WriteParts(stream, "", line); }

void Write(Level level, std::string_view message) noexcept {
  if (level == Level::Error) ++error_count;
  if (level >= printed_level) WriteParts(stderr, Prefix(level), message);
  for (std::size_t i = 0; i < Listeners().size(); ++i) {
    try {
      (*Listeners()[i])(level, message);
    } catch (...) {  // the others still hear the line
      WriteParts(stderr, "a hook of the log failed on: ", message);
    }
  }
}

void SetPrintedLevel(Level level) { printed_level = level; }

int ErrorCount() { return error_count; }

Hook::Hook(Listener listener) : listener_(std::move(listener)) { Listeners().push_back(&listener_); }

Hook::~Hook() { std::erase(Listeners(), &listener_); }

}  // namespace nestwell::Log
