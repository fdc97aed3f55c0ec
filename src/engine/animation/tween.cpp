/*
 * Keeps the list of tweens and moves them on once a frame. A handle holds only a weak pointer into
 * that list, so its methods do nothing once the state is gone. AdvanceAll drives the tweens that
 * are not steps; a sequence drives its own steps and hands the time one stage leaves over to the
 * next. Ended and killed tweens are only marked at first, and leave the list at the end of
 * AdvanceAll.
 */
#include "engine/animation/tween.h"

#include <stdexcept>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/time.h"

namespace nestwell {

struct TweenState {
  using Step = std::shared_ptr<TweenState>;
  /// The time that is left over when something has ended; none while it goes on.
  using Leftover = std::optional<float>;

  /// Keeps a tween of a whole number of frames from taking one more through rounding.
  static constexpr float kTolerance = 1e-4f;

  Ref<Object> target;
  float seconds = 0;
  std::function<std::function<void(float)>()> begin;  // null for sequences and waits
  std::vector<std::vector<Step>> stages;              // of a sequence
  Easing easing = Easing::OutQuad;
  float delay = 0;
  int loops = 1;
  bool yoyo = false;
  bool unscaled = Tween::unscaledByDefault;
  std::function<void()> onComplete;
  bool isStep = false;

  // Made by `begin` at the first advance after the delay and kept through rewinds, so that each
  // loop starts from the same value.
  std::function<void(float)> set;
  float waited = 0;
  float elapsed = 0;
  int loop = 0;
  std::size_t stage = 0;
  bool completed = false;
  bool killed = false;

  bool IsRunning() const { return !completed && !killed && target; }

  bool Concerns(const Object& object) const {
    const auto* component = dynamic_cast<const Component*>(target.Get());
    return target.Get() == &object || (component != nullptr && &component->GetNode() == &object);
  }

  // Reaches down to the steps; a sequence learns of a killed step in AdvanceStages. `onComplete`
  // is not called.
  void Kill() {
    killed = true;
    for (const auto& steps : stages) {
      for (const Step& step : steps) step->Kill();
    }
  }

  // Spends the delta on the delay, then on as many loops as fit. With 0.1 seconds, three loops and
  // a delta of 0.25, two loops end and the third stands at 0.05.
  Leftover Advance(float delta) {
    const float wait = std::min(delta, delay - waited);
    waited += wait;
    if (waited < delay - kTolerance) return std::nullopt;

    Leftover left = delta - wait;
    for (bool again = false;; again = true) {
      const float before = *left;
      left = stages.empty() ? AdvanceValue(before) : AdvanceStages(before);
      if (!left || killed) return std::nullopt;
      // The count goes up from 1, so kForever, -1, is not met.
      if (++loop == loops) break;
      RewindLoop();
      if (again && *left >= before) return std::nullopt;  // a loop of no length would never use up the frame
    }
    // Set before the callback, which thus sees this tween as no longer running.
    completed = true;
    if (onComplete) Guarded("after a tween", onComplete);
    return left;
  }

  Leftover AdvanceValue(float delta) {
    elapsed += delta;
    // With no length this holds at once, so the division below never meets a zero.
    const bool ended = elapsed >= seconds - kTolerance;
    const float progress = ended ? 1 : elapsed / seconds;
    if (begin && !set) set = begin();
    // Every second loop of a yoyo mirrors the progress before easing: 0.25 becomes 0.75, and its
    // end is the start value.
    if (set) set(Eased(easing, yoyo && loop % 2 == 1 ? 1 - progress : progress));
    return ended ? Leftover(std::max(elapsed - seconds, 0.0f)) : std::nullopt;
  }

  // Gives every step of a stage the same delta and goes on with what the longest one leaves: steps
  // with 0.2 and 0.3 to go leave 0.2 of a delta of 0.5. A stage without steps passes on all of it.
  Leftover AdvanceStages(float delta) {
    for (; stage < stages.size(); ++stage) {
      Leftover least = delta;
      // A copy, since a step's completion may add steps.
      for (const Step& step : std::vector(stages[stage])) {
        if (step->completed) continue;
        if (!step->IsRunning()) Kill();
        if (killed) return std::nullopt;
        // An empty optional compares less than any number, so one unfinished step holds up the
        // stage.
        least = std::min(least, step->Advance(delta));
      }
      if (!least) return std::nullopt;
      delta = *least;
    }
    return delta;
  }

