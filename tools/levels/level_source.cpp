/*
 * Parses a level's text into a `LevelDesign`. The first word of each line is checked against a
 * table of keywords, and the reading methods then run in the table's order, not the text's,
 * because later ones build on what earlier ones stored: the board looks up sources, and the window
 * and gravity grids need the board's size. Generators follow once slots, goals and gravity are
 * known, and drops come last because they change settings on those generators.
 */
#include "levels/level_source.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "engine/core/names.h"
#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "levels/cell_source.h"
#include "levels/dialogue_source.h"
#include "levels/flow.h"
#include "levels/notation.h"
#include "platform/text/xml.h"

namespace nestwell::Levels {
namespace {

constexpr std::string_view kHole = "-";

const std::map<std::string, std::string> kRules{
    {"swap", "MatchThreeSwapRule"}, {"tap", "MatchClickRule"}, {"chain", "MatchChainRule"}};
const std::map<std::string, std::string> kPhysics{{"straight", "Straight"}, {"realistic", "Realistic"}};

// The result refers into `choices`, so that map has to outlive it.
const std::string& OneOf(const std::map<std::string, std::string>& choices, const SourceLine& line) {
  const auto found = choices.find(line.Word(1));
  if (found == choices.end()) line.Reject("there is no " + line.Word(0) + ' ' + line.Word(1));
  return found->second;
}

/// Visits the words of a grid that are not holes, from the bottom row up, and gives the grid's size.
int2 ReadGrid(const SourceLine& line,
              const std::function<void(int2, const std::string&, const SourceLine&)>& visit) {
  if (line.body.empty()) line.Reject("no indented rows follow");
  // The first row written sets the width that the others must match.
  const int2 size{static_cast<int>(line.body.front().words.size()), static_cast<int>(line.body.size())};
  for (int y = 0; y < size.y; ++y) {
    // The last row written is y 0: of 9 rows, y 0 reads `body[8]` and y 8 reads `body[0]`.
    const SourceLine& row = line.body[size.y - 1 - y];
    if (std::ssize(row.words) != size.x) row.Reject("this row is not as long as the first");
    for (int x = 0; x < size.x; ++x) {
      if (row.words[x] != kHole) visit({x, y}, row.words[x], row);
    }
  }
  return size;
}

// State builds up in the members during a read, so a reader serves one text only.
class LevelReader {
 public:
  LevelDesign Read(std::string_view text) {
    // Defaults, which a `rule` or `physic` line replaces.
    design_.type = kRules.at("swap");
    design_.chipPhysic = kPhysics.at("straight");
    const auto lines = SourceLine::Split(text);
    // Unknown words are refused first, because the loops below look only for known ones and would
    // pass over a misspelt line in silence.
    for (const SourceLine& line : lines) {
      const auto known = [&line](const Keyword& keyword) { return keyword.word == line.Word(0); };
      if (std::ranges::none_of(kKeywords, known)) line.Reject("there is no keyword " + line.Word(0));
    }
    // Lines that share a keyword are still read in the order of the text.
    for (const Keyword& keyword : kKeywords) {
      for (const SourceLine& line : lines) {
        if (line.Word(0) == keyword.word) (this->*keyword.read)(line);
      }
    }
    if (design_.slots.empty()) throw FormatError("line 1: the level has no board");
    AddGenerators();
    for (const SourceLine& line : drops_) AddDrop(line);
    return design_;
  }

 private:
  struct Keyword {
    std::string_view word;
    void (LevelReader::*read)(const SourceLine&);
  };

  void ReadRule(const SourceLine& line) { design_.type = OneOf(kRules, line); }
  void ReadPhysic(const SourceLine& line) { design_.chipPhysic = OneOf(kPhysics, line); }
  void ReadMoves(const SourceLine& line) { design_.movesCount = line.Int(1); }
  void ReadDialogue(const SourceLine& line) { design_.extensions.push_back(ParseDialogue(line)); }
  void KeepDrop(const SourceLine& line) { drops_.push_back(line); }

  void ReadRefill(const SourceLine& line) {
    if (line.Word(1) != "none") line.Reject("only \"refill none\" needs saying");
    refills_ = false;
  }

  void ReadStars(const SourceLine& line) {
    design_.firstStarScore = line.Int(1);
    design_.secondStarScore = line.Int(2);
    design_.thirdStarScore = line.Int(3);
  }

