#include "platform/saves/prefs.h"

#include <cmath>
#include <csignal>
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/saves/persisted.h"
#include "platform/services/journal.h"
#include "platform/temporary_folder.h"
#include "platform/time/clock.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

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

TEST_F(Saves, ValuesKeepTheirTypeAndEveryByteAcrossLaunches) {
  Launch();
  Prefs::SetInt("int", std::numeric_limits<int>::min());
  Prefs::SetFloat("whole", 3);
  Prefs::SetFloat("tenth", 0.1f);
  Prefs::SetFloat("nan", NAN);
  Prefs::SetString("digits", "007");
  Prefs::SetString("'; DROP TABLE prefs\0"s, "a\0\xff"s);
  Prefs::SetString("", "");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");

  Launch();
  EXPECT_EQ(Prefs::GetInt("int"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetFloat("whole"), 3);
  EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
  EXPECT_EQ(Prefs::GetString("digits"), "007");
  EXPECT_EQ(Prefs::GetString("'; DROP TABLE prefs\0"s), "a\0\xff"s);
  EXPECT_EQ(Prefs::TypeOf(""), Prefs::Type::String);
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
  EXPECT_EQ(Prefs::GetString("int", "fallback"), "fallback");

  Prefs::DeleteAll();
  Launch();
  EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(Saves, AKillAtAnyMomentLeavesWholePairs) {
  const auto receipt = [](int coins) { return std::string(5000, 'x') + std::to_string(coins); };
  std::mt19937 random(1);
  int last = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = Spawn([&](auto ready) {
      for (bool first = true;; first = false) {
        Platform::BeginFrame(0);
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
        Prefs::SetString("receipt", receipt(Prefs::GetInt("coins")));
        Platform::EndFrame();
        if (first) ready();
      }
    });
    usleep(random() % 8000);
    Kill(child);

    Launch();
    ASSERT_GT(Prefs::GetInt("coins"), last);
    last = Prefs::GetInt("coins");
    ASSERT_TRUE(Prefs::GetString("receipt") == receipt(last)) << "round " << round;
    Platform::Stop();
  }
  EXPECT_TRUE(warnings_.lines.empty());
}

TEST_F(Saves, AFrameHoldsBackWhatWasNotCommitted) {
  Kill(Spawn([](auto ready) {
    Prefs::SetInt("before the frame", 1);
    Platform::BeginFrame(0);
    Prefs::SetInt("committed", 1);
    Prefs::Commit();
    {
      const Prefs::Transaction inner;
      Prefs::SetInt("held back", 1);
    }
    ready();
  }));
  Launch();
  EXPECT_THAT(Prefs::Keys(), ElementsAre("before the frame", "committed"));
}

TEST_F(Saves, ASecondCopyIsRefusedUntilTheFirstEnds) {
  const pid_t first = Spawn([](auto ready) { ready(); });
  EXPECT_THAT(Start(), Optional(HasSubstr("another copy of the game")));
  Kill(first);
  Launch();
}

TEST_F(Saves, DamagedFilesAreMovedAsideAndNeverOverwritten) {
  for (const std::string& junk : {"first"s + std::string(5000, '?'), "second"s + std::string(5000, '?')}) {
    ASSERT_FALSE(Files::Write(path_, junk));
    Launch();
    Prefs::SetInt("coins", 5);
    Launch();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    Platform::Stop();
  }
  EXPECT_THAT(warnings_.lines, ElementsAre(HasSubstr("is damaged"), HasSubstr("is damaged")));
  EXPECT_EQ(Files::Read(path_ + ".damaged", 5), "first");
  EXPECT_EQ(Files::Read(path_ + ".damaged-2", 6), "second");
}

TEST_F(Saves, RowsBeforeTheDamageAreRescued) {
  Launch();
  Prefs::SetInt("Coins", 900);
  for (int i = 100; i < 400; ++i) Prefs::SetString("slot" + std::to_string(i), std::string(100, 'x'));
  Platform::Stop();
  std::string bytes = Files::Read(path_).value();
  bytes.replace(bytes.size() - 4096, 4096, 4096, '\xff');
  ASSERT_FALSE(Files::Write(path_, bytes));

  Launch();
  Launch();
  EXPECT_EQ(Prefs::GetInt("Coins"), 900);
  EXPECT_THAT(warnings_.lines, ElementsAre(HasSubstr("is damaged")));
  EXPECT_TRUE(Files::Read(path_ + ".damaged") == bytes);
}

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

TEST_F(Saves, AWriteThatTheDiskRefusesIsKeptRetriedAndToldOfUntilTheGameEnds) {
  Launch();
  Prefs::SetInt("coins", 5);
  {
    const FullDisk full;
    Prefs::SetInt("gems", 1);
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::DiskFull);
  }
  EXPECT_EQ(Prefs::GetInt("gems"), 1);
  EXPECT_TRUE(Prefs::Commit());
  EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::None);
  {
    const FullDisk full;
    Prefs::SetInt("gems", 2);
    Platform::Stop();
  }
  EXPECT_THAT(warnings_.lines, ElementsAre(AllOf(HasSubstr("cannot save to"), HasSubstr("File too large")),
                                           HasSubstr("written again"), HasSubstr("will try again"),
                                           HasSubstr("the last 1 change cannot be saved")));

  Launch();
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  EXPECT_EQ(Prefs::GetInt("gems"), 1);
}

