#include "game/action/goldentower/action_golden_tower_ware_house.h"

#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/role_pack_view.h"
#include "common/safe_call.h"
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

constexpr const char* kTabs[] = {"all", "material", "equip", "gem"};
constexpr const char* kLabels[] = {"全部", "材料", "装备", "宝石"};
constexpr int64_t kBag = BackPackConst::Bag_Code::FIRECRACKER;
// The inner area: the grid stands 35 below its origin.
constexpr engine::Size kTabSize{114, 48};
constexpr double kInnerX = 20, kInnerY = 60, kInnerW = 744, kInnerH = 359;
// The tab row's top-left corner in the inner area, 5 between tabs. The grid below reaches 17
// into the row's lower edge; the rest of each tab, its centre included, takes its own taps.
constexpr double kTabsLeft = 20, kTabsTop = 405, kTabGap = 5;

}  // namespace

ActionGoldenTowerWareHouse::ActionGoldenTowerWareHouse() {
    bgReSize = engine::Size{783, 544};
    title_assets = common::PathTool::getActionRes("firecrack_warehouse");
}

void ActionGoldenTowerWareHouse::openView() {
    if (isOpen()) return;
    IS_SHOW = true;
    open();
}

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
    tabs_.clear();
    for (size_t i = 0; i < 4; ++i) {
        const double x = kInnerX + kTabsLeft + kTabSize.width / 2 +
                         (kTabSize.width + kTabGap) * static_cast<double>(i);
        const double y = kInnerY + kTabsTop - kTabSize.height / 2;
        auto t = common::createButton(panel, kLabels[i], x, y, kTabSize,
                                      common::PathTool::getBtnRes("btn2_unselect"), 22,
                                      config::ConfigColor::labelColor(302));
        t->getRoot()->setName(std::string("tab_") + kTabs[i]);
        tabs_.push_back(t);
        draws::onTap(t, common::bindAlive(this, [this, i] { changeIndexHander(i); }));
    }
    packGrid = RolePackView::New(panel, true, engine::Size{744, 409}, 4, 8, kBag);
    packGrid->root_wnd->setPosition(kInnerX, kInnerY - 35);
    // A touched item goes to the backpack.
    packGrid->pack_grids->addCallBack(
        [](engine::Widget*, PackGrids::TouchType type, const Value& item) {
            if (type != PackGrids::TouchType::ENDED) return;
            const common::GoodsVo* vo = common::GoodsVo::of(item);
            if (!vo) return;
            Value one = Value::table();
            one.set("id", Value(vo->id));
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
    changeIndexHander(0);
}

void ActionGoldenTowerWareHouse::show(const std::vector<std::shared_ptr<common::GoodsVo>>& items) {
    if (!packGrid) return;
    std::vector<Value> list;
    list.reserve(items.size());
    for (const auto& vo : items)
        list.push_back(common::GoodsVo::wrap(vo));
    packGrid->setPackByDataWithMark(std::move(list), 0);
}

void ActionGoldenTowerWareHouse::changeIndexHander(size_t index) {
    const size_t chosen = index < 4 ? index : 0;
    tab = kTabs[chosen];
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const std::string image =
            common::PathTool::getBtnRes(i == chosen ? "btn2_select" : "btn2_unselect");
        tabs_[i]->setBtnStateImg(image, image);
        tabs_[i]->setSize(kTabSize);
    }
    show(itemsOf(tab));
}

void ActionGoldenTowerWareHouse::takeAll() {
    Value ids = Value::table();
    for (const auto& vo : itemsOf("all")) {
        Value one = Value::table();
        one.set("id", Value(vo->id));
        ids.append(one);
    }
    BackPackCtrl::getInstance().sender_10586(ids);
}

void ActionGoldenTowerWareHouse::tidy() {
    if (sorting_state) {
        common::message2("少侠不要太过频繁，请稍候再操作");
        return;
    }
    sorting_state = true;
    BackPackCtrl::getInstance().sender_10509(kBag);
    const engine::NodePtr node = getPanelContainer();
    common::delayRun(node, kTidyReload, common::bindAlive(this, [this] {
                         tab = "all";
                         show(itemsOf("all"));
                     }));
    common::delayRun(node, kTidyCooldown,
                     common::bindAlive(this, [this] { sorting_state = false; }));
}

void ActionGoldenTowerWareHouse::closeCallBack() {
    IS_SHOW = false;
    packGrid.reset();
    tabs_.clear();
    sorting_state = false;
}

}  // namespace game
