#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/bundles.h"

/// Loads bundles by name, from a folder or a server, and keeps the state of each. On a server, the text
/// manifest beside a bundle says which file is current. Every request is answered once, by one of its two
/// callbacks. Downloads run as tasks of `LoadLanguageSource::Instance`.
namespace nestwell::KestAssetBundleManager {

using OnComplete = std::function<void(const Bundles::Bundle&)>;
using OnFailure = std::function<void()>;

/// `path` is a folder or an address. With `use_cache` the latest cached copy will do, and no manifest is
/// read.
void LoadAssetBundle(const std::string& path, const std::string& bundle_name, OnComplete on_complete,
                     OnFailure on_failure, bool restart_if_failed, bool use_cache);
/// For a name that has been asked for before.
void ReloadAssetBundle(const std::string& bundle_name, OnComplete on_complete, OnFailure on_failure);
void UnloadAssetBundle(std::string_view bundle_name);

/// Null unless it is loaded.
Bundles::Bundle GetBundle(std::string_view bundle_name);
/// The JSON text of the bundle's file "<asset_name>.json".
std::optional<std::string> GetAsset(const Bundles::Bundle& bundle, const std::string& asset_name);
inline std::optional<std::string> GetAsset(std::string_view bundle_name, const std::string& asset_name) {
  return GetAsset(GetBundle(bundle_name), asset_name);
}
/// Whether it came from the cache with no manifest to vouch for it.
bool MayBeOutdated(std::string_view bundle_name);
/// For every name asked for, whether it is loaded.
std::map<std::string, bool> GetBundleActivity();

/// Loads the bundle "AssetBundles" and all that it lists. When that fails, a sub-folder, if one is named, is
/// tried instead.
void DownloadAllWithManifest(const std::string& url, const std::string& streaming_assets_sub_folder);
/// The same from a folder of the built-in resources, after forgetting every bundle.
void CheckStreamingAssets(const std::string& sub_folder);
/// Of such a set, from 0 to 1; -1 before the first.
float Progress();
bool IsDone();

}  // namespace nestwell::KestAssetBundleManager
