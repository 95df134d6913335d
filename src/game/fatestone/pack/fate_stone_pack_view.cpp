/*
 * Builds the bag view for fate stones and keeps it in step with the bag: a paged grid, a page bar,
 * three filter boxes and a column of suit tabs. New puts the parts together in a fixed order, grid
 * first, then filters and tabs, then the event bindings. Tab changes, filter choices and setDataVo
 * all go through scheduleListing, which merges them into one delayed updatePackViewInfo that
 * filters, sorts and counts the bag and hands the list to the grid. Goods events skip that path
 * and edit the grid and the tab counts directly. The callbacks hold the view weakly, so they do
 * nothing once it is gone.
 */
#include "game/fatestone/pack/fate_stone_pack_view.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_util.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "game/fatestone/pack/fate_stone_tips.h"

namespace game {

using common::GoodsVo;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;
namespace Use_Code = BackPackConst::Use_Code;

namespace {

constexpr double kSuitTabWidth = 100;
constexpr double kSuitTabHeight = 56;
// With this gap a tab takes 56 + 8 = 64 units of the column, the step createTypeTabBar sizes the
// scroll area by.
constexpr double kSuitTabGap = 8;
constexpr double kTabArrowY = 16;
constexpr double kFilterArrowInset = 14;

int64_t starOf(const GoodsVo& vo) {
    return vo.getAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev);
}
int64_t qualityOf(const GoodsVo& vo) {
    return vo.getAttrExtByCode(GoodsVo::AttrExt::fateStoneQuality);
}

// A selection entry: the menu shows its name and announces it. (An entry with a label would be
// an action the menu runs itself.)
Value entry(const std::string& name, const char* type, int64_t target) {
    // The order name, type, target matters: the SELECT_ACTIVITY listener reads the choice back as
    // its arguments 0, 1 and 2.
    Value e = Value::table();
    e.set("name", Value(name));
    e.set("type", Value(type));
    e.set("target", Value(target));
    return e;
}

int64_t storageVal(const char* key, int64_t fallback) {
    return base::Config::get("StorageConstant")[key]["val"].toInt(fallback);
}

}  // namespace

// Setup happens here and not in the constructor because the parts call weak_from_this, which
// yields nothing until a shared_ptr owns the view. The two unnamed trailing arguments are ignored.
std::shared_ptr<FateStonePackView> FateStonePackView::New(const engine::NodePtr& parent,
                                                          bool isSelf, const engine::Size& size,
                                                          int row, int col, int64_t bagCode,
                                                          int64_t useCode, int64_t openCells,
                                                          int64_t, int64_t) {
    auto view =
        std::make_shared<FateStonePackView>(isSelf, size, row, col, bagCode, useCode, openCells);
    view->root_wnd = common::createLayout(parent, 0, 0, size);
    view->page_panel = common::createLayout(view->root_wnd, 0, 0, size);
    view->createPackGrids();
    view->overidePackView();
    view->overideRegisterEvents();
    return view;
}

// Rows and columns are raised to at least 1, since createPackGrids divides by their product.
FateStonePackView::FateStonePackView(bool isSelf, const engine::Size& s, int r, int c,
                                     int64_t bagCode, int64_t useCode, int64_t openCells)
    : pack_type(bagCode),
      use_type(useCode),
      is_self(isSelf),
      row(std::max(r, 1)),
      col(std::max(c, 1)),
      open_num(openCells),
      size(s) {}

// DeleteMe may already have been called by the owner; a second run finds zeroed handles and empty
// pointers and skips them.
FateStonePackView::~FateStonePackView() {
    DeleteMe();
}

