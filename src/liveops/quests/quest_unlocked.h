#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// The notice that introduces quests. Once it has been closed it never comes again.
class QuestUnlocked : public Component {
 public:
  void Exit();
  /// Closes it and opens the quests.
  void Go();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  /// Closes the notice, as a cancel would: the quests stay a tap away on the HUD.
  void OnBack() override;
};

}  // namespace nestwell
