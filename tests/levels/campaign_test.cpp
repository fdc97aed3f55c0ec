/*
 * Checks the campaign from its stored table of recipes and seeds up to levels that are really
 * played. The quick tests cover the parts: the wanted win rates, the stepping of goals, the
 * refusal of similar levels and the averaging over bands. The long ones play, refit and generate
 * levels, which needs Trials::Prepare first. Those that write files point SourceFolder() at a
 * temporary copy, and the fixture points it back afterwards.
 */
#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "bot/trials.h"
#include "gamecore/format_error.h"
#include "gamecore/text_utils.h"
#include "gamecore/utils.h"
#include "levels/campaign/aims.h"
#include "levels/campaign/curve.h"
#include "levels/campaign/generator.h"
#include "levels/campaign/goal_step.h"
#include "levels/campaign/recipe.h"
#include "levels/campaign/refit.h"
#include "levels/campaign/table.h"
#include "levels/campaign/variety.h"
#include "levels/level_check.h"
#include "levels/level_source.h"
#include "levels/rating.h"
#include "match3/design/level_design.h"
#include "platform/files.h"
#include "platform/temporary_folder.h"
#include "platform/text/strings.h"
#include "support/board_test.h"

namespace nestwell::Levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(CampaignLongRun, EveryLevelIsSoundAndTheWholeHoldsTogether) {
  // Problems returns one text for each complaint, so a sound level gives an empty list. The levels
  // are checked singly first and then as a set, since some rules concern more than one level.
  for (const Entry& level : Catalogue()) EXPECT_THAT(Problems(level.Design()), ElementsAre()) << level.name;
  EXPECT_THAT(CampaignProblems(Select({})), ElementsAre());
}

// The table holds only seeds, so whatever changes their meaning silently undoes every rating.
TEST(Campaign, TheSeedsStillMeanWhatWasRated) {
  std::string sources;
  for (const auto& [number, row] : ParseTable(ReadSource(kTableFile))) {
    // Every tenth level is expanded to its full source and joined to one text. A changed recipe, a
    // changed seed or another use of the random numbers in a sampled level therefore shows in the
    // single sum.
    if (number % 10 == 0) sources += Recipe::Named(row.recipe).Expand(row.seed);
  }
  EXPECT_EQ(Utils::CheckSumText(sources), "25647515028823")
      << "generate the changed levels again, then update this sum";
}

// The curve that players of the genre expect: see docs/levels.md.
TEST(Campaign, TheAimsFollowTheCurve) {
  const auto mean = [](int first, int last) {
    double sum = 0;
    for (int number = first; number <= last; ++number) sum += Aims::ForCampaign(number);
    // Both ends are included, hence the 1: levels 1 to 20 are divided by 20.
    return sum / (last - first + 1);
  };
  EXPECT_GE(mean(1, 20), 0.85);
  EXPECT_GE(mean(21, 100), 0.55);
  EXPECT_GT(mean(21, 50), mean(71, 100));
  // Starting at 1 lets the first band pass the comparison with its predecessor, as no band may
  // exceed 0.45.
  double before = 1;
  // Bands of a hundred levels are sampled at 101, 801, 1501 and so on, and each must lie more than
  // 0.01 below the one before.
  for (int first = 101; first < GameConstants::maxNumberOfMatch3Levels; first += 700) {
    const double band = mean(first, first + 99);
    EXPECT_GE(band, 0.30) << first;
    EXPECT_LE(band, 0.45) << first;
    EXPECT_LT(band, before - 0.01) << first << ": it is flat";
    before = band;
  }
  for (int number = 21; number <= GameConstants::maxNumberOfMatch3Levels; ++number) {
    const double aim = Aims::ForCampaign(number);
    EXPECT_GE(aim, Aims::kHardest) << number;
    if (number % Aims::kWave != 0) continue;
    EXPECT_THAT(aim, testing::AllOf(testing::Ge(0.12), testing::Le(0.20))) << number << " is a peak";
    // The campaign ends at 3990, itself a multiple of 7, so ForCampaign also has to answer for the
    // number after the last level.
    EXPECT_GT(Aims::ForCampaign(number + 1), aim + 0.3) << "an easy level follows peak " << number;
  }
}

