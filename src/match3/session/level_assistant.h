#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class LevelDesign;

/// Lists the levels of the block that the player has reached, reading each in full only when it is chosen.
/// Once the list is there, it resumes a saved session or shows the level list.
class LevelAssistant final : public MonoBehaviourAssistant<LevelAssistant> {
 public:
  /// Level n is at n - 1. Empty until the block is loaded. One blank design, whose number means nothing,
  /// stands in for all levels before the block, so that a late level opens as fast as an early one.
  std::vector<std::shared_ptr<LevelDesign>> designs;

  /// False while the block is still being read.
  bool IsLoaded() const { return loaded_; }

  /// None outside the list. The design may be only preloaded.
  std::shared_ptr<LevelDesign> GetDesign(int number) const;
  /// The same, read in full. Throws `std::exception` for a broken file.
  std::shared_ptr<LevelDesign> LoadDesign(int number);
  /// Makes it the level to play and shows the page that follows. Ignored while a panel animates.
  void SelectDesign(int number);
  void UpdateNumbers();

  /// Starts that level at once.
  void TestLevel(int number);
  /// Lets the automatic player take over when the next level starts.
  void RunAI();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  Task LoadLevels();

  bool loaded_ = false;
};

/// Reads every level of the campaign in full.
class LevelDataManager final : public Component {
 public:
  std::vector<std::shared_ptr<LevelDesign>> designs;

  void UpdateNumbers();

 private:
  void OnCreate() override;
  Task LoadLevels();
};

}  // namespace nestwell
