/*
 * Imports an earlier version's save entries into the preference store and settles which side wins
 * when the device and the player's backend records disagree. Signing in leads to reading the
 * records and then to a comparison, which either lets the start-up go on or opens the conflict
 * panel for one of two answers. The requests run as coroutines that share state through the
 * component: conflictResolved gates uploads, and checkedDataOnce keeps the start-up from going on
 * twice.
 */
#include <vector>

#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "base/saves/old_saves.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/services/accounts.h"
#include "platform/text/numbers.h"

namespace nestwell {
namespace {

using Accounts::Answer;

constexpr Persisted<int> kDataConverted{"dataConverted"};
constexpr Persisted<int> kLastUnlockedRoom{"lastUnlockedRoom", 1};

/// An old save has hundreds of entries, and each request holds a connection.
constexpr std::size_t kRequestsAtOnce = 8;

/// Waits for the answer, and logs it when it is an error.
Task Receive(Accounts::Call call, Answer* answer) {
  // The lambda can refer to `call` across the wait because a coroutine keeps its parameters in its
  // own frame. `answer` has to outlive the wait too, so callers await this with a local of their
  // own.
  co_await Until([&call] { return call.IsDone(); });
  *answer = call.Result();
  if (answer->error) Log::Warning("the record service failed: {}", *answer->error);
}

std::string Summary(int coins, int gems, int level) {
  return fmt::format("Coins {}\nGems {}\nLevel {}", coins, gems, level);
}

// Rooms count from 0 but read from 1: room 2 becomes "Room 3". Widening before the addition keeps
// the largest int from overflowing.
std::string RoomName(int room) { return fmt::format("Room {}", std::int64_t{room} + 1); }

}  // namespace

void KestPlayerPrefs::EasySaveToPlayerPrefs() {
  if (kDataConverted == 1) return;
  const Prefs::Transaction together;
  OldSaves::Store(OldSaves::ReadAll());
  kDataConverted = 1;
}

void KestPlayerPrefs::LoadRawData() {
  for (const auto& [key, value] : OldSaves::Read(OldSaves::GeneralFile())) Log::Info("{}: {}", key, value);
}

void KestPlayerPrefs::DeleteAllLocalData() { OldSaves::Clear(); }

Task KestPlayerPrefs::SignIn() {
  Answer social;
  co_await Receive(Accounts::SignInToSocial(), &social);
  if (social.error) co_return OnLoginFailure(*social.error);
  facebookUserID = social.id;

  Answer backend;
  co_await Receive(Accounts::SignInToBackend(social.id), &backend);
  if (backend.error) co_return OnLoginFailure(*backend.error);
  OnLoginSuccess(backend.id);
}

void KestPlayerPrefs::OnLoginSuccess(std::string player_id) {
  Log::Info("signed in to the record service");
  userID = std::move(player_id);
  playFabSignedIn = true;
  playFabUserID = userID;
  // Until the two sides are known to agree, an upload could overwrite another device's progress.
  conflictResolved = false;
  StartTask(GetUserData());
}

void KestPlayerPrefs::OnLoginFailure(const std::string& error) {
  Log::Info("sign-in failed: {}", error);
  playFabSignedIn = false;
  ShowHideConflictPanel(false);
  // std::exchange returns the old value as it sets the new one, so a second failed sign-in, or one
  // after a finished sync, loads no scene.
  if (!std::exchange(checkedDataOnce, true)) LoadStartSceneDirectly();
}

void KestPlayerPrefs::ContinueStartUp() {
  ShowHideConflictPanel(false);
  syncingDataPanel->SetActive(false);
  if (!std::exchange(checkedDataOnce, true)) StartTask(LoadScene());
}

Task KestPlayerPrefs::GetUserData() {
  Log::Info("reading the records of {}", userID);
  Answer answer;
  co_await Receive(Accounts::ReadRecords(userID), &answer);
  // conflictResolved is still false from OnLoginSuccess(), so the start-up goes on but uploads
  // stay off.
  if (answer.error) co_return ContinueStartUp();
  if (answer.records.empty()) Log::Info("No Ancestor");

  // A record that doesn't parse as a number gets the fresh game's value: Level "9" gives 9, "abc"
  // gives 1.
  const auto number = [&answer](const char* key, int fallback) {
    return Numbers::ParseInt(answer.records[key]).value_or(fallback);
  };
  const Progress fresh;
  server = {number("Coins", fresh.coins), number("Gems", fresh.gems), number("Level", fresh.level),
            number("lastUnlockedRoom", fresh.room)};
  const std::string& device = answer.records["deviceID"];
  lastPlayedDeviceId = Numbers::ParseInt(device) ? "" : device;
  CompareDeviceAndServerData();
}

void KestPlayerPrefs::CompareDeviceAndServerData() {
  localDataText->SetText(Summary(Prefs::GetInt("Coins"), Prefs::GetInt("Gems"), Prefs::GetInt("Level")));
  serverDataText->SetText(Summary(server.coins, server.gems, server.level));
  local = {GameConstants::Coins, GameConstants::Gems, GameConstants::Level, kLastUnlockedRoom};
  local_texts_.Show(local);
  server_texts_.Show(server);

  localPlayerDeviceId = Device::Id();
  const bool differs = DataSynced != 1 || lastPlayedDeviceId != localPlayerDeviceId;
  // With DataSynced at 1 and the same device on both sides there is no conflict. Another known
  // device, or DataSynced at 0, opens the panel, and KeepDeviceData() or KeepServerData() then
  // carries on from there.
  conflictResolved = lastPlayedDeviceId.empty() || !differs;
  if (conflictResolved) return ContinueStartUp();
  ShowHideConflictPanel(true);
}

void KestPlayerPrefs::ProgressTexts::Show(const Progress& progress) const {
  coins->SetCount(progress.coins);
  gems->SetCount(progress.gems);
  level->SetText(progress.level);
  room->SetText(RoomName(progress.room));
}

Task KestPlayerPrefs::KeepDeviceData() {
  syncingDataPanel->SetActive(true);
  co_await ClearAllDataOnServerAndUploadDeviceData();
  ContinueStartUp();
}

Task KestPlayerPrefs::ClearAllDataOnServerAndUploadDeviceData() {
  Answer answer;
  co_await Receive(Accounts::ReadRecords(userID), &answer);
  if (answer.error) co_return;
  if (answer.records.empty()) Log::Info("No Data");

  Changes deletions;
  // A change with no value deletes its record. Without this, records under keys that the device
  // doesn't have would stay behind among the uploaded ones.
  for (const auto& record : answer.records) deletions[record.first] = std::nullopt;
  bool cleared = false;
  co_await WriteEach(std::move(deletions), &cleared);
  if (!cleared) co_return;
  // Has to come before Upload(), which returns at once while this is false.
  conflictResolved = true;
  Log::Info("Cleared all data on server succesfully!");
  co_await Upload();
}

Task KestPlayerPrefs::KeepServerData() {
  syncingDataPanel->SetActive(true);
  Answer answer;
  co_await Receive(Accounts::ReadRecords(userID), &answer);
  if (answer.records.empty()) {
    Log::Info("No Data");
    co_return ContinueStartUp();
  }
  OldSaves::Store(answer.records);
  DataSynced = 1;
  if (Prefs::Sync()) DeleteAllLocalData();
  conflictResolved = true;
  // Set ahead of ContinueStartUp(), which then only closes the panels. Otherwise it would also
  // start LoadScene(), although the next line already loads the start scene.
  checkedDataOnce = true;
  LoadStartSceneDirectly();
  ContinueStartUp();
}

void KestPlayerPrefs::UploadDeviceData() {
  Log::Info("uploading periodic data!");
  if (instance) instance->StartTask(instance->Upload());
}

Task KestPlayerPrefs::Upload() {
  if (!conflictResolved || !playFabSignedIn || playFabUserID == "") co_return;
  const OldSaves::Entries entries = OldSaves::ReadAll();
  bool uploaded = false;
  co_await WriteEach(Changes(entries.begin(), entries.end()), &uploaded);
  // After a partial upload DataSynced keeps its old value, so a failure is never recorded as a
  // finished sync.
  if (uploaded) DataSynced = 1;
}

// Works in rounds of up to kRequestsAtOnce calls with one record each, and waits for a whole round
// before starting the next: 20 changes go out as 8, 8 and 4. An empty map sends nothing and
// reports success.
Task KestPlayerPrefs::WriteEach(Changes changes, bool* all_written) {
  while (!changes.empty()) {
    std::vector<Accounts::Call> calls;
    while (!changes.empty() && calls.size() < kRequestsAtOnce) {
      calls.push_back(Accounts::WriteRecords(userID, {*changes.begin()}));
      changes.erase(changes.begin());
    }
    for (const Accounts::Call& call : calls) {
      Answer answer;
      co_await Receive(call, &answer);
      // Leaves the caller's flag false. Records written before the error stay written.
      if (answer.error) co_return;
    }
  }
  *all_written = true;
}

Task KestPlayerPrefs::SetUserData(Changes changes) {
  Answer answer;
  co_await Receive(Accounts::WriteRecords(userID, changes), &answer);
  if (!answer.error) ContinueStartUp();
}

Task KestPlayerPrefs::SetUserDataGrouped(Changes changes) {
  Answer answer;
  co_await Receive(Accounts::WriteRecords(userID, changes), &answer);
  if (answer.error) co_return;
  ShowHideConflictPanel(false);
  ++counter;
}

Task KestPlayerPrefs::GetUserStringWithKey(std::string key) {
  Answer answer;
  co_await Receive(Accounts::ReadRecords(userID), &answer);
  // A key that has no record logs nothing.
  if (answer.records.contains(key)) Log::Info("{}", answer.records[key]);
}

void KestPlayerPrefs::SetDataSuccess(int data_version) { Log::Info("records at version {}", data_version); }

void KestPlayerPrefs::OnErrorLeaderboard(const std::string& error) {
  Log::Warning("the leaderboard failed: {}", error);
}

void KestPlayerPrefs::DescribeSync(Schema& schema) {
  schema.Field("conflictPanel", conflictPanel);
  schema.Field("syncingDataPanel", syncingDataPanel);
  schema.Field("localDataText", localDataText);
  schema.Field("localCoinsText", local_texts_.coins);
  schema.Field("localGemsText", local_texts_.gems);
  schema.Field("localLevelText", local_texts_.level);
  schema.Field("localRoomText", local_texts_.room);
  schema.Field("serverDataText", serverDataText);
  schema.Field("serverCoinsText", server_texts_.coins);
  schema.Field("serverGemsText", server_texts_.gems);
  schema.Field("serverLevelText", server_texts_.level);
  schema.Field("serverRoomText", server_texts_.room);
  // Coroutine members need StartTask() and so a lambda, while static functions such as
  // FacebookLogout are passed as they are.
  schema.Action("SignIn", [this] { StartTask(SignIn()); });
  schema.Action("FacebookLogout", FacebookLogout);
  schema.Action("KeepDeviceData", [this] { StartTask(KeepDeviceData()); });
  schema.Action("KeepServerData", [this] { StartTask(KeepServerData()); });
  schema.Action("UploadDeviceData", UploadDeviceData);
  schema.Action("LoadRawData", LoadRawData);
  // Sets up a conflict to try out: the deviceID is neither a number nor this device's, so the next
  // sign-in opens the panel, with level 9 and "Room 3" on the server's side.
  schema.Action("PlayOnAnotherDevice", [this] {
    if (!playFabSignedIn) return Log::Warning("sign in first");
    StartTask(SetUserDataGrouped({{"deviceID", "another device"},
                                  {"Coins", "4200"},
                                  {"Gems", "360"},
                                  {"Level", "9"},
                                  {"lastUnlockedRoom", "2"}}));
  });
}

}  // namespace nestwell
