#pragma once

#include <vector>

#include "engine/core/schema.h"
#include "match3/board/slot_content.h"

namespace nestwell {

namespace BigObjectHelper {

/// Two by two, to the right of the anchor and above it.
std::vector<int2> DefaultShape();
/// Attaches the object to every cell of its shape, and lists those in `slots`.
void Setup(const Slot& anchor, std::vector<Ref<Slot>>& slots, ISlotContent& obj);

}  // namespace BigObjectHelper

/// A block or a modifier that is attached to every cell of its shape.
template <class Base>
class BigContent : public Base, public IBigObject {
 public:
  /// For level tools.
  Color editorColor;
  std::vector<Ref<Slot>> slots;

  const std::vector<Ref<Slot>>& GetSlots() const override { return slots; }
  std::vector<int2> Shape() const override { return BigObjectHelper::DefaultShape(); }
  Color GetEditorColor() const override { return editorColor; }

  void BigSetup(Slot& anchor) override {
    this->Setup(anchor);
    BigObjectHelper::Setup(anchor, slots, *this);
  }

  void Describe(Schema& schema) override {
    Base::Describe(schema);
    schema.Field("editorColor", editorColor);
  }
};

using IBigBlock = BigContent<IBlock>;
using IBigModifier = BigContent<ISlotModifier>;

}  // namespace nestwell
