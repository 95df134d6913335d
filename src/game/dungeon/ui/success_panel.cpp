#include "game/dungeon/ui/success_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_data.h"
#include "game/dungeon/ui/dungeon_ui_shared.h"
#include "game/server_list.h"
#include "game/team/team_ctrl.h"
#include "services/global_time_ticket.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kFrameWidth = 640;
constexpr double kFrameBaseHeight = 220;  // the frame without its reward row
constexpr double kRowHeight = 110;
constexpr double kSuccessCellPitch = 90;

// How many cells 90 apart a centred row shows when the visible width keeps `margin` clear on
// each side.
size_t cellsAcross(double margin) {
    const double width = common::GlobalConstants::getInstance().VISIBLE_WIDTH;
    const double more =
        std::floor((width - 2 * margin - common::AwardItem::kWidth) / kSuccessCellPitch);
    return more > 0 ? static_cast<size_t>(more) + 1 : 1;
}
// One centred row of cells as long as the visible width holds (14 on the design's 1,280
// points, wider than the frame); only a longer row scrolls.
size_t floorCells() {
    return cellsAcross(0);
}
// The scrolling row starts a cell's gap left of its first cell: centred as the plain row is,
// it shows as many cells as leave that gap on the screen too (14 at 1,280, 15 at 1,440).
size_t scrollCells() {
    return std::min(floorCells(), cellsAcross(kSuccessCellPitch - common::AwardItem::kWidth));
}
constexpr double kButtonGap = 120;  // from the centre to each of two buttons
constexpr double kSuccessButtonY = 60;
constexpr double kHintY = kSuccessButtonY + 55;
constexpr double kNoRewardY = kHintY + 30;
constexpr const char* kNoReward = "该层今日已通关，不再获得奖励！";
constexpr const char* kWorldLevHint = "世界等级达到%s级后开启下一层！";
constexpr const char* kLeaderOnly = "只有队长才能操作";
const engine::Color4B kGreen{0, 255, 0, 255};

using dungeon_ui::tickets;

template <class T>
std::shared_ptr<T> find(const engine::NodePtr& root, const char* name) {
    return root ? std::dynamic_pointer_cast<T>(root->findDescendantByName(name)) : nullptr;
}

}  // namespace

struct SuccessPanel::Parts {
    std::vector<engine::NodePtr> cells;
    std::shared_ptr<common::CustomButton> exit_btn;
    std::shared_ptr<common::CustomButton> next_btn;
    // What the reward row was last built from: the same rewards again keep its cells, their
    // scroll and a finger on them.
    std::string shown_rewards;
};

std::shared_ptr<SuccessPanel> SuccessPanel::New() {
    return std::make_shared<SuccessPanel>();
}

SuccessPanel::SuccessPanel() : parts(std::make_unique<Parts>()) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

SuccessPanel::~SuccessPanel() {
    tickets().remove(kTimerName);
}

void SuccessPanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = dungeon_ui::createDimRoot("success_panel");
    root_wnd = root;

    auto frame = engine::Layout::create();
    frame->setName("frame");
    frame->setAnchorPoint(0.5, 0.5);
    frame->setContentSize(kFrameWidth, kFrameBaseHeight);
    frame->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    frame->setBackGroundImageScale9Enabled(true);
    frame->setBackGroundImage(PathTool::getFbCommon("trial_win"));
    root->addChild(frame);

    auto rewards = engine::Layout::create();
    rewards->setName("rewards");
    frame->addChild(rewards);

    const std::weak_ptr<SuccessPanel> weak = weak_from_this();
    const auto button = [&](const char* text, const char* name, void (SuccessPanel::*act)()) {
        auto btn =
            common::createButton(frame, text, kFrameWidth / 2, kSuccessButtonY,
                                 engine::Size{170, 60}, PathTool::getBtnRes("btn_yellow"), 26);
        btn->getRoot()->setName(name);
        btn->addTouchEventListener([weak, act](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) ((*self).*act)();
        });
        return btn;
    };
    parts->exit_btn = button("退出副本", "exit_btn", &SuccessPanel::onExitTouched);
    parts->next_btn = button("下一关", "next_btn", &SuccessPanel::onNextTouched);

    // The floor already cleared today, and the world level the next floor waits for: a cleared
    // last floor shows both.
    for (const auto& [name, y] : {std::pair{"no_reward", kNoRewardY}, std::pair{"hint", kHintY}}) {
        auto hint = common::createLabel2(22, 302, {}, kFrameWidth / 2, y, "", frame);
        hint->setAnchorPoint({0.5, 0.5});
        hint->setTextColor(kGreen);
        hint->setName(name);
    }
    auto count = common::createLabel2(22, 309, {}, kFrameWidth / 2 - 80, 14, "", frame);
    count->setName("count");
    count->setVisible(false);
    auto countTip = common::createLabel2(22, 302, {}, 0, 14, "秒后界面自动关闭", frame);
    countTip->setName("count_tip");
    countTip->setVisible(false);
}

void SuccessPanel::closeCallback() {
    countDown(false);
    parts->cells.clear();
    parts->shown_rewards.clear();
    parts->exit_btn.reset();
    parts->next_btn.reset();
    // A VIP single dungeon returns to its window.
    if (isVipFB) DungeonCtrl::getInstance().openVipDungeon(true);
}

bool SuccessPanel::isDoor() const {
    return dung_bid == DungeonConst::DungList::DOOR;
}

bool SuccessPanel::isTeamDung() const {
    return dungConf.isTable() && dungConf["type_team"].toInt(0) == 2;
}

void SuccessPanel::setAccData(int64_t dungBid, const Value& gains, const Value& items, bool next) {
    dung_bid = dungBid;
    hasNext = next;
    dungConf = config::dungeonRow(dungBid);
    isVipFB = dungConf.isTable() && dungConf["type"].toInt(0) == DungeonConst::DungType::VipSingle;
    auto frame = find<engine::Layout>(root_wnd, "frame");
    auto rewards = find<engine::Layout>(root_wnd, "rewards");
    if (!frame || !rewards) return;

    // One centred row: every reward has its cell, and a row longer than the screen holds
    // scrolls, making only the cells in view.
    const Value list =
        dungeon_ui::rewardList(takeList(13027, gains, "gain"), takeList(13027, items, "items"));
    const auto count = static_cast<size_t>(list.size());
    const bool scrolls = count > floorCells();
    const size_t oneRow = scrolls ? scrollCells() : floorCells();
    const std::string shown = list.debugString();
    const bool same = rewards->getChildrenCount() > 0 && shown == parts->shown_rewards;
    if (same) {
        // The cells stand where they were placed; the layout below moves them in once only.
    } else if (scrolls) {
        rewards->removeAllChildren();
        parts->cells.clear();
        const double width =
            kSuccessCellPitch * static_cast<double>(oneRow - 1) + common::AwardItem::kWidth;
        dungeon_ui::addAwardScrollRow(rewards, list, kSuccessCellPitch, width, kRowHeight / 2);
    } else {
        rewards->removeAllChildren();
        parts->cells = dungeon_ui::addAwardRow(rewards, list, kSuccessCellPitch, kRowHeight / 2);
    }
    parts->shown_rewards = shown;
    const double n =
        scrolls ? static_cast<double>(oneRow) : static_cast<double>(parts->cells.size());
    const double rowHeight = n > 0 ? kRowHeight : 0;
    const double height = kFrameBaseHeight + rowHeight;
    frame->setContentSize(kFrameWidth, height);
    // The row holds its cells whole: the plain row's cells, made centred on their pitch, move
    // in by half a cell, as the scrolling row's already start at its left edge.
    const double cellsWidth = n > 0 ? kSuccessCellPitch * (n - 1) + common::AwardItem::kWidth : 0;
    rewards->setContentSize(cellsWidth, rowHeight);
    rewards->setPosition(kFrameWidth / 2 - cellsWidth / 2, height - 40 - rowHeight);
    if (!same)
        for (const auto& cell : parts->cells)
            cell->setPositionX(cell->getPositionX() + common::AwardItem::kWidth / 2);

    std::string hintText;
    if (!hasNext && isDoor()) {
        if (const auto floor = DungeonData::getNextFloor())
            hintText = common::tipsFormat(kWorldLevHint, {Value(*floor)});
    }
    if (auto label = find<base::SizedLabel>(root_wnd, "no_reward"))
        label->setString(count == 0 && isDoor() ? kNoReward : "");
    if (auto hint = find<base::SizedLabel>(root_wnd, "hint")) hint->setString(hintText);
    parts->next_btn->setVisible(hasNext);
    parts->exit_btn->setPosition(hasNext ? kFrameWidth / 2 - kButtonGap : kFrameWidth / 2,
                                 kSuccessButtonY);
    parts->next_btn->setPosition(kFrameWidth / 2 + kButtonGap, kSuccessButtonY);
    // Re-centred vertically at its new height.
    frame->setPosition(frame->getPositionX(),
                       common::GlobalConstants::getInstance().SCREEN_HEIGHT / 2.0);
}

