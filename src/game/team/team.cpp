/*
 * Turns the two answers into callbacks: the first sends 13201 and then runs `open` at once,
 * without waiting for the server's reply, the second just runs it. An empty `open` is skipped.
 */
#include "game/team/team.h"

#include <utility>

#include "common/common_alert.h"
#include "game/team/team_ctrl.h"

namespace game {

std::shared_ptr<common::CommonAlert> askToTeamUp(const std::string& prompt,
                                                 std::function<void()> open) {
    return common::CommonAlert::showLeftApply(
        prompt, std::string("加入队伍"),
        [open](common::CommonAlert&) {
            TeamCtrl::getInstance().send_13201();
            if (open) open();
        },
        std::string("创建队伍"),
        [open](common::CommonAlert&) {
            if (open) open();
        },
        {}, [](common::CommonAlert&) {});
}

}  // namespace game
