/*
 * Collects messages and actions through static functions and shows them as lines copied from an
 * original. The log takes a detour: the hook queues its lines, and the next update turns them into
 * messages. Lines are kept by key and get a category when first made, whose `shown` flag decides
 * whether they are visible. A click on a category button or `ShowAll` changes those flags and
 * applies them to all lines.
 */
#include "base/debug/debug_panel.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/graphics/palette.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/group.h"
#include "platform/device/device.h"
#include "platform/platform.h"

namespace nestwell {
namespace {

constexpr float kFaint = 0.5f;
/// Beyond this many lines the console starts afresh: much of the log never repeats.
constexpr std::size_t kMostLines = 200;

// Inactive ones are included because a line in a hidden category still gets new text.
Text& LabelOf(Node& node) { return *node.GetInChildren<Text>(Include::Inactive); }

}  // namespace

void DebugPanel::OnCreate() {
  // `main` stays null on this way out, which is what the static functions test.
  if (!Platform::DevMode()) return GetNode().Destroy();
  main = this;
  SetLocked(lockOnStart);
  // `ignoreDefLogOnStart` flips the loaded value: false with true starts out ignoring, true with
  // true does not.
  IgnoreDefLog(ignoreDefLog != ignoreDefLogOnStart);
  hook_.emplace([this](Log::Level level, std::string_view text) {
    // Once 200 lines are waiting, further ones are dropped until the next update.
    if (!ignoreDefLog && heard_.size() < kMostLines) heard_.emplace_back(level, text);
  });
}

void DebugPanel::OnUpdate() {
  // Taken out first, so lines logged meanwhile wait for the next update instead of growing the
  // list being walked.
  for (const auto& [level, text] : std::exchange(heard_, {})) HearLog(level, text);
  ++frames_;
  const double elapsed = Time::Real() - counted_since_;
  if (elapsed <= fpsUpdateDelay) return;
  // 90 frames in 1.5 seconds show as 60.
  Log("FPS", "System", fmt::format("{:.0f}", std::exchange(frames_, 0) / elapsed));
  Log("DeviceID", "System", Device::Id());
  counted_since_ = Time::Real();
}

void DebugPanel::HearLog(Log::Level level, std::string_view text) {
  if (messages_.byKey.size() >= kMostLines) Clear();
  // Name and message are the same, so a repeated text of one level reuses its line, and a new text
  // adds one.
  Log(text, level == Log::Level::Error ? "Error" : level == Log::Level::Warning ? "Warning" : "Log", text);
}

void DebugPanel::Log(std::string_view name, std::string_view category, std::string_view message) {
  if (!main) return;
  // The key holds both parts, as in `FPS_System`, so one name may have a line in two categories.
  Text& label = LabelOf(main->LineFor(main->messages_, fmt::format("{}_{}", name, category), category));
  label.color = main->ColorOf(category);
  label.SetText(name == message ? std::string(message) : fmt::format("{}: {}", name, message));
}

void DebugPanel::AddDelegate(std::string_view name, std::function<void()> action, const Object* owner) {
  if (!main) return;
  Node& line = main->LineFor(main->delegates_, std::string(name), "Delegates");
  line.name = name;
  LabelOf(line).SetText(line.name);
  line.Get<Button>()->onClick.Connect(owner, std::move(action));
}

Node& DebugPanel::LineFor(Lines& list, const std::string& key, std::string_view category) {
  Line& line = list.byKey[key];
  if (!line.node) {
    line = {std::string(category), list.original->Instantiate(list.container)};
    // Also registers the category, which `ApplyCategories` relies on when it looks up the line's.
    line.node->SetActive(CategoryNamed(line.category).shown);
  }
  return *line.node;
}

DebugPanel::Category& DebugPanel::CategoryNamed(const std::string& name) {
  Category& category = categories_[name];
  if (category.button) return category;
  category = {!hideNewCategories, categoryButton->Instantiate(categoryList)};
  category.button->name = name;
  category.button->Get<Image>()->grey = !category.shown;
  LabelOf(*category.button).SetText(name);
  // The reference stays valid, as map entries do not move and no category is erased.
  category.button->Get<Button>()->onClick.Connect(this, [this, &category] {
    category.shown = !category.shown;
    ApplyCategories();
  });
  return category;
}

Color DebugPanel::ColorOf(std::string_view category) const {
  if (category == "System") return systemColor;
  if (category == "Warning") return warningColor;
  return category == "Error" ? errorColor : kWhite;
}

void DebugPanel::ApplyCategories() {
  for (const auto& [name, category] : categories_) category.button->Get<Image>()->grey = !category.shown;
  for (const Lines* list : {&messages_, &delegates_}) {
    for (const auto& [key, line] : list->byKey) line.node->SetActive(categories_.at(line.category).shown);
  }
}

// Messages alone; the action buttons and the categories stay.
void DebugPanel::Clear() {
  for (const auto& [key, line] : std::exchange(messages_.byKey, {})) line.node->Destroy();
}

void DebugPanel::SetLocked(bool lock) {
  locked = lock;
  controlPanel->SetActive(!locked);
  categoryList->SetActive(!locked);
  unlockPanel->SetActive(locked);
  const Ref<Group> group = messages_.container->GetInParents<Group>();
  group->opacity = locked ? kFaint : 1;
  group->blocks = !locked;
}

void DebugPanel::IgnoreDefLog(bool ignore) {
  ignoreDefLog = ignore;
  defLogButton->color = ignoreDefLog ? Palette::Get("green") : kWhite;
}

void DebugPanel::ShowAll(bool shown) {
  for (auto& [name, category] : categories_) category.shown = shown;
  ApplyCategories();
}

void DebugPanel::Describe(Schema& schema) {
  schema.Field("lockOnStart", lockOnStart);
  schema.Field("ignoreDefLogOnStart", ignoreDefLogOnStart);
  schema.Field("hideNewCategories", hideNewCategories);
  schema.Field("ignoreDefLog", ignoreDefLog);
  schema.Field("fpsUpdateDelay", fpsUpdateDelay);
  schema.Field("systemColor", systemColor);
  schema.Field("warningColor", warningColor);
  schema.Field("errorColor", errorColor);
  schema.Field("textLine", messages_.original);
  schema.Field("lines", messages_.container);
  schema.Field("buttonLine", delegates_.original);
  schema.Field("buttons", delegates_.container);
  schema.Field("categoryButton", categoryButton);
  schema.Field("categoryList", categoryList);
  schema.Field("controlPanel", controlPanel);
  schema.Field("unlockPanel", unlockPanel);
  schema.Field("defLogButton", defLogButton);
  schema.Action("Clear", this, &DebugPanel::Clear);
  schema.Action("SetLocked", this, &DebugPanel::SetLocked);
  schema.Action("ToggleDefLog", this, &DebugPanel::ToggleDefLog);
  schema.Action("ShowAll", this, &DebugPanel::ShowAll);
}

}  // namespace nestwell
