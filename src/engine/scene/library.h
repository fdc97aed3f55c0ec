#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/element.h"

namespace nestwell {

/// Templates and styles by name: those of one file, in front of the shared ones.
class Library {
 public:
  /// What the files under `templates/` define; their colours go to the `Palette`. Read once.
  static const Library& Shared();

  /// Takes the definitions out of a file's root.
  Library(Element& root, const Library* outer);

  /// Null when there is none.
  const Element* FindTemplate(std::string_view tag) const;
  const Element* FindStyle(std::string_view name) const;

 private:
  using Definitions = std::map<std::string, Element, std::less<>>;

  Library() = default;
  void TakeDefinitions(Element& root);

  const Library* outer_ = nullptr;
  Definitions templates_;
  Definitions styles_;
};

}  // namespace nestwell
