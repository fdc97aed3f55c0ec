#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bundles/asset_bundle_info.h"
#include "engine/core/component.h"

namespace nestwell {

class UIStoryElement;
namespace Bundles {
class Request;
}

/// Downloads rooms, one at a time, and gives up on a download that stands still. Each download that is not
/// cancelled ends in exactly one report to `AssetBundleGUI`.
class AssetBundleManager : public Component {
 public:
  enum class DownloadStates { WAITING, DOWNLOADING, COMPLETE };

  static inline Ref<AssetBundleManager> instance;

  DownloadStates curDownloadState = DownloadStates::WAITING;
  std::string currentDownloadName;
  /// The card that started the download, through which a stalled one is started again.
  Ref<UIStoryElement> curStoryElement;
  bool downloadingAll = false;
  /// The entry that a download of several has reached.
  int bundleCounter = 0;

  /// Fetches the room's bundle and loads it in place of the last, and enters the room if told to.
  void StartDownload(std::string download_url, int version, std::string room_name,
                     bool load_scene_immedietly);
  /// Also sends that room to the mirror for good.
  void CancelDownload();
  /// Stops watching for a stall.
  void CheckDownloadCancel();

  /// From 0 to 100, and as a text such as "12.5 MB"; 0 and empty without a request.
  float GetDownloadProgress();
  std::string GetDownloadedBytes();

  /// Fetches the rooms in turn, from the first or from where it stopped.
  void StartDownloadAll(std::vector<AssetBundleInfo> bundles, bool start_fresh);
  float GetDownloadProgressAll();
  std::string GetDownloadedBytesAll();

  /// Fills `CommonAssets` from the catalogue's fifth bundle, once.
  void LoadCommon();

  /// Loads a room behind the loading overlay.
  static Task LoadSceneRoom(std::string room);

  /// Unloads the latest request's bundle, if there is one.
  void Unload();

  /// A count of bytes, multiplied by `share`, as the download screens show it.
  static std::string BytesText(std::size_t bytes, float share = 1);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { ClaimInstance(instance); }
  void OnUpdate() override;

  Task Download(std::string download_url, int version, bool enter);
  Task DownloadAll(std::vector<AssetBundleInfo> bundles);
  Task FetchCommon();
  /// Runs the request to its end.
  Task Fetch(Bundles::Order order);
  void Restart();
  void WatchForStall();
  void CheckTimeOut();
  void ReportServer() const;
  void ReportFailure();
  static float SelectedShare();

  std::shared_ptr<Bundles::Request> www;
  std::shared_ptr<Bundles::Request> wwwCommon;
  TaskHandle download_;
  float lastProgress = 0;
  int bundles_in_list_ = 1;
};

}  // namespace nestwell
