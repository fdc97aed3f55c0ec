#pragma once

#include <vector>

#include "engine/graphics/color.h"

namespace nestwell {

class SlotSettings;

enum class ConsoleColor {
  Black,
  DarkBlue,
  DarkGreen,
  DarkCyan,
  DarkRed,
  DarkMagenta,
  DarkYellow,
  Gray,
  DarkGray,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Yellow,
  White
};

/// The letter with which level tools mark the cells that hold one kind of content.
class SlotTagRendererAttribute {
 public:
  SlotTagRendererAttribute(char letter, ConsoleColor ink, ConsoleColor paper, int rank);

  /// The tags of all content, the highest priority first.
  static std::vector<SlotTagRendererAttribute> Extract();

  /// Takes the class's `IsTagVisible`, if it has one, as the condition.
  template <class T>
  SlotTagRendererAttribute& InitializeMethod() {
    if constexpr (requires { &T::IsTagVisible; }) conditionMethod = &T::IsTagVisible;
    return *this;
  }
  bool Condition(const SlotSettings& settings) const { return conditionMethod && conditionMethod(settings); }

  int GetPriority() const { return priority; }
  char GetSymbol() const { return symbol; }
  Color GetSymbolColor() const { return color; }
  Color GetBackgroundColor() const { return background; }

 private:
  int priority;
  char symbol;
  Color color;
  Color background;
  bool (*conditionMethod)(const SlotSettings&) = nullptr;
};

}  // namespace nestwell
