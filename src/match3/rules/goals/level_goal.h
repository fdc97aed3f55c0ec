#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "gamecore/live_content.h"

namespace pugi {
class xml_node;
}

namespace nestwell {

class ContentSound;
class LevelDesign;
class LevelGoalInfo;
class SessionInfo;
class Slot;
class TargetCounter;

enum class PreviewType { Target, Complete, Current };

/// Something that a level asks for. It says when it is complete or failed, keeps its counters up to date, and
/// carries its progress through a save.
class ILevelGoal : public ILiveContent {
 public:
  using Counters = std::vector<Ref<TargetCounter>>;

  static constexpr std::string_view postfix = "Goal";

  Counters counters;
  Ref<ContentSound> sound;

  /// Runs twice, on being made and again after `SetInfo`.
  void Initialize() override;

  virtual bool IsComplete() const = 0;
  virtual bool IsFailed() const = 0;
  /// The event after which the counters are refreshed; null for a goal that sees to that itself.
  virtual Signal<>* GetControlEvent() const = 0;
  virtual Counters GetCurrentCounters(SessionInfo& session) = 0;
  /// May be called on the original. `goal` is the one whose value `Current` shows.
  virtual Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, LevelGoalInfo& info,
                                      PreviewType type) = 0;
  /// Called before the board is built, and before the session is the current one.
  virtual void SetInfo(LevelGoalInfo& /*info*/, SessionInfo& /*session*/) {}
  virtual void ShowValue(TargetCounter& counter) = 0;
  /// How much clearing that cell would help.
  virtual int GetAssess(const Slot& slot) const = 0;
  virtual void Serialize(pugi::xml_node element) const = 0;
  /// Called on the original.
  virtual void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const = 0;

  void SubsribeToUpdate(Ref<TargetCounter> counter) { counters.push_back(counter); }
  /// Refreshes the counters that are not complete.
  void Control();
  void ForceUpdateCounters() { Control(); }

  /// "Color Collection" for a `ColorCollectionGoal`; empty for what is not a goal.
  static std::string GetName(const ComponentType& type);
  /// The class of the first goal original whose class has that name, or null.
  static const ComponentType* GetModeByName(std::string_view name);

 private:
  Signal<>* control_ = nullptr;
};

enum class DeepLevelDirection { Down, Up };

/// A goal that steers the window of a deep level.
class IDeepLevelGoal {
 public:
  virtual ~IDeepLevelGoal() = default;

  virtual DeepLevelDirection GetDirection() const = 0;
  /// By how many rows the window should move.
  virtual int ChangeDeepIndex() const = 0;
};

}  // namespace nestwell
