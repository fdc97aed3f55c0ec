#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace nestwell {

/// Lets its node be found by a tag, active or not, from when it joins a scene until it is destroyed.
class ObjectTag : public Component {
 public:
  std::string tag;

  /// In the order they registered.
  static std::vector<Ref<Node>> Get(std::string_view tag);
  static Ref<Node> GetFirst(std::string_view tag);
  static Ref<Node> GetRandom(std::string_view tag);

  /// Each tagged node's `T`, or none where it has no such component.
  template <class T>
  static std::vector<Ref<T>> Get(std::string_view tag) {
    std::vector<Ref<T>> all;
    for (const Ref<Node>& node : Get(tag)) all.push_back(ComponentOf<T>(node));
    return all;
  }
  template <class T>
  static Ref<T> GetFirst(std::string_view tag) {
    return ComponentOf<T>(GetFirst(tag));
  }
  template <class T>
  static Ref<T> GetRandom(std::string_view tag) {
    return ComponentOf<T>(GetRandom(tag));
  }

  void Describe(Schema& schema) override;

 private:
  void OnAttach() override;

  template <class T>
  static Ref<T> ComponentOf(const Ref<Node>& node) {
    return node ? node->Get<T>() : Ref<T>();
  }

  /// The tag it registered under.
  std::string _tag;
};

}  // namespace nestwell
