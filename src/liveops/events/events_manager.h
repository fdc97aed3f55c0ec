#pragma once

#include <string>

#include "engine/core/component.h"

namespace nestwell {

/// Starts the levels of an event's own track. While one is played its number stands in for the main level,
/// which is put back as soon as any other scene is loaded, also after the game was killed.
class EventsManager : public Component {
 public:
  static constexpr int kEventLevels = 15;

  static inline Ref<EventsManager> instance;

  /// The start of the seasonal track's level keys.
  std::string eventName;

  /// Past the last level it only leaves the level scene, for the old main menu.
  void StartEventLevel(int levelNum);
  /// For a scene's button. There is nothing to wind up: an event ends by its clock or by its last gift.
  static void FinishEvent() {}

  /// The game was closed in the middle of one of these levels.
  static bool HasInterruptedLevel();
  /// To be awaited before a level is resumed. An event's level waits for the schedule and takes its number
  /// again; if its event is over or cannot be had, it is dropped for the main level, at no cost.
  static Task PrepareResume();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;

  static Task LoadLevel();
  static void RestoreMainLevel();
};

}  // namespace nestwell