void FateStonePackView::createPackGrids() {
    // The fate stone bag takes its size from the configuration, with one page as the fallback; any
    // other bag code gets exactly one page.
    const int64_t capacity = pack_type == Bag_Code::FATESTONE_PACK
                                 ? storageVal("stone_bag_vol_max", row * col)
                                 : static_cast<int64_t>(row) * col;
    one_page_num = static_cast<int64_t>(row) * col;
    cur_page = 1;
    // Division rounded up: with 20 cells a page, capacity 100 gives 99 / 20 + 1 = 5 pages and 101
    // gives 100 / 20 + 1 = 6. A capacity of 0 or less still gives one page.
    pages_num = static_cast<int>((std::max<int64_t>(capacity, 1) - 1) / one_page_num + 1);
    pack_grids = FateStonePackGrids::New(page_panel, capacity, row, col, pack_type, scale, use_type,
                                         open_num);
    pack_grids->setPosition(0, 0);
    const std::weak_ptr<FateStonePackView> weak = weak_from_this();
    // A tap in the chat view is passed to the owner's display callback and opens no tips; in other
    // views it goes to showTip, which filters by use type again.
    pack_grids->addCallBack([weak](const common::GoodsVoPtr& vo, const auto& cell) {
        const auto self = weak.lock();
        if (!self) return;
        if (self->use_type == Use_Code::CHAT_SHOW) {
            if (self->display_call_back) self->display_call_back(vo, cell);
            return;
        }
        self->showTip(vo, cell);
    });
    // Selection reports matter just to the refining view of one's own bag, where they feed the
    // decompose total.
    if (is_self && use_type == Use_Code::IN_FATESTONE_REFINING) {
        pack_grids->addFlyUpCallBack([weak](const FateStonePackGrids::SelectMap& list) {
            if (const auto self = weak.lock()) self->_updateSelectCallBack(list);
        });
    }
    // The bar is placed from the size of the grid's root, so the grid has to exist by now.
    createPageBar();
}

void FateStonePackView::createPageBar() {
    const engine::NodePtr grid = pack_grids ? pack_grids->getRoot() : nullptr;
    if (!grid) return;
    // "<", the page number, ">": above the grid when the opener's grid area leaves room there,
    // in the middle between the grid and the filter row over the area so that the arrows stand
    // clear of both; else under the grid.
    const engine::Size area = grid->getContentSize();
    // The height left between the grid's top and the filter row, whose bottom edge is at
    // size.height + kFilterRise.
    const double room = size.height + kFilterRise - area.height;
    // If the filter row is at 500, the grid 440 high and a button 40, room is 60, at least 44, so
    // y = 440 + 10 = 450. With a grid 470 high room is 30, and the bar goes to y = -50, under the
    // grid.
    const double y =
        room >= kPageBtnSize + 4 ? area.height + (room - kPageBtnSize) / 2 : -(kPageBtnSize + 10);
    pageLabel = common::createLabel2(20, 302, {}, area.width / 2, y + kPageBtnSize / 2,
                                     std::string(), page_panel);
    pageLabel->setAnchorPoint({0.5, 0.5});
    pageLabel->setName("page_num");
    const std::weak_ptr<FateStonePackView> weak = weak_from_this();
    const auto makeBtn = [&](const char* name, double x, int delta) {
        auto btn = common::createButton2(common::PathTool::getBtnRes("btn_jiantou1"), page_panel,
                                         kPageBtnSize, kPageBtnSize, 20, 302, "", x, y);
        btn->getRoot()->setName(name);
        btn->addTouchEventListener([weak, delta](engine::Button*, auto phase) {
            const auto self = weak.lock();
            if (!self || !self->pack_grids || phase != engine::Widget::TouchEventType::ENDED)
                return;
            // The lambda holds self strongly, so the view outlives the turn even if its owner lets
            // go meanwhile. The bar is not touched here: the scroll's end reports the new page
            // through the turn callback.
            common::runMethod({self, {}}, "FateStonePackView.turnPage", [self, delta] {
                self->pack_grids->scrollToPage(self->pack_grids->cur_page + delta);
            });
        });
        return btn;
    };
    prevPageBtn = makeBtn("page_prev", 0, -1);
    nextPageBtn = makeBtn("page_next", area.width - kPageBtnSize, 1);
    // The same arrow picture serves both ways. A negative scale mirrors the button about its left
    // edge, so it would lie outside the grid; moving x to area.width brings it back to the span
    // from area.width - kPageBtnSize to area.width.
    nextPageBtn->getRoot()->setScaleX(-1);
    nextPageBtn->getRoot()->setPositionX(area.width);
    pack_grids->addTurnCallBack([weak](int page, int pages) {
        if (const auto self = weak.lock()) self->updatePageBar(page, pages);
    });
    // The callback speaks up after a turn, so the first page number and the greyed arrows are set
    // by hand.
    updatePageBar(pack_grids->cur_page, pack_grids->pages_num);
}