  // Leaves this tween's own `waited` alone but clears that of its steps: its delay runs once,
  // theirs in every loop.
  void RewindLoop() {
    elapsed = 0;
    stage = 0;
    for (const auto& steps : stages) {
      for (const Step& step : steps) {
        step->waited = 0;
        step->loop = 0;
        step->completed = false;
        step->RewindLoop();
      }
    }
  }
};

namespace {

/// Steps of sequences too, so that they can be found by their target.
std::vector<std::shared_ptr<TweenState>> tweens;

}  // namespace

Tween::Tween(Ref<Object> target, float seconds, std::function<Setter()> begin) {
  state_ = tweens.emplace_back(
      std::make_shared<TweenState>(TweenState{*target, std::max(seconds, 0.0f), std::move(begin)}));
}

template <class Change>
Tween Tween::Edit(Change change) const {
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::After(Ref<Object> owner, float seconds, std::function<void()> action) {
  return Sequence(owner).ThenWait(seconds).ThenCall(std::move(action));
}

Tween Tween::Sequence(Ref<Object> owner) { return Tween(owner, 0, nullptr); }

Tween Tween::Then(const Tween& step) const {
  return Edit([](TweenState& state) { state.stages.emplace_back(); }).With(step);
}

Tween Tween::With(const Tween& step) const {
  return Edit([added = step.state_.lock()](TweenState& state) {
    if (state.begin) throw std::logic_error("only a sequence takes steps");
    if (!added) return;
    if (state.stages.empty()) state.stages.emplace_back();
    // From here on AdvanceAll passes it over, or it would advance twice a frame.
    added->isStep = true;
    state.stages.back().push_back(added);
  });
}

Tween Tween::ThenWait(float seconds) const {
  // With no `begin` the step only uses up time. It shares the sequence's target, and so its
  // lifetime.
  return Edit([&](TweenState& state) { Then(Tween(state.target, seconds, nullptr)); });
}

Tween Tween::ThenCall(std::function<void()> action) const {
  return Edit(
      [&](TweenState& state) { Then(Tween(state.target, 0, nullptr).OnComplete(std::move(action))); });
}

Tween Tween::Ease(Easing easing) const {
  return Edit([&](TweenState& state) { state.easing = easing; });
}

Tween Tween::Delay(float seconds) const {
  return Edit([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count) const {
  // A count of 0 would never be met, as the first comparison is already with 1.
  return Edit([&](TweenState& state) { state.loops = count == 0 ? 1 : count; });
}

Tween Tween::Yoyo(int count) const {
  return Loops(count).Edit([](TweenState& state) {
    if (!state.begin) throw std::logic_error("a sequence cannot run backwards");
    state.yoyo = true;
  });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Edit([&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return Edit([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void Tween::Kill() const { Edit(std::mem_fn(&TweenState::Kill)); }

void Tween::Kill(Ref<Object> target) {
  if (!target) return;
  for (const auto& tween : tweens) {
    if (tween->Concerns(*target)) tween->Kill();
  }
}

bool Tween::IsTweening(Ref<Object> target) {
  return target && std::ranges::any_of(tweens, [&](const auto& tween) {
           return tween->IsRunning() && tween->Concerns(*target);
         });
}

bool Tween::IsAnyRunning() {
  // Steps are left out, since their sequence stands for them.
  return std::ranges::any_of(tweens, [](const auto& tween) { return !tween->isStep && tween->IsRunning(); });
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsRunning(); });
}

void Tween::AdvanceAll() {
  // Callbacks may add tweens and so move the list's storage; hence the index, and a reference to
  // the state itself. The count is taken beforehand, so new tweens wait for the next call.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.isStep || !tween.IsRunning()) continue;
    try {
      tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
    } catch (...) {
      LogCurrentException("in a tween");
      // A throwing callback ends only its own tween, and the rest still advance.
      tween.Kill();
    }
  }
  // A step stays for as long as its sequence holds it.
  std::erase_if(
      tweens, [](const auto& tween) { return tween->isStep ? tween.use_count() == 1 : !tween->IsRunning(); });
}

}  // namespace nestwell
