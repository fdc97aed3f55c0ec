/*
 * Turns a list of cells into textured quads: tiles for the ground and atlas pieces for the frame.
 * `Draw` makes a copy and hands it to `Rebuild`, which stores the cells and sets `stale_`; the
 * next late update empties the meshes and runs a `Builder` over them. The builder measures in
 * cells around each cell's centre, asks `Has` about the neighbours to find the outline, and scales
 * to board units in `InWorld` as the last step. Tiles and frame share one mesh unless
 * `frameSorting` is set.
 */
#include "match3/presentation/slot_renderer.h"

#include <unordered_set>

#include "gamecore/content.h"
#include "match3/board/field_assistant.h"
#include "match3/presentation/quad_mesh.h"
#include "match3/session/project.h"

namespace nestwell {

/// Lays out one area. Lengths are in cells, measured from the centre of the cell in hand.
class SlotRenderer::Builder {
 public:
  // The hash set is for neighbour lookups; the loops still walk `slots`, so a cell listed twice is
  // drawn twice.
  Builder(const SlotRenderer& style, QuadMesh& mesh, QuadMesh& frame)
      : style_(style), mesh_(mesh), frame_(frame), covered_(style.slots.begin(), style.slots.end()) {}

  /// One picture at a time, so that each is one batch.
  void Build() {
    for (std::size_t tile = 0; tile < style_.tiles.size(); ++tile) {
      for (const int2 cell : style_.slots) {
        // With two tiles, cell (2, 3) gives 5 % 2 = 1 and takes the second. With no tiles the
        // outer loop doesn't run, so there is no division by zero.
        if (static_cast<std::size_t>(cell.x + cell.y) % style_.tiles.size() == tile)
          AddTile(cell, style_.tiles[tile]);
      }
    }
    // Quads are drawn in order, so in a shared mesh the frame must come after the tiles to lie
    // over them.
    for (const int2 cell : style_.slots) {
      for (const Side side : Utils::straightSides) {
        if (!Has(cell + side)) AddFrame(cell, side);
      }
    }
  }

 private:
  template <class T>
  static const T& Pick(Side side, const T& right, const T& top, const T& left, const T& bottom) {
    return side == Side::Right ? right : side == Side::Top ? top : side == Side::Left ? left : bottom;
  }

  bool Has(int2 cell) const { return covered_.contains(cell); }

  // Positive lengths push the outline out of the cell, negative ones pull it in.
  float Offset(Side side) const {
    return Pick(side, style_.offsetRight, style_.offsetTop, style_.offsetLeft, style_.offsetBottom);
  }

  float Width(Side side) const {
    return Pick(side, style_.sizeRight, style_.sizeTop, style_.sizeLeft, style_.sizeBottom);
  }

  /// To the outline where there is one, else to the cell's edge.
  float Reach(int2 cell, Side side) const { return 0.5f + (Has(cell + side) ? 0 : Offset(side)); }

  /// The rectangle between two distances towards `side` and two towards `across`.
  static Rect Span(Side side, float from, float to, Side across, float across_from, float across_to) {
    // `Side::Left` and `Side::Bottom` point down the axes, so the two corners can come out
    // swapped; the minimum and maximum put them in order. Leftwards from 0.5 to 0.7 becomes x from
    // -0.7 to -0.5.
    const Vec2 a = Vec2(Utils::ToInt2(side)) * from + Vec2(Utils::ToInt2(across)) * across_from;
    const Vec2 b = Vec2(Utils::ToInt2(side)) * to + Vec2(Utils::ToInt2(across)) * across_to;
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }

  static Rect InWorld(int2 cell, const Rect& rect) {
    // Cell (2, 3) has its centre at (2.5, 3.5), before scaling by the slot size.
    const Vec2 centre = Vec2(cell) + 0.5f;
    return {(centre + rect.min) * Project::main->slot_offset,
            (centre + rect.max) * Project::main->slot_offset};
  }

