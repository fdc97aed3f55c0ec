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
  // What the others are made from: what is held with detail enough for all of them; else the full size, or
  // the least detail wanted where that spares holding the full size: from the half copy, or from a large file
  // as its rows arrive.
  const int least = std::ranges::min(wanted, {}, &Rendition::halvings).halvings;
  const auto held = HeldFor(least);
  const Rendition source = held.value_or(Rendition{.halvings = decode_half_ || IsLarge() ? least : 0});
  const bool was_decoded = held.has_value();
  auto& base = renditions_[source];
  if (!was_decoded) base = Decode(source.halvings);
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

std::optional<Rendition> Picture::HeldFor(int halvings) const {
  std::optional<Rendition> most_halved;
  for (const auto& [rendition, texels] : renditions_) {
    if (texels && !rendition.grey && rendition.halvings <= halvings) most_halved = rendition;
  }
  return most_halved;
}

std::shared_ptr<const Texels> Picture::Decode(int halvings) const {
  if (halvings > 0 && decode_half_) {
    if (auto texels = decode_half_(halvings - 1)) return texels;
  }
  return decode_(halvings);  // a damaged copy need not spoil a sound original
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
