/*
 * Counts the player's moves down and, when the count runs out, adds special chips to the field one
 * by one. `GetReactorLogic` hands out the countdown as a reaction; the count, the ranges and the
 * chip names are saved and read back, so a delivery keeps its place in the countdown.
 */
#include "match3/content/generators/chips_provider.h"

#include "gamecore/utils.h"
#include "match3/board/field_assistant.h"
#include "match3/design/xml_fields.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr int kChipsPerDelivery = 2;
constexpr double kSecondsPerChip = 0.1;

}  // namespace

ChipsProvider::ChipsProvider(IntRange period, IntRange count, std::vector<Ref<IChip>> originals)
    : moves(URandom::main().Range(period)),
      movesPeriod(period),
      chipsCount(count),
      prefabs(std::move(originals)) {}

std::function<Task()> ChipsProvider::GetReactorLogic() {
  // The function holds a bare `this`, so the provider must outlive it.
  return [this] { return CountMove(); };
}

Task ChipsProvider::CountMove() {
  // The test uses the value before the decrement: from 3, the third call delivers. From 0 or 1,
  // the next call does.
  if (moves-- > 1) co_return;
  moves = URandom::main().Range(movesPeriod);
  co_await AddChips(kChipsPerDelivery);
  co_yield ReactionResult::Gravity;  // the new chips may have made a match
}

Task ChipsProvider::AddChips(int count) {
  if (count < 0) count = URandom::main().Range(chipsCount);
  for (int added = 0; added < count; ++added) {
    FieldAssistant::main->Add(Utils::GetRandom(prefabs));
    co_await Seconds(kSecondsPerChip);
  }
}

void ChipsProvider::Serialize(pugi::xml_node element) const {
  std::vector<std::string> names;
  names.reserve(prefabs.size());
  for (const Ref<IChip>& original : prefabs) names.push_back(original->Name());
  XmlFields::Write(element, "moves", moves);
  XmlFields::Write(element, "period", movesPeriod.ToString());
  XmlFields::Write(element, "count", chipsCount.ToString());
  XmlFields::Write(element, "prefabs", Strings::Join(names, ","));
}

void ChipsProvider::Deserizalie(pugi::xml_node element) {
  // A negative count is read as 0, which delivers on the next move.
  moves = std::max(0, XmlFields::Int(element, "moves"));
  movesPeriod = IntRange::Parse(XmlFields::Text(element, "period"));
  chipsCount = IntRange::Parse(XmlFields::Text(element, "count"));
  prefabs.clear();
  for (const std::string& name : Strings::SplitTrimmed(XmlFields::Text(element, "prefabs"), ',')) {
    // A name without a chip original is left out, so the list can come back shorter than it was
    // saved.
    if (const auto original = Content::GetPrefab<IChip>(name)) prefabs.push_back(original);
  }
}

}  // namespace nestwell
