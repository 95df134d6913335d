#pragma once

#include <filesystem>

namespace app {

// The folder of the running executable; empty when it cannot be told.
std::filesystem::path executableFolder(const char* argv0);

// The packaged assets folder that belongs to an executable in `exeFolder`: the installed one
// (<prefix>/share/kestrava/assets beside <prefix>/bin), else the nearest folder above the
// executable that holds assets/settings.json (the source tree around a build tree). Empty when
// there is none.
std::filesystem::path findPackagedAssets(const std::filesystem::path& exeFolder);

}  // namespace app
