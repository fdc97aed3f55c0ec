#pragma once

#include <string>

#include "base/language/text_anchor.h"
#include "engine/core/component.h"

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

/// Each time it is enabled, mirrors the places of its node's children from left to right in Arabic, and back
/// in any other language, so that an icon stays where its label begins, a row among them gathers at its
/// other end, and a bar's fill among them grows from the right. The labels' own alignment follows the text's
/// direction by itself.
class MirrorInArabic : public Component {
 private:
  void OnEnable() override;

  bool mirrored_ = false;
};

/// Each time it is enabled, turns its node round from left to right in Arabic, and back in any other
/// language, so that an arrow that leads on points the way the text reads.
class FlipInArabic : public Component {
 private:
  void OnEnable() override;
};

}  // namespace nestwell