// Also copies the grid's page state into the view. On page 1 of 1 both arrows are grey; a page
// count of 0 is shown as 1.
void FateStonePackView::updatePageBar(int page, int pages) {
    cur_page = page;
    pages_num = pages;
    if (pageLabel) pageLabel->setString(engine::formatText("%d/%d", page, std::max(pages, 1)));
    if (prevPageBtn) prevPageBtn->setGrayAndUnClick(page <= 1);
    if (nextPageBtn) nextPageBtn->setGrayAndUnClick(page >= pages);
}

// Hides or shows the two arrows and leaves the page number as it is.
void FateStonePackView::showLRButton(bool show) {
    for (const auto& btn : {prevPageBtn, nextPageBtn})
        if (btn) btn->setVisible(show);
}

// An unknown type, or a call before the entries are built, gives an empty table.
engine::Value FateStonePackView::optionEntries(const std::string& type) const {
    const auto it = option_entries_.find(type);
    return it == option_entries_.end() ? Value::table() : it->second;
}

// The chat view stops here, so it has no filter boxes, tabs or suit label; later code must allow
// for those pointers being null.
void FateStonePackView::overidePackView() {
    if (use_type == Use_Code::CHAT_SHOW) return;
    const bool wearing = use_type == Use_Code::IN_FATESTONE_BACKPACK;
    // In the two bounded modes a star or quality choice is a limit: a lower one when wearing, an
    // upper one when refining. Other modes offer just the "全部" entry for both.
    const bool bounded = wearing || use_type == Use_Code::IN_FATESTONE_REFINING;
    const char* sign = wearing ? "≥" : "≤";
    Value stars = Value::table();
    Value qualities = Value::table();
    Value slots = Value::table();
    // Target 0 stands for no filter, which isShowComBoxBtn and the label colour rely on; real
    // choices count from 1.
    stars.append(entry("全部", "star", 0));
    qualities.append(entry("全部", "quality", 0));
    slots.append(entry("全部", "pos", 0));
    if (bounded) {
        // With star_type 5 a wearing view gets "≥1星" to "≥5星" with targets 1 to 5, a refining view
        // the same with "≤".
        for (int64_t i = 1; i <= config::destinyStatic("star_type"); ++i)
            stars.append(
                entry(engine::formatText("%s%lld星", sign, static_cast<long long>(i)), "star", i));
        for (int64_t i = 1; i <= config::destinyStatic("quality_type"); ++i)
            qualities.append(
                entry(std::string(sign) + config::ConfigColor::qualityName(i), "quality", i));
    }
    for (int64_t i = 1; i <= config::destinyStatic("part_type"); ++i)
        slots.append(entry("槽位" + common::StringUtil::numToChinese(i), "pos", i));
    option_entries_ = {{"star", stars}, {"quality", qualities}, {"pos", slots}};

    createTypeTabBar();

    const double y = size.height + kFilterRise;
    const auto makeFilter = [&](const char* type, double x) {
        auto btn = common::createButton2(common::PathTool::getCommonRes("combox_bg"), root_wnd, 112,
                                         kFilterHeight, 20, 302, "全部", x, y);
        // A choice box: the choice, and its down arrow at the right end.
        const engine::NodePtr face = btn->getRoot()->shared_from_this();
        common::createImage(face, common::PathTool::getBgRes("combox_btn1"),
                            112 - kFilterArrowInset, kFilterHeight / 2)
            ->setName("down_arrow");
        const std::weak_ptr<FateStonePackView> weak = weak_from_this();
        // The listener outlives this call, so it keeps its own copy of the type and looks the
        // entries up at each tap.
        const std::string t = type;
        btn->addTouchEventListener([weak, t](engine::Button* sender, auto phase) {
            const auto self = weak.lock();
            if (!self || !sender || phase != engine::Widget::TouchEventType::ENDED) return;
            auto& menu = common::CommonOptions::getInstance();
            menu.close_time.reset();
            const engine::Size s = sender->getContentSize();
            const Value entries = self->optionEntries(t);
            menu.TeamUpshow1(entries, sender->convertToWorldSpace({s.width / 2, 0}), {}, {}, "top");
            // The menu is shared by the whole program, so the view remembers the button of its
            // first entry as proof that this opening is its own. The old proof is dropped first:
            // if the menu does not show, the view owns nothing.
            self->own_menu_.reset();
            self->own_menu_key_ = entries[1]["name"].toText();
            if (menu.isShow()) self->own_menu_ = menu.getBtnByName(self->own_menu_key_);
        });
        return btn;
    };
    starComboxBtn = makeFilter("star", 0);
    qualityComboxBtn = makeFilter("quality", 120);
    posComboxBtn = makeFilter("pos", 240);

    // Shares the row with the filter boxes; isShowComBoxBtn shows one or the other.
    suitRichLabel = common::createRichLabel(
        18, 302, {0.5, 0.5}, {size.width / 2, y + kFilterHeight / 2}, 0, 0, size.width - 60);
    root_wnd->addChild(suitRichLabel);
    suitRichLabel->setVisible(false);

    if (wearing) {
        changeBtn = common::createButton2(common::PathTool::getBtnRes("partner_change_btn"),
                                          root_wnd, 46, 46, 20, 302, "", size.width - 46, y);
        changeBtn->setVisible(false);
        const std::weak_ptr<FateStonePackView> weak = weak_from_this();
        changeBtn->addTouchEventListener([weak](engine::Button*, auto phase) {
            const auto self = weak.lock();
            if (!self || phase != engine::Widget::TouchEventType::ENDED) return;
            // The first two resets are silent and the last one asks for the listing, after all
            // three filters are back at 0. The chosen suit tab stays.
            self->updateOptionBtnInfo("全部", "star", 0, true);
            self->updateOptionBtnInfo("全部", "pos", 0, true);
            self->updateOptionBtnInfo("全部", "quality", 0);
        });
    }
}

