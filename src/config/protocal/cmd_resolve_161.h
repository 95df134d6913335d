#pragma once

namespace config {

// Catalogue module 161: quizzes.
void cmd_resolve_161();

}  // namespace config
