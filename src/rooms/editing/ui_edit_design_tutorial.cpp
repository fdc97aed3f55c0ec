/*
 * Walks a fixed table of remarks, one for each continue action. Enabling the component runs the
 * current step; OnContinue advances tutorialStep and runs the next. Each run within the table sets
 * the texts, shows the step's cover if it has one and reports its analytics, while running past
 * the end records completion and hides the node.
 */
#include "rooms/editing/ui_edit_design_tutorial.h"

#include <array>

#include "base/analytics/events_helper.h"
#include "base/saves/game_constants.h"
#include "engine/core/node.h"
#include "engine/core/schema.h"
#include "engine/ui/text.h"

namespace nestwell {
namespace {

struct Step {
  const char* dialogue;
  Ref<Node> UIEditDesignTutorial::* cover = nullptr;
  std::string_view event;
  /// Sent along with the first, under the same guard.
  std::string_view secondEvent;
};

constexpr std::array kSteps{
    Step{"Tutorial/hostDialogue5", nullptr, "tutorialEDM01", "tutorialEDM02"},
    Step{"Tutorial/hostDialogue6", &UIEditDesignTutorial::tutorialCover3, "tutorialEDM03"},
    Step{"Tutorial/hostDialogue7", &UIEditDesignTutorial::tutorialCover1, "tutorialEDM04"},
    Step{"Tutorial/hostDialogue8", &UIEditDesignTutorial::tutorialCover2, "tutorialEDM05"},
    Step{"Tutorial/hostDialogue9"},
};

// The event name doubles as the Prefs key read here. The early return also covers secondEvent,
// which goes out through plain LogEvent.
void ReportOnce(const Step& step) {
  if (step.event.empty() || Prefs::GetInt(step.event) == 1) return;
  EventsHelper::LogEventOnce(step.event, step.event);
  if (!step.secondEvent.empty()) EventsHelper::LogEvent(step.secondEvent);
}

}  // namespace

void UIEditDesignTutorial::OnContinue() {
  ++tutorialStep;
  RunStep();
}

void UIEditDesignTutorial::RunStep() {
  // Five steps have indices 0 to 4, so the fifth OnContinue makes tutorialStep 5 and ends here
  // before the table is read.
  if (tutorialStep >= std::ssize(kSteps)) {
    GameConstants::EditDesignTutorialComplete = true;
    return SetActive(false);
  }
  const Step& step = kSteps[tutorialStep];
  titleTextElement->SetTerm("Tutorial/hostCharacterName");
  dialogueTextElement->SetTerm(step.dialogue);
  // All three are set on each step, so the previous cover goes off; a null cover hides them all.
  for (const auto& cover : {tutorialCover1, tutorialCover2, tutorialCover3}) {
    cover->SetActive(step.cover != nullptr && cover == this->*step.cover);
  }
  ReportOnce(step);
}

void UIEditDesignTutorial::Describe(Schema& schema) {
  schema.Field("titleTextElement", titleTextElement);
  schema.Field("dialogueTextElement", dialogueTextElement);
  schema.Field("tutorialCover1", tutorialCover1);
  schema.Field("tutorialCover2", tutorialCover2);
  schema.Field("tutorialCover3", tutorialCover3);
  schema.Action("OnContinue", this, &UIEditDesignTutorial::OnContinue);
}

}  // namespace nestwell
