#pragma once

#include "engine/core/component.h"

namespace nestwell {

class UIMenuCanvasHandler;

/// Owns the scene "Menu", and decides what it opens with: a level left in the middle, the carousel or the
/// boot bar.
class MenuManager : public Component {
 public:
  static inline Ref<MenuManager> instance;

  Ref<UIMenuCanvasHandler> menuCanvasHandler;
  Ref<Node> xmasSnowEffect;

  void ShowMainMenu() const;
  void ShowCarousel() const;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  static Task ResumeLevel();
};

}  // namespace nestwell
