#pragma once

#include <string>

#include "level/dialogue/character.h"
#include "level/dialogue/tip_layout.h"

namespace nestwell {

class Button;
class Text;

/// Shows one speech at a time, with an arrow that keeps reaching for the speaker.
class SpeechBubble final : public DialogueProp {
 public:
  /// One unit long with its tip at its pivot; it is stretched from the speaker to its parent's centre.
  Ref<Node> arrow;
  Ref<Text> label;
  /// Over the bubble alone: a press anywhere else ends the speech too, and goes on to what it touched, so
  /// that a swap made under a tip is a swap.
  Ref<Button> clickHandler;
  /// The player has tapped since the last speech.
  bool clicked = false;

  /// The speaker may be none. The bubble takes the place given, in the world; a speaker who has none is
  /// put out of sight.
  void Say(const Ref<Character>& speaker, const std::string& key, const TipLayout::Placement& place);
  void OnClick();
  /// How large a bubble the phrase of `key` needs.
  TipLayout::Fit FitFor(const std::string& key) const;

  void Initialize() override;
  void Describe(Schema& schema) override;

 private:
  void OnLateUpdate() override;

  Ref<Node> arrowConnector;
  double saidAt_ = 0;
};

}  // namespace nestwell
