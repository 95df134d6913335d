#pragma once

#include "common/global_constants.h"

namespace file_update::update_consts {

// The client's global settings, which the update stage both reads and fills in.
inline common::GlobalConstants& K() {
    return common::GlobalConstants::getInstance();
}

}  // namespace file_update::update_consts
