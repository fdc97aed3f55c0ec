#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Text;

/// The payment sheet of the desktop's test store, drawn over the game while a checkout is open. The back key
/// cancels it and reaches nothing below.
class TestStoreSheet : public Component {
 public:
  Ref<Node> sheet;
  Ref<Text> title;
  Ref<Text> price;
  /// One of the two is shown.
  Ref<Node> whenForSale, whenOwned;

  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;
};

}  // namespace nestwell
