#pragma once

#include "match3/board/slot_content.h"

namespace nestwell {

/// What the two kinds of generator share: it looks at its cell at intervals, and fills it when it is empty
/// and chips may fall.
class ChipSource : public ISlotModifier, public INeedToBeSetup {
 public:
  /// Seconds between looks.
  float delay = 0.2f;
  /// Shown over a generator at a top edge that drops more than plain chips.
  Ref<Node> marker;

  /// Whether some generator that works has an empty cell. The board has not settled while one does.
  static bool IsAnyEmpty();

  void Describe(Schema& schema) override;

 protected:
  void StartWorking(bool drops_specials);
  virtual void Fill() = 0;

 private:
  bool IsHungry() const;
  Task Work();

  bool working_ = false;
};

}  // namespace nestwell
