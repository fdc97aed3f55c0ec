/*
 * Tries out bundle downloads in two ways. The two buttons hand their work to `AssetBundleGUI`, and
 * through their shared base they poll `AssetBundleManager` for its state and progress.
 * `DownloadAssetBundles` and `LoadScenes` go around both: each starts a task that requests a
 * bundle, waits for it, loads it and then opens a scene. In that path the error check has to come
 * before the bundle is used, and the bundle has to be loaded before its scene.
 */
#include "shell/debug/download_tests.h"

#include <cmath>
#include <filesystem>

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "platform/net/bundles.h"
#include "platform/text/numbers.h"
#include "server/content_server.h"
#include "shell/bundles/asset_bundle_gui.h"
#include "shell/bundles/asset_bundle_manager.h"

namespace nestwell {
namespace {

using DownloadStates = AssetBundleManager::DownloadStates;

constexpr Vec2 kOffScreen{1000, 10000};
constexpr double kRefreshSeconds = 1;

// The room's own bundle: a copy under a test folder of the server's would be the same bytes, shipped twice.
constexpr const char* kTestBundle = "/KestrelForge/Hearthline/1_0/Android/story5";
constexpr const char* kTestVersion = "5";
constexpr const char* kTestScene = "Story5";

bool StateIs(DownloadStates state) { return AssetBundleManager::instance->curDownloadState == state; }

bool IsCached(const std::string& url, int version) {
  // Name and version must both match. A URL left empty counts as not cached, without asking the
  // cache.
  return !url.empty() && Bundles::IsCached(Bundles::NameOf(url), std::to_string(version));
}

std::string Megabytes(float size) { return Numbers::ToString(size) + " MB"; }

/// Empty when it has none.
std::string FirstSceneOf(const Resources::Archive& bundle) {
  for (const auto& file : bundle) {
    // The stem drops folders and extension: "scenes/a/Room.x" gives "Room". The first match in the
    // archive's own order wins.
    if (file.first.starts_with("scenes/")) return std::filesystem::path(file.first).stem();
  }
  return "";
}

}  // namespace

void DownloadButton::ClearProgress() const {
  status->SetText("");
  progressBar->SetValue(0);
}

void DownloadButton::ShowProgress(bool own_download) const {
  myButton->interactable = !StateIs(DownloadStates::DOWNLOADING);
  // Another room's download still locks this button above, but leaves its bar and text as they
  // were.
  if (!own_download) return;
  const float percent = AssetBundleManager::instance->GetDownloadProgress();
  progressBar->SetValue(percent);
  // Rounds to two decimals: 45.678 becomes 4567.8, then 4568, then 45.68.
  status->SetText(StateIs(DownloadStates::COMPLETE)
                      ? "DOWNLOAD COMPLETE!"
                      : "DOWNLOADING..." + Numbers::ToString(std::round(percent * 100) / 100) + "%");
}

void DownloadButton::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("status", status);
  schema.Field("myButton", myButton);
  schema.Field("progressBar", progressBar);
  schema.Field("downloadSizeText", downloadSizeText);
}

void DownloadPrefab::OnStart() {
  // Has to be read before the first `OnLateUpdate`, which may move the node off screen.
  originalPos = GetNode().anchoredPosition;
  Refresh();
}

void DownloadPrefab::Refresh() {
  const AssetBundleInfo* room = AssetBundleGUI::instance->GetAssetBundleInfoByName(bundleToLoad);
  // For an unknown room this call changes nothing and schedules no repeat.
  if (room == nullptr) return;
  ClearProgress();
  downloadSizeText->SetText(Megabytes(room->sizsToDownloadInMB()));
  const bool downloaded = room->isAssetBundleDownloaded() && room->IsCached();
  // `bundleDownloaded` is set in `OnLateUpdate` and not cleared in this class, so the visit button
  // stays once it has been earned.
  visitButton->SetActive(bundleDownloaded || downloaded);
  if (downloaded) SetActive(false);

  const bool has_first_release = IsCached(oldBundleUrl, oldBundleVersion);
  const bool updates = has_first_release || IsCached(oldBundleUrl2, oldBundleVersion2);
  // The button may just have been deactivated above, so the search for its label has to include
  // inactive nodes.
  GetNode().GetInChildren<Text>(Include::Inactive)->SetTerm(updates ? "update" : "download");
  Log::Info("Calling start ----------");
  // `DownloadAllPrefab` also calls this method, on every update while the state is COMPLETE.
  // Without the cancel, each of those calls would start another chain of repeats.
  CancelInvoke("Refresh");
  // Repeats each second until the first old release is in the cache; finding just the second one
  // does not stop it.
  if (!has_first_release) Invoke("Refresh", kRefreshSeconds, [this] { Refresh(); });
}

