#pragma once

#include <span>
#include <vector>

#include "engine/view/drawable.h"

namespace nestwell {

/// The indices of three vertices.
struct Triangle {
  int a = 0;
  int b = 0;
  int c = 0;
};

/// Draws a strip through a list of points. Its mesh is rebuilt at most once a frame, however often they
/// change.
class Line final : public Drawable {
 public:
  enum class ConnectionType {
    Thread,  ///< one strip with mitred joins
    Chain,   ///< a quad for each pair of neighbours
    Brick,   ///< a quad for every second pair
  };

  struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
  };

  ConnectionType type = ConnectionType::Thread;
  /// Steps into which a thread's segments are curved; below 2 they stay straight.
  int smooth = 0;
  /// How far the curve's handles reach, as a share of their segment.
  float smoothPower = 0.33f;
  Sprite sprite;

  float thickness() const { return _thickness; }
  void SetThickness(float value) { Change(_thickness, value); }
  bool loop() const { return _loop; }
  void SetLoop(bool value) { Change(_loop, value); }
  const Mesh& mesh() const { return _mesh; }

  void AddPoint(Vec2 point);
  /// An index out of range is ignored.
  void ChangePoint(int id, Vec2 point);
  void Clear();
  /// Rebuilds the mesh now.
  void Refresh();
  /// Past an end, the point that the line would run on to.
  Vec2 GetPoint(int i, std::span<const Vec2> list) const;

  void Draw(DrawList& list, const Placement& placement, const ViewState& state) const override;
  void Describe(Schema& schema) override;

 private:
  void OnLateUpdate() override;

  template <class T>
  void Change(T& field, T value) {
    changed = changed || field != value;
    field = value;
  }

  void RefreshThread();
  void RefreshBrick();
  void AddCrossing(Vec2 first, Vec2 second, float u, float v);
  void JoinLastCrossings();
  void AddTriangle(Triangle corners);

  std::vector<Vec2> points;
  float _thickness = 1;
  bool _loop = false;
  bool changed = true;
  Mesh _mesh;
};

}  // namespace nestwell
