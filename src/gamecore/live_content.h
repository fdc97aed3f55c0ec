#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/node.h"

namespace nestwell::inline Quorvin::inline GameCore {

/// The base of everything that a level makes from an original. Live instances are listed, so that the rules
/// can search them and the end of a level can remove them all.
class ILiveContent : public Component {
 public:
  template <class T>
  using Condition = std::type_identity_t<std::function<bool(T&)>>;

  /// In the order they were registered.
  static inline std::vector<Ref<ILiveContent>> all;

  /// What this was made from; none for an original, and for what a scene placed by hand.
  Ref<Node> original() const { return original_; }

  /// Initializes the instance, then lists it.
  static void Add(ILiveContent& clone);
  /// Unlists it and stops its tasks at once; its node goes at the end of the frame. Killing it again does
  /// nothing.
  void Kill();
  bool IsKilled() const { return killed_; }
  static void KillEverything();

  /// Whether the two share an original, or one is the other's.
  bool EqualContent(Ref<ILiveContent> content) const;

  /// This seen as a subclass or an interface, or null. The answer is remembered for each class, which makes
  /// it cheap enough for every cell on every frame.
  template <class T>
  T* As() {
    static std::vector<std::ptrdiff_t> offsets;
    const std::size_t kind = ClassIndex();
    if (kind >= offsets.size()) offsets.resize(kind + 1, kUnasked);
    std::byte* self = reinterpret_cast<std::byte*>(this);
    if (offsets[kind] == kUnasked) {
      T* cast = dynamic_cast<T*>(this);
      offsets[kind] = cast ? reinterpret_cast<std::byte*>(cast) - self : kUnrelated;
    }
    return offsets[kind] == kUnrelated ? nullptr : reinterpret_cast<T*>(self + offsets[kind]);
  }
  template <class T>
  const T* As() const {
    return const_cast<ILiveContent*>(this)->As<T>();
  }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }

  // Searches among the listed instances of `T`: those that meet the condition and were made from `original`,
  // when these are given. A condition must not make or kill content.

  template <class T>
  static std::vector<Ref<T>> GetAll(const Condition<T>& condition = {}, Ref<ILiveContent> original = {}) {
    std::vector<Ref<T>> found;
    for (const auto& each : all) {
      if (T* match = Match<T>(each, condition, original)) found.emplace_back(match, each.GetLifetime());
    }
    return found;
  }

  template <class T>
  static int Count(const Condition<T>& condition = {}, Ref<ILiveContent> original = {}) {
    int count = 0;
    for (const auto& each : all) count += Match<T>(each, condition, original) != nullptr;
    return count;
  }

  template <class T>
  static bool Contains(const Condition<T>& condition = {}, Ref<ILiveContent> original = {}) {
    for (const auto& each : all) {
      if (Match<T>(each, condition, original)) return true;
    }
    return false;
  }

  /// When the instance is registered: after `OnCreate`, before it is placed.
  virtual void Initialize() {}
  virtual void OnKill() {}

 private:
  friend class Content;

  static constexpr std::ptrdiff_t kUnasked = PTRDIFF_MIN;
  static constexpr std::ptrdiff_t kUnrelated = PTRDIFF_MAX;
  static constexpr std::size_t kNoIndex = SIZE_MAX;

  template <class T>
  static T* Match(const Ref<ILiveContent>& listed, const Condition<T>& condition,
                  const Ref<ILiveContent>& original) {
    ILiveContent* content = listed.Get();
    T* match = content ? content->As<T>() : nullptr;
    if (!match || (original && content->original_.Get() != &original->GetNode())) return nullptr;
    return !condition || condition(*match) ? match : nullptr;
  }

  /// A small number that stands for the instance's class.
  std::size_t ClassIndex() { return class_index_ != kNoIndex ? class_index_ : LookUpClassIndex(); }
  std::size_t LookUpClassIndex();

  Ref<Node> original_;
  std::size_t class_index_ = kNoIndex;
  bool killed_ = false;
};

/// Whether there is content and it is a `T`.
template <class T, class Held>
bool Is(const Ref<Held>& content) {
  return content && content->template Is<T>();
}

}  // namespace nestwell::inline Quorvin::inline GameCore
