/*
 * Rewrites an element tree into one without conditions, loops, template uses and styles. Expand
 * handles one element: it tests the conditions, substitutes variables, then runs a loop, places
 * the nodes given to a template, or expands the children and the template of that tag. Loops and
 * templates come back through the private ExpandChildren, which adds to the depth, and the work is
 * charged to one budget for the life of the expander. Styles are laid on last, over the finished
 * tree.
 */
#include "engine/scene/expander.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/field.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr int kDeepest = 96;
// Compared with last minus first, so "1..1001" still passes and gives 1001 rows.
constexpr int kLongestRange = 1000;
constexpr int kMostStyles = 32;
constexpr std::size_t kBudgetBytes = 12 << 20;

void Append(std::vector<Element>& list, std::vector<Element> more) {
  std::move(more.begin(), more.end(), std::back_inserter(list));
}

// An equality compares trimmed text, and two empty sides are equal, so "$x==" tests for an empty
// x. Without "==", even "0" counts as true.
bool IsTrue(std::string_view condition) {
  if (const auto sign = condition.find("=="); sign != condition.npos) {
    return Strings::Trim(condition.substr(0, sign)) == Strings::Trim(condition.substr(sign + 2));
  }
  return !condition.empty() && condition != "false";
}

/// "1..3", "a b c", or for several variables "a 1; b 2".
std::vector<std::string> RowsOf(const Element& loop, std::size_t variable_count) {
  const std::string& list = loop.Require("in");
  const auto dots = list.find("..");
  if (dots == list.npos) return Strings::SplitTrimmed(list, variable_count > 1 ? ';' : ' ');

  const auto first = Numbers::ParseInt(list.substr(0, dots));
  const auto last = Numbers::ParseInt(list.substr(dots + 2));
  // The difference and the counter are 64-bit, so a range near the limits of int does not
  // overflow. A range that ends below its start gives no rows.
  if (!first || !last || std::int64_t{*last} - *first > kLongestRange) loop.Fail("the range is not usable");
  std::vector<std::string> rows;
  for (std::int64_t number = *first; number <= *last; ++number) rows.push_back(std::to_string(number));
  return rows;
}

// Searches depth first, so the first match in file order wins. The parent itself is not a
// candidate, and components are not entered.
Element* FindNode(Element& parent, std::string_view name) {
  for (Element& child : parent.children) {
    if (child.tag != "node") continue;
    if (const std::string* own = child.Find("name"); own != nullptr && *own == name) return &child;
    if (Element* inner = FindNode(child, name)) return inner;
  }
  return nullptr;
}

/// Lays attributes, components and `<edit>`s over an expanded element. It then counts as written at the
/// place of the changes, which is where a mistake is likeliest.
void Merge(Element& target, Element changes) {
  for (auto& [name, value] : changes.attributes) target.Set(name, std::move(value));
  target.file = changes.file;
  target.line = changes.line;
  for (Element& change : changes.children) {
    Element* existing = nullptr;
    if (change.tag == "edit") {
      existing = FindNode(target, change.Require("node"));
      if (existing == nullptr) change.Fail("the template has no such node");
      // The attribute only addressed the edit; left in, it would be merged into the target as a
      // field.
      std::erase_if(change.attributes, [](const auto& each) { return each.name == "node"; });
    } else if (target.tag == "node" && change.tag != "node") {
      // A component the node already has is changed in place, so a use can adjust what the
      // template set up. Without a match the child is added.
      const auto same = std::find_if(target.children.begin(), target.children.end(),
                                     [&](const Element& each) { return each.tag == change.tag; });
      if (same != target.children.end()) existing = &*same;
    }
    if (existing != nullptr) {
      Merge(*existing, std::move(change));
    } else {
      target.children.push_back(std::move(change));
    }
  }
}

}  // namespace

std::vector<Element> Expander::ExpandChildren(const Element& parent) {
  std::vector<Element> expanded = ExpandChildren(parent, {});
  for (Element& element : expanded) ApplyStyles(element);
  return expanded;
}

std::vector<Element> Expander::ExpandChildren(const Element& parent, Scope scope) {
  if (++scope.depth > kDeepest) parent.Fail("nested too deeply; does a template use itself?");
  std::vector<Element> expanded;
  for (const Element& child : parent.children) Expand(child, scope, expanded);
  return expanded;
}

void Expander::Expand(const Element& source, const Scope& scope, std::vector<Element>& out) {
  Spend(sizeof(Element), source);
  // Conditions are judged before the other attributes are substituted and the children expanded. A
  // branch not taken may thus name unknown variables, and a template that uses itself can come to
  // an end.
  if (const auto* wanted = source.Find("if"); wanted && !IsTrue(Substituted(*wanted, scope, source))) return;
  if (const auto* barred = source.Find("unless"); barred && IsTrue(Substituted(*barred, scope, source)))
    return;

  Element element = Substituted(source, scope);
  // The substituted copy has no children, so the loop takes its body from the source and expands
  // it anew for each row.
  if (element.tag == "for") return ExpandLoop(element, source, scope, out);
  if (element.tag == "children") {
    if (scope.given == nullptr) source.Fail("<children/> belongs in a template");
    // The exchange empties the list, so the same nodes are not placed twice, even when the
    // placeholder is met again in a loop.
    return Append(out, std::exchange(*scope.given, {}));
  }

  element.children = ExpandChildren(source, scope);
  if (const Element* definition = library_.FindTemplate(element.tag)) {
    Append(out, ExpandTemplate(*definition, std::move(element), scope.depth));
  } else {
    out.push_back(std::move(element));
  }
}

