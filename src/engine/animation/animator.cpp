/*
 * Plays clips on a node's tree: moves the clip time on, poses the tracks, runs the cues and passes
 * on to the next clip. `Select` makes a clip current and raises `take_`; `Advance` does the work
 * of a frame. Cue actions and `onFinished` can call back into the animator and start something
 * else, so code that runs them compares `take_` afterwards and gives way if it has changed.
 * `time_`, `next_cue_` and `binding_` always go with `current_`.
 */
#include "engine/animation/animator.h"

#include "engine/animation/bound_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// Keeps a clip of a whole number of frames from taking one more through rounding.
constexpr float kTolerance = 1e-4f;

}  // namespace

Animator::NamedClip Animator::NamedClip::Parse(std::string_view text) {
  const auto sides = Pieces(text, '=');
  if (sides.empty() || sides.size() > 2) RejectField(text, "a clip or \"name=clip\"");
  // With no "=", there is one piece, which is both front and back, so the clip goes by its own
  // name.
  return {std::string(sides.front()), AnimationClip::Parse(sides.back())};
}

Animator::Animator() = default;

// Defined here because destroying the `BoundClip` objects in `bound_` needs their complete type.
Animator::~Animator() = default;

AnimationClip Animator::Find(std::string_view name) const {
  // The animator's own names come first, and can give a library name another meaning here.
  const auto own = std::ranges::find(clips, name, &NamedClip::name);
  return own != clips.end() ? own->clip : AnimationClip::Find(name);
}

Wait Animator::Play(AnimationClip clip) {
  // No clip is a wait that is over at once; whatever is playing goes on.
  if (!clip) return Until([] { return true; });
  Select(clip);
  const int take = take_;
  playing_ = true;
  // Poses the first frame right away. Cues at time 0 run with the next `Advance`.
  SetClipTime(0);
  // The wait ends when this take stops, when another replaces it, even of the same clip, or when
  // the animator is gone.
  return Until([self = Ref(this), take] { return !self || self->take_ != take || !self->IsPlaying(); });
}

void Animator::Stop(std::string_view name) {
  if (Find(name) == current_) Stop();
}

void Animator::Sample(AnimationClip clip, float time) {
  if (!clip) return;
  Select(clip);
  Stop();
  SetClipTime(time);
}

void Animator::Advance(float seconds) {
  if (!playing_) return;
  const ClipData& clip = current_.Data();
  const int take = take_;
  time_ += std::max(seconds, 0.0f);
  // Each round runs the cues left before the wrap, so a long frame skips none. With length 1,
  // going from 0.9 by 1.3 gives 2.2: two rounds, then 0.2.
  while (clip.loop && time_ >= clip.length) {
    if (!RunCues()) return;
    time_ -= clip.length;
    next_cue_ = 0;
  }
  const bool ended = !clip.loop && time_ >= clip.length - kTolerance;
  if (ended) time_ = clip.length;
  // The end is posed whatever the clip's pace, so that the last frame is not missed.
  if (ended || Time::IsShown(clip.pace)) Pose();
  if (take == take_ && RunCues() && ended) Finish();
}

std::optional<double> Animator::SecondsToChange() const {
  if (!playing_) return std::nullopt;
  const ClipData& clip = current_.Data();
  const double step = Time::SecondsToStep(clip.pace);
  // While the pose last shown holds, nothing is due until the clip moves again, cues or ends.
  if (posed_at_ < 0 || posed_at_ > time_ || !clip.HoldsBetween(posed_at_, time_)) return step;
  float next = clip.NextMotion(time_);
  if (next_cue_ < clip.cues.size()) next = std::min(next, clip.cues[next_cue_].time);
  // From time 1, with the next cue at 2 and speed 2, the answer is 0.5 s, but never less than one
  // step of the pace. At a rate of zero nothing ever falls due.
  const float rate = speed * (unscaled ? 1 : Time::scale);
  if (rate <= 0) return std::nullopt;
  return std::max(std::max(next - time_, 0.0f) / static_cast<double>(rate), step);
}

void Animator::Pose() {
  binding_->Pose(time_);
  posed_at_ = time_;
}

void Animator::SetClipTime(float time) {
  if (!current_) return;
  const ClipData& clip = current_.Data();
  // With length 1, a time of 2.5 becomes 0.5 in a loop and 1 otherwise.
  time_ = clip.loop ? std::fmod(std::max(time, 0.0f), clip.length) : std::clamp(time, 0.0f, clip.length);
  // Cues before this time count as past and are not run; one exactly at it is still to come.
  next_cue_ = std::ranges::lower_bound(clip.cues, time_, {}, &ClipData::Cue::time) - clip.cues.begin();
  Pose();
}

void Animator::CheckClips(Node& tree) {
  for (const auto& animator : tree.GetAllInChildren<Animator>(Include::Inactive)) {
    // Binding ahead of play brings up a missing `next` clip now and not when the clip first runs.
    if (animator->defaultClip) animator->Bind(animator->defaultClip);
    for (const NamedClip& each : animator->clips) animator->Bind(each.clip);
  }
}

void Animator::Describe(Schema& schema) {
  schema.Field("clips", clips);
  schema.Field("play", defaultClip);
  schema.Field("speed", speed);
  schema.Field("unscaled", unscaled);
  schema.Field("onFinished", onFinished);
  schema.Action<std::string>("Play", [this](const std::string& name) { Play(name); });
  schema.Action("Stop", [this] { Stop(); });
  schema.Action("Rewind", this, &Animator::Rewind);
}

void Animator::OnEnable() {
  // A clip started before enabling is not replaced by the default one.
  if (!playing_) Play(defaultClip);
}

void Animator::OnUpdate() {
  if (playing_) Advance((unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed);
}

BoundClip& Animator::Bind(AnimationClip clip) {
  const ClipData& data = clip.Data();
  for (const auto& bound : bound_) {
    if (&bound->Clip() == &data) return *bound;
  }
  if (!data.next.empty() && !Find(data.next)) Log::Error("{}: \"{}\" is not a clip", data.origin, data.next);
  // `bound_` holds pointers, so `binding_` stays valid as the list grows.
  return *bound_.emplace_back(std::make_unique<BoundClip>(data, GetNode()));
}

void Animator::Select(AnimationClip clip) {
  // Raised even for the same clip, so that a replay ends earlier waits.
  ++take_;
  if (clip == current_) return;
  // The old clip is settled and its offsets removed while `binding_` still refers to it.
  if (playing_) binding_->PoseSmoothTracks(current_.Length());
  if (current_) binding_->RemoveOffsets();
  binding_ = &Bind(clip);
  current_ = clip;
}

bool Animator::RunCues() {
  const auto& cues = current_.Data().cues;
  const int take = take_;
  while (next_cue_ < cues.size() && cues[next_cue_].time <= time_ + kTolerance) {
    // Moved on before the action runs: an action that starts or rewinds a clip sets `next_cue_`
    // itself, and that must stand.
    const std::size_t index = next_cue_++;
    Mixer::PlayEffect(cues[index].sound, cues[index].volume * soundVolume, cues[index].pitch);
    binding_->ActionsOf(index).Run();
    if (take != take_ || !playing_) return false;
  }
  return true;
}

void Animator::Finish() {
  const int take = take_;
  Stop();
  onFinished.Emit();
  const std::string& next = current_.Data().next;
  // A clip started by a handler of `onFinished` wins over `next`.
  if (take == take_ && IsLive() && !next.empty()) Play(next);
}

}  // namespace nestwell
