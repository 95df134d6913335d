#pragma once

#include <filesystem>
#include <string>

namespace bench_support {

// A writable folder of the run's own under the system's temporary folder
// ("kestrava_bench_<name>_<pid>").
std::filesystem::path writableFolder(const std::string& name);

// The game layer as the boot leaves it: the design tables and the message catalogue, every
// service and feature module loaded and every controller made. The file search paths and the
// writable path are set by the caller first.
void loadGameLayer();

}  // namespace bench_support
