#include "economy/ads/test_ad_overlay.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/services/test_ads.h"

namespace nestwell {

void TestAdOverlay::OnUpdate() {
  const auto ad = TestAds::OnScreen();
  overlay->SetActive(ad.has_value());
  const bool seen = ad && elapsed_ > 0;
  elapsed_ = ad ? elapsed_ + Time::UnscaledDelta() : 0;
  if (!ad) return;
  Input::WithholdBack();
  // The game below never hears the back key; once the ad has been on screen, it skips the ad as its button
  // does.
  if (seen && Input::WasBackPressed()) {
    elapsed_ = 0;
    return TestAds::End(TestAds::Outcome::Skipped);
  }
  // Which network serves is for developers; a player sees only the game's own ad screen.
  network->GetNode().SetActive(Platform::DevMode());
  network->SetText(ad->network);
  rewardNote->SetActive(ad->kind == AdKind::RewardedVideo);
  progress->SetValue(elapsed_ / seconds);
  if (elapsed_ < seconds) return;
  elapsed_ = 0;
  TestAds::End(TestAds::Outcome::Finished);
}

void TestAdOverlay::Describe(Schema& schema) {
  schema.Field("overlay", overlay);
  schema.Field("network", network);
  schema.Field("rewardNote", rewardNote);
  schema.Field("progress", progress);
  schema.Field("seconds", seconds);
  schema.Action<TestAds::Outcome>("End", TestAds::End);
  schema.Action("Click", TestAds::Click);
}

}  // namespace nestwell
