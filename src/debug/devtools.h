#pragma once

namespace debug {

// Installs the developer tools into the start-up's debug layer: the GM button and console
// (which read the stored developer switches) in place of the bare idle mode.
void installDevtools();

}  // namespace debug
