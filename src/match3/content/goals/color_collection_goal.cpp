/*
 * Turns destroyed chips and bombs into progress towards an amount for each colour. SetInfo() fills
 * colorTarget from the level's parameters and subscribes Collect(), which sends an icon to the
 * colour's counter; the callback it hands over lowers the amount and calls Control(). The HUD
 * counters are kept in colorCounters so that Collect() can find where to fly. Parameters hold
 * amounts by position, and the level's colour mask decides which colour each position means.
 */
#include "match3/content/goals/color_collection_goal.h"

#include "engine/core/schema.h"
#include "gamecore/text_utils.h"
#include "gamecore/utils.h"
#include "level/hud/target_counter.h"
#include "match3/board/slot.h"
#include "match3/content/chips/simple_chip.h"
#include "match3/content/effects/collection_effect.h"
#include "match3/design/level_design.h"
#include "match3/design/xml_fields.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/log.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

// Index 0 gives "count_0", index 1 "count_1", and so on.
std::string AmountKey(std::size_t index) {
  return Utils::FormatText(ColorCollectionGoal::collectionSize_parameter, {std::to_string(index)});
}

// Pairs the first colours of the mask with the numbered amounts: with count = 2, count_0 = 10 and
// count_1 = 5, the mask's first colour gets 10 and its second 5. If more colours are asked for
// than the mask has, the surplus amounts are dropped with a warning, because there is no colour to
// give them to.
ColorCollectionGoal::Amounts AmountsOf(const LevelGoalInfo& info, const ColorMask& mask) {
  const std::vector<ItemColor> colors = mask.Values();
  const int asked = info[ColorCollectionGoal::targetCount_parameter].Int();
  if (asked > std::ssize(colors))
    Log::Warning("A goal asks for {} colours of a level's {}", asked, colors.size());
  ColorCollectionGoal::Amounts amounts;
  for (int i = 0; i < asked && i < std::ssize(colors); ++i) amounts.Set(colors[i], info[AmountKey(i)].Int());
  return amounts;
}

}  // namespace

void ColorCollectionGoal::Describe(Schema& schema) {
  schema.Field("counter", counter);
  schema.Field("collectionEffect", collectionEffect);
}

void ColorCollectionGoal::SetInfo(LevelGoalInfo& info, SessionInfo& session) {
  colorTarget = AmountsOf(info, session.colorMask);
  Project::onSlotContentPrepareToDestroy.Connect(this, &ColorCollectionGoal::Collect);
}

// The amount is tested when the content is destroyed but lowered only in the callback. With 1 left
// and two icons under way, both pass the test and the amount ends at -1, so other methods compare
// with 0 or 1 and never test for equality.
void ColorCollectionGoal::Collect(Ref<ISlotContent> content) {
  const ItemColor color = content->ColorOrUnknown();
  if (!(content->Is<SimpleChip>() || content->Is<IBomb>()) || colorTarget.Get(color) < 1) return;
  CollectionEffect::Collect(collectionEffect, *content, colorCounters.Get(color), *this, [this, color] {
    --colorTarget[color];
    Control();
  });
}

// A goal with no colours counts as complete, since no amount is above 0.
bool ColorCollectionGoal::IsComplete() const {
  return !Utils::Contains(colorTarget, [](const auto& amount) { return amount.second > 0; });
}

int ColorCollectionGoal::GetAssess(const Slot& slot) const {
  return colorTarget.Get(slot.color()) > 0 ? slot.GetCurrentContent()->RewardOrZero() : 0;
}

Ref<TargetCounterColor> ColorCollectionGoal::MakeCounter(ItemColor color) const {
  const Ref<TargetCounterColor> made = Instantiate(counter);
  made->SetColor(color);
  return made;
}

// Replaces the entries of colorCounters with the new counters, so icons collected from then on fly
// to these.
ILevelGoal::Counters ColorCollectionGoal::GetCurrentCounters(SessionInfo& /*session*/) {
  Counters made;
  for (const ItemColor color : colorTarget.Keys()) {
    made.emplace_back(colorCounters[color] = MakeCounter(color))->SetGoal(this);
  }
  return made;
}

// Only the Current preview reads the running goal, which must then be a ColorCollectionGoal; the
// other two work from the level's design and parameters. ShowValue() is called on that goal and
// not on this object, because the amounts left are in its colorTarget.
ILevelGoal::Counters ColorCollectionGoal::GetPreviewCounters(ILevelGoal& goal, LevelDesign& design,
                                                             LevelGoalInfo& info, PreviewType type) {
  const bool live = type == PreviewType::Current;
  const Amounts amounts =
      live ? goal.As<ColorCollectionGoal>()->colorTarget : AmountsOf(info, SessionInfo::GetMask(design));
  Counters made;
  for (const auto& [color, amount] : amounts) {
    TargetCounter& shown = *made.emplace_back(MakeCounter(color));
    switch (type) {
      case PreviewType::Target: shown.ShowValue(std::to_string(amount)); break;
      case PreviewType::Complete: shown.Complete(); break;
      case PreviewType::Current: goal.ShowValue(shown); break;
    }
  }
  return made;
}

// The counter must be a TargetCounterColor: the cast is to a reference, so another type throws
// std::bad_cast.
void ColorCollectionGoal::ShowValue(TargetCounter& shown) {
  const int left = colorTarget.Get(dynamic_cast<TargetCounterColor&>(shown).color());
  left < 1 ? shown.Complete() : shown.ShowValue(std::to_string(left));
}

// Writes what is still to collect, not what was first asked, and leaves the colours out: amounts
// of 10 and 5 become "10,5".
void ColorCollectionGoal::Serialize(pugi::xml_node element) const {
  std::vector<std::string> amounts;
  for (const int amount : colorTarget.Values()) amounts.push_back(std::to_string(amount));
  XmlFields::Write(element, collectionSize_XMLattribute, Strings::Join(amounts, ","));
}

// The reverse of Serialize(): "10,5" sets count_0 to 10, count_1 to 5 and the number of colours to
// 2.
void ColorCollectionGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
  const auto amounts = Strings::SplitTrimmed(XmlFields::Text(element, collectionSize_XMLattribute), ',');
  for (std::size_t i = 0; i < amounts.size(); ++i) info[AmountKey(i)].SetInt(XmlFields::ToInt(amounts[i]));
  info[targetCount_parameter].SetInt(static_cast<int>(amounts.size()));
}

}  // namespace nestwell
