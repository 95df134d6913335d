#pragma once

namespace config {

// Catalogue module 153: missions (second kind).
void cmd_resolve_153();

}  // namespace config
