#pragma once

#include "engine/core/component.h"

namespace nestwell {

class Text;

/// For trying out deals: shows the time left of the current one, and opens its screen.
class Demo final : public Component {
 public:
  Ref<Node> dealsButton;
  Ref<Text> timerText;

  void ShowDeals();
  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace nestwell
