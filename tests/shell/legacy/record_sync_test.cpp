/*
 * These cases cover the path of saved progress from the old save files into preferences, and from
 * the device to the account backend and back. The fixture writes saves before launching, signs in
 * through the buttons and compares three places: the files, the preferences and the server's
 * records. Where both sides hold differing progress the player picks one, and the other is
 * replaced as a whole. A failure anywhere on the way must leave both sides as they were and the
 * device marked as not synced.
 */
#include <gmock/gmock.h>

#include "base/saves/kest_player_prefs.h"
#include "engine/scene/scenes.h"
#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/services/accounts.h"
#include "platform/settings.h"
#include "server/content_server.h"
#include "support/menu_test.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

using Accounts::Records;
using testing::Contains;
using testing::IsSupersetOf;

// A value returned by the write is an error, hence the negated assertion. A failed assertion here
// leaves only this helper, not the case that called it.
void WriteSave(const std::string& name, std::string_view text) {
  ASSERT_FALSE(Files::Write(Platform::DataFolder() / (name + ".es3"), text));
}

std::optional<std::string> ReadSave(const std::string& name) {
  return Files::Read(Platform::DataFolder() / (name + ".es3"));
}

using OldSaveConversion = MenuTest;

// Whole numbers become integers even when quoted, while fractions, booleans and numbers beyond 32
// bits, such as 3000000000, are kept as text. Lists and entries without a value object are
// dropped. The same key occurs in several files, and the expected 10 shows that rooms are taken in
// numeric order, since alphabetical order would end with Story2, and that Story71 is not taken.
TEST_F(OldSaveConversion, CopiesEachSoundFileOnceAndChangesNone) {
  const std::map<std::string, std::string> files = {
      {"SaveData",
       R"({"Level": {"value": 57}, "Gems": {"value": "31"}, "Half": {"value": 0.5}, "On": {"value": true},
                       "Huge": {"value": 3000000000}, "List": {"value": [1]}, "Bare": 4, "Sofa": {"value": 1}})"},
      {"Story2", R"({"Sofa": {"value": 2}})"},
      {"Story3", R"({"Lamp": {"val)"},
      {"Story4", "[1, 2]"},
      {"Story10", R"({"Sofa": {"value": 10}})"},
      {"Story71", R"({"Sofa": {"value": 71}})"},
  };
  // The files must exist before the launch, which is when they are converted.
  for (const auto& [name, text] : files) WriteSave(name, text);
  const Warnings warnings;
  Launch();

  for (const auto& [key, value] : {std::pair{"Level", 57}, {"Gems", 31}, {"Sofa", 10}}) {
    EXPECT_EQ(Prefs::GetInt(key), value) << key;
  }
  for (const auto& [key, text] : {std::pair{"Half", "0.5"}, {"On", "true"}, {"Huge", "3000000000"}}) {
    EXPECT_EQ(Prefs::GetString(key), text);
  }
  for (const char* key : {"List", "Bare", "Lamp", "initialValuesSet"})
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  // As many warnings as there are malformed files: Story3 breaks off in the middle and Story4 is
  // not an object.
  EXPECT_EQ(warnings.lines.size(), 2u);
  for (const auto& [name, text] : files) EXPECT_EQ(ReadSave(name), text);

  // A second conversion must not bring back the old 57 over progress made since.
  GameConstants::Level = 58;
  KestPlayerPrefs::EasySaveToPlayerPrefs();
  EXPECT_EQ(GameConstants::Level, 58);
}

class RecordSync : public MenuTest {
 protected:
  static constexpr const char* kPlayer = "player-tester";
  static constexpr const char* kGeneralSave = R"({"Coins": {"value": 700}, "Level": {"value": 4}})";
  // What an upload should produce: the general save and the room's save merged into one flat set,
  // with every value as text.
  static inline const Records kOnDevice = {{"Coins", "700"}, {"Level", "4"}, {"Sofa", "1"}};
  // The foreign device id makes this a conflict with the local saves. One value is deliberately
  // not a number, to check that it is carried over as text.
  static inline const Records kFromElsewhere = {{"deviceID", "elsewhere"},
                                                {"Coins", "9000"},
                                                {"Gems", "many"},
                                                {"Level", "8"},
                                                {"lastUnlockedRoom", "2"}};

  void SetUp() override {
    MenuTest::SetUp();
    // Both saves are written before the launch so that the conversion finds them.
    KestPlayerPrefs::SetRawData(kGeneralSave);
    WriteSave("Story1", R"({"Sofa": {"value": 1}})");
    Launch("Workshop");
  }

  // Frames have to run for a call to finish, so this keeps the game going until the answer is
  // there.
  static Accounts::Answer AnswerTo(const Accounts::Call& call) {
    Player::RunUntil("an answer", [&call] { return call.IsDone(); });
    return call.Result();
  }

