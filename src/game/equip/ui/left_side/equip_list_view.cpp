/*
 * Shows the worn equipment as a scrolling column with one cell per display position, and keeps
 * track of the selected one. New builds the cells, and setDataVo then refills them from the role
 * equipment bag and chooses which to select. Selection goes through __clickCallBack, whether it
 * comes from a touch, a refill or an event; it moves the highlight, may switch the tab type and
 * informs the owner's callback. Bus events find the changed cell by item id or slot, redraw it
 * from the bag's current record and select it again. DeleteMe unbinds these events and drops the
 * cells, which pre_select_item points into without owning them.
 */
#include "game/equip/ui/left_side/equip_list_view.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/left_side/equip_list_item.h"
#include "services/global_event.h"

namespace game {

namespace {

using common::GoodsVoPtr;
using engine::Value;
namespace Tab = EQUIP_OPEN_TYPE;
namespace Bag = BackPackConst::Bag_Code;

constexpr double kRowHeight = 92;  // a row of 87 and a gap of 5
constexpr double kRowX = 4;
constexpr double kBottomGap = 3;

// The display positions: the largest cell the slot table names.
int positionCount() {
    // An empty table gives 0; initData raises that to 1, because the count later serves as a
    // divisor for the pages.
    int64_t count = 0;
    base::Config::get("EqmPos").forEach(
        [&](const engine::Key&, const Value& row) { count = std::max(count, row["pos"].toInt()); });
    return static_cast<int>(count);
}

// The display cell of a server slot number; 0 without a row.
int cellOfSlot(int64_t slot) {
    return static_cast<int>(config::EquipRuleTables::slotRow(slot)["pos"].toInt(0));
}

// Looks the item up afresh, so a redraw uses what the bag holds now. Callers treat null as nothing
// to redraw.
GoodsVoPtr wornRecord(int64_t bag, int64_t id) {
    return BackPackCtrl::getInstance().getData().getBagItemById(bag, id);
}

// A constant that is absent or not a number reads as 0, which makes a minimum level taken from it
// no restriction.
int64_t miscVal(const char* key) {
    return config::EquipRuleTables::miscConstant(key).toInt(0);
}

}  // namespace

// The order matters: initData sets the page size that initView needs to create cells.
// registerEvents needs weak_from_this, which yields nothing until a shared_ptr owns the view, so
// this work cannot move into the constructor.
std::shared_ptr<EquipListView> EquipListView::New(EquipCtrl* ctrl,
                                                  const engine::NodePtr& parentNode,
                                                  const Value& type) {
    auto view = std::make_shared<EquipListView>(ctrl, parentNode, type);
    view->initData();
    view->initView();
    view->registerEvents();
    return view;
}

EquipListView::EquipListView(EquipCtrl* owner, const engine::NodePtr& parentNode, const Value& tab)
    : ctrl(owner), parent(parentNode), type(tab) {}

// DeleteMe may already have been called by the owner; a second run finds no handles, no cells and
// no root, and does nothing more.
EquipListView::~EquipListView() {
    DeleteMe();
}

void EquipListView::initData() {
    item_list.clear();
    pre_select_item = nullptr;
    one_page_num = std::max(positionCount(), 1);
}

void EquipListView::initView() {
    // Without a live parent the list takes a size of its own, 303 + 8 = 311 wide and 600 high, and
    // stays unattached.
    const engine::Size size = engine::isLive(parent) ? parent->getContentSize()
                                                     : engine::Size{EquipListItem::WIDTH + 8, 600};
    root_wnd = engine::Layout::create();
    root_wnd->setName("equip_list_view");
    root_wnd->setContentSize(size);
    auto background = common::createScale9Sprite(common::PathTool::getBgRes("bg_19"));
    background->setAnchorPoint({0, 0});
    background->setPreferredSize(size);
    root_wnd->addChild(background);
    scroll_view = engine::ScrollView::create();
    scroll_view->setName("scroll");
    scroll_view->setContentSize({size.width, size.height - 2 * kBottomGap});
    scroll_view->setPosition({0, kBottomGap});
    root_wnd->addChild(scroll_view);
    if (engine::isLive(parent)) parent->addChild(root_wnd);
    createEquipCell();
}

// The entries are the position numbers 1 to one_page_num, so a cell's key in item_list equals its
// display position. The lookups through cellOfSlot depend on that.
void EquipListView::createEquipCell() {
    std::vector<int64_t> entries;
    for (int i = 1; i <= one_page_num; ++i)
        entries.push_back(i);
    setScrollViewData(std::move(entries));
}

void EquipListView::setScrollViewData(std::vector<int64_t> array) {
    equip_array = std::move(array);
    cur_page = 0;
    const int count = static_cast<int>(equip_array.size());
    // Rounds up: with 10 cells a page, 10 entries make 9 / 10 + 1 = 1 page and 11 entries make 10
    // / 10 + 1 = 2.
    pages_num = count > 0 ? (count - 1) / one_page_num + 1 : 0;
    createOnePageItem();
}

// Opens the next page below those already shown; on the last page the number stays and its cells
// are gone through again. Cells that exist are reused, and only missing ones are created.
void EquipListView::createOnePageItem() {
    if (cur_page + 1 <= pages_num) ++cur_page;
    const int count = static_cast<int>(equip_array.size());
    const int shown = std::min(count, cur_page * one_page_num);
    const double viewHeight = scroll_view->getContentSize().height;
    // Never lower than the viewport, so a short list still starts at its top edge. Ten cells need
    // 10 * 92 + 5 = 925.
    inner_height = std::max(viewHeight, shown * kRowHeight + 5);
    for (int i = (cur_page - 1) * one_page_num + 1; i <= shown; ++i) {
        auto& cell = item_list[i];
        const int64_t pos = equip_array[static_cast<size_t>(i - 1)];
        if (!cell) cell = EquipListItem::New(scroll_view, pos);
        cell->setVisible(true);
        cell->addCallBack(common::bindAlive(this, &EquipListView::__clickCallBack));
    }
    scroll_view->setInnerContainerSize({scroll_view->getContentSize().width, inner_height});
    // Positions are measured down from inner_height, so a page that makes the container taller
    // shifts the earlier cells too, and all of them are placed again.
    adjustPagesPos();
}

void EquipListView::adjustPagesPos() {
    const int shown = std::min(static_cast<int>(equip_array.size()), cur_page * one_page_num);
    for (int i = 1; i <= shown; ++i) {
        // y counts up from the bottom. With an inner height of 925 the first cell lies at 833 and
        // the tenth at 5.
        if (auto* cell = getItem(i)) cell->setPosition(kRowX, inner_height - kRowHeight * i);
    }
}

EquipListItem* EquipListView::getItem(int index) const {
    const auto found = item_list.find(index);
    return found == item_list.end() ? nullptr : found->second.get();
}

bool EquipListView::typeIs(std::initializer_list<const char*> types) const {
    const std::string t = type.toText("");
    return std::any_of(types.begin(), types.end(), [&](const char* x) { return t == x; });
}

// Refills the list in a fixed order: clear all cells, draw the worn items, offer fitting equipment
// for the positions still empty, then select. An item asked for by id comes first, then the tab's
// own preference, then the previous cell, then the lowest worn position, then position 1.
void EquipListView::setDataVo(const Value& tab, const Value&, std::optional<int64_t> equipId) {
    type = tab;
    equip_id = equipId;
    for (auto& [index, cell] : item_list) {
        // Clears the highlight but leaves pre_select_item, so the same position can be chosen
        // again below.
        cell->setSelected(false);
        cell->takeOffVo(type);
    }
    // Starts above the position numbers in use. If nothing is worn it stays 100, getItem finds no
    // such cell and the choice falls to position 1.
    int m = 100;
    auto& bag = BackPackCtrl::getInstance().getData();
    for (const auto& [id, record] : bag.getBagItemList(Bag::ROLE_EQUIP)) {
        const int c = cellOfSlot(record->pos);
        if (c <= 0) continue;  // a slot without a row is not shown
        m = std::min(m, c);
        if (auto* cell = getItem(c)) cell->setDataVo(record, type);
    }
    const Value role = common::GameData::getInstance().getRoleVo();
    for (auto& [index, cell] : item_list) {
        if (cell->isHasEquip()) continue;
        // A nil answer means nothing fits, and the cell stays in the taken-off state set above.
        const Value fits = base::FeatureLinks::call("RoleCalculate.checkBackPackEquip",
                                                    {Value(index), role, Value(true)});
        if (!fits.isNil()) cell->canPutEquip(type, fits);
    }

    if (equip_id) {
        // Copied and cleared before the click, since the owner's callback runs inside it and
        // should not find the request still pending.
        const int64_t wanted = *equip_id;
        equip_id.reset();
        for (auto& [index, cell] : item_list)
            if (cell->getEquipId() == wanted) __clickCallBack(*cell, cell->getEquipVo(), index);
        return;
    }
    if (typeIs({Tab::XI_LIAN})) {
        // Selects a worn item whose level reaches the configured minimum. If none does, control
        // falls through to the general choice below.
        const int64_t least = miscVal("xilian_srv");
        for (auto& [index, cell] : item_list) {
            const GoodsVoPtr& record = cell->getEquipVo();
            if (record && config::ItemTable::get(record->bid)["lev"].toInt() >= least) {
                __clickCallBack(*cell, record, index);
                return;
            }
        }
    } else if (typeIs({Tab::INLAY})) {
        for (auto& [index, cell] : item_list) {
            const GoodsVoPtr& record = cell->getEquipVo();
            // This check also fires CHECK_EQUIP_UPDAT, so the scan can update red dots on its way
            // to the first item that says yes.
            if (record && EquipCalculate::isInlayJewelByVo(record)) {
                __clickCallBack(*cell, record, index);
                return;
            }
        }
    }
    if (pre_select_item != nullptr) {
        __clickCallBack(*pre_select_item, pre_select_item->getEquipVo(), pre_select_item->getPos());
    } else if (auto* cell = getItem(m)) {
        __clickCallBack(*cell, cell->getEquipVo(), m);
    } else if (auto* first = getItem(1)) {
        __clickCallBack(*first, first->getEquipVo(), 1);
    }
}

// Moves the selection to the cell and reports it. A null record stands for a cell without a worn
// item. The index may be empty, as it is when an event rather than a touch or refill reselects the
// cell.
void EquipListView::__clickCallBack(EquipListItem& cell, const GoodsVoPtr& record,
                                    std::optional<int64_t> index) {
    if (pre_select_item != nullptr && pre_select_item != &cell) pre_select_item->setSelected(false);
    // Set before the callback runs, so an owner asking for the selected id from inside it gets the
    // new cell.
    pre_select_item = &cell;
    cell.setSelected(true);
    // Without a callback the highlight still moves, but the tab type below is not adjusted.
    if (!click_call_back) return;
    // Strengthening and levelling up share this list, and the item decides which applies. If the
    // minimum were 40, an item of level 30 gives UPDATE_LEV, one of level 50 with a further
    // strength step gives STRENGTHEN, and one of level 50 without such a step gives UPDATE_LEV
    // again.
    if (record && typeIs({Tab::STRENGTHEN, Tab::UPDATE_LEV})) {
        const Value row = config::ItemTable::get(record->bid);
        const bool strengthen = row.isTable() && row["lev"].toInt() >= miscVal(Tab::STRENGTHEN) &&
                                EquipCalculate::getEquipNextStrengthVo(record).vo != nullptr;
        // Stored in the view and not just passed on, so later events are filtered by the switched
        // type. That is why handlers for either of the two mostly accept both.
        type = Value(strengthen ? Tab::STRENGTHEN : Tab::UPDATE_LEV);
    }
    click_call_back(cell, record, type, index);
}

std::optional<int64_t> EquipListView::getSelectedEquipId() const {
    // A fill for an id no cell holds leaves nothing selected, though it remembers the cell.
    if (pre_select_item == nullptr || !pre_select_item->isSelected()) return std::nullopt;
    return pre_select_item->getEquipId();
}

EquipListItem* EquipListView::cellWithId(int64_t id) const {
    for (const auto& [index, cell] : item_list)
        if (cell->getEquipId() == id) return cell.get();
    return nullptr;
}

// Redraws the cell holding the item from its bag record and selects it; false when no cell
// holds it or the bag has no such record.
bool EquipListView::refreshById(int64_t bag, int64_t id) {
    EquipListItem* cell = cellWithId(id);
    if (cell == nullptr) return false;
    const GoodsVoPtr record = wornRecord(bag, id);
    if (!record) return false;
    // Uses the type the cell was last filled with, since a click may have switched the view's own
    // type in the meantime.
    cell->setDataVo(record, cell->getType());
    __clickCallBack(*cell, record, std::nullopt);
    return true;
}

// Puts the work off by running it as an action on the root. If the root is gone the function is
// dropped without being called.
void EquipListView::onNextFrame(std::function<void()> fn) {
    if (!engine::isLive(root_wnd)) return;
    // DeleteMe stops the root's actions, so a pending frame goes with it.
    root_wnd->runAction(
        engine::CallFunc::create(common::bindAlive(this, [fn = std::move(fn)] { fn(); })));
}

void EquipListView::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // The bus stores the handlers, so they hold the view weakly and do not keep it alive. The lock
    // inside each handler keeps it alive until that handler returns.
    const std::weak_ptr<EquipListView> weak = weak_from_this();
    const auto bind = [&](const char* event,
                          std::function<void(EquipListView&, const services::EventArgs&)> fn) {
        handles.push_back(bus.Bind(event, [weak, fn = std::move(fn)](const services::EventArgs& a) {
            if (auto self = weak.lock()) fn(*self, a);
        }));
    };
    // Shorthand for reading an integer argument; one that is missing reads as 0.
    const auto arg = &EquipListView::eventInt;
    static constexpr int64_t role = common::RoleConstants::HERO_BID;

