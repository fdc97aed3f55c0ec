/*
 * Shows its layers as nodes and takes off the top ones as the count drops. Strip serves the setup,
 * the hits and the final destruction alike.
 */
#include "match3/content/blocks/sandwich.h"

#include "engine/core/schema.h"
#include "match3/board/effect.h"
#include "match3/content/neighbours.h"

namespace nestwell {

void Sandwich::Describe(Schema& schema) {
  IBlock::Describe(schema);
  schema.Field("layerObjects", layerObjects);
}

void Sandwich::Initialize() {
  IBlock::Initialize();
  Neighbours::TakeHitsFromMatches(*this, Neighbours::Stones::Count);
}

void Sandwich::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
  Strip(layer = LayerFrom(info));
}

std::vector<Ref<Node>> Sandwich::Strip(int kept) {
  std::vector<Ref<Node>> stripped;
  // With four nodes and `kept` 2, index 3 goes, then 2. Their places stay as nulls, so
  // GetLayerCount keeps its value.
  for (int index = GetLayerCount() - 1; index >= kept; --index) {
    if (layerObjects[index]) stripped.emplace_back(std::exchange(layerObjects[index], nullptr))->Destroy();
  }
  return stripped;
}

void Sandwich::OnChangeLayer(int new_layer) {
  Perform("LayerDown");
  for (const Ref<Node>& slice : Strip(new_layer)) {
    const auto crumbs = slice->GetInChildren<IEffect>(Include::Inactive);
    if (!crumbs) continue;
    // The slice has already been told to go, so its effect is moved out to play on without it.
    crumbs->GetNode().SetParent(nullptr);
    crumbs->Play();
  }
}

Task Sandwich::Destroying() {
  // Hit skips OnChangeLayer for the last layer, so it is taken off here.
  OnChangeLayer(0);
  co_return;
}

}  // namespace nestwell
