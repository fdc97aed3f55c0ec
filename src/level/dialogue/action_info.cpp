/*
 * Turns dialogue steps into XML elements and back, using the class name as the element name. Parse
 * finds the class in the list from types, makes an empty action and lets it read its own element;
 * ToXML goes the other way.
 */
#include "level/dialogue/action_info.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/names.h"
#include "gamecore/format_error.h"
#include "level/dialogue/board_actions.h"
#include "level/dialogue/stage_actions.h"
#include "platform/log.h"

namespace nestwell {
namespace {

template <class... Actions>
void RegisterActions() {
  (Utils::RegisterInheritor<ActionInfo, Actions>(), ...);
}

}  // namespace

const std::vector<ActionInfo::Type>& ActionInfo::types() {
  // Runs on each call, so repeated registration must leave the list unchanged: Parse holds an
  // iterator into it while calling types again. An action class missing here cannot be read from a
  // script.
  RegisterActions<ActionAddBomb, ActionCharacter, ActionDelay, ActionHelper, ActionHighlightSlots,
                  ActionLimitInteraction, ActionSay, ActionSettings, ActionWaitNextMove>();
  return Utils::FindInheritorTypes<ActionInfo>();
}

std::unique_ptr<ActionInfo> ActionInfo::Parse(pugi::xml_node element) {
  const auto type = std::ranges::find(types(), element.name(), &Type::name);
  try {
    // Thrown inside the try so that an unknown name ends like an unreadable element, with a
    // warning and null.
    if (type == types().end()) throw FormatError("there is no such action");
    auto action = type->make();
    action->Deserialize(element);
    return action;
  } catch (const FormatError& mistake) {
    Log::Warning("the dialogue skips its <{}>: {}", element.name(), mistake.what());
    return nullptr;
  }
}

pugi::xml_node ActionInfo::ToXML(const ActionInfo& action, pugi::xml_node parent) {
  // `typeid` on the reference gives the actual class, so the element carries the name that Parse
  // looks for.
  const pugi::xml_node element = parent.append_child(TypeName(typeid(action)).c_str());
  action.Serialize(element);
  return element;
}

std::string ActionInfo::name() const {
  std::string words;
  // Cuts the prefix: ActionAddBomb leaves AddBomb, where A gets no space because nothing precedes
  // it and B does, giving "Add Bomb".
  for (const char letter : TypeName(typeid(*this)).substr(std::string_view("Action").size())) {
    if (!words.empty() && letter >= 'A' && letter <= 'Z') words += ' ';
    words += letter;
  }
  return words;
}

}  // namespace nestwell
