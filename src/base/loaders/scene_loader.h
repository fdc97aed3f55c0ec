#pragma once

#include <string>

#include "engine/core/component.h"

namespace nestwell {

/// Changes scene behind a cover: covers, loads, holds for a moment and uncovers. A request during a change is
/// dropped, and a scene that cannot be loaded leaves the old one standing and the loader free.
class SceneLoader : public Component {
 public:
  Ref<Node> canvasRectTransfrom;
  std::string sceneName = "Menu";
  /// From an accepted request until the cover is gone.
  bool loadingActive = false;

  void LoadScene(std::string scene_name);
  bool LoadingActive() const { return loadingActive; }

  /// Makes it idle, as at the end of a change.
  void OnInitialise() { OnExitFunction(); }

  void Describe(Schema& schema) override;

 private:
  virtual Task Cover() = 0;
  /// Takes the cover away.
  virtual Task OnExitAnimation() = 0;
  /// Puts the cover where it waits between changes.
  virtual void Rest() = 0;

  Task LoadSceneEnumerator();
  void OnExitFunction();
};

}  // namespace nestwell