bool SuccessPanel::isLeader() const {
    const TeamCtrl& team = TeamCtrl::getInstance();
    return !team.isMyselfOnTeam() || team.isLeader();
}

bool SuccessPanel::canTouch() const {
    if (isTeamDung() && !TeamCtrl::getInstance().isLeader()) {
        common::message(std::string(kLeaderOnly));
        return false;
    }
    return true;
}

void SuccessPanel::onExitTouched() {
    if (canTouch()) {
        DungeonCtrl& ctrl = DungeonCtrl::getInstance();
        if (isVipFB)
            ctrl.exitDung();
        else
            ctrl.judgeExitDung();
    }
    close();
}

void SuccessPanel::onNextTouched() {
    if (canTouch() && isDoor()) DungeonCtrl::getInstance().crossScene();
    close();
}

void SuccessPanel::countDown(bool on, int seconds) {
    auto count = find<base::SizedLabel>(root_wnd, "count");
    auto countTip = find<base::SizedLabel>(root_wnd, "count_tip");
    if (!on) {
        tickets().remove(kTimerName);
        return;
    }
    if (tickets().hasTicket(kTimerName)) return;
    time_left = seconds;
    const auto show = [](const std::shared_ptr<base::SizedLabel>& label,
                         const std::shared_ptr<base::SizedLabel>& tip, int left) {
        if (!engine::isLive(label)) return;
        label->setString(std::to_string(left));
        label->setVisible(true);
        if (engine::isLive(tip)) {
            tip->setVisible(true);
            common::appendToTarget(label, tip, 4);
        }
    };
    show(count, countTip, time_left);
    const std::weak_ptr<SuccessPanel> weak = weak_from_this();
    tickets().add(
        [weak, show] {
            auto self = weak.lock();
            if (!self) return;
            self->time_left -= 1;
            show(find<base::SizedLabel>(self->root_wnd, "count"),
                 find<base::SizedLabel>(self->root_wnd, "count_tip"), self->time_left);
            if (self->time_left <= 0) self->autoTimeOut();
        },
        1, static_cast<unsigned>(std::max(seconds, 1)), kTimerName);
}

void SuccessPanel::autoTimeOut() {
    if (isLeader()) {
        DungeonCtrl& ctrl = DungeonCtrl::getInstance();
        if (hasNext)
            ctrl.crossScene();
        else if (isTeamDung())
            TeamCtrl::getInstance().send_13210();
        else
            ctrl.exitDung();
    }
    close();
}

}  // namespace game
