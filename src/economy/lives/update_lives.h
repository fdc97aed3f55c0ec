#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

class Text;

/// A row of hearts, one for each life. After a level was started, the one just lost plays its animator.
class UpdateLives : public Component {
 public:
  std::vector<Ref<Node>> lives;

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
};

/// Keeps the time to the next life in the label on its node.
class NextLifeLabel : public Component {
 private:
  void OnUpdate() override;
};

/// Keeps the price of the next life in the label on its node, and notes it as the price that a purchase of it
/// charges: the one that the player sees.
class LifePriceLabel : public Component {
 public:
  /// Notes and shows the price now.
  static void Show(Text& label);

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
};

}  // namespace nestwell
