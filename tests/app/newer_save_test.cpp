/*
 * Checks that a save database the app refuses as too new leads to a screen that says so and stays
 * unchanged throughout. Each test writes the database with Make, goes through the refused start
 * and on to the screen with Show, quits in its own way and ends with ExpectUntouched. That last
 * step compares against the hash and file names recorded by Make, so Make has to run first.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "app/app.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/net/crypto.h"
#include "platform/saves/prefs.h"
#include "platform/temporary_folder.h"
#include "platform/text/localization.h"
#include "play/player.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Optional;

/// A save with a column that this version cannot fill, in a language of the player's choosing.
class NewerSave : public testing::Test {
 protected:
  void Make(const char* language) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &database), SQLITE_OK);
    // The owner column is NOT NULL without a default, so an insert that gives only key and value
    // fails. An empty language adds no third row: Make("") stores just Coins and Level.
    const std::string sql = fmt::format(
        "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value, owner NOT NULL) WITHOUT "
        "ROWID;"
        "INSERT INTO prefs VALUES ('Coins', 1000, 'me'), ('Level', 12, 'me'){}",
        *language ? fmt::format(", ('LocalizationLanguage', '{}', 'me')", language) : "");
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Closing comes before the hash because the last connection to a WAL database, as it closes,
    // moves the log into the main file and removes the files beside it.
    sqlite3_close(database);
    hash_ = Crypto::Sha256(Files::Read(path_).value());
    files_ = Files();
  }

  /// Starts as the game does, which refuses the save, and shows the screen that says so.
  void Show(const std::string& said_in) {
    const App::Options options{.platform = {.dataFolder = folder_.Path(), .virtualClock = true}};
    ASSERT_THAT(App::Start(options), Optional(HasSubstr("comes from a newer version")));
    // After the refused start the language is "French" as stored, or an empty string rather than
    // nullopt for a save without one.
    ASSERT_EQ(Prefs::NewerSaveLanguage(), said_in);
    ASSERT_EQ(App::StartNewerSave(options, *Prefs::NewerSaveLanguage()), std::nullopt);
    Player::RunUntil("the screen", [] { return !Player::FindVisible("NewerSave").empty(); });
    Player::RunFrames(30);
  }

  /// The save stays byte for byte, and nothing is added beside it.
  void ExpectUntouched() {
    // Stopping first puts whatever the shutdown writes or logs under the checks below.
    App::Stop();
    EXPECT_THAT(errors_, testing::IsEmpty());
    EXPECT_EQ(Crypto::Sha256(Files::Read(path_).value()), hash_);
    EXPECT_EQ(Files(), files_);
  }

  // Gives names only, as a set, so the order in which the directory lists them doesn't matter.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) names.insert(entry.path().filename());
    return names;
  }

  TemporaryFolder folder_;
  const std::string path_ = folder_.Path() / "prefs.db";
  std::string hash_;
  std::set<std::string> files_;
  Warnings warnings_;
  std::vector<std::string> errors_;
  // Declared after errors_, which it fills, so it is built later and destroyed sooner.
  Log::Hook hook_{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors_.emplace_back(line);
  }};
};

TEST_F(NewerSave, IsToldInTheSavesLanguageAndTheBackKeyQuitsWithTheSaveUntouched) {
  Make("French");
  Show("French");
  EXPECT_EQ(Localization::CurrentLanguage().name, "French");
  EXPECT_THAT(Player::VisibleTexts(),
              Contains(HasSubstr("Cette sauvegarde vient d'une version plus récente")));
  EXPECT_FALSE(Engine::IsQuitting());
  Player::Back();
  Player::RunFrames();
  EXPECT_TRUE(Engine::IsQuitting());
  ExpectUntouched();
}

TEST_F(NewerSave, IsToldInTheSystemsLanguageWhenTheSaveHasNoneAndItsButtonQuits) {
  Make("");
  Show("");
  EXPECT_THAT(
      Player::VisibleTexts(),
      Contains("This save comes from a newer version of Nestwell. Update the game to go on; your progress "
               "is kept as it is."));
  // False before the tap, so the true below comes from the button.
  EXPECT_FALSE(Engine::IsQuitting());
  Player::Tap("Quit");
  Player::RunFrames();
  EXPECT_TRUE(Engine::IsQuitting());
  ExpectUntouched();
}

}  // namespace
}  // namespace nestwell