void FateStonePackView::createTypeTabBar() {
    const double h = size.height + 62;
    tabScroll = common::createScrollView(kTabWidth, h, -kTabWidth, 0, root_wnd);
    std::vector<common::TabEntry> tabs;
    const auto tab = [](const std::string& label, int64_t name, const std::string& res) {
        common::TabEntry e;
        e.label = label;
        // The tab's name carries the suit's group id; the listing and the badges read it back as a
        // number, 0 being all suits.
        e.name = Value(name);
        e.width = kSuitTabWidth;
        e.height = kSuitTabHeight;
        e.icon_path = common::PathTool::getCommonRes("tishi2");
        e.select_icon = res;
        e.unselect_icon = res;
        return e;
    };
    tabs.push_back(tab("全部", 0, common::PathTool::getFateStoneRes("1000")));
    for (const Value& g : config::destinySuits())
        tabs.push_back(tab(g["group_name"].toText(), g["group_id"].toInt(),
                           common::PathTool::getFateStoneRes(g["res"].toText())));
    // Sorting by group id puts the "全部" tab, id 0, ahead of the suits with positive ids; equal ids
    // keep their configured order.
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const auto& a, const auto& b) { return a.name.toInt() < b.name.toInt(); });
    // Taken now because the tabs are moved into the bar below.
    const size_t count = tabs.size();
    typeTabBar =
        common::TabSelectBar::New(tabScroll, common::TabSelectBarDirection::vertical, kSuitTabGap);
    typeTabBar->setTabArray(std::move(tabs));
    typeTabBar->setTitleSize(22);
    // The column holds every tab, the first at its top, and scrolls when they outgrow it.
    const double tabsHeight = (kSuitTabHeight + kSuitTabGap) * static_cast<double>(count);
    // Never less than the visible height. With 11 tabs, 704 + 8 = 712 against h = 600: inner is
    // 712 and the container starts at 600 - 712 = -112, showing its top. With 5 tabs, 328 is less
    // than 600: inner is 600, the offset 0, and the bar sits at 600 - 320 - 8 = 272.
    const double inner = std::max(tabsHeight + kSuitTabGap, h);
    if (const auto view = std::dynamic_pointer_cast<engine::ScrollView>(tabScroll)) {
        view->setInnerContainerSize({kTabWidth, inner});
        view->setInnerContainerPosition({0, h - inner});
    }
    typeTabBar->setPosition(0, inner - tabsHeight - kSuitTabGap);
    // The column's scroll hint, over its foot.
    tabArrow = common::createImage(root_wnd, common::PathTool::getCommonRes("btn_jiantou1"),
                                   -kTabWidth / 2, kTabArrowY);
    tabArrow->setRotation(90);
    tabArrow->setName("suit_arrow");
    const std::weak_ptr<FateStonePackView> weak = weak_from_this();
    // The index is dropped later on: the listing reads the selected tab itself when it runs.
    typeTabBar->setChangeItemByIndex([weak](int index) {
        if (const auto self = weak.lock()) self->changeTabBarIndex(index);
    });
}

