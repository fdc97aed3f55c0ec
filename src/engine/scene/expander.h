#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/element.h"
#include "engine/scene/library.h"

namespace nestwell {

/// Turns templates, loops, conditions and styles into plain nodes and components (docs/scenes.md).
/// Its work is bounded, so a file from outside cannot make it run away. Throws `MarkupError`.
class Expander {
 public:
  explicit Expander(const Library& library) : library_(library) {}

  std::vector<Element> ExpandChildren(const Element& parent);

 private:
  struct Scope {
    std::map<std::string, std::string, std::less<>> variables;
    /// The nodes given to the template being expanded, until a `<children/>` takes them.
    std::vector<Element>* given = nullptr;
    int depth = 0;
  };

  std::vector<Element> ExpandChildren(const Element& parent, Scope scope);
  void Expand(const Element& source, const Scope& scope, std::vector<Element>& out);
  void ExpandLoop(const Element& loop, const Element& body, Scope scope, std::vector<Element>& out);
  std::vector<Element> ExpandTemplate(const Element& definition, Element use, int depth);
  Element Substituted(const Element& source, const Scope& scope);
  std::string Substituted(std::string_view text, const Scope& scope, const Element& where);
  void ApplyStyles(Element& element) const;
  void Spend(std::size_t bytes, const Element& where);

  const Library& library_;
  std::size_t spent_ = 0;
};

}  // namespace nestwell
