#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/saves/item_id.h"
#include "engine/graphics/sprite.h"
#include "gamecore/live_content.h"
#include "match3/presentation/cues.h"

namespace nestwell {

class ContentAnimator;
class ContentSound;
class Slot;

/// A tool that the player spends during a level. Each use runs on a copy of the original, which
/// `BoosterAssistant` makes and charges for.
class IBooster : public ILiveContent, public IAnimated, public ISounded {
 public:
  static constexpr std::string_view titleLocalizationKey = "booster/item/{0}/title";
  static constexpr std::string_view descriptionLocalizationKey = "booster/item/{0}/description";
  static constexpr std::string_view firstMessageKeyFormat = "booster/item/{0}/1message";
  static constexpr std::string_view editLocalizationPattern = "booster/item/{0}/";

  /// Its title and description are phrases, rather than the two texts below.
  bool localized = false;
  Ref<ContentAnimator> animator;
  Ref<ContentSound> sound;
  ItemID itemID = ItemID::glove;
  Sprite icon;
  std::string title;
  std::string description;

  virtual Task Logic() = 0;
  /// What the overlay says while it runs.
  virtual std::string FirstMessage() const;
  virtual std::vector<std::string> RequriedLocalizationKeys() const;

  std::string FirstMessageLocalizedKey() const { return PhraseKey(firstMessageKeyFormat); }
  std::string ShownTitle() const;
  std::string ShownDescription() const;
  /// "ItemID:glove", for analytics.
  std::string AnalyticsKey() const;
  /// Whether it suits the running level's rule and goals.
  bool SuitsLevel() const;

  void Initialize() override;
  std::vector<std::string> GetAnimationNames() const override { return {}; }
  std::vector<std::string> GetSoundNames() const override { return {}; }
  void Describe(Schema& schema) override;

 protected:
  std::string PhraseKey(std::string_view format) const;
};

/// Acts as soon as it runs, and is always charged.
class ISingleUseBooster : public IBooster {};

/// Waits for the player to pick a cell. Until then it can be cancelled, which costs nothing.
class IMultipleUseBooster : public IBooster {
 public:
  /// Too late once a cell was picked.
  void Cancel() { canceled = canceled || !picked_; }
  bool IsCanceled() const { return canceled; }

  virtual void OnClick(Ref<Slot> tapped) { slot = tapped; }
  void Initialize() override;

 protected:
  /// Lights the targets until one of them is in `slot`, or the use is cancelled.
  Task AwaitPick(std::vector<Ref<Slot>> targets);

  /// The cell last tapped.
  Ref<Slot> slot;

 private:
  bool canceled = false;
  bool picked_ = false;
};

/// The cells in play that show one of the six colours.
std::vector<Ref<Slot>> ColoredCells();

}  // namespace nestwell
