#include "engine/graphics/picture.h"

#include <atomic>
#include <future>
#include <unordered_set>
#include <utility>

#include "engine/core/parallel.h"
#include "platform/log.h"

namespace nestwell {
namespace {

/// The full-size texels of a picture with more pixels are kept only for those who ask for them.
constexpr int kLargePixels = 800'000;
constexpr int kMostDecoders = 4;

std::uint64_t pictures_made = 0;

/// The pictures that hold texels. Never destroyed, since static sprites may die in any order.
std::unordered_set<Picture*>& Decoded() {
  [[clang::no_destroy]] static std::unordered_set<Picture*> pictures;
  return pictures;
}

}  // namespace

Picture::Picture(std::string name, const PngHeader& header, Decoder decode, Decoder decode_half)
    : name_(std::move(name)),
      header_(header),
      decode_(std::move(decode)),
      decode_half_(std::move(decode_half)),
      serial_(++pictures_made) {}

Picture::~Picture() { Decoded().erase(this); }

std::shared_ptr<const Texels> Picture::GetTexels(Rendition rendition) {
  last_use_ = CacheClock::now();
  if (!renditions_.contains(rendition)) Prepare({{this, {rendition}}});
  return renditions_.at(rendition);
}

std::shared_ptr<const Texels> Picture::TakeTexels(Rendition rendition) {
  auto texels = GetTexels(rendition);
  if (IsLarge() || rendition != Rendition{}) renditions_.erase(rendition);
  return texels;
}

void Picture::Prepare(const Wanted& wanted) {
  if (wanted.empty()) return;
  DropUnusedSince(CacheClock::now() - kKeptFor);
  std::vector<std::pair<Picture*, std::set<Rendition>>> jobs(wanted.begin(), wanted.end());
  std::ranges::sort(jobs, std::greater(), [](const auto& job) { return job.first->Pixels(); });

  InParallel(static_cast<int>(jobs.size()), kMostDecoders,
             [&](int job) { jobs[job].first->Make(jobs[job].second); });
  for (const auto& job : jobs) job.first->NoteUse();
}

void Picture::Make(const std::set<Rendition>& wanted) {
  if (std::ranges::all_of(wanted, [this](Rendition each) { return renditions_.contains(each); })) return;
  // What the others are made from: the full size, or the half copy while nothing wants more.
  const bool from_half = decode_half_ && !renditions_.contains({}) &&
                         std::ranges::all_of(wanted, [](Rendition each) { return each.halvings > 0; });
  const Rendition source{.halvings = from_half ? 1 : 0};
  const bool was_decoded = renditions_.contains(source);
  auto& base = renditions_[source];
  if (!was_decoded) base = from_half ? DecodeHalf() : decode_();
  if (!base) {
    damaged_ = true;
    base = std::make_shared<Texels>(Texels::Filled(1, 1));
  }
  for (const Rendition rendition : wanted) {
    auto& texels = renditions_[rendition];
    if (texels) continue;
    const int halvings = rendition.halvings - source.halvings;
    texels = halvings > 0 ? std::make_shared<Texels>(base->Halved(halvings)) : base;
    if (rendition.grey) texels = std::make_shared<Texels>(texels->Greyed());
  }
  if (IsLarge() && !was_decoded && !wanted.contains(source)) renditions_.erase(source);
}

std::shared_ptr<const Texels> Picture::DecodeHalf() const {
  if (auto half = decode_half_()) return half;
  const auto full = decode_();  // a damaged copy need not spoil a sound original
  return full ? std::make_shared<Texels>(full->Halved(1)) : nullptr;
}

void Picture::NoteUse() {
  last_use_ = CacheClock::now();
  Decoded().insert(this);
  if (damaged_ && !std::exchange(reported_, true)) Log::Warning("The picture {} is damaged", name_);
}

bool Picture::IsLarge() const { return Pixels() > kLargePixels; }

void Picture::DropUnusedSince(CacheClock::time_point oldest) {
  std::erase_if(Decoded(), [oldest](Picture* picture) {
    if (picture->last_use_ >= oldest) return false;
    picture->renditions_.clear();
    return true;
  });
}

}  // namespace nestwell
