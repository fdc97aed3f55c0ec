/*
 * Takes a cell's content from its placement, through hits, to its removal. Setup ties it to a
 * cell; Hit then refuses the blow, takes a layer or starts DestroyingRoutine, which announces the
 * end, plays the effect and the content's own Destroying, and finally detaches and kills it. The
 * `_destroying` flag closes the way to further hits, presses and hints. The list of gravity
 * lockers is shared by the whole board, so content that is going holds up the falling everywhere.
 * Sounds and clips run through Perform, which copes with a missing player.
 */
#include "match3/board/slot_content.h"

#include "engine/core/schema.h"
#include "match3/board/effect.h"
#include "match3/board/slot.h"
#include "match3/design/slot_settings.h"
#include "match3/design/xml_fields.h"
#include "match3/kit/set_sprite_color.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/content_sound.h"
#include "match3/rules/level_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// From the burst to the content's own way of going.
constexpr double kBurstSeconds = 0.05;

// Already fulfilled, so a routine that awaits the clip of content without an animator simply goes
// on.
Wait NoWait() {
  return Until([] { return true; });
}

}  // namespace

void ISlotContent::Describe(Schema& schema) {
  schema.Field("shortName", shortName);
  schema.Field("destroyingEffect", destroyingEffect);
}

void ISlotContent::Initialize() {
  animator = Get<ContentAnimator>();
  sound = Get<ContentSound>();
  Perform("Awake");
}

// Covers content that is killed halfway through DestroyingRoutine, before it reaches its own
// unlock.
void ISlotContent::OnKill() { UnlockGravity(*this); }

void ISlotContent::UnlockGravity(const ILiveContent& locker) {
  std::erase_if(gravityLockers, [&locker](const Ref<ILiveContent>& each) { return each.Get() == &locker; });
}

// Lockers that were killed or are gone are dropped before the answer, or one that never unlocked
// would stop the falling for good.
bool ISlotContent::IsGravityLocked() {
  std::erase_if(gravityLockers, [](const Ref<ILiveContent>& each) { return !each || each->IsKilled(); });
  return !gravityLockers.empty();
}

void ISlotContent::Repaint(ISlotContent& content, ItemColor color) {
  if (!content.colored()) return;
  content.colored()->SetColor(color);
  SetSpriteColor::SetColorBelow(content.GetNode(), color);
}

void ISlotContent::Setup(Slot& cell) {
  GetNode().SetParent(cell.GetNode(), false);
  GetNode().SetLocalPosition({});
  GetNode().scale = {1, 1};
  slot = cell;
  cell.AttachContent(*this);
}

bool ISlotContent::isActiveContent() const { return slot && slot->isActiveSlot; }

ItemColor ISlotContent::ColorOrUnknown() const {
  const auto* coloured = As<IColored>();
  return coloured ? coloured->color() : ItemColor::Unknown;
}

int ISlotContent::RewardOrZero() const {
  const auto* target = As<IDestroyable>();
  return target ? target->destroyReward() : 0;
}

bool ISlotContent::IsMatchedChip() const {
  return context.reason == HitReason::Matching && slot && Is<IChip>();
}

// Content born at date 5 refuses hits while `matchDate` is 5 or less and takes them from 6 on. A
// refused hit leaves `context` as it was, so IsMatchedChip still judges by the last one taken.
int ISlotContent::Hit(const HitContext& hit) {
  if (!isActiveContent() || birthDate >= SessionInfo::current->rule->matchDate || _destroying) return 0;
  context = hit;
  // The test itself takes the layer. From 3 it drops to 2, and the hit ends here with the layer's
  // reward; from 1 it drops to 0 and goes on to the destruction, without OnChangeLayer.
  if (ILayered* layers = layered(); layers && --layers->layer > 0) {
    layers->OnChangeLayer(layers->layer);
    return layers->destroyLayerReward();
  }
  if (destroyable()) StartTask(DestroyingRoutine());
  return RewardOrZero();
}

Task ISlotContent::DestroyingRoutine() {
  // Comes before the flag is set, since OnUnpress plays nothing for content that is being
  // destroyed.
  slot->OnUnpress();
  _destroying = true;
  Project::onChipCrush.Emit();
  OnStartDestroying();
  co_await NextFrame();

  Announce();
  LockGravity(*this);
  if (const auto effect = IEffect::Place(destroyingEffect, GetNode().Position(), ColorOrUnknown())) {
    OnCreateDestroyingEffect(*effect);
    effect->Play();
  }
  co_await Seconds(kBurstSeconds);
  co_await destroyable()->Destroying();

  UnlockGravity(*this);
  OnEndDestroying();
  // The waits above leave time for the cell to be lost, so the link is tested again.
  if (slot) slot->DetachContent(*this);
  Project::onSlotContentDestroyed.Emit(this);
  Project::onSomeContentDestroyed.Emit();
  Kill();
}

