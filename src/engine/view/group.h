#pragma once

#include "engine/view/drawable.h"

namespace nestwell {

/// Fades, greys or mutes its node and everything below it.
class Group : public ViewModifier {
 public:
  float opacity = 1;
  bool grey = false;
  /// When false, the widgets inside still take hits but do not answer them.
  bool interactable = true;
  /// When false, hits pass through everything inside.
  bool blocks = true;

  void Modify(ViewState& state) const override;
  void Describe(Schema& schema) override;
};

/// Draws its node and everything below it as one, in tree order, at one place in the sorting order.
class SortingGroup : public ViewModifier {
 public:
  SortingLayer sortingLayer;
  int order = 0;

  void Modify(ViewState& state) const override;
  void Describe(Schema& schema) override;
};

/// Hides, and keeps hits from, whatever of its node's tree lies outside the node's upright rectangle.
class Mask : public ViewModifier {
 public:
  void Modify(ViewState& state) const override;
};

}  // namespace nestwell
