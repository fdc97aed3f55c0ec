#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/field.h"

namespace nestwell {

/// Collects what an object's `Describe` declares. A field that is not described cannot be set by a scene file
/// and starts from its default in a copy.
///
///     void Door::Describe(Schema& schema) {
///       schema.Field("speed", speed);
///       schema.Action("Open", this, &Door::Open);
///     }
class Schema {
 public:
  struct BoundField {
    std::string_view name;
    void* value;
    const FieldType* type;

    /// Null when the field is of another type.
    template <class T>
    T* As() const {
      return type == &kFieldType<T> ? static_cast<T*>(value) : nullptr;
    }
  };

  struct BoundAction {
    std::function<void(const FieldSource& argument)> run;
    /// Throws for an argument that does not fit; null when the action takes none.
    void (*check)(const FieldSource& argument) = nullptr;
  };

  Schema() = default;
  explicit Schema(Object& object) { object.Describe(*this); }

  static std::optional<BoundAction> ActionOf(Object& object, std::string_view name);

  /// The name must be a literal.
  template <class T>
  void Field(std::string_view name, T& value) {
    fields_.push_back({name, &value, &kFieldType<T>});
  }

  template <class... Args>
  void Field(std::string_view name, Event<Args...>& event) {
    Field(name, event.bound);
  }

  template <class T, class Base>
  void Action(std::string_view name, T* self, void (Base::*method)()) {
    Action(name, [self, method] { (self->*method)(); });
  }

  template <class T, class Base, class Argument>
  void Action(std::string_view name, T* self, void (Base::*method)(Argument)) {
    Action<std::remove_cvref_t<Argument>>(name, [self, method](Argument value) { (self->*method)(value); });
  }

  template <std::invocable Callback>
  void Action(std::string_view name, Callback callback) {
    if (name == wanted_) action_ = {[callback](const FieldSource&) { callback(); }};
  }

  /// `schema.Action<int>("Pick", [this](int index) { ... })`.
  template <class Argument, std::invocable<Argument> Callback>
  void Action(std::string_view name, Callback callback) {
    if (name != wanted_) return;
    action_ = {[callback](const FieldSource& source) { callback(ParseField<Argument>(source.Text())); },
               [](const FieldSource& source) { ParseField<Argument>(source.Text()); }};
  }

  std::span<const BoundField> Fields() const { return fields_; }
  /// Null when there is none of that name.
  const BoundField* FindField(std::string_view name) const;

 private:
  friend void CopyFields(const Copies& copies);

  std::vector<BoundField> fields_;
  std::string_view wanted_;
  std::optional<BoundAction> action_;
};

/// Gives each copy its original's described fields.
void CopyFields(const Copies& copies);

}  // namespace nestwell
