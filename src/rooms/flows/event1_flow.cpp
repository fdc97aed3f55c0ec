/*
 * Runs the seasonal room on top of RoomFlow: it starts the music and the story, mirrors each
 * slot's tag onto its own button, and turns taps into purchases paid from ChristmasCoins.
 * storySeen is saved, so a dismissed story stays away on later visits and the HUD is called up
 * instead.
 */
#include "rooms/flows/event1_flow.h"

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/view/group.h"
#include "rooms/slots/pop_out_button.h"
#include "rooms/slots/scene_object.h"

namespace nestwell {
namespace {

constexpr double kMusicDelay = 0.5;

}  // namespace

void Event1Flow::OnStart() {
  RoomFlow::OnStart();
  // GameManager::OnStart asks for the ordinary room music, so the delay lets this clip be set
  // after it.
  Invoke("UpdateCharacters", kMusicDelay, [this] { PlayMusic(); });
  story1->SetActive(!storySeen);
  if (storySeen) ShowUISoon();
}

void Event1Flow::OnUpdate() {
  RoomFlow::OnUpdate();
  // Polled, so a button goes away with its slot's tag and Purchase need not hide it.
  for (const Offer& offer : offers) offer.button->SetActive(offer.slot->IsTagShown());
}

void Event1Flow::PlayMusic() const {
  const auto audio = AudioManager::instance;
  if (!audio) return;
  audio->bgMusic->clip = bgMusicEvent;
  audio->bgMusic->Play();
}

void Event1Flow::BedPurchased() {
  // A failed payment returns before anything is saved and leaves the story up.
  if (!bed->BuyWith(GameConstants::ChristmasCoins)) return;
  bedPurchased = true;
  HideStory();
}

void Event1Flow::Purchase(const std::string& slot_name) {
  for (const Offer& offer : offers) {
    if (offer.slot->displayName == slot_name) offer.slot->BuyWith(GameConstants::ChristmasCoins);
  }
}

void Event1Flow::HideStory() {
  storySeen = true;
  story1->SetActive(false);
}

void Event1Flow::ShowEventStats() const {
  if (eventStats) eventStats->SetActive(true);
}

bool Event1Flow::ShowHideButtonPop(const std::string& pop) {
  // The base overwrites open_pop_, so a different pop-out must be closed while it is still known.
  // A tap on the same one is left to the base, which closes it.
  if (open_pop_ && open_pop_->name != pop && open_pop_->IsActiveInScene()) TogglePop(*open_pop_);
  const bool out = RoomFlow::ShowHideButtonPop(pop);
  // True means the base has just set open_pop_; after a close it is empty.
  if (out) open_pop_->Parent()->BringToFront();
  return out;
}

void Event1Flow::Offer::Describe(Schema& schema) {
  schema.Field("slot", slot);
  schema.Field("button", button);
}

void Event1Flow::Describe(Schema& schema) {
  RoomFlow::Describe(schema);
  schema.Field("story1", story1);
  schema.Field("bed", bed);
  schema.Field("offers", offers);
  schema.Field("bgMusicEvent", bgMusicEvent);
  schema.Field("eventStats", eventStats);
  schema.Action("BedPurchased", this, &Event1Flow::BedPurchased);
  schema.Action("Purchase", this, &Event1Flow::Purchase);
  schema.Action("HideStory", this, &Event1Flow::HideStory);
  schema.Action("ShowEventStats", [this] { ShowEventStats(); });
  schema.Action("ShowBottomUI", &ShowUI);
}

}  // namespace nestwell
