#pragma once

#include "engine/core/component.h"

namespace nestwell {

/// A marker that older scenes carry. It has no effect.
class DontDestroyHandler : public Component {};

}  // namespace nestwell
