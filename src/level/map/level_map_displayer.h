#pragma once

#include <map>
#include <vector>

#include "engine/input/pointer_target.h"

namespace nestwell {

class Camera;
class Line;
class MapLocation;

/// Shows the level map through a camera of its own, scrolls it, and keeps only the locations near the screen
/// alive. In the level scene the map hides itself at once, and what matters is that this opens the level.
class LevelMapDisplayer : public PointerTarget {
 public:
  /// How far beyond the screen locations stay alive, as a share of its longer side.
  float spawnOffset = 0.1f;
  /// How many pixels a frame the glide slows by in a second.
  float friction = 10;
  /// Whether drags and taps act.
  bool control = true;
  bool buttons = true;
  /// Keeps the map on the screen, and leaves the choice of a level to the player.
  bool staysShown = false;
  /// Both are made when the scene gives none.
  Ref<Camera> mapCamera;
  Ref<Node> content;
  /// The path through the buttons, if any.
  Ref<Line> line;

  /// Opens the current level's pre-level panel as soon as it can, unless a level was resumed.
  void StartLevel_func();

  /// By screen pixels, or by world units when `absolute`. Stops at the map's ends.
  void Move(Vec2 delta, bool absolute = false);
  /// 0 on or near the screen, -1 above it, 1 below.
  int IsVisible(const Node& node) const;
  /// None at the end of the map.
  Ref<MapLocation> ShowNextLocation(const MapLocation& location);
  Ref<MapLocation> ShowPreviuosLocation(const MapLocation& location);
  void UpdateWaypoints();
  void UpdateLine();
  /// Rebuilds the buttons.
  void UpdateMap();
  /// Rebuilds everything.
  void Refresh();
  static void RefreshAll();

  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { drag = false; }
  void OnClick(const PointerEvent& event) override;
  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void CreateMissingParts();
  void UpdateMapParameters();
  void ShowStartLocation();
  Ref<MapLocation> ShowNeighbour(const MapLocation& location, int step);
  void Adopt(MapLocation& location);
  float ScreenHeightOf(const Node& node) const;
  float CutAtEnds(float rise);

  /// By their order.
  std::map<int, Ref<MapLocation>> locationsList;
  std::vector<Ref<Node>> waypoints;
  /// In pixels a frame.
  Vec2 inertion{};
  bool drag = false;
};

}  // namespace nestwell
