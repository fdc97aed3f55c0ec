#pragma once

#include <string>

#include "engine/core/actions.h"
#include "engine/input/pointer_target.h"

namespace nestwell {

class Text;

/// One line that the player types, from a click on it until the return key or a click elsewhere.
class TextInput : public PointerTarget {
 public:
  Ref<Text> label;
  /// Shown while it is empty and idle.
  Ref<Node> placeholder;
  /// In code points.
  int limit = 40;
  Event<std::string> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  void OnClick(const PointerEvent& /*event*/) override { editing_ = true; }
  void Describe(Schema& schema) override;

 private:
  void OnUpdate() override;
  void OnDisable() override { editing_ = false; }

  void TakeTyped();
  void EndEdit();

  std::string text_;
  bool editing_ = false;
};

}  // namespace nestwell
