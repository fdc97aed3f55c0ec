#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Text;
class UIStoryCanvasHandler;

/// The first-run tutorial: the host's greeting, the first design, the first level and the blueprint. Its step
/// is saved, and it goes on from any of them after a restart.
class UITutorialHandler : public Component {
 public:
  /// The values of `GameConstants::TutorialStep`.
  enum Step {
    kGreeting,
    kFirstTask,
    kBuying,
    kChoosingDesign,
    kPraise,
    kPlaying,
    kAfterFirstWin,
    kBlueprint,
  };

  Ref<UIStoryCanvasHandler> storyCanvasHandler;
  Ref<Node> hostCharacter1RectElement;
  Ref<Node> hostCharacter2RectElement;
  Ref<Text> titleTextElement;
  Ref<Text> dialogueTextElement;

  void OnInitialise(Ref<UIStoryCanvasHandler> owner);
  void OnEnterAnimation();
  void OnExitAnimation() { SetActive(false); }

  void OnClickContinueButton();
  void OnClickConfirmOrCancelButton();
  /// Shows the line of edit-design mode that `GameConstants::EditDesignTutorialStep` names.
  void TutorialStepsHandlerEditDesign();

  void Describe(Schema& schema) override;

 private:
  void TutorialStepsHandler();
  void Say(const std::string& term);
  void ShowDialogue(const std::string& term, const Ref<Node>& host, std::string_view event);
  void OpenBlueprint();
};

/// On the level's win page: moves the tutorial on, and tells the room that a level was won.
class UIWin : public Component {
  void OnEnable() override;
};

}  // namespace nestwell
