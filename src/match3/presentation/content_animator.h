#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "match3/presentation/cues.h"

namespace nestwell {

class Animator;

/// Plays clips on its node by key, one at a time. A key without a clip is no error: nothing plays, and
/// waiting for it ends at once.
class ContentAnimator final : public Component {
 public:
  struct Clip {
    std::string name;
    AnimationClip clip;

    /// "Landing=chip_landing".
    static Clip Parse(std::string_view text);
    bool operator==(const Clip& other) const { return name == other.name; }
  };

  std::vector<Clip> clips;
  /// Keeps playing while the game is paused.
  bool ignoreTimeScale = false;
  /// The key last played; empty once stopped.
  std::string current_clip;

  void Play(std::string_view key) { PlayAndWait(key); }
  Wait PlayAndWait(std::string_view key);
  void Stop(std::string_view key);
  /// Lets a looping clip come round to its beginning, and stops it there.
  void Complete(std::string_view key);
  /// Plays it once no other clip is playing.
  void CompleteAndPlay(std::string_view key);

  bool IsPlaying(std::string_view key) const;
  bool IsPlaying() const;

  /// Null when there is no such entry.
  const Clip* operator[](std::string_view key) const;
  /// The keys that the node's components declare, sorted.
  std::vector<std::string> GetClipNames() const;

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;

  AnimationClip ClipOf(std::string_view key) const;
  Task CompleteRoutine(std::string key);
  Task PlayNext(std::string key);
  Task RunWhilePaused();

  /// The node's own, which is added when the first clip plays if the node has none.
  Ref<Animator> anim;
};

}  // namespace nestwell
