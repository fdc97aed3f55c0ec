// The rule's controls, and the routine that takes a level from an empty screen to its end.
#include "match3/rules/level_rule.h"

#include <pugixml.hpp>

#include "base/debug/debug_panel.h"
#include "base/loading.h"
#include "engine/core/schema.h"
#include "gamecore/utils.h"
#include "level/gui_script.h"
#include "level/panel.h"
#include "match3/board/chip.h"
#include "match3/board/field_assistant.h"
#include "match3/board/slot.h"
#include "match3/content/boosters/booster_assistant.h"
#include "match3/kit/ui_assistant.h"
#include "match3/presentation/content_sound.h"
#include "match3/presentation/game_camera.h"
#include "match3/presentation/slot_renderer.h"
#include "match3/session/control_assistant.h"
#include "match3/session/project.h"
#include "match3/session/session_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// The board flies in from below, at so many cells a second.
constexpr float kCameraStartY = -5;
constexpr float kCameraStartSize = 5;
constexpr float kFlyInSpeed = 20;
constexpr double kPauseAfterBoosterChoice = 0.2;
constexpr double kAdAnswerDelay = 0.5;
constexpr int kShuffleAttempts = 100;

// Content that cannot be shuffled or has no physical colour keeps its cell.
bool CanBeShuffled(const Ref<Slot>& slot) {
  return Is<IShuffled>(slot->GetCurrentContent()) && ItemColorUtils::IsPhysicalColor(slot->color());
}

}  // namespace

void ScoreBonus::Describe(Schema& schema) {
  schema.Field("name", name);
  schema.Field("score", score);
  schema.Field("clip", clip);
  schema.Field("text", text);
  schema.Field("id", id);
}

void LevelRule::Describe(Schema& schema) {
  ILiveContent::Describe(schema);
  schema.Field("movesOfferPrice", movesOfferPrice);
  schema.Field("movesOfferCount", movesOfferCount);
  schema.Field("scoreBonus", scoreBonus);
  schema.Field("slotRenderer", slotRenderer);
  schema.Field("soundTrack", soundTrack);
  schema.Action("ShowDynamiteOut", this, &LevelRule::ShowDynamiteOut);
}

void LevelRule::Initialize() { sound = Get<ContentSound>(); }

void LevelRule::Run() {
  StartTask(SessionRoutine());
  StartTask(ControlAssistant::main->ControlRoutine(this));
}

PlayingMode LevelRule::GetMode() const {
  // A booster that reports no mode leaves `Booster` showing.
  return mode_ == PlayingMode::Booster ? BoosterAssistant::main->boosterMode.value_or(mode_) : mode_;
}

void LevelRule::SetMode(PlayingMode mode) {
  if (GetMode() != PlayingMode::Wait) {
    Log::Error("You can change playing mode only when current mode is Wait");
    return;
  }
  mode_ = mode;
  Project::onPlayingModeChanged.Emit(mode);
}

bool LevelRule::IsAwaitingMove() const {
  // A `matchDate` that differs from the one remembered after gravity means that the board has
  // changed since and must settle first. An open offer of moves also holds the player back.
  return awaiting_move_ && mode_ == PlayingMode::Wait && matchDateMemory == matchDate && !offer_.IsRunning();
}

void LevelRule::Complete() {
  // Whichever of `Complete` and `Fail` comes first decides, since the mode is then no longer
  // `Wait`. No event is sent here.
  if (mode_ == PlayingMode::Wait) mode_ = PlayingMode::YouWin;
}

void LevelRule::Fail() {
  if (mode_ == PlayingMode::Wait) mode_ = PlayingMode::YouLose;
}

void LevelRule::OnUpdate() {
  if (DebugPanel::main) DebugPanel::Log("Session", "Mode", EnumName(GetMode()));
}

void LevelRule::OnFocus(bool focused) {
  if (focused) Invoke("waitForResult", kAdAnswerDelay, [this] { waitForResult(); });
}

void LevelRule::Serialize(pugi::xml_node /*element*/) const {}

void LevelRule::Deserialize(pugi::xml_node /*element*/) {}

Task LevelRule::SessionModes(PlayingMode /*mode*/) { return {}; }

LevelRule::Colors LevelRule::UnlikeNeighbours(const Colors& colors, const NearColors& nears) {
  // Diagonal neighbours do not rule a colour out. With A on the left and B on a diagonal,
  // candidates A and B come down to B. The result is empty when straight neighbours match them
  // all.
  return Utils::Where(colors, [&nears](ItemColor color) {
    return !Utils::Contains(nears, [color](const auto& near) {
      return Utils::IsStraight(near.first) && ItemColorUtils::IsMatchWith(color, near.second);
    });
  });
}

