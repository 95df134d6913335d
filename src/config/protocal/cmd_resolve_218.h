#pragma once

namespace config {

// Catalogue module 218: sutra depository.
void cmd_resolve_218();

}  // namespace config