TEST_F(Saves, ARefusingDiskIsAskedAgainAfterGrowingWaitsButAtOnceWhenACommitIsAskedFor) {
  ASSERT_EQ(Platform::Start({.dataFolder = folder_.Path(), .virtualClock = true}), std::nullopt);
  // A frame's commit, so many seconds on, and what the disk then said
  const auto refused_after = [](double seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    {
      const Prefs::Transaction together;
    }  // commits as it ends
    return Prefs::Refused();
  };
  {
    const FullDisk full;
    Prefs::SetInt("gems", 1);
  }
  EXPECT_EQ(refused_after(0), Prefs::Refusal::DiskFull) << "tried again within the first second";
  EXPECT_EQ(refused_after(1), Prefs::Refusal::None);

  {
    const FullDisk full;
    Prefs::SetInt("gems", 2);
    for (const double seconds : {1, 2, 4, 4}) EXPECT_EQ(refused_after(seconds), Prefs::Refusal::DiskFull);
  }
  EXPECT_EQ(refused_after(3.9), Prefs::Refusal::DiskFull) << "the waits grow to four seconds";
  EXPECT_EQ(refused_after(0.1), Prefs::Refusal::None);

  {
    const FullDisk full;
    Prefs::SetInt("gems", 3);
  }
  EXPECT_TRUE(Prefs::Sync());
  EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::None);
  Platform::Stop();
  Launch();
  EXPECT_EQ(Prefs::GetInt("gems"), 3);
}

TEST_F(Saves, ACopyWhoseLockIsTakenWritesNothingBesideTheNextCopy) {
  namespace fs = std::filesystem;
  const std::pair<std::string, std::function<void()>> ways[] = {
      {"the lock deleted", [&] { fs::remove(path_ + ".lock"); }},
      {"the data folder deleted", [&] { fs::remove_all(folder_.Path()); }},
  };
  for (const auto& [way, take] : ways) {
    Launch();
    Prefs::SetInt("Coins", 5);
    take();
    const pid_t second = Spawn([](auto ready) {
      Prefs::SetInt("Coins", 100);
      ready();
    });
    Prefs::SetInt("Coins", 7);
    EXPECT_FALSE(Prefs::Commit()) << way;
    EXPECT_FALSE(Prefs::Sync()) << way;
    EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::FolderTaken) << way;
    Kill(second);
    Platform::Stop();
    Launch();
    EXPECT_EQ(Prefs::GetInt("Coins"), 100) << way;
    Platform::Stop();
  }
  EXPECT_THAT(warnings_.lines, testing::Contains(HasSubstr(".lock was replaced while the game ran")));
}

/// A database made with `sql`, then opened by the game.
std::string Made(const std::string& path, const char* sql) {
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
  return Files::Read(path).value_or("");
}

TEST_F(Saves, ASaveOfANewerVersionIsLeftAsItIs) {
  const std::pair<const char*, const char*> newer[] = {
      {"PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value, owner NOT NULL) WITHOUT "
       "ROWID;"
       "INSERT INTO prefs VALUES ('Coins', 1000, 'me')",
       "the column prefs.owner"},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE TABLE rooms(name, coins);"
       "INSERT INTO prefs VALUES ('Coins', 1000)",
       "the table rooms"},
  };
  for (const auto& [sql, named] : newer) {
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directories(folder_.Path());
    const std::string bytes = Made(path_, sql);
    EXPECT_THAT(Start(), Optional(AllOf(HasSubstr(named), HasSubstr("newer version")))) << named;
    EXPECT_TRUE(Files::Read(path_) == bytes) << named;
    EXPECT_FALSE(std::filesystem::exists(path_ + "-wal") || std::filesystem::exists(path_ + "-shm")) << named;
    EXPECT_FALSE(std::filesystem::exists(path_ + ".lock")) << named;
  }
}

