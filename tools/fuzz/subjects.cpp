#include "fuzz/subjects.h"

#include <mutex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "base/saves/game_constants.h"
#include "base/saves/old_saves.h"
#include "bot/level_player.h"
#include "economy/profile/current_user.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/graphics/png.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texels.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "fuzz/server_subjects.h"
#include "gamecore/format_error.h"
#include "gamecore/text_utils.h"
#include "level/dialogue/dialogue.h"
#include "liveops/events/dynamic_events.h"
#include "liveops/events/event_data.h"
#include "liveops/remote/remote_config.h"
#include "match3/board/slot.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/kit/ui_assistant.h"
#include "match3/session/session_info.h"
#include "platform/files.h"
#include "platform/net/bundle_archive.h"
#include "platform/net/http.h"
#include "platform/saves/prefs.h"
#include "platform/services/remote_settings.h"
#include "platform/text/localization.h"
#include "platform/time/clock.h"
#include "play/player.h"
#include "rooms/rewards/furniture_reward_handler.h"
#include "rooms/rewards/room_rewards_manager.h"
#include "server/content_server.h"

namespace nestwell::Fuzz {
namespace {

using Samples = std::vector<std::string>;

/// Between them, these bring every mechanic.
constexpr int kSampleLevels[] = {1,  33,  46,  52,  58,  64,  70,  76,  82, 88,
                                 94, 103, 113, 140, 174, 210, 260, 546, 730};
/// Long enough for a board to be built and to start moving.
constexpr double kTrialSeconds = 3;
/// Enough for a dialogue to wait for a move and go on after it.
constexpr int kDialogueMoves = 2;
/// Enough for matches, falls and the goals' counts.
constexpr int kLevelMoves = 2;
/// Long enough for the room's managers to have fetched and shown what they fetch.
constexpr double kRoomSeconds = 0.5;
/// Far enough on that events, quests and the store are all open.
constexpr int kSeasonedLevel = 22;
constexpr const char* kRoom = "Story1";
constexpr const char* kLevelScene = "Game";
constexpr std::size_t kFewTexts = 20;

std::string Served(const std::string& path) {
  return Files::Read(Resources::Root().parent_path() / "content" / path).value();
}

std::string LevelFile(int level) {
  const auto [first, last] = GameConstants::GetFolderFromLevel(level);
  return Resources::Read(fmt::format("Levels/{}-{}/{}.xml", first, last, level)).value();
}

/// A route of the game's own server that answers with the input. Handlers run on the server's threads.
class Answer {
 public:
  explicit Answer(std::string_view path) {
    ContentServer::AddRoute(std::string("/") + std::string(path), [this](const ContentServer::Call&) {
      const std::scoped_lock lock(mutex_);
      return ContentServer::Reply{text_, "application/json"};
    });
  }

  void Set(std::string_view text) {
    const std::scoped_lock lock(mutex_);
    text_ = text;
  }

