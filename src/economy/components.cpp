/*
 * Registers the economy's component types, from ads and deals to lives, the piggy bank and the
 * store, through one call of ComponentTypes::Register for each. No call depends on a condition, so
 * the test overlay and the test store sheet are registered along with the rest. A new component
 * needs a line in the list and its header among the includes, since each call names the class
 * itself.
 */
#include "economy/ads/ad_wrappers.h"
#include "economy/ads/ads_manager.h"
#include "economy/ads/test_ad_overlay.h"
#include "economy/deals/special_deals.h"
#include "economy/deals/special_deals_ui.h"
#include "economy/gem_price_look.h"
#include "economy/kit/advertising.h"
#include "economy/kit/glint_store.h"
#include "economy/kit/glint_store_views.h"
#include "economy/kit/iap_manager.h"
#include "economy/lives/energy_manager.h"
#include "economy/lives/update_lives.h"
#include "economy/piggy/piggy_bank_manager.h"
#include "economy/piggy/piggy_bank_match3_ui.h"
#include "economy/piggy/piggy_bank_ui.h"
#include "economy/profile/profile_assistant.h"
#include "economy/purchases/generic_iap_manager.h"
#include "economy/purchases/test_store_sheet.h"
#include "economy/store/store.h"
#include "engine/core/component_types.h"

namespace nestwell {

using ComponentTypes::Register;

void RegisterEconomyComponents() {
  // In alphabetical order.
  Register<AdmobManager>();
  Register<AdsManager>();
  Register<Advertising>();
  Register<AppLovinManager>();
  Register<ChartboostManager>();
  // An empty class declared in special_deals.h, not in a header of its own. It has no behaviour,
  // but it is a component type too.
  Register<DealsManager>();
  Register<EnergyManager>();
  Register<GemPriceLook>();
  Register<GenericIAPManager>();
  Register<GlintStore>();
  Register<GlintStoreGroup>();
  Register<GlintStoreItem>();
  Register<IAPButton>();
  Register<IAPManager>();
  Register<LocalizedPrice>();
  Register<NextLifeLabel>();
  Register<LifePriceLabel>();
  Register<PiggyBankManager>();
  Register<PiggyBankMatch3AudioHandler>();
  Register<PiggyBankMatch3UI>();
  Register<PiggyBankUI>();
  Register<ProfileAssistant>();
  Register<SamsungGenericIAP>();
  Register<SpecialDeals>();
  Register<SpecialDealsUI>();
  Register<Store>();
  Register<TestAdOverlay>();
  Register<TestStoreSheet>();
  Register<UnityAdsManager>();
  Register<UpdateLives>();
}

}  // namespace nestwell
