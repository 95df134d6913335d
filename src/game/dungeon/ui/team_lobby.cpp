/*
 * Holds helpers that keep no state of their own: each works from its arguments, and enter() also
 * asks the team singleton. enter() splits on the row's team_confirm. The value 1 ends in an entry,
 * a toast or a dialog without calling enterDungJudge(), while other values enter only if that
 * check agrees. The result is null on every path but the dialog's.
 */
#include "game/dungeon/ui/team_lobby.h"

#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "engine/drawing/sprite.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/team/team_ctrl.h"

namespace game::team_lobby {

using common::PathTool;

namespace {

constexpr const char* kNotLeader = "只有队长才可进行操作";
constexpr const char* kTeamAsk = "该难度建议%s人组队挑战，是否立即组队？";

}  // namespace

std::string format(std::string text, const std::vector<std::string>& values) {
    return common::StringUtil::fillMarks(text, values);
}

engine::NodePtr createTitle(const engine::NodePtr& parent, double x, double y,
                            const std::string& text) {
    auto strip = common::createSprite(PathTool::getFbCommon("title_bg"), x, y, parent);
    auto label = common::createLabel2(20, 302, {}, 0, 0, text, strip);
    label->setAnchorPoint({0.5, 0.5});
    // The label is the strip's child, so it is centred in the strip's own coordinates; x and y
    // place the strip alone.
    const engine::Size size = strip->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    label->setName("title");
    return strip;
}

std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const char* label,
                                             const char* name, double x, double y) {
    auto btn =
        common::createButton2(PathTool::getBtnRes("btn1"), parent, 150, 56, 24, 304, label, x, y);
    btn->getRoot()->setName(name);
    return btn;
}

std::shared_ptr<common::CommonAlert> enter(DungeonCtrl& ctrl, int64_t bid, const engine::Value& row,
                                           std::function<void()> findTeam, int alertType) {
    if (row["team_confirm"].toInt(0) == 1) {
        const TeamCtrl& team = TeamCtrl::getInstance();
        if (team.isMyselfOnTeam()) {
            if (team.isLeader())
                ctrl.enterDung(bid);
            else
                common::message(std::string(kNotLeader));
            return nullptr;
        }
        // The callback given third belongs to the label after it: "确定" runs findTeam, while "取消",
        // the left button, has no callback.
        return common::CommonAlert::showLeftApply(
            format(kTeamAsk, {row["hard"].toInt(0) == 3 ? "5" : "3"}), std::string("取消"),
            [findTeam = std::move(findTeam)](common::CommonAlert&) {
                // An empty findTeam is allowed; the confirm button then starts nothing.
                if (findTeam) findTeam();
            },
            std::string("确定"), {}, alertType);
    }
    if (ctrl.enterDungJudge(bid).first) ctrl.enterDung(bid);
    return nullptr;
}

}  // namespace game::team_lobby
