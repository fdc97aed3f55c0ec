/*
 * Starts RoomRewardsManager in small scenes against the embedded content server and reads the gems
 * of room 1 to tell which table is in force: the built-in one pays 1, the server's and the cached
 * ones 20 or more. StartManager fetches and caches a table; the later tests then hand documents to
 * ProcessJsonData with that 20-gem table as the baseline. A fault in a document's structure
 * refuses all of it, while a row or gift that cannot be paid loses only itself.
 */
#include "rooms/rewards/room_rewards_manager.h"

#include <atomic>

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/time/clock.h"
#include "rooms/rewards/furniture_reward_handler.h"
#include "server/content_server.h"
#include "support/game_test.h"
#include "support/warnings.h"

namespace nestwell {
namespace {

/// Two rooms, of which the first pays that many gems.
std::string Document(int gems) {
  // The row for index 0 stands second, so going by position instead of index would give
  // RewardsOfRoom(1) the row without gems.
  return fmt::format(R"({{"rewards": [{{"index": 1}}, {{"index": 0, "rewardAmount": {}, "rewardType": 2}}],
                         "furniturerewards": [{{"name": "sofa", "rewardAmount": 3, "rewardType": 4}}]}})",
                     gems);
}

class RoomRewards : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AddResource("data/built_in.json", Document(1));
    ContentServer::AddRoute("/table.json", [this](const ContentServer::Call&) {
      ++requests;
      return reply;
    });
  }

  /// As a new launch would; gives the gems that the first room then pays.
  int StartManager() {
    if (const auto old = RoomRewardsManager::instance) old->GetNode().Destroy();
    Player::RunFrames();
    LoadScene(R"(<node><FurnitureRewardHandler/></node>
                 <node><RoomRewardsManager localData="data/built_in.json" dataUrl="/table.json"/></node>)");
    Player::RunSeconds(1);
    return RoomRewardsManager::instance->RewardsOfRoom(1).rewardAmount;
  }

  ContentServer::Reply reply{Document(20)};
  std::atomic<int> requests = 0;
};

TEST_F(RoomRewards, DownloadsOnceADayAndReadsTheCacheBetween) {
  EXPECT_EQ(StartManager(), 20);
  reply.body = Document(30);
  // The server now offers 30, but the day has not passed: 20 comes from the cache and the request
  // count stays at 1.
  EXPECT_EQ(StartManager(), 20);
  EXPECT_EQ(requests, 1);

  Clock::Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(StartManager(), 30);

  reply.body = Document(40);
  // It is still the same day, so only the unreadable cache can be the reason to download again.
  ASSERT_FALSE(Files::Write(Platform::DataFolder() / "RoomRewards.json", "damaged"));
  EXPECT_EQ(StartManager(), 40);
}

TEST_F(RoomRewards, ABadReplyLeavesTheCacheAndTheDateAlone) {
  const Warnings warnings;
  StartManager();
  const std::string date = RoomRewardsManager::LastDataUpdatedDate;
  Clock::Advance(TimeSpan::FromDays(1));
  // The 404 carries a well-formed table of 99 gems, so its status alone must refuse it; the second
  // reply fails on its text.
  for (const ContentServer::Reply& bad :
       {ContentServer::Reply{Document(99), "text/plain", 404}, {"{broken"}}) {
    reply = bad;
    EXPECT_EQ(StartManager(), 20);
    EXPECT_EQ(RoomRewardsManager::Load(), Document(20));
    // An unchanged date keeps the download due, so the second bad reply is fetched without another
    // Advance.
    EXPECT_EQ(RoomRewardsManager::LastDataUpdatedDate.Get(), date);
  }
}

