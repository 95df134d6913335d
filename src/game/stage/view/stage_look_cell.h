#pragma once

#include <memory>

#include "config/seat_tables.h"
#include "engine/core/node.h"

namespace game {

// One entry of a staged feature's looks strip as the looks page holds it: the look or stage
// (`data.id` is its jie), whether it was active when last drawn, and its nodes. The star-up
// window reads the look from it.
struct StageLookCell {
    config::Appearance data;
    bool active = false;
    engine::NodePtr conn;  // the touch area
    engine::NodePtr bg;    // the frame, with the icon on it
    engine::NodePtr icon;
    engine::NodePtr selected;  // the selection frame
};

}  // namespace game
