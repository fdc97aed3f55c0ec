/*
 * Decides how a room's card looks, stamps it when its room is complete, and scales it as it passes
 * the middle of the screen. UpdateStoryUI picks a state from the saves and the bundle catalogue,
 * and each state describes itself to Show, which sets the parts that differ. A completed state
 * also unlocks the next card, so cards have to be given their looks in carousel order, after all
 * of them have had OnInitialise. Focus is worked out in OnUpdate, while scrolling is left to the
 * carousel's TweenScrollRect.
 */
#include "rooms/menu/ui_story_element.h"

#include "base/audio/audio_manager.h"
#include "base/dont_destroy.h"
#include "base/loaders/ui_loading_handler2.h"
#include "base/saves/game_constants.h"
#include "base/saves/kest_player_prefs.h"
#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/view/screen.h"
#include "engine/view/view.h"
#include "rooms/menu/menu_manager.h"
#include "rooms/menu/ui_menu_canvas_handler.h"
#include "rooms/menu/ui_story_handler.h"
#include "shell/bundles/asset_bundle_gui.h"

namespace nestwell {
namespace {

// The scene name of the card that stands for no room; several states below treat it apart.
constexpr std::string_view kComingSoonScene = "Locked";
constexpr int kNamedCardsAhead = 3;
constexpr double kLabelDelay = 0.5;
constexpr double kLongestTap = 0.5;
constexpr float kCentringSeconds = 0.25f;

constexpr float kStampPanelOpacity = 0.6f;
constexpr float kStampFadeSeconds = 0.7f;
constexpr float kStampPopSeconds = 0.3f;
constexpr float kStampTextDelay = 0.25f;
constexpr float kStampIconDelay = 0.45f;

/// Despite its name, 1 means unlocked.
std::string UnlockedKey(const std::string& scene) { return scene + "Locked"; }

// Returns a handle to the saved flag: CompleteAnimationShown reads through it and Stamp writes
// through it. For "Story1" the key is "Story1CompleteAnimationShown".
PersistedAt<bool> StampShown(const std::string& scene) {
  return PersistedAt<bool>(scene + "CompleteAnimationShown");
}

void PopIn(Ref<Node> node, float delay) {
  // A tween still running would overwrite the scale reset on the next line.
  Tween::Kill(node);
  node->scale = {};
  Tween::Scale(node, 1, kStampPopSeconds).Ease(Easing::OutBack).Delay(delay);
}

}  // namespace

void UIStoryElement::OnInitialise(Ref<MenuManager> owner, int index) {
  menuManager = owner;
  storyNumber = index;
  AnimationActive = false;
  // Unknown differs from both real values, so the first SetFocus after this always starts a tween.
  focus_ = Focus::Unknown;
}

void UIStoryElement::OnInitialiseUpdate(bool coming_soon) {
  // The coming-soon card gets its look here without asking about completion or downloads.
  isComingSoon = coming_soon;
  if (coming_soon) return ActiveComingSoonState();
  UpdateStoryUI();
}

UIMenuCanvasHandler& UIStoryElement::MenuCanvas() const { return *menuManager->menuCanvasHandler; }

bool UIStoryElement::IsUnlocked() const {
  // A missing key reads as 0, so a card stays locked until UnlockStory has written 1.
  return KestPlayerPrefs::GetInt(UnlockedKey(storySceneName), 0) != 0;
}

void UIStoryElement::UnlockStory() {
  KestPlayerPrefs::SetInt(UnlockedKey(storySceneName), 1);
  // The last call wins. With cards 0 and 1 complete, card 0 unlocks 1 and card 1 unlocks 2,
  // leaving the carousel's current number at 2. This needs storyNumber and menuManager, so
  // OnInitialise must have run on this card.
  MenuCanvas().storyHandler->CurrentStoryNumber = storyNumber;
  KestPlayerPrefs::SetInt("lastUnlockedRoom", storyNumber);
}

void UIStoryElement::UpdateStoryUI() {
  if (!IsUnlocked()) return ActiveLockedState();
  const AssetBundleGUI& catalogue = *AssetBundleGUI::instance;
  // Missing means listed in the catalogue but not on the device. A room that the catalogue doesn't
  // list counts as present, so its card offers Enter.
  const bool missing =
      catalogue.IsAssetBundleAvailable(storySceneName) && !catalogue.IsAssetBundleDownloaded(storySceneName);
  if (GameConstants::IsStoryCompleted(storySceneName)) {
    return missing ? ActiveDownloadAndCompletedState() : ActiveCompletedState();
  }
  return missing ? ActiveDownloadState() : ActiveUnlockedState();
}

// Sets every part that a look covers, on or off, so nothing lingers from the previous look. It
// also brings back the name and hides the secret note, so UpdateStoryUIText has to run afterwards
// for names to be held back.
void UIStoryElement::Show(const Look& look) {
  for (const auto& effect : effects) effect->SetEnabled(look.locked);
  lockButtonRectElement->SetActive(look.locked);
  lockImageRectElement->SetActive(look.locked);
  enterButtonRectElement->SetActive(look.enter);
  downloadButtonRectElement->SetActive(look.download);
  characterImage1RectElement->SetActive(!look.furnished);
  characterImage2RectElement->SetActive(look.furnished);
  secretNote->SetActive(false);
  storyNameRectElement->SetActive(true);
  storyDescriptionRectElement->SetActive(look.described);
  ShowDownloadWidgets(false);
}

void UIStoryElement::ShowDownloadWidgets(bool show) {
  downloadTitleRectElement->SetActive(show);
  downloadSliderElement->SetActive(show);
  downloadStatesTextElement->SetActive(show);
  downloadCacelButtonElement->SetActive(false);  // closing the carousel is what cancels
}

// The card that stands for no room keeps the other state's button as its scene has it.
void UIStoryElement::ActiveLockedState() {
  // The button's state is read while the argument is built, before Show changes it. For any other
  // card the first test fails and Enter is hidden.
  Show({.locked = true, .enter = storySceneName == kComingSoonScene && enterButtonRectElement->IsActive()});
}

void UIStoryElement::ActiveUnlockedState() {
  // Must be read before Show, which turns the lock button off for this look.
  const bool keeps_lock = storySceneName == kComingSoonScene && lockButtonRectElement->IsActive();
  Show({.enter = true});
  lockButtonRectElement->SetActive(keeps_lock);
}

void UIStoryElement::ActiveCompletedState() {
  // Lets OnEnable play the stamp, and stops OnClickEnterButton from recording this room as the one
  // in hand.
  roomcompleted = true;
  Show({.enter = true, .furnished = true});
  MarkCompleted();
}

void UIStoryElement::ActiveDownloadState() {
  OfferDownload();
  AssetBundleInfo::UseCloudFront(storySceneName) = true;
}

void UIStoryElement::ActiveDownloadAndCompletedState() {
  OfferDownload();
  MarkCompleted();
}

void UIStoryElement::ActiveComingSoonState() {
  // Lock and Enter are opposites here, both taken from the same saved key.
  Show({.locked = !IsUnlocked(), .enter = IsUnlocked(), .described = false});
}

void UIStoryElement::OfferDownload() {
  Show({.download = true});
  // The label is set half a second later, by whether the catalogue lists the room at that moment.
  // UpdateDownload in the carousel can refresh it again.
  Invoke("LateUpdateStatus", kLabelDelay, [this] { LateUpdateStatus(); });
}

void UIStoryElement::MarkCompleted() {
  // The end of the chain has no next card. Otherwise this only writes the unlock; the next card's
  // look changes when its own state is chosen.
  if (nextStoryElement) nextStoryElement->UnlockStory();
  completeObject->SetActive(true);
}

void UIStoryElement::UpdateStoryUIText(int current_story_number) {
  // With card 1 current, cards up to 4 show their names (1 + 3 >= 4) and card 5 shows the secret
  // note. Cards behind the current one always pass.
  const bool near = current_story_number + kNamedCardsAhead >= storyNumber;
  secretNote->SetActive(!near);
  storyNameRectElement->SetActive(near);
  storyDescriptionRectElement->SetActive(near && storySceneName != kComingSoonScene);
}

void UIStoryElement::LateUpdateStatus() {
  const bool listed = AssetBundleGUI::instance->IsAssetBundleAvailable(storySceneName);
  // Inactive children are included so that the label is found even while the button is hidden.
  downloadButtonRectElement->GetInChildren<Text>(Include::Inactive)
      ->SetText(listed ? DontDestroy::Translate("StoryPanel/enter") : "DOWNLOAD");
}

void UIStoryElement::OnEnable() {
  // Plays by itself just once per room, since Stamp saves the flag. AnimationActive tells the
  // carousel to stop at this card before it moves on to the next.
  if (!roomcompleted || CompleteAnimationShown()) return;
  AnimationActive = true;
  CompleteAnimation();
}

bool UIStoryElement::CompleteAnimationShown() const { return StampShown(storySceneName); }

void UIStoryElement::CompleteAnimation() {
  // Ends a stamp that is still waiting, so two never run side by side.
  stamp_.Stop();
  stamp_ = StartTask(Stamp());
}

Task UIStoryElement::Stamp() {
  // The stamp would be wasted behind a loading screen. The saved flag is written only after this
  // wait, so a stamp stopped here can still play another time.
  co_await While([] { return DontDestroy::instance->loadingHandler2->LoadingActive(); });
  const Ref<Drawable> panel = completeObject->Child(0)->Get<Image>();
  Tween::Kill(panel);
  panel->color.a = 0;
  Tween::Fade(panel, kStampPanelOpacity, kStampFadeSeconds);
  // The children are taken by position: 0 the panel, 1 the text, 2 the icon. The text pops from
  // 0.25 to 0.55 seconds and the icon from 0.45 to 0.75, within the second that the carousel waits
  // before scrolling on.
  PopIn(completeObject->Child(1), kStampTextDelay);
  PopIn(completeObject->Child(2), kStampIconDelay);
  AudioManager::PlayOneShot(AudioManager::AllSounds::COMPLETE_TAG);
  StampShown(storySceneName) = true;
}

void UIStoryElement::OnUpdate() {
  // Updates can come before OnInitialise has set the manager.
  if (!menuManager) return;
  const float x = View::WorldToScreen(GetNode()).Point(GetNode().Position()).x;
  const int middle = Screen::Width() / 2;
  // Compares the card's distance from the middle with a share of the whole width. On a screen 1000
  // wide with the default 0.6, the card is large while x lies between -100 and 1100.
  const bool in_band = std::abs(x - static_cast<float>(middle)) < selfWidthPercentage * Screen::Size().x;
  in_band ? OnEnterAnimation() : OnExitAnimation();
}

void UIStoryElement::SetFocus(Focus focus) {
  // OnUpdate asks on every update, so the new focus is stored and a tween starts only when it
  // differs from the old one. Otherwise the scaling would restart again and again.
  if (std::exchange(focus_, focus) == focus) return;
  Tween::Kill(storyPanelRectElement);
  Tween::Scale(storyPanelRectElement, focus == Focus::In ? 1 : scaleDown, tweenTime)
      .Ease(focus == Focus::In ? Easing::OutBack : Easing::OutQuad);
}

void UIStoryElement::SnapToStory(bool with_delay) const {
  // The zero duration holds only without the delay; a delayed scroll uses the carousel's own
  // duration.
  MenuCanvas().storyHandler->TweenScrollRect(scrollPositionX, 0, with_delay);
}

void UIStoryElement::OnPress(const PointerEvent& /*event*/) { onClickTime = Time::Now(); }

void UIStoryElement::OnClickScrollButton() const {
  // A press held for more than half a second, such as a slow drag, doesn't centre the card.
  if (Time::Now() - onClickTime > kLongestTap) return;
  MenuCanvas().storyHandler->TweenScrollRect(scrollPositionX, kCentringSeconds, false);
}

void UIStoryElement::Describe(Schema& schema) {
  PointerTarget::Describe(schema);
  schema.Field("storySceneName", storySceneName);
  schema.Field("nextStoryElement", nextStoryElement);
  schema.Field("scrollPositionX", scrollPositionX);
  schema.Field("storyPanelRectElement", storyPanelRectElement);
  schema.Field("lockButtonRectElement", lockButtonRectElement);
  schema.Field("enterButtonRectElement", enterButtonRectElement);
  schema.Field("downloadButtonRectElement", downloadButtonRectElement);
  schema.Field("characterImage1RectElement", characterImage1RectElement);
  schema.Field("characterImage2RectElement", characterImage2RectElement);
  schema.Field("lockImageRectElement", lockImageRectElement);
  schema.Field("storyNameRectElement", storyNameRectElement);
  schema.Field("storyDescriptionRectElement", storyDescriptionRectElement);
  schema.Field("secretNote", secretNote);
  schema.Field("downloadTitleRectElement", downloadTitleRectElement);
  schema.Field("downloadCacelButtonElement", downloadCacelButtonElement);
  schema.Field("downloadSliderElement", downloadSliderElement);
  schema.Field("downloadStatesTextElement", downloadStatesTextElement);
  schema.Field("completeObject", completeObject);
  schema.Field("effects", effects);
  schema.Field("selfWidthPercentage", selfWidthPercentage);
  schema.Field("tweenTime", tweenTime);
  schema.Field("scaleDown", scaleDown);
  schema.Action("OnClickEnterButton", this, &UIStoryElement::OnClickEnterButton);
  schema.Action("OnClickDownloadButton", this, &UIStoryElement::OnClickDownloadButton);
  schema.Action("OnClickCancelButton", this, &UIStoryElement::OnClickCancelButton);
}

}  // namespace nestwell
