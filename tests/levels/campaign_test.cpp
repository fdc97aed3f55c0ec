#include <gmock/gmock.h>

#include "bot/trials.h"
#include "gamecore/text_utils.h"
#include "gamecore/utils.h"
#include "levels/campaign/generator.h"
#include "levels/campaign/table.h"
#include "levels/campaign/variety.h"
#include "levels/level_check.h"
#include "levels/level_source.h"
#include "match3/design/level_design.h"
#include "platform/files.h"
#include "platform/temporary_folder.h"
#include "shell/game_constants.h"
#include "support/board_test.h"

namespace nestwell::Levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(CampaignLongRun, EveryLevelIsSoundAndTheWholeHoldsTogether) {
  for (const Entry& level : Catalogue()) EXPECT_THAT(Problems(level.Design()), ElementsAre()) << level.name;
  EXPECT_THAT(CampaignProblems(Select({})), ElementsAre());
}

// The table holds only seeds, so whatever changes their meaning silently undoes every rating.
TEST(Campaign, TheSeedsStillMeanWhatWasRated) {
  std::string sources;
  for (const auto& [number, row] : ParseTable(ReadSource(kTableFile))) {
    if (number % 10 == 0) sources += row.Source();
  }
  EXPECT_EQ(Utils::CheckSumText(sources), "37696875903901")
      << "generate the changed levels again, then update this sum";
}

TEST(Campaign, VarietyRefusesTwinsAndLookAlikeNeighbours) {
  const auto level = [](std::string goal, std::string row) {
    return ParseLevel("goal " + goal + "\nboard\n " + row);
  };
  Variety variety;
  EXPECT_EQ(variety.Admit(1, level("glass", "G . .")), std::nullopt);
  EXPECT_THAT(variety.Admit(9, level("glass", "G3 . .")), Optional(HasSubstr("layout and goals of level 1")));
  EXPECT_THAT(variety.Admit(2, level("dirt", "M . .")), Optional(HasSubstr("of level 1")));
  EXPECT_THAT(variety.Admit(2, level("glass", "G . -")), Optional(HasSubstr("of level 1")));
  EXPECT_EQ(variety.Admit(2, level("dirt", "M . -")), std::nullopt);
  EXPECT_EQ(variety.Admit(3, level("glass", ". G .")), std::nullopt);
}

class CampaignGamesLongRun : public BoardTest {};

TEST_F(CampaignGamesLongRun, TheHandMadeLevelsAndASpreadOfTheOthersAreWon) {
  constexpr int kEvery = 31;
  Trials::Prepare();
  const auto is_chosen = [](const Entry& level) { return !level.file.empty() || level.number % kEvery == 0; };
  EXPECT_TRUE(Verify(Utils::Where(Catalogue(), is_chosen), {.jobs = 4}));
}

TEST_F(CampaignGamesLongRun, GeneratingFillsTheGapsAndKeepsTheRest) {
  const TemporaryFolder copy;
  std::filesystem::copy(SourceFolder(), copy.Path(), std::filesystem::copy_options::recursive);
  const Table whole = ParseTable(ReadSource(kTableFile));
  const Table gappy{{1000, whole.at(1000)}, {1002, whole.at(1002)}};
  SourceFolder() = copy.Path();
  ASSERT_EQ(Files::Write(copy.Path() / kTableFile, TableText(gappy)), std::nullopt);

  Trials::Prepare();
  ASSERT_TRUE(Generate({1000, 1002}, {.jobs = 2, .seed = 5}));
  Table filled = ParseTable(ReadSource(kTableFile));
  EXPECT_GE(filled.at(1001).rating.winRate, WantedWinRate(1001));
  EXPECT_TRUE(Verify(Select({"1001"}), {}));
  filled.erase(1001);
  EXPECT_EQ(TableText(filled), TableText(gappy));
}

TEST_F(CampaignGamesLongRun, WinningTheLastLevelEndsTheCampaign) {
  GameConstants::Level = GameConstants::maxNumberOfMatch3Levels;
  LevelPlayer::OpenLevelScene();
  LevelPlayer::PressPlay();
  EXPECT_EQ(Session().design->path, "campaign/3990");
  Session().SetMovesCount(200);
  ASSERT_TRUE(LevelPlayer::Autoplay({.likeAPerson = true}).won);
  Player::RunUntil("the way on", [] { return Player::CanTap("Next"); });
  Player::Tap("Next");
  Player::RunUntil("the end of the levels", [] { return Player::CanTap("ComingSoon/Okay"); });
}

}  // namespace
}  // namespace nestwell::Levels
