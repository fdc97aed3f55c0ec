#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "platform/log.h"

namespace nestwell {

class Image;
class Text;

/// The developer's console: the latest text of each named message, the log, and a button for each registered
/// action, all sorted into categories that can be hidden. It exists only under the developer switch; without
/// it the static functions do nothing.
class DebugPanel final : public Component {
 public:
  static inline Ref<DebugPanel> main;

  bool lockOnStart = true;
  bool ignoreDefLogOnStart = false;
  bool hideNewCategories = false;
  /// Leaves out the game's log.
  bool ignoreDefLog = false;
  bool locked = false;
  float fpsUpdateDelay = 1;
  Color systemColor, warningColor, errorColor;

  /// Copied into the list for each category.
  Ref<Node> categoryButton;
  Ref<Node> categoryList, controlPanel, unlockPanel;
  Ref<Image> defLogButton;

  /// A later message of the same name and category replaces the earlier.
  static void Log(std::string_view name, std::string_view category, std::string_view message);
  static void Log(std::string_view name, std::string_view message) { Log(name, "N/A", message); }
  /// Actions of one name share a button. One that has an owner goes with it.
  static void AddDelegate(std::string_view name, std::function<void()> action, const Object* owner = nullptr);

  void Clear();
  /// Locked, only its messages show; they are faint and let touches through.
  void SetLocked(bool lock);
  void ToggleDefLog() { IgnoreDefLog(!ignoreDefLog); }
  void ShowAll(bool shown);

  void Describe(Schema& schema) override;

 private:
  struct Category {
    bool shown = true;
    Ref<Node> button;
  };

  struct Line {
    std::string category;
    Ref<Node> node;
  };

  /// Copies of one original, which has a `Text` on or below it.
  struct Lines {
    Ref<Node> original;
    Ref<Node> container;
    std::map<std::string, Line, std::less<>> byKey;
  };

  void OnCreate() override;
  void OnUpdate() override;

  void HearLog(Log::Level level, std::string_view text);
  void IgnoreDefLog(bool ignore);
  Node& LineFor(Lines& list, const std::string& key, std::string_view category);
  Category& CategoryNamed(const std::string& name);
  Color ColorOf(std::string_view category) const;
  void ApplyCategories();

  std::map<std::string, Category, std::less<>> categories_;
  Lines messages_;
  Lines delegates_;
  std::optional<Log::Hook> hook_;
  /// Lines wait here for the next update, as the log is also written while the tree is being walked.
  std::vector<std::pair<Log::Level, std::string>> heard_;
  int frames_ = 0;
  double counted_since_ = 0;
};

}  // namespace nestwell
