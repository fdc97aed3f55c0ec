/*
 * Switches the interface between pages, each a named set of panels. A request passes from
 * `ShowPage` to `Show`, which asks `Admits`, records the page in `history` and lets `Apply` set
 * the panels, music and time scale. `ShowPreviousPage` takes the same steps but shortens the
 * history instead. While a level is running, its screen can refuse a page or put a plain one in
 * its place. `history` holds pointers into `pages`, so that list must not be resized once a page
 * has been shown.
 */
#include "match3/kit/ui_assistant.h"

#include <algorithm>

#include "base/analytics/glint_analytics.h"
#include "base/saves/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/view/screen.h"
#include "gamecore/utils.h"
#include "level/boosters/booster_ui.h"
#include "level/gui_script.h"
#include "level/panel.h"
#include "match3/kit/audio_assistant.h"
#include "platform/log.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr std::size_t kLongestHistory = 100;

bool MayPause(const gui_script& screen) {
  if (BoosterUI::IsShown()) return false;
  return !screen.chipsMoving && !screen.doingHeadstartBoostres && !screen.gameLose_bool &&
         screen.curPlayingMode == PlayingMode::Wait && !screen.forceWinButton->IsActive();
}

/// What a low-end device shows in place of that page, if anything.
Ref<Node> PlainScreenFor(std::string_view page, const gui_script& screen) {
  // Other devices, and pages other than these two, get none and so show the normal page.
  if (!GameConstants::isLowEndDevice()) return {};
  return page == "YouWin" ? screen.winScreenLowEnd : page == "YouLose" ? screen.loseScreenLowEnd : nullptr;
}

void ShowPlainScreen(Node& plain, gui_script& screen) {
  screen.gameWinAlready = true;
  screen.forceWinButton->SetActive(false);
  const Ref<CPanel> panel = plain.Get<CPanel>();
  // `Apply` does not hide a panel with `freez` set, so a later page change leaves this screen up.
  // The node must carry a `CPanel`.
  panel->freez = panel->freezStrict = true;
  // Switched off before the node becomes active, so that no animation plays as it appears.
  if (panel->anim) panel->anim->SetEnabled(false);
  plain.SetActive(true);
}

/// Lets the level screen refuse the page, or show something of its own instead.
bool LevelScreenAdmits(std::string_view page, gui_script& screen) {
  if (page == "Pause") {
    if (!MayPause(screen)) return false;
    screen.EnableInput(true);
  }
  const Ref<Node> plain = PlainScreenFor(page, screen);
  if (plain) ShowPlainScreen(*plain, screen);
  // A refusal here means the plain screen is already up, and it keeps the normal page from
  // appearing as well and from entering the history.
  return !plain;
}

}  // namespace

// Matching ignores case because `OnCreate` has put the stored tags in upper case: " menu " became
// "MENU", which "Menu" finds. The argument itself is not trimmed.
bool UIAssistant::Page::HasTag(std::string_view tag) const {
  return Utils::Contains(tags, Strings::ToUpper(tag));
}

void UIAssistant::Page::Describe(Schema& schema) {
  schema.Field("name", name);
  schema.Field("panels", panels);
  schema.Field("ignoring_panels", ignoring_panels);
  schema.Field("soundtrack", soundtrack);
  schema.Field("tags", tags);
  schema.Field("default_page", default_page);
  schema.Field("setTimeScale", setTimeScale);
  schema.Field("timeScale", timeScale);
}

void UIAssistant::OnCreate() {
  for (Page& page : pages) {
    for (std::string& tag : page.tags) tag = Strings::ToUpper(Strings::Trim(tag));
  }
  screenSize = Screen::Size();
}

void UIAssistant::OnStart() {
  // Inactive panels are included, since those of pages not yet shown may be switched off. This has
  // to come before the first `Show`, which works on this list.
  panels = GetNode().GetAllInChildren<CPanel>(Include::Inactive);
  for (const Ref<Node>& module : UImodules) {
    std::ranges::copy(module->GetAllInChildren<CPanel>(Include::Inactive), std::back_inserter(panels));
  }
  if (const Page* first = GetDefaultPage()) Show(*first, true);
}

void UIAssistant::OnUpdate() {
  if (std::exchange(screenSize, Screen::Size()) != screenSize) onScreenResize.Emit();
}

void UIAssistant::OnDestroy() {
  onScreenResize.Clear();
  onShowPage.Clear();
}

// Does nothing for an unknown name, or when `Admits` refuses, so a caller cannot take the page
// change for granted.
void UIAssistant::ShowPage(std::string_view page_name, bool immediate) {
  const auto page = std::ranges::find(pages, page_name, &Page::name);
  if (page != pages.end()) Show(*page, immediate);
}

