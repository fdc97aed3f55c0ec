#include "platform/log.h"

#include <cstdio>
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

void Write(Level level, std::string_view message) {
  if (level == Level::Error) ++error_count;
  if (level >= printed_level) fmt::print(stderr, "{}{}\n", Prefix(level), message);
  for (std::size_t i = 0; i < Listeners().size(); ++i) (*Listeners()[i])(level, message);
}

void SetPrintedLevel(Level level) { printed_level = level; }

int ErrorCount() { return error_count; }

Hook::Hook(Listener listener) : listener_(std::move(listener)) { Listeners().push_back(&listener_); }

Hook::~Hook() { std::erase(Listeners(), &listener_); }

}  // namespace nestwell::Log
