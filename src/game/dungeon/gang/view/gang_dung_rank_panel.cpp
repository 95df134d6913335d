/*
 * Builds a window with two ranking lists, asks the controller for their rows and fills them from
 * its model. A tab change goes through changeTabBarIndex, which shows one list with its header,
 * sends that list's request if it is the first visit, and ends in onDataUpdate. The answer comes
 * back as a RANK event, which runs onDataUpdate again for the tab then shown. Rows travel to the
 * list as Value tables whose keys GangDungRankUnit reads. Callbacks hold the panel weakly, and
 * closeView drops the bindings and widgets, after which the redraw methods return at once.
 */
#include "game/dungeon/gang/view/gang_dung_rank_panel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/scroll_vertical_view.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "game/chat/chat_mgr.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_rank_unit.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kWidth = 800;
constexpr double kHeight = 560;
constexpr double kListHeight = 381;

// Turns the model's records into the table the list view takes, one entry per record, in rising
// ord. The keys set here must match those that GangDungRankUnit::setData and onSelectUnit read.
Value rows(const std::vector<GangRankRow>& list) {
    // Sorting works on a copy because the model's list is const. The sort is stable, so records
    // with an equal ord keep the model's order and don't swap places between refills.
    std::vector<GangRankRow> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GangRankRow& a, const GangRankRow& b) { return a.ord < b.ord; });
    Value out = Value::table();
    for (const GangRankRow& r : sorted) {
        Value e = Value::table();
        e.set("ord", Value(r.ord));
        e.set("rid", Value(r.rid));
        e.set("srv_id", Value(r.srv_id));
        e.set("name", Value(r.name));
        e.set("lev", Value(r.lev));
        e.set("val", Value(r.val));
        e.set("role_num", Value(r.role_num));
        e.set("use_time", Value(r.use_time));
        out.append(e);
    }
    return out;
}

// Puts all the titles under one node, so that a tab change can show or hide the whole header with
// a single setVisible.
engine::NodePtr header(const engine::NodePtr& panel,
                       const std::vector<std::pair<double, const char*>>& cols, double y) {
    auto node = engine::Node::create();
    panel->addChild(node);
    for (const auto& [x, t] : cols)
        common::createLabel(20, {}, {}, x, y, std::string(t), node, 2, {0.5, 0.5});
    return node;
}

}  // namespace

std::shared_ptr<GangDungRankPanel> GangDungRankPanel::New(GangDungCtrl& ctrl) {
    return std::make_shared<GangDungRankPanel>(ctrl);
}

// The controller is kept by reference, so it must outlive the panel.
GangDungRankPanel::GangDungRankPanel(GangDungCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

GangDungRankPanel::~GangDungRankPanel() {
    unbind();
}

void GangDungRankPanel::unbind() {
    // The handle is set to 0 before UnBind runs, so the call from the destructor after closeView
    // finds nothing left to release.
    if (rank_evt) services::GlobalEvent::getInstance().UnBind(std::exchange(rank_evt, 0));
}

void GangDungRankPanel::createRootWnd() {
    // The flags start afresh with each new set of widgets, so the first visit to each tab sends
    // its request again.
    curIndex = Local;
    isLocalInit = false;
    isCrossInit = false;
    auto root = dungeon_ui::createDimRoot("gang_rank");
    root_wnd = root;
    // The listeners live on nodes that the panel itself holds through root_wnd. A strong pointer
    // in them would form a cycle and keep the panel alive.
    const std::weak_ptr<GangDungRankPanel> weak = weak_from_this();
    const auto closer = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    root->addTouchEventListener([closer](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) closer();
    });
    auto panel = dungeon_ui::createCentrePanel(root, kWidth, kHeight, "panel");
    common::createImage(panel, PathTool::getTxtRes("rank_s_title"), 30, kHeight - 10, {0, 1});
    auto closeBtn = common::CustomButton::New(panel, PathTool::getBtnRes("btn_close"));
    closeBtn->setPosition(kWidth - 10, kHeight - 10);
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener([closer](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) closer();
    });
    const double headY = kHeight - 70;
    // The text columns stand at the row's own x plus 26, the left edge of the list: the name is at
    // 200 in the row, so its title is at 226. Move a column here and in
    // GangDungRankUnit::buildUiByCode together.
    localHead = header(
        panel, {{71, "排名"}, {226, "玩家名"}, {366, "等级"}, {486, "积分"}, {640, "奖励"}}, headY);
    crossHead = header(panel,
                       {{71, "排名"},
                        {186, "帮会名称"},
                        {296, "所在服"},
                        {386, "通关难度"},
                        {476, "参与人数"},
                        {576, "通关时间"},
                        {680, "奖励"}},
                       headY);
    const auto makeList = [&](const char* code) {
        common::ScrollVerticalParams params;
        params.size = {GangDungRankUnit::kWidth, kListHeight};
        params.count = 8;
        params.delay = 0;
        params.height = GangDungRankUnit::kHeight;
        params.nullres = PathTool::getChatRes("monkey");
        // The code selects the row layout: "cross" gives the cross-server columns, and
        // GangDungRankUnit treats other values as "local".
        params.uicode = Value(code);
        auto list =
            common::ScrollVerticalView::create([] { return GangDungRankUnit::create(); }, params);
        list->setName(std::string(code) + "_list");
        // With headY at 490 the list's y is 490 - 20 - 381 = 89, which leaves the space below it
        // for the two help labels at 50 and 25.
        list->setPosition(26, headY - 20 - kListHeight);
        panel->addChild(list);
        return list;
    };
    localList = makeList("local");
    crossList = makeList("cross");
    // Only member rows react to a tap, since onSelectUnit needs a player's rid; the cross-server
    // rows stand for guilds.
    localList->addTouchCallBack([weak](int64_t n, common::ScrollVerticalUnit* u, const Value& e) {
        if (auto self = weak.lock()) self->onSelectUnit(n, u, e);
    });
    helpTitle = common::createLabel(18, {}, {}, 26, 50, std::string(), panel, 2, {0, 0.5});
    helpTitle->setName("help_title");
    helpBody = common::createLabel(16, {}, {}, 26, 25, std::string(), panel, 2, {0, 0.5});
    helpBody->setName("help_body");

    std::vector<common::TabEntry> tabs;
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, int64_t>>{{"本帮排行", Local}, {"跨服排行", Cross}}) {
        common::TabEntry e;
        e.width = 60;
        e.height = 120;
        e.select_path = PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = PathTool::getBtnRes("select_tab1");
        e.label = name;
        e.name = Value(value);
        tabs.push_back(std::move(e));
    }
    tabBar = common::TabSelectBar::New(panel, common::TabSelectBarDirection::vertical, 5);
    tabBar->setAnchorPoint(0, 1);
    tabBar->setPosition(kWidth, kHeight - 40);
    tabBar->setTabArray(std::move(tabs));
    tabBar->setChangeItemByIndex([weak](int index) {
        if (auto self = weak.lock()) self->changeTabBarIndex(index);
    });
    // Releases an earlier binding before rank_evt is overwritten; otherwise its handle would be
    // lost and the old callback would stay bound.
    unbind();
    rank_evt = services::GlobalEvent::getInstance().Bind(GangDungEvents::RANK, [weak](const auto&) {
        if (auto self = weak.lock()) self->onDataUpdate();
    });
}

