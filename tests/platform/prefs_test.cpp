/*
 * Drives the save through starts, stops and kills of the game, and judges it by the values read
 * back, the files left beside it and the warnings logged. A further Launch in a test stands for
 * the next start of the game. Where the game must die without closing its save, Spawn plays in a
 * child process and Kill ends it once it is ready. The file is damaged or edited by hand only
 * while no game has it open.
 */
#include "platform/saves/prefs.h"

#include <cmath>
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/files.h"
#include "platform/saves/persisted.h"
#include "platform/saves_fixture.h"

namespace nestwell {
namespace {

TEST_F(Saves, ValuesKeepTheirTypeAndEveryByteAcrossLaunches) {
  Launch();
  Prefs::SetInt("int", std::numeric_limits<int>::min());
  Prefs::SetFloat("whole", 3);
  Prefs::SetFloat("tenth", 0.1f);
  Prefs::SetFloat("nan", NAN);
  Prefs::SetString("digits", "007");
  // The s suffix keeps what follows the zero byte, so the key is 20 bytes long and the value 3; a
  // key pasted into SQL, or cut at the zero, would not be found again.
  Prefs::SetString("'; DROP TABLE prefs\0"s, "a\0\xff"s);
  Prefs::SetString("", "");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");

  Launch();
  EXPECT_EQ(Prefs::GetInt("int"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetFloat("whole"), 3);
  EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
  // NaN equals nothing, itself included, so it cannot be compared as the others are.
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
  EXPECT_EQ(Prefs::GetString("digits"), "007");
  EXPECT_EQ(Prefs::GetString("'; DROP TABLE prefs\0"s), "a\0\xff"s);
  EXPECT_EQ(Prefs::TypeOf(""), Prefs::Type::String);
  EXPECT_FALSE(Prefs::HasKey("gone"));
  // A value is not converted on reading: the float 3 asked for as an integer gives the fallback,
  // not 3.
  EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
  EXPECT_EQ(Prefs::GetString("int", "fallback"), "fallback");

  Prefs::DeleteAll();
  Launch();
  EXPECT_TRUE(Prefs::Keys().empty());
}

// The child adds one coin a frame and writes a receipt that ends in the same count, so a frame
// that landed by half shows as a receipt that does not match its coins.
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
        // Ready is told only after a whole frame has ended, so each round lands at least one coin;
        // the check that the count grew rests on this.
        if (first) ready();
      }
    });
    // The kill falls 0 to 7999 microseconds after the first frame; the seed repeats the waits, but
    // not the exact moment that they hit.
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

// The write before the frame lands by itself and Commit lands the second. The inner transaction
// ends inside the open frame, so its write still waits for EndFrame, which the kill forestalls.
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
  // SIGKILL lets the first copy clean up nothing, so its claim on the save must end with its
  // process.
  Kill(first);
  Launch();
}

