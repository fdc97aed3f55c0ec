#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamecore/live_content.h"
#include "match3/board/capabilities.h"
#include "match3/board/hit_context.h"
#include "match3/presentation/cues.h"

namespace pugi {
class xml_node;
}

namespace nestwell {

class ContentAnimator;
class ContentSound;
class IEffect;

/// Whatever sits in a cell. It takes or refuses hits, loses layers, and is destroyed at most once.
class ISlotContent : public ILiveContent, public IAnimated, public ISounded {
 public:
  /// Nothing falls while any of these exists.
  static inline std::vector<Ref<ILiveContent>> gravityLockers;

  std::string shortName;
  /// It ignores hits until the rule's `matchDate` has passed this.
  int birthDate = -1;
  /// The anchor, for content that covers several cells.
  Ref<Slot> slot;
  /// Either may be absent.
  Ref<ContentAnimator> animator;
  Ref<ContentSound> sound;
  Ref<IEffect> destroyingEffect;
  /// Of the last hit that it took.
  HitContext context;

  static void LockGravity(ILiveContent& locker) { gravityLockers.emplace_back(locker); }
  static void UnlockGravity(const ILiveContent& locker);
  /// Also forgets the lockers that are gone.
  static bool IsGravityLocked();

  /// Gives coloured content the colour, pictures and all.
  static void Repaint(ISlotContent& content, ItemColor color);

  /// Puts it at the centre of the cell and links the two.
  void Setup(Slot& cell);
  /// Gives the hit's score; 0 for a hit that it refuses.
  virtual int Hit(const HitContext& hit);
  /// Removes it at once, with no reward, effect or event. Its cell is left to the caller.
  void Hide();
  /// Tells the goals and the neighbours that it is about to go. They hear it once, however often this is
  /// called.
  void Announce();

  /// Blinks as a hint until the next successful swap.
  void Flashing();
  void StopFlashing();
  virtual void OnPress();
  virtual void OnUnpress();

  /// From the hit that destroys it, or its hiding, on.
  bool destroying() const { return _destroying; }
  bool isActiveContent() const;
  /// Null for content that is not.
  ILayered* layered() { return As<ILayered>(); }
  IDestroyable* destroyable() { return As<IDestroyable>(); }
  IColored* colored() { return As<IColored>(); }
  /// `Unknown` for uncoloured content.
  ItemColor ColorOrUnknown() const;
  /// 0 for content that cannot be destroyed.
  int RewardOrZero() const;

  /// It is a chip that was destroyed by a match.
  bool IsMatchedChip() const;

  /// Writes it into a save. Unless overridden, that is its colour and its layer, where a level gives it them.
  virtual void Serialize(pugi::xml_node element) const;
  /// Called on the original, to turn what was saved into the entry that it is set up from. Throws
  /// `FormatError`.
  virtual void Deserialize(pugi::xml_node element, SlotContent& info) const;

  void Initialize() override;
  void OnKill() override;
  std::vector<std::string> GetAnimationNames() const override;
  std::vector<std::string> GetSoundNames() const override;
  void Describe(Schema& schema) override;

 protected:
  virtual void OnStartDestroying() {}
  virtual void OnEndDestroying() {}
  virtual void OnCreateDestroyingEffect(IEffect& /*effect*/) {}

  /// Plays the sound and the clip of that key. Awaiting the result waits for the clip.
  Wait Perform(std::string_view key);
  void PlaySound(std::string_view key);
  Wait PlayClip(std::string_view key);
  /// Lasts while the clip of that key plays; without a key, while any does.
  Wait ClipEnd(std::string_view key = {});

  /// The entry's "layer", brought within what this content can have.
  int LayerFrom(const SlotContent& info, int fewest = 1) const;

 private:
  Task DestroyingRoutine();
  bool KeepsColor() const;

  bool _destroying = false;
  bool announced_ = false;
  bool flashing_ = false;
};

/// Stands over its cell's chip and modifiers, and takes their hits. A cell holds at most one.
class IBlock : public ISlotContent {
 public:
  virtual bool CanItContainChip() const = 0;
};

/// Lies on a cell, which holds any number of them.
class ISlotModifier : public ISlotContent {};

}  // namespace nestwell
