/*
 * Builds a node tree from expanded elements in two passes. The constructor makes nodes and
 * components and records each with its element; BindFields then reads attributes and child
 * elements into their fields. A reference may therefore name a node further down the file.
 * Component fields are read through Source, which offers markup as text, list items, members,
 * references or actions. A rejected value travels up as an invalid_argument until Reading turns it
 * into an error with a place.
 */
#include "engine/scene/scene_builder.h"

#include <fmt/core.h>

#include "engine/core/component_types.h"
#include "engine/scene/originals.h"

namespace nestwell {
namespace {

struct Anchoring {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// Equal min and max pin to a point, while differing ones span an axis. The y axis grows upwards:
// top has y = 1.
constexpr Anchoring kAnchorings[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

void Anchor(Node& node, std::string_view name) {
  for (const Anchoring& anchoring : kAnchorings) {
    if (anchoring.name != name) continue;
    node.anchorMin = anchoring.min;
    node.anchorMax = anchoring.max;
    return;
  }
  RejectField(name, "an anchor");
}

/// Runs one step of reading, and gives what it rejects a file and a line.
template <class Step>
void Reading(const Element& element, std::string_view field, Step&& step) {
  // A MarkupError is no invalid_argument, so one raised by a nested Reading passes through and
  // keeps the place of the innermost element.
  try {
    step();
  } catch (const std::invalid_argument& rejection) {
    element.Fail(fmt::format("{} of <{}>: {}", field, element.tag, rejection.what()));
  }
}

void ReadInto(Schema& schema, std::string_view name, const FieldSource& source) {
  const auto* field = schema.FindField(name);
  if (field == nullptr) throw std::invalid_argument("there is no such field");
  field->type->read(field->value, source);
}

}  // namespace

/// A field as an attribute's text, or as an element of its own.
class SceneBuilder::Source final : public FieldSource {
 public:
  Source(const SceneBuilder& builder, Node& owner, std::string_view text, const Element* element = nullptr)
      : builder_(builder), owner_(owner), text_(text), element_(element) {}

  // The text is the value attribute, or empty without one; the child elements stay reachable
  // through the element.
  Source(const SceneBuilder& builder, Node& owner, const Element& element)
      : Source(builder, owner, element.Find("value") ? std::string_view(*element.Find("value")) : "",
               &element) {}

  std::string_view Text() const override { return text_; }

  void ForEachItem(const std::function<void(const FieldSource&)>& visit) const override {
    for (const std::string_view item : Pieces(text_, ',')) {
      if (item.ends_with("/*")) {
        ForEachIn(item.substr(0, item.size() - 2), visit);
      } else {
        visit(Source(builder_, owner_, item));
      }
    }
    // Items from the text come first, then one for each child element, whose own line is given for
    // a mistake in it.
    if (element_ == nullptr) return;
    for (const Element& item : element_->children) {
      Reading(item, "an entry", [&] { visit(Source(builder_, owner_, item)); });
    }
  }

  void ReadMembers(Schema& schema) const override {
    if (element_ == nullptr) return FieldSource::ReadMembers(schema);
    builder_.BindMembers(schema, owner_, *element_);
  }

  // The node itself is offered first and then its components in order, and the first one accepted
  // is taken. Empty text gives a null reference, unless the node is already known.
  Ref<Object> Resolve(bool (*accepts)(Object&), const std::type_info& wanted) const override {
    if (text_.empty() && known_ == nullptr) return {};
    Node& node = known_ != nullptr ? *known_ : builder_.ResolveNode(text_, owner_);
    if (accepts(node)) return node;
    for (const auto& component : node.Components()) {
      if (accepts(*component)) return *component;
    }
    throw std::invalid_argument(fmt::format("\"{}\" has no {}", node.name, TypeName(wanted)));
  }

  Actions Bind() const override {
    Actions actions;
    for (const auto call : Pieces(text_, ';')) actions.calls.push_back(builder_.ResolveCall(call, owner_));
    return actions;
  }

 private:
  /// "@folder/*" lists originals, "Name/*" a node's children.
  void ForEachIn(std::string_view container, const std::function<void(const FieldSource&)>& visit) const {
    const auto nodes = container.starts_with('@') ? Originals::InFolder(container.substr(1))
                                                  : builder_.ResolveNode(container, owner_).Children();
    for (const Ref<Node>& node : nodes) {
      Source item(builder_, owner_, node->name);
      // Pins the node itself, since its name alone could be ambiguous or, for an original, unknown
      // among this file's nodes.
      item.known_ = node.Get();
      visit(item);
    }
  }

  const SceneBuilder& builder_;
  Node& owner_;
  std::string_view text_;
  const Element* element_;
  Node* known_ = nullptr;
};

SceneBuilder::SceneBuilder(Node& parent, std::span<const Element> elements) {
  for (const Element& element : elements) {
    if (element.tag != "node")
      element.Fail(fmt::format("<{}> is neither a node nor a template", element.tag));
    MakeNode(parent, element);
  }
}

// Records a node before its children, so nodes_ is in file order. A node without a name attribute
// is filed under whatever name a new Node has.
void SceneBuilder::MakeNode(Node& parent, const Element& element) {
  Node& node = parent.Adopt(std::make_unique<Node>());
  if (const std::string* name = element.Find("name")) node.name = *name;
  nodes_.emplace_back(&node, &element);
  by_name_[node.name].push_back(&node);
  for (const Element& child : element.children) {
    if (child.tag == "node") {
      MakeNode(node, child);
    } else {
      MakeComponent(node, child);
    }
  }
}

void SceneBuilder::MakeComponent(Node& node, const Element& element) {
  const ComponentType* type = ComponentTypes::Find(element.tag);
  if (type == nullptr) element.Fail(fmt::format("<{}> is neither a component nor a template", element.tag));
  const std::string* enabled = element.Find("enabled");
  components_.emplace_back(&node.Attach(*type, enabled == nullptr || *enabled != "false"), &element);
}

void SceneBuilder::BindFields() {
  for (const auto& [node, element] : nodes_) BindNode(*node, *element);
  for (const auto& [component, element] : components_) {
    bool enabled = true;  // checked here, applied when the component was made
    Schema schema(*component);
    // Declares the name, so that the attribute is not turned away as an unknown field. The schema
    // refers to the local, which has to live until the binding below is done.
    schema.Field("enabled", enabled);
    BindMembers(schema, component->GetNode(), *element);
  }
}

void SceneBuilder::BindNode(Node& node, const Element& element) const {
  // Read first wherever it stands, so that another attribute setting the same anchors has the last
  // word.
  if (const std::string* anchor = element.Find("anchor")) {
    Reading(element, "anchor", [&] { Anchor(node, *anchor); });
  }
  Schema schema(node);
  for (const Element::Attribute& attribute : element.attributes) {
    if (attribute.name == "anchor") continue;
    Reading(element, attribute.name, [&] { ReadInto(schema, attribute.name, TextSource(attribute.value)); });
  }
}

void SceneBuilder::BindMembers(Schema& schema, Node& owner, const Element& element) const {
  // Attributes are read before child elements, so a field given both ways is read twice, from the
  // element last.
  for (const Element::Attribute& attribute : element.attributes) {
    Reading(element, attribute.name,
            [&] { ReadInto(schema, attribute.name, Source(*this, owner, attribute.value)); });
  }
  for (const Element& child : element.children) {
    Reading(child, "the content", [&] { ReadInto(schema, child.tag, Source(*this, owner, child)); });
  }
}

}  // namespace nestwell