TEST(Campaign, AGoalStepMovesOnlyTheCountsAndTheTableKeepsIt) {
  const std::string source = "moves 20\ngoal colors 20 3\ngoal ingredients 4 4\ngoal glass\ngoal soda 3\n";
  // The step is a percentage, but a count moves by at least one: 20 becomes 22, and 3 becomes 4
  // although a tenth of it is only 0.3. The second ingredient number is not scaled. It stays at 4
  // when the first grows to 5, and comes down to 3 only along with the first. Glass and soda keep
  // their lines.
  EXPECT_EQ(GoalStep::Apply(source, 10),
            "moves 20\ngoal colors 22 4\ngoal ingredients 5 4\ngoal glass\ngoal soda 3\n");
  EXPECT_EQ(GoalStep::Apply(source, -10),
            "moves 20\ngoal colors 18 2\ngoal ingredients 3 3\ngoal glass\ngoal soda 3\n");
  // A count never drops below 1, however large the step down.
  EXPECT_EQ(GoalStep::Apply("goal stones 1\n", -20), "goal stones 1\n");
  EXPECT_EQ(GoalStep::Apply(source, 0), source);
  EXPECT_TRUE(GoalStep::Counts(source));
  // The indented line belongs to the board section, so it is no goal, and glass alone has no count
  // to move.
  EXPECT_FALSE(GoalStep::Counts("goal glass\nboard\n  goal colors 3\n"));

  // The last column is optional and stands for a goal step of 0 when absent. Level 41 leaves it
  // out and level 42 carries -4.
  const Table table = ParseTable(
      "41 hide_and_seek 9918136 37 55 80 180 0.58\n42 picnic_colours 399666 29 100 155 240 0.18 -4\n");
  EXPECT_EQ(table.at(41).goalStep, 0);
  EXPECT_EQ(table.at(42).goalStep, -4);
  EXPECT_EQ(ParseTable(TableText(table)).at(42).goalStep, -4);
  // A step of 0 is not written out, so a table without steps keeps its text.
  EXPECT_THAT(TableText(table), HasSubstr("0.58\n42"));
  // A step of 40 is out of range and must stop the reading instead of being cut to fit.
  EXPECT_THROW(ParseTable("42 picnic_colours 399666 29 100 155 240 0.18 40\n"), FormatError);
}

TEST(Campaign, VarietyRefusesTwinsAndLookAlikeNeighbours) {
  const auto level = [](std::string goal, std::string row) {
    return ParseLevel("goal " + goal + "\nboard\n " + row);
  };
  Variety variety;
  EXPECT_EQ(variety.Admit(1, level("glass", "G . .")), std::nullopt);
  // G3 differs from G only in its number of layers, which does not make a new level. The same
  // layout with the same goals is refused at any distance, here eight levels on.
  EXPECT_THAT(variety.Admit(9, level("glass", "G3 . .")), Optional(HasSubstr("layout and goals of level 1")));
  // Neighbours may share neither layout nor goals: this attempt repeats the layout of level 1, the
  // next one its goal, and the third differs in both and is let in.
  EXPECT_THAT(variety.Admit(2, level("dirt", "M . .")), Optional(HasSubstr("of level 1")));
  EXPECT_THAT(variety.Admit(2, level("glass", "G . -")), Optional(HasSubstr("of level 1")));
  EXPECT_EQ(variety.Admit(2, level("dirt", "M . -")), std::nullopt);
  // Level 3 may return to the goal of level 1, because level 2 with another goal lies between
  // them.
  EXPECT_EQ(variety.Admit(3, level("glass", ". G .")), std::nullopt);
}

