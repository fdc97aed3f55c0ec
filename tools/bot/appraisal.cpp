/*
 * Prices the live board once, cell by cell, then answers what a match, blast, mix or new bomb
 * would earn by replaying its hits against those prices. The constructor fills one `Worth` per
 * active cell in a fixed order: content, open goals, the share for matches beside, and last the
 * pull of valuable cells, each pass building on the ones before. Questions about hits each get a
 * `Damage` of their own, which remembers the cells already paid for and follows the bombs among
 * them. The prices describe the board at construction, so an `Appraisal` is good for one decision
 * and must be rebuilt after a move.
 */
#include "bot/appraisal.h"

#include <algorithm>
#include <climits>

#include "gamecore/utils.h"
#include "levels/notation.h"
#include "match3/board/slot.h"
#include "match3/content/modifiers/gummy_bear.h"
#include "match3/rules/goals/collection_goal.h"
#include "match3/session/session_info.h"

namespace nestwell::Bot {
namespace {

// The order is a ranking that `OfMix` compares: the later of two kinds decides how a mix goes off.
// Row with Area is treated as an Area mix, and anything with Color as a Color mix, so moving an
// entry changes the results.
enum class Blast { None, Row, Column, Cross, Area, Seeker, Color };

/// What a player knows about a kind of piece.
struct Lore {
  std::string_view original;
  Blast blast = Blast::None;
  /// How good it is to be rid of it, goals aside.
  float nuisance = 0;
  // Makes the constructor copy the cell's `hit` into `beside`, so that `HitBeside` pays for it.
  bool breaksBesideMatches = false;
};

// Looked up by exact name. A piece that is not listed counts as ordinary: no blast, no nuisance,
// and unmoved by matches beside it.
constexpr Lore kLore[] = {
    {"HorizontalBomb", Blast::Row},     {"HorizontalGrayBomb", Blast::Row},
    {"VerticalBomb", Blast::Column},    {"VerticalGrayBomb", Blast::Column},
    {"CrossBomb", Blast::Cross},        {"SimpleBomb", Blast::Area},
    {"GrayBomb", Blast::Area},          {"RocketChip", Blast::Seeker},
    {"NodeBomb", Blast::Color},         {"ColoredNodeBomb", Blast::Color},
    {"NodeGrayBomb", Blast::Color},     {"StoneChip", Blast::None, 2, true},
    {"LavaChip", Blast::None, 5, true}, {"Ice", Blast::None, 4, true},
    {"Sandwich", Blast::None, 4, true}, {"Shell", Blast::None, 0, true},
    {"LockBlock", Blast::None, 3},
};

constexpr float kGoalChip = 3;
/// A piece that a goal asks for; each of the last few is worth a share of the urgency on top.
constexpr float kGoalPiece = 7;
constexpr float kUrgency = 30;
constexpr float kSodaChip = 20;
/// Over the moves that it has left.
constexpr float kDynamite = 60;
/// What is left of a blast that has to wait for another move, and what any bomb is worth for mixing.
constexpr float kLater = 0.6f;
constexpr float kAnyBomb = 3;
/// Matches near what matters stir the chips there, and low ones stir all above.
constexpr float kAttraction = 0.15f;
constexpr float kPerRowAbove = 0.04f;
constexpr int kRocketsOfAPair = 4;
// Also the cap on the sideways charge in `StepsToExit`: at 3 a cell, an exit 4 or more cells away
// is no better than none.
constexpr int kStranded = 12;

const Lore& LoreOf(const ISlotContent* content) {
  // Static, because the function returns a reference to it.
  static constexpr Lore kOrdinary;
  if (!content) return kOrdinary;
  const auto found = std::ranges::find(kLore, content->Name(), &Lore::original);
  return found == std::end(kLore) ? kOrdinary : *found;
}

// Searches everything in the cell and not just its current piece, which is how dirt or an exit is
// found along with a chip. The pointer is borrowed, and null if nothing bears the name.
ISlotContent* Holding(const Slot& slot, std::string_view original) {
  for (const auto& content : slot.Content()) {
    if (content->Name() == original) return content.Get();
  }
  return nullptr;
}

/// The cells that a chip would fall through from here, up to an exit.
Cells PathDown(const Slot& from) {
  Cells path;
  // The starting cell is not part of the path. The size limit ends the walk even if the falling
  // links form a loop.
  for (const Slot* at = &from; !Holding(*at, Levels::kExit) && path.size() < Slot::all.size();) {
    const auto next =
        std::ranges::find_if(at->falling, [](const auto& link) { return static_cast<bool>(link.second); });
    if (next == at->falling.end()) break;
    at = path.emplace_back(next->second).Get();
  }
  return path;
}

// Steps down the path, plus a charge for ending away from an exit. Five cells down onto an exit
// cost 5; five cells down to a spot 2 cells from the nearest exit cost 5 + 3 * 2 = 11; with no
// exit near, 5 + 12 = 17.
int StepsToExit(const Slot& from) {
  const Cells path = PathDown(from);
  const Slot& end = path.empty() ? from : *path.back();
  int aside = kStranded;
  for (const auto& [position, slot] : Slot::all) {
    if (Holding(*slot, Levels::kExit)) aside = std::min(aside, 3 * position.FourSideDistanceTo(end.position));
  }
  return static_cast<int>(path.size()) + aside;
}

ItemColor CommonestColor() {
  return std::ranges::max(ItemColorUtils::physiscalColors, {}, [](ItemColor color) {
    return Utils::Count(Slot::allActive, [color](const auto& cell) { return cell.second->color() == color; });
  });
}

}  // namespace

/// Adds up one move's hits, each cell once, following the bombs that they set off.
class Appraisal::Damage {
 public:
  Damage(const Appraisal& appraisal, Cells swapped = {})
      : appraisal_(appraisal), swapped_(std::move(swapped)) {}

