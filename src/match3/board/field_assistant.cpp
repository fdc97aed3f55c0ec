/*
 * Builds a board from the session's design over several frames, and later spawns content into its
 * cells. `FieldBuilder` makes cells with their content, links them, and then adds what depends on
 * finished cells. During play, `Add` chooses the cell and deals with the piece being replaced,
 * then `CreateNewContent` makes, places and attaches the new one. `RemoveField` takes everything
 * down.
 */
#include "match3/board/field_assistant.h"

#include <fmt/core.h>

#include "gamecore/timing.h"
#include "gamecore/utils.h"
#include "level/gui_script.h"
#include "match3/board/level_extension.h"
#include "match3/content/bombs/node_bomb.h"
#include "match3/design/level_design.h"
#include "match3/presentation/slot_renderer.h"
#include "match3/rules/level_rule.h"
#include "match3/session/level_hooks.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

/// Builds one board, letting a frame pass whenever it has worked for a while.
class FieldBuilder {
 public:
  FieldBuilder(std::shared_ptr<LevelDesign> design, Node& folder)
      : design_(std::move(design)), folder_(folder) {}

  // The order matters. Linking needs every cell in `Slot::all`, big objects need the cells around
  // their anchor, and content is set up once all of it is in place, so that it can look at its
  // surroundings. Extensions come last and find a complete board.
  Task Build() {
    DrawBackground();
    co_await Breathe();
    co_await MakeCells();
    Slot::InitializeAll();
    co_await MakeBigObjects();
    co_await SetUpContent();
    co_await MakeExtensions();
  }

 private:
  static constexpr float kBudgetSeconds = 0.05f;

  // `entry` is a pointer, not a copy, so the design's records must stay put until `SetUpContent`
  // has run; `design_` keeps the design alive for that.
  struct Placed {
    Ref<ISlotContent> content;
    const SlotContent* entry;
  };

  Task Breathe() {
    if (budget_.GetAccess()) co_await NextFrame();
  }

  void DrawBackground() const {
    std::vector<int2> cells;
    for (const SlotSettings& settings : design_->slots) cells.push_back(settings.position);
    SlotRenderer::Draw(SessionInfo::current->rule->slotRenderer, std::move(cells));
  }

  Task MakeCells() {
    // Both tables are static and may still hold the cells of an earlier board.
    Slot::all.Clear();
    Slot::allActive.Clear();
    const Ref<Slot> original = Content::GetPrefab<Slot>();
    if (!original) throw std::runtime_error("Slot prefab is missing");
    for (const SlotSettings& settings : design_->slots) {
      Slot& slot = MakeCell(original, settings.position);
      for (const SlotContent& entry : settings.content) {
        if (const auto content = Make(*settings.GetSlotContent(entry.name), slot)) content->Setup(slot);
      }
      co_await Breathe();
    }
  }

  // With a `slot_offset` of 0.7, position (2, 0) is centred at (1.75, 0.35). `Slot::At` relies on
  // this layout when it turns a point back into a cell.
  Slot& MakeCell(const Ref<Slot>& original, int2 position) const {
    Slot& slot = *Content::Emit(original, folder_);
    slot.GetNode().name = fmt::format("Slot_{}x{}", position.x, position.y);
    slot.GetNode().SetPosition((Vec2(position.x, position.y) + 0.5f) * Project::main->slot_offset);
    slot.position = position;
    Slot::all.Set(position, slot);
    return slot;
  }

  /// None for a name that the registry lacks.
  Ref<ISlotContent> Make(const SlotContent& entry, Slot& slot) {
    const auto original = Content::GetPrefab<ISlotContent>(entry.name);
    if (!original) return {};
    return placed_.emplace_back(Content::Emit(original, slot.GetNode()), &entry).content;
  }

  Task MakeBigObjects() {
    for (const BigObjectSettings& settings : design_->bigObjects) {
      // An unknown name is skipped here, because the result of `Make` is used untested below. A
      // missing anchor, by contrast, stops the whole build.
      if (!Content::GetPrefab<IBigObject>(settings.content.name)) continue;
      const Ref<Slot> anchor = Slot::HasSlot(settings.position);
      if (!anchor) throw std::runtime_error("The big object is located in the place without slot");
      Make(settings.content, *anchor)->As<IBigObject>()->BigSetup(*anchor);
      co_await Breathe();
    }
  }

  /// Kind by kind, in the registry's order.
  Task SetUpContent() {
    for (const auto& original : Content::GetPrefabList<ISlotContent>()) {
      if (!original->Is<INeedToBeSetup>()) continue;
      for (const auto& [content, entry] : placed_) {
        // Content that is in no cell by now is passed over, since its setup needs one.
        if (!original->EqualContent(content) || !content->slot) continue;
        content->As<INeedToBeSetup>()->OnSetupByContentInfo(*content->slot, *entry);
      }
      co_await Breathe();
    }
  }

  Task MakeExtensions() {
    for (const LevelExtensionInfo& info : design_->extensions) {
      const auto original = Content::GetPrefab<ILevelExtension>(info.prefab);
      if (!original) continue;
      const auto extension = Content::Emit(original, folder_);
      extension->info = info;
      // The extension gets its own `info`, not the design's entry, so what `Setup` changes there
      // is what `Serialize` writes.
      extension->Setup(extension->info);
      co_await Breathe();
    }
  }

