#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/geometry.h"
#include "engine/core/names.h"
#include "engine/core/ref.h"

// How each kind of field is read from a scene file and carried into a copy. Besides the kinds here, a field
// can be a struct with `void Describe(Schema&)`, or any type with `static T Parse(std::string_view)`. A text
// that does not fit throws `std::invalid_argument`; the loader adds the file and line.
namespace nestwell {

struct Color;
class Sound;
class Sprite;

/// What a file says for one field.
class FieldSource {
 public:
  virtual ~FieldSource() = default;

  virtual std::string_view Text() const = 0;
  /// The entries of a list; in plain text, what stands between the commas.
  virtual void ForEachItem(const std::function<void(const FieldSource&)>& visit) const;
  virtual void ReadMembers(Schema& schema) const;
  /// The node that the text names, or the first of its components, that is accepted.
  virtual Ref<Object> Resolve(bool (*accepts)(Object&), const std::type_info& wanted) const;
  virtual Actions Bind() const;
};

/// A bare text, with no scene around it.
class TextSource final : public FieldSource {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  std::string_view Text() const override { return text_; }

 private:
  std::string_view text_;
};

/// Each object of a subtree with its copy.
using Copies = std::vector<std::pair<Object*, Object*>>;

/// Null for an object outside the subtree.
Object* CopyOf(Lifetime original, const Copies& copies);

[[noreturn]] void RejectField(std::string_view text, std::string_view expected);

void ReadField(bool& value, const FieldSource& source);
void ReadField(int& value, const FieldSource& source);
void ReadField(std::int64_t& value, const FieldSource& source);
void ReadField(float& value, const FieldSource& source);
void ReadField(double& value, const FieldSource& source);
void ReadField(std::string& value, const FieldSource& source);
/// "x y", or one number for both.
void ReadField(Vec2& value, const FieldSource& source);
/// "left bottom right top".
void ReadField(Rect& value, const FieldSource& source);
/// "#rrggbb", "#rrggbbaa" or a palette name, and after it, optionally, an opacity.
void ReadField(Color& value, const FieldSource& source);
void ReadField(Sprite& value, const FieldSource& source);
void ReadField(Sound& value, const FieldSource& source);
inline void ReadField(Actions& value, const FieldSource& source) { value = source.Bind(); }

void Relink(Actions& actions, const Copies& copies);

template <class T>
concept Described = requires(T& value, Schema& schema) { value.Describe(schema); };

template <class T>
concept Parsed = requires(std::string_view text) { T::Parse(text); };

void ReadStruct(void* value, void (*describe)(void*, Schema&), const FieldSource& source);
void RelinkStruct(void* value, void (*describe)(void*, Schema&), const Copies& copies);

template <class T>
struct FieldCodec {
  static void Describe(void* value, Schema& schema) { static_cast<T*>(value)->Describe(schema); }

  static void Read(T& value, const FieldSource& source) {
    if constexpr (std::is_enum_v<T>) {
      const auto named = EnumNamed<T>(source.Text());
      if (!named) RejectField(source.Text(), "a value of " + TypeName(typeid(T)));
      value = *named;
    } else if constexpr (Described<T>) {
      ReadStruct(&value, &Describe, source);
    } else if constexpr (Parsed<T>) {
      value = T::Parse(source.Text());
    } else {
      ReadField(value, source);
    }
  }

  /// Points references into the copied subtree at their copies.
  static void Relink(T& value, const Copies& copies) {
    if constexpr (Described<T>) {
      RelinkStruct(&value, &Describe, copies);
    } else if constexpr (std::same_as<T, Actions>) {
      nestwell::Relink(value, copies);
    }
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& value, const FieldSource& source) {
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    value = source.Resolve(accepts, typeid(T)).template As<T>();
  }
  static void Relink(Ref<T>& value, const Copies& copies) {
    if (Object* copy = CopyOf(value.GetLifetime(), copies)) value = Ref<Object>(copy).As<T>();
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& list, const FieldSource& source) {
    list.clear();
    source.ForEachItem([&list](const FieldSource& item) { FieldCodec<T>::Read(list.emplace_back(), item); });
  }
  static void Relink(std::vector<T>& list, const Copies& copies) {
    for (T& item : list) FieldCodec<T>::Relink(item, copies);
  }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(std::array<T, N>& list, const FieldSource& source) {
    std::vector<T> items;
    FieldCodec<std::vector<T>>::Read(items, source);
    if (items.size() != N) RejectField(source.Text(), "a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) list[i] = std::move(items[i]);
  }
  static void Relink(std::array<T, N>& list, const Copies& copies) {
    for (T& item : list) FieldCodec<T>::Relink(item, copies);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& value, const FieldSource& source) {
    FieldCodec<T>::Read(value.emplace(), source);
  }
  static void Relink(std::optional<T>& value, const Copies& copies) {
    if (value) FieldCodec<T>::Relink(*value, copies);
  }
};

/// A codec with its type erased. There is one for each type, so its address tells the type.
struct FieldType {
  void (*read)(void* value, const FieldSource& source);
  void (*assign)(void* value, const void* from);
  void (*relink)(void* value, const Copies& copies);
};

template <class T>
inline constexpr FieldType kFieldType{
    [](void* value, const FieldSource& source) { FieldCodec<T>::Read(*static_cast<T*>(value), source); },
    [](void* value, const void* from) { *static_cast<T*>(value) = *static_cast<const T*>(from); },
    [](void* value, const Copies& copies) { FieldCodec<T>::Relink(*static_cast<T*>(value), copies); }};

/// Reads a value from a bare text, as a scene file would give it.
template <class T>
T ParseField(std::string_view text) {
  T value{};
  FieldCodec<T>::Read(value, TextSource(text));
  return value;
}

/// The pieces between separators, trimmed; empty ones are left out.
std::vector<std::string_view> Pieces(std::string_view text, char separator);

}  // namespace nestwell
