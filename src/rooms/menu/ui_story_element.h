#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer_target.h"

namespace nestwell {

class MenuManager;
class Slider;
class Text;
class UIMenuCanvasHandler;

/// One room's card in the carousel. It looks as the saves and the download cache say, unlocks the next card
/// once its room is complete, and enters or downloads the room.
class UIStoryElement : public PointerTarget {
 public:
  std::string storySceneName = "Story1";
  Ref<UIStoryElement> nextStoryElement;
  /// The carousel's position when this card is in the middle.
  float scrollPositionX = 0;

  Ref<Node> storyPanelRectElement;
  Ref<Node> lockButtonRectElement;
  Ref<Node> enterButtonRectElement;
  Ref<Node> downloadButtonRectElement;
  Ref<Node> characterImage1RectElement;  ///< before the room is complete
  Ref<Node> characterImage2RectElement;  ///< and after
  Ref<Node> lockImageRectElement;
  Ref<Node> storyNameRectElement;
  Ref<Node> storyDescriptionRectElement;
  /// Stands in for a name that is kept back.
  Ref<Node> secretNote;
  Ref<Node> downloadTitleRectElement;
  Ref<Node> downloadCacelButtonElement;
  Ref<Slider> downloadSliderElement;
  Ref<Text> downloadStatesTextElement;
  /// The stamp; its children are its panel, text and icon.
  Ref<Node> completeObject;
  /// Enabled while the card is locked.
  std::vector<Ref<Component>> effects;

  /// How far from the middle the card still has its full size, as a share of the screen's width.
  float selfWidthPercentage = 0.6f;
  float tweenTime = 0.2f;
  float scaleDown = 0.8f;

  /// Its index in the carousel.
  int storyNumber = 0;
  bool roomcompleted = false;
  bool isComingSoon = false;
  /// It began to stamp itself when it was enabled.
  bool AnimationActive = false;

  void OnInitialise(Ref<MenuManager> owner, int index);
  void OnInitialiseUpdate(bool coming_soon);
  void UnlockStory();

  /// Chooses its look.
  void UpdateStoryUI();
  void ActiveLockedState();
  void ActiveUnlockedState();
  void ActiveCompletedState();
  void ActiveDownloadState();
  void ActiveDownloadAndCompletedState();
  void ActiveComingSoonState();
  /// Rooms far ahead of the current one keep their names a secret.
  void UpdateStoryUIText(int current_story_number);
  void LateUpdateStatus();

  /// Plays the stamp from its start.
  void CompleteAnimation();
  bool CompleteAnimationShown() const;

  void SnapToStory(bool with_delay) const;
  void OnClickScrollButton() const;
  /// Grow to full size, and shrink from it. Neither starts over when it is asked for again.
  void OnEnterAnimation() { SetFocus(Focus::In); }
  void OnExitAnimation() { SetFocus(Focus::Out); }

  void OnClickEnterButton();
  /// A finished download enters the room.
  void OnClickDownloadButton();
  void OnClickCancelButton();

  void OnPress(const PointerEvent& event) override;
  void OnClick(const PointerEvent& /*event*/) override { OnClickScrollButton(); }
  void Describe(Schema& schema) override;

 private:
  enum class Focus { Unknown, In, Out };

  /// What a look shows of the parts that differ between looks.
  struct Look {
    bool locked = false;
    bool enter = false;
    bool download = false;
    bool furnished = false;
    bool described = true;
  };

  void OnEnable() override;
  void OnUpdate() override;

  UIMenuCanvasHandler& MenuCanvas() const;
  bool IsUnlocked() const;
  void Show(const Look& look);
  void ShowDownloadWidgets(bool show);
  void OfferDownload();
  void MarkCompleted();
  Task Stamp();
  void SetFocus(Focus focus);

  void Subscribe();
  void OnDownloadStart();
  void DownloadInProgres(float value, const std::string& amount, float size);
  void OnDownloadComplete();
  /// Stops following the download, and looks as the saves say. Every ending does this first.
  void OnDownloadCancel();
  void DownloadFailed();
  void NotEnoughSpace();

  Ref<MenuManager> menuManager;
  TaskHandle stamp_;
  Focus focus_ = Focus::Unknown;
  double onClickTime = 0;
};

}  // namespace nestwell
