/*
 * Rethrows the exception in flight to learn its type, so it must be called from within a catch
 * handler.
 */
#include "engine/core/guard.h"

#include <exception>

#include "platform/log.h"

namespace nestwell {

void LogCurrentException(std::string_view during) {
  try {
    throw;
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", during, failure.what());
  } catch (...) {
    Log::Error("{}: unknown exception", during);
  }
}

}  // namespace nestwell
