/*
 * Derives a product's id from its enumerator and uses it as the key for the text of a label.
 */
#include "economy/kit/iap_manager.h"

#include "engine/core/schema.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "platform/text/strings.h"

namespace nestwell {

// `_100gems_nestwell` becomes "100gemsnestwell"; the leading underscore is there because a C++
// name cannot begin with a digit.
std::string IAPManager::ProductId(IapIDs product) { return Strings::Replace(EnumName(product), "_", ""); }

void IAPButton::OnStart() {
  const std::string id = IAPManager::ProductId(iapID);
  Log::Info("Real id {}", id);
  if (!IAPManager::instance) return;
  const auto& texts = IAPManager::instance->localizedIap;
  // Without an entry the label keeps its text.
  if (const auto text = texts.find(id); text != texts.end()) Get<Text>()->SetText(text->second);
}

void IAPButton::Describe(Schema& schema) { schema.Field("iapID", iapID); }

}  // namespace nestwell
