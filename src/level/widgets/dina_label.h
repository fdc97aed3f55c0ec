#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace nestwell {

/// Fills the label on its node from a text with placeholders, such as "{moves}", for values of the game.
class DinaLabel : public Component {
 public:
  /// Replaces "{key}" with the word named by `value`, or with the stock named by a key such as "item:glove".
  struct Mask {
    std::string key;
    std::string value;
    bool item = false;

    void Describe(Schema& schema);
  };

  /// Takes the phrase of `key` in place of `text`.
  bool localized = false;
  std::string key;
  /// The phrase that takes the place of `key`'s while one of an event's own levels is played.
  std::string eventKey;
  std::string text;
  /// Refreshes every `delay` seconds of real time, besides whenever a stock changes.
  bool update = false;
  float delay = 0.2f;
  std::vector<Mask> masks;

  std::string GetText() const;
  static std::string GetItemWord(std::string_view key);
  void UpdateLabel();
  void Set(std::string expanded);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateLabel(); }
  void OnUpdate() override;

  double lastTime = 0;
};

}  // namespace nestwell