TEST_F(Saves, AValueOfAnotherTypeIsNamedAndKeptBeforeItIsWrittenOver) {
  for (const char* coins : {"1000.5", "'1000'"}) {
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directories(folder_.Path());
    Made(path_, fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                            "INSERT INTO prefs VALUES ('Coins', {}), ('Gems', 'x')",
                            coins)
                    .c_str());
    const std::string bytes = Files::Read(path_).value();
    Launch();
    constexpr Persisted<int> kCoins{"Coins", 525};
    EXPECT_EQ(kCoins, 525);
    EXPECT_EQ(kCoins, 525);
    kCoins -= 300;
    Prefs::SetInt("Gems", 3);
    Platform::Stop();

    sqlite3* kept = nullptr;
    ASSERT_EQ(sqlite3_open((path_ + ".kept").c_str(), &kept), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(kept, "SELECT quote(value) FROM prefs WHERE key = 'Coins'", -1, &row, nullptr);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), coins);
    sqlite3_finalize(row);
    sqlite3_close(kept);
  }
  EXPECT_THAT(warnings_.lines,
              ElementsAre(AllOf(HasSubstr("Coins as the decimal 1000.5"), HasSubstr("reads as")),
                          HasSubstr("they are kept as they were, as " + path_ + ".kept"),
                          AllOf(HasSubstr("Coins as the text \"1000\""), HasSubstr("the integer 525")),
                          HasSubstr("they are kept as they were")));
}

