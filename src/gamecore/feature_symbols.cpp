/*
 * On creation, SDSMask checks its requirements against Content::SDSymbols and destroys its node if
 * one is missing.
 */
#include "gamecore/feature_symbols.h"

#include "engine/core/schema.h"
#include "gamecore/content.h"
#include "gamecore/utils.h"
#include "platform/log.h"

namespace nestwell::inline Quorvin::inline GameCore {

void SDSMask::Describe(Schema& schema) { schema.Field("requirements", requirements); }

void SDSMask::OnCreate() {
  // Comes first, since the check below reads main; with no registry the node stays.
  if (!Content::main) {
    Log::Error("Content manager is not found");
    return;
  }
  const auto missing = [](const std::string& symbol) {
    return !Utils::Contains(Content::main->SDSymbols, symbol);
  };
  if (Utils::Contains(requirements, missing)) GetNode().Destroy();
}

}  // namespace nestwell::inline Quorvin::inline GameCore
