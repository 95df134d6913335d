#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/game_net.h"
#include "support/config_fixture.h"
#include "test_peer/server_script.h"
#include "test_peer/test_peer.h"

namespace game_testing {

// The game services as the boot leaves them (every service module loaded and its controller
// set up), the shipped tables, the catalogue, and a client connected to a test peer on
// loopback.
class GameServicesTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override;
    // Runs the generated finger case over the windows left open, then takes everything down.
    // A window closed during the test is run through it as it starts to close.
    void TearDown() override;
    // The shared checks over the screens as the test left them (the cover, refresh and finger
    // cases), once a test: a fixture whose teardown takes a screen down calls it first.
    void checkScreensLeftOpen();

    // Plays a server script to the client and lets the client take in everything it sent;
    // the script's waits step the client's clock.
    void play(const std::string& scriptJson);
    // Lets the client take in every frame sent so far.
    void drain();
    // Lets the client read until `done` holds.
    void pumpUntil(const std::function<bool()>& done);
    // The server drops the connection; the client sees it lost, connects again and, with
    // `relogin`, is answered a relogin (10103), so that RE_LINK_GAME fires.
    void reconnect(bool relogin = true);
    // The server logs the client in again on the connection it has (10103): RE_LINK_GAME fires.
    void relogin();

    // The toasts shown and waiting, oldest first; the newest, "" when none.
    static std::vector<std::string> toasts();
    static std::string lastToast();

    // Rows of the item table (a name and quality 2) for the items a test's data, or the design
    // tables it loads, name and the sample item table lacks, so that their cells show them; an
    // item that has a row keeps it.
    static void giveItemRows(const std::vector<int64_t>& bids);

    services::GameNet& net = services::GameNet::getInstance();
    test_peer::TestPeer peer;

  private:
    // The refresh case (support/refresh_check.h) over the windows left open.
    void checkRefreshKeepsScreens();
    bool screensChecked_ = false;
};

}  // namespace game_testing