// A band's mean is that of all its levels, however many of its peaks the levels played hold.
TEST(Campaign, ABandIsJudgedForAllItsLevelsWhicheverArePlayed) {
  std::vector<Entry> band;
  // The set and the number are enough here, as the aim is derived from them and no level is
  // loaded.
  for (int number = 101; number <= 200; ++number)
    band.push_back({.set = std::string(kCampaign), .number = number});
  double mean_aim = 0;
  for (const Entry& level : band) mean_aim += Aims::For(level) / static_cast<double>(band.size());
  struct Case {
    const char* name;
    bool (*played)(int number);
    double off;
  };
  // Each case shifts all played levels from their aims by the same amount, so the band as a whole
  // must come out shifted by just that. In the second case 29 levels are played and 14 of them are
  // peaks, while the full hundred also holds only 14; a plain mean would make the band look far
  // too hard.
  for (const auto& [name, played, off] :
       std::initializer_list<Case>{{"every level", [](int) { return true; }, 0.03},
                                   {"every peak and the fourth of each wave",
                                    [](int number) { return number % 7 == 0 || number % 7 == 4; }, 0},
                                   {"every peak and every other level",
                                    [](int number) { return number % 7 == 0 || number % 2 == 0; }, -0.02}}) {
    std::vector<const Entry*> levels;
    std::vector<double> rates;
    double sum = 0;
    for (const Entry& level : band) {
      if (!played(level.number)) continue;
      levels.push_back(&level);
      rates.push_back(Aims::For(level) + off);
      sum += rates.back();
    }
    const std::vector<double> means = BandWinRates(levels, rates);
    ASSERT_EQ(means.size(), 1u) << name;
    EXPECT_NEAR(means.front(), mean_aim + off, 1e-9) << name;
    // Only with every level played do the plain mean and the band's mean have to agree.
    if (levels.size() == band.size())
      EXPECT_NEAR(means.front(), sum / static_cast<double>(levels.size()), 1e-9);
  }
}

class CampaignGamesLongRun : public BoardTest {
 protected:
  // Some tests work on a copy of the sources.
  void TearDown() override {
    // Without this the next test would read from a temporary folder that is already gone.
    SourceFolder() = sources_;
    BoardTest::TearDown();
  }

 private:
  // This is a copy taken when the fixture is built, before a test body can redirect
  // SourceFolder().
  const std::filesystem::path sources_ = SourceFolder();
};

/// About so many of the levels that were refitted for the casual player, spread over them; all if 0.
std::vector<Entry> RefittedSpread(int wanted = 0) {
  const std::string refitted = ReadSource(kRefittedFile);
  // The line break before the name and the space after it keep campaign/4 from matching
  // campaign/45. A name on the very first line would not be found, but the refitted file opens
  // with a comment line.
  std::vector<Entry> levels = Utils::Where(Catalogue(), [&](const Entry& level) {
    return Strings::Contains(refitted, fmt::format("\n{} ", level.name));
  });
  // The division rounds down, so 210 levels with 20 wanted give every tenth and 21 in all. The
  // lower limit of 1 keeps the loop below moving when there are fewer levels than wanted.
  const std::size_t every = wanted > 0 ? std::max<std::size_t>(levels.size() / wanted, 1) : 1;
  std::vector<Entry> spread;
  for (std::size_t index = 0; index < levels.size(); index += every) spread.push_back(levels[index]);
  return spread;
}

TEST_F(CampaignGamesLongRun, TheHandMadeLevelsAndASpreadOfTheOthersAreWon) {
  constexpr int kEvery = 31;
  Trials::Prepare();
  // Levels with a file of their own are all taken, and the others only when their number divides
  // by 31.
  const auto is_chosen = [](const Entry& level) { return !level.file.empty() || level.number % kEvery == 0; };
  std::vector<Entry> chosen = Utils::Where(RefittedSpread(), is_chosen);
  EXPECT_TRUE(Verify(chosen, {.jobs = 4}));
}

// Fixed seeds, so that a fault in the curve shows as one, and not as bad luck.
TEST_F(CampaignGamesLongRun, ASpreadOfTheRefittedLevelsMeetsItsAims) {
  Trials::Prepare();
  EXPECT_TRUE(Curve(RefittedSpread(20), {.jobs = 4, .games = 160}));
}

// A level far out of a person's reach, as the levels were before they were refitted for one.
TEST_F(CampaignGamesLongRun, TheCurveAndVerifyingRefuseALevelOutOfReach) {
  const TemporaryFolder copy;
  std::filesystem::copy(SourceFolder(), copy.Path(), std::filesystem::copy_options::recursive);
  SourceFolder() = copy.Path();
  const std::filesystem::path walls = copy.Path() / "campaign/0046_walls.level";
  // The goal rises from 35 to 90 of each colour while the moves fall to the fewest allowed. The
  // star scores written with them still rise, as the level check demands, so the level stays well
  // formed and is merely too hard.
  const std::string source =
      Strings::Replace(ReadSource("campaign/0046_walls.level"), "goal colors 35 35", "goal colors 90 90");
  ASSERT_EQ(Files::Write(walls, WithRating(source, {.moves = kFewestMoves, .stars = {5, 10, 15}})),
            std::nullopt);

  Trials::Prepare();
  EXPECT_FALSE(Curve(Select({"46"}), {.jobs = 2, .games = 40}));
  EXPECT_FALSE(Verify(Select({"46"}), {.jobs = 2}));
}

