#pragma once

#include "engine/view/group.h"

namespace nestwell {

/// Greys a button that costs gems while the player has fewer than its price. It still answers a press, which
/// then leads to the store.
class GemPriceLook final : public Group {
 public:
  int price = 0;

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;
};

}  // namespace nestwell
