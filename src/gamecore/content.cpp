/*
 * Builds a table from name to original node out of the listed items, then answers lookups and
 * makes copies from it. Lookups go through Originals, which builds the table on first need.
 * GetItem returns a bare copy, while Emit resolves an original, copies it through Spawn and has
 * Enlist record where the copy came from and list it as live.
 */
#include "gamecore/content.h"

#include <locale>

#include "engine/core/schema.h"

namespace nestwell::inline Quorvin::inline GameCore {

void TreeFolder::Describe(Schema& schema) {
  schema.Field("path", path);
  schema.Field("name", name);
}

void ReadField(Content::Item& value, const FieldSource& source) {
  FieldCodec<Ref<Node>>::Read(value.item, source);
  value.path = source.Text();
}

void Content::Describe(Schema& schema) {
  schema.Field("cItems", cItems);
  schema.Field("categories", categories);
  schema.Field("SDSymbols", SDSymbols);
}

// Streams take the global locale when constructed, so those made earlier keep theirs.
void Content::StartRuntime() { std::locale::global(std::locale::classic()); }

void Content::Initialize() {
  std::erase_if(cItems, [](const Item& each) { return !each.item; });
  // Built aside and moved in last, so that a throw on a duplicate name leaves the old table and
  // the flag as they were.
  Table built;
  for (const Item& each : cItems) {
    if (built.Contains(each.item->name)) throw std::logic_error("two originals are named " + each.item->name);
    built.Set(each.item->name, each.item);
  }
  content = std::move(built);
  initialized = true;
}

const Content::Table& Content::Originals() {
  static const Table none;
  if (!main) return none;
  if (!main->initialized) main->Initialize();
  return main->content;
}

Ref<Node> Content::GetPrefab(std::string_view key) { return Originals().Get(std::string(key)); }

Ref<Node> Content::GetItem(std::string_view key) {
  const Ref<Node> original = GetPrefab(key);
  return original ? original->Instantiate() : original;
}

Ref<Node> Content::GetItem(std::string_view key, Vec2 position, float rotation) {
  const Ref<Node> copy = GetItem(key);
  if (copy) {
    copy->SetPosition(position);
    copy->rotation = rotation;
  }
  return copy;
}

Ref<ILiveContent> Content::Emit(const ComponentType& refType, std::string_view name) {
  if (!main) return {};
  const Node* wanted = name.empty() ? nullptr : &OriginalNamed(name);
  // Makes a throwaway instance just to learn whether the class is live content.
  if (!dynamic_cast<ILiveContent*>(refType.make().get())) {
    throw std::invalid_argument("The ref type must be assignable from ILiveContent");
  }
  const auto original = GetPrefab<ILiveContent>([&](const ILiveContent& each) {
    return &each.Type() == &refType && (wanted == nullptr || wanted == &each.GetNode());
  });
  return Spawn<ILiveContent>(original->GetNode(), {});
}

Node& Content::OriginalOf(const ILiveContent& reference) {
  if (reference.original_) return *reference.original_;
  // A reference with no recorded original passes only if its node is itself the registered one;
  // merely sharing the name is not enough.
  if (GetPrefab(reference.Name()).Get() == &reference.GetNode()) return reference.GetNode();
  throw std::invalid_argument(
      "This is a wrong reference. Use only original references from Content manager or instances which was "
      "created by original reference.");
}

Node& Content::OriginalNamed(std::string_view name) {
  if (const Ref<Node> original = GetPrefab(name)) return *original;
  throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
}

void Content::Enlist(ILiveContent& copy, Node& original) {
  // Set before Add, whose call to Initialize may already ask for the original.
  copy.original_ = original;
  ILiveContent::Add(copy);
}

}  // namespace nestwell::inline Quorvin::inline GameCore