  /// An outline that lies inside the cells takes a notch out of the tile that meets a hole at its corner.
  void AddTile(int2 cell, const Sprite& tile) {
    // The picture spans the cell itself. A tile that stops at 0.4 is cropped at uv 0.9, while one
    // that reaches 0.7 has its uv cut from 1.2 to 1 and is stretched.
    const auto add = [&](const Rect& rect) {
      const Rect uv = Rect{rect.min + 0.5f, rect.max + 0.5f}.Intersection({{0, 0}, {1, 1}});
      if (!rect.IsEmpty()) mesh_.quads.push_back({tile, InWorld(cell, rect), uv});
    };
    // Towards a covered neighbour the body stops short by the depth of an inner outline: at an
    // offset of -0.1 it ends at 0.4 and leaves a band up to 0.5. In the other cases it ends where
    // `Reach` does and the band is empty.
    const auto body = [&](Side end) {
      return Has(cell + end) ? 0.5f + std::min(0.0f, Offset(end)) : Reach(cell, end);
    };
    add(Span(Side::Top, -body(Side::Bottom), body(Side::Top), Side::Right, -Reach(cell, Side::Left),
             Reach(cell, Side::Right)));
    // The bands left by the body. Where the cell beside is covered but the diagonal one is a hole,
    // the band also stops at 0.4 instead of 0.5, which leaves the notch open for the frame.
    for (const Side end : {Side::Top, Side::Bottom}) {
      const auto reach = [&](Side hand) {
        const bool notched = Has(cell + hand) && !Has(cell + end + hand);
        return notched ? 0.5f + Offset(hand) : Reach(cell, hand);
      };
      add(Span(end, body(end), Reach(cell, end), Side::Right, -reach(Side::Left), reach(Side::Right)));
    }
  }

  /// The strip on one open side. Those at the top and the bottom also bring the corners.
  void AddFrame(int2 cell, Side side) {
    // The strip runs along `hand` and its opposite, so each end is worked out on its own.
    const Side hand = Utils::RotateSide(side, 2);
    const Side other_hand = Utils::MirrorSide(hand);
    const float from = Reach(cell, side);
    // With an offset of 0.1 and a width of 0.2 the strip lies between 0.6 and 0.8 from the centre.
    const Rect strip = Span(side, from, from + Width(side), hand, -StripEnd(cell, side, other_hand),
                            StripEnd(cell, side, hand));
    frame_.AddPiece(style_.material, Pick(side, style_.BR, style_.BT, style_.BL, style_.BB),
                    InWorld(cell, strip));
    // A corner joins an upright strip to a level one; leaving it to the level one keeps it from
    // being drawn twice.
    if (Utils::Y(side) == 0) return;
    AddCorner(cell, side, hand);
    AddCorner(cell, side, other_hand);
  }

  /// Cells that touch only at a corner share a frame if it lies outside them.
  bool IsConcave(int2 cell, Side side, Side hand) const {
    // With an offset of -0.3 and a width of 0.2 the frame ends inside the cell, so two cells that
    // touch at a corner keep separate outer corners. With an offset of 0 they share an inner one.
    return Has(cell + side + hand) && (Has(cell + hand) || Offset(side) + Width(side) > 0);
  }

  // At a concave corner the wall ahead belongs to the diagonal cell, so its offset and width
  // count. With 0.1 and 0.2 the strip stops at 0.2, and the corner piece fills 0.2 to 0.4, where
  // that cell's outline runs.
  float StripEnd(int2 cell, Side side, Side hand) const {
    const Side facing = Utils::MirrorSide(hand);
    return IsConcave(cell, side, hand) ? 0.5f - Offset(facing) - Width(facing) : Reach(cell, hand);
  }

