/*
 * Runs the forge window: a column of operation tabs and one shared page that is told which
 * operation to show. A touch on a tab or a call of openTabByName leads to changeTabBarIndex, which
 * hands the page the tab's key together with equip_id and sub_name, two requests that are used
 * once and then cleared. A change of the role's level rebuilds the column, and a global event
 * switches the red points on its tabs. getCustomData reads the page's cost strip back into a
 * table, and the isGuilderEquip methods supply the node that checkNewHelp passes to the guide.
 */
#include "game/equipforge/view/equipforge_panel.h"

#include <array>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/equipforge_view_shared.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

namespace {

using engine::Value;

constexpr double kTabSpace = 1;
constexpr double kTabFont = 21;
constexpr double kTabTextWidth = 25;
constexpr double kPanelShift = 25;
constexpr const char* kPageKey = EQUIP_OPEN_TYPE::STRENGTHEN;

using forge_view::exactlyTrue;

Value link(const char* name, const std::vector<Value>& args = {}) {
    return base::FeatureLinks::call(name, args);
}

// The keys of the page's operations: every tab is one.
bool isPageKey(const std::string& key) {
    static const std::array<std::string, 7> keys = {
        EQUIP_OPEN_TYPE::STRENGTHEN, EQUIP_OPEN_TYPE::UPDATE_LEV, EQUIP_OPEN_TYPE::XI_LIAN,
        EQUIP_OPEN_TYPE::INLAY,      EQUIP_OPEN_TYPE::QUALITY,    EQUIP_OPEN_TYPE::UPDATE_STAR,
        EQUIP_OPEN_TYPE::RESONANCE};
    for (const auto& k : keys)
        if (k == key) return true;
    return false;
}

}  // namespace

EquipForgePanel::EquipForgePanel(EquipForgeCtrl* ctrl)
    : ctrl(ctrl ? ctrl : &EquipForgeCtrl::getInstance()) {
    title_assets = common::PathTool::getTxtRes("equip_dz");
    panel_tag = kPanelTag;
    isAutoSize = true;
}

// The bindings hold the window weakly: a window its controller dropped at a new boot leaves
// nothing to call it.
EquipForgePanel::~EquipForgePanel() = default;

// ---- building

void EquipForgePanel::loadCallBack() {
    // Drops what an earlier build left, so that pre_panel cannot point at a page the cleared map
    // owned.
    pre_panel = nullptr;
    panel_lists.clear();
    panelContainer = getPanelContainer();
    const auto panel = getRootPanel();
    tabBar = common::TabSelectBar::New(panel, common::TabSelectBarDirection::vertical, kTabSpace);
    tabBar->getRoot()->setName("forge_tabs");
    tabBar->setTitleSize(kTabFont);
    tabBar->setLocalZOrder(-1);
    const auto size = panel->getContentSize();
    tabBar->setAnchorPoint(0, 1);
    tabBar->setPosition(size.width - 12, size.height - 60);
    // Filled before the change callback is attached: the first automatic selection during the
    // filling must not reach the page.
    building_ = true;
    openTabByLev();
    building_ = false;
    // From here on a selection reaches the page. A tab selected during the filling was not shown,
    // which is why openTabByName calls changeTabBarIndex itself when asked for the tab that is
    // already selected.
    tabBar->setChangeItemByIndex(common::bindAlive(this, &EquipForgePanel::changeTabBarIndex));
    bindEvents();
}

// Rebuilds the whole column from EQUIPFORGE_TAB, keeping the operations open at the role's level.
// The level binding runs it too, and there building_ is false, so the first tab reported by the
// rebuild goes through to changeTabBarIndex and shows the page.
void EquipForgePanel::openTabByLev() {
    if (!tabBar) return;
    std::vector<common::TabEntry> entries;
    for (const auto& tab : EQUIPFORGE_TAB) {
        const std::string kind = tab.type;
        // The recast gets no tab of its own here; openTabByName reaches it through the level-up
        // tab and sub_name.
        if (kind == EQUIP_OPEN_TYPE::XI_LIAN) continue;
        if (!EquipForgeCalculate::isOpenTabByLev(kind)) continue;
        common::TabEntry entry;
        entry.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        entry.unselect_path = common::PathTool::getBtnRes("select_tab1");
        // Unchecked: the red point keeps its state even where the image is missing.
        entry.icon_path = common::PathTool::imagePath("common", "tishi", false);
        entry.label = std::string(tab.name);
        entry.name = Value(kind);
        entries.push_back(std::move(entry));
    }
    // Forgetting the selection makes the rebuild report its first tab.
    tabBar->per_select_index.reset();
    tabBar->setTabArray(std::move(entries));
    tabBar->setTextWidth(kTabTextWidth);
    tabBar->setTitleOffset(-1, 0);
}

