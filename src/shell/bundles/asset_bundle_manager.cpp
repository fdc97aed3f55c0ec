#include "shell/bundles/asset_bundle_manager.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "platform/bundles.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/strings.h"
#include "screens/menu/ui_story_element.h"
#include "shell/analytics/events_helper.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/dont_destroy.h"
#include "shell/game_constants.h"
#include "shell/startup/common_assets.h"
#include "shell/startup/loading.h"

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
  CheckDownloadCancel();
  AssetBundleInfo::DownloadedFlag(room, version) = true;

  const bool visiting = std::exchange(GameConstants::visitingAssetBundleRoom, false);
  if (www_->Error()) {
    ReportFailure();
    if (enter) AssetBundleGUI::ReturnToCarousel();
    co_return;
  }
  if (enter) DontDestroy::instance->loadingHandler1->LoadScene(room);
  Log::Info("download complete.....................");
  if (!visiting || Catalogue().showDownloadComplete) Catalogue().ShowDownloadComplete();
}

Task AssetBundleManager::Fetch(Bundles::Order order) {
  last_progress_ = 0;
  www_ = std::make_shared<Bundles::Request>(order);
  do {
    co_await NextFrame();
  } while (!www_->IsDone());

  if (www_->Error())
    co_return Log::Warning("{} cannot be downloaded: {}", currentDownloadName, *www_->Error());
  const std::string name = Bundles::NameOf(order.url);
  Bundles::Load(name, www_->GetBundle());
  KeepOnly(name, order.version);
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
  if (www_ && www_->RanOutOfSpace()) return Catalogue().OnNotEnoughSpace();
  Catalogue().OnDownloadFailed();
}

void AssetBundleManager::StartDownloadAll(std::vector<AssetBundleInfo> bundles, bool start_fresh) {
  Log::Info("------------------------ {}", bundleCounter);
  if (bundles.empty()) return;
  Restart();
  if (start_fresh || bundleCounter >= std::ssize(bundles)) bundleCounter = 0;
  bundles_in_list_ = static_cast<int>(bundles.size());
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
    if (www_->Error() || &bundle == &bundles.back()) break;
  }
  CheckDownloadCancel();
  downloadingAll = false;
  if (www_->Error()) co_return ReportFailure();
  Log::Info("download complete.....................");
  Catalogue().ShowDownloadComplete();
}

void AssetBundleManager::Restart() {
  CheckDownloadCancel();
  download_.Stop();
  www_ = nullptr;
}

void AssetBundleManager::WatchForStall() {
  CheckDownloadCancel();
  InvokeRepeating(kStallCheck, kStallSeconds, kStallSeconds, [this] { CheckTimeOut(); });
}

void AssetBundleManager::CheckDownloadCancel() { CancelInvoke(kStallCheck); }

void AssetBundleManager::CheckTimeOut() {
  Catalogue().slowInternetText->SetActive(false);
  if (!www_ || std::exchange(last_progress_, www_->Progress()) != www_->Progress()) return;

  Log::Info("internet time Out");
  const bool retries = curStoryElement && !AssetBundleInfo::UseAmazonLink(currentDownloadName);
  // Before the cancel, after which the card no longer listens.
  if (!retries) Catalogue().OnDownloadFailed();
  CancelDownload();
  if (retries) curStoryElement->OnClickDownloadButton();
}

void AssetBundleManager::CancelDownload() {
  AssetBundleInfo::UseAmazonLink(currentDownloadName) = true;
  Log::Info("cancel download");
  Restart();
  downloadingAll = false;
  Catalogue().OnDownloadCancel();
  Catalogue().mainDownloadPanel->SetActive(false);
}

void AssetBundleManager::OnUpdate() {
  const float progress = www_ ? www_->Progress() : 0;
  curDownloadState = progress == 0                ? DownloadStates::WAITING
                     : progress < kNearlyComplete ? DownloadStates::DOWNLOADING
                                                  : DownloadStates::COMPLETE;
  if (www_ && Input::WasKeyPressed("Up")) CancelDownload();
}

float AssetBundleManager::SelectedShare() {
  const AssetBundleInfo* selected = Catalogue().GetAssetBundleInfoByName(Catalogue().curRoomToDownload);
  return selected ? selected->ShownShare() : 1;
}

float AssetBundleManager::GetDownloadProgress() {
  return www_ ? www_->Progress() * SelectedShare() * 100 : 0;
}

std::string AssetBundleManager::GetDownloadedBytes() {
  return www_ ? BytesText(www_->DownloadedBytes(), SelectedShare()) : "";
}

float AssetBundleManager::GetDownloadProgressAll() {
  if (!www_) return 0;
  return Clamp01((static_cast<float>(bundleCounter) + www_->Progress()) /
                 static_cast<float>(bundles_in_list_)) *
         100;
}

std::string AssetBundleManager::GetDownloadedBytesAll() {
  return www_ ? BytesText(www_->DownloadedBytes()) : "";
}

std::string AssetBundleManager::BytesText(std::size_t bytes, float share) {
  const double kilobytes = static_cast<double>(bytes) * share / kKilobyte;
  if (bytes > kKilobyte * kKilobyte) return Numbers::ToString(std::round(kilobytes / 10) / 100) + " MB";
  return Numbers::ToString(static_cast<float>(share == 1 ? std::floor(kilobytes) : kilobytes)) + " KB";
}

void AssetBundleManager::LoadCommon() {
  if (www_common_ || Catalogue().allAssetBundles.size() <= kCommonEntry) return;
  www_common_ = std::make_shared<Bundles::Request>(Catalogue().allAssetBundles[kCommonEntry].Order());
  StartTask(FetchCommon());
}

Task AssetBundleManager::FetchCommon() {
  co_await Until([this] { return www_common_->IsDone(); });
  if (const Failure& failure = www_common_->Error()) {
    co_return Log::Warning("the common portraits cannot be downloaded: {}", *failure);
  }
  Log::Info("should load kim");
  Resources::Mount(www_common_->GetBundle());
  for (const auto& [picture, field] : kPortraits) {
    (*CommonAssets::instance).*field = Sprite::Find("common/" + std::string(picture));
  }
}

Task AssetBundleManager::LoadSceneRoom(std::string room) { return Loading::LoadBehind(std::move(room)); }

void AssetBundleManager::Unload() {
  if (!www_) return;
  Restart();
  Bundles::Unload(Strings::ToLower(currentDownloadName));
}

void AssetBundleManager::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Action("CancelDownload", this, &AssetBundleManager::CancelDownload);
  schema.Action("LoadCommon", this, &AssetBundleManager::LoadCommon);
  schema.Action("StartDownloadAll", [this] { StartDownloadAll(Catalogue().allAssetBundles, true); });
}

}  // namespace nestwell
