/*
 * Builds the four-door lobby over a full-screen root, asks the controller for the floor times and
 * routes the player either to team finding or into the dungeon. loadCallback lays out the frame
 * and sends the request; updateTimes later turns the stored rows into text. The node handlers that
 * need the view hold it weakly, so it must be owned by a shared pointer before the root is
 * created. Closing drops the node references, which the text methods check before use.
 */
#include "game/dungeon/fourdoor/door_main_view.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/screen_root.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/fourdoor/door_view_consts.h"
#include "game/team/team_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// Raises the frame's centre this far above the middle of the screen.
constexpr double kFrameLift = 13;
// The margin of both text columns, and how far the picture's centre lies under the frame's.
constexpr double kInner = 20;
constexpr double kTextW = 330;
constexpr double kTitleW = 358;
constexpr double kTitleH = 30;
// Pale yellow (251, 241, 176).
constexpr int64_t kTimesColour = 301;
constexpr double kBtnW = 144;
using door_view::kBtnH;
using door_view::kWhite;
constexpr const char* kHelp =
    "1、四门绝阵为组队副本，副本内有四层，随着世界等级的提升而逐渐开启\n"
    "2、每层副本的奖励均会在通关时进行发放\n"
    "3、每层副本的玩法各不相同，需要玩家充分发挥各自的智慧和团队配合";

// Wraps a number in the rich label's colour markup, so the result is meant for a rich label and
// not for a plain one.
std::string green(int64_t n) {
    return "<div fontcolor=#00ff00>" + std::to_string(n) + "</div>";
}

}  // namespace

DoorMainView::DoorMainView(DungeonCtrl& c) : ctrl(c) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

void DoorMainView::createRootWnd() {
    auto root = common::ScreenRoot::create(0);
    root->setName("DoorMainView");
    // The view keeps the root and the root keeps this handler; a strong pointer here would close a
    // circle and neither would be freed.
    const std::weak_ptr<DoorMainView> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        if (const auto s = weak.lock()) s->ctrl.openDoorMainPanel(false);
    });
    root_wnd = root;
}

void DoorMainView::loadCallback() {
    const auto& g = common::GlobalConstants::getInstance();
    const std::weak_ptr<DoorMainView> weak = weak_from_this();
    auto panel = engine::Layout::create();
    panel->setName("frame");
    panel->setContentSize(kFrameW, kFrameH);
    panel->setAnchorPoint(0.5, 0.5);
    panel->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0 + kFrameLift);
    // The root closes the lobby when a touch ends on it. The frame takes and swallows the touches
    // on itself, so a tap beside a button does not close the view.
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(true);
    root_wnd->addChild(panel);
    frame = panel;
    common::createImage(panel, PathTool::getImage("door", "smjz_title"), 0, kFrameH, {0, 1})
        ->setName("title");
    auto close = common::CustomButton::New(panel, PathTool::getBtnRes("close"));
    close->setPosition(kFrameW - 30, kFrameH - 30);
    close->getRoot()->setName("close_btn");
    close->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto s = weak.lock()) s->ctrl.openDoorMainPanel(false);
    });
    // The picture is checked first; when the file is not there the image is made with an empty
    // path and the rest of the frame is laid out as usual.
    const std::string picturePath = "resource/dungeon/door/bg_1.jpg";
    auto picture =
        common::createImage(panel, PathTool::isFileExist(picturePath) ? picturePath : std::string(),
                            kFrameW / 2, kFrameH / 2 - kInner);
    picture->setName("picture");
    // The description, on the left.
    auto strip = common::createSizedImage(panel, PathTool::getBgRes("bg_jianbian9"),
                                          {kTitleW, kTitleH}, kInner + 179, kFrameH - 110);
    strip->setName("desc_title");
    common::createImage(strip, PathTool::getBgRes("bg_20"), 20, 15);
    // 179 and 15 are half of the strip's 358 x 30, which centres the heading on it.
    common::createLabel(20, kWhite, {}, 179, 15, std::string("副本描述"), strip, 2, {0.5, 0.5});
    desc_label = common::createRichLabel(18, 5, {0, 1}, {kInner + 20, kFrameH - 140}, 0, 0, kTextW);
    desc_label->setName("desc");
    desc_label->setString(DungeonCtrl::getDungDesc(_cur_dung_bid));
    panel->addChild(desc_label);
    // Anchored at its top left at x 444; with a text width of 330 it ends at 774, 20 short of the
    // frame's right edge.
    times_label = common::createRichLabel(18, kTimesColour, {0, 1},
                                          {kFrameW - kTextW - kInner, 260}, 0, 0, kTextW);
    times_label->setName("times");
    panel->addChild(times_label);
    // Both lower buttons are made here and act when the touch ends. Their x values are 446 and
    // 610: 164 apart for a width of 144, which leaves a gap of 20.
    const auto addButton = [&panel](const char* text, const char* name, double x,
                                    std::function<void()> fn) {
        auto btn = common::createButton2(PathTool::getBtnRes("btn1"), panel, kBtnW, kBtnH, 24, 304,
                                         text, x, 40);
        btn->getRoot()->setName(name);
        btn->addTouchEventListener(
            [fn = std::move(fn)](engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED) fn();
            });
    };
    addButton("自动匹配", "match_btn", kFrameW - 2 * kBtnW - 60, [weak] {
        if (const auto s = weak.lock()) s->autoWithTeam();
    });
    addButton("进入挑战", "enter_btn", kFrameW - kBtnW - 40, [weak] {
        if (const auto s = weak.lock()) s->onEnterTapped();
    });
    auto help = common::CustomButton::New(panel, PathTool::getCommonRes("tanhao2"));
    help->setScale(0.9);
    help->setPosition(kFrameW - 60, kFrameH - 80);
    help->getRoot()->setName("help_btn");
    help->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        auto& tips = common::CommonTipsManager::getInstance();
        // The tip shows while the finger is down: a move leaves it up, and whatever else follows
        // the start of the touch hides it.
        if (t == common::CustomButton::TouchType::BEGAN) {
            const engine::Vec2 at = b ? b->getTouchBeganPosition() : engine::Vec2{};
            tips.showCommonTipsII(kHelp, at, 20, 5);
        } else if (t != common::CustomButton::TouchType::MOVED) {
            tips.hideTips();
        }
    });
    // Until the answer the floor times stay empty.
    ctrl.send13073();
}

