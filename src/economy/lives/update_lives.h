#pragma once

#include <vector>

#include "engine/core/component.h"

namespace nestwell {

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

}  // namespace nestwell
