/*
 * Finds the folder of the running executable and, from it, the assets that belong to it. A folder
 * counts as assets when it holds a settings.json file.
 */
#include "package_folder.h"

#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

bool holdsSettings(const fs::path& assets) {
    std::error_code ec;
    return fs::is_regular_file(assets / "settings.json", ec);
}

}  // namespace

fs::path executableFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        // Without /proc: the name it was started by, when that is a path.
        const fs::path given = argv0 ? fs::path(argv0) : fs::path();
        // A bare name such as `kestrava` has no folder part, so it cannot tell where the
        // executable is.
        if (!given.has_parent_path()) return {};
        exe = fs::weakly_canonical(given, ec);
        if (ec) return {};
    }
    return exe.parent_path();
}

fs::path findPackagedAssets(const fs::path& exeFolder) {
    if (exeFolder.empty()) return {};
    const fs::path installed = (exeFolder / KESTRAVA_ASSETS_FROM_BINDIR).lexically_normal();
    if (holdsSettings(installed)) return installed;
    for (fs::path dir = exeFolder;; dir = dir.parent_path()) {
        if (holdsSettings(dir / "assets")) return dir / "assets";
        // The root is its own parent, which ends the climb.
        if (dir == dir.parent_path()) return {};
    }
}

}  // namespace app