  void ReadColors(const SourceLine& line) {
    // A single word after the keyword is a number of colours, and they are randomized. Two or more
    // are colour names: three names give a mask of three and a count of 3.
    design_.randomizeColors = line.words.size() <= 2;
    for (std::size_t index = 1; !design_.randomizeColors && index < line.words.size(); ++index) {
      std::string name = line.words[index];
      name.front() = static_cast<char>(std::toupper(name.front()));
      const auto color = EnumNamed<ItemColor>(name);
      if (!color || !ItemColorUtils::IsColored(*color)) line.Reject(line.words[index] + " is not a colour");
      design_.mask.push_back(*color);
    }
    design_.colorCount = design_.randomizeColors ? line.Int(1) : static_cast<int>(design_.mask.size());
  }

  void ReadGoal(const SourceLine& line) {
    const auto row = std::ranges::find(GoalWords(), line.Word(1), &GoalWord::word);
    if (row == GoalWords().end()) line.Reject("there is no goal " + line.Word(1));
    LevelGoalInfo& goal = design_.goals.emplace_back(row->original);
    // Leaves out the keyword and the goal's name.
    const int numbers = static_cast<int>(line.words.size()) - 2;
    // The colour goal takes as many numbers as are given: 10 and 12 set `count` to 2, `count_0` to
    // 10 and `count_1` to 12.
    if (row->original == kColorGoal) {
      goal["count"].SetInt(numbers);
      for (int i = 0; i < numbers; ++i) goal["count_" + std::to_string(i)].SetInt(line.Int(i + 2));
      return;
    }
    if (numbers != std::ssize(row->parameters)) {
      line.Reject("this goal takes " + std::to_string(row->parameters.size()) + " numbers");
    }
    for (int i = 0; i < numbers; ++i) goal[row->parameters[i]].SetInt(line.Int(i + 2));
  }

  static SlotContent ChipAt(const SourceLine& line, std::size_t index) {
    const CellSource cell = CellSource::Parse(line.Word(index), line);
    if (!cell.slot.chip()) line.Reject(line.Word(index) + " is not a chip");
    return *cell.slot.chip();
  }

  void ReadSource(const SourceLine& line) {
    SlotContent generator(kExtendedGenerator, SlotContent::Type::Modifier);
    // After the source's number come pairs of a chip and its weight. The chips stand at words 2, 4
    // and 6, and dividing by 2 names their cases `case1`, `case2` and `case3`.
    std::size_t index = 2;
    do {
      SlotContent chip = ChipAt(line, index);
      chip["_weight"].Float = line.Number(index + 1);
      pugi::xml_document document;
      generator["case" + std::to_string(index / 2)].Text = Xml::ToString(chip.Serialize(document, "case"));
    } while ((index += 2) < line.words.size());
    // A later line with the same number replaces the earlier source.
    sources_[line.Int(1)] = generator;
  }

  void ReadBoard(const SourceLine& line) {
    // The whole grid is parsed before any slot is made, as a teleport may lead to a cell that is
    // read after it.
    std::vector<CellSource> cells;
    design_.fieldSize = ReadGrid(line, [&cells](int2 at, const std::string& word, const SourceLine& row) {
      cells.emplace_back(CellSource::Parse(word, row)).slot.position = at;
    });
    LevelExtensionInfo walls(kWalls);
    for (const CellSource& cell : cells) {
      // The reference holds for this round only, since the next `emplace_back` may move the slots.
      SlotSettings& slot = design_.slots.emplace_back(cell.slot);
      if (cell.bigObject) design_.bigObjects.emplace_back(slot.position).content = *cell.bigObject;
      if (cell.wallLeft) (*walls.Item(slot.position, true))["v"].SetBool(true);
      if (cell.wallBelow) (*walls.Item(slot.position, true))["h"].SetBool(true);
      if (cell.source && !sources_.contains(*cell.source))
        line.Reject("a generator's source line is missing");
      if (cell.source) slot.content.push_back(sources_[*cell.source]);
      if (cell.teleportIn) LinkTeleport(slot, *cell.teleportIn, cells, line);
    }
    if (!walls.slotParameters.empty()) design_.extensions.push_back(std::move(walls));
    // Built once the slots and big objects are all in place, because it keeps pointers to the
    // slots.
    const Flow flow(design_);
    for (SlotSettings& slot : design_.slots) {
      // No chip can stay in a cell that is shut for good, whether by its own block or by a big
      // object over it.
      if (!flow.IsOpen(slot.position)) slot.SetChip({});
    }
  }

  void LinkTeleport(SlotSettings& slot, int number, const std::vector<CellSource>& cells,
                    const SourceLine& line) {
    // `teleportOut` is empty for most words, and an empty one never equals a number. The slot must
    // already hold its teleport content, as the search for it below is not checked.
    const auto far_end = std::ranges::find(cells, number, &CellSource::teleportOut);
    if (far_end == cells.end()) line.Reject("a teleport has no far end");
    (*std::ranges::find(slot.content, kTeleport, &SlotContent::name))["target"].Coordinate =
        far_end->slot.position;
    // The far end is fed through the teleport, so `AddGenerators` must not take it for a source.
    teleport_ends_.push_back(far_end->slot.position);
  }

