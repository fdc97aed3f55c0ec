/*
 * Finds or fetches bundles and answers whoever asked. A request makes or finds the entry for its
 * name, queues its callbacks there and starts a load if one is needed: a file is read at once,
 * anything else is downloaded by a task. Both ways end in `Finish`, which stores the result and
 * answers the queue. Loading a set fetches its list first, then the bundles it names, while two
 * shared counters track how many have ended.
 */
#include "base/bundles/kest_asset_bundle_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/language/load_language_source.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text/json.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace nestwell::KestAssetBundleManager {
namespace {

constexpr const char* kSetBundle = "AssetBundles";
constexpr Http::Limits kManifestLimits{.seconds = 15, .bytes = 64 << 10};
constexpr std::size_t kCrcLine = 1;
constexpr std::size_t kHashLine = 5;
constexpr std::size_t kHashDigits = 32;

// Held by shared pointer, so a running download keeps its entry when `CheckStreamingAssets`
// empties the map.
struct AssetConfig {
  enum class State { Loading, Loaded, Unloaded, Failed };

  std::string name;
  std::string path;
  State state = State::Loading;
  bool mayBeOutdated = false;
  Bundles::Bundle bundle;
  std::vector<std::pair<OnComplete, OnFailure>> waiting;

  std::string Address() const { return path + '/' + name; }

  /// Null for a failure.
  void Finish(const Bundles::Bundle& loaded) {
    bundle = loaded;
    state = loaded ? State::Loaded : State::Failed;
    // The queue is emptied before the first callback runs, so one that asks for this bundle again
    // adds to a new queue and not to the one being walked.
    for (const auto& [on_complete, on_failure] : std::exchange(waiting, {})) {
      if (loaded && on_complete) on_complete(loaded);
      if (!loaded && on_failure) on_failure();
    }
  }
};

using State = AssetConfig::State;
using Config = std::shared_ptr<AssetConfig>;

std::map<std::string, Config, std::less<>> m_configs;
int m_done = 0;
int m_total = 0;

Config Find(std::string_view name) {
  const auto found = m_configs.find(name);
  return found == m_configs.end() ? nullptr : found->second;
}

/// What follows the label on that line; empty when either is missing.
std::string ValueOn(const std::vector<std::string>& lines, std::size_t line, std::string_view label) {
  const std::size_t at = line < lines.size() ? lines[line].find(label) : std::string::npos;
  return at == std::string::npos ? "" : std::string(Strings::Trim(lines[line].substr(at + label.size())));
}

// A well-formed hash becomes the version too, so the cache goes by content. With neither hash nor
// checksum the version stays empty, which sends `Download` to the cache.
void ReadManifest(const std::string& text, Bundles::Order& order) {
  const auto lines = Strings::Split(text, '\n');
  const std::int64_t crc = Numbers::ParseInt64(ValueOn(lines, kCrcLine, "CRC:")).value_or(0);
  // 0 means no checksum; 4294967296, one too many for 32 bits, becomes 0 as well.
  order.crc = std::in_range<std::uint32_t>(crc) ? static_cast<std::uint32_t>(crc) : 0;
  const std::string hash = Strings::ToLower(ValueOn(lines, kHashLine, "Hash:"));
  if (hash.size() == kHashDigits && hash.find_first_not_of("0123456789abcdef") == hash.npos) {
    order.version = order.hash = hash;
  } else if (order.crc != 0) {
    // The fixed version "0" cannot tell one file from the next, so earlier copies have to go
    // first.
    Bundles::ClearCachedVersions(Bundles::NameOf(order.url));
    order.version = "0";
  }
}

// Removes at most one version per call: with a, b and c listed and c kept, a goes and b stays.
void DropOneOlderVersion(const std::string& name, const std::string& kept) {
  for (const std::string& version : Bundles::CachedVersions(name)) {
    if (version != kept) return Bundles::ClearCachedVersion(name, version);
  }
}

Task Download(Config config, bool use_cache) {
  Bundles::Order order{.url = config->Address()};
  if (!use_cache) {
    const Http::Request manifest = Http::Get(order.url + ".manifest", kManifestLimits);
    co_await Until([&manifest] { return manifest.IsDone(); });
    if (manifest.Succeeded()) ReadManifest(manifest.Body(), order);
  }
  const std::string name = Bundles::NameOf(order.url);
  const auto cached = Bundles::CachedVersions(name);
  // No version is known when the manifest was skipped, failed or held nothing usable; the last
  // cached one then serves. With an empty cache the order goes out without a version.
  config->mayBeOutdated = order.version.empty() && !cached.empty();
  if (config->mayBeOutdated) order.version = cached.back();

  Bundles::Request request(order);
  co_await Until([&request] { return request.IsDone(); });
  if (request.Error()) {
    Log::Warning("the bundle {} cannot be downloaded: {}", config->name, *request.Error());
  } else {
    // Done after success alone, so a failed download leaves the older copies in place.
    DropOneOlderVersion(name, order.version);
  }
  config->Finish(request.GetBundle());
}

void Begin(const Config& config, bool use_cache) {
  config->state = State::Loading;
  // The error code keeps `exists` from throwing; an address that is no file goes on to the
  // download.
  std::error_code missing;
  // The name may come from a downloaded list, so it is checked before it becomes part of a path.
  if (!Files::IsPlainSegment(config->name)) {
    Log::Warning("a bundle's name is not a plain one");
    config->Finish(nullptr);
  } else if (std::filesystem::exists(config->Address(), missing)) {
    Log::Info("load from file");
    config->Finish(Bundles::ReadFile(config->Address()));
  } else {
    Log::Info("start downloading");
    LoadLanguageSource::Instance->StartTask(Download(config, use_cache));
  }
}

void CountOneDone() { ++m_done; }

void LoadListedBundles(const std::string& path, const Bundles::Bundle& set) {
  const auto list = JsonText::ParseOrDiscard(GetAsset(set, "AssetBundleManifest").value_or(""));
  const bool sound = list.is_array() && std::ranges::all_of(list, &nlohmann::json::is_string);
  if (!sound) Log::Warning("the list of bundles is damaged");
  const auto names = sound ? list.get<std::vector<std::string>>() : std::vector<std::string>();

  // The total takes in all names before the first load, since a file can end within the call. With
  // three names it goes from 1 to 4 and progress starts at 1/4. A damaged list counts as empty, so
  // the set ends at 1 of 1.
  m_total += static_cast<int>(names.size());
  CountOneDone();
  for (const std::string& name : names) {
    Log::Info("bundles : '{}'", name);
    // A failure counts as well, so the set reaches its end even when some bundles cannot be
    // loaded.
    LoadAssetBundle(path, name, [](const Bundles::Bundle&) { CountOneDone(); }, CountOneDone, false, false);
  }
}

void LoadSet(const std::string& path, const OnFailure& on_failure) {
  m_total = 1;
  m_done = 0;
  if (path.empty()) return on_failure();
  LoadAssetBundle(path, kSetBundle, std::bind_front(LoadListedBundles, path), on_failure, false, false);
}

}  // namespace

