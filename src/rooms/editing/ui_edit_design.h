#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Slider;
class Text;
class UnlockButton;

/// The panel of edit-design mode, in which price tags give way to edit buttons. The mode goes on while the
/// panel steps aside for the design bar, the blueprint or a photo.
class UIEditDesign : public Component {
 public:
  Ref<Slider> progressSlider;
  Ref<Text> progressText;
  Ref<Node> keepUnlockingPanel;
  Ref<Text> keepUnlockingText;
  Ref<Node> tutorial;

  bool isEditing = false;
  /// The design bar was opened from an edit button.
  bool isEditingWithEditDesign = false;

  bool IsShown() const;
  /// Hides the panel and the edit buttons, without leaving the mode.
  void StepAside();
  /// Leaving also completes the first-run tutorial.
  void OnClickExitEditDesign();

  /// Hides the price tags, or brings back those that it hid and that are still unbought.
  void ShowAllUnlockButtons(bool show);
  void ShowKeepUnlocking(std::string_view furniture_name);
  void StopKeepUnlocking();

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnBack() override;

  void ShowProgress();
  static void PopoutAllButtons();
  Task HideKeepUnlocking();

  std::vector<Ref<UnlockButton>> allUnlockButton;
  TaskHandle hiding_message_;
};

}  // namespace nestwell