// Takes a Tab value, not a bar index. A value that isn't a number, nil included, selects the guild
// tab, and before the window is built the call does nothing.
void GangDungRankPanel::openTagByName(const Value& tab) {
    if (!tabBar) return;
    const int64_t want = tab.isNumber() ? tab.toInt(Local) : Local;
    const int index = want == Cross ? 2 : 1;  // a value no tab carries: the first tab
    // If the bar already stands on the wanted tab, the switch is run directly, so that list
    // visibility, help text and the first request don't depend on the bar reporting a change.
    if (tabBar->getSelectIndex() == index)
        changeTabBarIndex(index);
    else
        tabBar->setSelectByIndex(index);
}

std::string GangDungRankPanel::helpText() const {
    return (helpTitle ? helpTitle->getString() : "") + (helpBody ? helpBody->getString() : "");
}

// Takes the bar's index, counted from 1: 2 is the cross-server tab and any other index falls back
// to the guild's. The check on localList covers the other widgets too, as they are created and
// released together.
void GangDungRankPanel::changeTabBarIndex(int index) {
    if (!localList) return;
    curIndex = index == 2 ? Cross : Local;
    const bool local = curIndex == Local;
    localList->setVisible(local);
    localHead->setVisible(local);
    crossList->setVisible(!local);
    crossHead->setVisible(!local);
    if (local) {
        if (!isLocalInit) {
            // The flag is set when the request goes out, not when the answer arrives, so switching
            // back and forth meanwhile doesn't send it again.
            isLocalInit = true;
            ctrl.send21112(1, 50);
        }
        helpTitle->setString("本帮排行说明：");
        helpBody->setString("1.每周日20点根据本周个人贡献排行，发放排名奖励");
    } else {
        if (!isCrossInit) {
            isCrossInit = true;
            ctrl.send21202(1, 50);
        }
        helpTitle->setString("跨服排行说明：");
        helpBody->setString("1.排行信息每15分钟更新一次数据\n2.帮会排行每周日20点结算发放奖励");
    }
    // Fills the list at once with what the model already holds; a RANK event that came while the
    // other tab was open is picked up here.
    onDataUpdate();
}

// Refills just the visible list. The hidden one may be out of date until changeTabBarIndex shows
// it.
void GangDungRankPanel::onDataUpdate() {
    if (!localList) return;
    const GangDungModel& model = ctrl.getModel();
    if (curIndex == Local)
        localList->initView(rows(model.getRankList()));
    else
        crossList->initView(rows(model.getCrossRankList()));
}

void GangDungRankPanel::onSelectUnit(int64_t, common::ScrollVerticalUnit* row,
                                     const Value& record) {
    // Both the row and its record are needed: the record names the player, and the row is handed
    // to the chat manager as the touched node.
    if (!row || !record.isTable()) return;
    const int64_t rid = record["rid"].toInt(0);
    const std::string srv = record["srv_id"].isText() ? record["srv_id"].toText() : "";
    // A tap on the player's own row ends here. The server id is compared along with rid.
    if (common::GameData::getInstance().isMyself(rid, srv)) return;
    const std::string name = record["name"].isText() ? record["name"].toText() : "";
    ChatMgr::getInstance().onTouchHead(row->shared_from_this(), rid, srv, name);
}

// Unbinds first so that no RANK event reaches a half-released panel. Clearing localList and tabBar
// then turns later calls to onDataUpdate, changeTabBarIndex and openTagByName into no-ops.
void GangDungRankPanel::closeView() {
    unbind();
    isLocalInit = false;
    isCrossInit = false;
    localList.reset();
    crossList.reset();
    tabBar.reset();
    localHead.reset();
    crossHead.reset();
    helpTitle.reset();
    helpBody.reset();
}

}  // namespace game