  // This goes through the same service as the game, so the device must be online and the read
  // route untouched when it is called.
  static Records OnServer() { return AnswerTo(Accounts::ReadRecords(kPlayer)).records; }

  static void PutOnServer(const Records& records) {
    ASSERT_FALSE(AnswerTo(Accounts::WriteRecords(kPlayer, {records.begin(), records.end()})).error);
  }

  // The reply is captured by copy because the route goes on answering after this function has
  // returned.
  static void Answer(const std::string& operation, const ContentServer::Reply& reply) {
    ContentServer::AddRoute("/backend/*/" + operation, [reply](const ContentServer::Call&) { return reply; });
  }

  // The records must be on the server before the sign-in, which is when the two sides are
  // compared. The half second lets the popup settle before its buttons are tapped.
  static void SignInToConflict() {
    PutOnServer(kFromElsewhere);
    Player::Tap("SignIn");
    Await("Conflict");
    Player::RunSeconds(0.5);
  }

  // Whatever way led here, neither the conflict popup nor the waiting screen may be left on top.
  static void AwaitMenu() {
    Player::RunUntil("the menu", [] { return Scenes::IsLoaded("Menu"); });
    EXPECT_FALSE(IsShown("Conflict"));
    EXPECT_FALSE(IsShown("Syncing"));
  }

  // Success is not checked here, since several cases expect that nothing is sent.
  static void Upload() {
    KestPlayerPrefs::UploadDeviceData();
    Player::RunSeconds(1);
  }

  // The save is compared as raw text, so even a rewrite with the same values would show.
  static void ExpectDeviceUntouched() {
    EXPECT_EQ(KestPlayerPrefs::GetRawData(), kGeneralSave);
    EXPECT_EQ(GameConstants::Coins, 700);
    EXPECT_EQ(KestPlayerPrefs::DataSynced, 0);
  }
};

// Uploads count only while signed in. One made beforehand leaves the server empty, and after the
// account is toggled off again the new Lamp entry must not arrive.
TEST_F(RecordSync, UploadsTheOldFilesOnlyOnceSignedIn) {
  Upload();
  EXPECT_EQ(OnServer(), Records{});

  Player::Tap("SignIn");
  AwaitMenu();
  Upload();
  EXPECT_EQ(OnServer(), kOnDevice);
  EXPECT_EQ(KestPlayerPrefs::DataSynced, 1);
  EXPECT_EQ(KestPlayerPrefs::playFabUserID.Get(), kPlayer);

  KestPlayerPrefs::ToggleFacebookAccount();
  WriteSave("Story2", R"({"Lamp": {"value": 1}})");
  Upload();
  EXPECT_EQ(OnServer(), kOnDevice);
}

TEST_F(RecordSync, FindsNoConflictWithItsOwnSyncedRecords) {
  PutOnServer({{"deviceID", Device::Id()}});
  // The records carry this device's own id and the device counts as synced, so the sign-in must
  // lead to the menu without a question.
  KestPlayerPrefs::DataSynced = 1;
  Player::Tap("SignIn");
  AwaitMenu();
}

TEST_F(RecordSync, KeepingTheDeviceReplacesTheRecords) {
  SignInToConflict();
  // The backend's stored room 2 is shown as Room 3, and its coins get a thousands separator.
  EXPECT_THAT(Player::VisibleTexts(), IsSupersetOf({"700", "4", "Room 2", "9,000", "200", "8", "Room 3"}));
  Player::Tap("Device/Keep");
  AwaitMenu();
  // Equality shows a replacement and not a merge: Gems and the foreign device id are gone from the
  // server.
  EXPECT_EQ(OnServer(), kOnDevice);
  EXPECT_EQ(KestPlayerPrefs::DataSynced, 1);
}

TEST_F(RecordSync, KeepingTheBackendReplacesTheSaves) {
  SignInToConflict();
  Player::Tap("Cloud/Keep");
  AwaitMenu();
  EXPECT_EQ(GameConstants::Coins, 9000);
  EXPECT_EQ(Prefs::GetString("Gems"), "many");
  EXPECT_EQ(KestPlayerPrefs::DataSynced, 1);
  // The general save is deleted and the room's file is reduced to a clear marker, so old values
  // cannot be converted again over the chosen ones.
  EXPECT_EQ(ReadSave("SaveData"), std::nullopt);
  EXPECT_EQ(ReadSave("Story1"), R"({"clear":{"value":1}})");
}

// One way for the backend to fail: which side the player keeps, which operation goes wrong and
// what it then answers.
struct Outage {
  std::string name;
  std::string keep;
  std::string operation;
  ContentServer::Reply reply;

