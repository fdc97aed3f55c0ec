#pragma once

#include <string_view>

#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class Label;

/// The word of praise after a big match. Its bonus always counts; a second word never interrupts the first.
class Feedback : public MonoBehaviourAssistant<Feedback> {
 public:
  Ref<Label> text;

  /// Plays the running rule's score bonus of that name, if it has one.
  static void Play(std::string_view name);

  void Describe(Schema& schema) override;
};

}  // namespace nestwell
