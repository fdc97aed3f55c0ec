/*
 * Ends the process with SIGKILL, either at a set number of signalled writes to the data folder or
 * after a set time. `Watch` starts the clock and the count, `Watched` reads both, `Within` draws a
 * moment from such a stretch, and `StrikeAt` arms it.
 */
#include "play/killer.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/time.h"
#include "platform/services/later.h"

namespace nestwell::Killer {
namespace {

double start_seconds = 0;
volatile std::sig_atomic_t writes = 0;
volatile std::sig_atomic_t fatal_write = 0;

void Strike() { std::raise(SIGKILL); }

void CountWrite(int /*signal*/) {
  writes = writes + 1;
  // The count is at least 1 here, so a `fatal_write` of 0 does not match.
  if (writes == fatal_write) Strike();
}

}  // namespace

Moment Moment::Within(Stretch stretch, Random& random) {
  // With 8 writes this gives 1 to 8, the last one included.
  if (stretch.writes > 0 && random.Range(0, 2) == 0) return {.writes = 1 + random.Range(0, stretch.writes)};
  return {.seconds = stretch.seconds * random.Value()};
}

// The folder signals this very thread, which therefore hears of a write before it runs another instruction.
void Watch(const std::filesystem::path& data_folder) {
  start_seconds = Time::Real();
  // The handler comes first, because an unhandled SIGIO would end the process.
  std::signal(SIGIO, CountWrite);
  // Stays open, as closing it would end the notices.
  const int folder = open(data_folder.c_str(), O_RDONLY | O_CLOEXEC);
  const f_owner_ex this_thread{F_OWNER_TID, gettid()};
  if (fcntl(folder, F_NOTIFY, DN_MODIFY | DN_RENAME | DN_MULTISHOT) < 0 ||
      fcntl(folder, F_SETOWN_EX, &this_thread) < 0) {
    throw std::system_error(errno, std::generic_category(), "cannot watch the data folder");
  }
}

Stretch Watched() { return {Time::Real() - start_seconds, writes}; }

void StrikeAt(Moment moment) {
  fatal_write = moment.writes;
  if (moment.writes == 0) Later::Call(moment.seconds, Strike);
}

}  // namespace nestwell::Killer
