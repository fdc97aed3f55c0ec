/*
 * Checks what analytics calls leave in the journal and the preferences, and how an integration
 * turns key strings into a segmentation and is restored from stored parameters. The journal tests
 * match the whole list of entries in order, so they need a journal that starts empty.
 */
#include <gmock/gmock.h>

#include "base/analytics/events_helper.h"
#include "base/analytics/glint_analytics.h"
#include "base/saves/game_constants.h"
#include "platform/services/journal.h"

namespace nestwell {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

TEST(EventsHelper, ReportsCarryTheLevelOrTheSource) {
  GameConstants::Level = 12;
  EventsHelper::LogResourcesEventSink("gems", 90);
  EventsHelper::LogResourcesEventSource("hammer", 1, EventsHelper::AllRewardSources::IN_APP);
  EventsHelper::LogProgressionEventFail();
  EventsHelper::LogEvent("won", {{"level", "12"}});
  // Only the end of each entry is matched. Level 12 becomes "Level12" for a sink but "level12" for
  // a failure, while a source carries the name of its enum value.
  EXPECT_THAT(
      Journal::Read("analytics"),
      ElementsAre(
          EndsWith(
              R"("flow":"sink","currency":"gems","amount":90.0,"item_type":"data","item_id":"Level12"})"),
          EndsWith(
              R"("flow":"source","currency":"hammer","amount":1.0,"item_type":"data","item_id":"IN_APP"})"),
          EndsWith(R"("status":"fail","name":"level12"})"), EndsWith(R"("type":"design","name":"won"})")));
}

TEST(EventsHelper, GuardedEventsAreSentOnceAndTutorialEventsOnlyDuringIt) {
  for (int i = 0; i < 2; ++i) {
    EventsHelper::LogTutorialEvent("buybutton");
    EventsHelper::LogEventOnce("room1_complete", "roomCompleteLogged1");
  }
  GameConstants::TutorialComplete = true;
  EventsHelper::LogTutorialEvent("confirmfurniture");
  EXPECT_THAT(Journal::Read("analytics"),
              ElementsAre(EndsWith(R"("buybutton"})"), EndsWith(R"("room1_complete"})")));
  // The key that guards a tutorial event is its name plus "Event", while LogEventOnce takes its
  // key as the second argument. "confirmfurniture" came after the tutorial and leaves no key.
  EXPECT_THAT(Prefs::Keys(), ElementsAre("TutorialComplete", "buybuttonEvent", "roomCompleteLogged1"));
}

// Keeps the last segmentation it was given. Its overrides of Event would hide the base's other
// overloads, so the using declaration is what lets a test call the one with three arguments.
class Recorder : public IAnalyticsIntegration {
 public:
  using IAnalyticsIntegration::Event;

  std::string GetName() const override { return "recorder"; }
  void Event(std::string_view) override {}
  void Event(std::string_view, const Segmentation& segmentation) override { heard = segmentation; }

  Segmentation heard;
};

TEST(AnalyticsIntegration, KeysBecomeASegmentationWithoutTheMalformedOnes) {
  Recorder recorder;
  recorder.Event("Level Session Started", 3, {"Level Number:5", "no colon", "Time:10:30"});
  // What follows a second colon is dropped: "Time:10:30" gives "10".
  EXPECT_THAT(recorder.heard, ElementsAre(Pair("Level Number", "5"), Pair("Time", "10")));
}

TEST(AnalyticsIntegration, IsRestoredByItsClassName) {
  const IAnalyticsIntegration::Parameters stored{Recorder().Serialize().typeName, R"({"key": 1})"};
  // Null while the type is unregistered. The entry added below stays in the static list, so this
  // check has to come first.
  EXPECT_EQ(IAnalyticsIntegration::Deserialize(stored), nullptr);
  IAnalyticsIntegration::allTypes.push_back(
      {"Recorder", []() -> std::unique_ptr<IAnalyticsIntegration> { return std::make_unique<Recorder>(); }});
  EXPECT_EQ(IAnalyticsIntegration::Deserialize(stored)->Serialize().json, stored.json);
}

}  // namespace
}  // namespace nestwell