void EquipForgePanel::bindEvents() {
    // Older bindings go first, so a second load does not leave two handlers for one event.
    unbindEvents();
    // The window must already be held by a shared_ptr; otherwise this pointer is empty and both
    // handlers return at lock().
    const std::weak_ptr<EquipForgePanel> weak = weak_from_this();
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        role_vo_ = role;
        role_lev_evt_ = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const auto& a) {
            auto self = weak.lock();
            if (!self || a.empty() || a[0].toText() != "lev") return;
            self->openTabByLev();
        });
    }
    tab_status_evt_ = services::GlobalEvent::getInstance().Bind(
        EquipEvents::CHECK_TABBAR_STATUS, [weak](const std::vector<Value>& a) {
            const auto self = weak.lock();
            if (!self || !self->tabBar || a.size() < 2) return;
            if (!self->tabBar->getBtnByName(a[0])) return;  // a key without a tab
            self->tabBar->setCircleByName(a[0], exactlyTrue(a[1]));
        });
}

void EquipForgePanel::unbindEvents() {
    // Unbinds only while the remembered record is still the role controller's current one; after a
    // change of record the old pointer may no longer be valid and is merely forgotten.
    if (role_vo_ && role_lev_evt_ && RoleCtrl::getInstance().getRoleVo() == role_vo_)
        role_vo_->UnBind(role_lev_evt_);
    role_vo_ = nullptr;
    role_lev_evt_ = 0;
    services::GlobalEvent::getInstance().UnBind(tab_status_evt_);
    tab_status_evt_ = 0;
}

void EquipForgePanel::viewAutoSize() {
    const auto panel = getRootPanel();
    const engine::NodePtr& root = getRootWnd();
    if (!panel || !root) return;
    // The middle of the dim layer, as wide as the visible area: on a screen of another width
    // the design's 640 would put the frame's right side past the screen's edge.
    const engine::Size screen = root->getContentSize();
    panel->setPosition(screen.width / 2.0 - kPanelShift, screen.height / 2.0);
}

// ---- tabs

void EquipForgePanel::openTabByName(const std::string& key, const engine::Value& equip_id) {
    this->equip_id = equip_id;
    if (!isOpen()) open();
    if (!tabBar) return;
    std::string tab = key;
    // For a recast request the column looks for the level-up key, while sub_name keeps the recast
    // key, which the page's setDataVo then uses as its type.
    if (key == EQUIP_OPEN_TYPE::XI_LIAN) {
        tab = EQUIP_OPEN_TYPE::UPDATE_LEV;
        sub_name = EQUIP_OPEN_TYPE::XI_LIAN;
    }
    const auto& list = tabBar->getBtnTabel();
    // Positions count from 1, so 0 is free to mean that no tab has this key, for example because
    // the role's level does not open it; the first tab is then shown.
    int found = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->getName().toText() == tab) found = static_cast<int>(i) + 1;
    if (found == 0)
        changeTabBarIndex(1);
    else if (tabBar->getSelectIndex() == found)
        changeTabBarIndex(found);  // the column reports changes only
    else
        tabBar->setSelectByIndex(found);
    EquipForgeCalculate::checkAllEquip(common::RoleConstants::HERO_BID);
}