TEST_F(Saves, ASaveThatCannotBeReadForAMomentIsNeverSetAside) {
  namespace fs = std::filesystem;
  const std::pair<std::string, std::function<void()>> troubles[] = {
      {"a folder in its place", [&] { fs::create_directory(path_); }},
      {"unreadable",
       [&] {
         ASSERT_FALSE(Files::Write(path_, "SQLite format 3"));
         fs::permissions(path_, fs::perms::none);
       }},
  };
  for (const auto& [trouble, make] : troubles) {
    fs::remove_all(folder_.Path());
    fs::create_directories(folder_.Path());
    ASSERT_FALSE(Files::Write(path_ + "-wal", "the log"));
    make();
    fs::permissions(folder_.Path(), fs::perms::all);
    // The superuser reads whatever it likes, so the game plays as nobody.
    const pid_t game = fork();
    if (game == 0) {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
      const Failure failure = Start();
      _exit(failure && failure->find("cannot read") != std::string::npos ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << trouble;
    EXPECT_EQ(Files::Read(path_ + "-wal"), "the log") << trouble;
    EXPECT_TRUE(fs::exists(path_)) << trouble;
    EXPECT_FALSE(fs::exists(path_ + ".damaged")) << trouble;
    EXPECT_FALSE(fs::exists(path_ + ".damaged-wal")) << trouble;
  }
}

TEST_F(Saves, ALogBesideAFileThatIsNotItsOwnIsKeptAsideAsDamage) {
  namespace fs = std::filesystem;
  const auto killed_game = [&](int coins) {  // leaves its last writes in the log beside the file
    Kill(Spawn([coins](auto ready) {
      Prefs::SetInt("Coins", coins);
      ready();
    }));
    EXPECT_TRUE(fs::exists(path_ + "-wal") && fs::exists(path_ + "-shm"));
  };
  for (const std::string main : {"missing", "empty", "not a database"}) {
    fs::remove_all(folder_.Path());
    killed_game(7);
    const auto log = Files::Read(path_ + "-wal");
    fs::remove(path_);
    if (main != "missing") ASSERT_FALSE(Files::Write(path_, main == "empty" ? "" : main));
    Launch();
    EXPECT_FALSE(Prefs::HasKey("Coins")) << main;
    Platform::Stop();
    EXPECT_EQ(Files::Read(path_ + ".damaged-wal"), log) << main;
    EXPECT_TRUE(fs::exists(path_ + ".damaged-shm")) << main;
  }

  fs::remove_all(folder_.Path());
  killed_game(5);
  const auto other_log = Files::Read(path_ + "-wal").value();
  fs::remove_all(folder_.Path());
  Launch();
  Prefs::SetInt("Coins", 9);
  Platform::Stop();
  ASSERT_FALSE(Files::Write(path_ + "-wal", other_log));
  Launch();
  EXPECT_EQ(Prefs::GetInt("Coins"), 9);
  EXPECT_EQ(Files::Read(path_ + ".damaged-wal"), other_log);
  EXPECT_THAT(warnings_.lines,
              ElementsAre(HasSubstr("is missing or empty, with -wal and -shm beside it"),
                          HasSubstr("is missing or empty, with -wal and -shm beside it"),
                          HasSubstr("is not a save"), HasSubstr("-wal belongs to another file")));
}

TEST_F(Saves, NumbersTooWideForTheirTypeReadAsTheirDefaults) {
  Launch();
  Prefs::SetInt("Level", 3);
  Platform::Stop();
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &database), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database,
                         "INSERT INTO prefs VALUES ('Coins', 3000000000), ('Gems', 4294967301),"
                         " ('lifes', -9223372036854775808), ('volume', 1e300)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);

  Launch();
  constexpr Persisted<int> coins{"Coins", 525};
  EXPECT_EQ(coins, 525);
  EXPECT_EQ(Prefs::GetInt("Gems", 200), 200);
  EXPECT_EQ(Prefs::GetInt("lifes", 5), 5);
  EXPECT_EQ(Prefs::GetFloat("volume", 1), 1);
  EXPECT_EQ(Prefs::GetInt("Level"), 3);
  EXPECT_THAT(warnings_.lines,
              ElementsAre(AllOf(HasSubstr("4 values are out of range"), HasSubstr("Coins (3000000000)"),
                                HasSubstr("Gems (4294967301)"))));
  coins += 5;
  Launch();
  EXPECT_EQ(coins, 530);
  EXPECT_EQ(Prefs::GetInt("Gems", 200), 200);
}

TEST_F(Saves, ADataFolderDeletedWhileTheGameRunsIsMadeAgainWithEveryValue) {
  namespace fs = std::filesystem;
  Launch();
  Prefs::SetInt("Level", 3);
  fs::remove_all(folder_.Path());
  EXPECT_TRUE(fs::is_directory(Platform::DataFolder()));
  Prefs::SetInt("Coins", 7);
  fs::remove_all(folder_.Path());
  {
    const Prefs::Transaction frame;
    Prefs::SetInt("Gems", 8);
  }
  fs::remove_all(folder_.Path());
  EXPECT_TRUE(Prefs::Sync());

  const pid_t second = fork();
  if (second == 0) _exit(Start() ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  waitpid(second, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "a second copy was let in";

  Launch();
  EXPECT_EQ(Prefs::GetInt("Level"), 3);
  EXPECT_EQ(Prefs::GetInt("Coins"), 7);
  EXPECT_EQ(Prefs::GetInt("Gems"), 8);

  Prefs::SetInt("Gems", 9);
  ASSERT_TRUE(fs::exists(path_ + "-wal"));
  fs::remove(path_);  // and not its log, which must not be read as the new file's
  Prefs::SetInt("Coins", 10);
  Launch();
  EXPECT_EQ(Prefs::GetInt("Level"), 3);
  EXPECT_EQ(Prefs::GetInt("Coins"), 10);
  EXPECT_EQ(Prefs::GetInt("Gems"), 9);
  EXPECT_THAT(warnings_.lines, ElementsAre(HasSubstr("data folder"), HasSubstr("prefs.db was deleted"),
                                           HasSubstr("the data folder"), HasSubstr("the data folder"),
                                           HasSubstr("prefs.db was deleted")));
}

// A remake that failed on a full disk once left a file with no table, to which every later commit "saved".
TEST_F(Saves, ASaveRemadeWhileTheDiskIsFullStaysToBeMadeUntilEveryValueIsOnTheDisk) {
  Launch();
  Prefs::SetInt("Coins", 1234);
  Prefs::SetInt("Level", 7);
  std::filesystem::remove(path_);
  {
    const FullDisk full;
    Prefs::SetInt("Gems", 3);
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::DiskFull);
  }
  EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::DiskFull) << "the banner stays until a commit succeeds";
  EXPECT_TRUE(Prefs::Commit());
  EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::None);
  Launch();
  EXPECT_EQ(Prefs::GetInt("Coins"), 1234);
  EXPECT_EQ(Prefs::GetInt("Level"), 7);
  EXPECT_EQ(Prefs::GetInt("Gems"), 3);
  EXPECT_THAT(warnings_.lines, ElementsAre(HasSubstr("cannot make again"), HasSubstr("all 3 values"),
                                           HasSubstr("written again")));
}

