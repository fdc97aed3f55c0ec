/*
 * Reacts to each fresh settings answer by passing on the ad and piggy bank values, then decides
 * whether to raise the update notice or the reward panel. A trip to the store is remembered in a
 * saved flag, and a later run whose version has caught up with the one on sale pays the reward
 * when the panel is closed. Both panels share VersionUpdateAvailable, which Exit clears.
 */
#include "liveops/remote/update_manager.h"

#include <algorithm>

#include "base/saves/game_constants.h"
#include "base/sharing/game_links.h"
#include "economy/ads/ads_manager.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "economy/rewards.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "liveops/remote/remote_config.h"
#include "platform/product.h"
#include "platform/services/remote_settings.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"
#include "rooms/game_manager.h"
#include "rooms/menu/menu_manager.h"

namespace nestwell {
namespace {

constexpr int kFirstLevelWithNotices = 2;
constexpr Reward kUpdateReward{ERewardType::InfiniteHeart, 30};
constexpr float kFlightDelay = 0.1f;

void ApplyToAds(AdsManager& ads, const RemoteSettings::Response& response) {
  // A negative interval from the server is treated as 0.
  ads.interstitialAdIntervalInSec = std::max(response.GetInt("interstitialAdIntervalInSec"), 0);
  ads.rewardedOrder = response.GetString("RewardedAdsOrder");
  ads.interstitialOrder = response.GetString("InterstitialAdsOrder");
  ads.ProcessAds();
}

/// A bank that the server closes gets a period of grace; one that it opens again loses its end date.
void ApplyToPiggyBank() {
  if (GameConstants::PiggyBankOffFromServer) {
    PiggyBankManager::ProcessPiggyBank();
    // The end date is written only while it is empty, so further answers that keep the bank off do
    // not extend the grace. ProcessPiggyBank comes first because it is followed by a check of
    // isPiggyBankOn.
    if (PiggyBankManager::isPiggyBankOn && GameConstants::PiggyEndDateTime == "") {
      GameConstants::PiggyEndDateTime = (Clock::UtcNow() + PiggyBankManager::kGrace).ToString();
    }
  } else if (GameConstants::PiggyEndDateTime != "") {
    GameConstants::PiggyEndDateTime = "";
    PiggyBankManager::ProcessPiggyBank();
    // If the bank is still not on after processing, the gems saved in it are cleared.
    if (!PiggyBankManager::isPiggyBankOn) GameConstants::GemsPiggyBank = 0;
  }
}

}  // namespace

void UpdateManager::OnStart() {
  VersionUpdateAvailable = false;
  RemoteSettings::AddHandler([self = Ref(this)](const RemoteSettings::Response& response) {
    if (self) self->ApplyRemoteSettings(response);
  });
  // Every handler hears this fetch, so RemoteConfig applies its answer as well.
  RemoteConfig::Fetch();
  updateDesc->SetTerm("updateMsg");
}

void UpdateManager::ApplyRemoteSettings(const RemoteSettings::Response& response) {
  if (!RemoteConfig::IsFresh(response)) return;
  if (AdsManager::instance) ApplyToAds(*AdsManager::instance, response);
  GameConstants::PiggyBankOffFromServer = response.GetBool("PiggyBankOff");
  // Below level 2 only the ads and the piggy bank switch are updated; the fields that follow keep
  // their earlier values.
  if (GameConstants::Level < kFirstLevelWithNotices) return;

  noticeCount = response.GetInt("UpdateNoticeCount");
  UpdateNoticeEnabled = response.GetBool("UpdateNoticeEnabled");
  GameConstants::LocVersion = response.GetInt("LocVersion");
  ApplyToPiggyBank();
  GameConstants::XMasEffectsOn = false;
  xMasEffectOn = response.GetBool("XMasEffectsOn");
  liveVersion = response.GetFloat("LiveBuildVersionAndroid");
  CheckForReward();
  currVersionFormatted = Numbers::ParseFloat(Product::Version()).value_or(0);
  ShowNoticeIfOutdated();
  assignmentId = response.assignmentId;
}

void UpdateManager::ShowNoticeIfOutdated() {
  if (noticeShowed || !MenuManager::instance || GameConstants::MiddleOfGame != 0 || liveVersion == 0) return;
  // With a noticeCount of 3 the first three showings can be closed and the fourth cannot. Since
  // noticeShowed takes the same value, a notice without a close button may be raised again by the
  // next answer.
  const bool closable = NoticeCountShowed() < noticeCount;
  noticeShowed = closable;
  if (currVersionFormatted >= liveVersion) return;
  ++NoticeCountShowed();
  mainPanel->SetActive(true);
  closeButton->SetActive(closable);
  VersionUpdateAvailable = true;
}

bool UpdateManager::IsRewardDue() const {
  // A player who left for the store on 1.2 with 1.3 on sale is owed nothing until the running
  // version reads 1.3 or more.
  return updateRewardAvailable && liveVersion != 0 && liveVersion <= currVersionFormatted;
}

void UpdateManager::CheckForReward() {
  if (!IsRewardDue() || !GameManager::instance) return;
  rewardPanel->SetActive(true);
  VersionUpdateAvailable = true;
}

void UpdateManager::UpdateGame() {
  // The flag is saved before the store opens, so it outlasts the restart that an update brings.
  updateRewardAvailable = true;
  GameLinks::OpenStorePage();
}

void UpdateManager::Exit() {
  // IsRewardDue depends on the flag cleared below, so it is asked first and the reward is paid
  // once. Resetting the count makes the notices for the next version closable again.
  if (IsRewardDue()) {
    Rewards::Grant(kUpdateReward, {.flyAfter = kFlightDelay});
    NoticeCountShowed() = 0;
    updateRewardAvailable = false;
  }
  mainPanel->SetActive(false);
  rewardPanel->SetActive(false);
  VersionUpdateAvailable = false;
}

void UpdateManager::Describe(Schema& schema) {
  schema.Field("mainPanel", mainPanel);
  schema.Field("closeButton", closeButton);
  schema.Field("rewardPanel", rewardPanel);
  schema.Field("updateDesc", updateDesc);
  schema.Field("noticeKey", noticeKey);
  schema.Action("UpdateGame", this, &UpdateManager::UpdateGame);
  schema.Action("Exit", this, &UpdateManager::Exit);
}

}  // namespace nestwell
