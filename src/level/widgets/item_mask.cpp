/*
 * Compares two values, each a plain number, a named reference or an item's stock, and passes the
 * outcome to a set of nodes. Refresh reads both sides anew at start and on each ItemCounter
 * signal, so nothing is cached between runs.
 */
#include "level/widgets/item_mask.h"

#include "economy/profile/current_user.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/button.h"
#include "match3/kit/item_counter.h"

namespace nestwell {

void ItemMask::Value::Describe(Schema& schema) {
  schema.Field("source", source);
  schema.Field("value", value);
  schema.Field("reference", reference);
  schema.Field("compareItemID", compareItemID);
}

void ItemMask::OnStart() {
  ItemCounter::refresh.Connect(this, &ItemMask::Refresh);
  Refresh();
}

int ItemMask::GetValue(const Value& value) {
  if (value.source == ComparisonSource::Item) return CurrentUser::main->Item(value.compareItemID);
  return value.source == ComparisonSource::Reference ? Reference::Get(value.reference) : value.value;
}

void ItemMask::Refresh() {
  const bool holds = Comparer::Holds(GetValue(A), mustBe, GetValue(B));
  if (allChild) {
    for (const Ref<Node>& child : GetNode().Children()) Apply(*child, holds);
  }
  for (const Ref<Node>& target : targets) Apply(*target, holds);
}

void ItemMask::Apply(Node& target, bool holds) const {
  if (action == ComparisonAction::Deactivate) {
    // Works both ways, despite the action's name: with A at 2, Less, and B at 3 the comparison
    // holds and the node is shown; once A reaches 3 it is hidden.
    target.SetActive(holds);
  } else if (const auto button = target.Get<Button>()) {
    button->interactable = holds;
  }
}

void ItemMask::Describe(Schema& schema) {
  schema.Field("A", A);
  schema.Field("mustBe", mustBe);
  schema.Field("B", B);
  schema.Field("allChild", allChild);
  schema.Field("targets", targets);
  schema.Field("action", action);
}

}  // namespace nestwell
