#include "fuzz/subjects.h"

#include <fmt/core.h>

#include "app/app.h"
#include "bot/level_player.h"
#include "economy/profile/current_user.h"
#include "engine/scene/scenes.h"
#include "gamecore/format_error.h"
#include "gamecore/text_utils.h"
#include "level/dialogue/dialogue.h"
#include "liveops/events/event_data.h"
#include "match3/design/level_design.h"
#include "match3/session/session_info.h"
#include "platform/files.h"
#include "platform/net/bundle_archive.h"
#include "platform/saves/prefs.h"
#include "platform/services/remote_settings.h"
#include "play/player.h"
#include "rooms/rewards/room_rewards_manager.h"
#include "shell/game_constants.h"
#include "shell/legacy/old_saves.h"

namespace nestwell::Fuzz {
namespace {

using Samples = std::vector<std::string>;

/// Between them, these bring every mechanic.
constexpr int kSampleLevels[] = {1,  33,  46,  52,  58,  64,  70,  76,  82, 88,
                                 94, 103, 113, 140, 174, 210, 260, 546, 730};
/// Long enough for a board to be built and to start moving.
constexpr double kTrialSeconds = 3;

std::string Served(const std::string& path) {
  return Files::Read(Resources::Root().parent_path() / "content" / path).value();
}

std::string LevelFile(int level) {
  const auto [first, last] = GameConstants::GetFolderFromLevel(level);
  return Resources::Read(fmt::format("Levels/{}-{}/{}.xml", first, last, level)).value();
}

void OpenLevel(int level) {
  SessionInfo::RemoveSavedSession();
  GameConstants::MiddleOfGame = 0;
  GameConstants::Level = level;
  LevelPlayer::OpenLevelScene();
}

Samples SavedLevels() {
  Samples saves;
  for (const int level : kSampleLevels) {
    OpenLevel(level);
    LevelPlayer::Autoplay({.mostMoves = 2});
    saves.push_back(SessionInfo::current->ToXml());
  }
  return saves;
}

void ResumeLevel(std::string_view save) {
  try {
    GameConstants::Level = SessionInfo::FromXml(save)->level();
  } catch (const FormatError&) {
    return Player::RunFrames();
  }
  GameConstants::MiddleOfGame = 1;
  Prefs::SetString(SessionInfo::sessionSaveKey, save);
  Prefs::SetString(SessionInfo::sessionCheckSumKey, Utils::CheckSumText(save));
  Scenes::Load("Game");
  Player::RunSeconds(kTrialSeconds);
}

Samples LevelFiles() {
  Samples files;
  for (const int level : kSampleLevels) files.push_back(LevelFile(level));
  return files;
}

void PlayLevelFile(std::string_view file) {
  try {
    LevelPlayer::PutOnWorkbench(LevelDesign::FromXml(file));
    OpenLevel(LevelPlayer::kWorkbenchLevel);
    LevelPlayer::PressPlay();
    Player::RunSeconds(kTrialSeconds);
  } catch (const FormatError&) {
    Player::RunFrames();
  } catch (const Player::Stuck&) {
    Player::RunFrames();  // the game has turned the level down
  }
}

Samples Profiles() {
  OpenLevel(2);
  LevelPlayer::Autoplay();
  return {CurrentUser::main->Serialize(), CurrentUser::main->SerializeJSON()};
}

void ReadProfile(std::string_view text) {
  for (const auto& profile : {CurrentUser::Deserialize(text), CurrentUser::DeserializeJSON(text)}) {
    if (profile) profile->Serialize();
  }
}

Samples Dialogues() {
  OpenLevel(1);
  return {
      R"x(<script><ActionSettings hints="0" keyPath="a"/><ActionCharacter prefab="Host" corner="1" pose="smile"/>
      <ActionSay localized="1" key="b"/><ActionDelay>0.5</ActionDelay><ActionHelper slots="(1, 2);(1, 3)" looping="1"/>
      <ActionAddBomb prefab="SimpleBomb" slots="(0, 0)"/><ActionWaitNextMove skip="1"/></script>)x"};
}

void ReadDialogue(std::string_view script) {
  LevelExtensionInfo info;
  info.levelParameters.emplace_back("actions").Text = script;
  for (const auto& action : Dialogue::GetActionList(info)) action->GetDetails();
}

void UnpackBundle(std::string_view zip) {
  Resources::Archive files;
  std::ignore = BundleArchive::Unpack(zip, files);
}

/// What a bundle holds once it is unpacked.
void CheckScene(std::string_view markup) {
  const auto bundle = std::make_shared<Resources::Archive>();
  bundle->emplace("scenes/Downloaded.xml", markup);
  Resources::Mount(bundle);
  std::ignore = Scenes::Check("Downloaded");
}

Samples Rewards() {
  App::Launch("Gallery");
  Player::RunUntil("the managers", App::IsReady);
  return {Served("room_rewards.json"), RoomRewardsManager::Encrypt("{}")};
}

void ReadRewards(std::string_view text) {
  RoomRewardsManager::Decrypt(text);
  if (RoomRewardsManager::instance->ProcessJsonData(text)) RoomRewardsManager::instance->RewardsOfRoom(1);
}

void ReadRemoteSettings(std::string_view json) {
  const auto response = RemoteSettings::Parse(json, RemoteSettings::Origin::Remote);
  if (!response) return;
  for (const auto& [key, value] : response->values) {
    std::ignore = std::tuple(response->GetBool(key), response->GetInt(key), response->GetFloat(key),
                             response->GetString(key));
  }
}

void ConvertOldSave(std::string_view json) {
  std::ignore = Files::Write(OldSaves::GeneralFile(), json);
  OldSaves::Store(OldSaves::Read(OldSaves::GeneralFile()));
  Prefs::DeleteAll();
}

constexpr Subject kSubjects[] = {
    {"saved_level", SavedLevels, ResumeLevel},
    {"level_file", LevelFiles, PlayLevelFile},
    {"profile", Profiles, ReadProfile},
    {"dialogue", Dialogues, ReadDialogue},
    {"bundle", [] { return Samples{Served("1_0/gamedata/AssetBundles")}; }, UnpackBundle},
    {"scene", [] { return Samples{Resources::Read("scenes/dev/Gallery.xml").value()}; }, CheckScene},
    {"events", [] { return Samples{Resources::Read("data/EventsData.json").value()}; },
     [](std::string_view json) { ParseEvents(json); }},
    {"rewards", Rewards, ReadRewards},
    {"remote_settings", [] { return Samples{Served("remote_settings.json")}; }, ReadRemoteSettings},
    {"old_save",
     [] {
       return Samples{R"({"Coins": {"value": 700}, "Language": {"value": "Thai"}, "On": {"value": true}})"};
     },
     ConvertOldSave},
};

}  // namespace

std::span<const Subject> Subjects() { return kSubjects; }

}  // namespace nestwell::Fuzz
