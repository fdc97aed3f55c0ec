#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace nestwell {

class Button;
class Slider;
class Text;
namespace Bundles {
class Request;
}

/// What the two buttons of the scene "DownloadTest" share.
class DownloadButton : public Component {
 public:
  Ref<Text> status;
  Ref<Button> myButton;
  Ref<Slider> progressBar;
  Ref<Text> downloadSizeText;

  void Describe(Schema& schema) override;

 protected:
  void ClearProgress() const;
  /// The button is usable unless a download is running, whose progress shows if it is this button's.
  void ShowProgress(bool own_download) const;
};

/// Downloads one room, and then gives way to a button that visits it.
class DownloadPrefab : public DownloadButton {
 public:
  std::string bundleToLoad;
  Ref<Node> visitButton;
  // Earlier releases of the bundle. With one of them in the cache, the button offers an update.
  std::string oldBundleUrl;
  int oldBundleVersion = 0;
  std::string oldBundleUrl2;
  int oldBundleVersion2 = 0;
  bool bundleDownloaded = false;

  void Refresh();
  void StartDownload();
  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  // Late, so that what `Refresh` clears each second is never seen blank.
  void OnLateUpdate() override;

  Vec2 originalPos{};
};

/// Asks whether every room could be downloaded, and follows whichever download is running.
class DownloadAllPrefab : public DownloadButton {
 public:
  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// Fetches a bundle from outside the catalogue, and opens the first scene in it.
class DownloadAssetBundles : public Component {
 public:
  /// One that starts with "/" is a path on the content server.
  std::string BundleURL;
  int version = 0;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override { StartTask(DownloadAndCache()); }

  Task DownloadAndCache();
};

/// Opens "Story5" from the content server's test folder.
class LoadScenes : public Component {
 private:
  void OnStart() override { StartTask(DownloadAndOpen()); }
  void OnUpdate() override;

  Task DownloadAndOpen();

  std::shared_ptr<Bundles::Request> www;
};

}  // namespace nestwell
