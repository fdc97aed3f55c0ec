#pragma once

#include <csignal>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/temporary_folder.h"
#include "support/warnings.h"

namespace nestwell {

// What the saves' tests say their expectations with.
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

/// A game on a data folder of its own, which may be started again and again, or in another process.
class Saves : public testing::Test {
 protected:
  ~Saves() override { Platform::Stop(); }

  Failure Start() { return Platform::Start({.dataFolder = folder_.Path()}); }
  void Launch() { ASSERT_EQ(Start(), std::nullopt); }

  /// Plays in another process, which must be killed. Returns once `play` has called `ready`.
  pid_t Spawn(const std::function<void(std::function<void()> ready)>& play) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
      if (Start()) _exit(1);
      play([&] { EXPECT_EQ(write(ends[1], "!", 1), 1); });
      while (true) pause();
    }
    close(ends[1]);
    char signal = 0;
    EXPECT_EQ(read(ends[0], &signal, 1), 1);
    close(ends[0]);
    return child;
  }

  static void Kill(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  TemporaryFolder folder_;
  const std::string path_ = folder_.Path() / "prefs.db";
  Warnings warnings_;
};

/// Refuses every write that would make a file grow, as a full disk does, and binds the superuser too.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &room_);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{0, room_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &room_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit room_{};
};

/// A database made with `sql`, then opened by the game.
inline std::string Made(const std::string& path, const char* sql) {
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
  return Files::Read(path).value_or("");
}

}  // namespace nestwell
