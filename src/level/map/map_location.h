#pragma once

#include <vector>

#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

class LevelMapDisplayer;

/// One stretch of the level map, with a slot for each of its levels under the child "Buttons". It asks for
/// its neighbours as its ends come into view, and destroys itself once it has left the screen.
class MapLocation : public Component {
 public:
  /// Its upper and lower joins.
  Ref<Node> nextLocationConnector;
  Ref<Node> previousLocationConnector;
  bool buttons = true;
  int order = 0;
  Ref<MapLocation> nextLocation, previousLocation;
  /// The slots in use.
  std::vector<Ref<Node>> waypoints;
  Ref<LevelMapDisplayer> displayer;
  Signal<int> onDestroy;

  int GetLevelCount() const;
  /// The slot of that level; none when the level is not here.
  Ref<Node> GetLevelButton(int level) const;
  void CreateButtons();
  void OnPositionChanged();
  /// Leaves the displayer at once, and the scene at the end of the frame.
  void Dismiss();

  void Describe(Schema& schema) override;

 private:
  void OnStart() override;
  Ref<Node> Slots() const;
};

struct MapLocationInfo {
  Ref<MapLocation> prefab;
  int levelCount = 0;
  int firstLevel = 0;
  int lastLevel = 0;
  int order = 0;
};

/// Knows which levels each location of the map holds, and makes the locations.
class LevelMapAssistant : public MonoBehaviourAssistant<LevelMapAssistant> {
 public:
  /// The map's width, in hundredths of a world unit.
  float mapSize = 1200;
  /// From the bottom up.
  std::vector<Ref<MapLocation>> locationPrefabs;

  int GetLocationCount() const { return static_cast<int>(locationsInfo.size()); }
  /// Null, or none, for an order outside the map.
  const MapLocationInfo* GetLocationInfo(int order) const;
  Ref<MapLocation> CreateNewLocation(int order, Ref<Node> parent) const;
  /// For a level beyond the map, the location at the nearer end.
  Ref<MapLocation> CreateNewLocationByLevelNumber(int level, Ref<Node> parent) const;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;

  std::vector<MapLocationInfo> locationsInfo;
};

}  // namespace nestwell
