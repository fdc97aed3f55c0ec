#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class GiftRewardsInfo;
class RewardH;
class Slider;
class Text;

/// The screen of the timed events. Over a room it tells of the event that runs or is near, and accepts it;
/// beside a level's first and last page it shows the progress, and leaves their buttons within reach.
class UI : public Component {
 public:
  static constexpr const char* kScene = "EventsUI";

  static inline Ref<UI> instance;

  Ref<Node> exitButton;
  Ref<GiftRewardsInfo> rewardInfo;

  // Three faces, each with a panel for each kind of event.
  Ref<Node> beforeEventStartsPanel;
  Ref<Node> before2XLivesEvent, beforeGiftBoxEvent, beforeCardStackEvent, beforeBdayEvent;
  Ref<Node> eventIsRunningPanel;
  Ref<Node> x2EventUI, giftBoxEventUI, cardStackEventUI, bdayEventUI;
  Ref<Node> eventIsRunningIntroPanel;
  Ref<Node> giftBoxIntroPanel, introStackCardsEvent, introBdayEvent;

  std::vector<Ref<Text>> startsInTimers;
  std::vector<Ref<Text>> endsInTimers;
  std::vector<Ref<Node>> allStartButtons;
  /// The places in which a step's rewards are listed.
  std::vector<Ref<Node>> allRewardsWin;

  Ref<Node> giftBoxPanelBeforeAccepting;
  Ref<Node> rewardsContainer;
  std::vector<Ref<RewardH>> rewardButtonsGiftBox;
  std::vector<Ref<Text>> completedLevelsText;
  Ref<Slider> giftBoxProgress;
  Ref<Slider> giftBoxProgressIntro;

  /// Accepts the event.
  void StartEvent();
  void StartGiftBoxEvent();
  // These two events count the ordinary levels.
  void StartStackCardsEvent();
  void StartHappyBdayEvent() { StartStackCardsEvent(); }
  void Exit();

  /// Lists what the step at that many wins has paid, and pays it if the win has not.
  void CompleteLevel(int levelNum);
  void CompleteLevelGiftBox(int levelNum);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnBack() override;

  void OnSuccess();
  void OnEnd();

  void ShowNearbyFace();
  void ShowIntroFace();
  void ShowRunningFace();
  void ShowGiftBoxes();
  void ShowGiftBoxProgress();
  void HideStartButtons();
};

/// Closes the older menu's page about events.
class EventsUI : public Component {
 public:
  static constexpr const char* kScene = "Events";

  static void Exit();

  void Describe(Schema& schema) override;

 private:
  void OnBack() override { Exit(); }
};

}  // namespace nestwell
