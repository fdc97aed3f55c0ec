/*
 * Sets the game up as it starts and then serves the other code. Creation sets the frame rate and
 * counts the launch, the start settles language, notch and the first advertisement, and updates
 * watch for a turned screen. The rest answers questions: a small table maps the main scene to its
 * room and host, and a web request that the caller waits for shows whether the internet can be
 * reached.
 */
#include "base/dont_destroy.h"

#include <algorithm>

#include "base/loaders/ui_loading_handler1.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/view/screen.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

constexpr int kFrameRate = 60;
constexpr int kLowEndFrameRate = 30;
constexpr float kNotchRatio = 2;
constexpr std::size_t kProbedCharacters = 80;
constexpr int kLastProbeStatus = 298;
constexpr Http::Limits kProbeLimits{.seconds = 3};
constexpr int kArabicLineLength = 16;

struct EarlyRoom {
  std::string_view scene;
  std::string_view host;
  std::string_view name;
};

constexpr EarlyRoom kEarlyRooms[] = {
    {"Story1", "Vezore", "Room1"},       {"Story2", "Zir", "Room6"},       {"Story3", "Clementine", "Room11"},
    {"Story4", "Alfred", "Room16"},      {"Story5", "Wolfgang", "Room22"}, {"Story6", "Rachel", "Room28"},
    {"Story7", "Fredrickson", "Room34"}, {"Story8", "Sam", "Room39"},      {"Event01", "", "Christmas Event"},
};

// A scene not in the table gives an empty record, so `GetCurrentRoom` is then empty.
EarlyRoom RoomBeingShown() {
  const auto* room = std::ranges::find(kEarlyRooms, Scenes::MainName(), &EarlyRoom::scene);
  return room == std::end(kEarlyRooms) ? EarlyRoom{} : *room;
}

DontDestroy::ScreenOrientation Orientation() {
  // A square screen, ratio 1, counts as landscape.
  return Screen::Ratio() < 1 ? DontDestroy::ScreenOrientation::Portrait
                             : DontDestroy::ScreenOrientation::Landscape;
}

/// Only Arabic is stored, because texts are aligned by the stored name. The others are looked at anew each
/// launch.
void FollowSystemLanguage() {
  const std::string language = Device::SystemLanguage();
  if (Localization::SetLanguage(language) && language == "Arabic") GameConstants::Language = language;
}

}  // namespace

void DontDestroy::OnCreate() {
  cheatsButton->SetActive(Platform::DevMode() || ads.testing());
  // Set here so that the first update does not report a change.
  lastScreenOrientation = Orientation();
  Screen::frameRate = GameConstants::isLowEndDevice() ? kLowEndFrameRate : kFrameRate;
  // The launch is counted by the object that claims the instance; one that does not skips this
  // block.
  if (ClaimInstance(instance)) {
    ++GameConstants::GameLaunchCounterForRate;
    ads.countLaunch();
    Analytics::Initialize();
    KestPlayerPrefs::conflictResolved = true;
  }
  originalScreenWidth = Screen::Width();
  originalScreenHeight = Screen::Height();
  KestPlayerPrefs::SetString("deviceID", Device::Id());
}

void DontDestroy::OnStart() {
  if (GameConstants::Language == "") FollowSystemLanguage();
  CheckForNotch();
  if (GameConstants::NoAdsPurchased == 0) ads.requestInterstitial();
}

void DontDestroy::OnUpdate() {
  if (Input::WasKeyPressed("P")) {
    Log::Info("coins {}, gems {}, level {}", GameConstants::Coins.Get(), GameConstants::Gems.Get(),
              GameConstants::Level.Get());
  }
  // The new orientation is stored in the same step, so a turn is reported once.
  if (std::exchange(lastScreenOrientation, Orientation()) != Orientation()) ChangeOrientation.Emit();
}

void DontDestroy::CheckForNotch() {
  // A ratio of exactly 2 does not set the flag, 2.1 does. It is not cleared here.
  if (Screen::Ratio() > kNotchRatio) hasNotch = true;
}

std::string DontDestroy::Translate(std::string_view key) { return Localization::Translate(key).value_or(""); }

bool DontDestroy::IsChangingScene() {
  return instance &&
         (instance->loadingHandler1->LoadingActive() || instance->loadingHandler2->LoadingActive());
}

// The caller has to wait until the request is done before passing it to `isInternetAvailable`.
Http::Request DontDestroy::CheckInternet() {
  return Http::Get(ContentServer::UrlFromSetting("connectivity.probe_address"), kProbeLimits);
}

// A reply without the marker, such as some other page in its place, counts as no internet.
bool DontDestroy::isInternetAvailable(const Http::Request& check) {
  const std::string start = GetHtmlFromUri(check);
  return !start.empty() && Strings::Contains(start, Settings::GetString("connectivity.marker"));
}

std::string DontDestroy::GetHtmlFromUri(const Http::Request& page) {
  if (!page.Succeeded() || page.Status() > kLastProbeStatus) return "";
  std::u32string start = Strings::ToCodePoints(page.Body());
  // Cut by code points, so no encoded character is split. A shorter page is filled up to 80 with
  // null characters.
  start.resize(kProbedCharacters);
  return Strings::FromCodePoints(start);
}

// The answer is what it stores in `CurrentStory`; the returned text is empty. A scene with no
// host, such as `Event01`, leaves the stored one.
std::string DontDestroy::GetCurrentStory() {
  if (const std::string_view host = RoomBeingShown().host; !host.empty()) GameConstants::CurrentStory = host;
  return "";
}

std::string DontDestroy::GetCurrentRoom() { return std::string(RoomBeingShown().name); }

std::string DontDestroy::ProcessArabic(std::string_view text) {
  std::u32string marked = Strings::ToCodePoints(text);
  int count = 0;
  for (char32_t& character : marked) {
    // The first space from the 16th character on ends a line: one at place 15 is passed over, one
    // at 16 becomes a break. A `#` already in the text breaks it as well.
    if (++count < kArabicLineLength || character != U' ') continue;
    character = U'#';
    count = 0;
  }
  std::vector<std::string> lines = Strings::Split(Strings::FromCodePoints(marked), '#');
  // Lines A, B and C come out as C, B, A, with a line break after the last.
  std::ranges::reverse(lines);
  return Strings::Join(lines, "\n") + '\n';
}

void DontDestroy::ShowHideNotice(bool show, std::string text) {
  // The text is replaced on hiding too.
  msg->SetText(std::move(text));
  noticePanel->SetActive(show);
}

void DontDestroy::UpdateServerName(std::string name) { serverNameText->SetText(std::move(name)); }

void DontDestroy::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("loadingHandler1", loadingHandler1);
  schema.Field("loadingHandler2", loadingHandler2);
  schema.Field("particle1", particle1);
  schema.Field("beforeAfterParticles", beforeAfterParticles);
  schema.Field("cleanDirtParticles", cleanDirtParticles);
  schema.Field("noticePanel", noticePanel);
  schema.Field("msg", msg);
  schema.Field("serverNameText", serverNameText);
  schema.Field("cheatsButton", cheatsButton);
  // Left out when nothing has set `developerActions`.
  if (developerActions) developerActions(schema);
}

}  // namespace nestwell
