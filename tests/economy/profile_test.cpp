/*
 * Checks the player's profile: its XML and JSON forms, the checksum stored beside the text, and
 * the timers that hand out lives and free spins. The fixture loads a scene with the kit clock and
 * a first inventory of five lives in five slots. Tests then move the clock and read the results
 * from CurrentUser::main or from the saved copy.
 */
#include "base/time/true_time.h"
#include "economy/profile/current_user.h"
#include "gamecore/text_utils.h"
#include "match3/kit/reference.h"
#include "platform/saves/prefs.h"
#include "platform/text/strings.h"
#include "support/game_test.h"

namespace nestwell {
namespace {

const DateTime kNoon(2027, 1, 4, 12);

class Profile : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadScene(R"(<node><TrueTime/><ProfileAssistant><firstStartInventory>
                   <item type="life" initialCount="5"/><item type="lifeslot" initialCount="5"/>
                 </firstStartInventory></ProfileAssistant></node>)");
  }

  static CurrentUser& User() { return *CurrentUser::main; }

  // The timers follow the new time while the game runs, so a little over a second is played after
  // each change. That second shows in the countdowns.
  static void SetClock(DateTime time) {
    TrueTime::main->SetTime(time);
    Player::RunSeconds(1.1);
  }

  // The checksum is taken from its own argument: the same text twice makes a valid save, two
  // different texts make one that was altered after saving.
  static void Store(const std::string& text, const std::string& summed) {
    Prefs::SetString("currentUser", text);
    Prefs::SetString("currentUser@", Utils::CheckSumText(summed));
  }
};

TEST_F(Profile, KeepsItsStoredForm) {
  // Serialize must give back this very text, so the order of attributes, the escaped ampersand and
  // the negative zone all count. The session total below is 3 + 1 + 1 = 5.
  const std::string text =
      R"(<user lastSave="77" id="me" device="d" name="Ann &amp; Bo"><life time="5"/><dailyspin time="6" zone="-7"/>)"
      R"(<rewardedspin/><inventory><item item="100" count="4"/><item item="0" count="9"/></inventory><sessions>)"
      R"(<session level="2" score="0" total="3" successed="0" failed="2" escaped="1"/>)"
      R"(<session level="5" score="80" total="1" successed="1" failed="0" escaped="0"/>)"
      R"(<session level="6" score="0" total="1" successed="0" failed="1" escaped="0"/></sessions></user>)";
  Store(text, text);
  const auto user = UserUtils::ReadProfileFromDevice();
  EXPECT_EQ(user->Item(ItemID::glove), 4);
  EXPECT_EQ(user->sessionCount, 5);
  EXPECT_EQ(user->level(), 6);
  EXPECT_EQ(user->Serialize(), text);

  const auto from_json = CurrentUser::DeserializeJSON(user->SerializeJSON());
  ASSERT_TRUE(from_json);
  EXPECT_EQ(from_json->GetScore(5), 80);
  EXPECT_EQ(from_json->inventory, user->inventory);
  EXPECT_EQ(from_json->dailySpin.zone, TimeSpan(-7));
  EXPECT_FALSE(from_json->rewardedSpin.nextReward);
  EXPECT_FALSE(from_json->CompareTo(*user));
  // A field of the wrong type yields no profile at all, not one with a gap.
  EXPECT_FALSE(CurrentUser::DeserializeJSON(R"({"name": 3})"));
}

