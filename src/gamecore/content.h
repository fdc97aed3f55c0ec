#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/live_content.h"
#include "gamecore/mono_behaviour_assistant.h"
#include "gamecore/ordered_map.h"

namespace nestwell {
class FieldSource;
}

namespace nestwell::inline Quorvin::inline GameCore {

/// A folder of the tree in which originals are filed for editing.
struct TreeFolder {
  std::string path;
  std::string name;

  std::string fullPath() const { return path.empty() ? name : path + '/' + name; }
  void Describe(Schema& schema);
};

/// The registry of the kit's originals, by name and in a fixed order. Lookups give none for what is not
/// there, or when there is no registry; `Emit` throws for a name or a reference that is not the registry's.
class Content : public MonoBehaviourAssistant<Content> {
 public:
  struct Item {
    Ref<Node> item;
    std::string path;
  };

  template <class T>
  using Condition = ILiveContent::Condition<T>;

  std::vector<Item> cItems;
  std::vector<TreeFolder> categories;
  /// The optional features of this build.
  std::vector<std::string> SDSymbols;

  /// Makes number and date streams ignore the device's language.
  static void StartRuntime();

  /// Throws, and stays unbuilt, when two originals share a name.
  void Initialize();
  static bool IsInitialized() { return main && main->initialized; }

  // Originals

  static Ref<Node> GetPrefab(std::string_view key);

  template <class T>
  static Ref<T> GetPrefab(std::string_view key) {
    return PartOf<T>(GetPrefab(key));
  }

  template <class T>
  static std::vector<Ref<T>> GetPrefabList(const Condition<T>& condition = {}) {
    std::vector<Ref<T>> found;
    for (const auto& entry : Originals()) {
      const Ref<T> part = PartOf<T>(entry.second);
      if (part && (!condition || condition(*part))) found.push_back(part);
    }
    return found;
  }

  template <class T>
  static Ref<T> GetPrefab(const Condition<T>& condition = {}) {
    const auto found = GetPrefabList<T>(condition);
    return found.empty() ? Ref<T>() : found.front();
  }

  // Copies that are not listed as live content

  static Ref<Node> GetItem(std::string_view key);
  static Ref<Node> GetItem(std::string_view key, Vec2 position, float rotation = 0);

  template <class T>
  static Ref<T> GetItem(std::string_view key) {
    return PartOf<T>(GetItem(key));
  }

  template <class T>
  static Ref<T> GetItem(std::string_view key, Vec2 position) {
    return PartOf<T>(GetItem(key, position));
  }

  template <class T>
  static Ref<T> GetItem() {
    const Ref<T> first = GetPrefab<T>();
    return first ? Instantiate(first) : first;
  }

  // Live instances

  /// Copies the original that `reference` is or was made from; without one, the first that carries a `T`.
  template <class T>
  static Ref<T> Emit(Ref<T> reference = {}, Ref<Node> parent = {}) {
    if (!reference) reference = GetPrefab<T>();
    if (!main || !reference) return {};
    return Spawn<T>(OriginalOf(*reference), parent);
  }

  template <class T = ILiveContent>
  static Ref<T> Emit(std::string_view name) {
    return main ? Spawn<T>(OriginalNamed(name), {}) : Ref<T>();
  }

  /// Copies the first original that carries that very class and, unless `name` is empty, has that name.
  static Ref<ILiveContent> Emit(const ComponentType& refType, std::string_view name);

  void Describe(Schema& schema) override;

 protected:
  void OnCreate() override { Initialize(); }

 private:
  using Table = OrderedMap<std::string, Ref<Node>>;

  template <class T>
  static Ref<T> PartOf(const Ref<Node>& node) {
    return node ? node->Get<T>() : Ref<T>();
  }

  template <class T>
  static Ref<T> Spawn(Node& original, Ref<Node> parent) {
    const Ref<T> copy = original.Instantiate(parent)->template Get<T>();
    Enlist(*copy, original);
    return copy;
  }

  static const Table& Originals();
  static Node& OriginalOf(const ILiveContent& reference);
  static Node& OriginalNamed(std::string_view name);
  static void Enlist(ILiveContent& copy, Node& original);

  Table content;
  bool initialized = false;
};

/// A scene file names an item by its original alone.
void ReadField(Content::Item& value, const FieldSource& source);

}  // namespace nestwell::inline Quorvin::inline GameCore