bool LevelRule::Shuffle(bool immediate) {
  // Slot `i` gets chip `i` of a reordered list, so both lists must stay equally long and each
  // chosen cell must hold a chip.
  const auto slots = Utils::Where(Slot::allActive.Values(), CanBeShuffled);
  std::vector<Ref<IChip>> chips;
  chips.reserve(slots.size());
  for (const auto& slot : slots) chips.push_back(slot->chip());

  for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) {
    // All the chips leave their cells before one is placed, so no cell takes a new chip while
    // still holding its old one.
    for (const auto& chip : chips) chip->ParentRemove();
    chips = Utils::Unsort(chips);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      slots[i]->SetChip(chips[i]);
      if (immediate) chips[i]->GetNode().SetLocalPosition({});
    }
    if (!IsThereAnySolutions() && IsThereAnyMoves()) return true;
  }
  // The chips stay as the last attempt placed them; the former order is not restored.
  return false;
}

Task LevelRule::SessionRoutine() {
  const auto session = SessionInfo::current;
  reactions = Reaction::GetReactions();
  eachMoveReaction = session->GetMovesCount();
  try {
    co_await FieldAssistant::main->CreateField();
  } catch (const std::exception& failure) {
    // A board that cannot be built ends the session here, before the level is introduced or
    // `isPlaying` is set.
    SessionAssistant::main->Abandon(failure.what());
    co_return;
  }
  if (!IsThereAnyMoves()) {
    Log::Info("There is no any moves");
    // Immediate, since `Introduce` has not yet dismissed the loading screen.
    Shuffle(true);
  }
  co_await Introduce();

  session->isPlaying = true;
  session->Save(true);
  co_await RunModes();
  session->isPlaying = false;
  FieldAssistant::main->RemoveField();
  mode_ = PlayingMode::NA;
}

Task LevelRule::Introduce() {
  UIAssistant& pages = *UIAssistant::main;
  GameCamera::main->SetPosition(kCameraStartY, kCameraStartSize);
  Loading::Dismiss();
  pages.FreezPanel("Loading", false);
  pages.SetPanelVisible("Loading", false);
  co_await PanelsAtRest();
  pages.ShowPage("Field", true);
  Project::onLevelCreate.Emit();
  // `RunModes` starts with this mode. It is set directly, so no `onPlayingModeChanged` is sent for
  // it.
  mode_ = PlayingMode::Gravity;

  co_await ChooseBoosters();
  co_await pages.ShowPageWhenIdle("Field");
  co_await NextFrame();
  SessionInfo::current->DeepIndexUpdate(true);
  Project::onLevelStart.Emit();
  co_await NextFrame();
  GameCamera::main->ShowField(kFlyInSpeed);
  co_await While([] { return GameCamera::main->animate; });
}

Task LevelRule::ChooseBoosters() {
  SessionInfo& session = *SessionInfo::current;
  // Skipped when the choice was already made or the settings turn boosters off; the flag ends up
  // set either way.
  if (!session.boosterSelected && session.settings.sBoostersEnable) {
    co_await UIAssistant::main->ShowPageWhenIdle("BoostersMenu");
    co_await Until([&session] { return session.boosterSelected; });
    co_await Seconds(kPauseAfterBoosterChoice);
  }
  session.boosterSelected = true;
}

Task LevelRule::RunModes() {
  for (;;) {
    // Each mode gets a fresh stepper. When a step yields a mode, the inner loop ends and the old
    // pipeline is dropped with whatever it had left. When it finishes without one, the level is
    // over.
    TaskStepper pipeline(Pipeline(mode_));
    std::optional<PlayingMode> next;
    while (!next) {
      if (!pipeline.Step()) co_return;
      next = pipeline.Yielded<PlayingMode>();
      co_await NextFrame();
    }
    // A `mode_` set from elsewhere, as by `Complete`, starts nothing by itself; the running
    // pipeline must yield the next mode.
    mode_ = *next;
    Project::onPlayingModeChanged.Emit(mode_);
  }
}

Task LevelRule::Pipeline(PlayingMode mode) {
  gui_script::ins->runningPlayingMode = mode;
  co_await StepBefore(mode);
  co_await SessionModes(mode);
  // Reached only if neither earlier step yielded a next mode, so `curPlayingMode` lags behind
  // `runningPlayingMode` until the rule's own step is done.
  gui_script::ins->curPlayingMode = mode;
  co_await StepAfter(mode);
}

Wait LevelRule::PanelsAtRest() {
  return Until([] { return CPanel::uiAnimation <= 0; });
}

}  // namespace nestwell
