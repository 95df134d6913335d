#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace testing_support {

// The refresh case every screen test of the game's fixture runs at its end: each window left
// open is sent again, through the client's own delivery, the last message of each number that
// gave the screens a whole state (a list or record the server sends whole: a poll's answer, a
// state push), in the same frame, while a finger presses a control of it: every control of the
// window in turn (its rows, cells, buttons and tabs; one no other window hears too, and a layer
// that lets touches through is none), the message sent again for each. The window's tree (places,
// sizes, texts, scroll offsets, pages, selections) must be what it was, and the finger must still
// hold the control it pressed, still in the window; the finger is then cancelled, so no tap goes
// out.
//
// Which messages give a whole state: every message the test's server sent, but an answer that
// says by its code how the player's request went, those the table in refresh_check.cpp names with
// its reason, and a message whose delivery puts up something new (a toast, a window): that is an
// answer to the player's own request or a notice, not a state. A window is sent again only the
// messages no later message changed it after, also while a full-screen window hid it (what the
// player did since leaves it judged; what the case's own delivery put up or changed is judged no
// more), under the time zone they came under. A window a message redraws from the start on
// purpose stands in tools/refresh_allow.txt with the line of the design that says so, named by
// the end of its path (its own name, or its holder's and its own), never by a node it holds.

// As the test's services are up: every message delivered from now on is kept, the last of each
// number.
void startRefreshWatch();
// The case over the scene as the test left it; one line per window that changed or lost its
// press. Nothing is kept after it.
std::vector<std::string> checkRefreshKeepsScreens(engine::Node& scene);
// Stops keeping messages.
void endRefreshWatch();

// The numbers the case's table passes over, and the faults of the entries of its two lists (a
// test holds them against the catalogue and the lists' form).
std::vector<uint32_t> refreshPassedNumbers();
std::vector<std::string> refreshListFaults();

}  // namespace testing_support
