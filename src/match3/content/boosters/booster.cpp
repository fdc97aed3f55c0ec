/*
 * Holds what the boosters share: their texts, the check against the running level, and the wait
 * for a picked cell. A booster's `Logic` can await AwaitPick, which lights the targets and polls
 * the fields that OnClick and Cancel set. It returns both after a pick and after a cancel, so the
 * caller has to look at IsCanceled before it acts.
 */
#include "match3/content/boosters/booster.h"

#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "match3/board/capabilities.h"
#include "match3/board/slot.h"
#include "match3/kit/localization_assistant.h"
#include "match3/presentation/content_animator.h"
#include "match3/presentation/content_sound.h"
#include "match3/rules/goals/level_goal.h"
#include "match3/rules/level_rule.h"
#include "match3/session/control_assistant.h"
#include "match3/session/session_info.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr double kPickPollSeconds = 0.1;

}  // namespace

// For the glove, "booster/item/{0}/title" becomes "booster/item/glove/title".
std::string IBooster::PhraseKey(std::string_view format) const {
  return Strings::Replace(format, "{0}", EnumName(itemID));
}

std::string IBooster::FirstMessage() const {
  return LocalizationAssistant::Phrase(FirstMessageLocalizedKey());
}

std::vector<std::string> IBooster::RequriedLocalizationKeys() const {
  // The first message is a phrase in either case, so its key is needed even when the title and
  // description are plain texts.
  if (!localized) return {FirstMessageLocalizedKey()};
  return {FirstMessageLocalizedKey(), PhraseKey(titleLocalizationKey), PhraseKey(descriptionLocalizationKey)};
}

std::string IBooster::ShownTitle() const {
  return localized ? LocalizationAssistant::Phrase(PhraseKey(titleLocalizationKey)) : title;
}

std::string IBooster::ShownDescription() const {
  return localized ? LocalizationAssistant::Phrase(PhraseKey(descriptionLocalizationKey)) : description;
}

std::string IBooster::AnalyticsKey() const { return "ItemID:" + std::string(EnumName(itemID)); }

bool IBooster::SuitsLevel() const {
  const auto& session = SessionInfo::current;
  if (const auto* exclusive = As<ILevelRuleExclusive>()) {
    // A booster tied to certain rules suits nothing while no session or rule is there to ask.
    if (!session || !session->rule || !exclusive->IsCompatibleWith(*session->rule)) return false;
  }
  const auto* exclusive = As<IGoalExclusive>();
  if (exclusive == nullptr) return true;
  // One matching goal is enough. A booster that is tied to neither rules nor goals suits any
  // level, even without a session.
  return session && Utils::Contains(session->GetGoals(), [exclusive](const Ref<ILevelGoal>& goal) {
           return exclusive->IsCompatibleWithGoal(*goal);
         });
}

void IBooster::Initialize() {
  animator = Get<ContentAnimator>();
  sound = Get<ContentSound>();
}

void IBooster::Describe(Schema& schema) {
  schema.Field("localized", localized);
  schema.Field("itemID", itemID);
  schema.Field("icon", icon);
  schema.Field("title", title);
  schema.Field("description", description);
}

void IMultipleUseBooster::Initialize() {
  canceled = false;
  slot = nullptr;
}

Task IMultipleUseBooster::AwaitPick(std::vector<Ref<Slot>> targets) {
  // Whatever is changed from here on, the highlights, the control mode and the click handler, is
  // undone after the wait on either outcome.
  for (const auto& target : targets) target->Highlight();
  const Ref<ControlAssistant> control = ControlAssistant::main;
  control->ChangeMode(ControlAssistant::ControlMode::Click);
  control->onClick.Connect(this, &IMultipleUseBooster::OnClick);

  while (!canceled && !(slot && Utils::Contains(targets, slot))) co_await Seconds(kPickPollSeconds);
  // From here on Cancel has no effect. A tap counts only at the next poll, up to 0.1 seconds
  // later, and a cancel that comes in between still wins. A tap outside the targets just leaves
  // the wait running.
  picked_ = true;

  control->ChangeMode(ControlAssistant::ControlMode::Regular);
  control->onClick.Disconnect(this);
  for (const auto& target : targets) target->Unlight();
}

std::vector<Ref<Slot>> ColoredCells() {
  return Slot::ActiveWhere([](const Slot& cell) { return ItemColorUtils::IsPhysicalColor(cell.color()); });
}

}  // namespace nestwell
