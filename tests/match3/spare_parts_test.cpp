// The parts of the match-3 kit that no level or shipped screen uses.
#include <unordered_set>

#include <gmock/gmock.h>

#include "base/saves/game_constants.h"
#include "base/sharing/general_sharing.h"
#include "economy/profile/profile_assistant.h"
#include "engine/animation/animator.h"
#include "gamecore/content.h"
#include "gamecore/feature_symbols.h"
#include "level/gui_script.h"
#include "level/map/level_button.h"
#include "level/online/leaderboard.h"
#include "level/online/online.h"
#include "level/question.h"
#include "liveops/spin/spin_rewards.h"
#include "match3/board/chip.h"
#include "match3/content/boosters/booster.h"
#include "match3/content/boosters/booster_assistant.h"
#include "match3/content/chips/chip_animation_event.h"
#include "match3/content/generators/slot_generator.h"
#include "match3/design/level_design.h"
#include "match3/kit/localization_assistant.h"
#include "match3/presentation/content_sound.h"
#include "match3/rules/bomb_mix.h"
#include "match3/rules/level_rule.h"
#include "match3/session/control_assistant.h"
#include "match3/session/level_assistant.h"
#include "match3/session/session_assistant.h"
#include "platform/text/localization.h"
#include "shell/promotion/service_assistant.h"
#include "support/board_test.h"

