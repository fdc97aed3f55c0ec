/*
 * Mirrors the test store's open checkout on the sheet once per frame, and passes the player's
 * answer back to it.
 */
#include "economy/purchases/test_store_sheet.h"

#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "platform/services/test_store.h"

namespace nestwell {

using TestStore::Answer;

void TestStoreSheet::OnUpdate() {
  // Answered before the checkout is read below, so a cancelled one can vanish in the same frame.
  // IsActive still tells what the previous frame showed.
  if (sheet->IsActive() && Input::WasBackPressed()) TestStore::CloseCheckout(Answer::Cancel);
  const auto checkout = TestStore::OpenCheckout();
  sheet->SetActive(checkout.has_value());
  if (!checkout) return;
  // Has to follow the sheet's own look at the back key.
  Input::WithholdBack();
  title->SetText(checkout->product.title);
  price->SetText(checkout->product.price);
  whenForSale->SetActive(!checkout->owned);
  whenOwned->SetActive(checkout->owned);
}

void TestStoreSheet::Describe(Schema& schema) {
  schema.Field("sheet", sheet);
  schema.Field("title", title);
  schema.Field("price", price);
  schema.Field("whenForSale", whenForSale);
  schema.Field("whenOwned", whenOwned);
  schema.Action<Answer>("Answer", TestStore::CloseCheckout);
  schema.Action("PayAndQuit", [] {
    // Answers first, so the checkout is settled before the game quits.
    TestStore::CloseCheckout(Answer::PayWithoutDelivery);
    Engine::Quit();
  });
}

}  // namespace nestwell
