/*
 * Turns a room's name into a download, an entered scene or a reported failure.
 * SelectRoomToDownload stores the name, and StartDownload and StartRoom look it up again in the
 * catalogue, so selecting has to come first. Both hand what is not yet loaded to
 * AssetBundleManager, which reports back through methods that meet in End, where the progress
 * flags are cleared and one signal goes out. Beside this, a timer watches the network, and the
 * frame update copies the manager's figures to the panels and to listeners.
 */
#include "shell/bundles/asset_bundle_gui.h"

#include <algorithm>

#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler1.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "level/gui_script.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/net/bundles.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "rooms/menu/menu_manager.h"
#include "shell/bundles/asset_bundle_manager.h"

namespace nestwell {
namespace {

// The free megabytes that each kind of download asks for.
constexpr int kRoomForDownload = 20;
constexpr int kRoomForDownloadAndPlay = 50;
constexpr int kRoomForAll = 135;

constexpr double kConnectivityWatchSeconds = 10;
constexpr double kSlowRoomSeconds = 10;
constexpr double kSlowAllSeconds = 20;
constexpr TimeSpan kKeptUnused = TimeSpan::FromDays(7);

// A cached room whose scene is not yet known to Scenes does not count: it still has to go through
// the manager, whose Download calls Bundles::Load.
bool IsInMemory(const AssetBundleInfo& room) { return room.IsCached() && Scenes::Exists(room.levelToLoad); }

// Keeps the number, so Story12 becomes the translated word followed by 12.
std::string ShownName(const std::string& room) {
  if (room == "Event01") return DontDestroy::Translate("ChristmasEvent");
  return Strings::Replace(room, "Story", DontDestroy::Translate("story"));
}

}  // namespace

void AssetBundleGUI::OnStart() {
  ABManager = Get<AssetBundleManager>();
  for (const AssetBundleInfo& room : allAssetBundles) allBundlesTotalSize += room.sizsToDownloadInMB();
  InvokeRepeating("CheckDownloading", kConnectivityWatchSeconds, kConnectivityWatchSeconds,
                  [this] { CheckDownloading(); });
  ClearUnusedRooms();
}

// Rooms are entered in the catalogue's order, so the first that has no date ends the search.
void AssetBundleGUI::ClearUnusedRooms() const {
  const std::string working_room = fmt::format("Story{}", GameConstants::LastWorkingRoom.Get());
  for (const AssetBundleInfo& room : allAssetBundles) {
    const auto last_used = DateTime::Parse(AssetBundleInfo::LastUsedDate(room.bundleName).Get());
    if (!last_used) return;
    const TimeSpan unused = Clock::Now() - *last_used;
    Log::Info("time since last use {} --> {}", room.bundleName, unused.Minutes());
    // These two rooms are kept however old their dates are: with 7 as the last working room,
    // Story7 stays.
    const bool in_use =
        GameConstants::ActiveStorySceneName == room.bundleName || working_room == room.bundleName;
    // A room unused for exactly seven days stays, and so does one dated in the future, since the
    // difference is then negative.
    if (!in_use && unused > kKeptUnused) Bundles::ClearCachedVersions(Strings::ToLower(room.bundleName));
  }
}

// The pointer leads into allAssetBundles, so it holds only until that vector changes. The first of
// two equal names wins.
const AssetBundleInfo* AssetBundleGUI::GetAssetBundleInfoByName(std::string_view room) const {
  const auto found = std::ranges::find(allAssetBundles, room, &AssetBundleInfo::bundleName);
  return found == allAssetBundles.end() ? nullptr : &*found;
}

bool AssetBundleGUI::IsAssetBundleDownloaded(std::string_view room) const {
  const AssetBundleInfo* info = GetAssetBundleInfoByName(room);
  return info != nullptr && info->IsCached();
}

void AssetBundleGUI::SelectRoomToDownload(std::string room_to_download) {
  curRoomToDownload = std::move(room_to_download);
  roomToDownloadText->SetText(curRoomToDownload);
  // An unlisted name must stop here, because ShowDownloadedFlag uses the selected entry without a
  // null test. The name is stored all the same, and sizeToDownload keeps its earlier value.
  if (!Selected()) return;
  ShowDownloadedFlag();
  sizeToDownload = Selected()->sizsToDownloadInMB();
}

void AssetBundleGUI::StartDownload() {
  const AssetBundleInfo* room = Selected();
  if (!room) return;
  DownloadStart.Emit();
  Log::Info("is version cached : {}", room->IsCached());
  // Set ahead of the checks because each way they can fail runs through End, which clears it
  // again. It also makes the manager report completion when a visit is under way.
  showDownloadComplete = true;
  if (!MayDownload(kRoomForDownload)) return;
  if (room->isAssetBundleDownloaded() && IsInMemory(*room)) {
    Log::Info("asset bundle is already in memory");
    return ShowDownloadComplete();
  }
  Log::Info("url : {}", room->bundleName);
  downloadingInProgress = true;
  ABManager->StartDownload(room->url(), room->version, curRoomToDownload, false);
  Invoke("ShowSlowSpeed", kSlowRoomSeconds, ShowSlowSpeed);
}

// Tests the network first, so a device that is both offline and full reports only DownloadFailed.
// Free space equal to the limit is enough: 20 megabytes pass a limit of 20.
bool AssetBundleGUI::MayDownload(int least_megabytes) {
  slowInternetText->SetActive(false);
  if (!Device::IsOnline()) {
    Log::Info("no internet from here");
    OnDownloadFailed();
    return false;
  }
  const bool has_room = Device::FreeMegabytes() >= least_megabytes;
  if (!has_room) OnNotEnoughSpace();
  return has_room;
}

void AssetBundleGUI::ReturnToRoom(const std::string& room) {
  AssetBundleGUI& downloads = *instance;
  // Has to come before the cache test, which is also false for an unlisted room and would send a
  // built-in one to the first scene.
  if (!downloads.IsAssetBundleAvailable(room)) {
    DontDestroy::instance->loadingHandler1->LoadScene(room);
  } else if (downloads.IsAssetBundleDownloaded(room)) {
    downloads.SelectRoomToDownload(room);
    downloads.StartRoom();
  } else {
    Scenes::Load(KestPlayerPrefs::kFirstScene);
  }
}

void AssetBundleGUI::StartRoom() {
  const AssetBundleInfo* room = Selected();
  if (!room) return;
  Log::Info("loaded : {}", room->isAssetBundleDownloaded().Get());
  Log::Info("inside should start download and play");
  Log::Info("{}", room->IsCached() ? "version is cached" : "should start download and play");
  if (IsInMemory(*room)) {
    DontDestroy::instance->loadingHandler1->LoadScene(room->levelToLoad);
  } else {
    StartDownloadAndPlay(*room);
  }
  ShowDownloadedFlag();
}

void AssetBundleGUI::VisitRoom(std::string room) {
  // Raised before StartRoom because the manager's Download lowers it after the fetch, and then
  // leaves out the completion report unless showDownloadComplete is set.
  GameConstants::visitingAssetBundleRoom = true;
  SelectRoomToDownload(std::move(room));
  StartRoom();
}

void AssetBundleGUI::StartDownloadAndPlay(const AssetBundleInfo& room) {
  // A cached room skips the space test. The network is not tested here, so such a room can go on
  // to the manager while offline.
  if (!room.IsCached() && Device::FreeMegabytes() < kRoomForDownloadAndPlay) {
    OnNotEnoughSpace();
    return ReturnToCarousel();
  }
  Log::Info("should start and play");
  ABManager->StartDownload(room.url(), room.version, curRoomToDownload, true);
}

Task AssetBundleGUI::LoadSceneRoom() {
  co_await NextFrame();
  // Looked up after the wait, so a selection made during that frame is the one entered.
  if (Selected()) DontDestroy::instance->loadingHandler1->LoadScene(Selected()->levelToLoad);
}

void AssetBundleGUI::ReturnToCarousel() {
  if (MenuManager::instance) return MenuManager::instance->ShowCarousel();
  GameConstants::loadScreen = EScreenType::Story;
  DontDestroy::instance->loadingHandler1->LoadScene("Menu");
}

void AssetBundleGUI::DownloadAll() {
  if (!MayDownload(kRoomForAll)) return;
  showDownloadAll = true;
  Invoke("ShowSlowSpeed", kSlowAllSeconds, ShowSlowSpeed);
}

void AssetBundleGUI::ClearDownloads() {
  // Saved data goes first, and is gone even when ClearCache then answers false.
  Prefs::DeleteAll();
  Log::Info("Successfully deleted saved data");
  Log::Info("{}", Bundles::ClearCache() ? "Successfully cleaned the cache." : "Cache is being used.");
}

void AssetBundleGUI::ShowDownloadComplete() {
  End(DownloadComplete);
  mainDownloadPanel->SetActive(false);
}

void AssetBundleGUI::OnNotEnoughSpace() {
  Log::Info("not enough space on device.");
  End(NotEnoughSpace);
}

// Clears the flags before emitting, so a listener that starts another download from the signal
// does not have its new flags wiped.
void AssetBundleGUI::End(const Signal<>& outcome) {
  downloadingInProgress = false;
  showDownloadComplete = false;
  outcome.Emit();
}

// Runs whether or not a download is going on, so listeners of DownloadFailed can hear it with none
// started, and again at each check while offline.
void AssetBundleGUI::CheckDownloading() {
  downloadProgressText->SetTerm(Device::IsOnline() ? "downloadinPleaseWait" : "cannotDownload");
  if (!Device::IsOnline()) OnDownloadFailed();
}

void AssetBundleGUI::OnUpdate() {
  if (gui_script::ins) return;
  const bool all = ABManager->downloadingAll;
  const float percent = all ? ABManager->GetDownloadProgressAll() : ABManager->GetDownloadProgress();
  const std::string amount = all ? ABManager->GetDownloadedBytesAll() : ABManager->GetDownloadedBytes();
  if (mainDownloadPanel->IsActive() || statusPanel->IsActive()) ShowProgress(percent, amount);
  DownloadInProgress.Emit(percent, amount, sizeToDownload);
}

void AssetBundleGUI::ShowProgress(float percent, const std::string& amount) const {
  // The amount brings its own unit, so 12.5 MB of a size of 40 reads 12.5 MB/40 MB.
  const std::string amount_of_size = fmt::format("{}/{} MB", amount, sizeToDownload);
  progressSlider->SetValue(percent);
  downloadedBytesText->SetText(amount_of_size);

  currentDownloadName->SetText(ShownName(ABManager->currentDownloadName));
  mainProgressBar->SetValue(percent);
  // Rounds to two decimals: 45.678 becomes 4567.8, then 4568, then 45.68.
  mainDownloadProgressText->SetText(fmt::format("{}{}%", DontDestroy::Translate("downloading"),
                                                Numbers::ToString(std::round(percent * 100) / 100)));
  mainDownloadedBytesText->SetText(amount_of_size);
  if (emergencyOkButton) emergencyOkButton->SetActive(percent >= progressSlider->maxValue);
}

// Callers must have a listed room selected; only the text field may be absent.
void AssetBundleGUI::ShowDownloadedFlag() const {
  if (alreadyDownloadedText)
    alreadyDownloadedText->SetText(Selected()->isAssetBundleDownloaded() ? "True" : "False");
}

void AssetBundleGUI::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("allAssetBundles", allAssetBundles);
  schema.Field("mainDownloadPanel", mainDownloadPanel);
  schema.Field("mainProgressBar", mainProgressBar);
  schema.Field("mainDownloadedBytesText", mainDownloadedBytesText);
  schema.Field("mainDownloadProgressText", mainDownloadProgressText);
  schema.Field("currentDownloadName", currentDownloadName);
  schema.Field("downloadProgressText", downloadProgressText);
  schema.Field("emergencyOkButton", emergencyOkButton);
  schema.Field("slowInternetText", slowInternetText);
  schema.Field("statusPanel", statusPanel);
  schema.Field("progressSlider", progressSlider);
  schema.Field("roomToDownloadText", roomToDownloadText);
  schema.Field("alreadyDownloadedText", alreadyDownloadedText);
  schema.Field("downloadedBytesText", downloadedBytesText);
  schema.Action("SelectRoomToDownload", this, &AssetBundleGUI::SelectRoomToDownload);
  schema.Action("StartDownload", this, &AssetBundleGUI::StartDownload);
  schema.Action("StartRoom", this, &AssetBundleGUI::StartRoom);
  schema.Action("DownloadAll", this, &AssetBundleGUI::DownloadAll);
  // Showing the panel is enough for OnUpdate to start filling it, outside a level.
  schema.Action("ToggleStatus", [this] { statusPanel->SetActive(!statusPanel->IsActive()); });
  schema.Action("ClearDownloads", ClearDownloads);
}

}  // namespace nestwell