    bind(EquipEvents::UPDATE_EQUIP_LEV, [arg](EquipListView& v, const services::EventArgs& a) {
        if (!v.typeIs({Tab::UPDATE_LEV, Tab::STRENGTHEN})) return;
        // Levelling up gives the item a new id: the cell is still found by the old one and the bag
        // record by the new one, which is why refreshById with its single id does not serve here.
        // The values are copied out because the deferred function runs after the event's arguments
        // may be gone.
        const int64_t bag = arg(a, 0), oldId = arg(a, 2), newId = arg(a, 3);
        const std::weak_ptr<EquipListView> self = v.weak_from_this();
        v.onNextFrame([self, bag, oldId, newId] {
            auto view = self.lock();
            if (!view) return;
            EquipListItem* cell = view->cellWithId(oldId);
            const GoodsVoPtr record = wornRecord(bag, newId);
            if (cell == nullptr || !record) return;
            cell->setDataVo(record, cell->getType());
            view->__clickCallBack(*cell, record, std::nullopt);
            EquipCalculate::checkIsUpdateStrength(role);
        });
    });
    bind(EquipEvents::UPDATE_EQUIP_STRENGTH, [arg](EquipListView& v, const services::EventArgs& a) {
        if (!v.typeIs({Tab::STRENGTHEN, Tab::UPDATE_LEV})) return;
        const int64_t bag = arg(a, 0), id = arg(a, 1);
        const std::weak_ptr<EquipListView> self = v.weak_from_this();
        v.onNextFrame([self, bag, id] {
            auto view = self.lock();
            if (!view || !view->refreshById(bag, id)) return;
            // While the item has another strength step the strength check is run for the role;
            // after the last step the level-up check takes its place.
            if (EquipCalculate::isHasNextStrength(wornRecord(bag, id)))
                EquipCalculate::checkIsUpdateStrength(role);
            else
                EquipCalculate::checkIsUpdateLev(role);
        });
    });
    bind(EquipEvents::FAIL_EQUIP_STRENGTH, [arg](EquipListView& v, const services::EventArgs& a) {
        if (!v.typeIs({Tab::STRENGTHEN})) return;
        EquipListItem* cell = v.cellWithId(arg(a, 1));
        const GoodsVoPtr record = wornRecord(arg(a, 0), arg(a, 1));
        if (cell == nullptr || !record) return;
        // The cell is not redrawn after a failure, but the click still hands the owner a fresh
        // record.
        v.__clickCallBack(*cell, record, std::nullopt);
        EquipCalculate::checkIsUpdateStrength(role);
    });
    bind(EquipEvents::UPDATE_EQUIP_REFINE, [arg](EquipListView& v, const services::EventArgs& a) {
        if (v.typeIs({Tab::REFINE})) v.refreshById(arg(a, 0), arg(a, 1));
    });
    // Builds the handler shared by the three jewel events; `rescan` tells whether the role-wide
    // inlay check follows.
    const auto jewels = [arg](bool rescan) {
        return [arg, rescan](EquipListView& v, const services::EventArgs& a) {
            if (!v.typeIs({Tab::INLAY})) return;
            if (!v.refreshById(arg(a, 0), arg(a, 1))) return;
            // The upgrade arrow is asked again for all cells, not just for the one whose jewels
            // changed.
            for (auto& [index, cell] : v.item_list)
                cell->isUpdateInlay();
            if (rescan) EquipCalculate::checkIsInlayJewel(role);
        };
    };
    bind(EquipEvents::EQUIP_INLAY_SUCCESS, jewels(true));
    bind(EquipEvents::JEWEL_REMOVE_SUCCESS, jewels(true));
    // A jewel level-up refreshes the arrows but skips the role-wide check.
    bind(EquipEvents::JEWEL_UPDATE_LEV, jewels(false));
    bind(EquipEvents::CHECK_EQUIP_UPDAT, [](EquipListView& v, const services::EventArgs& a) {
        if (a.size() < 3) return;
        const std::string tab = a[0].toText("");
        // A strengthen result also counts while the view stands on UPDATE_LEV, because a click can
        // switch between the two. The reverse does not hold: an UPDATE_LEV result is ignored on
        // the strengthen tab.
        const bool mine =
            tab == v.type.toText("") || (tab == Tab::STRENGTHEN && v.typeIs({Tab::UPDATE_LEV}));
        if (!mine) return;
        // A result code counts as no.
        const bool yes = a[2].isBool() && a[2].toBool();
        if (EquipListItem* cell = v.cellWithId(a[1].toInt())) cell->showCircleVisible(yes);
    });
    bind(EquipEvents::EQUIP_XILIAN_SUCCESS, [arg](EquipListView& v, const services::EventArgs& a) {
        if (v.typeIs({Tab::XI_LIAN})) v.refreshById(arg(a, 0), arg(a, 1));
    });
    bind(EquipEvents::EQUIP_LIANSHEN_SUCCESS,
         [arg](EquipListView& v, const services::EventArgs& a) {
             if (!v.typeIs({Tab::QUALITY})) return;
             const int64_t bag = arg(a, 0), id = arg(a, 1);
             const std::weak_ptr<EquipListView> self = v.weak_from_this();
             v.onNextFrame([self, bag, id] {
                 auto view = self.lock();
                 if (view && view->refreshById(bag, id))
                     EquipCalculate::checkIsUpdateLianshen(role);
             });
         });
    bind(BackPackEvent::PUT_ON_EQUIP, [arg](EquipListView& v, const services::EventArgs& a) {
        // A missing owner argument reads as -1 and is turned away, so equipment put on by anyone
        // but the role changes nothing here.
        if (a.size() < 3 || a[2].toInt(-1) != role) return;
        // The event names a server slot, which is mapped to a display position. A slot without a
        // row maps to 0, where no cell exists.
        EquipListItem* cell = v.getItem(cellOfSlot(arg(a, 0)));
        const GoodsVoPtr record = wornRecord(Bag::ROLE_EQUIP, arg(a, 1));
        if (cell == nullptr || !record) return;
        // The view's type is passed here, since the cell is being filled for the tab now open.
        cell->setDataVo(record, v.type);
        v.__clickCallBack(*cell, record, std::nullopt);
    });
    bind(BackPackEvent::ADD_GOODS, [](EquipListView& v, const services::EventArgs& a) {
        if (a.size() < 2 || a[0].toInt() != Bag::BACKPACK) return;
        const Value roleVo = common::GameData::getInstance().getRoleVo();
        // Limits one event to one offered cell: even if several new items fit, the first match
        // takes the selection and the rest are passed over.
        bool done = false;
        a[1].forEach([&](const engine::Key&, const Value& added) {
            if (done || !common::CommonGoodsType::isRoleEquip(common::itemBidOf(added)))
                return !done;
            for (auto& [index, cell] : v.item_list) {
                if (cell->isHasEquip()) continue;
                const Value fits = base::FeatureLinks::call(
                    "RoleCalculate.checkEquipCell", {added, Value(index), roleVo, Value(true)});
                if (fits.isNil()) continue;
                cell->canPutEquip(v.type, fits);
                // The null record tells the owner that the selected position is fillable, not
                // worn; the offered value can be read from the cell.
                v.__clickCallBack(*cell, nullptr, std::nullopt);
                done = true;
                break;
            }
            return !done;
        });
    });
}

