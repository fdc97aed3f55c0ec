/*
 * Keeps the grid of cells and what lies in each: one chip, one block over it, and a list of
 * modifiers. `InitializeAll` links the cells once they are all listed. After that, hits, presses
 * and colours go to the content, and `GravityReaction` passes a chip on to the cell that the
 * session's falling rule picks. `SetChip` keeps the links between chip and cell in step, so chips
 * should change cells only through it.
 */
#include "match3/board/slot.h"

#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "match3/board/chip_physic.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/kit/score_effect.h"
#include "match3/kit/set_sprite_color.h"
#include "match3/presentation/content_animator.h"
#include "match3/rules/level_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {

void Slot::Describe(Schema& schema) { schema.Field("highlight", highlight); }

void Slot::Initialize() {
  animator = Get<ContentAnimator>();
  GetNode().SetSize(Vec2(Project::main->slot_offset));
}

// Rounding down matters left of and below the board: -0.1 becomes cell -1, where a plain cast
// would give cell 0.
Ref<Slot> Slot::At(Vec2 point) {
  const Vec2 cells = point / Project::main->slot_offset;
  return HasSlot(static_cast<int>(std::floor(cells.x)), static_cast<int>(std::floor(cells.y)));
}

std::vector<Ref<Slot>> Slot::ActiveWhere(const std::function<bool(Slot&)>& test) {
  return Utils::Where(allActive.Values(), [&test](const Ref<Slot>& slot) { return slot && test(*slot); });
}

bool Slot::IsInteractive(const Slot& slot) {
  // Without a list, every cell is interactive.
  return !interactive || Utils::Contains(*interactive, slot.position);
}

void Slot::InitializeAll() {
  for (const auto& [position, slot] : all) {
    for (const Side side : Utils::allSides) slot->nearSlot.Set(side, HasSlot(position + side));
    slot->nearSlot.Set(Side::Null, nullptr);
    slot->CulculateFallingSlot();
  }
  CalculateActiveSlots();
  SessionInfo::current->chipPhysic->Initialize();
  // Lifts any restriction left from before, so a new board starts fully interactive.
  interactive.reset();
}

// Where the direct neighbour is missing, the search goes on in the same direction to the first
// cell. From (3, 5) with direction (0, -1) and no cells at (3, 4) and (3, 3), the target is (3,
// 2). A neighbour that exists ends the search, even if the link to it is null.
void Slot::CulculateFallingSlot() {
  const area board = SessionInfo::current->design->area();
  for (auto& [side, target] : falling) {
    target = (*this)[side];
    if (HasSlot(position + side)) continue;
    for (int2 point = position + side; !target && board.IsItInclude(point); point = point + side) {
      target = HasSlot(point);
    }
  }
}

void Slot::CalculateActiveSlots() {
  allActive.Clear();
  for (const auto& [position, slot] : all) {
    slot->isActiveSlot = SessionInfo::current->activeArea.IsItInclude(position);
    if (slot->isActiveSlot) allActive.Set(position, slot);
  }
}

// `next` is taken by value because callers pass another cell's `_chip`, which `ParentRemove`
// empties on the way. Leaving the old cell also clears the chip's `slot`, so that link has to be
// set last. Setting the chip that is already here leaves things as they were.
void Slot::SetChip(Ref<IChip> next) {
  if (_chip) _chip->slot = nullptr;
  _chip = next;
  if (!next) return;
  next->GetNode().SetParent(GetNode());
  if (next->slot.Get() != this) next->ParentRemove();
  next->slot = this;
}

void Slot::AttachContent(ISlotContent& content) {
  if (auto* piece = content.As<IChip>()) {
    SetChip(piece);
  } else if (auto* cover = content.As<IBlock>()) {
    block = cover;
  } else if (auto* modifier = content.As<ISlotModifier>()) {
    // Attaching a modifier again does not list it twice.
    if (!Utils::Contains(modifiers, Ref(modifier))) modifiers.emplace_back(modifier);
  }
}

void Slot::DetachContent(ISlotContent& content) {
  if (_chip.Get() == &content) SetChip(nullptr);
  if (block.Get() == &content) block = nullptr;
  std::erase_if(modifiers, [&content](const Ref<ISlotModifier>& each) { return each.Get() == &content; });
}

