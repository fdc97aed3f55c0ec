/*
 * Holds the names of the sorting layers, back to front, and turns a name into a rank counted from
 * "Default".
 */
#include "engine/view/drawable.h"

#include <algorithm>

#include "engine/core/schema.h"

namespace nestwell {
namespace {

std::vector<std::string> layer_names{"Default"};

}  // namespace

void SortingLayer::Define(std::vector<std::string> names) { layer_names = std::move(names); }

SortingLayer SortingLayer::Parse(std::string_view name) {
  const auto place = std::find(layer_names.begin(), layer_names.end(), name);
  if (place == layer_names.end()) RejectField(name, "a sorting layer");
  // With "Back", "Default", "Front" the ranks are -1, 0 and 1. The names must include "Default"
  // for this to hold.
  return {static_cast<int>(place - std::find(layer_names.begin(), layer_names.end(), "Default"))};
}

void Drawable::Describe(Schema& schema) {
  schema.Field("color", color);
  schema.Field("sortingLayer", sortingLayer);
  schema.Field("order", order);
}

}  // namespace nestwell
