#pragma once

#include <string>
#include <string_view>

#include "base/time/date_time_handler.h"
#include "engine/core/component.h"
#include "platform/time/date_time.h"

namespace nestwell {

/// Keeps the end of an unlimited supply of one head-start bomb, on the internet clock. Without that clock no
/// supply counts as running, nor does one that ends further ahead than grants ever reach, and time that is
/// granted is held until the clock is known.
class HeadstartTimer : public Component {
 public:
  /// The timer of bomb 1, 2 or 3; none before the first scene.
  static Ref<HeadstartTimer> OfBomb(int bomb);

  bool InfiniteLifeActive() const { return TimeLeft() > TimeSpan(); }
  /// What is left of a running supply is added on top of `end`.
  void ActivateInfiniteLife(DateTime end);

  /// "59:58" or "01:02:03".
  std::string DifferenceTime() const;
  TimeSpan TimeLeft() const;
  int timeRemaingMin() const { return TimeLeft().Minutes(); }
  int timeRemaingSec() const { return TimeLeft().Seconds(); }

 protected:
  explicit HeadstartTimer(std::string_view id) : id_(id) {}
  void Load() { infiniteDateTime = storage.GetDateTimeData(id_); }

 private:
  void OnUpdate() override;

  std::string HeldKey() const { return id_ + "heldSeconds"; }

  std::string id_;
  DateTimeHandler storage;
  DateTime infiniteDateTime;
  bool may_hold_time_ = true;
};

template <class Self>
class OneHeadstartTimer : public HeadstartTimer {
 public:
  static inline Ref<Self> Instance;

 private:
  explicit OneHeadstartTimer(std::string_view id) : HeadstartTimer(id) {}
  friend Self;

  void OnCreate() override {
    if (ClaimInstance(Instance)) Load();
  }
};

class HeadstartBoosterTimer final : public OneHeadstartTimer<HeadstartBoosterTimer> {
 public:
  HeadstartBoosterTimer() : OneHeadstartTimer("headStartBoosterTimer") {}
};

class HeadstartBoosterTimerCrossBomb final : public OneHeadstartTimer<HeadstartBoosterTimerCrossBomb> {
 public:
  HeadstartBoosterTimerCrossBomb() : OneHeadstartTimer("headStartBoosterTimerCrossBomb") {}
};

class HeadstartBoosterTimerFireBall final : public OneHeadstartTimer<HeadstartBoosterTimerFireBall> {
 public:
  HeadstartBoosterTimerFireBall() : OneHeadstartTimer("headStartBoosterTimerFireBall") {}
};

}  // namespace nestwell