// Gives the scroll offset as a whole percentage of the scrollable range. With a content of 925 in
// a view of 594 the range is 331, and an offset of 50 gives 15.
double EquipListView::scrollPercent(const engine::ScrollView& view) {
    const double range =
        std::fabs(view.getInnerContainerSize().height - view.getContentSize().height);
    // Content exactly as high as the view has no range to divide by and reports 100.
    if (range <= 0) return 100;
    const double offset = std::fabs(view.getInnerContainerPosition().y);
    return std::round(offset / range * 100) / 100 * 100;
}

// Returns 0 for an index past the end, so handlers need no length check before reading ids.
int64_t EquipListView::eventInt(const std::vector<Value>& args, size_t i) {
    return i < args.size() ? args[i].toInt() : 0;
}

double EquipListView::getScrollPercent() const {
    return scroll_view ? scrollPercent(*scroll_view) : 100;
}

void EquipListView::checkBtnStatus() {
    // Remembers the scroll position and nothing else; no button is touched.
    current_percent = getScrollPercent();
}

// Unbinds first, so no bus event reaches a view that has lost its cells. pre_select_item is a bare
// pointer into item_list and must be cleared along with it. Stopping the root's actions discards
// updates still waiting for the next frame.
void EquipListView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const uint64_t h : handles)
        bus.UnBind(h);
    handles.clear();
    pre_select_item = nullptr;
    item_list.clear();
    if (root_wnd) {
        root_wnd->stopAllActions();
        root_wnd->removeFromParent();
        root_wnd.reset();
    }
}

}  // namespace game
