/*
 * Looks up an object's described actions and fields by name, and copies field values from
 * originals to their copies by describing both.
 */
#include "engine/core/schema.h"

#include "engine/core/component.h"

namespace nestwell {

std::optional<Schema::BoundAction> Schema::ActionOf(Object& object, std::string_view name) {
  Schema schema;
  schema.wanted_ = name;
  if (auto* component = dynamic_cast<Component*>(&object)) {
    schema.Action("SetEnabled", component, &Component::SetEnabled);
  }
  // Runs after the built-in `SetEnabled`, so an action of that name declared here replaces it.
  object.Describe(schema);
  return std::move(schema.action_);
}

const Schema::BoundField* Schema::FindField(std::string_view name) const {
  for (const BoundField& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

void CopyFields(const Copies& copies) {
  static Schema from;  // kept for their capacity: every chip that falls is a copy
  static Schema to;
  for (const auto& [original, copy] : copies) {
    from.fields_.clear();
    to.fields_.clear();
    original->Describe(from);
    copy->Describe(to);
    // Fields pair up by position, so both objects must describe the same ones in the same order.
    for (std::size_t i = 0; i < to.fields_.size(); ++i) {
      const Schema::BoundField& field = to.fields_[i];
      field.type->assign(field.value, from.fields_[i].value);
      field.type->relink(field.value, copies);
    }
  }
}

}  // namespace nestwell
