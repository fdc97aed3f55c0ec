#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "gamecore/mono_behaviour_assistant.h"
#include "match3/rules/playing_mode.h"

namespace nestwell {

class HitContext;
class ISlotContent;
class Slot;

/// The board's tuning values, and the events through which the parts of a level hear of each other.
/// No listener of a level event outlives its level or the scene.
class Project final : public MonoBehaviourAssistant<Project> {
 public:
  float chip_acceleration = 20;
  float chip_max_velocity = 17;
  float chip_start_velosity = 4;
  float explosion_multiplier = 1;
  int refilling_time = 30;
  int dailyreward_hour = 10;
  /// From one cell to the next, in world units.
  float slot_offset = 0.7f;
  float music_volume_max = 0.4f;
  std::string iosAppID;

  /// Every frame. Not a level event: its listeners stay.
  static inline Signal<> update;
  /// With the level's number, decides the level's colours.
  static inline int randomSeed = 0;

  static inline Signal<const std::vector<Ref<Slot>>&> onReleaseStack;
  static inline Signal<> onStartFillingStack;
  static inline Signal<Ref<ISlotContent>> onSlotContentDestroyed;
  static inline Signal<> onSomeContentDestroyed;
  static inline Signal<Ref<ISlotContent>> onSlotContentPrepareToDestroy;
  static inline Signal<> onChipCrush;
  static inline Signal<> onStartWaitingNextMove;
  static inline Signal<> onLevelCreate;
  static inline Signal<> onLevelStart;
  static inline Signal<> onLevelComplete;
  static inline Signal<> onLevelEnd;
  static inline Signal<> onLevelFailed;
  static inline Signal<> onLevelClose;
  static inline Signal<> onAllTargetsIsReached;
  static inline Signal<> onScoreChanged;
  static inline Signal<> onReachedTheStar;
  static inline Signal<> onSuperMatch;
  static inline Signal<> onStackCountChanged;
  static inline Signal<> onSwapSuccess;
  /// A swap that only the cells a tutorial allows stood in the way of.
  static inline Signal<> onSwapRefused;
  static inline Signal<const HitContext&> onHitSolution;
  static inline Signal<PlayingMode> onPlayingModeChanged;

  /// Removes every listener of every level event.
  static void ClearDelegates();
  static void DrawRandomSeed();

  /// Opens the game's page in the device's store.
  std::string internalAppLink() const;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace nestwell
