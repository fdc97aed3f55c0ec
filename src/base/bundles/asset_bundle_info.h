#pragma once

#include <string>

#include "platform/saves/persisted.h"

namespace nestwell {

class Schema;
namespace Bundles {
struct Order;
}

/// One downloadable room of the catalogue. An address that starts with "/" is a path on its host, which the
/// settings under "bundles" name; all three hosts serve the same file.
struct AssetBundleInfo {
  std::string bundleName;
  std::string urlAndroid;
  std::string urlAndroidAmazon;      ///< the mirror
  std::string urlAndroidCloudFront;  ///< the content-delivery host
  int version = 0;
  /// Of the one file that is accepted; empty accepts any sound bundle.
  std::string hash;
  std::string levelToLoad;
  float sizsToDownloadInMBAndroid = 0;
  bool showHalfDownloadSize = false;

  /// On the delivery host once a card has offered the room, else on the mirror once a download was given up.
  std::string url() const;
  Bundles::Order Order() const;
  bool IsCached() const;

  /// What the sizes and progress shown to the player are multiplied by.
  float ShownShare() const { return showHalfDownloadSize ? 0.5f : 1; }
  float sizsToDownloadInMB() const { return sizsToDownloadInMBAndroid * ShownShare(); }

  /// Set once a request has ended, even in failure: trust it only together with `IsCached`.
  PersistedAt<bool> isAssetBundleDownloaded() const { return DownloadedFlag(bundleName, version); }

  // The stored values of a room, by its name.
  static PersistedAt<bool> DownloadedFlag(const std::string& room, int version);
  static PersistedAt<bool> UseAmazonLink(const std::string& room);
  static PersistedAt<bool> UseCloudFront(const std::string& room);
  static PersistedAt<std::string> LastUsedDate(const std::string& room);

  void Describe(Schema& schema);
};

/// The address of a path on the content-delivery host.
std::string DeliveryUrl(const std::string& path);

}  // namespace nestwell