TEST_F(Profile, StartsAfreshFromATextThatIsAlteredOrUnreadable) {
  User().SetItem(ItemID::glove, 7);
  // This adds a session record, so that the saved text has a failed="0" for the damages below to
  // remove.
  User().UpdateLevelStatistic(1, [](auto& record) { record.bestScore = 12; });
  const std::string sound = User().Serialize();
  Store(sound, sound);
  EXPECT_FALSE(UserUtils::ReadProfileFromDevice()->IsEmpty());

  // A count of 8 reads perfectly well; the checksum of the unaltered text is what gives the change
  // away.
  Store(Strings::Replace(sound, R"(count="7")", R"(count="8")"), sound);
  EXPECT_TRUE(UserUtils::ReadProfileFromDevice()->IsEmpty());

  const std::pair<const char*, const char*> damages[] = {{"</user>", ""},
                                                         {R"(count="7")", R"(count="x")"},
                                                         {R"(failed="0")", ""},
                                                         {"<life/>", R"(<life time="soon"/>)"}};
  // Here the checksum fits the damaged text, so it is the reading that has to refuse a missing end
  // tag, a missing attribute, or a word where a number or time belongs.
  for (const auto& [from, to] : damages) {
    const std::string damaged = Strings::Replace(sound, from, to);
    Store(damaged, damaged);
    EXPECT_TRUE(UserUtils::ReadProfileFromDevice()->IsEmpty()) << from;
  }
}

TEST_F(Profile, TimersWaitForTheKitClock) {
  User().lifeSystem.BurnLife();
  Player::RunSeconds(21);
  EXPECT_EQ(User().Item(ItemID::life), 4);
  EXPECT_EQ(User().lifeSystem.GetTimer(), "...");
  EXPECT_EQ(User().dailySpin.GetTimer(), "...");

  SetClock(kNoon);
  // A life takes 30 minutes and the next spin comes at 8 in the morning, 20 hours after noon; both
  // have lost the 1.1 seconds played by SetClock.
  EXPECT_EQ(User().lifeSystem.GetTimer(), "00:29:58");
  EXPECT_EQ(User().dailySpin.GetTimer(), "19:59:58");
}

TEST_F(Profile, KitLivesArriveOneAPeriodUpToTheCapacity) {
  User().SetItem(ItemID::life, 1);
  SetClock(kNoon);
  // 105 minutes make three periods of 30 and half of a fourth: 1 + 3 = 4 lives, with progress at
  // 0.5.
  SetClock(kNoon.AddMinutes(105));
  EXPECT_EQ(User().Item(ItemID::life), 4);
  EXPECT_NEAR(User().lifeSystem.GetLifeProgression(), 0.5, 0.01);
  // Twelve hours would bring far more than one life, but the five slots cap the stock. Reading
  // from the device shows that the gain was saved too.
  SetClock(kNoon.AddDays(0.5));
  EXPECT_EQ(UserUtils::ReadProfileFromDevice()->Item(ItemID::life), 5);
  EXPECT_TRUE(User().lifeSystem.IsFull());
}

TEST_F(Profile, UnlimitedKitLivesAreNotSpentUntilTheyEnd) {
  User().SetItem(ItemID::life, 0);
  SetClock(kNoon);
  EXPECT_EQ(Reference::Get("HasLife"), 0);
  User().lifeSystem.SetUnlimitedLives(2.1);
  User().lifeSystem.BurnLife();
  // The stock began at 0 and reads 5 even after a burn. The span of 2.1 hours is told as 3,
  // rounded up.
  EXPECT_EQ(User().Item(ItemID::life), 5);
  EXPECT_EQ(Reference::Get("UnlimitedLifesSpan"), 3);
  SetClock(kNoon.AddHours(3));
  User().lifeSystem.BurnLife();
  EXPECT_EQ(User().Item(ItemID::life), 4);
}

TEST_F(Profile, OneFreeSpinComesEachMorningHoweverLongTheAbsence) {
  SetClock(kNoon);
  SetClock(DateTime(2027, 1, 5, 7, 59));
  EXPECT_EQ(User().Item(ItemID::spin), 0);
  SetClock(DateTime(2027, 1, 5, 8));
  EXPECT_EQ(User().Item(ItemID::spin), 1);
  // Fifteen days away still add a single spin, and the next is set for the coming morning, not for
  // one of those missed.
  SetClock(DateTime(2027, 1, 20, 9));
  EXPECT_EQ(User().Item(ItemID::spin), 2);
  EXPECT_EQ(User().dailySpin.nextFreeSpin, DateTime(2027, 1, 21, 8));
}

}  // namespace
}  // namespace nestwell