TEST_F(RoomRewards, AFaultyDocumentIsIgnoredWhole) {
  StartManager();
  const auto manager = RoomRewardsManager::instance;
  // Each document has one fault: no object at the top, too few rows, index 0 twice, an index past
  // the two rows, a negative one, 4294967296 (2^32, which 32 bits would wrap to 0), and a gift
  // that is no object.
  for (const char* json : {
           "[]",
           R"({"rewards": [{"index": 0}]})",
           R"({"rewards": [{"index": 0}, {"index": 0}]})",
           R"({"rewards": [{"index": 0}, {"index": 2}]})",
           R"({"rewards": [{"index": 0}, {"index": -1}]})",
           R"({"rewards": [{"index": 0}, {"index": 1, "rewardAmount": 4294967296}]})",
           R"({"rewards": [{"index": 0}, {"index": 1}], "furniturerewards": [7]})",
       }) {
    const Warnings warnings;
    EXPECT_FALSE(manager->ProcessJsonData(json)) << json;
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(manager->RewardsOfRoom(1).rewardAmount, 20);
    EXPECT_TRUE(FurnitureRewardHandler::instance->CheckIfRewardFurniture("sofa"));
  }
  EXPECT_TRUE(manager->ProcessJsonData(R"({"rewards": [{"index": 0}, {"index": 1}]})"));
  EXPECT_FALSE(FurnitureRewardHandler::instance->CheckIfRewardFurniture("sofa"));
  EXPECT_EQ(manager->RewardsOfRoom(3).rewardType, ERewardType::None);
}

// A row that a room cannot pay would spend the room's one claim on nothing, and a gift its box.
TEST_F(RoomRewards, ARowOrAGiftThatCannotBePaidKeepsTheOneInForce) {
  StartManager();
  const auto manager = RoomRewardsManager::instance;
  {
    const Warnings warnings;
    EXPECT_TRUE(manager->ProcessJsonData(
        R"({"rewards": [{"index": 1}, {"index": 0, "rewardAmount": 20, "rewardType": 2}],
        "furniturerewards": [
        {"name": "sofa", "rewardAmount": -3, "rewardType": 4}, {"name": "lamp", "rewardAmount": 2, "rewardType": 42}]})"));
    // One warning per gift: the sofa's -3 gives way to the 3 already in force, and the lamp has no
    // earlier entry to keep, so one gift remains.
    EXPECT_EQ(warnings.lines.size(), 2u);
    const auto& gifts = FurnitureRewardHandler::instance->allRewardsList;
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(std::pair(gifts[0].furnitureName, gifts[0].rewardCount), std::pair(std::string("sofa"), 3));
  }
  // The last two rows have a payable first reward and a bad second one; the room still keeps its
  // 20 instead of taking the 50.
  for (const char* row : {
           R"("rewardAmount": -50, "rewardType": 2)",
           R"("rewardAmount": 50, "rewardType": 99)",
           R"("rewardAmount": 50, "rewardType": -1)",
           R"("rewardAmount": 500, "rewardType": 1)",
           R"("rewardAmount": 0, "rewardType": 3)",
           R"("rewardAmount": 50, "rewardType": 2, "rewardAmount2": -2, "rewardType2": 0)",
           R"("rewardAmount": 50, "rewardType": 2, "rewardAmount2": 2, "rewardType2": 11)",
       }) {
    const Warnings warnings;
    const std::string json = fmt::format(R"({{"rewards": [{{"index": 0, {}}}, {{"index": 1, "rewardAmount": 7,
                                            "rewardType": 4}}]}})",
                                         row);
    EXPECT_TRUE(manager->ProcessJsonData(json)) << json;
    EXPECT_EQ(warnings.lines.size(), 1u) << json;
    const RewardInfoFurniture kept = manager->RewardsOfRoom(1);
    EXPECT_EQ(std::pair(kept.rewardType, kept.rewardAmount), std::pair(ERewardType::Gems, 20)) << json;
    EXPECT_EQ(manager->RewardsOfRoom(2).rewardAmount, 7) << json;
  }
}

TEST_F(RoomRewards, TheCipherKeepsItsFormatAndBothFilesReadBack) {
  // From `openssl enc -aes-256-cbc -nopad`, with the default settings.
  EXPECT_EQ(RoomRewardsManager::Encrypt("nest"), "fm+AexPx60Bfxm/rKgIbqA==");
  for (const std::string& text :
       {std::string("sixteen letters!"), std::string("café"), std::string(500, 'x')}) {
    RoomRewardsManager::Save(text);
    RoomRewardsManager::SaveBinary(text);
    EXPECT_EQ(RoomRewardsManager::Load(), text);
    EXPECT_EQ(RoomRewardsManager::LoadBinary(), text);
  }
  // AAAA decodes to 3 bytes, short of a block; the last text gives a full 16, so its length is not
  // what fails.
  for (const char* bad : {"not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
    EXPECT_EQ(RoomRewardsManager::Decrypt(bad), "") << bad;
  }
}

}  // namespace
}  // namespace nestwell
