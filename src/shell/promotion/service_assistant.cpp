/*
 * Waits for a popup page to settle, asks the rating question if the conditions hold, and stores
 * what the answer means for next time. A page event starts AskOnPage, which consults MayAsk and
 * passes the chosen position to RecordAnswer. The stored date and the rated flag carry over
 * between runs, while rate_it_showen stops a second question within one.
 */
#include "shell/promotion/service_assistant.h"

#include "base/analytics/glint_analytics.h"
#include "economy/profile/current_user.h"
#include "engine/core/schema.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "level/panel.h"
#include "level/question.h"
#include "match3/kit/localization_assistant.h"
#include "match3/kit/ui_assistant.h"
#include "match3/session/project.h"
#include "platform/device/links.h"
#include "platform/saves/persisted.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"
#include "platform/time/sane_time.h"

namespace nestwell {
namespace {

constexpr Persisted<bool> kRated{"rateit.rated"};
/// The ticks of a local time.
constexpr Persisted<std::string> kNextShow{"rateit.next_show"};
constexpr int kFirstLevel = 10;
constexpr double kEarliestSeconds = 15;

struct Answer {
  std::string_view name;
  int daysUntilNext;  ///< 0 for never
};

// The order must match the replies given to Question in AskOnPage, since an answer arrives as a
// position: 1 is "Later" and waits 1 day.
constexpr Answer kAnswers[] = {{"Yes", 0}, {"Later", 1}, {"No", 3}};
// Raise this along with any longer wait in kAnswers, as MayAsk uses it as the limit for a stored
// date.
constexpr TimeSpan kLongestWait = TimeSpan::FromDays(3);  ///< of the answers above

}  // namespace

void ServiceAssistant::OnCreate() {
  rate_it_showen = Prefs::GetInt("Rated") == 1;
  UIAssistant::onShowPage.Connect(this, [this](const UIAssistant::Page& page) {
    if (page.HasTag("POPUP")) StartTask(AskOnPage(page.name));
  });
}

// The name is taken by value because the task outlives the call that started it, and a reference
// to the page could dangle by then.
Task ServiceAssistant::AskOnPage(std::string page_name) {
  co_await NextFrame();
  co_await While([] { return CPanel::uiAnimation > 0; });
  // The page may have changed during the waits above.
  if (!UIAssistant::main->IsCurrentPage(page_name) || !MayAsk()) co_return;

  const auto phrase = LocalizationAssistant::Phrase;
  Question::main->Ask(phrase("rateit/title"), phrase("rateit/description"),
                      {phrase("rateit/yes"), phrase("rateit/later"), phrase("rateit/no")},
                      Question::Topic::Other);
  co_await While([] { return Question::main->Wait(); });
  RecordAnswer(Question::main->GetResult());
  rate_it_showen = true;
}

bool ServiceAssistant::MayAsk() const {
  const DateTime now = Clock::Now();
  // A missing or unreadable date becomes 0 ticks, which is long past, so it does not hold the
  // question back.
  const DateTime next_show(Numbers::ParseInt64(kNextShow.Get()).value_or(0));
  const bool waited = next_show <= now || !SaneTime::Scheduled(next_show, now, kLongestWait);
  return !rate_it_showen && !kRated && waited && CurrentUser::main &&
         CurrentUser::main->level() >= kFirstLevel && Time::Real() >= kEarliestSeconds;
}

void ServiceAssistant::RecordAnswer(int position) {
  std::string result = "Result:";
  // A position outside the table stores nothing, and is reported as a bare "Result:".
  if (position >= 0 && position < std::ssize(kAnswers)) {
    const Answer& answer = kAnswers[position];
    result += answer.name;
    if (answer.daysUntilNext == 0) {
      kRated = true;
    } else {
      kNextShow = Numbers::ToString(Clock::Now().AddDays(answer.daysUntilNext).Ticks());
    }
  }
  GlintAnalytics::Event("Rate It", GlintAnalytics::Keys{result});
}

std::vector<std::string> ServiceAssistant::RequriedLocalizationKeys() {
  return {"rateit/title", "rateit/description", "rateit/yes", "rateit/no", "rateit/later"};
}

void ServiceAssistant::OpenAppStore() {
  if (const std::string link = Project::main->internalAppLink(); !link.empty()) Links::Open(link);
}

void ServiceAssistant::Describe(Schema& schema) {
  Component::Describe(schema);
  schema.Action("OpenAppStore", OpenAppStore);
  schema.Action("Quit", Engine::Quit);
}

}  // namespace nestwell