// The handles returned by Bind are kept for DeleteMe. The filter menu is followed just for one's
// own bag, goods changes for every view but the chat one.
void FateStonePackView::overideRegisterEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<FateStonePackView> weak = weak_from_this();
    if (is_self && use_type != Use_Code::CHAT_SHOW) {
        // The choice is announced on the global bus, so choices made in menus opened elsewhere
        // arrive here as well.
        clickOptionEvt = bus.Bind(common::CommonOptions::SELECT_ACTIVITY, [weak](const auto& a) {
            const auto self = weak.lock();
            if (!self || a.size() < 3) return;
            // Only a choice in the menu this view opened, while it is still the one shown.
            if (!self->ownsShownMenu()) return;
            // Ends the ownership with the first choice; another announcement is ignored until a
            // filter box is tapped again.
            self->own_menu_.reset();
            self->updateOptionBtnInfo(a[0].toText(), a[1].toText(), a[2].toInt(0));
        });
    }
    if (use_type == Use_Code::CHAT_SHOW) return;
    add_goods_evt = bus.Bind(BackPackEvent::ADD_GOODS, [weak](const auto& a) {
        if (const auto self = weak.lock(); self && a.size() >= 2)
            self->addBackPackDataByCode(a[0].toInt(-1), a[1]);
    });
    del_goods_evt = bus.Bind(BackPackEvent::DELETE_GOODS, [weak](const auto& a) {
        if (const auto self = weak.lock(); self && a.size() >= 2)
            self->deleteBackPackDataByCode(a[0].toInt(-1), a[1]);
    });
}

// Compares the button object and not just its name, since other menus may also have an entry
// called "全部". The weak pointer also fails once that button has been destroyed.
bool FateStonePackView::ownsShownMenu() const {
    const auto mine = own_menu_.lock();
    const auto& menu = common::CommonOptions::getInstance();
    return mine && menu.isShow() && menu.getBtnByName(own_menu_key_) == mine;
}

// Merges requests that come close together. setDataVo with code 3 followed by a filter change
// without a code gives one listing with code 3; a later code replaces an earlier one.
void FateStonePackView::scheduleListing(std::optional<int64_t> useCode) {
    if (useCode) pending_use_code_ = useCode;
    if (listing_pending_) return;
    // The delay is tied to the tab column, or to the root in a chat view, which has no tabs.
    const engine::NodePtr anchor = tabScroll ? tabScroll : engine::NodePtr(root_wnd);
    if (!anchor) return;
    listing_pending_ = true;
    const std::weak_ptr<FateStonePackView> weak = weak_from_this();
    common::delayRun(anchor, FateStonePackGrids::kFrame, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // Cleared before the listing runs, so that a request made during it schedules a new one
        // and is not lost.
        self->listing_pending_ = false;
        const auto code = self->pending_use_code_;
        // A code serves one listing; the next one without a code must not inherit it.
        self->pending_use_code_.reset();
        self->updatePackViewInfo(code);
    });
}

