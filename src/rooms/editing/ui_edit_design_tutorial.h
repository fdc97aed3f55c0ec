#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Text;

/// The host's five remarks on the first visit to edit-design mode.
class UIEditDesignTutorial : public Component {
 public:
  Ref<Text> titleTextElement;
  Ref<Text> dialogueTextElement;
  /// Each highlights a part of the screen.
  Ref<Node> tutorialCover1;
  Ref<Node> tutorialCover2;
  Ref<Node> tutorialCover3;

  void OnContinue();

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override { RunStep(); }

  void RunStep();

  int tutorialStep = 0;
};

}  // namespace nestwell