TEST_F(CampaignGamesLongRun, RefittingWritesEachLevelOnceAndTakesUpWhereItStopped) {
  const TemporaryFolder copy;
  std::filesystem::copy(SourceFolder(), copy.Path(), std::filesystem::copy_options::recursive);
  SourceFolder() = copy.Path();
  // The list already names level 45, as if an earlier run had stopped after it. Only level 46 is
  // left to do.
  ASSERT_EQ(Files::Write(copy.Path() / kRefittedFile, "campaign/45 0.50 80\n"), std::nullopt);
  // Level 45 lives in the table and level 46 in a file of its own, so an unchanged table proves
  // that 45 was passed over.
  const std::string before = ReadSource(kTableFile);

  Trials::Prepare();
  ASSERT_TRUE(Refit(Select({"45-46"}), {.jobs = 2}));
  EXPECT_EQ(ReadSource(kTableFile), before) << "level 45 was refitted already";
  EXPECT_THAT(ReadSource(kRefittedFile),
              testing::MatchesRegex("#[^\n]*\ncampaign/45 .*\ncampaign/46 +0\\.[0-9]+ 80\n"));
  const std::string walls = ReadSource("campaign/0046_walls.level");
  // The design is selected afresh and must carry the moves that were just written, so the
  // catalogue may not answer with what it read before the refit.
  EXPECT_THAT(walls, HasSubstr(fmt::format("moves {}\n", Select({"46"}).front().Design().movesCount)));
  // Both levels are on the list by now, so a second run succeeds without touching the file.
  ASSERT_TRUE(Refit(Select({"45-46"}), {.jobs = 2}));
  EXPECT_EQ(ReadSource("campaign/0046_walls.level"), walls);
}

TEST_F(CampaignGamesLongRun, GeneratingFillsTheGapsAndKeepsTheRest) {
  const TemporaryFolder copy;
  std::filesystem::copy(SourceFolder(), copy.Path(), std::filesystem::copy_options::recursive);
  const Table whole = ParseTable(ReadSource(kTableFile));
  // Level 1001 is left out between two kept rows, which is the gap to be filled.
  const Table gappy{{1000, whole.at(1000)}, {1002, whole.at(1002)}};
  SourceFolder() = copy.Path();
  ASSERT_EQ(Files::Write(copy.Path() / kTableFile, TableText(gappy)), std::nullopt);

  Trials::Prepare();
  ASSERT_TRUE(Generate({1000, 1002}, {.jobs = 2, .seed = 5}));
  Table filled = ParseTable(ReadSource(kTableFile));
  EXPECT_GE(filled.at(1001).rating.winRate, WantedWinRate(1001));
  EXPECT_TRUE(Verify(Select({"1001"}), {}));
  // With the new row taken out again, the text must equal the gappy table exactly: the neighbours
  // inside the requested range were not generated anew.
  filled.erase(1001);
  EXPECT_EQ(TableText(filled), TableText(gappy));
}

TEST_F(CampaignGamesLongRun, WinningTheLastLevelEndsTheCampaign) {
  GameConstants::Level = GameConstants::maxNumberOfMatch3Levels;
  LevelPlayer::OpenLevelScene();
  LevelPlayer::PressPlay();
  EXPECT_EQ(Session().design->path, "campaign/3990");
  // So many moves make the win independent of the level's own limit, since only what follows the
  // win matters here.
  Session().SetMovesCount(200);
  ASSERT_TRUE(LevelPlayer::Autoplay({.likeAPerson = true}).won);
  Player::RunUntil("the way on", [] { return Player::CanTap("Next"); });
  Player::Tap("Next");
  Player::RunUntil("the end of the levels", [] { return Player::CanTap("ComingSoon/Okay"); });
}

}  // namespace
}  // namespace nestwell::Levels
