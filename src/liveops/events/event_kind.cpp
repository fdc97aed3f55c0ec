/*
 * Matches an event by its exact name to what the game has built in for it: picture, translated
 * title and gift counts.
 */
#include "liveops/events/event_kind.h"

#include <algorithm>

#include "base/dont_destroy.h"
#include "engine/graphics/sprite.h"
#include "liveops/events/event_data.h"
#include "liveops/events/events_manager.h"

namespace nestwell {
namespace {

// PayStep completes an event at the last count given here, provided the event's data has a step at
// that count. A row without counts keeps zeros, so HasGifts() is false for it.
constexpr EventKind kKinds[] = {
    {EventNames::kDoubleHearts, "events/hearts", "Events/heartsName"},
    {EventNames::kGiftBox, "events/gift_box", "Events/giftBoxName", {3, 8, EventsManager::kEventLevels}},
    {EventNames::kStackCards, "events/cards", "Events/cardsName", {2, 6, 12}},
    {EventNames::kBirthday, "events/birthday", "Events/birthdayName", {2, 6, 12}},
};
// Its empty term makes TitleOf fall back on the server's name.
constexpr EventKind kUnknown;

}  // namespace

const EventKind& EventKind::Of(const EventData& event) {
  const auto* found = std::ranges::find(kKinds, event.eventName, &EventKind::name);
  return found == std::end(kKinds) ? kUnknown : *found;
}

std::string EventKind::TitleOf(const EventData& event) {
  const std::string_view term = Of(event).term;
  return term.empty() ? event.eventName : DontDestroy::Translate(term);
}

Sprite EventKind::Picture() const { return Sprite::Find(picture); }

}  // namespace nestwell