  std::shared_ptr<LevelDesign> design_;
  Ref<Node> folder_;
  DelayedAccess budget_{kBudgetSeconds};
  std::vector<Placed> placed_;
};

// A chip or a block may go only where plain content lies uncovered. A modifier needs a cell
// without another of its type, and types are told apart by the address of their `Type()`.
bool Fits(const ISlotContent& reference, const Slot& slot) {
  if (reference.Is<IChip>() || reference.Is<IBlock>()) {
    return !slot.block && Is<IDefaultSlotContent>(slot.chip());
  }
  return !slot.CheckModifier([&](const ISlotModifier& laid) { return &laid.Type() == &reference.Type(); });
}

// A block replaces only a block, and a modifier replaces nothing.
Ref<ISlotContent> ReplacedBy(const ISlotContent& reference, const Slot& slot) {
  if (reference.Is<IChip>()) return slot.chip();
  return reference.Is<IBlock>() ? slot.block : nullptr;
}

}  // namespace

Task FieldAssistant::CreateField() {
  sceneFolder = Node::Create("SceneFolder");
  date_at_rest_ = 0;
  // Notes the match count each time play waits for a move; `CascadeDepth` counts from there.
  Project::onStartWaitingNextMove.Connect(this,
                                          [this] { date_at_rest_ = SessionInfo::current->rule->matchDate; });
  // The builder lives in this coroutine until `Build` is done, so its members last through the
  // frames in between.
  FieldBuilder builder(SessionInfo::current->design, *sceneFolder);
  co_await builder.Build();
}

void FieldAssistant::RemoveField() {
  ILiveContent::KillEverything();
  // The member is emptied before the folder is destroyed, so a second call finds nothing to do.
  if (sceneFolder) std::exchange(sceneFolder, nullptr)->Destroy();
}

int FieldAssistant::CascadeDepth() const {
  const Ref<LevelRule> rule = SessionInfo::current ? SessionInfo::current->rule : nullptr;
  // With 5 noted at rest and a `matchDate` of 8, the depth is 2. At 5 or 6 it is 0, the floor
  // covering the -1 before any match.
  return rule ? std::max(0, rule->matchDate - date_at_rest_ - 1) : 0;
}

Ref<ISlotContent> FieldAssistant::CreateNewContent(Ref<ISlotContent> reference, Ref<Slot> slot,
                                                   Vec2 positionOffset, ItemColor color) {
  if (!slot || !reference) return {};
  const Ref<ISlotContent> content = Content::Emit(reference, slot->GetNode());
  ISlotContent::Repaint(*content, color);
  // Bombs made before the game has started are not reported.
  if (content->Is<IBomb>() && gui_script::ins && gui_script::ins->setGameStarted) {
    LevelHooks::Tell(LevelHooks::bombMade);
  }

  // A new chip appears where the present one is, even in mid-fall, and `positionOffset` is then
  // ignored. This has to be read before `AttachContent` puts the old chip out of the cell.
  const bool displaced = slot->chip() && content->Is<IChip>();
  content->GetNode().SetLocalPosition(displaced ? slot->chip()->GetNode().LocalPosition() : positionOffset);
  slot->AttachContent(*content);
  // `AttachContent` sets this link only for chips; blocks and modifiers get it here, before
  // `OnSetup` runs.
  content->slot = slot;
  if (auto* needy = content->As<INeedToBeSetup>()) needy->OnSetup(*slot);
  return content;
}

Ref<ISlotContent> FieldAssistant::Add(Ref<ISlotContent> reference, Ref<Slot> slot, ItemColor color,
                                      bool isBooster) {
  if (!reference) return {};
  // Only a random choice is tested with `Fits`; a cell that the caller names is taken as it is.
  if (!slot)
    slot = Utils::GetRandom(Slot::ActiveWhere([&](const Slot& each) { return Fits(*reference, each); }));
  if (!slot) return {};
  if (isBooster && gui_script::ins) gui_script::ins->boosterPositions.push_back(slot->Centre());

  if (const Ref<ISlotContent> replaced = ReplacedBy(*reference, *slot)) {
    // Read from the old piece before it is hidden. A colour given by the caller wins.
    if (color == ItemColor::Unknown) color = replaced->ColorOrUnknown();
    replaced->Announce();
    replaced->Hide();
  }
  const Ref<ISlotContent> content = CreateNewContent(reference, slot, {}, color);
  // Saving the name needs `slot`, which `CreateNewContent` has set by now.
  if (auto* cake = content->As<NodeBomb>(); cake && isBooster) {
    cake->MarkAsHeadStart();
    cake->SaveSlotName();
  }
  return content;
}

Ref<ISlotContent> FieldAssistant::Add(Ref<ISlotContent> reference, int2 slotCoord, ItemColor color) {
  const Ref<Slot> slot = Slot::HasSlot(slotCoord);
  // A missing cell must stop here, because the other `Add` would take a null one as a request for
  // a random cell.
  return slot ? Add(reference, slot, color) : nullptr;
}

}  // namespace nestwell