void EquipForgePanel::changeTabBarIndex(int index) {
    if (building_ || !tabBar) return;
    const common::TabSelectBtnPtr btn = tabBar->getBtnByIndex(index);
    if (!btn || btn->getName().isNil()) return;
    const std::string key = btn->getName().toText();
    // Hidden here and shown again at the end, even when it is the same page, so the page is filled
    // while out of sight.
    if (pre_panel) pre_panel->setVisible(false);
    if (isPageKey(key)) {
        // The page keys share the one entry kPageKey: the page is created for the first tab shown
        // and reused by the others, and the key reaches it through setDataVo.
        auto& page = panel_lists[kPageKey];
        if (!page) page = EquipForgeView::New(ctrl, panelContainer);
        pre_panel = page.get();
        // Both requests are copied, and equip_id is cleared before setDataVo runs, so a tab change
        // set off from inside that call does not ask for the same item again.
        const Value asked = equip_id;
        equip_id = Value();
        const std::string sub = sub_name;
        pre_panel->setDataVo(key, asked, sub);
    }
    if (pre_panel) pre_panel->setVisible(true);
    // Cleared whatever the key was, so a recast request does not stick to a later touch on the
    // level-up tab.
    sub_name.clear();
    checkNewHelp(key);
}

// ---- back stack

engine::Value EquipForgePanel::getSelectedEquipId() const {
    return pre_panel ? pre_panel->getSelectedEquipId() : Value();
}

// With no page, no strip or a hidden strip the record stays empty. With a visible strip it has the
// operation key, and an item's entry is added only if at least one kept cell is filled.
engine::Value EquipForgePanel::getCustomData() const {
    Value record = Value::table();
    if (!pre_panel || !pre_panel->equip_cost) return record;
    const EquipForgeCostView& strip = *pre_panel->equip_cost;
    if (!strip.isVisible()) return record;
    const std::string key = strip.type;
    Value byItem = Value::table();
    record.set(key, byItem);
    if (!strip.equip_vo) return record;

    // The kept cells by operation: the cell and the material row its count comes from.
    struct Kept {
        int cell;
        Value row;
        bool chosenCount;  // the count is the row's add_num, else its num
    };
    std::vector<Kept> kept;
    if (key == EQUIP_OPEN_TYPE::STRENGTHEN) {
        // cell k shows row k of the strengthen list
        kept.push_back({3, strip.strength_matrials[3], true});
        kept.push_back({4, strip.strength_matrials[4], true});
    } else if (key == EQUIP_OPEN_TYPE::UPDATE_LEV) {
        kept.push_back({4, strip.lev_matrials[4], false});
    } else if (key == EQUIP_OPEN_TYPE::RESONANCE) {
        kept.push_back({2, strip.resonance_matrials[2], false});
    }
    Value cells = Value::table();
    for (const Kept& k : kept) {
        const auto cell = strip.goodsItem(k.cell);
        // A cell that is missing, hidden or without an item (bid 0) is left out of the record.
        if (!cell || !cell->isVisible() || cell->getGoodsBid() <= 0) continue;
        const Value count = k.chosenCount ? k.row["add_num"] : k.row["num"];
        Value entry = Value::table();
        // A kept cell stands for at least one piece: a count of 3 is recorded as 3, a missing or
        // zero count as 1.
        entry.set("num", Value(count.toInt(0) > 0 ? count.toInt(0) : 1));
        entry.set("bid", Value(cell->getGoodsBid()));
        cells.set("goods_item_" + std::to_string(k.cell), entry);
    }
    if (cells.count() > 0) byItem.set(strip.equip_vo->id, cells);
    return record;
}

// ---- the guide

engine::Value EquipForgePanel::guideItem(const std::string& key) const {
    // The page's type must match the key. A strengthen page that has switched itself to breach, or
    // the level-up tab on its recast sub-tab, therefore yields no item and no guide answer.
    if (!pre_panel || pre_panel->type != key) return {};
    const Value id = pre_panel->getSelectedEquipId();
    if (id.isNil()) return {};
    const auto item = BackPackCtrl::getInstance().getData().getBagItemById(
        BackPackConst::Bag_Code::ROLE_EQUIP, id.toInt(0));
    return item ? common::GoodsVo::wrap(item) : Value();
}

