/*
 * Works out where a room's bundle is fetched from and what is remembered about it. The room's
 * stored flags choose one of three addresses, a host setting completes it, and the order joins it
 * with the version and hash.
 */
#include "base/bundles/asset_bundle_info.h"

#include "engine/core/schema.h"
#include "platform/net/bundles.h"
#include "platform/settings.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

// With the host setting `H/`, the path `/a` gives `H/a`: one closing slash is dropped, as the path
// brings its own. With no host set, the content server makes the address.
std::string OnHost(std::string_view host_setting, const std::string& address) {
  if (!address.starts_with('/')) return address;
  std::string host = Settings::GetString(host_setting);
  if (host.ends_with('/')) host.pop_back();
  return host.empty() ? ContentServer::Url(address) : host + address;
}

}  // namespace

std::string DeliveryUrl(const std::string& path) { return OnHost("bundles.delivery_host", path); }

// The delivery flag is asked first, so it wins when both are set.
std::string AssetBundleInfo::url() const {
  if (UseCloudFront(bundleName)) return DeliveryUrl(urlAndroidCloudFront);
  if (UseAmazonLink(bundleName)) return OnHost("bundles.mirror_host", urlAndroidAmazon);
  return OnHost("bundles.primary_host", urlAndroid);
}

Bundles::Order AssetBundleInfo::Order() const {
  return {.url = url(), .version = std::to_string(version), .hash = hash};
}

// Takes the name from the primary address even when another host would be used.
bool AssetBundleInfo::IsCached() const {
  return Bundles::IsCached(Bundles::NameOf(urlAndroid), std::to_string(version));
}

// The version is part of the key, so a raised version starts with no flag.
PersistedAt<bool> AssetBundleInfo::DownloadedFlag(const std::string& room, int version) {
  return PersistedAt<bool>("isAssetBundleDownloaded" + room + std::to_string(version));
}

PersistedAt<bool> AssetBundleInfo::UseAmazonLink(const std::string& room) {
  return PersistedAt<bool>("UseAmazonLink" + room);
}

PersistedAt<bool> AssetBundleInfo::UseCloudFront(const std::string& room) {
  return PersistedAt<bool>("Cloudfront_" + room);
}

PersistedAt<std::string> AssetBundleInfo::LastUsedDate(const std::string& room) {
  return PersistedAt<std::string>(room + "lastUsedDate");
}

void AssetBundleInfo::Describe(Schema& schema) {
  schema.Field("bundleName", bundleName);
  schema.Field("urlAndroid", urlAndroid);
  schema.Field("urlAndroidAmazon", urlAndroidAmazon);
  schema.Field("urlAndroidCloudFront", urlAndroidCloudFront);
  schema.Field("version", version);
  schema.Field("hash", hash);
  schema.Field("levelToLoad", levelToLoad);
  schema.Field("sizsToDownloadInMBAndroid", sizsToDownloadInMBAndroid);
  schema.Field("showHalfDownloadSize", showHalfDownloadSize);
}

}  // namespace nestwell
