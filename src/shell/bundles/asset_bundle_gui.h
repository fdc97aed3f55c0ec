#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bundles/asset_bundle_info.h"
#include "engine/core/component.h"

namespace nestwell {

class AssetBundleManager;
class Slider;
class Text;

/// The catalogue of downloadable rooms, and the front of their downloads: select a room, then download or
/// enter it. A room that is not listed is built in, and starting one does nothing. At launch it drops from
/// the cache the rooms that have not been entered for a week.
class AssetBundleGUI : public Component {
 public:
  static inline Ref<AssetBundleGUI> instance;

  /// Before any check, so that each of the next four may follow at once.
  static inline Signal<> DownloadStart;
  static inline Signal<> DownloadComplete;
  static inline Signal<> DownloadFailed;
  static inline Signal<> NotEnoughSpace;
  static inline Signal<> DownloadCancel;
  /// Each frame outside a level: the percentage, the amount as text, and the whole size in megabytes.
  static inline Signal<float, const std::string&, float> DownloadInProgress;

  std::vector<AssetBundleInfo> allAssetBundles;
  float allBundlesTotalSize = 0;
  std::string curRoomToDownload;
  float sizeToDownload = 0;
  bool downloadingInProgress = false;
  bool showDownloadAll = false;
  /// A download was asked for here, and its end is not yet reported.
  bool showDownloadComplete = false;

  // The main panel.
  Ref<Node> mainDownloadPanel;
  Ref<Slider> mainProgressBar;
  Ref<Text> mainDownloadedBytesText;
  Ref<Text> mainDownloadProgressText;
  Ref<Text> currentDownloadName;
  Ref<Text> downloadProgressText;
  Ref<Node> emergencyOkButton;
  Ref<Node> slowInternetText;

  // The small display, for developers.
  Ref<Node> statusPanel;
  Ref<Slider> progressSlider;
  Ref<Text> roomToDownloadText;
  Ref<Text> alreadyDownloadedText;
  Ref<Text> downloadedBytesText;

  bool IsAssetBundleAvailable(std::string_view room) const {
    return GetAssetBundleInfoByName(room) != nullptr;
  }
  /// Listed, and in the cache at the listed version.
  bool IsAssetBundleDownloaded(std::string_view room) const;
  /// Null for a built-in room.
  const AssetBundleInfo* GetAssetBundleInfoByName(std::string_view room) const;

  void SelectRoomToDownload(std::string room_to_download);
  /// Downloads the selected room without entering it.
  void StartDownload();
  /// Enters the selected room, downloading it first if need be. When that fails the carousel is shown.
  void StartRoom();
  /// Loads a built-in room, starts a downloaded one, or goes back to the first scene when the room has yet to
  /// be downloaded.
  static void ReturnToRoom(const std::string& room);
  /// Selects the room and enters it, with no report of a finished download.
  void VisitRoom(std::string room);
  /// Enters the selected room, which must be loaded, a frame later.
  Task LoadSceneRoom();

  /// Only checks whether everything could be downloaded.
  void DownloadAll();
  void UpdateDownloadAllSizes() { allBundlesTotalSize = 0; }
  // The hint about a slow connection is never shown, and each button looks after itself.
  static void ShowSlowSpeed() {}
  static void UpdateButtons() {}
  /// Deletes all saved data and the whole cache.
  static void ClearDownloads();

  // How a download ended.
  void ShowDownloadComplete();
  void OnDownloadFailed() { End(DownloadFailed); }
  void OnDownloadCancel() { End(DownloadCancel); }
  void OnNotEnoughSpace();

  /// For when a room cannot be entered after the screen that asked for it has gone.
  static void ReturnToCarousel();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
  void OnStart() override;
  void OnUpdate() override;

  const AssetBundleInfo* Selected() const { return GetAssetBundleInfoByName(curRoomToDownload); }
  /// Reports the failure when there is no network, or less room than that.
  bool MayDownload(int least_megabytes);
  void StartDownloadAndPlay(const AssetBundleInfo& room);
  void End(const Signal<>& outcome);
  void CheckDownloading();
  void ClearUnusedRooms() const;
  void ShowDownloadedFlag() const;
  void ShowProgress(float percent, const std::string& amount) const;

  Ref<AssetBundleManager> ABManager;
};

}  // namespace nestwell