// The role is stored at once, but the grid receives it with the listing, a frame later.
void FateStonePackView::setDataVo(bool isRole, const Value& roleVo, std::optional<int64_t> code) {
    is_role = isRole;
    role_vo = roleVo;
    scheduleListing(code);
}

// Unlike setDataVo this hands the role to the grid right away and asks for no listing, so the
// stones, page and selection stay.
void FateStonePackView::setObjectVo(bool isRole, const Value& roleVo) {
    is_role = isRole;
    role_vo = roleVo;
    if (pack_grids) {
        pack_grids->is_role = isRole;
        pack_grids->role_vo = roleVo;
    }
}

// The static map gives the returned reference something to point to when there is no grid.
// Otherwise it refers to the grid's own map, so callers must not keep it past DeleteMe.
const FateStonePackGrids::SelectMap& FateStonePackView::getSelectFateStoneList() const {
    static const FateStonePackGrids::SelectMap empty;
    return pack_grids ? pack_grids->getSelectFateStoneList() : empty;
}

void FateStonePackView::getFlyItemToTargetPos() {
    if (pack_grids) pack_grids->getFlyItemToTargetPos();
}

const std::vector<FateStonePackGrids::FlyTarget>& FateStonePackView::getFlyItemTargetList() const {
    static const std::vector<FateStonePackGrids::FlyTarget> empty;
    return pack_grids ? pack_grids->getFlyItemTargetList() : empty;
}

void FateStonePackView::changeTabBarIndex(int) {
    scheduleListing();
}

// Rebuilds everything from the bag. The order counts: the tab is read before the row above the
// grid is updated, and both before the stones are tested against the group.
void FateStonePackView::updatePackViewInfo(std::optional<int64_t> useCode) {
    ++listings;
    // Counts restart from zero, as each stone in the bag is counted again below.
    groupBakcPackNumList.clear();
    curGroupBid = 0;
    if (typeTabBar) {
        if (const auto index = typeTabBar->getSelectIndex())
            if (const auto btn = typeTabBar->getBtnByIndex(*index))
                curGroupBid = btn->getName().toInt(0);
    }
    // Depends on curGroupBid, set just above.
    isShowComBoxBtn();

    struct Row {
        std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t> key;
        common::GoodsVoPtr vo;
    };
    std::vector<Row> rows;
    BackPackCtrl& pack = BackPackCtrl::getInstance();
    if (pack.hasData()) {
        for (const auto& [id, vo] : pack.getData().getBagItemList(Bag_Code::FATESTONE_PACK)) {
            if (!vo) continue;
            if (FateStoneCalculate::isGoodsEnoughCondition(
                    vo.get(), use_type, curGroupBid, curStarNum, curQualityNum, curPosition)) {
                // Ascending order on 100 minus the value puts high stars first, then high quality:
                // a stone with 5 stars and quality 3 has (95, 97), ahead of 4 stars and quality 6
                // with (96, 94). Ties go by suit, slot and base id, smallest first.
                rows.push_back({{100 - starOf(*vo), 100 - qualityOf(*vo),
                                 FateStoneCalculate::getGroupIdByItemBid(vo->bid),
                                 FateStoneCalculate::getPosByItemBid(vo->bid), vo->bid},
                                vo});
            }
            // Outside the filter test, so the badges show what the bag holds whatever filters are
            // set.
            addTabNumByBackPack(vo->bid);
        }
    }
    updateTabBarShowNum();
    // Stones with equal keys keep the order the bag gave them, so equal stones do not swap places
    // between listings.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.key < b.key; });
    std::vector<common::GoodsVoPtr> list;
    list.reserve(rows.size());
    for (auto& r : rows)
        list.push_back(std::move(r.vo));
    if (!pack_grids) return;
    // Starts again at page 1, and a selection made in the resolving mode is lost with it.
    pack_grids->setData(std::move(list), is_role, role_vo);
    if (useCode) pack_grids->setUseCode(*useCode);
}

