/*
 * Steps a chain of deals through counting launches, flagging, running and cooling down.
 * ProcessDeals walks the chain: a deal that has not started goes to CountLaunch, and one that is
 * running or cooling down is brought up to date by UpdateStatus. StartDeal only flags a deal; its
 * clock starts when the deal screen calls StartDealReal. A repeating timer calls RefreshStatus,
 * which stores the expiry flags that the next walk depends on. Each deal's progress is stored,
 * while the current numbers, dealEventsOn and countedLaunch last only for the run.
 */
#include "economy/deals/special_deals.h"

#include <algorithm>
#include <utility>

#include "base/saves/game_constants.h"
#include "economy/ads/ads_manager.h"
#include "economy/deals/special_deals_ui.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/input/input.h"
#include "platform/log.h"
#include "platform/time/lived_clock.h"
#include "platform/time/sane_time.h"
#include "rooms/game_manager.h"
#include "rooms/hud/ui_manager.h"

namespace nestwell {
namespace {

constexpr Persisted<int> kLaunchCount{"gameLaunchCountDeals"};
constexpr int kTestDurationSeconds = 120;
constexpr int kTestCoolDownSeconds = 2;

// The sign is written apart because a width of 2 would include it: -5 would come out as "-5"
// instead of "-05".
std::string TwoDigits(int number) { return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number)); }

std::string StatusText(TimeSpan left) {
  return fmt::format("{}:{}:{}:{}", TwoDigits(left.Days()), TwoDigits(left.Hours()),
                     TwoDigits(left.Minutes()), TwoDigits(left.Seconds()));
}

// Dates are kept as day, month, year, while FromParts takes the year first.
std::optional<DateTime> Midnight(const SpecialDeals::Date& date) {
  return DateTime::FromParts(date[2], date[1], date[0]);
}

bool IsRoomBeingCompleted() {
  if (GameManager::instance && GameManager::instance->IsRewardWaiting()) return true;
  return UIManager::instance && UIManager::instance->roomCompletePanel->IsActive();
}

/// False when there is no such deal, or it has started already.
bool StartClock(const std::vector<DealsInfo>& chain, int number) {
  if (std::cmp_greater_equal(number, chain.size()) || chain[number].StartedAt()) return false;
  chain[number].dealStartTime() = SaneTime::StoredText(LivedClock::UtcNow());
  return true;
}

int FirstRunning(const std::vector<DealsInfo>& chain) {
  const auto deal = std::ranges::find_if(chain, &DealsInfo::IsRunning);
  return deal == chain.end() ? -1 : static_cast<int>(deal - chain.begin());
}

}  // namespace

void SpecialDeals::OnCreate() { ClaimInstance(instance); }

void SpecialDeals::OnStart() {
  isTestMode = isTestMode || AdsManager::IsTesting();
  ++kLaunchCount;
  // OnUpdate can call OnStart again; without this a second timer would run beside the first.
  CancelInvoke("RefreshStatus");
  InvokeRepeating("RefreshStatus", 1, 1, [this] { RefreshStatus(); });
  if (isTestMode) ShortenDeals();
  // What follows takes the front and the back of the list, which needs at least one deal.
  if (allDeals.empty()) return;

  // The last deal is the sixth at half price.
  if (Prefs::GetInt("deal1_6") == 1 && Prefs::GetInt("deal2_6") == 1) {
    // With both offers of the sixth deal owned, its half-price twin counts as expired, and its
    // loop keys let the search below pass over it.
    for (const std::string& key : allDeals.back().conditionForSkippingThisDealOnLoop) Prefs::SetInt(key, 1);
    allDeals.back().dealExpired() = true;
  }
  // Searches from the back for the half-price deal that ends the loop. If deals 7, 8 and 9 are
  // half-price and both offers of 9 are done, 8 decides. When none is left, the first deal decides
  // instead.
  const auto last = std::find_if(allDeals.rbegin(), allDeals.rend(), [](const DealsInfo& deal) {
    return deal.is50PercentDeal && !deal.IsDoneForLoops();
  });
  if ((last == allDeals.rend() ? allDeals.front() : *last).dealExpired()) CompleteLoop();
}

