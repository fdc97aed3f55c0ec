#include "platform/log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace nestwell::Log {
namespace {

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

}  // namespace

void WriteLine(std::FILE* stream, std::string_view line) noexcept {
  try {
    std::string whole;  // in one piece, so that lines of processes that share the stream do not mix
    whole.reserve(line.size() + 1);
    whole.append(line).push_back('\n');
    std::fwrite(whole.data(), 1, whole.size(), stream);
    std::fflush(stream);
  } catch (...) {
  }
  std::clearerr(stream);  // so that the next line is tried once there is room again
}

void Write(Level level, std::string_view message) noexcept {
  if (level == Level::Error) ++error_count;
  if (level >= printed_level) {
    try {
      WriteLine(stderr, std::string(Prefix(level)).append(message));
    } catch (...) {
    }
  }
  for (std::size_t i = 0; i < Listeners().size(); ++i) {
    try {
      (*Listeners()[i])(level, message);
    } catch (...) {  // a listener that cannot take the line misses it; the others still hear it
    }
  }
}

void SetPrintedLevel(Level level) { printed_level = level; }

int ErrorCount() { return error_count; }

Hook::Hook(Listener listener) : listener_(std::move(listener)) { Listeners().push_back(&listener_); }

Hook::~Hook() { std::erase(Listeners(), &listener_); }

}  // namespace nestwell::Log
