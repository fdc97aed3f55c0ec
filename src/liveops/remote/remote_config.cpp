/*
 * Fetches settings once the component has claimed its place, and copies a fresh answer into its
 * own fields and the game constants before it decides on the notice. The route at the top plays
 * the server's part, building an answer from a content file and local overrides.
 */
#include "liveops/remote/remote_config.h"

#include <nlohmann/json.hpp>

#include "base/dont_destroy.h"
#include "base/saves/game_constants.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/services/remote_settings.h"
#include "platform/settings.h"
#include "platform/text/json.h"
#include "server/content_server.h"

namespace nestwell {
namespace {

constexpr const char* kFileName = "remote_settings.json";

ContentServer::Reply ServeWithOverrides(const ContentServer::Call& /*call*/) {
  const auto file = Files::Read(Resources::Root().parent_path() / "content" / kFileName);
  auto answer = JsonText::ParseOrDiscard(file.value_or(""));
  // A file that is missing or does not parse ends here too, since neither yields an object.
  if (!answer.is_object()) return {.body = "The remote settings are damaged", .status = 500};
  const auto overrides = JsonText::ParseOrDiscard(Settings::GetJson("remote_settings.overrides"));
  // A merge patch replaces just the fields it names: an override of "NoticeCount" leaves "Notice"
  // as it was, and a null removes a field.
  if (overrides.is_object()) answer["settings"].merge_patch(overrides);
  return {answer.dump(), "application/json"};
}

}  // namespace

void RemoteConfig::AddServerRoute() {
  ContentServer::AddRoute(std::string("/") + kFileName, ServeWithOverrides);
}

void RemoteConfig::OnCreate() {
  if (!ClaimInstance(instance)) return;
  // The handler is added before the fetch so that it hears the answer, and it tests its reference
  // on each call in case the component has gone.
  RemoteSettings::AddHandler([self = Ref(this)](const RemoteSettings::Response& response) {
    if (self) self->ApplyRemoteSettings(response);
  });
  Fetch();
}

void RemoteConfig::Fetch() {
  RemoteSettings::SetCustomUserID(Settings::GetString("remote_settings.user_id"));
  RemoteSettings::Fetch(ContentServer::UrlFromSetting("remote_settings.address", kFileName));
}

bool RemoteConfig::IsFresh(const RemoteSettings::Response& response) {
  if (response.origin == RemoteSettings::Origin::Cached) {
    Log::Info("remoteconfig No settings loaded this session; using cached values from a previous session.");
  } else if (response.origin == RemoteSettings::Origin::Default) {
    Log::Info("remoteconfig No settings loaded this session; using default values.");
  }
  return response.origin == RemoteSettings::Origin::Remote;
}

void RemoteConfig::ApplyRemoteSettings(const RemoteSettings::Response& response) {
  if (!IsFresh(response)) return;
  Log::Info("remoteconfig New settings loaded this session; update values accordingly.");
  updateLocalization = response.GetInt("LocVersion");
  GameConstants::crossPromotionAndroid = response.GetBool("CrossPromotionAndroid");
  GameConstants::crossPromotionIOS = response.GetBool("CrossPromotionIOS");
  noticeCount = response.GetInt("NoticeCount");
  notice = response.GetString("Notice");
  // The key must be set before the count is read below, because NoticeCountShowed builds its
  // storage name from it.
  noticeKey = response.GetString("NoticeKey");
  assignmentId = response.assignmentId;

  // With a NoticeCount of 3, saved counts 0, 1 and 2 show the notice and 3 does not. The flag
  // holds it to one showing even when a later fetch, such as UpdateManager's, brings another
  // answer.
  if (noticeShowed || notice.empty() || !DontDestroy::instance || NoticeCountShowed() >= noticeCount) return;
  noticeShowed = true;
  DontDestroy::instance->ShowHideNotice(true, notice);
  ++NoticeCountShowed();
}

}  // namespace nestwell
