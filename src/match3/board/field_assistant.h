#pragma once

#include "gamecore/content.h"
#include "gamecore/mono_behaviour_assistant.h"
#include "match3/board/slot.h"

namespace nestwell {

/// Builds the current session's board, removes it again, and is the one place where content is spawned.
class FieldAssistant final : public MonoBehaviourAssistant<FieldAssistant> {
 public:
  /// Everything on the board hangs under it.
  Ref<Node> sceneFolder;

  /// Takes a few frames. Throws for a design that cannot be built, and undoes nothing.
  Task CreateField();
  void RemoveField();

  /// Makes content in the cell, which must be free for it. None without a cell.
  Ref<ISlotContent> CreateNewContent(Ref<ISlotContent> reference, Ref<Slot> slot, Vec2 positionOffset = {},
                                     ItemColor color = ItemColor::Unknown);

  /// Spawns content in place of the cell's chip or block, whose colour it takes unless given one. Without a
  /// cell it picks a fitting one at random, and gives none when none fits.
  Ref<ISlotContent> Add(Ref<ISlotContent> reference, Ref<Slot> slot = {},
                        ItemColor color = ItemColor::Unknown, bool isBooster = false);
  /// None where there is no cell.
  Ref<ISlotContent> Add(Ref<ISlotContent> reference, int2 slotCoord, ItemColor color = ItemColor::Unknown);

  /// From the first original of that class; `where` is a cell or its coordinate.
  template <class T, class Where = Ref<Slot>>
  Ref<ISlotContent> Add(Where where = {}, ItemColor color = ItemColor::Unknown) {
    return Add(Content::GetPrefab<T>(), where, color);
  }

  /// How many rounds of matches the present move has set off, less the first.
  int CascadeDepth() const;

 private:
  int date_at_rest_ = 0;
};

}  // namespace nestwell