void LoadAssetBundle(const std::string& path, const std::string& bundle_name, OnComplete on_complete,
                     OnFailure on_failure, bool restart_if_failed, bool use_cache) {
  if (const Config known = Find(bundle_name)) {
    if (!on_complete) return;
    // For a bundle that is loading, loaded or unloaded, `ReloadAssetBundle` joins the load,
    // answers or starts again, with the path first given. A failed one gets a new entry with the
    // new path, if restarting is allowed.
    if (known->state != State::Failed)
      return ReloadAssetBundle(bundle_name, std::move(on_complete), std::move(on_failure));
    if (!restart_if_failed) return on_failure ? on_failure() : void();
  }
  const Config config = m_configs[bundle_name] = std::make_shared<AssetConfig>(bundle_name, path);
  config->waiting.emplace_back(std::move(on_complete), std::move(on_failure));
  Begin(config, use_cache);
}

void ReloadAssetBundle(const std::string& bundle_name, OnComplete on_complete, OnFailure on_failure) {
  const Config config = Find(bundle_name);
  if (!config) return on_failure ? on_failure() : void();
  config->waiting.emplace_back(std::move(on_complete), std::move(on_failure));
  if (config->state == State::Loaded) {
    config->Finish(GetBundle(bundle_name));
  } else if (config->state != State::Loading) {
    Begin(config, /*use_cache=*/false);
  }
}

// The entry stays, so `ReloadAssetBundle` can load it again from the same path.
void UnloadAssetBundle(std::string_view bundle_name) {
  if (!GetBundle(bundle_name)) return;
  Find(bundle_name)->state = State::Unloaded;
  Find(bundle_name)->bundle = nullptr;
}

Bundles::Bundle GetBundle(std::string_view bundle_name) {
  const Config config = Find(bundle_name);
  return config ? config->bundle : nullptr;
}

std::optional<std::string> GetAsset(const Bundles::Bundle& bundle, const std::string& asset_name) {
  const std::string file = asset_name + ".json";
  return bundle && bundle->contains(file) ? std::optional(bundle->at(file)) : std::nullopt;
}

bool MayBeOutdated(std::string_view bundle_name) {
  const Config config = Find(bundle_name);
  return config && config->mayBeOutdated;
}

std::map<std::string, bool> GetBundleActivity() {
  std::map<std::string, bool> activity;
  for (const auto& [name, config] : m_configs) activity[name] = config->state == State::Loaded;
  return activity;
}

void DownloadAllWithManifest(const std::string& url, const std::string& streaming_assets_sub_folder) {
  LoadSet(url, [folder = streaming_assets_sub_folder] {
    folder.empty() ? CountOneDone() : CheckStreamingAssets(folder);
  });
}

void CheckStreamingAssets(const std::string& sub_folder) {
  // Without this, a list that failed before would still be known as failed, and the new load would
  // be refused at once. The entry whose callback leads here is kept alive by its loader.
  m_configs.clear();
  LoadSet(Resources::Root() / sub_folder, CountOneDone);
}

float Progress() { return m_total == 0 ? -1 : static_cast<float>(m_done) / static_cast<float>(m_total); }

// Before the first set both counters are 0, which must not count as done.
bool IsDone() { return m_total > 0 && m_done == m_total; }

}  // namespace nestwell::KestAssetBundleManager
