/*
 * Chooses which burst of icons plays for a reward and where it lands. OnStart ties bursts to the
 * main HUD, keeps the gem label current and, after a won level, starts the coin burst together
 * with the label's count. ShowParticle finds a burst through BurstFor, whereas the furniture burst
 * has its own entry, because its end marker is moved for each call. Scenes reach the sounds and
 * the furniture burst through the actions in Describe.
 */
#include "rooms/story/ui_particle_handler.h"

#include "base/audio/audio_manager.h"
#include "base/saves/game_constants.h"
#include "engine/core/schema.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/view/view.h"
#include "platform/log.h"
#include "rooms/hud/ui_manager.h"
#include "rooms/story/ui_particle.h"

namespace nestwell {
namespace {

// Used both for the winnings after a level and for the burst towards a piece of furniture.
constexpr int kCoinsInABurst = 5;
/// So that the coins land while the label counts up.
constexpr float kWinningsDelay = 1.7f;

}  // namespace

void UIParticleHandler::OnStart() {
  const auto ui = UIManager::instance;
  if (!ui) return;
  // The coin and gem counters stay when the bar goes; the rest land on the bar.
  for (ERewardType type = ERewardType::Tornado; type <= ERewardType::InfiniteBombBoost3;
       type = static_cast<ERewardType>(static_cast<int>(type) + 1)) {
    // The loop steps through the enum's numeric values, so a kind has to lie between Tornado and
    // InfiniteBombBoost3 to get a landing node. Values without a burst are skipped.
    if (const auto burst = BurstFor(type)) burst->landing = ui->mainHUD;
  }
  // Whichever screen gave them, gems show on their counter as they land.
  gemParticleElement->callbackEvents.Connect(ui.Get(),
                                             [ui] { ui->gemsValueText->SetCount(GameConstants::Gems); });
  // Without a win the balance is refreshed at once. After one, the label is left to CoinsCounter,
  // which runs while the burst waits out its delay.
  if (!GameConstants::gamewin) return ui->UpdateCoinsBalance();
  ShowParticle(ERewardType::Memories, kCoinsInABurst, kWinningsDelay);
  // Consumed here, so that coming back to a room without another win does not repeat the burst.
  GameConstants::gamewin = false;
  Log::Info("Showing main Panel");
  StartTask(ui->CoinsCounter());
}

// Coins fly from the first win on: the room's first visit after a level is where a player looks for them
// most.
void UIParticleHandler::ShowParticle(ERewardType type, int amount, float start_delay) {
  // A kind without a burst is ignored. Coins pass through here like the rest, with no check of the
  // level.
  if (const auto burst = BurstFor(type)) burst->OnInitialise(amount, start_delay);
}

void UIParticleHandler::EnableFurnitureParticle(Ref<Node> destination) {
  // The destination is dereferenced just below, so it has to refer to an existing node.
  Node& marker = *furnitureCoinParticleElement->endPositionRectTransform;
  // The marker is moved before the burst starts, because the icons fly to wherever it stands. The
  // position is converted first, as the two nodes may be seen through different views.
  marker.SetPosition(View::PositionAsSeenBy(*destination, marker));
  furnitureCoinParticleElement->OnInitialise(kCoinsInABurst, 0);
}

// A new kind of reward needs a case here before ShowParticle can play it. The furniture burst has
// no kind, so it is absent from the list.
Ref<UIParticle> UIParticleHandler::BurstFor(ERewardType type) const {
  switch (type) {
    case ERewardType::Memories: return memoryParticleElement;
    case ERewardType::Gems: return gemParticleElement;
    case ERewardType::Tornado: return tornadoParticleElement;
    case ERewardType::Glove: return gloveParticleElement;
    case ERewardType::Firework: return fireworkParticleElement;
    case ERewardType::Heart: return heartParticleElement;
    case ERewardType::InfiniteHeart: return infiniteHeartParticleElement;
    case ERewardType::SimpleBomb: return simpleBombParticleElement;
    case ERewardType::CrossBomb: return crossBombParticleElement;
    case ERewardType::FireworkBomb: return fireworkBombParticleElement;
    case ERewardType::Star: return starParticleElement;
    case ERewardType::InfiniteBombBoost1: return simpleBombTimerParticleElement;
    case ERewardType::InfiniteBombBoost2: return crossBombTimerParticleElement;
    case ERewardType::InfiniteBombBoost3: return fireworkBombTimerParticleElement;
    // An empty reference tells the callers that there is nothing to play.
    default: return {};
  }
}

void UIParticleHandler::Describe(Schema& schema) {
  schema.Field("memoryParticleElement", memoryParticleElement);
  schema.Field("gemParticleElement", gemParticleElement);
  schema.Field("tornadoParticleElement", tornadoParticleElement);
  schema.Field("gloveParticleElement", gloveParticleElement);
  schema.Field("fireworkParticleElement", fireworkParticleElement);
  schema.Field("heartParticleElement", heartParticleElement);
  schema.Field("infiniteHeartParticleElement", infiniteHeartParticleElement);
  schema.Field("simpleBombParticleElement", simpleBombParticleElement);
  schema.Field("crossBombParticleElement", crossBombParticleElement);
  schema.Field("fireworkBombParticleElement", fireworkBombParticleElement);
  schema.Field("starParticleElement", starParticleElement);
  schema.Field("simpleBombTimerParticleElement", simpleBombTimerParticleElement);
  schema.Field("crossBombTimerParticleElement", crossBombTimerParticleElement);
  schema.Field("fireworkBombTimerParticleElement", fireworkBombTimerParticleElement);
  schema.Field("furnitureCoinParticleElement", furnitureCoinParticleElement);

  using enum AudioManager::AllSounds;
  // The three sound actions capture nothing and work without the handler's state.
  schema.Action("PlayCoinParticleSfx", [] { AudioManager::PlayOneShot(COINPARTICLESFX); });
  schema.Action("PlayGemParticleSfx", [] { AudioManager::PlayOneShot(GEMPARTICELSFX); });
  schema.Action("PlayBoostParticleSfx", [] { AudioManager::PlayOneShot(BUTTON); });
  // The name is looked up when the action runs, not when it is registered, so the node may be
  // created later.
  schema.Action<std::string>("EnableFurnitureParticle", [this](const std::string& name) {
    EnableFurnitureParticle(World::FindNode(name));
  });
}

}  // namespace nestwell
