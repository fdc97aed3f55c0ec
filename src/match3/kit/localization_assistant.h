#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class Button;

/// The match-3 kit's phrases in the current language. A key without a phrase reads as itself.
class LocalizationAssistant : public MonoBehaviourAssistant<LocalizationAssistant> {
 public:
  using Phrases = std::map<std::string, std::string, std::less<>>;

  std::vector<std::string> languages;
  std::string default_language = "English";
  bool use_system_language_by_default = true;
  std::string current_language;

  /// The phrase, which may also be assigned to.
  std::string& operator[](std::string_view key);
  /// `(*main)[key]`, or the key in a scene without phrases.
  static std::string Phrase(std::string_view key);

  /// Makes it current, stores its name and loads its phrases. A name not in `languages` is ignored.
  void LearnLanguage(std::string_view language);
  /// Empty when the language has no phrase file.
  static Phrases Load(std::string_view language);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  bool Supports(std::string_view language) const;

  Phrases phrases;
};

/// Two buttons that step through the kit's languages, wrapping around.
class LanguageSelector : public Component {
 public:
  Ref<Button> next;
  Ref<Button> previous;

  void Select(int direction);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
};

}  // namespace nestwell
