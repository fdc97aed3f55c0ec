/*
 * Covers a cell with dirt whose cleaning is decided for a whole group of hit cells. The broadcast
 * of a hit notes a cleaning as due, and Hit then spends it, so a direct hit with nothing due
 * scores 0 and takes no layer. The meshes are shared by all dirt, one for each layer, and are
 * redrawn when a layer count changes.
 */
#include "match3/content/modifiers/dirt.h"

#include "gamecore/utils.h"
#include "match3/board/effect.h"
#include "match3/presentation/slot_renderer.h"
#include "match3/session/project.h"

namespace nestwell {
namespace {

/// Each layer is drawn this much higher than the one below, in world units.
constexpr float kLayerThickness = 0.02f;

}  // namespace

void Dirt::Describe(Schema& schema) {
  ISlotModifier::Describe(schema);
  schema.Field("slotRenderer", slotRenderer);
}

void Dirt::Initialize() {
  ISlotModifier::Initialize();
  Project::onHitSolution.Connect(this, &Dirt::OnHitSolution);
}

void Dirt::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
  layer = LayerFrom(info);
  StartTask(Appear(false));
}

Task Dirt::Appear(bool during_play) {
  co_await NextFrame();
  co_await ClipEnd();
  // At level setup one drawing serves all dirt, so those that come later skip it. Dirt added
  // during play must redraw, as the existing mesh lacks it.
  if (during_play || !renderers.front().IsDrawn()) Rebuild();
}

void Dirt::Rebuild() const {
  // A cell with layer 2 passes the test at levels 1 and 2 but not at 3.
  for (int level = 1; level <= kLayers; ++level) {
    const auto reaches = [level](const Dirt& dirt) { return dirt.layer >= level; };
    const auto mesh = renderers[level - 1].Redraw<Dirt>(slotRenderer[level - 1], reaches);
    mesh->GetNode().SetPosition({0, kLayerThickness * static_cast<float>(level)});
  }
}

void Dirt::OnHitSolution(const HitContext& hit) {
  const auto is_cleaner = [this](const Ref<Slot>& cell) {
    // The comparison is strict, so a cell is never its own cleaner: layer 2 needs a cell with
    // layer 1 or no dirt in the group.
    const Dirt* other = cell->GetModifier<Dirt>();
    return other == nullptr || other->layer < layer;
  };
  if (!Utils::Contains(hit.group, slot) || !Utils::Contains(hit.group, is_cleaner)) return;
  ++clean;
  Hit({});
}

int Dirt::Hit(const HitContext& hit) {
  int score = 0;
  for (; clean > 0; --clean) score += ISlotModifier::Hit(hit);
  return score;
}

void Dirt::OnChangeLayer(int /*new_layer*/) {
  Perform("LayerDown");
  IEffect::Show(destroyingEffect, GetNode().Position());
  Rebuild();
}

Task Dirt::Destroying() {
  Rebuild();
  co_await Perform("Destroying");
}

}  // namespace nestwell
