#include "engine/graphics/picture.h"

#include <unordered_set>

namespace nestwell {
namespace {

/// The pictures that hold texels. Never destroyed, since static sprites may die in any order.
std::unordered_set<Picture*>& Decoded() {
  [[clang::no_destroy]] static std::unordered_set<Picture*> pictures;
  return pictures;
}

}  // namespace

Picture::Picture(std::string name, const PngHeader& header,
                 std::function<std::shared_ptr<const Texels>()> decode)
    : name_(std::move(name)), header_(header), decode_(std::move(decode)) {}

Picture::~Picture() { Decoded().erase(this); }

std::shared_ptr<const Texels> Picture::GetTexels(Rendition rendition) {
  last_use_ = CacheClock::now();
  if (const auto made = renditions_.find(rendition); made != renditions_.end()) return made->second;
  DropUnused();
  Decoded().insert(this);
  return renditions_[rendition] = Make(rendition);
}

std::shared_ptr<const Texels> Picture::Make(Rendition rendition) {
  if (rendition.grey) return std::make_shared<Texels>(GetTexels({rendition.halvings})->Greyed());
  if (rendition.halvings > 0) return std::make_shared<Texels>(GetTexels()->Halved(rendition.halvings));
  return decode_();
}

void Picture::DropUnused() {
  const auto oldest = CacheClock::now() - kKeptFor;
  std::erase_if(Decoded(), [oldest](Picture* picture) {
    if (picture->last_use_ >= oldest) return false;
    picture->renditions_.clear();
    return true;
  });
}

}  // namespace nestwell
