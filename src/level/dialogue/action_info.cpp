#include "level/dialogue/action_info.h"

#include <pugixml.hpp>

#include "engine/core/names.h"
#include "gamecore/format_error.h"
#include "level/dialogue/board_actions.h"
#include "level/dialogue/stage_actions.h"
#include "platform/log.h"

namespace nestwell {
namespace {

template <class... Actions>
std::unique_ptr<ActionInfo> MakeNamed(std::string_view name) {
  std::unique_ptr<ActionInfo> made;
  ((made = TypeName(typeid(Actions)) == name ? std::make_unique<Actions>() : std::move(made)), ...);
  return made;
}

}  // namespace

std::unique_ptr<ActionInfo> ActionInfo::Parse(pugi::xml_node element) {
  auto action =
      MakeNamed<ActionAddBomb, ActionCharacter, ActionDelay, ActionHelper, ActionHighlightSlots,
                ActionLimitInteraction, ActionSay, ActionSettings, ActionWaitNextMove>(element.name());
  try {
    if (!action) throw FormatError("there is no such action");
    action->Deserialize(element);
    return action;
  } catch (const FormatError& mistake) {
    Log::Warning("the dialogue skips its <{}>: {}", element.name(), mistake.what());
    return nullptr;
  }
}

pugi::xml_node ActionInfo::ToXML(const ActionInfo& action, pugi::xml_node parent) {
  const pugi::xml_node element = parent.append_child(TypeName(typeid(action)).c_str());
  action.Serialize(element);
  return element;
}

std::string ActionInfo::ToString() const {
  std::string name;
  for (const char letter : TypeName(typeid(*this)).substr(std::string_view("Action").size())) {
    if (!name.empty() && letter >= 'A' && letter <= 'Z') name += ' ';
    name += letter;
  }
  return name;
}

}  // namespace nestwell
