/*
 * Asks the player to choose between creating and matching a team, through one alert whose two
 * buttons lead to the two given functions, then restyles the left button.
 */
#include "common/team_match_choice.h"

#include <string>
#include <utility>

#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/path_tool.h"
#include "config/config_color.h"

namespace common {

std::shared_ptr<CommonAlert> askTeamMatchWay(std::function<void()> create,
                                             std::function<void()> match) {
    const auto alert = CommonAlert::showLeftApply(
        "请选择自动匹配方式", std::string("创建队伍"),
        [match = std::move(match)](CommonAlert&) {
            if (match) match();
        },
        std::string("匹配队伍"),
        [create = std::move(create)](CommonAlert& d) {
            // Only the cancel answer runs create; arriving here with another answer does nothing.
            if (d.answer() == CommonAlert::Answer::cancel && create) create();
        },
        CommonAlert::type::rich, [](CommonAlert&) {});
    // The left way is a main choice too: drawn as a main button.
    if (alert && alert->cancel_btn) {
        // Read before the image changes and set again after it, so the button keeps its size.
        const engine::Size size = alert->cancel_btn->getSize();
        alert->cancel_btn->setBtnStateImg(PathTool::getBtnRes("btn1"), std::string());
        alert->cancel_btn->setSize(size);
        alert->cancel_btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    }
    return alert;
}

}  // namespace common
