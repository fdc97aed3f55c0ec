/*
 * Lists instances through Add, unlists them through Kill, and numbers their classes for the cast
 * cache in As.
 */
#include "gamecore/live_content.h"

#include <unordered_map>

namespace nestwell::inline Quorvin::inline GameCore {

void ILiveContent::Add(ILiveContent& clone) {
  clone.Initialize();
  // Initialize may kill the clone, which must then stay unlisted.
  if (!clone.killed_) all.emplace_back(clone);
}

void ILiveContent::Kill() {
  // Set first, so that a Kill from within OnKill returns at once.
  if (std::exchange(killed_, true)) return;
  std::erase_if(all, [this](const Ref<ILiveContent>& each) { return !each || each.Get() == this; });
  StopTasks();
  OnKill();
  GetNode().Destroy();
}

void ILiveContent::KillEverything() {
  // Takes the list away first, because Kill erases from it during the loop.
  for (const auto& content : std::exchange(all, {})) {
    if (content) content->Kill();
  }
  all.clear();
}

bool ILiveContent::EqualContent(Ref<ILiveContent> content) const {
  const auto source = [](const ILiveContent& each) {
    return each.original_ ? each.original_.Get() : &each.GetNode();
  };
  return content && source(*content) == source(*this);
}

std::size_t ILiveContent::LookUpClassIndex() {
  static std::unordered_map<const ComponentType*, std::size_t> indices;
  // Numbers run from 0 without gaps, so As can index a vector by them.
  return class_index_ = indices.try_emplace(&Type(), indices.size()).first->second;
}

}  // namespace nestwell::inline Quorvin::inline GameCore