// Chooses what the row above the grid shows. All suits without a filter: boxes, no reset button.
// Suit 3 without a filter: the suit's text replaces the boxes. Suit 3 with a star filter: boxes
// stay and the reset button appears, so the filter can still be seen and undone.
void FateStonePackView::isShowComBoxBtn() {
    const bool filtered = curStarNum > 0 || curQualityNum > 0 || curPosition > 0;
    const bool open = filtered || curGroupBid == 0;
    for (const auto& btn : {starComboxBtn, qualityComboxBtn, posComboxBtn})
        if (btn) btn->setVisible(open);
    if (changeBtn) changeBtn->setVisible(open && (filtered || curGroupBid > 0));
    if (!suitRichLabel) return;
    suitRichLabel->setVisible(!open);
    if (open) return;
    for (const Value& g : config::destinySuits()) {
        if (g["group_id"].toInt() != curGroupBid) continue;
        const std::string icon = common::PathTool::getFateStoneRes(g["res"].toText());
        // Without an icon path the image tag is left out altogether.
        const std::string img = icon.empty() ? "" : "<img src='" + icon + "'/>";
        suitRichLabel->setString(engine::formatText(
            "<div>%s%s (%lld件套)：<div fontcolor=%s>%s</div></div>", img.c_str(),
            g["group_name"].toText().c_str(), static_cast<long long>(g["activate_num"].toInt(0)),
            config::ConfigColor::tranformC3bTostr(310).c_str(), g["effect_desc"].toText().c_str()));
        return;
    }
    // No suit has this id, so the text of the suit shown before is wiped.
    suitRichLabel->setString("");
}

// Key 0 holds the total for the "全部" tab; a missing key starts at 0.
void FateStonePackView::addTabNumByBackPack(int64_t bid) {
    groupBakcPackNumList[FateStoneCalculate::getGroupIdByItemBid(bid)] += 1;
    groupBakcPackNumList[0] += 1;
}

// Stops at 0, so a removal that arrives before the first listing has counted the stone cannot make
// a badge negative.
void FateStonePackView::deleteTabNumByBackPack(int64_t bid) {
    auto& group = groupBakcPackNumList[FateStoneCalculate::getGroupIdByItemBid(bid)];
    group = std::max<int64_t>(group - 1, 0);
    auto& all = groupBakcPackNumList[0];
    all = std::max<int64_t>(all - 1, 0);
}

void FateStonePackView::updateTabBarShowNum() {
    if (!typeTabBar) return;
    // Tabs without stones lose their badge too.
    for (const auto& btn : typeTabBar->getBtnTabel()) {
        if (!btn) continue;
        // A name that is not a number becomes -1, which normally has no count and so gives badge
        // 0.
        const auto it = groupBakcPackNumList.find(btn->getName().toInt(-1));
        typeTabBar->setCircleNumByName(btn->getName(),
                                       it == groupBakcPackNumList.end() ? 0 : it->second);
    }
}

// Takes new stones in without a full listing, which keeps the page and the selection. A stone that
// passes the filters goes to the end and finds its sorted place at the next listing; one that
// fails them is still counted for the badges.
void FateStonePackView::addBackPackDataByCode(int64_t bagCode, const Value& items) {
    if (bagCode != pack_type || !items.isTable() || !pack_grids) return;
    items.forEach([&](const engine::Key&, const Value& item) {
        const common::GoodsVoPtr vo = GoodsVo::ptrOf(item);
        if (!vo) return;
        if (FateStoneCalculate::isGoodsEnoughCondition(vo.get(), use_type, curGroupBid, curStarNum,
                                                       curQualityNum, curPosition))
            pack_grids->addPackData(vo);
        addTabNumByBackPack(vo->bid);
    });
    updateTabBarShowNum();
}

// Each removed stone is passed to the grid without a filter test. The grid knows stones by their
// own id, while the counts need the base id to find the suit.
void FateStonePackView::deleteBackPackDataByCode(int64_t bagCode, const Value& items) {
    if (bagCode != pack_type || !items.isTable() || !pack_grids) return;
    items.forEach([&](const engine::Key&, const Value& item) {
        const common::GoodsVoPtr vo = GoodsVo::ptrOf(item);
        if (!vo) return;
        pack_grids->deletePackData(vo->id);
        deleteTabNumByBackPack(vo->bid);
    });
    updateTabBarShowNum();
}

