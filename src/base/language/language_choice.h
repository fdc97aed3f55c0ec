#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace nestwell {

class Button;

/// A language as the language screens offer it.
struct LanguageChoice {
  /// The action that its button is bound to.
  std::string_view action;
  /// As the localization service knows it.
  std::string_view name;

  /// All sixteen, by button number.
  static std::span<const LanguageChoice> All();

  /// Clicks, stores the language, and shows every open text in it.
  void Select() const;
};

/// Makes every button clickable but the chosen one, whose child "Chosen" shows instead. Any index will do.
void MarkChosenLanguage(std::span<const Ref<Button>> buttons, int chosen);

}  // namespace nestwell
