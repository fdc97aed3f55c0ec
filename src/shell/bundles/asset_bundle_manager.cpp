#include "shell/bundles/asset_bundle_manager.h"

#include "base/analytics/events_helper.h"
#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler1.h"
#include "base/loading.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/net/bundles.h"
#include "platform/text/numbers.h"
#include "rooms/menu/ui_story_element.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/legacy/level_select.h"
#include "shell/startup/common_assets.h"

namespace nestwell {
namespace {

constexpr std::string_view kStallCheck = "CheckTimeOut";
constexpr double kStallSeconds = 10;
constexpr float kNearlyComplete = 0.99f;
constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kCommonEntry = 4;

constexpr std::pair<std::string_view, Sprite CommonAssets::*> kPortraits[] = {
    {"woman_happy", &CommonAssets::kimHappy},     {"woman_regular", &CommonAssets::kimRegular},
    {"woman_sad", &CommonAssets::kimSad},         {"woman_annoyed", &CommonAssets::kimAnnoyed},
    {"husband_happy", &CommonAssets::aaronHappy}, {"husband_regular", &CommonAssets::aaronRegular},
    {"husband_sad", &CommonAssets::aaronSad},     {"husband_angry", &CommonAssets::aaronAngry},
};

AssetBundleGUI& Catalogue() { return *AssetBundleGUI::instance; }

/// A room that has changed is never wanted in its old form again.
void KeepOnly(const std::string& name, const std::string& version) {
  for (const std::string& cached : Bundles::CachedVersions(name)) {
    if (cached != version) Bundles::ClearCachedVersion(name, cached);
  }
}

}  // namespace

void AssetBundleManager::StartDownload(std::string download_url, int version, std::string room_name,
                                       bool load_scene_immedietly) {
  if (!Catalogue().IsAssetBundleAvailable(room_name)) return;
  Restart();
  downloadingAll = false;
  currentDownloadName = std::move(room_name);
  // Only a download that is not entered at once needs the network here and is watched for a stall.
  // A room to be entered may come from the cache, so it goes ahead offline.
  if (!load_scene_immedietly) {
    if (!Device::IsOnline()) return;
    WatchForStall();
  }
  download_ = StartTask(Download(std::move(download_url), version, load_scene_immedietly));
}

Task AssetBundleManager::Download(std::string download_url, int version, bool enter) {
  const std::string room = currentDownloadName;
  ReportServer();
  co_await Fetch({.url = download_url,
                  .version = std::to_string(version),
                  .hash = Catalogue().GetAssetBundleInfoByName(room)->hash});
  // The finished request stays in www and its progress no longer moves, so a timer left running
  // would take it for a stall and cancel it.
  CheckDownloadCancel();
  AssetBundleInfo::DownloadedFlag(room, version) = true;

  // Lowered before the error test, so a failed visit does not silence the report of the next
  // download.
  const bool visiting = std::exchange(GameConstants::visitingAssetBundleRoom, false);
  if (www->Error()) {
    ReportFailure();
    if (enter) AssetBundleGUI::ReturnToCarousel();
    co_return;
  }
  Bundles::Load(www->GetBundle());
  if (enter) DontDestroy::instance->loadingHandler1->LoadScene(room);
  Log::Info("download complete.....................");
  if (!visiting || Catalogue().showDownloadComplete) Catalogue().ShowDownloadComplete();
}

Task AssetBundleManager::Fetch(Bundles::Order order) {
  lastProgress = 0;
  www = std::make_shared<Bundles::Request>(order);
  // Waits at least one frame even when the request is done at once, so nothing after the fetch
  // runs inside the call that began it.
  do {
    co_await NextFrame();
  } while (!www->IsDone());

  if (www->Error()) co_return Log::Warning("{} cannot be downloaded: {}", currentDownloadName, *www->Error());
  // Reached only on success, so a failed update leaves the older version in the cache.
  KeepOnly(Bundles::NameOf(order.url), order.version);
}

void AssetBundleManager::ReportServer() const {
  const bool from_mirror = AssetBundleInfo::UseAmazonLink(currentDownloadName);
  const std::string server = from_mirror ? "Amazon" : "Bluehost";
  Log::Info("Downloading from {}", server);
  if (from_mirror) EventsHelper::LogEventGA("room_amazon_" + currentDownloadName);
  DontDestroy::instance->UpdateServerName(server);
}

void AssetBundleManager::ReportFailure() {
  if (!Device::IsOnline()) Log::Info("no internet from here");
  Catalogue().mainDownloadPanel->SetActive(false);
  if (www && www->RanOutOfSpace()) return Catalogue().OnNotEnoughSpace();
  Catalogue().OnDownloadFailed();
}

void AssetBundleManager::StartDownloadAll(std::vector<AssetBundleInfo> bundles, bool start_fresh) {
  Log::Info("------------------------ {}", bundleCounter);
  if (bundles.empty()) return;
  Restart();
  // Keeps the index in range: with ten rooms, a stop at entry 4 resumes there, while a counter of
  // 12 left from a longer list goes back to 0.
  if (start_fresh || bundleCounter >= std::ssize(bundles)) bundleCounter = 0;
  bundles_in_list_ = static_cast<int>(bundles.size());
  // Without a card, a stall in the list is reported as a failure rather than retried.
  curStoryElement = nullptr;
  download_ = StartTask(DownloadAll(std::move(bundles)));
}

Task AssetBundleManager::DownloadAll(std::vector<AssetBundleInfo> bundles) {
  downloadingAll = true;
  Catalogue().mainDownloadPanel->SetActive(true);
  for (;; ++bundleCounter) {
    const AssetBundleInfo& bundle = bundles[bundleCounter];
    currentDownloadName = bundle.bundleName;
    Catalogue().sizeToDownload = bundle.sizsToDownloadInMB();
    WatchForStall();
    co_await Fetch(bundle.Order());
    AssetBundleInfo::DownloadedFlag(bundle.levelToLoad, bundle.version) = true;
    // Leaves before the counter moves, so after a failure it still points at the room to resume
    // from. The last entry is known by its address, so an equal entry earlier on does not end the
    // loop.
    if (www->Error() || &bundle == &bundles.back()) break;
  }
  CheckDownloadCancel();
  downloadingAll = false;
  if (www->Error()) co_return ReportFailure();
  Log::Info("download complete.....................");
  Catalogue().ShowDownloadComplete();
  if (LevelSelect::instance) LevelSelect::instance->downloadAllButton->SetActive(false);
}

void AssetBundleManager::Restart() {
  CheckDownloadCancel();
  // The task stops before www is cleared, because Fetch reads www on every frame.
  download_.Stop();
  www = nullptr;
}

void AssetBundleManager::WatchForStall() {
  // A second timer beside the first would compare progress at shorter gaps and could take a brief
  // pause for a stall.
  CheckDownloadCancel();
  InvokeRepeating(kStallCheck, kStallSeconds, kStallSeconds, [this] { CheckTimeOut(); });
}

void AssetBundleManager::CheckDownloadCancel() { CancelInvoke(kStallCheck); }

void AssetBundleManager::CheckTimeOut() {
  Catalogue().slowInternetText->SetActive(false);
  // Stores the new progress and compares the old with it: going from 0.30 to 0.45 returns, and
  // 0.45 again at the next check is a stall. Fetch starts the value at 0, so a request still at 0
  // counts as stalled too.
  if (!www || std::exchange(lastProgress, www->Progress()) != www->Progress()) return;

  Log::Info("internet time Out");
  // Worked out before CancelDownload, which sets the mirror flag. A later stall of the same room
  // finds that flag set and is reported as a failure, so the retries cannot go round for ever.
  const bool retries = curStoryElement && !AssetBundleInfo::UseAmazonLink(currentDownloadName);
  // Before the cancel, after which the card no longer listens.
  if (!retries) Catalogue().OnDownloadFailed();
  CancelDownload();
  if (retries) curStoryElement->OnClickDownloadButton();
}

void AssetBundleManager::CancelDownload() {
  AssetBundleInfo::UseAmazonLink(currentDownloadName) = true;
  Log::Info("cancel download");
  // Everything stops before the signal goes out, so a download that a listener starts is not
  // stopped with the old one.
  Restart();
  downloadingAll = false;
  Catalogue().OnDownloadCancel();
  Catalogue().mainDownloadPanel->SetActive(false);
}

void AssetBundleManager::OnUpdate() {
  const float progress = www ? www->Progress() : 0;
  // Goes by progress alone: 0.5 is downloading, and 0.99 already counts as complete though the
  // request may not be done.
  curDownloadState = progress == 0                ? DownloadStates::WAITING
                     : progress < kNearlyComplete ? DownloadStates::DOWNLOADING
                                                  : DownloadStates::COMPLETE;
  if (www && Input::WasKeyPressed("Up")) CancelDownload();
}

float AssetBundleManager::SelectedShare() {
  const AssetBundleInfo* selected = Catalogue().GetAssetBundleInfoByName(Catalogue().curRoomToDownload);
  return selected ? selected->ShownShare() : 1;
}

// Halfway through, with a share of 0.8, this gives 0.5 * 0.8 * 100 = 40.
float AssetBundleManager::GetDownloadProgress() { return www ? www->Progress() * SelectedShare() * 100 : 0; }

std::string AssetBundleManager::GetDownloadedBytes() {
  return www ? BytesText(www->DownloadedBytes(), SelectedShare()) : "";
}

float AssetBundleManager::GetDownloadProgressAll() {
  if (!www) return 0;
  // Rooms count alike whatever their size: with two of five done and the third halfway, (2 + 0.5)
  // / 5 gives 50.
  return Clamp01((static_cast<float>(bundleCounter) + www->Progress()) /
                 static_cast<float>(bundles_in_list_)) *
         100;
}

std::string AssetBundleManager::GetDownloadedBytesAll() {
  // Covers the current room only, to match sizeToDownload, which DownloadAll sets anew for each
  // room.
  return www ? BytesText(www->DownloadedBytes()) : "";
}

// The unit depends on the bytes before scaling, and a shown megabyte is 1000 kilobytes: 13107200
// bytes are 12800 kilobytes and read 12.8 MB. Exactly 1048576 bytes still count in kilobytes.
// Fractions are dropped only at full share: 1536 bytes read 1 KB, but 0.75 KB at a share of 0.5.
std::string AssetBundleManager::BytesText(std::size_t bytes, float share) {
  const double kilobytes = static_cast<double>(bytes) * share / kKilobyte;
  if (bytes > kKilobyte * kKilobyte) return Numbers::ToString(std::round(kilobytes / 10) / 100) + " MB";
  return Numbers::ToString(static_cast<float>(share == 1 ? std::floor(kilobytes) : kilobytes)) + " KB";
}

void AssetBundleManager::LoadCommon() {
  // The request is kept after it ends, even in failure, so later calls do nothing. Index 4 needs a
  // catalogue of at least five entries.
  if (wwwCommon || Catalogue().allAssetBundles.size() <= kCommonEntry) return;
  wwwCommon = std::make_shared<Bundles::Request>(Catalogue().allAssetBundles[kCommonEntry].Order());
  StartTask(FetchCommon());
}

Task AssetBundleManager::FetchCommon() {
  co_await Until([this] { return wwwCommon->IsDone(); });
  if (const Failure& failure = wwwCommon->Error()) {
    co_return Log::Warning("the common portraits cannot be downloaded: {}", *failure);
  }
  Log::Info("should load kim");
  // Mounted before the lookups below, which search for names such as common/woman_happy.
  Resources::Mount(wwwCommon->GetBundle());
  for (const auto& [picture, field] : kPortraits) {
    (*CommonAssets::instance).*field = Sprite::Find("common/" + std::string(picture));
  }
}

Task AssetBundleManager::LoadSceneRoom(std::string room) { return Loading::LoadBehind(std::move(room)); }

void AssetBundleManager::Unload() {
  if (!www) return;
  // Ends a running download without a report, and before the bundle is unloaded, so that its task
  // cannot go on to load or enter the room.
  Restart();
  Bundles::Unload();
}

void AssetBundleManager::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Action("CancelDownload", this, &AssetBundleManager::CancelDownload);
  schema.Action("LoadCommon", this, &AssetBundleManager::LoadCommon);
  schema.Action("StartDownloadAll", [this] { StartDownloadAll(Catalogue().allAssetBundles, true); });
}

}  // namespace nestwell
