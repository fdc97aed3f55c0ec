/*
 * Builds the level map from location prefabs and fills each location with buttons for its levels.
 * LevelMapAssistant numbers the levels at creation by adding up the prefabs' slot counts, and each
 * location looks up its first level there through its `order`. CreateButtons refills the slots,
 * collects the used ones as waypoints and then tells the displayer. As the map moves,
 * OnPositionChanged asks the displayer for a missing neighbour or dismisses the location, so
 * `displayer` and both connectors must be set before OnStart runs.
 */
#include "level/map/map_location.h"

#include <algorithm>

#include "engine/core/schema.h"
#include "gamecore/content.h"
#include "gamecore/scene_utils.h"
#include "level/map/level_button.h"
#include "level/map/level_map_displayer.h"
#include "level/online/online.h"
#include "level/widgets/parallax.h"
#include "match3/session/level_assistant.h"
#include "platform/log.h"

namespace nestwell {
namespace {

Ref<Node> PutInto(Node& slot, std::string_view original) {
  const Ref<Node> item = Content::GetPrefab(original)->Instantiate(slot);
  item->SetLocalPosition({});
  return item;
}

// Matches players by `button.level`, so that must be set first. Without an Online instance, or
// with nobody at this level, no avatar node is made.
void AddAvatars(LevelButton& button) {
  if (!Online::main) return;
  std::vector<std::string> here;
  for (const auto& player : Online::main->players) {
    if (player->level() == button.level) here.push_back(player->facebookID);
  }
  if (!here.empty()) Instantiate(Content::GetPrefab<LevelMapAvatars>(), button.GetNode())->Set(here);
}

/// False when the slot stays empty.
bool FillSlot(Node& slot, int level) {
  Utils::DestroyChilds(slot, true);
  // Only the slot right after a designed level gets the placeholder: with designs for levels 1 to
  // 20, slot 21 shows it, while slot 22 stays empty and gives false.
  if (!LevelAssistant::main->GetDesign(level)) {
    return LevelAssistant::main->GetDesign(level - 1) && PutInto(slot, "LevelButtonWIP");
  }
  const char* kind = LevelButton::IsLocked(level)           ? "LevelButtonLocked"
                     : LevelButton::IsItCurrentLevel(level) ? "LevelButtonCurrent"
                                                            : "LevelButton";
  const Ref<LevelButton> button = PutInto(slot, kind)->Get<LevelButton>();
  button->level = level;
  button->Initialize();
  AddAvatars(*button);
  return true;
}

}  // namespace

Ref<Node> MapLocation::Slots() const { return GetNode().Find("Buttons"); }

int MapLocation::GetLevelCount() const { return Slots() ? Slots()->ChildCount() : 0; }

Ref<Node> MapLocation::GetLevelButton(int level) const {
  return Slots() ? Slots()->Child(level - LevelMapAssistant::main->GetLocationInfo(order)->firstLevel)
                 : nullptr;
}

void MapLocation::CreateButtons() {
  if (!buttons) return;
  if (!Slots()) {
    Log::Error("I can't find Buttons folder");
    return;
  }
  waypoints.clear();
  int level = LevelMapAssistant::main->GetLocationInfo(order)->firstLevel;
  for (const Ref<Node>& slot : Slots()->Children()) {
    // The level advances for an empty slot too, so the number depends on the slot's place alone:
    // in a location that starts at 21, the third slot is level 23.
    if (FillSlot(*slot, level++)) waypoints.push_back(slot);
  }
  displayer->UpdateWaypoints();
}

void MapLocation::OnStart() {
  if (!displayer->staysShown) GetNode().Parent()->SetActive(false);
  OnPositionChanged();
  for (const auto& each : GetNode().GetAllInChildren<Parallax>(Include::Inactive))
    each->SetCamera(displayer->mapCamera);
}

void MapLocation::OnPositionChanged() {
  const int top = displayer->IsVisible(*nextLocationConnector);
  const int bottom = displayer->IsVisible(*previousLocationConnector);
  // Equal values other than 0 mean that both joins are out of view on the same side. If they
  // differ, the location still spans the view or has a join in it, and stays.
  if (top == bottom && top != 0) {
    Dismiss();
    return;
  }
  // The stored neighbour keeps a second one from being requested while the join remains in view.
  if (top == 0 && !nextLocation) nextLocation = displayer->ShowNextLocation(*this);
  if (bottom == 0 && !previousLocation) previousLocation = displayer->ShowPreviuosLocation(*this);
}

void MapLocation::Dismiss() {
  GetNode().Destroy();
  onDestroy.Emit(order);
}

void MapLocation::Describe(Schema& schema) {
  schema.Field("nextLocationConnector", nextLocationConnector);
  schema.Field("previousLocationConnector", previousLocationConnector);
}

void LevelMapAssistant::OnCreate() {
  for (int first = 1; const Ref<MapLocation>& prefab : locationPrefabs) {
    const int count = prefab->GetLevelCount();
    // The count is read before the entry is added, so `order` equals its index. Prefabs with 20
    // and 15 slots give levels 1 to 20 and 21 to 35.
    locationsInfo.push_back({prefab, count, first, first + count - 1, GetLocationCount()});
    first += count;
  }
}

const MapLocationInfo* LevelMapAssistant::GetLocationInfo(int order) const {
  return order >= 0 && order < GetLocationCount() ? &locationsInfo[order] : nullptr;
}

Ref<MapLocation> LevelMapAssistant::CreateNewLocation(int order, Ref<Node> parent) const {
  const MapLocationInfo* info = GetLocationInfo(order);
  if (info == nullptr) return {};
  const Ref<MapLocation> location = Instantiate(info->prefab, parent);
  location->order = order;
  return location;
}

Ref<MapLocation> LevelMapAssistant::CreateNewLocationByLevelNumber(int level, Ref<Node> parent) const {
  // Finds the first location whose last level is not below `level`. With ranges 1 to 20 and 21 to
  // 35, level 21 gives the second, 0 the first and 40 the last. With no locations the order is -1,
  // which yields none.
  const auto holder = std::ranges::lower_bound(locationsInfo, level, {}, &MapLocationInfo::lastLevel);
  return CreateNewLocation(holder == locationsInfo.end() ? GetLocationCount() - 1 : holder->order, parent);
}

void LevelMapAssistant::Describe(Schema& schema) {
  schema.Field("mapSize", mapSize);
  schema.Field("locationPrefabs", locationPrefabs);
}

}  // namespace nestwell
