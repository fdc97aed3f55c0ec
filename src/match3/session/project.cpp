/*
 * Draws the colour seed when the component is created, relays each frame as a signal and clears
 * the level's listeners when it is destroyed. The signals and the seed are static and outlive the
 * component, which is why the clearing is explicit.
 */
#include "match3/session/project.h"

#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "match3/kit/item_counter.h"
#include "platform/settings.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

// Both bounds lie above 0, because GetMask multiplies the seed by the level's number: a seed of 0
// would give every level the same random sequence.
constexpr int kLowestSeed = 9;
constexpr int kHighestSeed = 998;

void ClearAll(auto&... events) { (events.Clear(), ...); }

}  // namespace

void Project::Describe(Schema& schema) {
  schema.Field("chip_acceleration", chip_acceleration);
  schema.Field("chip_max_velocity", chip_max_velocity);
  schema.Field("chip_start_velosity", chip_start_velosity);
  schema.Field("explosion_multiplier", explosion_multiplier);
  schema.Field("refilling_time", refilling_time);
  schema.Field("dailyreward_hour", dailyreward_hour);
  schema.Field("slot_offset", slot_offset);
  schema.Field("music_volume_max", music_volume_max);
  schema.Field("iosAppID", iosAppID);
}

// A level signal added to the class has to be listed here too, or its listeners outlive the level.
void Project::ClearDelegates() {
  ClearAll(onReleaseStack, onStartFillingStack, onSlotContentDestroyed, onSomeContentDestroyed,
           onSlotContentPrepareToDestroy, onChipCrush, onStartWaitingNextMove, onLevelCreate, onLevelStart,
           onLevelComplete, onLevelEnd, onLevelFailed, onLevelClose, onAllTargetsIsReached, onScoreChanged,
           onReachedTheStar, onSuperMatch, onStackCountChanged, onSwapSuccess, onSwapRefused, onHitSolution,
           onPlayingModeChanged);
}

void Project::DrawRandomSeed() { randomSeed = Random::Game().Range(kLowestSeed, kHighestSeed + 1); }

// A store other than the two named here gets the web page. For "android" the template is
// app_page.android, and its {id} becomes the percent-encoded package name.
std::string Project::internalAppLink() const {
  const std::string store = Settings::GetString("app_page.store");
  if (store != "ios" && store != "android") return Settings::GetString("app_page.web");
  const std::string id = store == "ios" ? iosAppID : Settings::GetString("app_page.package");
  return Strings::Replace(Settings::GetString("app_page." + store), "{id}", Strings::PercentEncode(id));
}

void Project::OnCreate() { DrawRandomSeed(); }

void Project::OnUpdate() { update.Emit(); }

void Project::OnDestroy() {
  ClearDelegates();
  // This signal belongs to ItemCounter, so ClearDelegates does not reach it.
  ItemCounter::refresh.Clear();
}

}  // namespace nestwell
