#pragma once

namespace config {

// Catalogue module 105: bags, items and equipment (10500 to 10534; 10540 to 10599).
void cmd_resolve_105();

}  // namespace config