// With the variables "n k" and the list "a 1; b 2", the body runs with n = a, k = 1, index = 0 and
// then with n = b, k = 2, index = 1. The scope is a copy, so the variables end with the loop. A
// variable named index hides the counter.
void Expander::ExpandLoop(const Element& loop, const Element& body, Scope scope, std::vector<Element>& out) {
  const auto names = Strings::SplitTrimmed(loop.Require("var"), ' ');
  int index = 0;
  for (const std::string& row : RowsOf(loop, names.size())) {
    Spend(sizeof(Element), loop);
    const auto values = Strings::SplitTrimmed(row, ' ');
    if (values.size() != names.size())
      loop.Fail(fmt::format("\"{}\" is not one word for each variable", row));
    scope.variables["index"] = std::to_string(index++);
    for (std::size_t i = 0; i < names.size(); ++i) scope.variables[names[i]] = values[i];
    Append(out, ExpandChildren(body, scope));
  }
}

// The definition's attributes are the parameters and their defaults, and the body sees these but
// no variables from around the use. Other attributes, components and nodes not placed by the body
// are merged into the single root.
std::vector<Element> Expander::ExpandTemplate(const Element& definition, Element use, int depth) {
  std::vector<Element> given;
  // Carries on from the depth of the use, so endless self-use runs into the limit.
  Scope scope{.given = &given, .depth = depth};
  for (const auto& [name, fallback] : definition.attributes) {
    // An argument that substitution left empty was dropped before this point, so it takes the
    // default too.
    const std::string* value = use.Find(name);
    scope.variables[name] = value != nullptr ? *value : fallback;
  }
  std::erase_if(use.attributes, [&](const auto& each) { return definition.Find(each.name) != nullptr; });
  for (Element& child : std::exchange(use.children, {})) {
    (child.tag == "node" ? given : use.children).push_back(std::move(child));
  }

  std::vector<Element> expanded = ExpandChildren(definition, scope);
  Append(given, std::move(use.children));  // nodes first, so that an <edit> can reach them
  use.children = std::move(given);
  if (expanded.size() == 1) {
    Merge(expanded.front(), std::move(use));
  } else if (!use.attributes.empty() || !use.children.empty()) {
    use.Fail("only a template with one root takes more than its parameters");
  }
  return expanded;
}

// An attribute that a variable leaves empty is left out, so that its field keeps its default.
Element Expander::Substituted(const Element& source, const Scope& scope) {
  Element element{.tag = source.tag, .file = source.file, .line = source.line};
  for (const auto& [name, text] : source.attributes) {
    if (name == "if" || name == "unless") continue;
    std::string value = Substituted(text, scope, source);
    if (!value.empty() || text.empty()) element.attributes.push_back({name, std::move(value)});
  }
  return element;
}

std::string Expander::Substituted(std::string_view text, const Scope& scope, const Element& where) {
  Spend(text.size(), where);
  std::string result;
  for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    const bool braced = text.starts_with('{');
    // A dollar sign with neither a letter nor a brace after it is plain text, so "$5" stays as it
    // is.
    if (!braced && (text.empty() || std::isalpha(static_cast<unsigned char>(text.front())) == 0)) {
      result += '$';
      continue;
    }
    const auto end =
        std::find_if_not(text.begin() + braced, text.end(), [](unsigned char c) { return std::isalnum(c); });
    const std::string_view name(text.begin() + braced, end);
    const auto variable = scope.variables.find(name);
    if (variable == scope.variables.end()) where.Fail(fmt::format("there is no variable \"{}\"", name));
    Spend(variable->second.size(), where);
    // The value goes to the result and not back into the text, so a dollar sign inside it is not
    // expanded again. With n = 3, "x${n}y" drops the name and two braces, 1 + 2 characters, and
    // ends as "x3y".
    result += variable->second;
    text.remove_prefix(std::min(name.size() + (braced ? 2 : 0), text.size()));
  }
  return result += text;
}

// The element's own attributes win over its styles, a later style over an earlier, a style over its base.
void Expander::ApplyStyles(Element& element) const {
  for (Element& child : element.children) ApplyStyles(child);
  const std::string* names = element.Find("style");
  if (names == nullptr) return;

  // Works as a stack: the last name is taken first, then its base, then the names before it, and
  // an attribute once set is not replaced. With "a b", b wins over its base, and that base over a.
  auto pending = Strings::SplitTrimmed(*names, ' ');
  for (int applied = 0; !pending.empty(); ++applied) {
    const Element* style = library_.FindStyle(pending.back());
    if (style == nullptr) element.Fail(fmt::format("there is no style \"{}\"", pending.back()));
    if (applied > kMostStyles) element.Fail("too many styles; is one based on itself?");
    pending.pop_back();
    for (const auto& [name, value] : style->attributes) {
      if (name == "style") pending.push_back(value);
      if (name != "name" && element.Find(name) == nullptr) element.Set(name, value);
    }
  }
  std::erase_if(element.attributes, [](const auto& each) { return each.name == "style"; });
}

// The sum only grows. Depth alone is no bound on the work: ten nested loops of ten rows each would
// make ten billion elements at a modest depth.
void Expander::Spend(std::size_t bytes, const Element& where) {
  spent_ += bytes;
  if (spent_ > kBudgetBytes) where.Fail("the file expands beyond all reason");
}

}  // namespace nestwell