void FateStonePackView::showTip(const common::GoodsVoPtr& vo,
                                const FateStonePackGrids::CellPtr& cell) {
    if (!vo) return;
    if (use_type != Use_Code::IN_FATESTONE_BACKPACK && use_type != Use_Code::IN_FATESTONE_REFINING)
        return;
    // The tips open to the left of the grid, level with the cell's top, above the cell.
    std::optional<engine::Vec2> at;
    const engine::Node* opener = nullptr;
    if (cell && cell->getRootWnd() && page_panel) {
        const auto& node = cell->getRootWnd();
        // The cell's top left corner in world space gives the height and the page panel's origin
        // the left edge: a cell top at y 420 and a panel at x 150 open the tips at (150, 420).
        // Without a cell no position is passed.
        const engine::Vec2 top = node->convertToWorldSpace({0, node->getContentSize().height});
        const engine::Vec2 left = page_panel->convertToWorldSpace({0, 0});
        at = engine::Vec2{left.x, top.y};
        opener = node.get();
    }
    // Closed before the next one opens, so this view has one tips window at a time.
    if (showEquipTips) showEquipTips->close();
    if (use_type == Use_Code::IN_FATESTONE_BACKPACK) {
        // Beside the stone the wearer has in the same slot, with the wear button.
        showEquipTips = FateStoneTips::open(
            vo, FateStoneCalculate::isPutOnEquipByPos(vo->bid, is_role, role_vo),
            FateStoneTips::Wearer{is_role, role_vo}, at, opener);
    } else {
        showEquipTips = FateStoneTips::open(vo, nullptr, {}, at, opener);
    }
}

// An unknown type changes nothing and asks for no listing. With silent set the filter and label
// change but the caller has to bring about the listing.
void FateStonePackView::updateOptionBtnInfo(const std::string& name, const std::string& type,
                                            int64_t target, bool silent) {
    std::shared_ptr<common::CustomButton> btn;
    if (type == "star") {
        curStarNum = target;
        btn = starComboxBtn;
    } else if (type == "quality") {
        curQualityNum = target;
        btn = qualityComboxBtn;
    } else if (type == "pos") {
        curPosition = target;
        btn = posComboxBtn;
    } else {
        return;
    }
    // The value above is kept even where the box was never made.
    if (btn) {
        btn->setBtnLabel(name);
        // Colour 302 for "全部", 310 for a real choice, so an active filter stands out.
        const auto c = config::ConfigColor::labelColor(target == 0 ? 302 : 310);
        btn->setLabelColor(c.r, c.g, c.b);
    }
    if (!silent) scheduleListing();
}

// Runs after each selection change and also for an empty selection, so the owner's total can fall
// back. The copy stays readable apart from the grid's own map.
void FateStonePackView::_updateSelectCallBack(const FateStonePackGrids::SelectMap& list) {
    packSelectList = list;
    std::vector<std::pair<int64_t, int64_t>> stones;
    stones.reserve(list.size());
    for (const auto& [id, s] : list)
        stones.emplace_back(s.starNum, s.quality);
    if (flyupSelectCallBack) flyupSelectCallBack(config::stoneDecomposeSum(stones));
}

// Events are unbound first so that none reaches a half-dismantled view. The tab bar and grid are
// shut down while their nodes still hang in the tree, and the root goes after them.
void FateStonePackView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto* h : {&clickOptionEvt, &add_goods_evt, &del_goods_evt}) {
        if (*h) bus.UnBind(*h);
        *h = 0;
    }
    curStarNum = curQualityNum = curPosition = curGroupBid = 0;
    groupBakcPackNumList.clear();
    if (showEquipTips) showEquipTips->close();
    showEquipTips.reset();
    own_menu_.reset();
    if (typeTabBar) typeTabBar->DeleteMe();
    typeTabBar.reset();
    if (pack_grids) pack_grids->DeleteMe();
    pack_grids.reset();
    if (root_wnd) root_wnd->removeFromParent();
    root_wnd.reset();
    // Dropping the owner's callbacks also releases whatever they captured.
    flyupSelectCallBack = nullptr;
    display_call_back = nullptr;
}

}  // namespace game
