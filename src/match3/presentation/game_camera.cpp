/*
 * Frames the board inside the field area and flies the camera in and out. Fitting takes the
 * session's active window and the area's measurements, so these are refreshed before the offset is
 * computed. The fly-in and the fly-out are tasks that share the `animate` flag: each waits for it
 * to clear, then holds it until done. After a fly-in the camera settles through the same code as a
 * screen resize.
 */
#include "match3/presentation/game_camera.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "match3/kit/ui_assistant.h"
#include "match3/presentation/field_area.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {
namespace {

/// Half-heights that show nine rows: with the widgets beside them, and on a screen too narrow for that.
constexpr float kWideSize = 3.5f;
constexpr float kNarrowSize = 4;
constexpr float kNarrowRatio = 1.5f;
constexpr float kRestingHeight = 3.12f;

/// Where the fly-in ends on screens wider than `ratio`.
struct Approach {
  float ratio;
  float size;
  float y;
  std::optional<float> x;
};
// Widest first, as the first match is taken; the last entry's 0 catches the remaining screens. A
// ratio of 1.78 picks the second.
constexpr Approach kApproaches[] = {
    {2.0f, 3.47f, 3.15f, {}}, {1.4f, 3.53f, 3.09f, 2.68f}, {0, 4.0f, 3.52f, {}}};

constexpr float kSlideDistance = 50;
constexpr float kSlideSpeed = 6;
constexpr float kSlideCreep = 0.05f;

float SizeFor(float ratio) { return ratio < kNarrowRatio ? kNarrowSize : kWideSize; }

/// How far up the board a deep level's window is.
float WindowHeight() {
  return static_cast<float>(SessionInfo::current->activeArea.down()) * Project::main->slot_offset;
}

}  // namespace

void GameCamera::OnCreate() {
  main = this;
  camera = Get<Camera>();
  ratio = Screen::Ratio();
  // Set here as well, since `OnScreenResize` returns early without a session or an area.
  camera->size = SizeFor(ratio);
  UIAssistant::onScreenResize.Connect(this, &GameCamera::OnScreenResize);
  OnScreenResize();
}

void GameCamera::OnScreenResize() {
  if (!SessionInfo::current || !FieldArea::main()) return;
  FieldArea::main()->UpdateParameters();
  camera->size = SizeFor(ratio);
  GetNode().SetPosition({BoardOffset().x, kRestingHeight + WindowHeight()});
}

float GameCamera::GetTargetSize() const {
  if (FieldArea::size.x <= 0 || FieldArea::size.y <= 0) return camera->size;
  const Vec2 board = Vec2(SessionInfo::current->activeArea.size) * Project::main->slot_offset;
  // Scales the board up to the view whose field area it fills. A 6 by 6 board in an area half the
  // screen's width and three quarters of its height needs a 12 by 8 view, so the halves are 6 and
  // 4. At ratio 2 the width asks for a size of 3, the height for 4, and the larger wins.
  const Vec2 half_view = board * FieldArea::screen_size / FieldArea::size * 0.5f;
  return std::max(half_view.y, half_view.x / Screen::Ratio());
}

Vec2 GameCamera::BoardOffset() const {
  const area& cells = SessionInfo::current->activeArea;
  const Vec2 centre = (Vec2(cells.position) + Vec2(cells.size) * 0.5f) * Project::main->slot_offset;
  if (FieldArea::screen_size.x <= 0 || FieldArea::screen_size.y <= 0) return centre;
  const Vec2 view = Vec2(Screen::Ratio(), 1) * GetTargetSize() * 2.0f;
  // The camera moves opposite to the area's shift. With size 4 and ratio 2 the view is 16 wide, so
  // an area a tenth of the screen to the right puts the camera 1.6 left of the board's centre.
  return centre - FieldArea::position / FieldArea::screen_size * view;
}

void GameCamera::ShowField(float speed) {
  if (FieldArea::main()) FieldArea::main()->UpdateParameters();
  targetSize = GetTargetSize();
  // Needs a running session, whose window `BoardOffset` reads.
  targetPosition = BoardOffset();
  StartTask(ShowFieldRoutine(speed));
}

Task GameCamera::ShowFieldRoutine(float speed) {
  while (animate) co_await NextFrame();
  animate = true;
  while (!FieldArea::main()) co_await NextFrame();

  const Approach& approach =
      *std::ranges::find_if(kApproaches, [](const Approach& each) { return Screen::Ratio() > each.ratio; });
  camera->size = approach.size;
  // The session may have ended during the waits. The height is replaced by the approach's, but x
  // only where the approach names one.
  if (SessionInfo::current)
    targetPosition = {approach.x.value_or(targetPosition.x), approach.y + WindowHeight()};

  while (!Near(GetNode().Position(), targetPosition)) {
    const float step = Time::UnscaledDelta() * speed * Project::main->slot_offset;
    GetNode().SetPosition(MoveTowards(GetNode().Position(), targetPosition, step));
    co_await NextFrame();
  }
  animate = false;
  // Moves from the approach to the resting view, for instance from height 3.15 to 3.12 on the
  // widest screens.
  OnScreenResize();
}

Task GameCamera::HideFieldRoutine() {
  while (animate) co_await NextFrame();
  animate = true;
  const Vec2 from = GetNode().Position();
  for (float done = 0; done < 1; co_await NextFrame()) {
    // Speed rises until halfway and then falls: 0.3 per second at the start, 3.3 in the middle.
    // Without the creep it would be 0 at the start and the slide would never begin.
    done += (0.5f - std::abs(0.5f - done) + kSlideCreep) * Time::UnscaledDelta() * kSlideSpeed;
    GetNode().SetPosition(Lerp(from, from - Vec2(kSlideDistance, 0), done));
  }
  animate = false;
}

void GameCamera::SetPosition(float y, float /*size*/) {
  GetNode().SetPosition({SessionInfo::current->activeArea.width() / 2, y});
  camera->size = kNarrowSize;
}

}  // namespace nestwell
