#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/color.h"

namespace nestwell {

/// Shows the world around its node's position, upright.
class Camera : public Component {
 public:
  /// Half the height of what it shows, in world units.
  float size = 5;
  /// A higher camera is drawn over a lower one.
  int depth = 0;
  /// The lowest camera's fills the screen first.
  Color background = kBlack;
  /// The node layers that it sees.
  std::vector<std::string> layers{"Default"};

  /// The lowest live camera, or none.
  static Ref<Camera> Main();
  /// The lowest live camera that sees the layer, or none.
  static Ref<Camera> Seeing(std::string_view layer);

  Transform WorldToScreen() const;
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace nestwell
