#pragma once

#include "liveops/quests/quest_manager.h"

namespace nestwell {

class Slider;

/// One row of the quest screen: a quest, its progress, and a button that leads to where it can be done.
class QuestInfoStat : public Component {
 public:
  Ref<Image> iconImage;
  Ref<Text> questDescriptionText;
  Ref<Text> progressText;
  Ref<Slider> progressBar;
  Ref<Text> rewardStarText;
  Ref<Node> goButton;
  Ref<Node> correctSign;

  QuestManager::AllQuests curQuest = QuestManager::AllQuests::SPEND_GEMS_RANGE;

  void Show(const DailyQuest& quest);
  /// Closes the screen, except for sharing and feedback, which are done from it.
  void Go();

  void Describe(Schema& schema) override;

 private:
  void OnFocus(bool focused) override;

  void CountOuting();
  void PointTheWay() const;

  // The player has left for another app, and is thanked on coming back.
  bool feedbackOn = false;
  bool shareOn = false;
};

}  // namespace nestwell
