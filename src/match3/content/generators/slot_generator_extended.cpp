/*
 * Fills an empty cell with a chip drawn by weight from a list of cases, each a full description of
 * a chip. Setup parses the cases from the text of the generator's parameters; `Fill` draws one,
 * creates its chip, settles the colour and hands the chip its own settings. `AddCase` and
 * `Deserialize` write the text that setup later reads.
 */
#include "match3/content/generators/slot_generator_extended.h"

#include "engine/core/random.h"
#include "gamecore/content.h"
#include "gamecore/format_error.h"
#include "match3/board/slot.h"
#include "match3/design/xml_fields.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/text/xml.h"

namespace nestwell {
namespace {

SlotGeneratorExtended::Case ReadCase(std::string_view text) {
  pugi::xml_document document;
  const SlotContent content = SlotContent::Deserialize(XmlFields::Parse(text, document));
  // Checked at setup, so that `Fill` can count on finding an original for each case.
  if (!Content::GetPrefab<IChip>(content.name)) throw FormatError(content.name + " is not a chip");
  if (!content.HasParameter(SlotGeneratorExtended::kWeight)) return {content};
  // A negative weight would upset the running subtraction in `Draw`, so it counts as 0.
  return {content, std::max(0.0f, content[SlotGeneratorExtended::kWeight].Float)};
}

}  // namespace

bool SlotGeneratorExtended::IsTagVisible(const SlotSettings& settings) {
  return settings.HasContent("GeneratorExtended");
}

void SlotGeneratorExtended::AddCase(SlotContent& info, const SlotContent& content) {
  pugi::xml_document document;
  // Numbered by the parameters already there, so the first is "case1".
  const std::string name = fmt::format("case{}", info.parameters.size() + 1);
  info[name].Text = Xml::ToString(content.Serialize(document, "case"));
}

void SlotGeneratorExtended::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
  for (const LevelParameter& parameter : info.parameters) {
    try {
      cases.push_back(ReadCase(parameter.Text));
    } catch (const FormatError& error) {
      Log::Warning("The generator at {} leaves out {}: {}", cell.position.ToString(), parameter.name,
                   error.what());
    }
  }
  // Without a usable case the generator never starts, which keeps `Draw` from meeting an empty
  // list.
  if (!cases.empty()) StartWorking(true);
}

const SlotGeneratorExtended::Case& SlotGeneratorExtended::Draw() const {
  float total = 0;
  for (const Case& each : cases) total += each.weight;
  float rest = Random::Game().Range(0.0f, total);
  for (const Case& each : cases) {
    // With weights 1 and 3, a draw of 2.5 out of 4 leaves 1.5 after the first case and -1.5 after
    // the second, which is taken.
    rest -= each.weight;
    if (rest <= 0) return each;
  }
  // Reached when rounding leaves a little over after the last case.
  return cases.back();
}

void SlotGeneratorExtended::Fill() {
  // A copy, as the colour below is written into it and must not change the case.
  SlotContent entry = Draw().content;
  const Ref<IChip> chip = Content::Emit(Content::GetPrefab<IChip>(entry.name), slot->GetNode());
  if (chip->colored()) {
    ItemColor& color = entry["color"].ItemColor;
    const ItemColor* masked = SessionInfo::current->colorMask.Find(color);
    // The level's colour is translated by the session's mask; one without an entry there becomes
    // random. Being a reference, this also sets what the chip's setup reads.
    color = masked ? *masked : SessionInfo::current->RandomColor();
  }
  chip->Setup(*slot);
  if (auto* needy = chip->As<INeedToBeSetup>()) needy->OnSetupByContentInfo(*slot, entry);
}

void SlotGeneratorExtended::Serialize(pugi::xml_node element) const {
  // Taken by value, so that adding the weight leaves the stored case as it is.
  for (auto [content, weight] : cases) {
    content[kWeight].Float = weight;
    content.Serialize(element, "case");
  }
}

void SlotGeneratorExtended::Deserialize(pugi::xml_node element, SlotContent& info) const {
  for (const pugi::xml_node child : element.children("case")) AddCase(info, SlotContent::Deserialize(child));
}

}  // namespace nestwell
