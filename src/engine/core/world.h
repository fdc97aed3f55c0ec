#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace nestwell {

/// Everything that is in a scene now, and the callbacks that are due to it.
class World {
 public:
  // Searches see active nodes only: the persistent ones first, then scene by scene in tree order.

  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const auto& scene : SceneRoots()) {
      const auto found = scene->GetAllInChildren<T>();
      all.insert(all.end(), found.begin(), found.end());
    }
    return all;
  }

  template <class T>
  static Ref<T> Find() {
    const auto all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  static Ref<Node> FindNode(std::string_view name);
  static void WalkActive(const std::function<void(Node&)>& visit);

  // For the engine itself.

  /// Each scene is a root node named after it; the first holds the persistent nodes.
  static const std::vector<std::unique_ptr<Node>>& SceneRoots();
  static Node& PersistentScene();
  /// The oldest scene that is loaded.
  static Node& MainScene();
  static void AddScene(std::unique_ptr<Node> root);

  static void RunStarts();
  static void RunUpdates();
  /// The soonest of the live components' `SecondsToChange`.
  static std::optional<double> SecondsToChange();
  static void RunLateUpdates();
  static void DestroyDoomed();
  /// Destroys every node, the persistent ones too.
  static void Clear();

  static void NotifyBack();
  static void NotifyFocus(bool focused);
  static void NotifyPause(bool paused);
  static void NotifyQuit();

 private:
  friend class Component;
  friend class Node;

  static void QueueStart(Component& component);
  static void Doom(Component& component);
  static void Doom(Node& node);
  static void RunEach(std::vector<Ref<Component>>& list, std::string_view during,
                      void (Component::*callback)(), bool Component::* stays);
  static void NotifyStarted(std::string_view during, const std::function<void(Component&)>& callback);
  static void Erase(Component& component);
  static void Erase(Node& node);
};

}  // namespace nestwell
