#pragma once

#include <string>

#include "engine/core/component.h"
#include "shell/language/text_anchor.h"

namespace nestwell {

class Text;

/// Fills a label from a term, but only in a build that does not offer Arabic.
class DynamicText : public Component {
 public:
  Ref<Text> name;
  std::string keyId;

  /// Also logs the key with its translation.
  static std::string Translate(const std::string& key);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
};

/// Each time it is enabled, sends its node's label to the right in Arabic, and otherwise back to its own
/// anchor.
class LanguageAlignment : public Component {
 public:
  TextAnchor originalAnchor = TextAnchor::UpperLeft;

  void Describe(Schema& schema) override;

 private:
  void OnEnable() override;
};

/// Sends its node's label to the upper right when it first runs in Arabic.
class ArabicTextAlignment : public Component {
 private:
  void OnStart() override;
};

}  // namespace nestwell
