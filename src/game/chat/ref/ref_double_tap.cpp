/*
 * Detects a double tap: a new key restarts the timing, a late repeat refreshes it, and a quick
 * repeat clears the key.
 */
#include "game/chat/ref/ref_double_tap.h"

#include "services/game_net.h"

namespace game {

bool RefDoubleTap::tap(int64_t key) {
    const double now = services::GameNet::getInstance().getTime();
    if (double_bid != key) {
        double_bid = key;
        click_sec = now;
        return false;
    }
    if (now <= click_sec + kWindow) {
        double_bid = 0;
        return true;
    }
    click_sec = now;
    return false;
}

}  // namespace game