 private:
  std::mutex mutex_;
  std::string text_;
};

/// A player past the tutorials, far enough on for events, quests and the store.
void SetUpPlayer() {
  Prefs::DeleteAll();
  for (const char* key : {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete",
                          "EditDesignTutorialComplete", "dirtCleaned", "letterPurchased", "wallDemolished"}) {
    Prefs::SetInt(key, 1);
  }
  GameConstants::Level = kSeasonedLevel;
}

/// Closes the game and starts it again on the same saves, as the player would.
void Relaunch(const std::string& scene = {}) {
  Engine::ShutDown();
  App::Launch(scene);
  Player::RunUntil("the first screen", App::IsReady);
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

// The level scene reads only the folder of the level that is due, so the save's level is made due before the
// scene, which reads all of the save, is loaded.
void ResumeLevel(std::string_view save) {
  try {
    pugi::xml_document document;
    GameConstants::Level = XmlFields::Int(XmlFields::Parse(save, document), "level_number");
  } catch (const FormatError&) {
    return Player::RunFrames();
  }
  GameConstants::MiddleOfGame = 1;
  Prefs::SetString(SessionInfo::sessionSaveKey, save);
  Prefs::SetString(SessionInfo::sessionCheckSumKey, Utils::CheckSumText(save));
  Scenes::Load(kLevelScene);
  Player::RunSeconds(kTrialSeconds);
}

Samples LevelFiles() {
  Samples files;
  for (const int level : kSampleLevels) files.push_back(LevelFile(level));
  return files;
}

/// With no moves, waits a while instead.
void PlayDesign(const LevelDesign& design, int moves = 0) {
  try {
    LevelPlayer::PutOnWorkbench(design);
    OpenLevel(LevelPlayer::kWorkbenchLevel);
    LevelPlayer::PressPlay();
    if (moves > 0) {
      LevelPlayer::Autoplay({.mostMoves = moves});
    } else {
      Player::RunSeconds(kTrialSeconds);
    }
  } catch (const Player::Stuck&) {
    // No fault: the game has turned the level down and gone back to the list, or the level's dialogue forbids
    // the cells of every move that the bot can see, which its script is free to do.
    if (!UIAssistant::main->IsCurrentPage("LevelList") && !Slot::interactive) throw;
    Player::RunFrames();
  }
}

void PlayLevelFile(std::string_view file) {
  try {
    PlayDesign(LevelDesign::FromXml(file), kLevelMoves);
  } catch (const FormatError&) {
    Player::RunFrames();
  }
}

Samples Profiles() {
  OpenLevel(2);
  LevelPlayer::Autoplay();
  return {CurrentUser::main->Serialize(), CurrentUser::main->SerializeJSON()};
}

// The game keeps what it has read, and reads that back at its next start.
void ReadProfile(std::string_view text) {
  if (const auto profile = CurrentUser::DeserializeJSON(text)) profile->SerializeJSON();
  const auto profile = CurrentUser::Deserialize(text);
  if (!profile) return;
  SetUpPlayer();
  UserUtils::WriteProfileOnDevice(*profile);
  Relaunch(kLevelScene);  // whose map, lives and boosters are the profile's
  Player::RunSeconds(kRoomSeconds);
}

/// The design whose dialogue is replaced.
LevelDesign& DialogueHost() {
  static LevelDesign design = LevelDesign::FromXml(LevelFile(1));
  return design;
}

LevelParameter& ScriptOf(LevelDesign& design) {
  for (LevelExtensionInfo& extension : design.extensions) {
    if (extension.prefab != "Dialogue") continue;
    for (LevelParameter& parameter : extension.levelParameters) {
      if (parameter.name == "actions") return parameter;
    }
  }
  throw std::logic_error("the level has no dialogue");
}

// Those of the campaign, and one with the actions that it lacks.
Samples Dialogues() {
  Samples scripts{
      R"x(<actions><ActionSettings hints="0" keyPath="first_swap"/><ActionCharacter prefab="Host" corner="1" pose="smile"/>
      <ActionSay localized="1" key="swap"/><ActionDelay>0.5</ActionDelay><ActionHelper slots="(1, 2);(1, 3)" looping="1"/>
      <ActionAddBomb prefab="SimpleBomb" slots="(4, 4)"/><ActionWaitNextMove skip="1"/></actions>)x"};
  for (const int level : kSampleLevels) {
    LevelDesign design = LevelDesign::FromXml(LevelFile(level));
    try {
      scripts.push_back(ScriptOf(design).Text);
    } catch (const std::logic_error&) {
      continue;
    }
  }
  return scripts;
}

void PlayDialogue(std::string_view script) {
  LevelDesign design = DialogueHost().Clone();
  ScriptOf(design).Text = script;
  PlayDesign(design, kDialogueMoves);  // the bot taps each speech away, as a player would
}

/// A bundle's files, as the game uses them once it has unpacked them.
void UnpackBundle(std::string_view zip) {
  Resources::Archive files;
  if (BundleArchive::Unpack(zip, files)) return;
  if (const auto texts = files.find("LocalizationSource.json"); texts != files.end()) {
    std::ignore = Localization::UpdateTexts(texts->second);
    Localization::Reload();
  }
}

Samples TranslationFiles() {
  Resources::Archive files;
  if (BundleArchive::Unpack(Served("1_0/gamedata/language"), files)) std::abort();
  SetUpPlayer();
  Relaunch(kRoom);
  // All of English, and a few texts of every language: the whole source is too large to mutate quickly.
  const auto source = nlohmann::ordered_json::parse(files.at("LocalizationSource.json"));
  nlohmann::ordered_json few = nlohmann::ordered_json::object();
  for (const auto& [language, texts] : source.items()) {
    for (const auto& [term, text] : texts.items()) {
      if (few[language].size() == kFewTexts) break;
      few[language][term] = text;
    }
  }
  return {nlohmann::ordered_json{{"English", source.at("English")}}.dump(), few.dump()};
}

// Laid over the built-in texts, and set and painted by every label of the room and its HUD, as drawing them
// would; painted with no box too, so that no text is shrunk short of its full length.
void ReadTexts(std::string_view json) {
  if (Localization::UpdateTexts(json)) return;
  Player::RunFrames();
  for (const Ref<Text>& label : World::FindAll<Text>()) {
    std::ignore = label->Measure();
    std::ignore = Typesetter::Render(label->GetText(), label->style, {}, 1);
  }
  Localization::Reload();
}

Samples Pictures() {
  Samples pictures;
  for (const char* name : {"art/board/soda/deep.png", "art/ui/bar_track.png", "art/icons/avatar.png"})
    pictures.push_back(Resources::Read(name).value());
  return pictures;
}

// A picture in a bundle is known by its header and decoded when first drawn or hit; a player's picture
// arrives whole and is decoded at once.
void ReadPicture(std::string_view png) {
  if (PngHeader::Read(png.substr(0, PngHeader::kBytes))) {
    for (const int halvings : {0, 1}) {
      if (const auto texels = Texels::FromPng(png, halvings)) std::ignore = texels->values.size();
    }
  }
  if (auto bitmap = Bitmap::FromPng(png)) {
    const Sprite sprite = Sprite::FromBitmap(*std::move(bitmap));
    std::ignore = std::tuple(sprite.Size(), sprite.Slice(), sprite.ColorAt({0.5f, 0.5f}));
  }
}

/// What a bundle holds once it is unpacked.
void CheckScene(std::string_view markup) {
  const auto bundle = std::make_shared<Resources::Archive>();
  bundle->emplace("scenes/Downloaded.xml", markup);
  Resources::Mount(bundle);
  std::ignore = Scenes::Check("Downloaded");
}

Answer& EventsAnswer() {
  static Answer answer(DynamicEvents::kDataPath);
  return answer;
}

// The events that the game's own server gives, each in turn moved to run now.
Samples Events() {
  const Http::Request served = Http::GetBlocking(ContentServer::Url(DynamicEvents::kDataPath));
  EventsAnswer();
  const auto list = nlohmann::ordered_json::parse(served.Body());
  Samples samples;
  for (const auto& [name, event] : list.at("Data").items()) {
    auto moved = list;
    moved["Data"][name]["startDate"] = Clock::UtcNow().AddHours(-1).ToString() + "Z";
    moved["Data"][name]["endDate"] = Clock::UtcNow().AddDays(1).ToString() + "Z";
    samples.push_back(moved.dump());
  }
  return samples;
}

// From the room, the player sees an event's countdown, and wins all its steps.
void ReadEvents(std::string_view json) {
  EventsAnswer().Set(json);
  SetUpPlayer();
  Relaunch(kRoom);
  Player::RunSeconds(kRoomSeconds);
  const Ref<DynamicEvents> events = DynamicEvents::instance;
  if (!events) return;
  std::ignore = std::tuple(events->GetRemainingTime(), events->GetNearbyEventTime());
  const std::vector<AllRewards> steps = events->currentEvent.eventRewards;
  for (const AllRewards& step : steps) events->PayStep(step.rewardAtLevel);
  Player::RunSeconds(kRoomSeconds);
}

Samples Rewards() {
  SetUpPlayer();
  Relaunch(kRoom);
  return {Served("room_rewards.json"), RoomRewardsManager::Encrypt("{}")};
}

// A room's reward on completion, and each gift as its furniture is bought.
void ReadRewards(std::string_view text) {
  RoomRewardsManager::Decrypt(text);
  const auto table = RoomRewardsManager::instance;
  if (!table->ProcessJsonData(text)) return;
  for (int room = 0; room <= std::ssize(table->roomRewards) + 1; ++room)
    std::ignore = table->RewardsOfRoom(room);
  const auto gifts = FurnitureRewardHandler::instance;
  for (const RewardInfo& gift : std::vector(gifts->allRewardsList)) {
    if (gifts->IsRewardFurniture(gift.furnitureName)) FurnitureRewardHandler::ShowReward();
    FurnitureRewardHandler::ClaimGift(1);
  }
  Player::RunFrames();
}

Answer& RemoteSettingsAnswer() {
  static Answer answer("remote_settings.json");
  return answer;
}

Samples RemoteSettingsFiles() {
  SetUpPlayer();
  Relaunch(kRoom);
  RemoteSettingsAnswer();
  nlohmann::json outdated = nlohmann::json::parse(Served("remote_settings.json"));
  outdated["settings"].update(
      {{"Notice", "Hello"}, {"NoticeCount", 3}, {"LiveBuildVersionAndroid", 9.5}, {"PiggyBankOff", true}});
  return {Served("remote_settings.json"), outdated.dump()};
}

// Fetched as the game fetches them, handed to every manager that listens, and read again as the cached copy.
void ReadRemoteSettings(std::string_view json) {
  RemoteSettingsAnswer().Set(json);
  RemoteConfig::Fetch();
  Player::RunSeconds(kRoomSeconds);
  const auto response = RemoteSettings::Parse(json, RemoteSettings::Origin::Cached);
  if (!response) return;
  for (const auto& [key, value] : response->values) {
    std::ignore = std::tuple(response->GetBool(key), response->GetInt(key), response->GetFloat(key),
                             response->GetString(key));
  }
}

// A player's saves in the old form.
Samples OldSaveFiles() {
  OpenLevel(2);
  LevelPlayer::Autoplay();
  nlohmann::json save = nlohmann::json::object();
  for (const std::string& key : Prefs::Keys()) {
    if (Prefs::TypeOf(key) == Prefs::Type::Int) {
      save[key]["value"] = Prefs::GetInt(key);
    } else if (Prefs::TypeOf(key) == Prefs::Type::Float) {
      save[key]["value"] = Prefs::GetFloat(key);
    } else {
      save[key]["value"] = Prefs::GetString(key);
    }
  }
  return {save.dump(), R"({"Coins": {"value": 700}, "Language": {"value": "Thai"}, "On": {"value": true}})"};
}

// Converted at the first start of this version, and then played on.
void ConvertOldSave(std::string_view json) {
  Prefs::DeleteAll();
  std::ignore = Files::Write(OldSaves::GeneralFile(), json);
  Relaunch();
  Player::RunSeconds(kRoomSeconds);
}

constexpr Subject kSubjects[] = {
    {"saved_level", SavedLevels, ResumeLevel},
    {"level_file", LevelFiles, PlayLevelFile},
    {"profile", Profiles, ReadProfile},
    {"dialogue", Dialogues, PlayDialogue},
    {"bundle", [] { return Samples{Served("1_0/gamedata/AssetBundles"), Served("1_0/gamedata/language")}; },
     UnpackBundle},
    {"scene", [] { return Samples{Resources::Read("scenes/dev/Gallery.xml").value()}; }, CheckScene},
    {"events", Events, ReadEvents},
    {"rewards", Rewards, ReadRewards},
    {"remote_settings", RemoteSettingsFiles, ReadRemoteSettings},
    {"old_save", OldSaveFiles, ConvertOldSave},
    {"texts", TranslationFiles, ReadTexts},
    {"picture", Pictures, ReadPicture},
    {"server_stranger", StrangersRequests, SendAsAStranger},
    {"server_game", GamesRequests, SendAsTheGame},
    {"settings", SettingsFiles, ReadSettingsFile},
};

}  // namespace

std::span<const Subject> Subjects() { return kSubjects; }

}  // namespace nestwell::Fuzz
