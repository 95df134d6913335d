#pragma once

namespace config {

// Catalogue module 199: balloon quiz.
void cmd_resolve_199();

}  // namespace config
