#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/graphics/typesetter.h"

namespace nestwell {

class Text;

/// Reveals its node's label one character at a time. The label holds the whole text throughout, so no word
/// jumps to the next line half typed. Arabic, and every text on a low-end device, shows whole at once.
class UITextTypeWriter : public Component {
 public:
  Ref<Text> txt;
  std::string story;
  bool finishedTyping = false;
  /// Leaves the label alone.
  bool skipByDefault = false;
  /// What `ForceSkip` shows.
  std::string storyInitial;

  /// Types whatever the label holds now, from its start.
  void Start();
  void SkipTyping();
  void ForceSkip();
  /// Shows the story at the upper right, with Arabic-Indic digits.
  void ShowArabic();

  static std::string Reverse(std::string_view text);

  void Describe(Schema& schema) override;

 private:
  void OnStart() override { Start(); }

  Task PlayText();
  void TakeLabel();
  void StopTyping();

  TaskHandle typing_;
  std::optional<std::pair<TextAlign, VerticalAlign>> originalAnchor;
};

/// A button that completes a writer's text, and goes away once that is complete.
class TypeWriterSkip : public Component {
 public:
  Ref<UITextTypeWriter> writer;
  bool disableIfWriterIsOff = false;

  void Skip();
  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void CheckDelayedWriter();
};

}  // namespace nestwell
