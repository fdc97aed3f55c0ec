#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Animator;
class Button;
class Image;
class Text;

/// Covers the booster bar while a booster runs: it says what to do and holds the cancel button.
class BoosterUI final : public Component {
 public:
  static inline Ref<BoosterUI> main;

  Ref<Button> cancel;
  Ref<Image> icon;
  Ref<Text> message;

  /// These two run in unscaled time.
  Task Show();
  Task Hide();
  void Cancel();

  static bool IsShown();

  void Describe(Schema& schema) override;

 private:
  void OnAttach() override { main = this; }
  void OnCreate() override;

  Ref<Animator> anim;
};

/// The kit's own pre-level booster menu, which this game answers for the player and never shows.
class BoosterMenu final : public Component {
 public:
  static inline Ref<BoosterMenu> main;

  void StartLevel();
  void Describe(Schema& schema) override;

 private:
  void OnAttach() override { main = this; }
};

}  // namespace nestwell
