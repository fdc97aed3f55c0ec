/*
 * Turns a design or a saved session into the running level, and takes it down again. A design is
 * first baked into a SessionInfo; the session then becomes SessionInfo::current and its rule runs.
 * Quit, Discard and Abandon all end in RemoveLevel, but only Quit records the play and can cost a
 * life. Restarting and moving on go through the level list in a task, which waits for the panels
 * to settle.
 */
#include "match3/session/session_assistant.h"

#include "base/debug/debug_panel.h"
#include "base/loading.h"
#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "engine/core/schema.h"
#include "gamecore/format_error.h"
#include "gamecore/utils.h"
#include "level/panel.h"
#include "match3/board/field_assistant.h"
#include "match3/design/level_design.h"
#include "match3/kit/audio_assistant.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/level_rule.h"
#include "match3/session/level_assistant.h"
#include "match3/session/level_hooks.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

void PlaySoundTrack(const UIAssistant::Page& page) {
  if (page.HasTag("SOUNDTRACK") && SessionInfo::current && SessionInfo::current->rule) {
    AudioAssistant::main->PlayMusic(SessionInfo::current->rule->soundTrack);
  }
}

void CompleteLevel() {
  // In any mode but Wait the command is dropped, not kept for later.
  if (!SessionInfo::IsBeingPlayed() || SessionInfo::current->rule->GetMode() != PlayingMode::Wait) return;
  // Raised before the rule completes, so that whatever Complete reads of the score already stands
  // at three stars.
  SessionInfo::current->ReachTheThiedStar();
  SessionInfo::current->rule->Complete();
}

void FailLevel() {
  if (SessionInfo::IsBeingPlayed()) SessionInfo::current->rule->Fail();
}

void AddBomb() {
  if (!SessionInfo::IsBeingPlayed()) return;
  const auto is_bomb = [](const Ref<IChip>& chip) { return Is<IBomb>(chip); };
  FieldAssistant::main->Add(Utils::GetRandom(Utils::Where(SessionAssistant::main->chipPrefabs, is_bomb)));
}

}  // namespace

void SessionAssistant::Describe(Schema& schema) {
  schema.Field("save_sessions", save_sessions);
  // A lambda, since StartSession is overloaded and a member pointer would lose its default
  // argument.
  schema.Action("StartSession", [this] { StartSession(); });
  schema.Action("Continue", this, &SessionAssistant::Continue);
  schema.Action("PlayNextLevel", this, &SessionAssistant::PlayNextLevel);
  schema.Action("RestartLevel", this, &SessionAssistant::RestartLevel);
  schema.Action("Quit", this, &SessionAssistant::Quit);
}

void SessionAssistant::OnCreate() {
  UIAssistant::onShowPage.Connect(this, PlaySoundTrack);
  Initialize();
}

void SessionAssistant::OnStart() {
  DebugPanel::AddDelegate("Complete the level", CompleteLevel, this);
  DebugPanel::AddDelegate("Fail the level", FailLevel, this);
  DebugPanel::AddDelegate("Add a bomb", AddBomb, this);
  DebugPanel::AddDelegate("Quit the level", [this] { Quit(); }, this);
  DebugPanel::AddDelegate("Select it again", [this] { RestartLevel(); }, this);
  DebugPanel::AddDelegate("Select the next", [this] { PlayNextLevel(); }, this);
}

void SessionAssistant::OnDestroy() {
  ILiveContent::KillEverything();
  // Others may still share this session, so it is marked as over before the pointer is dropped.
  if (SessionInfo::current) SessionInfo::current->isPlaying = false;
  SessionInfo::current = nullptr;
}

void SessionAssistant::Initialize() {
  chipPrefabs = Content::GetPrefabList<IChip>();
  blockPrefabs = Content::GetPrefabList<IBlock>();
  modifierPrefabs = Content::GetPrefabList<ISlotModifier>();
  rules = Content::GetPrefabList<LevelRule>();
}

void SessionAssistant::StartSession(const LevelDesign& design) {
  // Whatever is left of an earlier level must not take the new rule and goals with it.
  FieldAssistant::main->RemoveField();
  try {
    // The try covers both the baking and the start, so a FormatError from either ends in Abandon.
    StartSession(std::make_shared<SessionInfo>(design));
  } catch (const FormatError& fault) {
    Abandon(fault.what());
  }
}

void SessionAssistant::StartSession(std::shared_ptr<SessionInfo> session) {
  // Without a session, control goes through the design overload, which comes back here with a
  // baked one.
  if (!session)
    return LevelDesign::selected ? StartSession(*LevelDesign::selected) : Abandon("none is selected");
  LevelHooks::Tell(LevelHooks::levelStarted);
  GameConstants::MiddleOfGame = 1;
  // Drops tasks still under way, such as a PlayLevel waiting for a panel, which could otherwise
  // select another level under the new session.
  StopTasks();
  Log::Info("s is not null");
  Log::Info("selected level {}", session->level());
  // The session is moved from here on, so the next line has to go through `current`.
  SessionInfo::current = std::move(session);
  SessionInfo::current->rule->Run();
}

void SessionAssistant::Continue() { UIAssistant::main->ShowPage("Field"); }

void SessionAssistant::PlayNextLevel() {
  if (CPanel::uiAnimation <= 0 && LevelDesign::selected)
    StartTask(PlayLevel(LevelDesign::selected->number + 1));
}

// Takes the number from the session, not from the selection. That works after the level has ended
// too, because RemoveLevel leaves `current` in place.
void SessionAssistant::RestartLevel() {
  if (CPanel::uiAnimation <= 0 && SessionInfo::current) StartTask(PlayLevel(SessionInfo::current->level()));
}

Task SessionAssistant::PlayLevel(int number) {
  UIAssistant::main->ShowPage("LevelList");
  LevelAssistant::main->SelectDesign(GameConstants::Level);
  // SelectDesign ignores calls while a panel animates, so without this wait the request for the
  // new level could be lost.
  co_await Until([] { return CPanel::uiAnimation <= 0; });
  LevelAssistant::main->SelectDesign(number);
}

void SessionAssistant::Quit() {
  if (!SessionInfo::current) return;
  SessionInfo& session = *SessionInfo::current;
  StopTasks();
  // Both signals go out before RemoveLevel, whose ClearDelegates would leave nobody to hear them.
  Project::onLevelClose.Emit();
  Project::onLevelEnd.Emit();
  // Has to be asked before RemoveLevel, which sets isPlaying to false.
  if (session.isPlaying) CurrentUser::main->lifeSystem.BurnLife();
  session.Record(SessionInfo::Outcome::Escaped);
  RemoveLevel();
  UIAssistant::main->ShowPage("LevelList");
}

void SessionAssistant::Discard() {
  RemoveLevel();
  GameConstants::MiddleOfGame = 0;
}

void SessionAssistant::Abandon(std::string_view reason) {
  Log::Warning("The level cannot be played: {}", reason);
  Discard();
  // A start can fail while the loading screen is still up, so the screen is released before the
  // list is asked for.
  Loading::Dismiss();
  UIAssistant::main->FreezPanel("Loading", false);
  StartTask(UIAssistant::main->ShowPageWhenIdle("LevelList"));
}

// Works without a session too, as when the first design of a scene turns out to be unplayable. It
// keeps `current`, on which the reference held in Quit depends.
void SessionAssistant::RemoveLevel() {
  FieldAssistant::main->RemoveField();
  Project::ClearDelegates();
  SessionInfo::RemoveSavedSession();
  if (SessionInfo::current) SessionInfo::current->isPlaying = false;
}

}  // namespace nestwell