std::optional<EquipForgePanel::GuideAnswer> EquipForgePanel::isGuilderEquipStrength() const {
    const Value item = guideItem(EQUIP_OPEN_TYPE::STRENGTHEN);
    if (item.isNil()) return std::nullopt;
    // A non-nil item also proves that pre_panel is set, which the lines below rely on. When the
    // check passes, the node is the strip's button; otherwise it is the cell of the material asked
    // for, and if there is none the node is null and checkNewHelp stops.
    const Value answer =
        EquipForgeCalculate::isUpdateStrengthByVo(*common::GoodsVo::ptrOf(item)).state;
    if (exactlyTrue(answer)) return GuideAnswer{answer, pre_panel->getCostViewBtn(), Value()};
    const auto less = pre_panel->getGoodsLessItem();
    return GuideAnswer{answer, less ? less->node : nullptr, less ? Value(less->bid) : Value()};
}

std::optional<EquipForgePanel::GuideAnswer> EquipForgePanel::isGuilderEquipUpdateLev() const {
    const Value item = guideItem(EQUIP_OPEN_TYPE::UPDATE_LEV);
    if (item.isNil()) return std::nullopt;
    const Value answer = EquipForgeCalculate::isUpdateLevByVo(*common::GoodsVo::ptrOf(item)).state;
    if (exactlyTrue(answer)) return GuideAnswer{answer, pre_panel->getCostViewBtn(), Value()};
    const auto less = pre_panel->getGoodsLessItem();
    return GuideAnswer{answer, less ? less->node : nullptr, less ? Value(less->bid) : Value()};
}

std::optional<EquipForgePanel::GuideAnswer> EquipForgePanel::isGuilderEquipInlay() const {
    const Value item = guideItem(EQUIP_OPEN_TYPE::INLAY);
    if (item.isNil()) return std::nullopt;
    // Built like the two answers above, but the nodes come from the inlay pages, because the cost
    // strip is hidden on this tab.
    const Value answer = EquipForgeCalculate::isInlayJewelByVo(*common::GoodsVo::ptrOf(item)).state;
    if (exactlyTrue(answer)) return GuideAnswer{answer, pre_panel->getInlayBtn(), Value()};
    const auto less = pre_panel->getInlayGoodsLess();
    return GuideAnswer{answer, less ? less->node : nullptr, less ? Value(less->bid) : Value()};
}

void EquipForgePanel::checkNewHelp(const std::string& key) {
    link("GuiderCtrl.cleanGuider");
    // The guide answers {wanted, guide data}.
    const Value use = link("GuiderCtrl.checkEquipUse", {Value(key)});
    // use[1] decides whether a guide is wanted at all; use[2] is its data, handed back unchanged
    // in the last call.
    if (!use[1].truthy()) return;
    std::optional<GuideAnswer> answer;
    if (key == EQUIP_OPEN_TYPE::STRENGTHEN)
        answer = isGuilderEquipStrength();
    else if (key == EQUIP_OPEN_TYPE::UPDATE_LEV)
        answer = isGuilderEquipUpdateLev();
    else if (key == EQUIP_OPEN_TYPE::INLAY)
        answer = isGuilderEquipInlay();
    if (!answer || !answer->node) return;
    // An inlay answer goes on only when it is a plain false; true or a result that is not a
    // boolean ends here.
    if (key == EQUIP_OPEN_TYPE::INLAY && !(answer->answer.isBool() && !answer->answer.toBool()))
        return;
    link("GuiderCtrl.analyseEquipUse",
         {Value(key), use[2], answer->answer, Value::object(answer->node), answer->bid});
}

// ---- closing

void EquipForgePanel::closeCallBack() {
    // Only a destroying close takes the parts down; in another mode the column, the page and the
    // bindings stay with the window. The two calls at the end run in either case.
    if (close_mode == base::CloseMode::CLOSE_DESTROY) {
        if (tabBar) tabBar->DeleteMe();
        tabBar.reset();
        for (auto& [key, page] : panel_lists)
            if (page) page->DeleteMe();
        panel_lists.clear();
        unbindEvents();
        // This raw pointer refers to a page the cleared map owned. Null makes getSelectedEquipId
        // and getCustomData answer empty instead of reaching into it.
        pre_panel = nullptr;
    }
    EquipForgeCalculate::checkAllEquip(common::RoleConstants::HERO_BID);
    link("GuiderCtrl.cleanSmithGuide");
}

}  // namespace game