  void ReadWindow(const SourceLine& line) {
    design_.deep = true;
    // The board was read at its full height, which moves to `deepHeight` while the window takes
    // its place: 20 rows with `window 9` give a deep height of 20 and a field 9 high.
    design_.deepHeight = std::exchange(design_.fieldSize.y, line.Int(1));
  }

  void ReadGravity(const SourceLine& line) {
    LevelExtensionInfo& gravity = design_.extensions.emplace_back(kGravity);
    const int2 size = ReadGrid(line, [&gravity](int2 at, const std::string& word, const SourceLine& row) {
      // Leaves the cell without an entry, which `Flow::Pulls` reads as no pull at all.
      if (word == "o") return;
      // A word of several arrows gives the cell several pulls.
      for (const char arrow : word) {
        const Mark* mark = MarkAt({&arrow, 1});
        if (!mark || mark->direction == Side::Null) row.Reject(word + " is not made of arrows");
        (*gravity.Item(at, true))[EnumName(mark->direction)].SetBool(true);
      }
    });
    if (size != design_.area().size) line.Reject("this grid is not the size of the board");
  }

  /// Where nothing lies upstream, unless the board marks its generators itself.
  void AddGenerators() {
    if (!refills_ ||
        Utils::Contains(design_.slots, [](const SlotSettings& slot) { return slot.HasContent(kGenerator); }))
      return;
    const Flow flow(design_);
    std::vector<int2> fed = teleport_ends_;
    for (const SlotSettings& slot : design_.slots) {
      for (const Side pull : flow.Pulls(slot.position)) {
        // Asks `Next` and not `Targets`, so a cell under a wall or a shut cell still counts as fed
        // and gets no generator.
        if (const auto next = flow.Next(slot.position, pull)) fed.push_back(*next);
      }
    }
    for (SlotSettings& slot : design_.slots) {
      // With soda the chips come to rise, so cells with nothing beneath them need generators as
      // well.
      const bool is_source =
          !Utils::Contains(fed, slot.position) || (flow.HasSoda() && !flow.Next(slot.position, Side::Bottom));
      // A cell with a numbered source already has a generator of its own.
      if (is_source && flow.IsOpen(slot.position) && !slot.HasContent(kExtendedGenerator)) {
        slot.content.emplace_back(kGenerator, SlotContent::Type::Modifier);
      }
    }
  }

  void AddDrop(const SourceLine& line) {
    const std::string chip = ChipAt(line, 1).name;
    // An ingredient comes by condition and not by chance, so its line has no probability: its
    // columns start at word 2, and those of other chips at word 3.
    const bool by_chance = chip != kIngredient;
    std::vector<int> columns;
    for (std::size_t index = by_chance ? 3 : 2; index < line.words.size(); ++index)
      columns.push_back(line.Int(index));
    for (SlotSettings& slot : design_.slots) {
      const auto generator = std::ranges::find(slot.content, kGenerator, &SlotContent::name);
      // Naming no columns means all of them. Only plain generators take drops; slots without one
      // are passed over.
      if (generator == slot.content.end() || (!columns.empty() && !Utils::Contains(columns, slot.position.x)))
        continue;
      (*generator)[(by_chance ? "probability_" : "condition_") + chip].Float = by_chance ? line.Number(2) : 1;
    }
  }

  /// In the order that they are read, whatever their order in the text.
  static constexpr Keyword kKeywords[] = {
      {"rule", &LevelReader::ReadRule},     {"physic", &LevelReader::ReadPhysic},
      {"moves", &LevelReader::ReadMoves},   {"stars", &LevelReader::ReadStars},
      {"colors", &LevelReader::ReadColors}, {"goal", &LevelReader::ReadGoal},
      {"source", &LevelReader::ReadSource}, {"board", &LevelReader::ReadBoard},
      {"window", &LevelReader::ReadWindow}, {"gravity", &LevelReader::ReadGravity},
      {"refill", &LevelReader::ReadRefill}, {"dialogue", &LevelReader::ReadDialogue},
      {"drop", &LevelReader::KeepDrop},
  };

  LevelDesign design_;
  // Filled by `source` lines, under the numbers that board cells refer to.
  std::map<int, SlotContent> sources_;
  std::vector<int2> teleport_ends_;
  /// Drops wait for the generators.
  std::vector<SourceLine> drops_;
  bool refills_ = true;
};

}  // namespace

LevelDesign ParseLevel(std::string_view text) { return LevelReader().Read(text); }

}  // namespace nestwell::Levels
