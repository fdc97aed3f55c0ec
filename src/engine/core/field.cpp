/*
 * Turns the text of a scene file into field values, and points references in a copied subtree at
 * the copies. FieldCodec picks the ReadField overload for a plain type, while structs go through
 * ReadStruct, which has them describe their fields to a Schema first. Whatever doesn't fit ends in
 * RejectField, which throws, so code after a call to it can rely on the check. The FieldSource
 * defaults serve bare text and refuse what needs a scene or an element.
 */
#include "engine/core/field.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/audio/sound.h"
#include "engine/core/schema.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"

namespace nestwell {
namespace {

// The whole text has to be the number: "12px" stops early, "1.5" as an int stops at the point, and
// a value out of range reports a failure. from_chars accepts "inf" and "nan" for floats, so
// isfinite turns those away.
template <class T>
T Number(std::string_view text) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (failure != std::errc() || stop != end || !std::isfinite(value)) {
    RejectField(text, std::is_integral_v<T> ? "a whole number" : "a number");
  }
  return value;
}

/// For sprites and sounds; an empty name is none.
template <class T>
T Resource(std::string_view name, std::string_view expected) {
  if (name.empty()) return {};
  T found = T::Find(name);
  if (!found) RejectField(name, expected);
  return found;
}

}  // namespace

// The pieces are views into the text, which must outlive them. " a, ,b" split at commas gives "a"
// and "b": the blank middle one is dropped.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The last piece has no separator after it, so the step of size + 1 is held to what is left.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    const auto first = piece.find_first_not_of(kBlanks);
    if (first != piece.npos)
      pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
  }
  return pieces;
}

void RejectField(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

// Each item is valid only during its visit, as the source around it is a temporary.
void FieldSource::ForEachItem(const std::function<void(const FieldSource&)>& visit) const {
  for (const std::string_view item : Pieces(Text(), ',')) visit(TextSource(item));
}

void FieldSource::ReadMembers(Schema& /*schema*/) const { RejectField(Text(), "an element with attributes"); }

Ref<Object> FieldSource::Resolve(bool (*)(Object&), const std::type_info&) const {
  RejectField(Text(), "a value: a reference needs a scene around it");
}

Actions FieldSource::Bind() const { RejectField(Text(), "a value: an action needs a scene around it"); }

void ReadField(bool& value, const FieldSource& source) {
  value = source.Text() == "true";
  // By now the value is false, which is right for "false" and an error for all other text.
  if (!value && source.Text() != "false") RejectField(source.Text(), "true or false");
}

void ReadField(int& value, const FieldSource& source) { value = Number<int>(source.Text()); }
void ReadField(std::int64_t& value, const FieldSource& source) {
  value = Number<std::int64_t>(source.Text());
}
void ReadField(float& value, const FieldSource& source) { value = Number<float>(source.Text()); }
void ReadField(double& value, const FieldSource& source) { value = Number<double>(source.Text()); }
void ReadField(std::string& value, const FieldSource& source) { value = source.Text(); }
void ReadField(Sprite& value, const FieldSource& source) {
  value = Resource<Sprite>(source.Text(), "a sprite");
}
void ReadField(Sound& value, const FieldSource& source) { value = Resource<Sound>(source.Text(), "a sound"); }

void ReadField(Vec2& value, const FieldSource& source) {
  const auto words = Pieces(source.Text(), ' ');
  if (words.empty() || words.size() > 2) RejectField(source.Text(), "one or two numbers");
  // With one word front and back are the same: "3" gives {3, 3}, "1 2" gives {1, 2}.
  value = {Number<float>(words.front()), Number<float>(words.back())};
}

void ReadField(Rect& value, const FieldSource& source) {
  const auto words = Pieces(source.Text(), ' ');
  if (words.size() != 4) RejectField(source.Text(), "four numbers");
  value = {{Number<float>(words[0]), Number<float>(words[1])},
           {Number<float>(words[2]), Number<float>(words[3])}};
}

void ReadField(Color& value, const FieldSource& source) {
  const auto words = Pieces(source.Text(), ' ');
  // Any other number of words skips the search and is refused below like an unknown name.
  const auto color = words.size() == 1 || words.size() == 2 ? Palette::Find(words[0]) : std::nullopt;
  if (!color) RejectField(source.Text(), "a colour");
  // A second word replaces the alpha, even one given in the colour itself.
  value = words.size() == 2 ? color->WithAlpha(Number<float>(words[1])) : *color;
}

// Null tells the Ref codec to leave a reference alone, so one to an object outside the subtree
// still points there from the copy.
Object* CopyOf(Lifetime original, const Copies& copies) {
  for (const auto& [from, to] : copies) {
    if (from->GetLifetime() == original) return to;
  }
  return nullptr;
}

void Relink(Actions& actions, const Copies& copies) {
  // Only target needs this; targetType names a class and holds for the copy as well.
  for (auto& call : actions.calls) FieldCodec<Ref<Object>>::Relink(call.target, copies);
}

// The schema's fields point into the value, so reading the members writes straight into the
// struct.
void ReadStruct(void* value, void (*describe)(void*, Schema&), const FieldSource& source) {
  Schema schema;
  describe(value, schema);
  source.ReadMembers(schema);
}

void RelinkStruct(void* value, void (*describe)(void*, Schema&), const Copies& copies) {
  Schema schema;
  describe(value, schema);
  // Each field goes through its own type's codec, so references inside lists and nested structs
  // are reached too.
  for (const auto& field : schema.Fields()) field.type->relink(field.value, copies);
}

}  // namespace nestwell