namespace nestwell {
namespace {

using testing::ElementsAre;

class KitSpareParts : public BoardTest {
 protected:
  // Rows run from the top down, and a position is the column, then the row counted from the
  // bottom. Exchanging {1, 1} with {1, 0} turns the bottom row into "a a a", so one known move on
  // this board makes a match.
  static constexpr const char* kBoard = "b a c / a b a";
};

TEST_F(KitSpareParts, ThePhrasesThatTheKitListsExist) {
  PlayBoard(kBoard);
  std::vector<std::vector<std::string>> lists = {
      {Session().rule->RequriedLocalizationKeys().front()},  // of the rule's, only the title is ever shown
      BoosterAssistant::main->RequriedLocalizationKeys(),
      ProfileAssistant::RequriedLocalizationKeys(),
      SpinWheelAssistant::RequriedLocalizationKeys(),
      Online::RequriedLocalizationKeys(),
      LeaderboardInvite::RequriedLocalizationKeys(),
      ServiceAssistant::RequriedLocalizationKeys(),
      ShareButton::RequriedLocalizationKeys(),
      PigInAPokeRewarder::RequriedLocalizationKeys()};
  // An empty list would pass the inner loop without a single check, so it counts as a failure of
  // its own. A missing term is reported by its key.
  for (const auto& keys : lists) {
    EXPECT_FALSE(keys.empty());
    for (const std::string& key : keys) EXPECT_TRUE(Localization::HasTerm("XML/" + key)) << key;
  }
}

TEST_F(KitSpareParts, OnAutopilotNobodyReadsTheBoardsInput) {
  PlayBoard(kBoard);
  ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Autopilot);
  // If it were read, this swap would clear the bottom row, so an unchanged board shows that the
  // input was ignored and not that the move was a poor one.
  Swap({1, 1}, {1, 0});
  EXPECT_EQ(Board(), kBoard);
}

TEST_F(KitSpareParts, BonusModeLeadsToTheWin) {
  PlayBoard(kBoard);
  // The mode is set by hand with no move made; the rule has to carry the session from there to the
  // winning page by itself.
  Session().rule->SetMode(PlayingMode::Bonus);
  AwaitPage("YouWin");
}

TEST_F(KitSpareParts, ASessionGoesOnOrGivesWayToAnother) {
  GameConstants::Level = 12;
  PlayBoard(kBoard);
  UIAssistant::main->ShowPage("LevelList");
  // A page is refused while a panel animates, so the clips of the list get a second to end before
  // the session asks for its own page.
  Player::RunSeconds(1);
  SessionAssistant::main->Continue();
  AwaitPage("Field");

  Session().rule->ShowDynamiteOut();
  Player::RunUntil("the offer", [] { return Question::main->wainting; });
}

TEST_F(KitSpareParts, ALevelIsTriedByNumberAndTheNextOneFollows) {
  GameConstants::Level = 12;
  Launch("Game");
  Player::RunSeconds(1);
  LevelAssistant::main->TestLevel(14);
  // There may be no session yet while the level loads, so the pointer is tested before Session()
  // is used.
  Player::RunUntil("the board", [] { return SessionInfo::current && Session().rule->IsAwaitingMove(); });
  // The number passed in wins over the stored one: 14 is played although GameConstants::Level says
  // 12.
  EXPECT_EQ(Session().level(), 14);

  Player::RunSeconds(1);
  SessionAssistant::main->PlayNextLevel();
  AwaitPage("LevelSelectedPopup");
}

TEST_F(KitSpareParts, ALevelButtonsSecondActionPutsThePreLevelPanelAway) {
  Launch("Game");
  // A panel that had not been opened would pass the check below at once, so the popup has to be up
  // first.
  AwaitPage("LevelSelectedPopup");
  LevelButton().OnClick2();
  EXPECT_FALSE(gui_script::ins->play_match3_panel->IsActive());
}

TEST_F(KitSpareParts, OnlyTheTopRowIsOfferedAGenerator) {
  PlayBoard(kBoard);
  const auto generator = Content::GetPrefab<SlotGenerator>("Generator");
  const LevelDesign& design = *Session().design;
  SlotSettings slot;
  EXPECT_FALSE(generator->CanBeSetInNewSlot(design, slot));
  // Only y changes between the two calls, so the row alone turns the answer from no to yes.
  slot.position.y = design.area().up();
  EXPECT_TRUE(generator->CanBeSetInNewSlot(design, slot));
}

TEST_F(KitSpareParts, MixesAreTheSameInEitherOrder) {
  PlayBoard(kBoard);
  const auto cross = Content::GetPrefab<IChip>("CrossBomb");
  const auto simple = Content::GetPrefab<IChip>("SimpleBomb");
  // Comparer serves as both the hash and the equality, and both must ignore the order, or the two
  // mixed entries could land in different buckets and stay apart. Here they collapse into one and
  // {cross, cross} stays, so three entries leave 2.
  const std::unordered_set<BombMix, BombMix::Comparer, BombMix::Comparer> rows{
      {cross, simple}, {simple, cross}, {cross, cross}};
  EXPECT_EQ(rows.size(), 2u);
}

TEST_F(KitSpareParts, AClipsEventsPlayAndDestroy) {
  LoadScene("<node name='Chip'><Animator/><ChipAnimationEvent/></node>");
  const auto events = Named("Chip")->Get<ChipAnimationEvent>();
  events->PlayAnimation("pulse");
  EXPECT_TRUE(events->Get<Animator>()->IsPlaying("pulse"));
  // This call only reports an error. The object outlives it, and DestroyIt does the removal.
  events->DestroySelf();
  EXPECT_THAT(TakeErrors(), ElementsAre("Don't use it!!!!"));
  events->DestroyIt();
  Player::RunFrames();
  // The variable is a handle that turns false once its object is gone, so it can still be tested
  // here.
  EXPECT_FALSE(events);
}

TEST_F(KitSpareParts, OnlyAPendingVibrationReachesTheDevice) {
  LoadScene("<node><Vibration/></node><node name='Chip'><ContentVibration clips='Destroying=40'/></node>");
  std::vector<std::int64_t> felt;
  Vibration::main->vibrator.Connect(nullptr, [&felt](std::int64_t length) { felt.push_back(length); });
  Named("Chip")->Get<ContentVibration>()->Shot("Destroying");
  Player::RunFrames();
  // The earlier shot, whose clip is set to 40, has left no trace by now. Over the two frames that
  // follow, the pending 25 is felt once and not once per frame.
  Vibration::main->vibrationTime = 25;
  Player::RunFrames(2);
  EXPECT_THAT(felt, ElementsAre(25));
}

TEST_F(KitSpareParts, AFeaturesSymbolKeepsWhatRequiresIt) {
  const ADCOLONY_sdsymbol video;
  const CHARTBOOST_sdsymbol full_screen;
  const COUNTLY_sdsymbol analytics;
  const ONLINE_sdsymbol online;
  // Content lists symbols 0 to 2 and leaves out 3. "Ads" asks for 0 and 1 and stays; "Friends"
  // asks for 2 and 3, and one absent symbol is enough to remove it.
  LoadScene(fmt::format(R"(<node><Content SDSymbols="{0}, {1}, {2}"/></node>
                           <node name="Ads"><SDSMask requirements="{0}, {1}"/></node>
                           <node name="Friends"><SDSMask requirements="{2}, {3}"/></node>)",
                        video.GetSybmol(), full_screen.GetSybmol(), analytics.GetSybmol(),
                        online.GetSybmol()));
  EXPECT_TRUE(Named("Ads"));
  EXPECT_FALSE(Named("Friends"));
}

TEST_F(KitSpareParts, TheLevelDataManagerNumbersWhatItReads) {
  LoadScene("<node name='Data'><LevelDataManager/></node>");
  const auto manager = Named("Data")->Get<LevelDataManager>();
  // The list may still be empty when the scene has just loaded, and back() must not be called on
  // an empty list.
  Player::RunUntil("the levels", [&manager] { return !manager->designs.empty(); });
  // Numbers start at one, not zero: with three designs the last would carry 3.
  EXPECT_EQ(manager->designs.back()->number, std::ssize(manager->designs));
}

TEST(Int3, IsHitOnlyWithinAllThreeRanges) {
  // (2, 2, 2) plus one in z and minus one in y gives (2, 1, 3).
  const int3 point = int3::one * 2 + int3::forward - int3::up;
  // The three lower bounds come first, then the three upper ones, and both ends belong to the
  // range.
  EXPECT_TRUE(point.IsItHit(2, 1, 3, 2, 1, 3));
  // x = 2 and y = 1 lie within 0 to 9, but z = 3 is above 2, and one axis outside is a miss.
  EXPECT_FALSE(point.IsItHit(0, 0, 0, 9, 9, 2));
}

}  // namespace
}  // namespace nestwell