std::string DoorMainView::timesText() const {
    return times_label ? times_label->getString() : std::string();
}

void DoorMainView::updateTimes() {
    if (!times_label || !engine::isLive(times_label)) return;
    const auto rows = ctrl.getData().getSmzTimes();
    // No rows yet: the text already shown stays.
    if (!rows) return;
    const Value names = base::Config::get("SMJZFloorName");
    // The shorter of the two lists decides, so neither is read past its end: four names and three
    // rows give three lines. Without a name table n is 0 and the label is emptied.
    const int64_t n = names.isTable() ? std::min<int64_t>(names.size(), rows->size()) : 0;
    std::string text;
    for (int64_t i = 1; i <= n; ++i) {
        // An entry may be the name itself or a table with a "name" field.
        const std::string name =
            names[i].isText() ? names[i].toText() : names[i]["name"].toText("");
        // Names count from 1 and rows from 0, hence i - 1. A positive second value means the floor
        // still waits for that world level: {0, 50} prints level 50, while {2, 0} prints 2 reward
        // times.
        const auto& [left, openLev] = (*rows)[static_cast<size_t>(i - 1)];
        if (openLev > 0)
            text += config::fillDesignText("%s：世界等级%s级开放\n", {name, green(openLev)});
        else
            text += config::fillDesignText("%s奖励次数：%s\n", {name, green(left)});
    }
    times_label->setString(text);
}

// Shared by the match button and the team prompt's callback, so both lead to the same team target
// and dungeon.
void DoorMainView::autoWithTeam() {
    base::FeatureLinks::call("TeamCtrl.openView", {Value(kTeamDest), Value(_cur_dung_bid)});
}

// The dungeon's row chooses the path. With team_confirm at 1, a leader enters, a member is told
// that the leader must act, and a player without a team gets the prompt. With another value
// enterDungJudge decides. A dungeon without a row does nothing.
void DoorMainView::onEnterTapped() {
    const Value row = base::Config::get("Dungeon")[_cur_dung_bid];
    if (!row.isTable()) return;
    if (row["team_confirm"].toInt(0) == 1) {
        auto& team = TeamCtrl::getInstance();
        if (team.isMyselfOnTeam()) {
            if (team.isLeader())
                ctrl.enterDung(_cur_dung_bid);
            else
                common::message("只有队长才可进行操作");
            return;
        }
        // The view keeps the prompt in team_alert, so the prompt's callback must not own the view
        // in return.
        const std::weak_ptr<DoorMainView> weak = weak_from_this();
        team_alert = common::CommonAlert::showLeftApply(
            config::fillDesignText("该难度建议%s人组队挑战，是否立即组队？", {"2"}),
            std::string("取消"),
            [weak](common::CommonAlert&) {
                if (const auto s = weak.lock()) s->autoWithTeam();
            },
            std::string("确定"), {}, common::CommonAlert::type::rich);
        return;
    }
    if (ctrl.enterDungJudge(_cur_dung_bid).first) ctrl.enterDung(_cur_dung_bid);
}

// Once times_label is empty, updateTimes returns early and timesText gives an empty string, so a
// late answer to the request does no harm here.
void DoorMainView::closeView() {
    frame.reset();
    desc_label.reset();
    times_label.reset();
}

}  // namespace game
