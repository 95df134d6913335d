/*
 * Shows a floor's best teams one at a time, chosen through tabs. setData stores the list and
 * rebuilds the tabs; a tab's index then reaches updateData, which rewrites the team's texts and
 * member rows. Touching a member drives the role popup through named FeatureLinks calls, with this
 * dialog tracking whether the popup exists and is shown. Callbacks hold the dialog weakly, and
 * closeCallBack releases the popup and the tab bar.
 */
#include "game/demontower/demon_tower_rank_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/drawing/draw_node.h"
#include "engine/widgets/image_view.h"
#include "game/demontower/demon_tower_ctrl.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kWidth = 517;
constexpr double kHeight = 430;
constexpr double kRowDx = 240;
constexpr double kRowDy = 45;
// Horizontal offset of the role popup from the panel's left edge.
constexpr double kOperX = 280;
constexpr int kMaxTabs = 3;
constexpr const char* kCloseInfo = "RankEvent.CLOSE_INFO_CALLBACK";

// The floor within its tower: the server numbers the second and third towers from 101, 201.
int64_t floorInTower(int64_t towerIndex, int64_t floor) {
    // In tower 2, floor 105 becomes 5; in tower 3, floor 203 becomes 3. Numbers at or below the
    // offset are returned unchanged.
    if (towerIndex == 2 && floor > 100) return floor - 100;
    if (towerIndex == 3 && floor > 200) return floor - 200;
    return floor;
}

std::string colorText(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

}  // namespace

std::shared_ptr<DemonTowerRankUI> DemonTowerRankUI::New() {
    return std::shared_ptr<DemonTowerRankUI>(new DemonTowerRankUI());
}

DemonTowerRankUI::DemonTowerRankUI() : DemonTowerDialog("DemonTowerRankUI", kWidth, kHeight) {}

DemonTowerRankUI::~DemonTowerRankUI() = default;

void DemonTowerRankUI::initView() {
    auto bg =
        common::createImage(main_container, PathTool::getBgRes("bg_31"), kWidth / 2, kHeight / 2);
    common::sizeImage(*bg, {kWidth, kHeight});
    common::createImage(main_container, PathTool::getDemonTowerRes("tower_rank_title"), kWidth / 2,
                        kHeight);
    // A touch on the panel closes the role popup's info, outside.
    common::handleTouchEnded(main_container, [](engine::Widget*) {
        services::GlobalEvent::getInstance().Fire(kCloseInfo);
    });
    rank_info = common::createRichLabel(20, 302, {0, 1}, {30, kHeight - 50}, 3, 0, 460);
    rank_info->setName("rank_info");
    main_container->addChild(rank_info);
    common::createLabel2(18, 5, {}, 30, kHeight - 150, std::string("回合数："), main_container);
    huihe_num =
        common::createLabel2(18, 161, {}, 120, kHeight - 150, std::string("1"), main_container);
    huihe_num->setName("huihe_num");
    common::createLabel2(18, 5, {}, 250, kHeight - 150, std::string("通关时间："), main_container);
    pass_time =
        common::createLabel2(18, 161, {}, 350, kHeight - 150, std::string("0"), main_container);
    pass_time->setName("pass_time");
    common::createLabel2(18, 5, {}, 30, kHeight - 190, std::string("队伍成员："), main_container);
    member_ct = common::createLayout(main_container, 30, 100, engine::Size{kWidth - 60, 100});
    member_ct->setName("member_ct");
    // The buttons belong to the panel that this dialog holds, so a strong capture would form a
    // reference cycle and keep the dialog alive.
    const std::weak_ptr<DemonTowerDialog> weak = weak_from_this();
    const auto closer = [weak](engine::Button*, common::CustomButton::TouchType t) {
        // Other touch phases are ignored, so the dialog closes only when the touch ends on the
        // button.
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->close();
    };
    auto ok = common::createButton2(PathTool::getBtnRes("btn1"), main_container, 140, 52, 24, 304,
                                    "确定", kWidth / 2 - 70, 20);
    ok->getRoot()->setName("ok_btn");
    ok->addTouchEventListener(closer);
    auto shut = common::CustomButton::New(main_container, PathTool::getBtnRes("close"));
    shut->setPosition(kWidth - 20, kHeight - 20);
    shut->getRoot()->setName("close_btn");
    shut->addTouchEventListener(closer);
    tabBar = common::TabSelectBar::New(main_container, common::TabSelectBarDirection::vertical, 5);
    tabBar->setPosition(kWidth - 10, kHeight - 60);
    tabBar->setLocalZOrder(-1);
    tabBar->setTitleSize(21);
}

// The tab bar made in initView must exist by now; before that, the list is only stored and no tabs
// are built.
void DemonTowerRankUI::setData(const Value& team_list) {
    list = team_list;
    openTabByList();
}

