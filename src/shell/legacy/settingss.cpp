/*
 * Runs a settings screen laid over the main menu, whose buttons it hides on start and shows again
 * on exit. Its buttons and the back key call the methods here, several of which trade
 * settingsPanel for a side panel. Sound state lives in SoundSwitches, and the four sound buttons
 * are redrawn from it after each toggle. Promo codes reach into SpecialDeals and the saved prefs.
 */
#include "shell/legacy/settingss.h"

#include "base/analytics/events_helper.h"
#include "base/audio/audio_manager.h"
#include "base/audio/sound_switches.h"
#include "base/sharing/game_links.h"
#include "base/sharing/game_share.h"
#include "base/sharing/leaderboard_manager.h"
#include "economy/deals/special_deals.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/view/canvas.h"
#include "platform/log.h"
#include "platform/saves/prefs.h"
#include "platform/settings.h"
#include "platform/time/lived_clock.h"
#include "shell/legacy/main_menu.h"
#include "shell/legacy/more_games.h"
#include "shell/legacy/select_language.h"

namespace nestwell {
namespace {

constexpr double kDaysAgo = 10;

void Click() { AudioManager::PlayOneShot(AudioManager::AllSounds::BUTTON); }

// An empty entry matches nothing, even where the setting itself comes back empty.
bool IsCode(const std::string& typed, std::string_view setting) {
  return !typed.empty() && typed == Settings::GetString(setting);
}

/// A deal that is long over, and has cooled down, can come round again.
void FinishFirstDeals(std::size_t count) {
  if (!SpecialDeals::instance) return;
  const auto& deals = SpecialDeals::instance->allDeals;
  // The smaller number bounds the loop: with 5 deals in the list, a count of 8 finishes 5.
  for (std::size_t i = 0; i < std::min(count, deals.size()); ++i) {
    // The end is dated in the past, so that the cooldown counts from then: on the 25th of a month
    // this passes the 15th.
    deals[i].Finish(LivedClock::UtcNow().AddDays(-kDaysAgo));
  }
  Log::Info("code 1 entered!");
}

}  // namespace

void Settingss::Open() {
  // A second load would stack another copy of the screen, so a living instance only has its canvas
  // enabled.
  if (instance) return instance->Get<Canvas>()->SetEnabled(true);
  Scenes::Load(kScene, LoadMode::Additive);
}

void Settingss::OnStart() {
  // The menu need not be loaded, so it is checked here and again in ExitSettings, which undoes
  // this.
  if (MainMenu::instance) MainMenu::instance->buttonsContainer->SetActive(false);
  promoCodeButton->SetActive(false);
  UpdateSfxAndMusicButtons();
  signInStatus->GetNode().Parent()->SetActive(false);
  line->SetActive(true);
}

void Settingss::ToggleSFX() {
  Click();
  SoundSwitches::ToggleSfx();
  UpdateSfxAndMusicButtons();
}

void Settingss::ToggleMusic() {
  Click();
  SoundSwitches::ToggleMusic();
  UpdateSfxAndMusicButtons();
}

// Each pair shows one button and hides the other. The state is read back from SoundSwitches, so
// call this after a toggle, not before.
void Settingss::UpdateSfxAndMusicButtons() const {
  musicOnButton->SetActive(SoundSwitches::IsMusicOn());
  musicOffButton->SetActive(!SoundSwitches::IsMusicOn());
  sfxOnButton->SetActive(SoundSwitches::IsSfxOn());
  sfxOffButton->SetActive(!SoundSwitches::IsSfxOn());
}

void Settingss::SelectLanguage() {
  settingsPanel->SetActive(false);
  Scenes::Load(SelectLanguage::kScene, LoadMode::Additive);
}

void Settingss::MoreGames() {
  Click();
  settingsPanel->SetActive(false);
  Scenes::Load(MoreGames::kScene, LoadMode::Additive);
}

// The two get opposite states, so passing false both closes the panel and brings settingsPanel
// back.
void Settingss::Swap(Ref<Node> panel, bool show) const {
  panel->SetActive(show);
  settingsPanel->SetActive(!show);
}

void Settingss::ShoHideCredits(bool show) {
  Click();
  Swap(creditsPanel, show);
}

void Settingss::ShowPromoPanel(bool show) { Swap(promoCodePanel, show); }

// Each code is compared with its own setting, so a text that equalled both would run both
// branches, six deals first and then eight.
void Settingss::ApplyPromoCode() {
  if (IsCode(promoCodeInput->GetText(), "promo_codes.six_deals")) FinishFirstDeals(6);
  if (IsCode(promoCodeInput->GetText(), "promo_codes.eight_deals")) {
    FinishFirstDeals(8);
    Prefs::DeleteKey("deal1_7");
    Prefs::DeleteKey("deal2_7");
  }
  ShowPromoPanel(false);
}

void Settingss::Share() {
  // The panel closes first. The event is logged without waiting for the sharing task, so it counts
  // presses and not pictures sent.
  Swap(sharePanel, false);
  ScreenshotSaved();
  EventsHelper::LogEvent("share_button");
}

void Settingss::ScreenshotSaved() { StartTask(GameShare::SaveAndShare(shareImage)); }

void Settingss::feedback() {
  Click();
  GameLinks::OpenFeedbackForm();
}

void Settingss::feedbackClose() {
  Click();
  inlinewebView->SetActive(false);
}

void Settingss::HideSync() { syncPanel->SetActive(false); }

void Settingss::ExitSettings() {
  if (MainMenu::instance) MainMenu::instance->buttonsContainer->SetActive(true);
  Click();
  Scenes::Unload(GetNode().SceneName());
  // With the canvas off, OnBack returns at once, so a back key that comes before the scene has
  // gone does not exit twice.
  Get<Canvas>()->SetEnabled(false);
}

// The back key closes the panel on top, or else the screen. The language and game lists close themselves.
void Settingss::OnBack() {
  if (!Get<Canvas>()->IsEnabled() || Scenes::IsLoaded("Language") || Scenes::IsLoaded("MoreGames")) return;
  // One press closes one panel: with share and credits both open, the first press closes share and
  // the second credits.
  for (const Ref<Node>& panel : {sharePanel, creditsPanel, promoCodePanel}) {
    if (panel->IsActive()) return Swap(panel, false);
  }
  ExitSettings();
}

void Settingss::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Field("settingsPanel", settingsPanel);
  schema.Field("sfxOnButton", sfxOnButton);
  schema.Field("sfxOffButton", sfxOffButton);
  schema.Field("musicOnButton", musicOnButton);
  schema.Field("musicOffButton", musicOffButton);
  schema.Field("signInStatus", signInStatus);
  schema.Field("line", line);
  schema.Field("sharePanel", sharePanel);
  schema.Field("shareImage", shareImage);
  schema.Field("creditsPanel", creditsPanel);
  schema.Field("promoCodeInput", promoCodeInput);
  schema.Field("promoCodePanel", promoCodePanel);
  schema.Field("promoCodeButton", promoCodeButton);
  schema.Field("syncPanel", syncPanel);
  schema.Field("inlinewebView", inlinewebView);
  schema.Action("ToggleSFX", this, &Settingss::ToggleSFX);
  schema.Action("ToggleMusic", this, &Settingss::ToggleMusic);
  schema.Action("SelectLanguage", this, &Settingss::SelectLanguage);
  schema.Action("MoreGames", this, &Settingss::MoreGames);
  schema.Action("ShoHideCredits", this, &Settingss::ShoHideCredits);
  schema.Action("ShowPromoPanel", this, &Settingss::ShowPromoPanel);
  schema.Action("ApplyPromoCode", this, &Settingss::ApplyPromoCode);
  schema.Action("OpenShare", this, &Settingss::OpenShare);
  schema.Action("Share", this, &Settingss::Share);
  schema.Action("feedback", this, &Settingss::feedback);
  schema.Action("feedbackClose", this, &Settingss::feedbackClose);
  schema.Action("HideSync", this, &Settingss::HideSync);
  schema.Action("SignInOut", SignInOut);
  schema.Action("likeus", GameLinks::OpenMakerPage);
  schema.Action("ShowLeaderboard", LeaderboardManager::ShowLeaderboard);
  schema.Action("ExitSettings", this, &Settingss::ExitSettings);
}

}  // namespace nestwell