void SpecialDeals::OnUpdate() {
  if (Input::WasKeyPressed("S")) RefreshStatus();
  // Repeats the start-up by hand. kLaunchCount rises again, but countedLaunch stays set, so no
  // deal gets a second launch in the same run.
  if (Input::WasKeyPressed("G")) {
    OnStart();
    ProcessDeals();
  }
}

// Replaces days and seconds only. Hours and minutes from the scene still count: 1 day and 2 hours
// become 2 hours and 2 minutes.
void SpecialDeals::ShortenDeals() {
  for (DealsInfo& deal : allDeals) {
    deal.durationDays = deal.coolDownDays = 0;
    deal.durationSeconds = kTestDurationSeconds;
    deal.coolDownSeconds = kTestCoolDownSeconds;
  }
}

void SpecialDeals::CompleteLoop() {
  GameConstants::SpecialDealsReset = 1;
  GameConstants::SpecialDealsCompleted = 1;
  ++GameConstants::SpecialDealsRepeatCounter;
  Log::Info("Deals repeat counter {}", GameConstants::SpecialDealsRepeatCounter.Get());
  for (const DealsInfo& deal : allDeals) {
    // Either kind of key settles an offer. A deal comes round again while at least one of its two
    // offers is unsettled; otherwise it keeps its expired flags.
    const auto is_done = [&deal](std::size_t offer) {
      return deal.HasSkipKey(offer) || deal.HasLoopKey(offer);
    };
    if (deal.is50PercentDeal && !(is_done(0) && is_done(1))) deal.Rearm();
  }
}

// The dates are meant in local time, so the clock is converted before comparing. A date that
// cannot be formed keeps the event closed, and the expiry of the last event deal closes it before
// the end date.
bool SpecialDeals::IsEventOpen() const {
  const auto start = Midnight(eventStartDate);
  const auto end = Midnight(eventEndDate);
  const DateTime now = LivedClock::UtcNow().ToLocalTime();
  return start && end && now >= *start && now <= *end && !eventDeals.empty() &&
         !eventDeals.back().dealExpired();
}

void SpecialDeals::ProcessDeals() {
  if (IsRoomBeingCompleted()) return;
  const bool event = IsEventOpen();
  // Once on, it keeps StartDeal and RefreshStatus on the event chain for this run, while the walk
  // below follows the window itself.
  dealEventsOn = dealEventsOn || event;

  const auto& chain = event ? eventDeals : allDeals;
  for (int i = 0; i < std::ssize(chain); ++i) {
    const DealsInfo& deal = chain[i];
    // A deal stays out of reach until the one before it has cooled down. Deals that have both
    // expired and cooled down fall through both branches below.
    if (i > 0 && !chain[i - 1].coolDownExpired()) continue;
    if (!deal.dealExpired() && !deal.StartedAt()) {
      CountLaunch(deal, i);
      if (i > 0) return;
    } else if (deal.IsRunning() || !deal.coolDownExpired()) {
      event ? GetEventDealStatus(i) : GetDealStatus(i);
    }
  }
}

// The exchange returns the old value, so only the first call in a run acts and later ones merely
// log. With dealStartLaunchCount at 2, the first two runs raise the count to 1 and 2, and the
// third flags the deal.
void SpecialDeals::CountLaunch(const DealsInfo& deal, int number) {
  const bool counted = std::exchange(countedLaunch, true);
  if (deal.dealLaunchCount() >= deal.dealStartLaunchCount) {
    Log::Info("Starting deal : {}", deal.dealName);
    if (!counted) StartDeal(number);
  } else if (!counted) {
    ++deal.dealLaunchCount();
    Log::Info("launch count : {} count : {}", deal.dealName, deal.dealLaunchCount().Get());
  }
}

