/*
 * Settles which profile to go on with when the device and an account each have one, and offers to
 * connect again. GetActualUser decides by itself where ObviousChoice finds an answer, and
 * otherwise puts both summaries to the player through Conflict. The questions share the one
 * Question panel: ask, wait until it is answered, then read the result.
 */
#include <fmt/core.h>

#include "base/time/true_time.h"
#include "economy/profile/current_user.h"
#include "level/online/online.h"
#include "level/question.h"
#include "match3/kit/localization_assistant.h"
#include "platform/text/cases.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"

namespace nestwell {
namespace {

constexpr auto Phrase = LocalizationAssistant::Phrase;

std::string SavedAt(const CurrentUser& user) {
  if (!user.lastSave) return "-";
  // The stored time is shifted by the zone for display only; the profile keeps its own value.
  const DateTime local = *user.lastSave + TrueTime::Zone();
  return fmt::format("{:02}.{:02}.{:04} {:02}:{:02}", local.Day(), local.Month(), local.Year(), local.Hour(),
                     local.Minute());
}

std::string Summary(CurrentUser& user, std::string_view label) {
  return fmt::format(
      "{} ({})\n{}\n<sprite=inline/IL_Gem> {}   <sprite=inline/IL_Spin> {}   <sprite=inline/IL_Life> {}",
      Cases::Upper(Phrase(label), Localization::CurrentLanguage().code), SavedAt(user),
      Strings::Replace(Phrase("level"), "{level}", std::to_string(user.level())), user.Item(ItemID::coin),
      user.Item(ItemID::spin), user.Item(ItemID::life));
}

Wait Answered() {
  return While([] { return Question::main->Wait(); });
}

/// Null when the player must choose.
Online::Profile ObviousChoice(const Online::Profile& offline, const Online::Profile& online) {
  if (!online) return offline;
  if (offline->userID.empty()) return online->IsEmpty() ? offline : offline->IsEmpty() ? online : nullptr;
  if (!offline->CompareTo(*online) || offline->hardwareID != online->hardwareID) return nullptr;
  // The device's profile wins only with a strictly later save; on equal times the account's is
  // taken.
  return online->lastSave && offline->lastSave > online->lastSave ? offline : online;
}

}  // namespace

std::vector<std::string> Online::RequriedLocalizationKeys() {
  return {"conflict/description", "conflict/online",     "conflict/offline", "conflict/title",
          "offline/title",        "offline/description", "offline/signin",   "offline/cancel"};
}

Task Online::GetActualUser(Profile offline, Profile online, ResultCallback done) {
  if (const Profile choice = ObviousChoice(offline, online)) {
    done({.result = choice});
  } else {
    co_await Conflict(online, offline, std::move(done));
  }
}

Task Online::Conflict(Profile cloud, Profile local, ResultCallback done) {
  std::string text = Phrase("conflict/description");
  text = Strings::Replace(text, "{online}", Summary(*cloud, "conflict/online"));
  text = Strings::Replace(text, "{offline}", Summary(*local, "conflict/offline"));
  // Topic::Other matters here: on the offer of moves, the third answer would start an ad instead
  // of cancelling.
  Question::main->Ask(Phrase("conflict/title"), text,
                      {Phrase("conflict/online"), Phrase("conflict/offline"), Phrase("cancel")},
                      Question::Topic::Other);
  co_await Answered();
  // The order must follow the answers above, as the button's index picks the entry: 0 the cloud
  // profile, 1 the local one, 2 an error without a profile.
  const Result by_answer[] = {{.result = cloud}, {.result = local}, {.error = "Canceled"}};
  done(by_answer[Question::main->GetResult()]);
}

Task Online::OfflineQuestion() {
  if (IsOnline()) co_return;
  Question::main->Ask(Phrase("offline/title"), Phrase("offline/description"),
                      {Phrase("offline/signin"), Phrase("offline/cancel")}, Question::Topic::Other);
  co_await Answered();
  // Answer 0 is the sign-in button; the other just closes the question.
  if (Question::main->GetResult() == 0) co_await Connect();
}

}  // namespace nestwell
