#pragma once

#include <cstdint>
#include <string>

#include "common/global_constants.h"

namespace file_update {

// Default addresses of a build: hosts ("http://host[:port]", or a local folder) to which the
// update stage adds the paths it needs.
struct UpdateHosts {
    // The test update server: "/update" and "/update_stable" below it.
    std::string testUpdate = "http://update.kestrava.test";
    // The default content network: "/kestra" below it.
    std::string contentNetwork = "http://cdn.kestrava.test";
    // The content networks of the "udra" publisher, the Taiwan edition's and the others'.
    std::string udraTw = "http://cdn-tw.udra.test";
    std::string udra = "http://cdn.udra.test";
};

// Everything the start-up code knows before the update stage runs: the edition switches, the
// patch number built into the package, the default addresses and the game server to connect
// to once the game begins. Read from the settings file; flags may override single values.
struct UpdateSettings {
    common::EditionSwitches switches;
    // NOW_VERSION: the patch number built into the package.
    int64_t NOW_VERSION = 100;
    UpdateHosts hosts;
    // A restart within the same run: no splash image.
    bool is_game_restart = false;
    // Empty host: the client stays on its main scene after the hand-over.
    std::string gameServerHost;
    uint16_t gameServerPort = 0;
    int gameServerTimeoutMs = 10000;

    // Fills `into` from a settings document (JSON). Keys that are absent keep the value `into`
    // holds; a key of the wrong kind is logged and skipped. False (why set) only when the text
    // is no JSON object at all.
    static bool fromJson(const std::string& text, UpdateSettings& into, std::string& why);
    // "host:port" into the game server fields; false (nothing changed) when it is not one.
    bool setGameServer(const std::string& hostAndPort);
};

}  // namespace file_update