  void AddCorner(int2 cell, Side side, Side hand) {
    const bool concave = IsConcave(cell, side, hand);
    // The outline runs straight on here, and the neighbour's strip continues it.
    if (!concave && Has(cell + hand)) return;
    const bool top = side == Side::Top;
    const bool left = hand == Side::Left;
    const Rect& outer = top ? (left ? style_.oTL : style_.oTR) : (left ? style_.oBL : style_.oBR);
    // Above a cell's top side is the bottom of the hole, so the inner pieces swap top and bottom.
    const Rect& inner = top ? (left ? style_.iBL : style_.iBR) : (left ? style_.iTL : style_.iTR);
    const float from = Reach(cell, side);
    const float start = StripEnd(cell, side, hand);
    const float width = Width(concave ? Utils::MirrorSide(hand) : hand);
    frame_.AddPiece(style_.material, concave ? inner : outer,
                    InWorld(cell, Span(side, from, from + Width(side), hand, start, start + width)));
  }

  const SlotRenderer& style_;
  QuadMesh& mesh_;
  QuadMesh& frame_;
  std::unordered_set<int2> covered_;
};

// Without an original the result is an empty reference. The copy's mesh is filled at its late
// update, not here.
Ref<SlotRenderer> SlotRenderer::Draw(const Ref<SlotRenderer>& original, std::vector<int2> cells) {
  if (!original) return {};
  const Ref<SlotRenderer> copy = Content::Emit(original, FieldAssistant::main->sceneFolder);
  copy->Rebuild(std::move(cells));
  return copy;
}

// An empty list is valid: the old quads are dropped at the next late update and none are added.
void SlotRenderer::Rebuild(std::vector<int2> cells) {
  slots = std::move(cells);
  stale_ = true;
}

void SlotRenderer::OnLateUpdate() {
  // Reads and lowers the flag in one step, so several calls to `Rebuild` cost one layout.
  if (!std::exchange(stale_, false)) return;
  QuadMesh& mesh = QuadMesh::ClearedOn(GetNode(), "_SRMesh");
  sorting.ApplyTo(mesh);
  QuadMesh* frame = &mesh;
  if (frameSorting) {
    // A node holds one `QuadMesh`, and asking for it again would empty the tiles' mesh, so a
    // separately sorted frame needs a node of its own.
    frame = &QuadMesh::ClearedOn(*FrameNode(), "_SRMesh");
    frameSorting->ApplyTo(*frame);
  }
  Builder(*this, mesh, *frame).Build();
}

// Found by name, so later rebuilds reuse the child instead of adding another.
Ref<Node> SlotRenderer::FrameNode() {
  for (const Ref<Node>& child : GetNode().Children()) {
    if (child->name == kFrameNode) return child;
  }
  return Node::Create(std::string(kFrameNode), GetNode());
}

void SlotRenderer::Describe(Schema& schema) {
  schema.Field("tiles", tiles);
  schema.Field("material", material);
  schema.Field("sorting", sorting);
  schema.Field("frameSorting", frameSorting);
  // The first entry names `std::pair` to fix the list's type; the bare braces after it convert to
  // that.
  for (const auto& [name, length] : {std::pair{"offsetLeft", &offsetLeft},
                                     {"offsetRight", &offsetRight},
                                     {"offsetTop", &offsetTop},
                                     {"offsetBottom", &offsetBottom},
                                     {"sizeLeft", &sizeLeft},
                                     {"sizeRight", &sizeRight},
                                     {"sizeTop", &sizeTop},
                                     {"sizeBottom", &sizeBottom}}) {
    schema.Field(name, *length);
  }
  for (const auto& [name, piece] : {std::pair{"oTL", &oTL},
                                    {"oTR", &oTR},
                                    {"oBL", &oBL},
                                    {"oBR", &oBR},
                                    {"iTL", &iTL},
                                    {"iTR", &iTR},
                                    {"iBL", &iBL},
                                    {"iBR", &iBR},
                                    {"BL", &BL},
                                    {"BR", &BR},
                                    {"BB", &BB},
                                    {"BT", &BT}}) {
    schema.Field(name, *piece);
  }
}

}  // namespace nestwell
