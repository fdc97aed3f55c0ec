/*
 * Shows a pressed pearl in the chain's colour and turns it back to Universal on release. It
 * listens to onStackCountChanged only while pressed; Destroying calls OnUnpress first, so a
 * collected pearl stops listening too.
 */
#include "match3/content/chips/pearl.h"

#include "match3/rules/chain/match_chain_rule.h"
#include "match3/session/project.h"
#include "match3/session/session_info.h"

namespace nestwell {

Task Pearl::Destroying() {
  OnUnpress();
  return InertChip::Destroying();
}

void Pearl::OnPress() {
  InertChip::OnPress();
  Project::onStackCountChanged.Connect(this, &Pearl::UpdateColor);
}

void Pearl::OnUnpress() {
  InertChip::OnUnpress();
  Project::onStackCountChanged.Disconnect(this);
  Repaint(*this, ItemColor::Universal);
}

void Pearl::UpdateColor() {
  if (const auto* rule = SessionInfo::current->rule->As<MatchChainRule>())
    Repaint(*this, rule->GetStackColor());
}

}  // namespace nestwell
