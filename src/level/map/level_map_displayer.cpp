/*
 * Builds a scrolling map from locations joined end to end. Enabling places the location of the
 * wanted level and brings the camera to its button; drags and the glide then both go through
 * `Move`, which stops at the map's ends and notifies the live locations. `locationsList` is the
 * shared state: `Adopt` enters a location, and the location's destroy signal takes it out again
 * and rebuilds the path. Apart from the scrolling, creation may schedule the opening of the
 * current level, which waits for loading and panel animations to finish.
 */
#include "level/map/level_map_displayer.h"

#include "base/saves/game_constants.h"
#include "economy/profile/current_user.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "level/gui_script.h"
#include "level/map/level_button.h"
#include "level/map/map_location.h"
#include "level/panel.h"
#include "match3/design/level_design.h"
#include "match3/kit/item_counter.h"
#include "match3/kit/ui_assistant.h"
#include "match3/rules/chain/line.h"
#include "match3/session/level_assistant.h"
#include "match3/session/session_info.h"
#include "platform/log.h"

namespace nestwell {
namespace {

constexpr const char* kMapLayer = "Map";
constexpr float kLineThickness = 0.25f;
constexpr float kMapPixelsPerUnit = 100;
constexpr double kOpeningDelay = 1;
constexpr double kRetrySeconds = 0.05;

}  // namespace

void LevelMapDisplayer::OnCreate() {
  if (line) line->SetThickness(kLineThickness);
  CreateMissingParts();
  // The exchange sets the flag and returns its old value, so while it stays set no second
  // displayer schedules a start. One that stays shown leaves the flag untouched.
  if (!staysShown && !std::exchange(gui_script::ins->levelStart_bool, true)) {
    Invoke("StartLevel_func", kOpeningDelay, [this] { StartLevel_func(); });
  }
  UIAssistant::onScreenResize.Connect(this, &LevelMapDisplayer::UpdateMapParameters);
  UIAssistant::onShowPage.Connect(this, [this](const UIAssistant::Page& page) {
    if (page.name == "LevelList") UpdateMap();
  });
}

void LevelMapDisplayer::CreateMissingParts() {
  if (!content) {
    content = Node::Create("Map_" + Name());
    content->layer = kMapLayer;
  }
  // A camera made here draws only the map's layer, so content supplied by the scene has to be on
  // that layer to be seen through it.
  if (!mapCamera) {
    mapCamera = Node::Create("MapCamera_" + Name())->Add<Camera>();
    mapCamera->layers = {kMapLayer};
    mapCamera->depth = 1;
  }
}

void LevelMapDisplayer::StartLevel_func() {
  // Tested again on each retry, because a session may have begun during the wait.
  if (SessionInfo::current) return;
  if (!LevelAssistant::main) return Log::Warning("level assistant not found");
  if (!LevelAssistant::main->IsLoaded() || CPanel::uiAnimation > 0) {
    Invoke("StartLevel_func", kRetrySeconds, [this] { StartLevel_func(); });
    return;
  }
  Log::Info("start_level");
  gui_script::ins->play_match3_panel->SetActive(false);
  Log::Info("level to start : {}", GameConstants::Level.Get());
  SessionInfo::RemoveSavedSession();  // a save that was not resumed by now never will be
  Log::Info("level instance {} {}", LevelAssistant::main->Name(), GameConstants::Level.Get());
  LevelAssistant::main->SelectDesign(GameConstants::Level);
}

void LevelMapDisplayer::UpdateMapParameters() {
  // `size` is half the visible height in world units. A map 1000 pixels wide is 10 units; at a
  // screen ratio of 0.5 the size is 10, which shows 20 units of height and the full 10 of width.
  mapCamera->size = LevelMapAssistant::main->mapSize / kMapPixelsPerUnit / Screen::Ratio() / 2;
}

void LevelMapDisplayer::OnEnable() {
  ItemCounter::refresh.Connect(this, &LevelMapDisplayer::UpdateMap);
  content->SetActive(true);
  mapCamera->SetActive(true);
  // The camera's size must be set before the start location is shown, since `Move` converts
  // between units and pixels with it.
  UpdateMapParameters();
  ShowStartLocation();
}

void LevelMapDisplayer::OnDisable() {
  ItemCounter::refresh.Disconnect(this);
  // The list is emptied before anything is destroyed, because the destroy signal erases from
  // `locationsList` and would otherwise disturb this loop.
  for (const auto& [order, location] : std::exchange(locationsList, {})) {
    if (location) location->GetNode().Destroy();
  }
  if (content) content->SetActive(false);
  if (mapCamera) mapCamera->SetActive(false);
}

void LevelMapDisplayer::ShowStartLocation() {
  const int wanted = LevelDesign::selected ? LevelDesign::selected->number : CurrentUser::main->level();
  // A level past the last design falls back to the last one: 61 with 60 designs shows level 60.
  const int level = std::min(wanted, static_cast<int>(LevelAssistant::main->designs.size()));
  const Ref<MapLocation> location = LevelMapAssistant::main->CreateNewLocationByLevelNumber(level, content);
  location->GetNode().SetLocalPosition({});
  const Vec2 middle =
      (location->nextLocationConnector->Position() + location->previousLocationConnector->Position()) / 2.0f;
  mapCamera->GetNode().SetPosition(middle);
  Adopt(*location);
  // Moves the camera from the middle to the button's height: with the middle at 5 and the button
  // at 8, the delta of -3 raises the camera by 3, unless an end of the map stops it.
  if (const auto slot = location->GetLevelButton(level)) Move({0, middle.y - slot->Position().y}, true);
}

void LevelMapDisplayer::Adopt(MapLocation& location) {
  location.displayer = this;
  location.buttons = buttons;
  location.onDestroy.Connect(this, [this](int order) {
    locationsList.erase(order);
    UpdateWaypoints();
  });
  locationsList[location.order] = location;
  location.CreateButtons();
}

Ref<MapLocation> LevelMapDisplayer::ShowNeighbour(const MapLocation& location, int step) {
  const int order = location.order + step;
  // A location that is already alive is returned as it is, so no order is placed twice.
  if (locationsList.contains(order)) return locationsList[order];
  const Ref<MapLocation> neighbour = LevelMapAssistant::main->CreateNewLocation(order, content);
  if (!neighbour) return {};
  const Node& join = step > 0 ? *location.nextLocationConnector : *location.previousLocationConnector;
  const Node& facing = step > 0 ? *neighbour->previousLocationConnector : *neighbour->nextLocationConnector;
  // Shifts the neighbour until the two connectors meet: a join at height 12 and a facing connector
  // at 2 move it up by 10.
  neighbour->GetNode().SetPosition(neighbour->GetNode().Position() + join.Position() - facing.Position());
  Adopt(*neighbour);
  return neighbour;
}

Ref<MapLocation> LevelMapDisplayer::ShowNextLocation(const MapLocation& location) {
  return ShowNeighbour(location, 1);
}

Ref<MapLocation> LevelMapDisplayer::ShowPreviuosLocation(const MapLocation& location) {
  return ShowNeighbour(location, -1);
}

float LevelMapDisplayer::ScreenHeightOf(const Node& node) const {
  return mapCamera->WorldToScreen().Point(node.Position()).y;
}

int LevelMapDisplayer::IsVisible(const Node& node) const {
  // On a 1080 by 1920 screen a `spawnOffset` of 0.1 gives a margin of 192 pixels, so heights from
  // -192 to just under 2112 count as near.
  const float margin = spawnOffset * std::max(Screen::Size().x, Screen::Size().y);
  const float height = ScreenHeightOf(node);
  return height < -margin ? 1 : height >= Screen::Size().y + margin ? -1 : 0;
}

float LevelMapDisplayer::CutAtEnds(float rise) {
  float allowed = rise;
  if (const auto first = locationsList.find(0); first != locationsList.end()) {
    // The lower end of the map may not rise above the screen's bottom edge: a connector at -50
    // allows a rise of 50 at most.
    allowed = std::min(allowed, -ScreenHeightOf(*first->second->previousLocationConnector));
  }
  if (const auto last = locationsList.find(LevelMapAssistant::main->GetLocationCount() - 1);
      last != locationsList.end()) {
    // The upper end may not sink below the top edge: on a screen 1920 high, a connector at 2000
    // allows a drop of 80 at most.
    allowed = std::max(allowed, Screen::Size().y - ScreenHeightOf(*last->second->nextLocationConnector));
  }
  // Reaching an end also stops the glide, which would otherwise keep pushing against it.
  if (allowed != rise) inertion = {};
  return allowed;
}

// The camera always shows the map's whole width, so only the height changes.
void LevelMapDisplayer::Move(Vec2 delta, bool absolute) {
  if (delta == Vec2{}) return;
  const float pixels_per_unit = Screen::Size().y / (2 * mapCamera->size);
  const float rise = CutAtEnds(absolute ? delta.y * pixels_per_unit : delta.y);
  Node& eye = mapCamera->GetNode();
  // The camera goes the opposite way to the picture. At 96 pixels a unit, a drag of 96 pixels
  // upwards lowers it by 1 unit.
  eye.SetPosition(eye.Position() - Vec2(0, rise / pixels_per_unit));
  // Walks a copy, since adding or destroying a location during the call changes `locationsList`.
  for (const auto& [order, location] : std::map(locationsList)) location->OnPositionChanged();
}

void LevelMapDisplayer::OnBeginDrag(const PointerEvent& /*event*/) {
  if (!control) return;
  inertion = {};
  drag = true;
}

void LevelMapDisplayer::OnDrag(const PointerEvent& event) {
  if (!drag) return;
  // The latest drag step is kept as the speed of the glide that follows the release.
  inertion = event.delta;
  Move(inertion);
}

void LevelMapDisplayer::OnLateUpdate() {
  if (!control || drag) return;
  Move(inertion);
  // With a friction of 10, a glide of 30 pixels a frame takes three seconds to stop.
  inertion = MoveTowards(inertion, {}, friction * Time::UnscaledDelta());
}

void LevelMapDisplayer::OnClick(const PointerEvent& event) {
  if (!control || drag || !content->IsActiveInScene()) return;
  const Vec2 point = mapCamera->ScreenToWorld(event.position);
  for (const Ref<IMapButton>& button : content->GetAllInChildren<IMapButton>()) {
    // The first button under the point takes the tap and ends the search, so nothing more is
    // walked after its action has run.
    if (button->GetNode().WorldBounds().Contains(point)) return button->OnClick();
  }
}

void LevelMapDisplayer::UpdateWaypoints() {
  waypoints.clear();
  // The map is sorted by order, so the waypoints join into one path from the lowest location to
  // the highest.
  for (const auto& [order, location] : locationsList) {
    waypoints.insert(waypoints.end(), location->waypoints.begin(), location->waypoints.end());
  }
  UpdateLine();
}

void LevelMapDisplayer::UpdateLine() {
  if (!line) return;
  line->Clear();
  for (const Ref<Node>& waypoint : waypoints) line->AddPoint(waypoint->Position());
  line->Refresh();
}

void LevelMapDisplayer::UpdateMap() {
  // The page signal stays connected while the map is hidden; the buttons are then left alone, as
  // enabling creates them anew.
  if (content->IsActiveInScene()) {
    for (const auto& [order, location] : locationsList) location->CreateButtons();
  }
}

void LevelMapDisplayer::Refresh() {
  if (!IsLive()) return;
  // Switching off and on runs `OnDisable` and `OnEnable`, which destroy the locations and build
  // the map again from its start location.
  SetEnabled(false);
  SetEnabled(true);
}

void LevelMapDisplayer::RefreshAll() {
  for (const auto& displayer : World::FindAll<LevelMapDisplayer>()) displayer->Refresh();
}

void LevelMapDisplayer::Describe(Schema& schema) {
  PointerTarget::Describe(schema);
  schema.Field("spawnOffset", spawnOffset);
  schema.Field("friction", friction);
  schema.Field("control", control);
  schema.Field("buttons", buttons);
  schema.Field("staysShown", staysShown);
  schema.Field("mapCamera", mapCamera);
  schema.Field("content", content);
  schema.Field("line", line);
  schema.Action("Refresh", this, &LevelMapDisplayer::Refresh);
}

}  // namespace nestwell
