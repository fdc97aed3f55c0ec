#pragma once

#include <optional>

#include "economy/kit/glint_store.h"

// The rows of the kit's store. They look again whenever the item counters refresh. Their labels keep the
// original's texts, unless it sets `fillsLabels`.
namespace nestwell {

class Button;
class Image;
class Text;

class GlintStoreGroup : public Component {
 public:
  Ref<Text> title, description;
  bool fillsLabels = false;
  std::optional<GlintStore::Group> group;

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

  void Refresh();
};

/// Its button works only while the item is available and, if it costs gems, affordable.
class GlintStoreItem : public Component {
 public:
  Ref<Text> price;
  Ref<Button> purchaseButton;
  Ref<Image> icon;
  Ref<Text> title;
  /// The sign beside a price in gems.
  Ref<Node> coinIcon;
  bool fillsLabels = false;
  std::optional<GlintStore::Item> item;

  void Purchase();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

  void Refresh();
};

}  // namespace nestwell
