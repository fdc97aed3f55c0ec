/*
 * Records where each plain chip stands and where its match is centred, then moves the chips along
 * those straight lines frame by frame.
 */
#include "match3/rules/gathering.h"

#include "engine/core/time.h"
#include "match3/board/slot.h"

namespace nestwell {
namespace {

constexpr float kSlidesPerSecond = 7;

}  // namespace

bool IsPlainChip(const ISlotContent& content) { return content.Is<IChip>() && !content.Is<IBomb>(); }

void Gathering::Add(const std::vector<Ref<ISlotContent>>& pieces, const Slot& centre) {
  for (const auto& piece : pieces) {
    if (IsPlainChip(*piece)) paths_.push_back({piece, piece->slot->Centre(), centre.Centre()});
  }
}

Task Gathering::Slide() const {
  for (float progress = 0; progress <= 1; progress += kSlidesPerSecond * Time::Delta()) {
    Place(progress);
    co_await NextFrame();
  }
  // With frames of 0.05 s, progress runs 0, 0.35, 0.7 and leaves the loop at 1.05, so the last
  // stretch is placed here.
  Place(1);
}

void Gathering::Place(float progress) const {
  for (const Path& path : paths_) {
    if (path.chip) path.chip->GetNode().SetPosition(Lerp(path.from, path.to, progress));
  }
}

}  // namespace nestwell
