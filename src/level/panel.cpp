/*
 * Shows and hides a panel with its clips, while a count shared by all panels tells when none is
 * animating. SetVisible either plays a clip through ClipRoutine or jumps to its last frame, and
 * StopClip undoes the state of a clip that is cut short.
 */
#include "level/panel.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "level/gui_script.h"
#include "match3/session/session_info.h"

namespace nestwell {

Wait CPanel::Idle() {
  return Until([] { return uiAnimation <= 0; });
}

void CPanel::OnAttach() {
  anim = Get<Animator>();
  if (anim) anim->unscaled = true;
}

void CPanel::OnEnable() {
  if (!freezStrict) freez = false;
}

void CPanel::OnDisable() { StopClip(); }

void CPanel::SetVisible(bool visible, bool immediate) {
  // One that is on its way out can be called back; otherwise a question asked again at once would be lost.
  const bool shown = GetNode().IsActive() && !(hiding_ && visible);
  if (shown == visible) return;
  // This panel is never activated here: asking for it marks the booster as selected in the current
  // session.
  if (Name() == "BoostersMenu") {
    if (SessionInfo::current) SessionInfo::current->boosterSelected = true;
    if (hide.empty() || immediate) SetActive(false);
    return;
  }
  if (visible) {
    RunHooks();
    SetActive(true);
  }
  const std::string& clip = visible ? show : hide;
  // Under an inactive parent the clip is not played, so the panel takes its end state at once.
  if (clip.empty() || immediate || !GetNode().IsActiveInScene()) {
    PlayAtOnce(clip);
    SetActive(visible);
  } else {
    Play(clip);
  }
}

void CPanel::RunHooks() {
  if (Name() == "TargetIsReached") {
    gui_script::ins->gameOver_bool = true;
    gui_script::ins->ActiveEndScreen_func();
  } else if (Name() == "LosePopup") {
    gui_script::ins->ActivateLoseScreen();
  }
}

void CPanel::PlayAtOnce(const std::string& clip) {
  StopClip();
  if (anim && !clip.empty()) anim->Sample(clip, anim->Length(clip));
}

void CPanel::Play(std::string clip) {
  StopClip();
  routine_ = StartTask(ClipRoutine(std::move(clip)));
}

void CPanel::PlayClip(std::string clip) {
  if (!_isPlaying) Play(std::move(clip));
}

Task CPanel::ClipRoutine(std::string clip) {
  SetPlaying(true);
  hiding_ = clip == hide;
  if (anim) co_await anim->Play(clip);
  SetPlaying(false);
  // The flag and the count are cleared before the panel is deactivated, so the StopClip in
  // OnDisable changes neither again. Without an animator this is reached at once.
  if (std::exchange(hiding_, false)) SetActive(false);
}

void CPanel::StopClip() {
  // A stopped routine never reaches its own ending, so its flag and its share of the count are
  // cleared here.
  routine_.Stop();
  hiding_ = false;
  SetPlaying(false);
}

void CPanel::SetPlaying(bool playing) {
  // Only a change counts, so repeated calls cannot push the shared total off.
  if (std::exchange(_isPlaying, playing) != playing) uiAnimation += playing ? 1 : -1;
}

void CPanel::Describe(Schema& schema) {
  schema.Field("freez", freez);
  schema.Field("freezStrict", freezStrict);
  schema.Field("hide", hide);
  schema.Field("show", show);
  schema.Action("PlayClip", this, &CPanel::PlayClip);
}

}  // namespace nestwell