  float Total() const { return total_; }
  // Marks the cell as paid without adding anything, so that later hits pass over it.
  void Spare(const Slot& slot) { done_.push_back(&slot); }

  // Dirt pays only where it is thicker than the thinnest in the group. Layers of 0, 2 and 2 pay
  // for the two dirty cells, while 2, 2 and 2 pay for none, and neither does a cell hit alone.
  void Hit(const Cells& group) {
    int thinnest = INT_MAX;
    for (const auto& slot : group) thinnest = std::min(thinnest, appraisal_.At(*slot).dirtLayers);
    Cells bombs;
    for (const auto& slot : group) {
      if (Utils::Contains(done_, slot.Get())) continue;
      // Marked before any bomb goes off. `Explode` comes back into `Hit`, and two bombs in each
      // other's range would otherwise set each other off without end.
      Spare(*slot);
      const Worth& worth = appraisal_.At(*slot);
      total_ += worth.hit + (worth.dirtLayers > thinnest ? worth.dirt : 0);
      if (Is<IBomb>(PieceOf(slot))) bombs.push_back(slot);
    }
    for (const auto& slot : bombs)
      Explode(LoreOf(PieceOf(slot).Get()).blast, *slot, PieceOf(slot)->ColorOrUnknown());
  }

  // Call it after `Hit` on the same cells: being marked, they do not count as their own
  // neighbours. A blocker that touches two chips of the match is paid once, and a neighbour that
  // gains nothing stays unmarked, so a later blast can still earn its price.
  void HitBeside(const Cells& match) {
    for (const auto& slot : match) {
      for (const Side side : Utils::straightSides) {
        const Ref<Slot> near = (*slot)[side];
        if (!near || !near->isActiveSlot || Utils::Contains(done_, near.Get())) continue;
        total_ += appraisal_.At(*near).beside;
        if (appraisal_.At(*near).beside > 0) Spare(*near);
      }
    }
  }

  /// `reach` widens lines and areas.
  void Explode(Blast blast, const Slot& at, ItemColor color, int reach = 0) {
    if (blast == Blast::Seeker) return Hit(appraisal_.Best(1));
    // A colour blast without a real colour, such as the bomb that `OfNewBomb` imagines, is taken
    // to strike the commonest one.
    if (blast == Blast::Color && !ItemColorUtils::IsPhysicalColor(color)) color = CommonestColor();
    // With `reach` 0 a row blast takes one row, with 1 it takes three, and an area grows from
    // distance 1 to 2. A kind without a blast picks no cells, so `Hit` gets an empty group and
    // adds nothing.
    Hit(Slot::ActiveWhere([&](Slot& slot) {
      const bool in_row = std::abs(slot.y() - at.y()) <= reach;
      const bool in_column = std::abs(slot.x() - at.x()) <= reach;
      switch (blast) {
        case Blast::Row: return in_row;
        case Blast::Column: return in_column;
        case Blast::Cross: return in_row || in_column;
        case Blast::Area: return slot.position.EightSideDistanceTo(at.position) <= 1 + reach;
        case Blast::Color: return slot.color() == color;
        default: return false;
      }
    }));
  }

 private:
  // The swap is only imagined and the board still holds the chips where they were, so each of the
  // two swapped cells answers with the other's piece. That way a bomb dragged into a match goes
  // off from its new place.
  Ref<ISlotContent> PieceOf(const Ref<Slot>& slot) const {
    if (swapped_.empty() || !Utils::Contains(swapped_, slot)) return slot->GetCurrentContent();
    return (slot == swapped_.front() ? swapped_.back() : swapped_.front())->GetCurrentContent();
  }

