/*
 * Cuts bare names out of the text the compiler gives for types and enumerators. Enumerator names
 * carry no numbers there, so their values come from their place in the list.
 */
#include "engine/core/names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace nestwell {
namespace {

// The search runs leftwards from the first '<', so scopes inside template arguments are ignored:
// "a::Box<b::C>" gives "Box<b::C>".
std::string_view Unqualified(std::string_view name) {
  const auto scope = name.rfind(':', name.find('<'));
  return scope == std::string_view::npos ? name : name.substr(scope + 1);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> spelled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = spelled ? spelled.get() : type.name();
  if (name.ends_with('*')) name.remove_suffix(1);
  return std::string(Unqualified(name));
}

// The signature ends "[Values = <(Side)-1, Side::Right, Side::Top, (Side)2>]": a value that has no name is
// written as a cast.
detail::Enumerators detail::EnumeratorsInSignature(std::string_view signature) {
  constexpr std::string_view kOpening = "= <";
  std::string_view list = signature.substr(0, signature.rfind('>'));
  list.remove_prefix(list.find(kOpening) + kOpening.size());

  Enumerators found;
  for (int number = kLowestEnumerator;; ++number) {
    const auto comma = list.find(',');
    const std::string_view name = Unqualified(list.substr(0, comma));
    // The closing bracket marks a cast: "(a::Side)2" has become "Side)2" by now. It is skipped,
    // but `number` still advances.
    if (name.find(')') == std::string_view::npos) found.emplace_back(number, name);
    if (comma == std::string_view::npos) return found;
    list.remove_prefix(comma + 2);
  }
}

}  // namespace nestwell
