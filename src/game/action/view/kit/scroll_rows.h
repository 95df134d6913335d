#pragma once

// The event pages name the recycling rows of common/scroll_rows.h as their kit's.
#include "common/scroll_rows.h"

namespace game::kit {

template <class Row>
using ScrollRow = common::ScrollRow<Row>;
template <class Row>
using ScrollRows = common::ScrollRows<Row>;

}  // namespace game::kit
