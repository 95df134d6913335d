/*
 * Shows the items held in one bag, filtered by tab, and sends the requests that move them to the
 * backpack or tidy them. loadCallBack builds the panel and ends by selecting the first tab; a tab
 * choice runs through changeIndexHander, which reads the bag with itemsOf and passes the result to
 * show. The touch on an item, the take-all button and the tidy button all work by messages sent
 * through BackPackCtrl, and nothing here edits the bag itself. closeCallBack drops the grid and
 * the tab bar, so show has to cope with a missing grid.
 */
#include "game/action/goldentower/action_golden_tower_ware_house.h"

#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/role_pack_view.h"
#include "common/safe_call.h"
#include "common/tab_bar_button.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"

namespace game {

using engine::Value;
namespace Kind = common::CommonGoodsType;

namespace {

// Keys in the order of the tab positions. kLabels pairs with them by index and changeIndexHander
// turns a position into a key through this array, so both arrays and the bounds of 4 used below
// must change together.
constexpr const char* kTabs[] = {"all", "material", "equip", "gem"};
constexpr const char* kLabels[] = {"全部", "材料", "装备", "宝石"};
// The same code is used to read the items, to build the grid and to ask for a tidy, so all three
// speak of one bag.
constexpr int64_t kBag = BackPackConst::Bag_Code::FIRECRACKER;
// The inner area: the grid stands 35 below its origin.
constexpr engine::Size kTabSize{114, 48};
// In the 783 wide window the inner area runs from 20 to 764 across and from 60 to 419 upwards.
constexpr double kInnerX = 20, kInnerY = 60, kInnerW = 744, kInnerH = 359;
// The tab row's top-left corner in the inner area, 5 between tabs. The grid below reaches 17
// into the row's lower edge; the rest of each tab, its centre included, takes its own taps.
constexpr double kTabsLeft = 20, kTabsTop = 405, kTabGap = 5, kTabFont = 22;

}  // namespace

ActionGoldenTowerWareHouse::ActionGoldenTowerWareHouse() {
    bgReSize = engine::Size{783, 544};
    title_assets = common::PathTool::getActionRes("firecrack_warehouse");
}

// A call while the window is open changes nothing. IS_SHOW is raised before open(), so whatever
// runs during the opening already sees it as true.
void ActionGoldenTowerWareHouse::openView() {
    if (isOpen()) return;
    IS_SHOW = true;
    open();
}

// Reads the bag afresh at each call. A key other than the three tested ones, "all" included, gives
// the whole bag.
std::vector<std::shared_ptr<common::GoodsVo>> ActionGoldenTowerWareHouse::itemsOf(
    const std::string& tab) {
    const auto& bag = BackPackCtrl::getInstance().getData();
    if (tab == "material") return bag.getSortArrayByBagCode(kBag, Kind::bagItemType::BAG_MATERIAL);
    if (tab == "equip") return bag.getSortArrayByBagCode(kBag, Kind::bagItemType::BAG_EQUIP);
    if (tab == "gem") return bag.getSortArrayByBagCode(kBag, Kind::bagItemType::BAG_PROP);
    return bag.getAllBackPackArray(kBag);
}

void ActionGoldenTowerWareHouse::loadCallBack() {
    const auto panel = getPanelContainer();
    // The inner area's own background, under the grid.
    auto inner = common::createScale9Sprite(common::PathTool::getBgRes("bg_19"),
                                            kInnerX + kInnerW / 2, kInnerY + kInnerH / 2);
    inner->setContentSize(engine::Size{kInnerW, kInnerH});
    inner->setName("inner_bg");
    panel->addChild(inner);
    // The tab row: four tabs 5 apart, hanging from its top-left corner.
    auto tabs = std::make_shared<std::vector<common::TabBarEntry>>();
    for (size_t i = 0; i < 4; ++i) {
        common::TabBarEntry e;
        e.select_path = common::PathTool::getBtnRes("btn2_select");
        e.unselect_path = common::PathTool::getBtnRes("btn2_unselect");
        e.width = kTabSize.width;
        e.height = kTabSize.height;
        e.label = kLabels[i];
        // The key doubles as the button's name, by which the loop below finds each button again.
        e.name = Value(kTabs[i]);
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(302);
        tabs->push_back(std::move(e));
    }
    tab_bar_ = common::TabBarButton::New(panel, common::TabBarButtonDirection::horizontal, kTabGap);
    tab_bar_->setTitleSize(kTabFont);
    tab_bar_->getRoot()->setName("tab_bar");
    tab_bar_->setAnchorPoint(0, 1);
    tab_bar_->setPosition(kInnerX + kTabsLeft, kInnerY + kTabsTop);
    tab_bar_->setTabArray(common::TabBarList(std::move(tabs)), true);
    for (size_t i = 0; i < 4; ++i)
        if (const auto t = tab_bar_->getBtnByName(Value(kTabs[i])))
            t->getRoot()->setName(std::string("tab_") + kTabs[i]);
    // Set before the first selection at the end of this method, so the handler is in place by
    // then. It captures a bare this, which is why it goes through bindAlive.
    tab_bar_->setChangeItemByIndex(
        common::bindAlive(this, [this](int index) { changeIndexHander(index); }));
    // The grid starts at y 25 and is 409 high, so it ends at 434, while the 48 high tab row hangs
    // from 465 down to 417: that is the overlap of 17.
    packGrid = RolePackView::New(panel, true, engine::Size{744, 409}, 4, 8, kBag);
    packGrid->root_wnd->setPosition(kInnerX, kInnerY - 35);
    // A touched item goes to the backpack.
    packGrid->pack_grids->addCallBack(
        [](engine::Widget*, PackGrids::TouchType type, const Value& item) {
            // Only the end of a touch counts, so one tap sends one request and not one for each
            // touch phase.
            if (type != PackGrids::TouchType::ENDED) return;
            const common::GoodsVo* vo = common::GoodsVo::of(item);
            if (!vo) return;
            Value one = Value::table();
            one.set("id", Value(vo->id));
            // The message takes an array of {id} records, so a single item travels as an array of
            // one, in the same shape takeAll sends.
            BackPackCtrl::getInstance().sender_10586(Value::array({one}));
        });
    common::createLabel(18, config::ConfigColor::labelColor(302), {}, 20, 30,
                        "提示:点击仓库物品可拾取到背包", panel, 2, {0, 0.5});
    const auto all = common::createButton(panel, "全部拾取", 560, 30, engine::Size{110, 46},
                                          common::PathTool::getBgRes("bg_21"), 20,
                                          config::ConfigColor::labelColor(302));
    draws::onTap(all, common::bindAlive(this, [this] { takeAll(); }));
    tidyBtn_ = common::createButton(panel, "整理仓库", 690, 30, engine::Size{110, 46},
                                    common::PathTool::getBgRes("bg_21"), 20,
                                    config::ConfigColor::labelColor(302));
    draws::onTap(tidyBtn_, common::bindAlive(this, [this] { tidy(); }));
    // Positions count from 1, so this picks "all". It stands last because choosing a tab fills the
    // grid, which must exist by then.
    tab_bar_->setSelectByIndex(1);
}

// Does nothing without a grid, which is the case before loadCallBack has made it and after
// closeCallBack has dropped it.
void ActionGoldenTowerWareHouse::show(const std::vector<std::shared_ptr<common::GoodsVo>>& items) {
    if (!packGrid) return;
    std::vector<Value> list;
    list.reserve(items.size());
    for (const auto& vo : items)
        list.push_back(common::GoodsVo::wrap(vo));
    packGrid->setPackByDataWithMark(std::move(list), 0);
}

// Position 3 becomes array index 2, "equip"; a position outside 1 to 4, such as 0 or 5, falls back
// to "all".
void ActionGoldenTowerWareHouse::changeIndexHander(int index) {
    const size_t chosen = index >= 1 && index <= 4 ? static_cast<size_t>(index - 1) : 0;
    tab = kTabs[chosen];
    show(itemsOf(tab));
}

// Takes the whole bag whatever tab is chosen. An empty bag still sends the request, with an empty
// list.
void ActionGoldenTowerWareHouse::takeAll() {
    Value ids = Value::table();
    for (const auto& vo : itemsOf("all")) {
        Value one = Value::table();
        one.set("id", Value(vo->id));
        ids.append(one);
    }
    BackPackCtrl::getInstance().sender_10586(ids);
}

// sorting_state is the lock: it is raised before the request goes out, and further taps only get
// the notice until the cooldown lowers it.
void ActionGoldenTowerWareHouse::tidy() {
    if (sorting_state) {
        common::message2("少侠不要太过频繁，请稍候再操作");
        return;
    }
    sorting_state = true;
    BackPackCtrl::getInstance().sender_10509(kBag);
    const engine::NodePtr node = getPanelContainer();
    // The bag is read when the delay ends, not now, so the grid gets the items as they are 3
    // seconds after the request. The tab field is set too, so that it matches the items shown.
    common::delayRun(node, kTidyReload, common::bindAlive(this, [this] {
                         tab = "all";
                         show(itemsOf("all"));
                     }));
    // Runs apart from the refill: with 3 and 15 seconds, the grid is refilled 12 seconds before
    // the next tidy is accepted.
    common::delayRun(node, kTidyCooldown,
                     common::bindAlive(this, [this] { sorting_state = false; }));
}

// The tab bar is tested because the window may close without one. sorting_state is lowered here as
// well, so the lock does not outlast the window.
void ActionGoldenTowerWareHouse::closeCallBack() {
    IS_SHOW = false;
    packGrid.reset();
    if (tab_bar_) tab_bar_->DeleteMe();
    tab_bar_.reset();
    sorting_state = false;
}

}  // namespace game
