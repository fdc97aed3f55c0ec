/*
 * Publishes the level screen's widgets and handlers to a Schema by name. Describe() makes two
 * passes, first the data members and then the methods. Fields are passed as the members themselves
 * and actions as this object with a member pointer, so the entries belong to one gui_script
 * instance. The name strings are separate from the C++ names: the compiler does not check that
 * they match, so renaming a member leaves its string as it was.
 */
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/boosters/buy_booster.h"
#include "level/gui_script.h"
#include "level/widgets/dina_label.h"
#include "level/widgets/purchase_particles.h"
#include "rooms/story/ui_particle_handler.h"

namespace nestwell {

void gui_script::Describe(Schema& schema) {
  DescribeReferences(schema);
  DescribeActions(schema);
}

void gui_script::DescribeReferences(Schema& schema) {
  schema.Field("fireballHeadstartBooster", fireballHeadstartBooster);
  schema.Field("bombParticleEffect", bombParticleEffect);
  schema.Field("bombBoostPanel", bombBoostPanel);
  schema.Field("buyBombPanel", buyBombPanel);
  // OpenBombPurchase() switches these three by number, so buyBomb1 has to be the offer for bomb 1
  // and so on; a swap would show the wrong offer.
  schema.Field("buyBomb1", buyBomb1);
  schema.Field("buyBomb2", buyBomb2);
  schema.Field("buyBomb3", buyBomb3);
  schema.Field("play_match3_panel", play_match3_panel);
  schema.Field("touch", touch);
  schema.Field("pauseOverlayButton", pauseOverlayButton);
  schema.Field("pauseButton", pauseButton);
  schema.Field("pauseButtonObject", pauseButtonObject);
  schema.Field("boostersObject", boostersObject);
  schema.Field("gemsContainer", gemsContainer);
  schema.Field("livesBar", livesBar);
  // Shown by OfferForceWin() once the goals are met, and hidden by a loss or 2.2 seconds after
  // ForceWin().
  schema.Field("forceWinButton", forceWinButton);
  schema.Field("watchAdFor3MovesButton", watchAdFor3MovesButton);
  schema.Field("movesTextElement", movesTextElement);
  schema.Field("movesTextDinaElement", movesTextDinaElement);
  schema.Field("notificationPanel", notificationPanel);
  // The spelling is the same in the member and in the string, so a change to one alone would split
  // the pair.
  schema.Field("nofiticationText", nofiticationText);
  schema.Field("pausePanel", pausePanel);
  schema.Field("pauseLayout", pauseLayout);
  schema.Field("sfxOnButton", sfxOnButton);
  schema.Field("sfxOffButton", sfxOffButton);
  schema.Field("musicOnButton", musicOnButton);
  schema.Field("musicOffButton", musicOffButton);
  // Alternatives for one question: ShowQuitConfirmation() opens one of the two, and NoOnQuit()
  // closes both without asking which it was.
  schema.Field("quitConfirmation", quitConfirmation);
  schema.Field("quitConfirmationHeartForever", quitConfirmationHeartForever);
  schema.Field("livesPanel", livesPanel);
  schema.Field("noLivesUI", noLivesUI);
  schema.Field("notEnoughLivesPanel", notEnoughLivesPanel);
  schema.Field("notificationPermissionPanel", notificationPermissionPanel);
  schema.Field("noAdsAvailablePanel", noAdsAvailablePanel);
  schema.Field("newLevelComingSoon", newLevelComingSoon);
  schema.Field("endMoreGames", endMoreGames);
  schema.Field("buyBooster", buyBooster);
  schema.Field("buyBoosterGems", buyBoosterGems);
  schema.Field("questionGems", questionGems);
  // Two pairs for two layouts. PayReward() hides both score panels and shows both key panels when
  // a level pays no coins, so all four need an object.
  schema.Field("scoreWinPanel", scoreWinPanel);
  schema.Field("keyWinPanel", keyWinPanel);
  schema.Field("scoreWinLowEndPanel", scoreWinLowEndPanel);
  schema.Field("keyWinLowEndPanel", keyWinLowEndPanel);
  schema.Field("gameWinExitButton", gameWinExitButton);
  schema.Field("gameWinContinueButton", gameWinContinueButton);
  schema.Field("loseRestartButton", loseRestartButton);
  schema.Field("loseExitButton", loseExitButton);
  schema.Field("winScreenLowEnd", winScreenLowEnd);
  schema.Field("loseScreenLowEnd", loseScreenLowEnd);
  schema.Field("lowEndContinueButton", lowEndContinueButton);
  schema.Field("piggyUI", piggyUI);
  schema.Field("shuffleParticle", shuffleParticle);
  schema.Field("hammerParticle", hammerParticle);
  schema.Field("fireworkParticle", fireworkParticle);
  schema.Field("particles", particles);
  // PayReward() writes the same amount to both coin labels without a null test, so both must be
  // set.
  schema.Field("currentCoins_text", currentCoins_text);
  schema.Field("lowEndCoinsText", lowEndCoinsText);
  schema.Field("quitPanelLevelnum", quitPanelLevelnum);
  schema.Field("outOfMovesLevelNum", outOfMovesLevelNum);
  schema.Field("winLevelNum", winLevelNum);
  schema.Field("loseLevelNum", loseLevelNum);
  schema.Field("winRoundLevelNum", winRoundLevelNum);
  schema.Field("inLevelNum", inLevelNum);
  schema.Field("gemsText", gemsText);
  // UpdateGems() skips this label and the next when they are empty, whereas OpenBombPurchase()
  // uses gemsText directly.
  schema.Field("buyPanelGemsText", buyPanelGemsText);
  schema.Field("questionPanelGemsText", questionPanelGemsText);
}

void gui_script::DescribeActions(Schema& schema) {
  schema.Action("AcceptNotification", this, &gui_script::AcceptNotification);
  schema.Action("DeclinePermission", this, &gui_script::DeclinePermission);
  schema.Action("ShowNotificationPermission", this, &gui_script::ShowNotificationPermission);
  schema.Action("ShowHideNoAdsAvailable", this, &gui_script::ShowHideNoAdsAvailable);
  schema.Action("ShowNoLivesUI", this, &gui_script::ShowNoLivesUI);
  schema.Action("ToggleSFX", this, &gui_script::ToggleSFX);
  schema.Action("ToggleMusic", this, &gui_script::ToggleMusic);
  schema.Action("ForceWin", this, &gui_script::ForceWin);
  schema.Action("ShowQuitConfirmation", this, &gui_script::ShowQuitConfirmation);
  schema.Action("YesOnQuit", this, &gui_script::YesOnQuit);
  schema.Action("NoOnQuit", this, &gui_script::NoOnQuit);
  schema.Action("ExitBeforeStarting", this, &gui_script::ExitBeforeStarting);
  schema.Action("ExitToRoom", this, &gui_script::ExitToRoom);
  schema.Action("OkayOnNewLevelsComingSoon", this, &gui_script::OkayOnNewLevelsComingSoon);
  schema.Action("StartLevelNext", this, &gui_script::StartLevelNext);
  schema.Action("RestartLevel", this, &gui_script::RestartLevel);
  schema.Action("BuyExtraLives", this, &gui_script::BuyExtraLives);
  // The plain action obeys AdmitsStore() and the picked booster, while the forced one leaves both
  // tests out.
  schema.Action("OpenStore", this, &gui_script::OpenStore);
  schema.Action("OpenStoreForced", this, &gui_script::OpenStoreForced);
  schema.Action("OpenBombPurchase", this, &gui_script::OpenBombPurchase);
  // Bomb takes a string such as "vB", while OpenBombPurchase, BuyBombs and AddMoves take an int,
  // so whoever fires them has to supply a matching argument.
  schema.Action("Bomb", this, &gui_script::Bomb);
  schema.Action("BuyBombs", this, &gui_script::BuyBombs);
  schema.Action("AddMoves", this, &gui_script::AddMoves);
  schema.Action("Cheat", this, &gui_script::Cheat);
  schema.Action("Skip", this, &gui_script::Skip);
}

}  // namespace nestwell