TEST_F(Saves, DamagedFilesAreMovedAsideAndNeverOverwritten) {
  // Both rounds share one folder: the second finds .damaged already taken and must choose
  // .damaged-2 rather than lose the first file.
  for (const std::string& junk : {"first"s + std::string(5000, '?'), "second"s + std::string(5000, '?')}) {
    ASSERT_FALSE(Files::Write(path_, junk));
    Launch();
    Prefs::SetInt("coins", 5);
    // This launch reads the save that replaced the junk; it must add no warning, as only one a
    // round is expected below.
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
  // Coins sorts before every slot key, and 300 slots of 100 bytes put it far from the end of the
  // file, where the damage goes.
  Prefs::SetInt("Coins", 900);
  for (int i = 100; i < 400; ++i) Prefs::SetString("slot" + std::to_string(i), std::string(100, 'x'));
  // Stopped first, so that the writes are in the file itself and not in a log beside it.
  Platform::Stop();
  std::string bytes = Files::Read(path_).value();
  bytes.replace(bytes.size() - 4096, 4096, 4096, '\xff');
  ASSERT_FALSE(Files::Write(path_, bytes));

  Launch();
  // The first launch rescues and warns; the second must find a sound save, so one warning stands
  // for both.
  Launch();
  EXPECT_EQ(Prefs::GetInt("Coins"), 900);
  EXPECT_THAT(warnings_.lines, ElementsAre(HasSubstr("is damaged")));
  EXPECT_TRUE(Files::Read(path_ + ".damaged") == bytes);
}

TEST_F(Saves, AValueOfAnotherTypeIsNamedAndKeptBeforeItIsWrittenOver) {
  // Each text serves twice: as the SQL literal that is inserted, and as what quote() must give
  // back from the kept copy.
  for (const char* coins : {"1000.5", "'1000'"}) {
    std::filesystem::remove_all(folder_.Path());
    // Made opens the file through SQLite, which creates a missing file but not its folder.
    std::filesystem::create_directories(folder_.Path());
    Made(path_, fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                            "INSERT INTO prefs VALUES ('Coins', {}), ('Gems', 'x')",
                            coins)
                    .c_str());
    const std::string bytes = Files::Read(path_).value();
    Launch();
    constexpr Persisted<int> kCoins{"Coins", 525};
    EXPECT_EQ(kCoins, 525);
    // Read twice on purpose: the mismatch is logged once a round, however often the value is read.
    EXPECT_EQ(kCoins, 525);
    // Counts from the default, 525 - 300, and writes over the decimal or text, which must by then
    // have been copied to .kept.
    kCoins -= 300;
    Prefs::SetInt("Gems", 3);
    Platform::Stop();

    sqlite3* kept = nullptr;
    ASSERT_EQ(sqlite3_open((path_ + ".kept").c_str(), &kept), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    // quote() keeps the type visible: the text comes back as '1000' in its quotes, where an
    // integer would have none.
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
    // Read before the launch, which moves the log aside.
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
  // SQLite pairs a log with its database by file name, so the pages of the save with 5 coins could
  // be taken for this one's. The 9 must survive, and only the log is set aside.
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
  // This launch makes the table that the SQL below inserts into.
  Launch();
  Prefs::SetInt("Level", 3);
  Platform::Stop();
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &database), SQLITE_OK);
  // Cut to 32 bits, 4294967301 would read as a believable 5 and the lowest 64-bit integer as 0;
  // 1e300 is beyond a float's range.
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
  // Starts from the default that was read, 525 + 5 = 530, and so replaces the stored number that
  // was too wide.
  coins += 5;
  Launch();
  EXPECT_EQ(coins, 530);
  EXPECT_EQ(Prefs::GetInt("Gems", 200), 200);
}

TEST(Persisted, ReadsAndAssignsLikeAVariable) {
  constexpr Persisted<int> coins{"coins", 525};
  coins += 5;
  // The key is put together at run time, and the value copied is 530, before the decrement takes
  // coins to 529.
  PersistedAt<int>("cop"s + 'y') = coins;
  --coins;
  EXPECT_EQ(coins, 529);
  EXPECT_EQ(Prefs::GetInt("copy"), 530);
  // 529 plus the largest int would overflow; the sum stops at the largest instead.
  coins += std::numeric_limits<int>::max();
  EXPECT_EQ(coins, std::numeric_limits<int>::max());

  constexpr Persisted<std::string> room{"room", "Story1"};
  constexpr Persisted<std::string> last_room{"last room"};
  // Copies the text and not the link to its key, so the later change of room leaves last_room
  // alone.
  last_room = room;
  room = "Story2";
  EXPECT_TRUE(last_room == "Story1" && room != "Story1");

  constexpr Persisted<bool> flag{"flag", true};
  EXPECT_TRUE(flag);
  // 2 reads as false although the default is true: it neither falls back nor counts as true for
  // being nonzero.
  Prefs::SetInt("flag", 2);
  EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace nestwell
