#pragma once

#include <string>

#include "engine/core/component.h"

namespace nestwell {

class Animator;

/// A panel that pages show and hide, with a clip for each, played in real time. Three panels have hooks by
/// name: "TargetIsReached" starts the win, "LosePopup" the loss, and "BoostersMenu" answers itself unseen.
class CPanel : public Component {
 public:
  /// How many panels are playing a clip. One that is deactivated or destroyed no longer counts.
  static inline int uiAnimation = 0;

  /// Lasts until no panel is playing a clip.
  static Wait Idle();

  /// Page changes leave a frozen panel shown. It thaws when next enabled, unless frozen strictly.
  bool freez = false;
  bool freezStrict = false;
  /// Clip names; empty for none.
  std::string hide;
  std::string show;
  Ref<Animator> anim;

  /// Does nothing when the panel is in that state already.
  void SetVisible(bool visible, bool immediate = false);
  void Play(std::string clip);
  /// The same, unless a clip is playing.
  void PlayClip(std::string clip);
  bool isPlaying() const { return _isPlaying; }

  void Describe(Schema& schema) override;

 private:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

  void RunHooks();
  void PlayAtOnce(const std::string& clip);
  void StopClip();
  void SetPlaying(bool playing);
  Task ClipRoutine(std::string clip);

  bool _isPlaying = false;
  /// A clip that is playing hides the panel at its end.
  bool hiding_ = false;
  TaskHandle routine_;
};

}  // namespace nestwell
