/*
 * Tries the saves against a full disk, a deleted file, folder or lock, a save from a newer
 * version, and the rights of other users. Values live in memory and are written to an SQLite file,
 * so most tests spoil the disk, look at what a commit answers and what Refused() tells, then
 * launch again to see what really reached the file. The warnings gathered by the fixture show what
 * was told, and in which order. Some tests fork, to play as a second copy or as a user without the
 * superuser's rights.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/saves/prefs.h"
#include "platform/saves_fixture.h"
#include "platform/services/journal.h"
#include "platform/time/clock.h"

/// The saves on a disk that refuses, on a folder that changes under the game, and beside other users.
namespace nestwell {
namespace {

TEST_F(Saves, AWriteThatTheDiskRefusesIsKeptRetriedAndToldOfUntilTheGameEnds) {
  Launch();
  Prefs::SetInt("coins", 5);
  {
    const FullDisk full;
    Prefs::SetInt("gems", 1);
    // Asked twice, because a refused change must stay pending: a second commit with nothing new
    // still has to fail.
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::DiskFull);
  }
  // The value in memory was kept through the refusal, and the next commit writes it.
  EXPECT_EQ(Prefs::GetInt("gems"), 1);
  EXPECT_TRUE(Prefs::Commit());
  EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::None);
  {
    const FullDisk full;
    Prefs::SetInt("gems", 2);
    // Stopping makes the last try. The disk is still full, so the change to 2 is lost and the
    // launch below finds 1.
    Platform::Stop();
  }
  // The two refused commits do not each add a line: a trouble is told of once, then its end, then
  // the next trouble.
  EXPECT_THAT(warnings_.lines, ElementsAre(AllOf(HasSubstr("cannot save to"), HasSubstr("File too large")),
                                           HasSubstr("written again"), HasSubstr("will try again"),
                                           HasSubstr("the last 1 change cannot be saved")));

  Launch();
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  EXPECT_EQ(Prefs::GetInt("gems"), 1);
}

TEST_F(Saves, ARefusingDiskIsAskedAgainAfterGrowingWaitsButAtOnceWhenACommitIsAskedFor) {
  // With a virtual clock the waits pass by Advance alone, so the test does not sleep and can stop
  // just short of a retry.
  ASSERT_EQ(Platform::Start({.dataFolder = folder_.Path(), .virtualClock = true}), std::nullopt);
  // A frame's commit, so many seconds on, and what the disk then said
  const auto refused_after = [](double seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    {
      // An empty transaction stands for a frame in which nothing new was set; its end must still
      // retry what is pending.
      const Prefs::Transaction together;
    }  // commits as it ends
    return Prefs::Refused();
  };
  {
    const FullDisk full;
    Prefs::SetInt("gems", 1);
  }
  // There is room again by now, but the wait is not over, so the old refusal still stands.
  EXPECT_EQ(refused_after(0), Prefs::Refusal::DiskFull) << "tried again within the first second";
  EXPECT_EQ(refused_after(1), Prefs::Refusal::None);

  {
    const FullDisk full;
    Prefs::SetInt("gems", 2);
    // Each step lands on the next retry: after 1 second, then 2, then 4, then 4 again, where the
    // wait stops growing.
    for (const double seconds : {1, 2, 4, 4}) EXPECT_EQ(refused_after(seconds), Prefs::Refusal::DiskFull);
  }
  EXPECT_EQ(refused_after(3.9), Prefs::Refusal::DiskFull) << "the waits grow to four seconds";
  // 3.9 and 0.1 seconds make up the full wait of 4, and only then is the disk asked again.
  EXPECT_EQ(refused_after(0.1), Prefs::Refusal::None);

  {
    const FullDisk full;
    Prefs::SetInt("gems", 3);
  }
  // No time has passed since the refusal, so this succeeds only because a direct request does not
  // wait for the retry.
  EXPECT_TRUE(Prefs::Sync());
  EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::None);
  Platform::Stop();
  Launch();
  EXPECT_EQ(Prefs::GetInt("gems"), 3);
}

TEST_F(Saves, ACopyWhoseLockIsTakenWritesNothingBesideTheNextCopy) {
  namespace fs = std::filesystem;
  // Either way the running copy still holds a lock, but on a file that no longer has a name, so a
  // second copy can make and lock a new one.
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
    // From here the first copy must not write: its 7 would overwrite the 100 of the copy that now
    // owns the folder.
    Prefs::SetInt("Coins", 7);
    EXPECT_FALSE(Prefs::Commit()) << way;
    EXPECT_FALSE(Prefs::Sync()) << way;
    EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::FolderTaken) << way;
    Kill(second);
    Platform::Stop();
    Launch();
    // Neither the refused commits nor the stop of the first copy may have touched the second one's
    // value.
    EXPECT_EQ(Prefs::GetInt("Coins"), 100) << way;
    Platform::Stop();
  }
  EXPECT_THAT(warnings_.lines, testing::Contains(HasSubstr(".lock was replaced while the game ran")));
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
    // The file must match byte for byte, so even a harmless upgrade or a change of journal mode
    // would fail here.
    EXPECT_TRUE(Files::Read(path_) == bytes) << named;
    // Opening a save in WAL mode the ordinary way would create these two files beside it, which
    // also counts as touching it.
    EXPECT_FALSE(std::filesystem::exists(path_ + "-wal") || std::filesystem::exists(path_ + "-shm")) << named;
    EXPECT_FALSE(std::filesystem::exists(path_ + ".lock")) << named;
  }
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
    // A log beside the save may hold changes that are not yet in the main file, so it has to
    // survive as well.
    ASSERT_FALSE(Files::Write(path_ + "-wal", "the log"));
    make();
    // The child gives up its rights below and must still be able to write here; otherwise the
    // folder would be the trouble, not the save.
    fs::permissions(folder_.Path(), fs::perms::all);
    // The superuser reads whatever it likes, so the game plays as nobody.
    const pid_t game = fork();
    if (game == 0) {
      // The group goes first, because after setuid the process may no longer change it. Exit code
      // 2 marks a failure to drop the rights.
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
      const Failure failure = Start();
      // Leaves by _exit, so the child neither runs the remaining tests nor cleans up what the
      // parent still uses.
      _exit(failure && failure->find("cannot read") != std::string::npos ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << trouble;
    EXPECT_EQ(Files::Read(path_ + "-wal"), "the log") << trouble;
    EXPECT_TRUE(fs::exists(path_)) << trouble;
    // Setting aside is for a damaged save; one that merely cannot be read may be whole, and moving
    // it would lose the player's progress.
    EXPECT_FALSE(fs::exists(path_ + ".damaged")) << trouble;
    EXPECT_FALSE(fs::exists(path_ + ".damaged-wal")) << trouble;
  }
}

TEST_F(Saves, ADataFolderDeletedWhileTheGameRunsIsMadeAgainWithEveryValue) {
  namespace fs = std::filesystem;
  Launch();
  Prefs::SetInt("Level", 3);
  fs::remove_all(folder_.Path());
  // Asking for the folder is enough to have it made again, before anything is saved.
  EXPECT_TRUE(fs::is_directory(Platform::DataFolder()));
  Prefs::SetInt("Coins", 7);
  fs::remove_all(folder_.Path());
  {
    // Here the loss is found by the commit at the end of a transaction, and after the next
    // deletion by Sync() with no new value to write.
    const Prefs::Transaction frame;
    Prefs::SetInt("Gems", 8);
  }
  fs::remove_all(folder_.Path());
  EXPECT_TRUE(Prefs::Sync());

  const pid_t second = fork();
  // The meaning is turned round: the child succeeds when Start() fails, since the lock made anew
  // must keep a second copy out.
  if (second == 0) _exit(Start() ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  waitpid(second, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "a second copy was let in";

  Launch();
  EXPECT_EQ(Prefs::GetInt("Level"), 3);
  EXPECT_EQ(Prefs::GetInt("Coins"), 7);
  EXPECT_EQ(Prefs::GetInt("Gems"), 8);

  // Leaves a fresh change in the log, so that the deletion below takes the main file away and
  // leaves a log that belongs to it.
  Prefs::SetInt("Gems", 9);
  ASSERT_TRUE(fs::exists(path_ + "-wal"));
  fs::remove(path_);  // and not its log, which must not be read as the new file's
  Prefs::SetInt("Coins", 10);
  Launch();
  EXPECT_EQ(Prefs::GetInt("Level"), 3);
  EXPECT_EQ(Prefs::GetInt("Coins"), 10);
  // The 9 was set before the deletion and not again after it, so it comes from the values in
  // memory, all of which are written anew.
  EXPECT_EQ(Prefs::GetInt("Gems"), 9);
  // Four deletions give five warnings: after the first, the folder and then the save are found
  // missing one after the other.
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
    // The first try may already have created the file, so the second must not take its presence
    // for a finished save.
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::DiskFull);
  }
  // There is room again, but nothing has been tried since, so the refusal still stands.
  EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::DiskFull) << "the banner stays until a commit succeeds";
  EXPECT_TRUE(Prefs::Commit());
  EXPECT_EQ(Prefs::Refused(), Prefs::Refusal::None);
  Launch();
  EXPECT_EQ(Prefs::GetInt("Coins"), 1234);
  EXPECT_EQ(Prefs::GetInt("Level"), 7);
  EXPECT_EQ(Prefs::GetInt("Gems"), 3);
  // All three values are at stake, not only the one set last, because the file that held the other
  // two is gone.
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
  // Two values, though only Gems is new: the deleted file held Coins, so the loss is told as
  // everything and not as the last change.
  EXPECT_THAT(warnings_.lines, ElementsAre(HasSubstr("cannot make again"),
                                           HasSubstr("cannot be made again, and all 2 values are lost")));
}

// A lock that could not be looked at for a moment was once taken for a deleted one, and saving
// stopped for the run.
TEST_F(Saves, ALockThatCannotBeLookedAtForAMomentFailsOneSaveAlone) {
  constexpr uid_t kNobody = 65534;
  // The child plays as nobody and has to own the folder, both to save in it and to change its
  // mode.
  ASSERT_EQ(chown(folder_.Path().c_str(), kNobody, kNobody), 0);
  const pid_t game = fork();
  if (game == 0) {
    // The superuser looks at whatever it likes, so the game plays as nobody.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    if (Start()) _exit(3);
    Prefs::SetInt("Coins", 5);
    chmod(folder_.Path().c_str(), 0);  // stat() of the lock now fails with EACCES
    Prefs::SetInt("Coins", 6);
    // The reason matters as much as the refusal: FolderTaken would mean that another copy owns the
    // save, while CannotWrite can pass.
    const bool refused = !Prefs::Commit() && Prefs::Refused() == Prefs::Refusal::CannotWrite;
    chmod(folder_.Path().c_str(), S_IRWXU);
    // With the rights back, the same pending value is written without a new launch.
    const bool saved = Prefs::Commit() && Prefs::Refused() == Prefs::Refusal::None;
    Platform::Stop();
    _exit(!refused ? 4 : !saved ? 5 : EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(game, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "4: not refused as a passing trouble; 5: not saved after";
  // The parent reads the save afresh, which shows that the 6 is on the disk and not just in the
  // child's memory.
  Launch();
  EXPECT_EQ(Prefs::GetInt("Coins"), 6);
}

// Every user of the machine could once read the data folder and the save.
TEST_F(Saves, OnlyThePlayerMayReadTheDataFolderAndItsFiles) {
  namespace fs = std::filesystem;
  // The mask takes in the special bits as well as the permissions. A missing file gives -1, so it
  // cannot pass for one with the right mode.
  const auto mode = [](const fs::path& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
  };
  // A folder that does not exist yet, so the game makes it and its rights are the game's own
  // choice.
  const fs::path data = folder_.Path() / "data";
  ASSERT_EQ(Platform::Start({.dataFolder = data}), std::nullopt);
  // This and the next two calls bring the files into being: the save with its log and lock, the
  // journal and the device's id.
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
    // The save gets its own bytes back, as Coins is read from it at the end; for the others a
    // small text will do.
    ASSERT_FALSE(Files::Write(data / name, name == "prefs.db"s ? Files::Read(data / name).value() : "{}"));
    fs::permissions(data / name, fs::perms(0644));
  }
  fs::permissions(data / "device_id", fs::perms(0644));
  ASSERT_EQ(chown((data / "device_id").c_str(), 65534, 65534), 0);
  fs::permissions(data, fs::perms(0755));
  // The folder already holds a save, so it counts as the game's and its 0755 is narrowed to 0700.
  ASSERT_EQ(Platform::Start({.dataFolder = data}), std::nullopt);
  Journal::Append("links", {{"url", "https://example.com"}});
  for (const char* name : {"prefs.db", "prefs.db.lock", "links.jsonl", "purchases.json"}) {
    EXPECT_EQ(mode(data / name), 0600) << name;
  }
  EXPECT_EQ(mode(data), 0700);
  // The file was given to another user above, so its mode is left as it was while the player's own
  // files are closed.
  EXPECT_EQ(mode(data / "device_id"), 0644) << "another user's";
  EXPECT_EQ(Prefs::GetInt("Coins"), 5);
}

TEST_F(Saves, AFolderThePlayerNamesThatHoldsNoSaveKeepsItsRights) {
  namespace fs = std::filesystem;
  const fs::path home = folder_.Path() / "home";
  fs::create_directories(home);
  // Unlike the folder in the test before, this one exists already and holds no save, so it may
  // serve other purposes.
  fs::permissions(home, fs::perms(0755));
  ASSERT_EQ(Platform::Start({.dataFolder = home}), std::nullopt);
  Prefs::SetInt("Coins", 5);
  struct stat status{};
  ASSERT_EQ(stat(home.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0755u) << "as a home folder named with --data would";
  ASSERT_EQ(stat((home / "prefs.db").c_str(), &status), 0);
  // The folder stays open to others, so the save has to be closed by its own mode.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace nestwell