const std::type_info* Slot::GetCurrentType() const {
  const auto content = GetCurrentContent();
  return content ? &content->Type().info : nullptr;
}

// A fresh list without nulls, so callers may change the cell while they walk through it.
std::vector<Ref<ISlotContent>> Slot::Content() const {
  std::vector<Ref<ISlotContent>> stack{block, _chip};
  stack.insert(stack.end(), modifiers.begin(), modifiers.end());
  std::erase(stack, nullptr);
  return stack;
}

ItemColor Slot::color() const {
  const auto content = GetCurrentContent();
  return content ? content->ColorOrUnknown() : ItemColor::Unknown;
}

// The one laid first wins when several pass.
Ref<ISlotModifier> Slot::GetModifier(const ModifierTest& test) const {
  for (const auto& modifier : modifiers) {
    if (modifier && test(*modifier)) return modifier;
  }
  return {};
}

int Slot::Hit(const HitContext& context) {
  if (!isActiveSlot) return 0;
  // Comes before the hit, while the pressed content is still there to be told.
  OnUnpress();
  // A block takes the whole hit and shields the modifiers and the chip beneath.
  if (block) return block->Hit(context);
  int score = 0;
  // Walks a copy, as a hit may detach a modifier from the list. Modifiers worth 10 and 20 over a
  // chip worth 30 make 60.
  for (const auto& modifier : std::vector(modifiers)) {
    if (modifier) score += modifier->Hit(context);
  }
  return _chip ? score + _chip->Hit(context) : score;
}

void Slot::HitAndScore(const HitContext& context) {
  const int score = Hit(context);
  ScoreEffect::ShowScore(Centre(), score, color());
}

// True means that the chip has already moved to another cell and this one is empty; callers must
// then go by the chip's new `slot`.
bool Slot::GravityReaction() {
  if (!gravity || !SessionInfo::IsBeingPlayed()) return false;
  const SessionInfo& session = *SessionInfo::current;
  if (session.rule->GetMode() != PlayingMode::Gravity) return false;
  if (!_chip || block || ISlotContent::IsGravityLocked()) return false;

  const Vec2 offset = _chip->GetNode().anchoredPosition;
  // A chip still more than a cell away on either axis has to come closer first, so its cell cannot
  // run ahead of its picture. With a `slot_offset` of 0.7, an offset of (0, 0.9) is refused and
  // (0, 0.5) passes.
  if (std::max(std::abs(offset.x), std::abs(offset.y)) > Project::main->slot_offset) return false;
  const Ref<Slot> target = session.chipPhysic->GetFallingSlot(*this);
  if (!target) return false;

  // Makes the coming rest count as a landing again.
  _chip->toLand = true;
  target->SetChip(_chip);
  return true;
}

void Slot::Highlight() {
  if (highlight && ItemColorUtils::IsPhysicalColor(color())) highlight->SetColor(color());
  if (animator) animator->Play("Highlight");
}

void Slot::Unlight() {
  if (animator) animator->Play("Unlight");
}

void Slot::Repaint(ItemColor paint) {
  const auto content = GetCurrentContent();
  // Unknown is let through as well as the six chip colours; uncolored and universal are not.
  if (content && ItemColorUtils::IsColored(paint)) ISlotContent::Repaint(*content, paint);
}

void Slot::OnPress() {
  // The flag changes even in an empty cell, and content hears of a press once, however often this
  // is called.
  if (!std::exchange(isPressed, true) && GetCurrentContent()) GetCurrentContent()->OnPress();
}

void Slot::OnUnpress() {
  if (std::exchange(isPressed, false) && GetCurrentContent()) GetCurrentContent()->OnUnpress();
}

void Slot::Serialize(pugi::xml_node element) const {
  XmlFields::Write(element, "position", position);
  for (const auto& content : Content()) {
    // A big object is attached to several cells, and each would write it again. Content on its way
    // out is left out so that a load does not bring it back.
    if (content->Is<IBigObject>() || content->destroying()) continue;
    content->Serialize(element.append_child(content->Name().c_str()));
  }
}

}  // namespace nestwell
