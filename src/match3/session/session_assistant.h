#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class IBlock;
class IChip;
class ISlotModifier;
class LevelDesign;
class LevelRule;
class SessionInfo;

/// Starts, restarts and quits levels. A level that cannot be started leads back to the level list.
class SessionAssistant final : public MonoBehaviourAssistant<SessionAssistant> {
 public:
  bool save_sessions = true;
  std::vector<Ref<IChip>> chipPrefabs;
  std::vector<Ref<IBlock>> blockPrefabs;
  std::vector<Ref<ISlotModifier>> modifierPrefabs;
  std::vector<Ref<LevelRule>> rules;

  /// Fills the four lists from the registry.
  void Initialize();

  void StartSession(const LevelDesign& design);
  /// Without a session, starts one on the selected design.
  void StartSession(std::shared_ptr<SessionInfo> session = {});
  void Continue();
  void PlayNextLevel();
  void RestartLevel();
  /// Ends the running level as escaped.
  void Quit();
  /// Removes every trace of the level in progress, its save too, at no cost to the player.
  void Discard();
  /// Does that with a level that cannot be played, and shows the level list.
  void Abandon(std::string_view reason);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void RemoveLevel();
  Task PlayLevel(int number);
};

}  // namespace nestwell