  // The test framework finds this overload and prints the short name in place of the raw bytes of
  // the struct.
  friend void PrintTo(const Outage& outage, std::ostream* out) { *out << outage.name; }
};

class RecordSyncOutage : public RecordSync, public testing::WithParamInterface<Outage> {};

TEST_P(RecordSyncOutage, LosesNothingOnEitherSide) {
  SignInToConflict();
  // The server's file is read directly, because the reads themselves may be answered wrongly once
  // the route is replaced.
  const auto records_file = Platform::DataFolder() / "backend" / (std::string(kPlayer) + ".json");
  const auto records = Files::Read(records_file);
  // The bad answer is put in only now, since signing in and finding the conflict need working
  // reads.
  Answer(GetParam().operation, GetParam().reply);
  Player::Tap(GetParam().keep + "/Keep");
  AwaitMenu();
  // The choice has failed, so a later upload must not push the device's saves over the records
  // either.
  Upload();
  ExpectDeviceUntouched();
  EXPECT_EQ(Files::Read(records_file), records);
}

// The replies range from plain error codes to well-formed answers without records, with a value of
// the wrong type or with another player's id. Keeping the device must also hold back when the
// server's answer cannot be read.
INSTANTIATE_TEST_SUITE_P(
    , RecordSyncOutage,
    testing::Values(
        Outage{"Down", "Cloud", "read", {.status = 503}},
        Outage{"Empty", "Cloud", "read", {R"({"id": "p"})"}},
        Outage{"Garbled", "Cloud", "read", {R"({"id": "p", "records": {"Coins": []}})"}},
        Outage{"AnotherPlayers", "Cloud", "read", {R"({"id": "player-other", "records": {"Coins": "1"}})"}},
        Outage{"Unreadable", "Device", "read", {"<html>"}},
        Outage{"ReadOnly", "Device", "write", {.status = 500}}));

class RecordSyncOffline : public RecordSync, public testing::WithParamInterface<const char*> {};

TEST_P(RecordSyncOffline, AnAnswerThatNeverComesChangesNeitherSide) {
  SignInToConflict();
  // The records are fetched while the device is still online, and it goes online again below
  // before they are compared.
  const Records records = OnServer();
  Device::SetOnline(false);
  Player::Tap(std::string(GetParam()) + "/Keep");
  AwaitMenu();
  ExpectDeviceUntouched();
  Device::SetOnline(true);
  EXPECT_EQ(OnServer(), records);
}

// The generator names the cases Cloud and Device, where the default would be plain indices.
INSTANTIATE_TEST_SUITE_P(, RecordSyncOffline, testing::Values("Cloud", "Device"),
                         [](const auto& keep) { return std::string(keep.param); });

TEST_F(RecordSync, AFailedUploadDoesNotCountAsSynced) {
  Player::Tap("SignIn");
  AwaitMenu();
  Device::SetOnline(false);
  Upload();
  ExpectDeviceUntouched();
}

TEST_F(RecordSync, ARefusedSignInGoesOnToTheMenu) {
  // The setting must be in place before the first sign-in, as it supplies the user name that is
  // refused.
  ASSERT_FALSE(Settings::Override(R"({"accounts": {"social_user": "../prefs"}})"));
  const Warnings warnings;
  Player::Tap("SilentLogin");
  Player::Tap("SignIn");
  AwaitMenu();
  EXPECT_FALSE(KestPlayerPrefs::playFabSignedIn);
  EXPECT_THAT(warnings.lines, Contains("Failed to authenticate"));
}

TEST_F(RecordSync, WritesAndLogsSingleRecords) {
  KestPlayerPrefs& store = *KestPlayerPrefs::instance;
  Player::Tap("SignIn");
  AwaitMenu();
  store.StartTask(store.SetUserDataGrouped({{"Pet", "cat"}, {"Hat", "red"}}));
  // The counter is watched to learn that the grouped upload is finished, so that the removal below
  // cannot overtake it.
  Player::RunUntil("the upload", [&store] { return store.counter == 1; });
  // An entry without a value removes its key, which leaves only Pet on the server.
  store.StartTask(store.SetUserData({{"Hat", std::nullopt}}));
  Player::RunSeconds(0.2);
  EXPECT_EQ(OnServer(), (Records{{"Pet", "cat"}}));

  std::vector<std::string> lines;
  // The hook is connected after the uploads, so only lines logged from here on are collected.
  const Log::Hook hook([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
  store.StartTask(store.GetUserStringWithKey("Pet"));
  KestPlayerPrefs::LoadRawData();
  Player::RunSeconds(0.2);
  EXPECT_THAT(lines, IsSupersetOf({"cat", "Coins: 700"}));
}

}  // namespace
}  // namespace nestwell