void ISlotContent::Announce() {
  if (!std::exchange(announced_, true)) Project::onSlotContentPrepareToDestroy.Emit(this);
}

// Setting the flag first makes the content refuse hits and presses from here on, even while others
// still hold a reference to it.
void ISlotContent::Hide() {
  _destroying = true;
  Kill();
}

void ISlotContent::Flashing() {
  if (_destroying) return;
  flashing_ = true;
  Perform("Flashing");
  Project::onSwapSuccess.Connect(this, &ISlotContent::StopFlashing);
}

void ISlotContent::StopFlashing() {
  // Clears the flag and leaves at once if there was no hint, so a stray call neither disconnects
  // nor completes anything.
  if (!std::exchange(flashing_, false)) return;
  Project::onSwapSuccess.Disconnect(this);
  if (animator) animator->Complete("Flashing");
}

void ISlotContent::OnPress() {
  if (!_destroying) Perform("Press");
}

void ISlotContent::OnUnpress() {
  if (!_destroying) Perform("Unpress");
}

Wait ISlotContent::Perform(std::string_view key) {
  PlaySound(key);
  return PlayClip(key);
}

void ISlotContent::PlaySound(std::string_view key) {
  if (sound) sound->Play(key);
}

Wait ISlotContent::PlayClip(std::string_view key) { return animator ? animator->PlayAndWait(key) : NoWait(); }

Wait ISlotContent::ClipEnd(std::string_view key) {
  // The key is copied into a string because the wait can outlive the text that the caller's view
  // points to.
  return While([player = animator, key = std::string(key)] {
    return player && (key.empty() ? player->IsPlaying() : player->IsPlaying(key));
  });
}

bool ISlotContent::KeepsColor() const { return Is<IColored>() && Is<INeedToBeSetup>(); }

void ISlotContent::Serialize(pugi::xml_node element) const {
  if (KeepsColor()) XmlFields::Write(element, "color", As<IColored>()->PaintedColor());
  if (Is<ILayered>()) XmlFields::Write(element, "layer", As<ILayered>()->layer);
}

void ISlotContent::Deserialize(pugi::xml_node element, SlotContent& info) const {
  if (KeepsColor()) info["color"].ItemColor = XmlFields::Color(element, "color");
  if (Is<ILayered>()) info["layer"].SetInt(XmlFields::Int(element, "layer"));
}

int ISlotContent::LayerFrom(const SlotContent& info, int fewest) const {
  const int wanted = info["layer"].Int();
  // With `fewest` 1 and three possible layers, 0 becomes 1 and 5 becomes 3. The inner max keeps
  // the upper bound from falling below the lower one, which std::clamp does not allow.
  const int layer = std::clamp(wanted, fewest, std::max(fewest, As<ILayered>()->GetLayerCount()));
  if (layer != wanted) Log::Warning("{} cannot have {} layers, and gets {}", Name(), wanted, layer);
  return layer;
}

std::vector<std::string> ISlotContent::GetAnimationNames() const {
  // Names the base version outright, so sounds that a subclass adds, such as LockBlock's
  // "StackChanged", do not turn up among the clips.
  auto names = ISlotContent::GetSoundNames();
  if (names.back() == "Press") names.emplace_back("Pressed");
  return names;
}

std::vector<std::string> ISlotContent::GetSoundNames() const {
  std::vector<std::string> names{"Awake"};
  if (Is<IChip>()) names.emplace_back("Landing");
  names.emplace_back("Flashing");
  if (Is<IDestroyable>()) names.emplace_back("Destroying");
  if (Is<IDestroyable>() && Is<ILayered>()) names.emplace_back("LayerDown");
  // "Press" has to stay the last name, as GetAnimationNames looks at the end of the list to decide
  // whether to add "Pressed".
  if (Is<IColored>() && ItemColorUtils::IsColored(ColorOrUnknown()))
    names.insert(names.end(), {"Unpress", "Press"});
  return names;
}

}  // namespace nestwell
