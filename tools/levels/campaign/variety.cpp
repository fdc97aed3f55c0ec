/*
 * Compares levels by a digest of their shape, goals and layout, and checks the whole catalogue in
 * one pass. `Variety` keeps two maps in step, one from number to digest and one from layout to
 * number, so that a twin anywhere is found by one lookup. `CampaignCheck` feeds it the campaign's
 * levels and gathers every problem as text instead of stopping at the first. It counts on the
 * levels coming sorted by number within each set.
 */
#include "levels/campaign/variety.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/saves/game_constants.h"
#include "gamecore/utils.h"
#include "level/gui_script.h"
#include "levels/campaign/mechanics.h"
#include "levels/notation.h"
#include "levels/rating.h"
#include "platform/text/strings.h"

namespace nestwell::Levels {
namespace {

constexpr int kGiftBoxLevels = 15;
constexpr int kFewestUses = 50;
constexpr int kMostMechanics = 3;

bool Speaks(const LevelDesign& design) {
  return Utils::Contains(design.extensions, [](const LevelExtensionInfo& extension) {
    return extension.prefab == kDialogue &&
           Strings::Contains(extension.levelParameters.front().Text, "ActionSay");
  });
}

class CampaignCheck {
 public:
  std::vector<std::string> Run(const std::vector<Entry>& levels) {
    for (const Entry& level : levels) {
      const LevelDesign design = level.Design();
      // Each set's count starts at 0, so its first level must be 1. Setting the count to the
      // number found afterwards makes one gap one problem: in 1, 2, 4, 5 only 4 is noted.
      if (level.number != ++counts_[level.set]) Note(level, "it does not follow the level before it");
      counts_[level.set] = level.number;
      if (design.movesCount < kFewestMoves || design.movesCount > kMostMoves)
        Note(level, "its moves are out of range");
      if (level.set == kCampaign) CheckPlace(level, design);
    }
    // By now these hold the last number seen in each set, not how many levels there were; a set
    // with no levels gives 0.
    if (counts_[std::string(kCampaign)] != GameConstants::maxNumberOfMatch3Levels ||
        counts_[std::string(kGiftBox)] != kGiftBoxLevels) {
      problems_.emplace_back("the campaign or the gift box does not end where the game expects");
    }
    for (const Mechanic& mechanic : Mechanics()) {
      if (mechanic.introduction > 0 && uses_[&mechanic] < kFewestUses) {
        problems_.push_back(fmt::format("only {} levels have {}", uses_[&mechanic], mechanic.word));
      }
    }
    return problems_;
  }

 private:
  void Note(const Entry& level, std::string_view what) {
    problems_.push_back(fmt::format("{}: {}", level.name, what));
  }

  void CheckPlace(const Entry& level, const LevelDesign& design) {
    if (const Failure clash = variety_.Admit(level.number, design)) Note(level, *clash);
    if (Utils::Contains(screen_.tutorialLevels, level.number) && !Speaks(design)) {
      Note(level, "its head-start bombs wait for a speech, and it has none");
    }
    int mechanics = 0;
    for (const Mechanic& mechanic : Mechanics()) {
      // A mechanic without an introduction counts neither as a use nor towards the most that a
      // level may have.
      const bool has = mechanic.introduction > 0 && mechanic.IsIn(design);
      mechanics += has;
      uses_[&mechanic] += has;
      if (has && level.number < mechanic.introduction)
        Note(level, fmt::format("{} is not taught yet", mechanic.word));
      if (level.number == mechanic.introduction && !(has && Speaks(design))) {
        Note(level, fmt::format("it should teach {}", mechanic.word));
      }
    }
    // Only generated levels, which have no file, are held to this.
    if (level.file.empty() && mechanics > kMostMechanics) Note(level, "it has too many mechanics");
  }

  const gui_script screen_;
  Variety variety_;
  std::map<std::string, int> counts_;
  std::map<const Mechanic*, int> uses_;
  std::vector<std::string> problems_;
};

}  // namespace

Variety::Looks Variety::LooksOf(const LevelDesign& design) {
  Looks looks;
  for (const LevelGoalInfo& goal : design.goals) {
    // Only a colour goal brings its "count" into the comparison. Other goals of one prefab look
    // alike whatever their counts.
    looks.goals.push_back(goal.prefab +
                          (goal.prefab == kColorGoal ? std::to_string(goal["count"].Int()) : ""));
  }
  // Sorted, so that the same goals in another order still match.
  std::ranges::sort(looks.goals);
  looks.layout = Strings::Join(looks.goals, " ");
  // Each slot is a copy, since its layers are overwritten below and the design must stay as it is.
  for (SlotSettings slot : design.slots) {
    looks.shape.push_back(slot.position);
    // Thicker layers do not make another level.
    for (SlotContent& entry : slot.content) entry["layer"].SetInt(1);
    looks.layout += slot.position.ToString() + Spell(slot);
  }
  for (const BigObjectSettings& big : design.bigObjects)
    looks.layout += big.position.ToString() + big.content.name;
  for (const LevelExtensionInfo& extension : design.extensions) {
    for (const SlotExtension& cell : extension)
      looks.layout += cell.coord.ToString() + cell.parameters.front().name;
  }
  return looks;
}

// The level that held this number is removed first, or a level would clash with its own earlier
// self. After a clash the number is therefore left vacant, and a caller that wants the old design
// back must admit it again.
Failure Variety::Admit(int number, const LevelDesign& design) {
  Remove(number);
  Looks looks = LooksOf(design);
  if (const auto twin = layouts_.find(looks.layout); twin != layouts_.end()) {
    return fmt::format("it has the layout and goals of level {}", twin->second);
  }
  // Level 12 is held against 11 and 13, as far as they have been admitted. Sharing either the
  // shape or the goals is enough to clash.
  for (const int beside : {number - 1, number + 1}) {
    const auto neighbour = levels_.find(beside);
    if (neighbour != levels_.end() &&
        (neighbour->second.shape == looks.shape || neighbour->second.goals == looks.goals)) {
      return fmt::format("it has the shape or the goals of level {}", beside);
    }
  }
  // The layout is copied as a key before `looks` is moved from; the other way round the key would
  // be lost.
  layouts_[looks.layout] = number;
  levels_[number] = std::move(looks);
  return {};
}

void Variety::Remove(int number) {
  // The extracted digest still holds the layout, which is the key to erase from the other map. A
  // number that is not there changes nothing.
  if (const auto level = levels_.extract(number)) layouts_.erase(level.mapped().layout);
}

std::vector<std::string> CampaignProblems(const std::vector<Entry>& levels) {
  return CampaignCheck().Run(levels);
}

}  // namespace nestwell::Levels
