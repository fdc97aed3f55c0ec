#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/actions.h"
#include "engine/core/component.h"

namespace nestwell {

class BoundClip;

/// Plays one clip at a time on its node's tree, drawn or not. Names are looked up in `clips` first and then
/// among all clips; playing an unknown one changes nothing and ends at once. Disabling stops the clip.
class Animator : public Component {
 public:
  /// "Landing=chip_landing", or a clip's own name alone.
  struct NamedClip {
    std::string name;
    AnimationClip clip;

    static NamedClip Parse(std::string_view text);
  };

  /// For the sounds of all clips.
  static inline float soundVolume = 1;

  std::vector<NamedClip> clips;
  /// Played on each enabling, unless another clip was asked for meanwhile. "play" in scene files.
  AnimationClip defaultClip;
  /// Not below 0.
  float speed = 1;
  bool unscaled = false;
  /// A clip has reached its end.
  Event<> onFinished;

  Animator();
  ~Animator() override;

  AnimationClip Find(std::string_view name) const;

  /// Starts the clip from its beginning and takes its first pose now. A clip that it cuts short is first put
  /// in its last pose. The result can be awaited: it lasts until the clip ends, is stopped or is replaced.
  Wait Play(AnimationClip clip);
  Wait Play(std::string_view name) { return Play(Find(name)); }

  /// Leaves the pose as it is.
  void Stop() { playing_ = false; }
  /// Only if that is the current clip.
  void Stop(std::string_view name);
  /// Stops, back in the first pose of the current clip.
  void Rewind() { Sample(current_, 0); }

  /// Stops, and takes the clip's pose at that time without running its events.
  void Sample(AnimationClip clip, float time);
  void Sample(std::string_view name, float time) { Sample(Find(name), time); }

  /// Moves the playing clip on by hand, events and all.
  void Advance(float seconds);

  bool IsPlaying() const { return playing_ && IsLive(); }
  /// A clip that only decorates is next shown on its pace's next step; one whose pose holds, when it moves
  /// again.
  std::optional<double> SecondsToChange() const override;
  bool IsPlaying(AnimationClip clip) const { return IsPlaying() && clip == current_; }
  bool IsPlaying(std::string_view name) const { return IsPlaying() && Find(name) == current_; }

  /// The clip last played or sampled.
  AnimationClip Current() const { return current_; }
  /// Seconds into the current clip; a looping one starts again from 0.
  float ClipTime() const { return time_; }
  /// Jumps there, skipping the events on the way.
  void SetClipTime(float time);
  float Length(std::string_view name) const { return Find(name).Length(); }

  /// Logs whatever does not fit in the own clips of the tree's animators, as playing them would.
  static void CheckClips(Node& tree);

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnUpdate() override;

  BoundClip& Bind(AnimationClip clip);
  void Select(AnimationClip clip);
  /// Runs the cues that are due; false when one of them has stopped or changed the clip.
  bool RunCues();
  void Finish();
  void Pose();

  std::vector<std::unique_ptr<BoundClip>> bound_;
  AnimationClip current_;
  BoundClip* binding_ = nullptr;
  float time_ = 0;
  /// The time of the pose last taken; below 0 before the first.
  float posed_at_ = -1;
  std::size_t next_cue_ = 0;
  int take_ = 0;  // tells one playing of a clip from the next
  bool playing_ = false;
};

}  // namespace nestwell
