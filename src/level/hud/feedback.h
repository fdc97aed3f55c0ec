#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"
#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class Text;
struct ScoreBonus;

/// The word of praise after a big match. Its bonus always counts; a second word never interrupts the first.
class Feedback : public MonoBehaviourAssistant<Feedback> {
 public:
  Ref<Text> text;
  AnimationClip clip;

  /// Plays the running rule's score bonus of that name, if it has one.
  static void Play(std::string_view name);

  void Describe(Schema& schema) override;

 private:
  void Show(const ScoreBonus& bonus);
};

}  // namespace nestwell
