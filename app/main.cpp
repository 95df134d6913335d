/*
 * Runs the client headless from the command line. Flags are parsed into options, paths and
 * settings are resolved from them, the game's modules are registered, and the director's frame
 * loop then drives the update until a stop condition holds. The order matters: the writable path
 * is set before usePackage, which makes it absolute before it changes the current folder, and
 * usePackage fills in the settings path that loadSettings reads. After the loop the running
 * scene's tree goes to stdout. The exit code is 2 for unusable arguments, paths or settings, 1
 * when the game did not begin, and 0 otherwise.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "base/message_codec.h"
#include "common/debug_layer.h"
#include "common/error_handling.h"
#include "common/framework_modules.h"
#include "common/global_constants.h"
#include "common/safe_call.h"
#include "config/protocal/catalogue_modules.h"
#include "config/protocal/protocal_listing.h"
#ifdef KESTRAVA_DEVTOOLS
#include "debug/devtools.h"
#endif
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/stop_signals.h"
#include "file_update/file_update.h"
#include "file_update/game_module_list.h"
#include "file_update/update_settings.h"
#include "game/feature_modules.h"
#include "game/service_modules.h"
#include "package_folder.h"

namespace {

namespace fs = std::filesystem;

// What the command line asked for. An optional without a value leaves the setting as the file or
// the built-in default has it, while an empty string given on purpose still counts as an override.
struct Options {
    // Counted from the hand-over on. Zero or a negative number ends the loop at the first check
    // that sees the hand-over.
    int frames = 10;
    bool keepRunning = false;
    bool json = false;
    bool listMessages = false;
    // Seconds on the director's clock, checked while the game has not been handed over. With
    // keepRunning this limit does not apply.
    double bootTimeout = 120;
    // Empty: the packaged one, found from where the executable is.
    std::string assetsDir;
    // Empty: settings.json in the assets folder.
    std::string settingsFile;
    // Kept apart from settingsFile because usePackage writes the default path into that one. A
    // file that fails to load stops the start only when the user named it.
    bool settingsGiven = false;
    std::string writablePath;
    // Overrides of single settings.
    std::optional<std::string> platform;
    std::optional<std::string> platformName;
    std::optional<std::string> cdnUrlBase;
    std::optional<std::string> gameServer;
    std::optional<long long> nowVersion;
    // A plain flag that can only switch IS_STABLE on: leaving it out keeps what the settings file
    // says.
    bool stable = false;
};

void usage() {
    std::printf(
        "usage: kestrava [options]\n"
        "  --assets DIR             the packaged assets (default: found from where the\n"
        "                           executable is, installed or beside its build tree)\n"
        "  --settings FILE          settings: edition switches and default addresses\n"
        "                           (default: settings.json in the assets folder)\n"
        "  --platform NAME          PLATFORM switch (windows, linux, android, iphone ...)\n"
        "  --platform-name NAME     PLATFORM_NAME switch, the edition's name\n"
        "  --stable                 IS_STABLE switch: the stable update source\n"
        "  --cdn-url-base ADDRESS   CDN_URL_BASE switch: where the url config is fetched\n"
        "  --now-version N          the patch number built into the package\n"
        "  --game-server HOST:PORT  connect to this game server when the game begins\n"
        "  --writable-path DIR      the writable path (patches and the device store)\n"
        "  --frames N               frames to run after the hand-over before printing the\n"
        "                           screen tree (default 10)\n"
        "  --boot-timeout SECONDS   give up (exit 1) when the game has not begun by then\n"
        "                           (default 120)\n"
        "  --keep-running           keep the frame loop running on the real clock until killed\n"
        "  --json                   print the screen tree as JSON\n"
        "  --list-messages          print every message class and nested record class of the\n"
        "                           catalogue, then exit\n");
}

// Walks the arguments once from left to right, so a repeated flag keeps its last value. A value is
// the next argument whatever it looks like: `--assets --json` takes `--json` as the folder. --help
// ends the process here with exit code 0.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A flag that needs a value but comes last fails its test below and ends in the
        // unknown-argument branch, so argv is not read past its end.
        const bool hasValue = i + 1 < argc;
        if (a == "--frames" && hasValue) {
            // The ++i also steps over the value, so the loop does not take it for a flag. atoi
            // gives 0 for text that does not start with a number.
            o.frames = std::atoi(argv[++i]);
        } else if (a == "--boot-timeout" && hasValue) {
            o.bootTimeout = std::atof(argv[++i]);
        } else if (a == "--assets" && hasValue) {
            o.assetsDir = argv[++i];
        } else if (a == "--settings" && hasValue) {
            o.settingsFile = argv[++i];
            o.settingsGiven = true;
        } else if (a == "--writable-path" && hasValue) {
            o.writablePath = argv[++i];
        } else if (a == "--platform" && hasValue) {
            o.platform = argv[++i];
        } else if (a == "--platform-name" && hasValue) {
            o.platformName = argv[++i];
        } else if (a == "--cdn-url-base" && hasValue) {
            o.cdnUrlBase = argv[++i];
        } else if (a == "--game-server" && hasValue) {
            o.gameServer = argv[++i];
        } else if (a == "--now-version" && hasValue) {
            o.nowVersion = std::atoll(argv[++i]);
        } else if (a == "--stable") {
            o.stable = true;
        } else if (a == "--keep-running") {
            o.keepRunning = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--list-messages") {
            o.listMessages = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "kestrava: unknown argument %s\n", a.c_str());
            usage();
            return false;
        }
    }
    return true;
}

// The whole file, or nothing when it cannot be read. Taken as given (relative to the current
// folder), not through the client's file lookup: the settings choose where that looks.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // Copying an empty file inserts no characters, which sets the fail state of `text` and not of
    // `in`. The result is then an empty string, not nothing.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// The settings file, then the flags over it. False when a file named on the command line, or a
// flag, cannot be used.
bool loadSettings(const Options& o, file_update::UpdateSettings& settings) {
    // A file that cannot be read or parsed is fatal only when it was named with --settings. With
    // the default file the problem is logged and the start goes on.
    if (const std::optional<std::string> text = readWholeFile(o.settingsFile)) {
        std::string why;
        if (!file_update::UpdateSettings::fromJson(*text, settings, why)) {
            engine::logError("kestrava: %s: %s", o.settingsFile.c_str(), why.c_str());
            if (o.settingsGiven) return false;
        }
    } else if (o.settingsGiven) {
        engine::logError("kestrava: cannot read the settings file %s", o.settingsFile.c_str());
        return false;
    } else {
        engine::logWarning("kestrava: no %s; running with the built-in settings",
                           o.settingsFile.c_str());
    }
    // The overrides come after the file so that they win over it.
    common::EditionSwitches& s = settings.switches;
    if (o.platform) s.PLATFORM = *o.platform;
    if (o.platformName) s.PLATFORM_NAME = *o.platformName;
    if (o.cdnUrlBase) s.CDN_URL_BASE = *o.cdnUrlBase;
    if (o.stable) s.IS_STABLE = true;
    if (o.nowVersion) settings.NOW_VERSION = *o.nowVersion;
    if (o.gameServer && !settings.setGameServer(*o.gameServer)) {
        engine::logError("kestrava: --game-server %s is not HOST:PORT", o.gameServer->c_str());
        return false;
    }
    return true;
}

// Paths the user gave are taken from the folder the client was started in; the client then
// works from the folder that holds its assets, which the local addresses of its settings and of
// its update source are relative to. False when --assets names no folder.
bool usePackage(Options& o, const char* argv0) {
    // Relative paths are resolved while the current folder is still the user's, since the change
    // of folder near the end would give them another meaning. The results go back into `o`, where
    // loadSettings picks them up.
    std::error_code ec;
    fs::path assets;
    if (!o.assetsDir.empty()) {
        assets = fs::absolute(o.assetsDir, ec);
        if (ec || !fs::is_directory(assets, ec)) {
            engine::logError("kestrava: --assets %s is no folder", o.assetsDir.c_str());
            return false;
        }
    } else {
        assets = app::findPackagedAssets(app::executableFolder(argv0));
    }
    // Without an assets folder the default is the relative assets/settings.json. It is then looked
    // up in the folder the client was started in, because the function returns before changing it.
    if (o.settingsFile.empty()) {
        o.settingsFile =
            ((assets.empty() ? fs::path("assets") : assets) / "settings.json").string();
    } else {
        o.settingsFile = fs::absolute(o.settingsFile, ec).string();
    }
    // Only a base without a scheme is a local path: `data/cdn` becomes absolute against the start
    // folder, while one that contains a scheme separator stays as it is. An empty override stays
    // empty.
    if (o.cdnUrlBase && !o.cdnUrlBase->empty() && o.cdnUrlBase->find("://") == std::string::npos)
        o.cdnUrlBase = fs::absolute(*o.cdnUrlBase, ec).string();
    if (assets.empty()) {
        engine::logWarning(
            "kestrava: no packaged assets found beside the executable; "
            "--assets DIR names them");
        // A missing package does not stop the start. The search paths and the current folder stay
        // as they were.
        return true;
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Has to come before the change of folder below, after which a relative writable path would
    // point into the folder that holds the assets.
    if (const fs::path writable = files.getWritablePath(); writable.is_relative())
        files.setWritablePath(fs::absolute(writable, ec).string());
    assets = assets.lexically_normal();
    // `/opt/k/assets/` keeps its trailing slash when normalised and so has no last name; its
    // parent_path is `/opt/k/assets`. Without this step the parent taken below would be the assets
    // folder itself.
    if (!assets.has_filename()) assets = assets.parent_path();
    files.setSearchPaths({assets.string()});
    fs::current_path(assets.parent_path(), ec);
    if (ec)
        engine::logError("kestrava: cannot work from %s: %s", assets.parent_path().c_str(),
                         ec.message().c_str());
    engine::logInfo("kestrava: assets in %s", assets.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    // Answered before paths and settings are resolved, so a wrong --assets or --settings does not
    // stop the listing.
    if (options.listMessages) {
        config::loadWholeCatalogue();
        std::fputs(config::listMessages().c_str(), stdout);
        return 0;
    }

    // Set ahead of the empty check, so that the flag also serves where no default folder was
    // found.
    if (!options.writablePath.empty())
        engine::FileUtils::getInstance().setWritablePath(options.writablePath);
    if (engine::FileUtils::getInstance().getWritablePath().empty()) {
        engine::logError(
            "kestrava: no folder of the user's own for the writable path; "
            "--writable-path DIR names one");
        return 2;
    }
    if (!usePackage(options, argv[0])) return 2;
    file_update::UpdateSettings settings;
    if (!loadSettings(options, settings)) return 2;

    auto& director = engine::Director::getInstance();
    engine::logInfo("kestrava: starting headless, edition %s on %s",
                    settings.switches.PLATFORM_NAME.c_str(), settings.switches.PLATFORM.c_str());
    // The constants are loaded from the final switches, so this has to follow loadSettings. The
    // frame interval is then read from them: a DEFAULT_FPS of 50 gives 0.02 s a frame.
    common::GlobalConstants::getInstance().load(settings.switches);
    director.setAnimationInterval(1.0 / common::GlobalConstants::getInstance().DEFAULT_FPS);
    common::installErrorBoundaries();
    common::installBaseViewServices();
    base::MessageCodec::install();
    file_update::GameModuleList& modules = file_update::GameModuleList::getInstance();
    modules.addCatalogueModules();
    modules.add(common::frameworkModules());
    modules.add(game::serviceModules());
    modules.add(game::featureModules());

#ifdef KESTRAVA_DEVTOOLS
    debug::installDevtools();
#endif
    // Puts the director on real time, so --boot-timeout, which is compared with getTime(), counts
    // real seconds.
    director.useRealClock();
    engine::StopSignals::install();  // SIGTERM, SIGINT: the normal stop below
    using Stage = file_update::FileUpdate::Stage;
    file_update::FileUpdate& update = file_update::FileUpdate::getInstance();
    // Starts the update with the settled settings. From here its progress is followed through
    // stage(), both in the loop and after it.
    update.check_new_version(settings);

    int framesAfter = 0;
    bool debugLayerSet = false;
    // The callback's result tells the loop whether to go on, and the order of its tests sets their
    // priority. A signal ends even a --keep-running loop, and --keep-running outranks the frame
    // count, a stopped update and the timeout.
    director.mainLoop([&] {
        if (engine::StopSignals::requested() != 0) return false;
        // Done once, at the first check that sees the hand-over. It stands before the keepRunning
        // test so that both ways of running get the layer.
        if (update.stage() == Stage::HandedOver && !debugLayerSet) {
            debugLayerSet = true;
            common::DebugLayer::getInstance().setUp();
        }
        if (options.keepRunning) return true;
        // With the default of 10 the checks that see counts 0 to 9 go on, and the next one, seeing
        // 10, ends the loop.
        if (update.stage() == Stage::HandedOver) return framesAfter++ < options.frames;
        if (update.stage() == Stage::Stopped) return false;
        return director.getTime() < options.bootTimeout;
    });

    // The loop does not say why it ended, so the reason is worked out again from the stage and the
    // signal.
    const bool begun = update.stage() == Stage::HandedOver;
    const bool stopped = engine::StopSignals::requested() != 0;
    if (stopped)
        engine::logInfo("kestrava: stopping on signal %d", engine::StopSignals::requested());
    if (!begun && !stopped && update.stage() == Stage::Stopped)
        engine::logError("kestrava: the game did not begin: the update stopped (%s)",
                         update.stopReason().c_str());
    else if (!begun && !stopped)
        engine::logError("kestrava: the game did not begin within %.0f s (the boot stayed at %s)",
                         options.bootTimeout, file_update::FileUpdate::stageName(update.stage()));
    // Also printed when the game did not begin, provided a scene is running: it then shows how far
    // the screen had come.
    if (const auto scene = director.getRunningScene()) {
        const std::string tree =
            options.json ? engine::dumpScreenTreeJson(*scene) : engine::dumpScreenTree(*scene);
        std::fputs(tree.c_str(), stdout);
    }
    std::printf("kestrava: %llu frames run\n",
                static_cast<unsigned long long>(director.getTotalFrames()));
    director.reset();
    // A signal counts as a normal end even during the boot. A stopped update or a timeout before
    // the hand-over gives 1.
    return begun || stopped ? 0 : 1;
}
