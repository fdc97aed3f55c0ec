#pragma once

#include <string_view>

namespace nestwell {

/// Logs the exception being handled as an error.
void LogCurrentException(std::string_view during);

/// Runs one callback. If it throws, the error is logged and the game goes on.
template <class Callback>
void Guarded(std::string_view during, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    LogCurrentException(during);
  }
}

}  // namespace nestwell