void SpecialDeals::StartDeal(int /*dealNumber*/) {
  if (UIManager::instance) UIManager::instance->newDealNotification->SetActive(true);
  const auto& chain = dealEventsOn ? eventDeals : allDeals;
  for (int i = 0; i < std::ssize(chain); ++i) {
    if (chain[i].StartedAt()) continue;
    if (chain[i].IsSkipped()) {
      // A deal with nothing left to offer is closed on the spot, and the same pass goes on to the
      // next one.
      chain[i].Finish(LivedClock::UtcNow());
      continue;
    }
    (dealEventsOn ? currentEventDealNumber : currentDealNumber) = i;
    // Tells the deal screen to start the clock when it opens. Until then the deal has no start and
    // loses no time.
    GameConstants::ShouldStartDeal = 1;
    if (SpecialDealsUI::instance) SpecialDealsUI::instance->specialDeals->SetActive(true);
    return;
  }
}

// If the event deal does not exist or has started already, the regular deal is tried.
void SpecialDeals::StartDealReal() {
  if (dealEventsOn && StartClock(eventDeals, currentEventDealNumber)) return;
  StartClock(allDeals, currentDealNumber);
}

// Gives none for a number out of range, for a deal without a start and for one expired ahead of
// time; isDealOn then keeps its value.
std::optional<bool> SpecialDeals::UpdateStatus(const std::vector<DealsInfo>& chain, int number) {
  if (number < 0 || number >= std::ssize(chain)) return std::nullopt;
  const DealsInfo& deal = chain[number];
  const auto started = deal.StartedAt();
  if (!started) return std::nullopt;

  // A clock turned back makes no deal run for longer than it lasts.
  const TimeSpan left = std::min(*started + deal.Duration() - LivedClock::UtcNow(), deal.Duration());
  status = StatusText(left);
  timeLeft = left;
  // Take a deal of 24 hours with a cool-down of 2. After 25 hours left is -1 hour, so it has
  // expired, but -1 + 2 is above 0 and it is still cooling down. After 26 hours the sum is 0 and
  // the next deal may begin. With exactly 0 left it still runs.
  if (left < TimeSpan()) deal.dealExpired() = true;
  if (left + deal.CoolDown() <= TimeSpan()) deal.coolDownExpired() = true;
  // Marked as expired with time left: by a promo code, or before the clock was turned back.
  if (left >= TimeSpan() && deal.dealExpired()) return std::nullopt;

  const bool running = !deal.dealExpired();
  if (SpecialDealsUI::instance) SpecialDealsUI::instance->isDealOn = running;
  return running;
}

void SpecialDeals::GetDealStatus(int dealNumber) {
  currentDealNumber = dealNumber;
  UpdateStatus(allDeals, dealNumber);
}

void SpecialDeals::GetEventDealStatus(int dealNumber) {
  currentEventDealNumber = dealNumber;
  const auto running = UpdateStatus(eventDeals, dealNumber);
  // The button follows the deal only when UpdateStatus gave an answer; GetDealStatus does not
  // touch it.
  if (running && UIManager::instance) UIManager::instance->dealsButton->SetActive(*running);
}

void SpecialDeals::RefreshStatus() {
  dealEventsOn ? GetEventDealStatus(currentEventDealNumber) : GetDealStatus(currentDealNumber);
}

// Falls back on the regular chain when no event deal is running. The number does not say which of
// the two chains it belongs to.
int SpecialDeals::GetCurrentDealNumber() const {
  const int event_deal = dealEventsOn ? FirstRunning(eventDeals) : -1;
  return event_deal >= 0 ? event_deal : FirstRunning(allDeals);
}

void SpecialDeals::Describe(Schema& schema) {
  schema.Field("allDeals", allDeals);
  schema.Field("eventStartDate", eventStartDate);
  schema.Field("eventEndDate", eventEndDate);
  schema.Field("eventDeals", eventDeals);
  schema.Action("ProcessDeals", this, &SpecialDeals::ProcessDeals);
}

}  // namespace nestwell