void DemonTowerRankUI::openTabByList() {
    if (!list.isTable() || !tabBar) return;
    // A list of five teams gives three tabs, a list of two gives two.
    const int n = static_cast<int>(std::min<int64_t>(list.size(), kMaxTabs));
    std::vector<common::TabEntry> tabs;
    const auto white = config::ConfigColor::color4(302);
    for (int i = 1; i <= n; ++i) {
        common::TabEntry e;
        e.select_path = PathTool::getDemonTowerRes("select_tab1");
        e.unselect_path = e.select_path;
        e.label = config::fillDesignText("第%s名", {config::chineseNumeral(i)});
        e.select_color = white;
        e.unselect_color = white;
        tabs.push_back(std::move(e));
    }
    const std::weak_ptr<DemonTowerDialog> weak = weak_from_this();
    // The callback is set before the tab array, so a selection made while the tabs are being set
    // already reaches updateData.
    tabBar->setChangeItemByIndex([weak](int index) {
        if (const auto self = std::static_pointer_cast<DemonTowerRankUI>(weak.lock()))
            self->updateData(index);
    });
    // Forgets the previous selection, which belonged to the old tabs.
    tabBar->per_select_index.reset();
    tabBar->setTabArray(std::move(tabs));
    tabBar->setTextWidth(25);
    tabBar->setTitleOffset(-1, 0);
}

// The index is both the 1-based key into the list and the place printed in the heading. If there
// is no team at that index, the former team stays on display.
void DemonTowerRankUI::updateData(int64_t index) {
    if (!list.isTable() || !rank_info) return;
    const Value team = list[index];
    if (!team.isTable()) return;
    const DemonTowerCtrl& ctrl = DemonTowerCtrl::self();
    // The tower comes from the controller's current selection, not from the team record, so the
    // floor is reduced according to the tower selected at this moment.
    const int64_t floor = floorInTower(ctrl.getSelectTabId(), team["ceng"].toInt(0));
    const Value members = team["member_list"];
    // Another player's name goes into markup escaped.
    const std::string leader = common::escapeRichText(members[1]["name"].toText(""));
    const std::string numeral =
        floor >= 1 && floor <= 10 ? config::chineseNumeral(floor) : std::string();
    // The name line is rich text markup: each div sets its own colour, and the line break
    // separates the leader's line from the one with tower, floor and place.
    rank_info->setString("<div fontcolor=#0b9bff href=leader>" + leader +
                         "</div><div fontcolor=#ffffff> 的队伍</div>\n<div fontcolor=#fbf1b0>" +
                         ctrl.getTowerName() + numeral +
                         "层-第</div><div fontcolor=" + colorText(161) + ">" +
                         std::to_string(index) + "</div><div fontcolor=#fbf1b0>名</div>");
    huihe_num->setString(std::to_string(team["round"].toInt(0)));
    pass_time->setString(std::to_string(team["time"].toInt(0)) + "\"");
    // The rows are rebuilt for each team, so those of the former team have to go first.
    member_ct->removeAllChildren();
    const double top = member_ct->getContentSize().height;
    for (int64_t i = 1; i <= members.size(); ++i) {
        const Value member = members[i];
        // Two members per line: with a height of 100, member 1 stands at (0, 70), member 2 at
        // (240, 70) and member 3 at (0, 25).
        const double x = kRowDx * static_cast<double>((i - 1) % 2);
        const double y = top - kRowDy * static_cast<double>((i - 1) / 2) - 30;
        auto row = common::createLayout(member_ct, x, y, engine::Size{230, 40}, {}, {}, true);
        row->setName("member_" + std::to_string(i));
        auto icon = common::createImage(
            row, PathTool::getIconRes("zhiye_" + std::to_string(member["career"].toInt(0))), 20,
            20);
        icon->setScale(0.5);
        const std::string text = config::fillDesignText(
            "%s(%s级)", {member["name"].toText(""), std::to_string(member["lev"].toInt(0))});
        auto label = common::createLabel2(20, 159, {}, 45, 8, text, row);
        label->setName("member_name");
        auto line = engine::DrawNode::create(1);
        // The underline takes its length from the finished label, so the text must be set before
        // it is drawn.
        line->drawLine({45, 6}, {45 + label->getContentSize().width, 6},
                       engine::Color4F{1, 1, 1, 1});
        row->addChild(line);
        // The row hangs under member_ct, which the dialog owns, so its touch handler also needs a
        // weak reference. The member value is captured because the handler runs after this loop
        // has ended.
        const std::weak_ptr<DemonTowerDialog> weak = weak_from_this();
        common::handleTouchEnded(row, [weak, member](engine::Widget*) {
            if (const auto self = std::static_pointer_cast<DemonTowerRankUI>(weak.lock()))
                self->onMemberTouched(member);
        });
    }
}

void DemonTowerRankUI::onMemberTouched(const Value& member) {
    // The popup is created on the first touch only and reused until the dialog closes.
    if (!oper_made) {
        oper_made = true;
        FeatureLinks::call("RankRoleOper.New", {});
    }
    FeatureLinks::call("RankRoleOper.updateRoleData", {member});
    const auto& g = common::GlobalConstants::getInstance();
    // The popup is placed in world coordinates, so the panel's left edge is converted first; its
    // height is the middle of the screen.
    const double left = main_container->convertToWorldSpace({0, 0}).x;
    FeatureLinks::call("RankRoleOper.setPosition",
                       {Value(left + kOperX), Value(g.SCREEN_HEIGHT / 2.0)});
    // A touch shows the popup when hidden and hides it when shown, whichever member it is.
    oper_visible = !oper_visible;
    FeatureLinks::call("RankRoleOper.setVisible", {Value(oper_visible)});
}

// The popup is deleted only if a touch created it. Both flags are cleared with it, and resetting
// tabBar makes a later openTabByList return at its check.
void DemonTowerRankUI::closeCallBack() {
    if (oper_made) FeatureLinks::call("RankRoleOper.DeleteMe", {});
    oper_made = false;
    oper_visible = false;
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
}

}  // namespace game
