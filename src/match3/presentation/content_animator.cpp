/*
 * Looks up clips by key and drives the node's animator with them. Anything that must wait for a
 * moment in a clip runs as a task that checks the animator each frame. Those tasks hold their own
 * copy of the key, since the caller's view may be gone by the next frame.
 */
#include "match3/presentation/content_animator.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"

namespace nestwell {
namespace {

/// This close to its beginning, a looping clip can be stopped without a visible jump.
constexpr float kSeamSeconds = 0.1f;

}  // namespace

ContentAnimator::Clip ContentAnimator::Clip::Parse(std::string_view text) {
  const auto [key, clip_name] = Cues::SplitEntry(text);
  return {key, AnimationClip::Parse(clip_name)};
}

void ContentAnimator::Describe(Schema& schema) {
  schema.Field("clips", clips);
  schema.Field("ignoreTimeScale", ignoreTimeScale);
}

void ContentAnimator::OnStart() {
  // The flag is read only here, so setting it after the start has no effect.
  if (ignoreTimeScale) StartTask(RunWhilePaused());
}

const ContentAnimator::Clip* ContentAnimator::operator[](std::string_view key) const {
  // The first entry wins if a key occurs twice. The pointer returned is good only until `clips`
  // changes.
  const auto found = std::ranges::find(clips, key, &Clip::name);
  return found != clips.end() ? &*found : nullptr;
}

AnimationClip ContentAnimator::ClipOf(std::string_view key) const {
  const Clip* entry = (*this)[key];
  return entry ? entry->clip : AnimationClip();
}

Wait ContentAnimator::PlayAndWait(std::string_view key) {
  const AnimationClip clip = ClipOf(key);
  // A wait that is already over; the clip that is playing and `current_clip` stay as they were.
  if (!clip) return Until([] { return true; });
  if (!anim) anim = Get<Animator>();
  if (!anim) anim = GetNode().Add<Animator>();
  current_clip = key;
  return anim->Play(clip);
}

void ContentAnimator::Stop(std::string_view key) {
  if (IsPlaying(key)) anim->Stop();
  current_clip.clear();
}

void ContentAnimator::Complete(std::string_view key) {
  if (IsPlaying(key)) StartTask(CompleteRoutine(std::string(key)));
}

Task ContentAnimator::CompleteRoutine(std::string key) {
  while (IsPlaying(key) && anim->ClipTime() > kSeamSeconds) co_await NextFrame();
  // The loop also ends when the clip was stopped or replaced, and the newcomer must not be
  // rewound. A clip at 0.8 s plays on until it wraps round to 0.1 s or less.
  if (!IsPlaying(key)) co_return;
  anim->Rewind();
  current_clip.clear();
}

void ContentAnimator::CompleteAndPlay(std::string_view key) {
  if (ClipOf(key)) StartTask(PlayNext(std::string(key)));
}

Task ContentAnimator::PlayNext(std::string key) {
  while (IsPlaying()) co_await NextFrame();
  Play(key);
}

Task ContentAnimator::RunWhilePaused() {
  for (;; co_await NextFrame()) {
    // At a scale of 0 scaled time stands still, so the animator is moved on by real time.
    if (Time::scale == 0 && IsPlaying(current_clip)) anim->Advance(Time::UnscaledDelta());
  }
}

// Judged by clip, not key: two keys that share a clip are both playing.
bool ContentAnimator::IsPlaying(std::string_view key) const { return anim && anim->IsPlaying(ClipOf(key)); }

bool ContentAnimator::IsPlaying() const { return anim && anim->IsPlaying(); }

std::vector<std::string> ContentAnimator::GetClipNames() const { return Cues::AnimationNamesOn(GetNode()); }

}  // namespace nestwell
