#pragma once

#include <memory>
#include <string>

#include "gamecore/ordered_map.h"
#include "match3/board/capabilities.h"

namespace nestwell {

/// Decides which cell a chip falls into. A level names the one it plays with.
class IChipPhysic {
 public:
  using Table = OrderedMap<std::string, std::shared_ptr<IChipPhysic>>;

  virtual ~IChipPhysic() = default;

  /// One of each class registered with `Utils::RegisterInheritor`, by `GetName`.
  static const Table& physics();
  static IChipPhysic& defaultPhysic();
  /// The default one for a name that is not listed.
  static IChipPhysic& Named(const std::string& name);
  /// "Straight" for the `StraightChipPhysic`.
  static std::string GetName(const IChipPhysic& physic);

  /// The cell exists and has neither chip nor block.
  static bool IsAvailableForFalling(const Ref<Slot>& slot);

  /// None when the cell's chip stays.
  virtual Ref<Slot> GetFallingSlot(const Slot& current) = 0;
  /// Once for each board that is built.
  virtual void Initialize() {}
};

/// Chips follow their cells' falling links and nothing else.
class StraightChipPhysic final : public IChipPhysic, public IDefault {
 public:
  Ref<Slot> GetFallingSlot(const Slot& current) override;
};

/// Tells a generator whether it may drop one kind of chip into a cell.
class GeneratedChipController {
 public:
  virtual ~GeneratedChipController() = default;
  virtual bool CanItBeGenerated(int2 position) const = 0;
};

}  // namespace nestwell
