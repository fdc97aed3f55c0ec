#pragma once

#include <string>
#include <vector>

#include "gamecore/mono_behaviour_assistant.h"

namespace nestwell {

/// The match-3 kit's own request for a rating, made on a page tagged "POPUP": at most once a run, only of a
/// player who has come some way, and never again after a yes.
class ServiceAssistant : public MonoBehaviourAssistant<ServiceAssistant> {
 public:
  bool rate_it_showen = false;

  static void OpenAppStore();
  static std::vector<std::string> RequriedLocalizationKeys();

  void Describe(Schema& schema) override;

 private:
  void OnCreate() override;

  Task AskOnPage(std::string page_name);
  bool MayAsk() const;
  static void RecordAnswer(int position);
};

}  // namespace nestwell