TEST_F(Saves, TheLastTryAtTheEndSaysThatAllIsLostWhenTheSaveCannotBeMadeAgain) {
  Launch();
  Prefs::SetInt("Coins", 1234);
  std::filesystem::remove(path_);
  {
    const FullDisk full;
    Prefs::SetInt("Gems", 3);
    Platform::Stop();
  }
  EXPECT_THAT(warnings_.lines, ElementsAre(HasSubstr("cannot make again"),
                                           HasSubstr("cannot be made again, and all 2 values are lost")));
}

// A lock that could not be looked at for a moment was once taken for a deleted one, and saving
// stopped for the run.
TEST_F(Saves, ALockThatCannotBeLookedAtForAMomentFailsOneSaveAlone) {
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(chown(folder_.Path().c_str(), kNobody, kNobody), 0);
  const pid_t game = fork();
  if (game == 0) {
    // The superuser looks at whatever it likes, so the game plays as nobody.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    if (Start()) _exit(3);
    Prefs::SetInt("Coins", 5);
    chmod(folder_.Path().c_str(), 0);  // stat() of the lock now fails with EACCES
    Prefs::SetInt("Coins", 6);
    const bool refused = !Prefs::Commit() && Prefs::Refused() == Prefs::Refusal::CannotWrite;
    chmod(folder_.Path().c_str(), S_IRWXU);
    const bool saved = Prefs::Commit() && Prefs::Refused() == Prefs::Refusal::None;
    Platform::Stop();
    _exit(!refused ? 4 : !saved ? 5 : EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(game, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "4: not refused as a passing trouble; 5: not saved after";
  Launch();
  EXPECT_EQ(Prefs::GetInt("Coins"), 6);
}

// Every user of the machine could once read the data folder and the save.
TEST_F(Saves, OnlyThePlayerMayReadTheDataFolderAndItsFiles) {
  namespace fs = std::filesystem;
  const auto mode = [](const fs::path& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
  };
  const fs::path data = folder_.Path() / "data";
  ASSERT_EQ(Platform::Start({.dataFolder = data}), std::nullopt);
  Prefs::SetInt("Coins", 5);
  Journal::Append("links", {{"url", "https://example.com"}});
  std::ignore = Device::Id();
  for (const char* name :
       {"prefs.db", "prefs.db-wal", "prefs.db-shm", "prefs.db.lock", "links.jsonl", "device_id"}) {
    EXPECT_EQ(mode(data / name), 0600) << name;
  }
  EXPECT_EQ(mode(data), 0700);
  Platform::Stop();

  // As an earlier version left them; one file is someone else's, and is left alone.
  for (const char* name : {"prefs.db", "prefs.db.lock", "links.jsonl", "purchases.json"}) {
    ASSERT_FALSE(Files::Write(data / name, name == "prefs.db"s ? Files::Read(data / name).value() : "{}"));
    fs::permissions(data / name, fs::perms(0644));
  }
  fs::permissions(data / "device_id", fs::perms(0644));
  ASSERT_EQ(chown((data / "device_id").c_str(), 65534, 65534), 0);
  fs::permissions(data, fs::perms(0755));
  ASSERT_EQ(Platform::Start({.dataFolder = data}), std::nullopt);
  Journal::Append("links", {{"url", "https://example.com"}});
  for (const char* name : {"prefs.db", "prefs.db.lock", "links.jsonl", "purchases.json"}) {
    EXPECT_EQ(mode(data / name), 0600) << name;
  }
  EXPECT_EQ(mode(data), 0700);
  EXPECT_EQ(mode(data / "device_id"), 0644) << "another user's";
  EXPECT_EQ(Prefs::GetInt("Coins"), 5);
}

TEST(Persisted, ReadsAndAssignsLikeAVariable) {
  constexpr Persisted<int> coins{"coins", 525};
  coins += 5;
  PersistedAt<int>("cop"s + 'y') = coins;
  --coins;
  EXPECT_EQ(coins, 529);
  EXPECT_EQ(Prefs::GetInt("copy"), 530);
  coins += std::numeric_limits<int>::max();
  EXPECT_EQ(coins, std::numeric_limits<int>::max());

  constexpr Persisted<std::string> room{"room", "Story1"};
  constexpr Persisted<std::string> last_room{"last room"};
  last_room = room;
  room = "Story2";
  EXPECT_TRUE(last_room == "Story1" && room != "Story1");

  constexpr Persisted<bool> flag{"flag", true};
  EXPECT_TRUE(flag);
  Prefs::SetInt("flag", 2);
  EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace nestwell