// The name is taken by value because the task may resume after the caller's string is gone.
Task UIAssistant::ShowPageWhenIdle(std::string page_name) {
  co_await CPanel::Idle();
  ShowPage(page_name);
}

void UIAssistant::ShowPreviousPage() {
  if (CPanel::uiAnimation > 0 || history.size() < 2) return;
  const Page& previous = *history[history.size() - 2];
  // Asked before the pop. From A, B, C this goes to B and leaves A, B; were C removed first, B
  // would be the last entry and be refused as already showing. A refusal also leaves the history
  // whole.
  if (!Admits(previous)) return;
  history.pop_back();
  Apply(previous, false);
}

// More than a question: asking can switch input on or bring up a plain screen, even when the
// answer is no. Ask once per request. A page is also refused while a panel animation runs, or when
// it is already the latest.
bool UIAssistant::Admits(const Page& page) const {
  Log::Info("showing page {}", page.name);
  if (gui_script::ins && !LevelScreenAdmits(page.name, *gui_script::ins)) return false;
  return CPanel::uiAnimation <= 0 && (history.empty() || history.back() != &page);
}

void UIAssistant::Show(const Page& page, bool immediate) {
  if (!Admits(page)) return;
  // Recorded before `Apply`, so that listeners to `onShowPage` already find it as the current
  // page.
  history.push_back(&page);
  // The oldest entry goes first, which leaves at most 99 steps back.
  if (history.size() > kLongestHistory) history.erase(history.begin());
  Apply(page, immediate);
}

// Panels the page lists are shown, even frozen ones. Those it ignores and those with `freez` set
// stay as they are, and the rest are hidden.
void UIAssistant::Apply(const Page& page, bool immediate) {
  for (const Ref<CPanel>& panel : panels) {
    // A panel may have been destroyed since `OnStart` collected it.
    if (!panel) continue;
    if (Utils::Contains(page.panels, panel)) {
      panel->SetVisible(true, immediate);
    } else if (!Utils::Contains(page.ignoring_panels, panel) && !panel->freez) {
      panel->SetVisible(false, immediate);
    }
  }
  onShowPage.Emit(page);
  GlintAnalytics::Event("Show Page", GlintAnalytics::Keys{"Page Name:" + page.name});
  // "-" leaves the music as it is, while an empty soundtrack fades it to silence.
  if (page.soundtrack != "-") AudioAssistant::main->PlayMusic(page.soundtrack);
  // A page that does not set the scale inherits it: after one that set 0, time stands still until
  // another page sets it.
  if (page.setTimeScale) Time::scale = page.timeScale;
}

// Before anything has been shown this is the default page, and null if there is none.
const UIAssistant::Page* UIAssistant::GetCurrentPage() const {
  return history.empty() ? GetDefaultPage() : history.back();
}

const UIAssistant::Page* UIAssistant::GetDefaultPage() const {
  const auto page = std::ranges::find_if(pages, &Page::default_page);
  return page == pages.end() ? nullptr : &*page;
}

bool UIAssistant::IsCurrentPage(std::string_view page_name) const {
  const Page* page = GetCurrentPage();
  return page != nullptr && page->name == page_name;
}

Ref<CPanel> UIAssistant::FindPanel(std::string_view name) const {
  const auto found =
      std::ranges::find_if(panels, [name](const auto& panel) { return panel && panel->Name() == name; });
  return found == panels.end() ? nullptr : *found;
}

void UIAssistant::SetPanelVisible(std::string_view panel_name, bool visible, bool immediate) {
  if (const auto panel = FindPanel(panel_name)) panel->SetVisible(visible, immediate);
}

void UIAssistant::FreezPanel(std::string_view panel_name, bool value) {
  if (const auto panel = FindPanel(panel_name)) panel->freez = value;
}

// Unlike `Apply`, this makes no exception for `freez`. The history is untouched, so the current
// page stays the same.
void UIAssistant::HideAll(bool immediate) {
  for (const Ref<CPanel>& panel : panels) {
    if (panel) panel->SetVisible(false, immediate);
  }
}

void UIAssistant::Describe(Schema& schema) {
  schema.Field("UImodules", UImodules);
  schema.Field("pages", pages);
  // Wrapped in a lambda because a member pointer would not carry the default for `immediate`.
  schema.Action<std::string>("ShowPage", [this](const std::string& name) { ShowPage(name); });
  schema.Action("ShowPreviousPage", this, &UIAssistant::ShowPreviousPage);
}

}  // namespace nestwell
