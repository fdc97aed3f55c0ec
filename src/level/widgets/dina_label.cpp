/*
 * Expands the placeholders of a text and writes the result to the node's Text. UpdateLabel does
 * the whole job, and runs when the label is enabled, when ItemCounter signals a refresh, and on a
 * timer if one is asked for. Each mask finds its word either in a table of named functions or, for
 * items, in the user's stock.
 */
#include "level/widgets/dina_label.h"

#include <algorithm>

#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "level/hud/score_stars.h"
#include "match3/design/level_design.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/reference.h"
#include "platform/product.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

using std::to_string;

constexpr std::string_view kItemPrefix = "item:";
// Shown where a name finds no word, so a misspelt mask is visible in the label itself.
constexpr const char* kUnknownWord = "{N/A}";

CurrentUser& User() { return *CurrentUser::main; }

template <StarType star>
std::string StarWord() {
  return to_string(LevelDesign::selected ? StarScore(*LevelDesign::selected, star) : 0);
}

struct Word {
  std::string_view name;
  std::string (*text)();
};

// A mask's value must match one of these names exactly, odd spellings included, so renaming an
// entry turns the labels that use it into the unknown word. The entries are functions so that each
// update reads the current value. Those that need a session or a selected level give 0 without
// one.
constexpr Word kWords[] = {
    {"CurrentLevel", [] { return to_string(GameConstants::Level); }},
    {"CurrentScore", [] { return to_string(SessionInfo::current ? SessionInfo::current->score : 0); }},
    {"CurrentMoves",
     [] { return to_string(SessionInfo::current ? SessionInfo::current->GetMovesCount() : 0); }},
    {"FirstStarScore", StarWord<StarType::First>},
    {"SecondStarScore", StarWord<StarType::Second>},
    {"ThirdStarScore", StarWord<StarType::Third>},
    {"BestScore",
     [] { return to_string(LevelDesign::selected ? User().GetScore(LevelDesign::selected->number) : 0); }},
    {"LifesCount", [] { return to_string(User().Item(ItemID::life)); }},
    {"ExtraLifesCount", [] { return to_string(Reference::Get("ExtraLifes")); }},
    {"LifeTimer", [] { return User().lifeSystem.GetTimer(); }},
    {"DailySpinTimer", [] { return User().dailySpin.GetTimer(); }},
    {"RewardedSpinTimer", [] { return User().rewardedSpin.GetTimer(); }},
    {"Curent User Level", [] { return to_string(User().level()); }},
    {"ProductName", [] { return std::string(Product::kName); }},
    {"ProductVersion", [] { return std::string(Product::Version()); }},
    {"ProductCompany", [] { return std::string(Product::kCompany); }},
};

std::string WordNamed(std::string_view name) {
  const Word* word = std::ranges::find(kWords, name, &Word::name);
  return word == std::end(kWords) ? kUnknownWord : word->text();
}

}  // namespace

void DinaLabel::Mask::Describe(Schema& schema) {
  schema.Field("key", key);
  schema.Field("value", value);
  schema.Field("item", item);
}

void DinaLabel::OnCreate() {
  ItemCounter::refresh.Connect(this, [this] {
    // A disabled label skips the signal and loses nothing, as enabling it updates it anyway.
    if (IsEnabled()) UpdateLabel();
  });
}

void DinaLabel::OnUpdate() {
  // The wait counts from the last update by whatever route, so a refresh from a stock change also
  // puts off the next timed one.
  if (update && Time::Real() - lastTime >= delay) UpdateLabel();
}

std::string DinaLabel::GetText() const {
  if (!localized) return text;
  // An event level needs both a phrase of its own and an event folder in use; otherwise the usual
  // key serves.
  const bool event_level = !eventKey.empty() && !GameConstants::eventFolderName.empty();
  return Term{"XML/" + (event_level ? eventKey : key)}.Translated();
}

std::string DinaLabel::GetItemWord(std::string_view key) {
  // For "item:glove" the prefix is cut and "glove" is looked up among the item names. A key
  // without the prefix, or with a name that is not an item's, gives the unknown word.
  const auto id =
      key.starts_with(kItemPrefix) ? EnumNamed<ItemID>(key.substr(kItemPrefix.size())) : std::nullopt;
  return id ? to_string(User().Item(*id)) : kUnknownWord;
}

void DinaLabel::UpdateLabel() {
  lastTime = Time::Real();
  std::string expanded = GetText();
  // Masks apply in list order, each to the result of the one before, so a word that itself
  // contains a later mask's placeholder is expanded too. An item mask uses its key both as
  // placeholder and as item name, and ignores its value.
  for (const Mask& mask : masks) {
    expanded = Strings::Replace(expanded, "{" + mask.key + "}",
                                mask.item ? GetItemWord(mask.key) : WordNamed(mask.value));
  }
  Set(std::move(expanded));
}

void DinaLabel::Set(std::string expanded) { Get<Text>()->SetText(std::move(expanded)); }

void DinaLabel::Describe(Schema& schema) {
  schema.Field("localized", localized);
  schema.Field("key", key);
  schema.Field("eventKey", eventKey);
  schema.Field("text", text);
  schema.Field("update", update);
  schema.Field("delay", delay);
  schema.Field("masks", masks);
}

}  // namespace nestwell