  const Appraisal& appraisal_;
  Cells swapped_;
  std::vector<const Slot*> done_;
  float total_ = 0;
};

// `worths_` is sized from `area_`, which therefore has to stay declared before it.
Appraisal::Appraisal() : area_(SessionInfo::current->activeArea), worths_(area_.width() * area_.height()) {
  for (const auto& [position, slot] : Slot::allActive) WeighContent(*slot);
  for (const auto& goal : SessionInfo::current->goals) {
    if (!goal->IsComplete()) WeighGoal(*goal);
  }
  // Copied after the goals, so that a blocker on a goal's list pays its full price beside a match,
  // and before `DrawTowardsGoals`, so that the pull is left out.
  for (const auto& [position, slot] : Slot::allActive) {
    if (LoreOf(slot->GetCurrentContent().Get()).breaksBesideMatches) At(*slot).beside = At(*slot).hit;
  }
  DrawTowardsGoals();
}

// Row by row from the lower left corner. In an area 7 wide that starts at x 1, y 2, the cell (3,
// 4) has the index 2 * 7 + 3 - 1 = 16. Nothing checks the range, so ask only for cells inside the
// active area.
Appraisal::Worth& Appraisal::At(const Slot& slot) {
  return worths_[(slot.y() - area_.down()) * area_.width() + slot.x() - area_.left()];
}

const Appraisal::Worth& Appraisal::At(const Slot& slot) const {
  return const_cast<Appraisal*>(this)->At(slot);
}

void Appraisal::WeighContent(const Slot& slot) {
  Worth& worth = At(slot);
  if (ISlotContent* dirt = Holding(slot, "Dirt")) worth.dirtLayers = dirt->layered()->layer;
  const Ref<ISlotContent> piece = slot.GetCurrentContent();
  // `hit` stays 0 here, which `WeighIngredients` and `DrawTowardsGoals` read as a cell not to be
  // raised. The dirt layers are noted first, since they count whatever lies on them.
  if (!piece || !piece->destroyable() || piece->Name() == Levels::kIngredient) return;
  worth.hit = 1 + LoreOf(piece.Get()).nuisance;
  if (ISlotContent* dynamite = Holding(slot, "Dynamite")) {
    // With 6 on the counter this adds 10, with 1 it adds 60. The `max` keeps a counter of 0 from
    // dividing by zero.
    worth.hit += kDynamite / static_cast<float>(std::max(dynamite->layered()->layer, 1));
  }
}

void Appraisal::WeighGoal(const ILevelGoal& goal) {
  if (goal.Name() == Levels::kIngredientsGoal) return WeighIngredients();
  const auto* collection = goal.As<CollectionGoal>();
  // With 10 pieces left each is worth 7 + 3 = 10, with 2 left 7 + 15 = 22. Values from several
  // goals add up in the same cell.
  const float piece = kGoalPiece + (collection ? kUrgency / static_cast<float>(collection->Remaining()) : 0);
  for (const auto& [position, slot] : Slot::allActive) {
    Worth& worth = At(*slot);
    if (collection) {
      const std::string& target = collection->target->Name();
      // Open dirt goes into `dirt`, which pays by the thickness rule of `Hit`; under a block it
      // goes into `hit`, which any strike on the cell earns.
      if (Holding(*slot, target)) (target == "Dirt" && !slot->block ? worth.dirt : worth.hit) += piece;
      if (target == "Pearl" && Holding(*slot, "Shell")) worth.hit += piece * kLater;
    } else if (goal.Name() == Levels::kColorGoal) {
      if (goal.GetAssess(*slot) > 0) worth.hit += kGoalChip;
    } else if (goal.Name() == Levels::kSodaGoal) {
      if (Holding(*slot, "LifeBuoyChip")) worth.hit += kSodaChip;
    } else if (goal.Name() == "GummyBearGoal") {
      const GummyBear* bear = slot->GetModifier<GummyBear>();
      const auto is_dirty = [](const Ref<Slot>& cell) { return Holding(*cell, "Dirt") != nullptr; };
      if (worth.dirtLayers > 0) worth.dirt += bear ? kGoalPiece : 1;
      // The bear's cells gain this only once none of them has dirt; until then the value lies in
      // cleaning them.
      if (bear && !Utils::Contains(bear->GetSlots(), is_dirty)) worth.hit += kGoalPiece;
    }
  }
}

void Appraisal::WeighIngredients() {
  for (const auto& [position, slot] : Slot::allActive) {
    if (!Holding(*slot, Levels::kIngredient)) continue;
    // Needs the content of all cells weighed first, since it raises only those with a `hit`. A
    // cell below two ingredients is raised twice.
    for (const auto& below : PathDown(*slot)) {
      if (below->isActiveSlot && At(*below).hit > 0) At(*below).hit += kGoalPiece;
    }
  }
}

// All prizes are gathered before any price changes, so the pull does not feed on itself. The
// strongest single pull counts, not the sum: a prize of 22 one cell away pulls with 22 / 2 = 11
// and adds 0.15 * 11 = 1.65.
void Appraisal::DrawTowardsGoals() {
  std::vector<std::pair<int2, float>> prizes;
  for (const auto& [position, slot] : Slot::allActive) {
    const float worth = At(*slot).hit + At(*slot).dirt;
    if (worth >= kGoalPiece) prizes.emplace_back(position, worth);
  }
  for (const auto& [position, slot] : Slot::allActive) {
    float pull = 0;
    for (const auto& [prize, worth] : prizes) {
      pull = std::max(pull, worth / static_cast<float>(1 + position.FourSideDistanceTo(prize)));
    }
    Worth& worth = At(*slot);
    if (worth.hit > 0)
      worth.hit += kAttraction * pull + kPerRowAbove * static_cast<float>(area_.up() - position.y);
  }
}

// Ranks by `hit` alone, leaving out `dirt` and `beside`. Gives fewer cells if the board has fewer,
// and the order among equals is not fixed.
Cells Appraisal::Best(std::size_t count) const {
  Cells cells = Slot::allActive.Values();
  const auto last = cells.begin() + static_cast<std::ptrdiff_t>(std::min(count, cells.size()));
  std::ranges::partial_sort(cells, last, std::greater<>(),
                            [this](const Ref<Slot>& slot) { return At(*slot).hit; });
  cells.erase(last, cells.end());
  return cells;
}

float Appraisal::OfMatch(const Cells& cells, const Cells& swapped) const {
  Damage damage(*this, swapped);
  damage.Hit(cells);
  damage.HitBeside(cells);
  return damage.Total();
}

float Appraisal::OfBlast(const Slot& slot) const {
  Damage damage(*this);
  // Through `Hit` and not `Explode`, so that the cell itself is paid and the blast and colour are
  // read from its piece.
  damage.Hit({Slot::HasSlot(slot.position)});
  return damage.Total();
}

float Appraisal::OfMix(const IChip& first, const IChip& second, const Slot& at) const {
  const auto [weaker, stronger] = std::minmax({LoreOf(&first).blast, LoreOf(&second).blast});
  const IChip& partner = LoreOf(&first).blast == stronger ? second : first;
  Damage damage(*this);
  // The two chips are used up by the mix, so their cells earn nothing and cannot go off a second
  // time.
  damage.Spare(*first.slot);
  damage.Spare(*second.slot);
  if (LoreOf(&first).nuisance + LoreOf(&second).nuisance > 0) return 0;

  if (weaker == Blast::Color) {
    damage.Hit(Slot::allActive.Values());
  } else if (stronger == Blast::Color) {
    const Cells struck =
        Slot::ActiveWhere([&partner](Slot& slot) { return slot.color() == partner.ColorOrUnknown(); });
    damage.Hit(struck);
    damage.HitBeside(struck);
    // One target for each struck cell, all different. The loop below would aim every rocket at the
    // same best cell, which by then is paid for and adds nothing.
    if (weaker == Blast::Seeker) damage.Hit(Best(struck.size()));
    for (const auto& slot : weaker == Blast::None ? Cells() : struck) damage.Explode(weaker, *slot, {});
  } else if (stronger == Blast::Seeker) {
    damage.Hit(Best(weaker == Blast::Seeker ? kRocketsOfAPair : 1));
    damage.Explode(weaker, *Best(1).front(), {});
  } else {
    // Two areas make one wide area. Any other pair left here makes a cross, three lines thick if
    // one of the two is an area.
    damage.Explode(weaker == Blast::Area ? Blast::Area : Blast::Cross, at, {},
                   stronger == Blast::Area ? 1 : 0);
  }
  return damage.Total();
}

// Priced on the present board: a blast that would earn 10 now gives 3 + 0.6 * 10 = 9.
float Appraisal::OfNewBomb(const IChip& original, const Slot& at) const {
  Damage damage(*this);
  damage.Explode(LoreOf(&original).blast, at, ItemColor::Unknown);
  return kAnyBomb + kLater * damage.Total();
}

// One step nearer to an exit gives 7, one step further away takes 7, so a swap can come out
// negative.
float Appraisal::OfCarrying(const Slot& from, const Slot& to) const {
  if (!from.chip() || from.chip()->Name() != Levels::kIngredient) return 0;
  return kGoalPiece * static_cast<float>(StepsToExit(from) - StepsToExit(to));
}

}  // namespace nestwell::Bot