void DownloadPrefab::OnLateUpdate() {
  ShowProgress(AssetBundleGUI::instance->curRoomToDownload == bundleToLoad);
  const bool cached = AssetBundleGUI::instance->IsAssetBundleDownloaded(bundleToLoad);
  // Moving the node leaves it active, so this method keeps running and can put it back if the room
  // no longer counts as downloaded.
  GetNode().anchoredPosition = cached ? kOffScreen : originalPos;
  if (!cached) return;
  visitButton->SetActive(true);
  bundleDownloaded = true;
}

void DownloadPrefab::StartDownload() {
  // The selection comes first because `StartDownload` is not told which room to fetch.
  AssetBundleGUI::instance->SelectRoomToDownload(bundleToLoad);
  AssetBundleGUI::instance->StartDownload();
}

void DownloadPrefab::Describe(Schema& schema) {
  DownloadButton::Describe(schema);
  schema.Field("bundleToLoad", bundleToLoad);
  schema.Field("visitButton", visitButton);
  schema.Field("oldBundleUrl", oldBundleUrl);
  schema.Field("oldBundleVersion", oldBundleVersion);
  schema.Field("oldBundleUrl2", oldBundleUrl2);
  schema.Field("oldBundleVersion2", oldBundleVersion2);
  schema.Action("StartDownload", this, &DownloadPrefab::StartDownload);
}

void DownloadAllPrefab::OnStart() {
  ClearProgress();
  downloadSizeText->SetText("");
  Log::Info("here 2");
  AssetBundleGUI::instance->UpdateDownloadAllSizes();
}

void DownloadAllPrefab::OnUpdate() {
  AssetBundleGUI::UpdateButtons();
  // Passing true makes this button show the progress of any room's download, not of one in
  // particular.
  ShowProgress(true);
  downloadSizeText->SetText(Megabytes(AssetBundleGUI::instance->allBundlesTotalSize));
  if (!StateIs(DownloadStates::COMPLETE)) return;
  for (const auto& button : World::FindAll<DownloadPrefab>()) button->Refresh();
}

void DownloadAllPrefab::Describe(Schema& schema) {
  DownloadButton::Describe(schema);
  schema.Action("StartDownload", [] { AssetBundleGUI::instance->DownloadAll(); });
}

Task DownloadAssetBundles::DownloadAndCache() {
  const std::string url = BundleURL.starts_with('/') ? ContentServer::Url(BundleURL) : BundleURL;
  Bundles::Request request({.url = url, .version = std::to_string(version)});
  // The request lives in the coroutine's frame, so the captured reference stays valid while the
  // task is suspended.
  co_await Until([&request] { return request.IsDone(); });
  Log::Info("progress................{}", request.Progress());
  if (request.Error()) co_return Log::Warning("WWW download had an error:{}", *request.Error());

  const std::string scene = FirstSceneOf(*request.GetBundle());
  // Checked before `Bundles::Load`, so a bundle without a scene does not displace the one in use.
  if (scene.empty()) co_return Log::Warning("the bundle holds no scene");
  // A room looks its pictures up as it needs them, so the bundle stays until another takes its place.
  Bundles::Load(request.GetBundle());
  Scenes::Load(scene);
}

void DownloadAssetBundles::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("BundleURL", BundleURL);
  schema.Field("version", version);
}

Task LoadScenes::DownloadAndOpen() {
  Log::Info("here - ");
  // Kept in a member and not in the task, so that `OnUpdate` can log its progress; until this line
  // runs, the pointer is null and nothing is logged.
  www = std::make_shared<Bundles::Request>(Bundles::Order{ContentServer::Url(kTestBundle), kTestVersion});
  Log::Info("here - {}", www->Progress());
  co_await Until([this] { return www->IsDone(); });
  if (www->Error()) co_return Log::Warning("{}", *www->Error());
  Bundles::Load(www->GetBundle());
  Scenes::Load(kTestScene);
}

void LoadScenes::OnUpdate() {
  if (www) Log::Info("progress : {}", www->Progress());
}

}  // namespace nestwell
