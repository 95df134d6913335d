/*
 * Shows the worn items that suit one equipment tab as a scrolling column of cells, adding up to
 * five more when the scroll reaches the bottom. Control runs from setDataVo, which filters and
 * sorts the bag records, through setScrollViewData to createOnePageItem, which fills cells and
 * selects the first row. Taps, that first selection and refreshes after bag events all meet in
 * __clickCallBack, which moves the highlight, may swap the tab between strengthening and level-up,
 * and tells the host. Cells stay in item_list, hidden and refilled rather than destroyed, so new
 * data does not invalidate pre_select_item.
 */
#include "game/equip/ui/old/old_equip_list_view.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/left_side/equip_list_view.h"
#include "game/equip/ui/old/old_equip_list_item.h"
#include "services/global_event.h"

namespace game {

namespace {

using common::GoodsVoPtr;
using engine::Value;
namespace Tab = EQUIP_OPEN_TYPE;
namespace Bag = BackPackConst::Bag_Code;

constexpr double kPitch = 123;  // a row box of 120 and a gap of 3
// The last row has no gap under it, so n rows take n * 123 - 3 points: 612 for five.
constexpr double kGap = 3;
// Taken off both sides: a 333 by 660 panel leaves a scroll area 293 wide and, with 25 off top and
// bottom, 610 high.
constexpr double kSideInset = 20;
constexpr double kBottomInset = 25;

bool isView(const Value& type, std::initializer_list<const char*> tabs) {
    const std::string t = type.toText("");
    return std::any_of(tabs.begin(), tabs.end(), [&](const char* x) { return t == x; });
}

// An arrow mark on its plate, both turned upright, the pair standing 5 points inside the edge
// at `edgeY`.
std::shared_ptr<engine::Button> arrow(const std::shared_ptr<engine::Widget>& root, double x,
                                      double edgeY, bool atTop, const char* name) {
    constexpr double kInset = 5;
    const double rotation = atTop ? -90 : 90;
    // The plate starts at y 0 because its real height on the panel depends on the wider of the two
    // pictures, known once both exist.
    auto plate = common::createSprite(common::PathTool::getBgRes("bg_10"), x, 0, root,
                                      engine::Vec2{0.5, 0.5}, {}, 3);
    plate->setName(std::string(atTop ? "top" : "bottom") + "_plate");
    plate->setRotation(-rotation);
    auto btn = engine::Button::create(common::PathTool::getBtnRes("jiantou"));
    btn->setName(name);
    btn->setRotation(rotation);
    btn->setTouchEnabled(false);  // a mark only
    root->addChild(btn, 4);
    // Turned a quarter, each stands as tall as it is wide.
    const double half = std::max(plate->getContentSize().width, btn->getContentSize().width) / 2;
    // With a half width of 20 on a panel 660 high, the top pair is centred at 660 - 5 - 20 = 635
    // and the bottom pair at 0 + 5 + 20 = 25.
    const double y = atTop ? edgeY - kInset - half : edgeY + kInset + half;
    plate->setPosition(x, y);
    btn->setPosition({x, y});
    return btn;
}

}  // namespace

// Create the view through here, not by the constructor alone: registerEvents needs weak_from_this,
// which yields nothing until a shared_ptr owns the object, and it attaches to the scroll view that
// initView makes.
std::shared_ptr<OldEquipListView> OldEquipListView::New(EquipCtrl* ctrl,
                                                        const engine::NodePtr& parentNode,
                                                        const Value& type) {
    auto view = std::make_shared<OldEquipListView>(ctrl, parentNode, type);
    view->initData();
    view->initView();
    view->registerEvents();
    return view;
}

OldEquipListView::OldEquipListView(EquipCtrl* owner, const engine::NodePtr& parentNode,
                                   const Value& tab)
    : ctrl(owner), parent(parentNode), type(tab) {}

// The listeners bound in registerEvents hold the view weakly, so dropping the last owning pointer
// does reach this point and unbinds them.
OldEquipListView::~OldEquipListView() {
    DeleteMe();
}

// Until data is set, equip_array is empty and pages_num is 0, so shownCount gives 0 in spite of
// cur_page being 1, and the scroll listener builds nothing.
void OldEquipListView::initData() {
    item_list.clear();
    pre_select_item = nullptr;
    cur_page = 1;
    one_page_num = 5;
}

void OldEquipListView::initView() {
    // Without a live parent the panel takes a fixed size and stays detached, held by root_wnd
    // alone.
    const engine::Size size =
        engine::isLive(parent) ? parent->getContentSize() : engine::Size{333, 660};
    root_wnd = engine::Layout::create();
    root_wnd->setName("old_equip_list_view");
    root_wnd->setContentSize(size);
    auto background = common::createScale9Sprite(common::PathTool::getBgRes("bg_2"));
    background->setAnchorPoint({0, 0});
    background->setPreferredSize(size);
    root_wnd->addChild(background);
    // Corner ornaments, each mirrored to face inward. A mirror turns a sprite over about its
    // anchor, so every corner is anchored at the ornament's own top left: mirrored, that point
    // lands on the panel's corner and the picture stays inside the panel.
    for (const auto& [x, y, fx, fy, name] : {std::tuple{0.0, 1.0, false, false, "corner_tl"},
                                             {1.0, 1.0, true, false, "corner_tr"},
                                             {0.0, 0.0, false, true, "corner_bl"},
                                             {1.0, 0.0, true, true, "corner_br"}}) {
        // For example, corner_br is placed at (width, 0) with both scales at -1, so the picture
        // runs left and up from that point into the panel.
        auto corner =
            common::createSprite(common::PathTool::getCommonRes("zhuangshi"), x * size.width,
                                 y * size.height, root_wnd, engine::Vec2{0, 1}, {}, 2);
        corner->setScaleX(fx ? -1 : 1);
        corner->setScaleY(fy ? -1 : 1);
        corner->setName(name);
    }
    scroll_view = engine::ScrollView::create();
    scroll_view->setName("scroll");
    scroll_view->setContentSize({size.width - 2 * kSideInset, size.height - 2 * kBottomInset});
    scroll_view->setPosition({kSideInset, kBottomInset});
    root_wnd->addChild(scroll_view);
    // The marks go on the root, not into the scroll area, so they stay in place while the rows
    // move beneath them.
    top_btn = arrow(root_wnd, size.width / 2, size.height, true, "top_arrow");
    bottom_btn = arrow(root_wnd, size.width / 2, 0, false, "bottom_arrow");
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

// Rebuilds the list for a tab; a nil tab keeps the current one, which a click may have changed
// since. The second argument is not used. A tab outside the five below gives an empty list.
void OldEquipListView::setDataVo(const Value& tab, const Value&) {
    if (!tab.isNil()) type = tab;
    std::vector<Entry> entries;
    if (isView(type, {Tab::STRENGTHEN, Tab::REFINE, Tab::INLAY, Tab::UPDATE_LEV, Tab::XI_LIAN})) {
        const std::string t = type.toText("");
        for (const auto& [id, record] :
             BackPackCtrl::getInstance().getData().getBagItemList(Bag::ROLE_EQUIP)) {
            // Both tests must pass: the quality test looks at the record alone, the other at
            // whether it fits this tab.
            if (!EquipCalculate::isEnoughQuality(record) ||
                !EquipCalculate::checkIsEquipList(record, t))
                continue;
            entries.push_back({config::ItemTable::get(record->bid)["type"].toInt(), id, record});
        }
        // Rows are grouped by the item table's type number; the stable sort keeps items of equal
        // type in the order the bag gave them.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.type < b.type; });
    }
    setScrollViewData(std::move(entries));
}

// Hides the cells without erasing them, so createOnePageItem can refill them by index and raw
// pointers to them stay valid.
void OldEquipListView::clearItemList() {
    scroll_view->stopAllActions();
    for (auto& [index, cell] : item_list) {
        cell->setSelected(false);
        cell->setVisible(false);
    }
}

// Restarts paging on new data. Old cells are hidden first, since a shorter list would otherwise
// leave rows of the previous one on show.
void OldEquipListView::setScrollViewData(std::vector<Entry> array) {
    clearItemList();
    equip_array = std::move(array);
    // Zero, because createOnePageItem steps to the next page before it builds; starting at 1 would
    // skip the first five rows.
    cur_page = 0;
    const int count = static_cast<int>(equip_array.size());
    // Rounds up: 12 entries give 11 / 5 + 1 = 3 pages, 10 give 9 / 5 + 1 = 2. An empty list has no
    // pages.
    pages_num = count > 0 ? (count - 1) / one_page_num + 1 : 0;
    createOnePageItem();
}

// The last page may be partly filled: with 12 entries, page 2 gives min(12, 10) = 10 and page 3
// gives min(12, 15) = 12.
int OldEquipListView::shownCount() const {
    return std::min(static_cast<int>(equip_array.size()), cur_page * one_page_num);
}

// Advances one page if there is one, grows the inner container to hold the rows so far, and fills
// the new page's cells. Rows of earlier pages are moved but not refilled.
void OldEquipListView::createOnePageItem() {
    if (cur_page + 1 <= pages_num) ++cur_page;
    const int shown = shownCount();
    // Never lower than the visible area, so a short list still hangs from the top edge.
    const double height = std::max(scroll_view->getContentSize().height, shown * kPitch - kGap);
    scroll_view->setInnerContainerSize({scroll_view->getContentSize().width, height});
    // Page 3 of 12 entries covers rows 11 and 12. For an empty list cur_page stays 0 and i starts
    // at -4, which the i >= 1 test rejects.
    for (int i = (cur_page - 1) * one_page_num + 1; i >= 1 && i <= shown; ++i) {
        auto& cell = item_list[i];
        // A cell is built the first time its row number is needed; later lists reuse it with the
        // new record and tab.
        if (!cell) cell = OldEquipListItem::New(ctrl, scroll_view, type);
        const Entry& entry = equip_array[static_cast<size_t>(i - 1)];
        cell->setVisible(true);
        cell->setDataVo(entry.vo, type);
        cell->addCallBack(common::bindAlive(this, &OldEquipListView::__clickCallBack));
        // The first row is selected as soon as it is filled, so the host receives an item without
        // a tap. An empty list makes no such call.
        if (i == 1) __clickCallBack(*cell, entry.vo);
    }
    adjustPagesPos();
}

// All shown rows are placed again, not just the new page: y counts up from the bottom of the
// container, so a taller container shifts the top edge they hang from.
void OldEquipListView::adjustPagesPos() {
    const int shown = shownCount();
    const double height = scroll_view->getInnerContainerSize().height;
    // At a height of 1227 (ten rows), row 1 stands at 1227 - 123 + 3 = 1107, leaving its 120
    // points up to the top, and row 10 at 0.
    for (int i = 1; i <= shown; ++i)
        if (auto* cell = getItem(i)) cell->setPosition(0, height - kPitch * i + kGap);
}

OldEquipListItem* OldEquipListView::getItem(int index) const {
    const auto found = item_list.find(index);
    return found == item_list.end() ? nullptr : found->second.get();
}

// The single place where the selection changes. The highlight moves even when no host callback is
// set, but the tab is then left alone.
void OldEquipListView::__clickCallBack(OldEquipListItem& cell, const GoodsVoPtr& record) {
    // The same cell may be picked again, as after a refresh, and must not be switched off first.
    if (pre_select_item != nullptr && pre_select_item != &cell) pre_select_item->setSelected(false);
    pre_select_item = &cell;
    cell.setSelected(true);
    if (!click_call_back) return;
    // Strengthening and level-up share one list, so the item decides between them: a next
    // strengthen record gives STRENGTHEN, none gives UPDATE_LEV. The host is handed the settled
    // tab.
    if (record && isView(type, {Tab::STRENGTHEN, Tab::UPDATE_LEV})) {
        const EquipResult next = EquipCalculate::getEquipNextStrengthVo(record);
        type = Value(next.ok && next.vo ? Tab::STRENGTHEN : Tab::UPDATE_LEV);
    }
    click_call_back(cell, record, type);
}

// Every shown cell holding the item shows its bag record and is selected; false when none did.
bool OldEquipListView::refreshById(int64_t bag, int64_t oldId, int64_t newId) {
    // The lookup uses the new id, while the cells still carry the old one; the two differ when an
    // upgrade gives the item another id.
    const GoodsVoPtr record = BackPackCtrl::getInstance().getData().getBagItemById(bag, newId);
    if (!record) return false;
    bool matched = false;
    for (auto& [index, cell] : item_list) {
        // Hidden cells keep the item of an earlier list and must not match.
        if (!cell->isVisible() || cell->getEquipId() != oldId) continue;
        cell->setDataVo(record);
        // Going through the click path also hands the fresh record to the host and settles the tab
        // again.
        __clickCallBack(*cell, record);
        matched = true;
    }
    return matched;
}

// Connects the scroll listener and the bus events. The bus handles are kept for DeleteMe, and the
// listeners lock a weak pointer, so they neither keep the view alive nor run on a destroyed one.
void OldEquipListView::registerEvents() {
    const std::weak_ptr<OldEquipListView> weak = weak_from_this();
    scroll_view->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType t) {
        auto self = weak.lock();
        if (!self) return;
        // Only a page not built yet: building the last one again would select the top row
        // and hand it to the host on every bounce at the bottom.
        if (t == engine::ScrollView::EventType::SCROLL_TO_BOTTOM &&
            self->cur_page < self->pages_num)
            self->createOnePageItem();
        if (t == engine::ScrollView::EventType::SCROLL_TO_TOP ||
            t == engine::ScrollView::EventType::SCROLL_TO_BOTTOM ||
            t == engine::ScrollView::EventType::SCROLLING)
            self->checkBtnStatus();
    });
    auto& bus = services::GlobalEvent::getInstance();
    const auto bind = [&](const char* event,
                          std::function<void(OldEquipListView&, const services::EventArgs&)> fn) {
        handles.push_back(bus.Bind(event, [weak, fn = std::move(fn)](const services::EventArgs& a) {
            if (auto self = weak.lock()) fn(*self, a);
        }));
    };
    const auto arg = &EquipListView::eventInt;
    static constexpr int64_t role = common::RoleConstants::HERO_BID;
    // Argument 0 is the bag, 2 the old item id and 3 the new one. The follow-up check runs only if
    // a visible cell held the item.
    bind(EquipEvents::UPDATE_EQUIP_LEV, [arg](OldEquipListView& v, const services::EventArgs& a) {
        if (isView(v.type, {Tab::UPDATE_LEV, Tab::STRENGTHEN}) &&
            v.refreshById(arg(a, 0), arg(a, 2), arg(a, 3)))
            EquipCalculate::checkIsUpdateStrength(role);
    });
    bind(EquipEvents::UPDATE_EQUIP_STRENGTH, [arg](OldEquipListView& v,
                                                   const services::EventArgs& a) {
        const int64_t bag = arg(a, 0), id = arg(a, 1);
        if (!isView(v.type, {Tab::STRENGTHEN, Tab::UPDATE_LEV}) || !v.refreshById(bag, id, id))
            return;
        // refreshById has just found this record under the same bag and id, so it is not tested
        // for null again.
        const GoodsVoPtr record = BackPackCtrl::getInstance().getData().getBagItemById(bag, id);
        const Value row = config::ItemTable::get(record->bid);
        // Limits are looked up by level band, rounded down to tens with a floor of 1: level 37
        // uses 30, level 7 gives 0 and so uses 1.
        const int64_t band = std::max<int64_t>(row["lev"].toInt() / 10 * 10, 1);
        const Value limit = base::Config::get("EqmIntensifyLimit")[row["type"].toInt()][band];
        // At the band's limit the level check is run, otherwise the strengthen check. A missing
        // limit is not a number and takes the second path.
        if (limit.isNumber() && limit.toInt() == record->intensify_lev)
            EquipCalculate::checkIsUpdateLev(role);
        else
            EquipCalculate::checkIsUpdateStrength(role);
    });
    bind(EquipEvents::UPDATE_EQUIP_REFINE,
         [arg](OldEquipListView& v, const services::EventArgs& a) {
             if (isView(v.type, {Tab::REFINE}) && v.refreshById(arg(a, 0), arg(a, 1), arg(a, 1)))
                 EquipCalculate::checkIsUpdateRefine(role);
         });
    // Setting and removing a jewel need the same refresh, so both events share this handler.
    const auto jewels = [arg](OldEquipListView& v, const services::EventArgs& a) {
        if (isView(v.type, {Tab::INLAY}) && v.refreshById(arg(a, 0), arg(a, 1), arg(a, 1)))
            EquipCalculate::checkIsInlayJewel(role);
    };
    bind(EquipEvents::EQUIP_INLAY_SUCCESS, jewels);
    bind(EquipEvents::JEWEL_REMOVE_SUCCESS, jewels);
    bind(EquipEvents::CHECK_EQUIP_UPDAT, [](OldEquipListView& v, const services::EventArgs& a) {
        // The arguments are tab, item id and flag; an event for another tab is ignored. A flag
        // that is not a bool counts as no.
        if (a.size() < 3 || a[0].toText("") != v.type.toText("")) return;
        const bool yes = a[2].isBool() && a[2].toBool();
        for (auto& [index, cell] : v.item_list)
            if (cell->isVisible() && cell->getEquipId() == a[1].toInt())
                cell->showCircleVisible(yes);
    });
    bind(EquipEvents::EQUIP_XILIAN_SUCCESS,
         [arg](OldEquipListView& v, const services::EventArgs& a) {
             if (isView(v.type, {Tab::XI_LIAN})) v.refreshById(arg(a, 0), arg(a, 1), arg(a, 1));
         });
}

double OldEquipListView::getScrollPercent() const {
    return scroll_view ? EquipListView::scrollPercent(*scroll_view) : 100;
}

void OldEquipListView::checkBtnStatus() {
    const double p = getScrollPercent();
    // Scrolling events come in streams, so the arrows are touched only when the percentage has
    // changed.
    if (p == current_percent) return;
    current_percent = p;
    common::setChildUnEnabled(p == 0, top_btn);
    common::setChildUnEnabled(p == 100, bottom_btn);
}

// Runs from the destructor too, so it must stand a second call: by then the handles and cells are
// gone and the root is null.
void OldEquipListView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const uint64_t h : handles)
        bus.UnBind(h);
    handles.clear();
    pre_select_item = nullptr;
    item_list.clear();
    // The scroll view may outlive this call, as scroll_view still holds it, so its listener is
    // replaced by an empty one.
    if (scroll_view) scroll_view->addEventListener(engine::ScrollView::EventCallback{});
    if (root_wnd) {
        root_wnd->removeFromParent();
        root_wnd.reset();
    }
}

}  // namespace game
