#pragma once

#include "engine/core/value.h"

namespace game {

// The define function of the ways-to-obtain module: fills the feature links through which the
// layers below reach the router, the walking aids, the shortage views and the quick-use popup,
// and registers the popup for the boot.
engine::Value defineSourceModule();

}  // namespace game
