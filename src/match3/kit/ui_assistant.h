#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class CPanel;

/// Groups the level scene's panels into named pages: showing a page shows its panels and hides the others.
/// A change is refused, not queued, while a panel animates; names that match nothing are ignored.
class UIAssistant : public MonoBehaviourAssistant<UIAssistant> {
 public:
  struct Page {
    std::string name;
    std::vector<Ref<CPanel>> panels;
    /// Left as they are.
    std::vector<Ref<CPanel>> ignoring_panels;
    /// "-" keeps the music that is playing.
    std::string soundtrack = "-";
    std::vector<std::string> tags;
    bool default_page = false;
    bool setTimeScale = true;
    float timeScale = 1;

    /// Whatever its case.
    bool HasTag(std::string_view tag) const;
    void Describe(Schema& schema);
  };

  /// Both lose their listeners with the scene.
  static inline Signal<> onScreenResize;
  static inline Signal<const Page&> onShowPage;

  /// Nodes elsewhere in the scene whose panels also belong to the pages.
  std::vector<Ref<Node>> UImodules;
  std::vector<Page> pages;

  void ShowPage(std::string_view page_name, bool immediate = false);
  /// Waits until no panel animates, so that the page is not refused.
  Task ShowPageWhenIdle(std::string page_name);
  void ShowPreviousPage();

  /// Null when there is none.
  const Page* GetCurrentPage() const;
  const Page* GetDefaultPage() const;
  bool IsCurrentPage(std::string_view page_name) const;

  void SetPanelVisible(std::string_view panel_name, bool visible, bool immediate = false);
  void FreezPanel(std::string_view panel_name, bool value);
  /// Frozen panels too.
  void HideAll(bool immediate = false);

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  bool Admits(const Page& page) const;
  void Show(const Page& page, bool immediate);
  void Apply(const Page& page, bool immediate);
  Ref<CPanel> FindPanel(std::string_view name) const;

  std::vector<Ref<CPanel>> panels;
  /// Oldest first; never the same page twice in a row.
  std::vector<const Page*> history;
  Vec2 screenSize{};
};

}  // namespace nestwell
