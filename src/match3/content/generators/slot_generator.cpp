/*
 * Fills an empty cell from three sources in turn: the colours of its charge, a special chip that
 * passes its mask, or the plain chip. Setup copies the level's parameters for this cell into masks
 * that all generators share, then starts the periodic looks of `ChipSource`, which call `Fill`.
 * Saving reads the same masks back by the slot's position, so they must be set up before
 * `Serialize` can give the cell's values.
 */
#include "match3/content/generators/slot_generator.h"

#include <fmt/core.h>

#include "engine/core/schema.h"
#include "gamecore/format_error.h"
#include "match3/board/field_assistant.h"
#include "match3/content/chips/simple_chip.h"
#include "match3/content/generators/generation_masks.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr const char* kCharge = "charge";

/// The masks of all cells, which every generator writes its own into when it is set up.
struct Masks {
  // These two maps hold the same mask objects as `generatedChips`, but by their own types, so that
  // setup can write to them.
  OrderedMap<Ref<IChip>, std::shared_ptr<GeneratedWithProbability>> probabilityPrefabs;
  OrderedMap<Ref<IChip>, std::shared_ptr<GeneratedWithCondition>> conditionPrefabs;
  /// In the order they are tried: conditions first.
  OrderedMap<Ref<IChip>, std::shared_ptr<GeneratedChipController>> generatedChips;
};

Masks InitializeContent() {
  Masks masks;
  for (const Ref<IChip>& original : Content::GetPrefabList<IChip>()) {
    // An original that is of both kinds gets only a condition mask.
    if (const auto conditional = original.As<IGeneratedWithCondition>()) {
      masks.conditionPrefabs.Set(original, std::make_shared<GeneratedWithCondition>(conditional));
    } else if (original->Is<IGeneratedWithProbability>()) {
      masks.probabilityPrefabs.Set(original, std::make_shared<GeneratedWithProbability>());
    }
  }
  for (const auto& [original, mask] : masks.conditionPrefabs) masks.generatedChips.Set(original, mask);
  for (const auto& [original, mask] : masks.probabilityPrefabs) masks.generatedChips.Set(original, mask);
  return masks;
}

const Masks& SharedMasks() {
  // Built from the chip originals on first use and then kept, so the originals have to be loaded
  // by then. The map is const, but the masks it points to can still be written.
  static const Masks masks = InitializeContent();
  return masks;
}

std::vector<ItemColor> ChargeFrom(const SlotContent& info) {
  try {
    return XmlFields::ToColors(info[kCharge].Text, ';');
  } catch (const FormatError& error) {
    Log::Warning("A generator's charge is dropped: {}", error.what());
    // An unreadable charge costs the generator only its charge; it still drops chips.
    return {};
  }
}

}  // namespace

void SlotGenerator::Describe(Schema& schema) {
  ChipSource::Describe(schema);
  schema.Field("charge", charge);
  schema.Field("chip", chip);
}

bool SlotGenerator::IsTagVisible(const SlotSettings& settings) { return settings.HasContent("Generator"); }

bool SlotGenerator::CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& settings) const {
  return settings.position.y == design.area().up();
}

void SlotGenerator::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
  bool special = false;
  for (const auto& [original, mask] : SharedMasks().probabilityPrefabs) {
    // Written for each special chip, zeros included, because the masks outlive a board and would
    // keep the value of an earlier one.
    mask->SetProbabilityMask(cell.position, info[mask->KeyFor(original->Name())].Float);
    special |= mask->GetMask(cell.position) > 0;
  }
  for (const auto& [original, mask] : SharedMasks().conditionPrefabs) {
    mask->SetConditionMask(cell.position, info[mask->KeyFor(original->Name())].Bool());
    special |= mask->GetMask(cell.position);
  }
  if (info.HasParameter(kCharge)) charge = ChargeFrom(info);
  if (!chip) chip = Content::GetPrefab<SimpleChip>();
  StartWorking(special);
}

void SlotGenerator::Fill() {
  if (!charge.empty()) {
    // A charged chip skips the draw for specials, so none can appear until the charge is used up.
    PaintOrDraw(*FieldAssistant::main->CreateNewContent(chip, slot), charge.front());
    charge.erase(charge.begin());
    return;
  }
  const auto& specials = SharedMasks().generatedChips;
  // The first mask to pass wins, so later ones get only what is left. With two chances of 0.5 and
  // no condition met, the first chip comes half the time, the second a quarter, and the plain one
  // the remaining quarter.
  const auto drawn = std::ranges::find_if(
      specials, [this](const auto& special) { return special.second->CanItBeGenerated(slot->position); });
  FieldAssistant::main->CreateNewContent(drawn != specials.end() ? drawn->first : chip, slot);
}

void SlotGenerator::Serialize(pugi::xml_node element) const {
  for (const auto& [original, mask] : SharedMasks().probabilityPrefabs) {
    XmlFields::Write(element.append_child(mask->KeyFor(original->Name()).c_str()), "value",
                     fmt::format("{:.2f}", mask->GetMask(slot->position)));
  }
  for (const auto& [original, mask] : SharedMasks().conditionPrefabs) {
    XmlFields::Write(element.append_child(mask->KeyFor(original->Name()).c_str()), "value",
                     mask->GetMask(slot->position) ? 1 : 0);
  }
  if (!charge.empty()) element.append_child(kCharge).text().set(XmlFields::ToText(charge, ";").c_str());
}

void SlotGenerator::Deserialize(pugi::xml_node element, SlotContent& info) const {
  for (const pugi::xml_node child : XmlFields::ChildElements(element)) {
    if (child.name() == std::string_view(kCharge)) {
      info[kCharge].Text = child.text().get();
    } else {
      // The 1 or 0 of a condition is read as a number too; setup then asks for it with `Bool()`.
      info[child.name()].Float = XmlFields::Float(child, "value");
    }
  }
}

}  // namespace nestwell
