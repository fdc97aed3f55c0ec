/*
 * Fetches a bundle of translations and merges it into the texts in use. OnStart waits for the
 * remote settings, StartLanguage requests the bundle, and OnComplete applies it and records its
 * version. That stored version decides at the next request whether the cached copy will do.
 */
#include "base/language/load_language_source.h"

#include "base/bundles/asset_bundle_info.h"
#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "platform/log.h"
#include "platform/services/remote_settings.h"
#include "platform/settings.h"
#include "platform/text/localization.h"

namespace nestwell {
namespace {

constexpr const char* kPath = "/1_0/gamedata";
constexpr const char* kBundleName = "language";

}  // namespace

// The game's own server has nothing but the built-in texts. Another's are fetched once the remote settings
// have said which version is wanted.
void LoadLanguageSource::OnStart() {
  if (Settings::GetString("content_server").empty() && Settings::GetString("bundles.delivery_host").empty())
    return;
  // The answer can come after this component is gone, so the handler tests its reference before
  // using it.
  RemoteSettings::AddHandler([self = Ref(this)](const RemoteSettings::Response&) {
    if (self) self->Invoke("StartLanguage", 0, StartLanguage);
  });
}

void LoadLanguageSource::StartLanguage() {
  Log::Info("StartLanguage");
  KestAssetBundleManager::LoadAssetBundle(DeliveryUrl(kPath), kBundleName, OnComplete, {},
                                          /*restart_if_failed=*/false,
                                          /*use_cache=*/LastVersionNumber.Get() == GameConstants::LocVersion);
}

void LoadLanguageSource::OnComplete(const Bundles::Bundle& bundle) {
  Log::Info("Load Asset Bubdle started 1");
  const auto source = KestAssetBundleManager::GetAsset(bundle, "LocalizationSource");
  Log::Info("Load Asset Bubdle started 2");
  // A missing asset and texts that are refused end in the same failure, which returns before the
  // version is stored.
  const Failure failure = source ? Localization::UpdateTexts(*source) : "it holds no texts";
  if (failure) return Log::Warning("the translation bundle is not used: {}", *failure);
  // Must stay after the failure check, or a bundle that was not applied would count as current. A
  // copy that may be outdated is applied but not recorded, so the next request does not settle for
  // the cache.
  if (!KestAssetBundleManager::MayBeOutdated(kBundleName)) LastVersionNumber = GameConstants::LocVersion;
  Log::Info("loca success!");
}

void LoadLanguageSource::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Action("StartLanguage", StartLanguage);
  schema.Action("DownloadAllWithManifest",
                [] { KestAssetBundleManager::DownloadAllWithManifest(DeliveryUrl(kPath), ""); });
}

}  // namespace nestwell
