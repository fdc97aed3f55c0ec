#include "match3/kit/object_tag.h"

#include "engine/core/schema.h"
#include "gamecore/utils.h"

namespace nestwell {
namespace {

/// In the order they registered. A destroyed tag reads as none, which is how it leaves.
std::vector<Ref<ObjectTag>> registered;

}  // namespace

void ObjectTag::OnAttach() {
  _tag = tag;
  std::erase(registered, nullptr);
  registered.emplace_back(this);
}

std::vector<Ref<Node>> ObjectTag::Get(std::string_view tag) {
  std::vector<Ref<Node>> nodes;
  for (const Ref<ObjectTag>& each : registered) {
    if (each && each->_tag == tag) nodes.emplace_back(each->GetNode());
  }
  return nodes;
}

Ref<Node> ObjectTag::GetFirst(std::string_view tag) {
  const auto nodes = Get(tag);
  return nodes.empty() ? nullptr : nodes.front();
}

Ref<Node> ObjectTag::GetRandom(std::string_view tag) { return Utils::GetRandom(Get(tag)); }

void ObjectTag::Describe(Schema& schema) { schema.Field("tag", tag); }

}  // namespace nestwell
