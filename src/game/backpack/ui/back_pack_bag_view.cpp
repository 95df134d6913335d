/*
 * Shows the main bag as a scrolling grid and keeps it in step with the bag events. createCells has
 * to run before updateBagInfo, since records go only into cells that exist. A whole list passes
 * through updateBagInfo, while later additions, deletions, count changes and moves touch single
 * cells. Filling a cell goes through place, which writes the cell, item and record tables together
 * under the item id, so that later events can find the item. DeleteMe ends the bindings and takes
 * the nodes down.
 */
#include "game/backpack/ui/back_pack_bag_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/cell_item.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/tips/back_pack_goods_tips.h"

namespace game {

namespace {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

// The images of the grid (the bag constants' COMMON_BG2_PATH, COMMON_BG5_PATH, BTN1_RES_PATH).
constexpr const char* kGridBg = "bg_2";
constexpr const char* kInnerBg = "bg_5";
constexpr const char* kTidyImage = "btn1";
constexpr double kScrollWidth = 460;
constexpr double kScrollHeight = 411;
constexpr double kCellTopGap = 100;
constexpr int64_t kRoleEquipFirst = 100;
constexpr int64_t kRoleEquipLast = 107;

// The handlers read the second argument, so an event with fewer than two is refused here.
bool isMainBag(const services::EventArgs& a) {
    return a.size() >= 2 && a[0].toInt(0) == Bag_Code::BACKPACK;
}

}  // namespace

// Binding waits until make_shared has returned, because weak_from_this gives an empty pointer
// inside a constructor. It comes before the request, so that the answer finds its handlers.
// Missing data, an unknown state and a plain false all lead to the request.
std::shared_ptr<BackPackBagView> BackPackBagView::New(const engine::NodePtr& parent) {
    auto view = std::make_shared<BackPackBagView>();
    view->build();
    view->bindEvents();
    auto& ctrl = BackPackCtrl::getInstance();
    const std::optional<bool> loaded =
        ctrl.hasData() ? ctrl.getData().isRequireGoods(Bag_Code::BACKPACK) : std::nullopt;
    if (!loaded.value_or(false)) ctrl.send_10502(Bag_Code::BACKPACK);
    if (parent) parent->addChild(view->root_wnd);
    return view;
}

BackPackBagView::~BackPackBagView() {
    DeleteMe();
}

void BackPackBagView::build() {
    root_wnd = engine::Layout::create();
    root_wnd->setName("bag_view");
    root_wnd->setContentSize(kWidth, kHeight);
    auto bg =
        common::createScale9Sprite(common::PathTool::getBgRes(kGridBg), kWidth / 2, kHeight / 2);
    bg->setCapInsets({50, 50, 150, 150});
    bg->setContentSize(kWidth, kHeight);
    root_wnd->addChild(bg);
    auto inner = common::createScale9Sprite(common::PathTool::getBgRes(kInnerBg), 19, 77);
    inner->setCapInsets({50, 50, 156, 156});
    inner->setAnchorPoint(0, 0);
    inner->setContentSize(486, 446);
    root_wnd->addChild(inner);

    scroll_view = engine::ScrollView::create();
    scroll_view->setName("scroll_view");
    scroll_view->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll_view->setContentSize(kScrollWidth, kScrollHeight);
    scroll_view->setPosition(30, 103);
    root_wnd->addChild(scroll_view);

    tidy_btn = common::CustomButton::New(root_wnd, common::PathTool::getBtnRes(kTidyImage));
    tidy_btn->setSize(137, 49);
    tidy_btn->setLabelSize(24);
    tidy_btn->setBtnLabel("整 理");
    tidy_btn->setAnchorPoint(0, 0);
    tidy_btn->setPosition(195, 15);
    tidy_btn->addTouchEventListener([](engine::Button*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED)
            BackPackCtrl::getInstance().sender_10509(Bag_Code::BACKPACK);
    });

    num_label = common::createLabel(20, {}, {}, 238, 78, std::string(), root_wnd, 2, {0, 0});
    num_label->setName("num_label");
}

void BackPackBagView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<BackPackBagView> weak = weak_from_this();
    // The bound handler copies weak and fn, so it outlives this function's locals, which the
    // helper itself captures by reference. The weak pointer keeps the bus from holding the view
    // alive.
    auto on = [&](const char* event, void (BackPackBagView::*fn)(const Value&)) {
        events_.push_back(bus.Bind(event, [weak, fn](const services::EventArgs& a) {
            auto self = weak.lock();
            if (self && isMainBag(a)) ((*self).*fn)(a[1]);
        }));
    };
    events_.push_back(bus.Bind(BackPackEvent::GET_ALL_DATA, [](const services::EventArgs& a) {
        if (!a.empty() && a[0].toInt(0) == Bag_Code::BACKPACK)
            BackPackCtrl::getInstance().updateCurBagInfo();
    }));
    on(BackPackEvent::MODIFY_GOODS_NUM, &BackPackBagView::numChangeUpdate);
    on(BackPackEvent::DELETE_GOODS, &BackPackBagView::goodsDeleteUpdate);
    on(BackPackEvent::ADD_GOODS, &BackPackBagView::goodsAddUpdate);
    on(BackPackEvent::UPDATE_ITEM_POS, &BackPackBagView::tidyBagUpdate);
    events_.push_back(
        bus.Bind(BackPackEvent::UPDATE_CELL_CEIL, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            if (self && isMainBag(a)) self->createCells(a[1].toInt(0));
        }));
}

void BackPackBagView::setPosition(double x, double y) {
    root_wnd->setPosition(x, y);
}

// A null parent leaves the view where it is. The old parent is left first, and root_wnd keeps the
// node alive in between.
void BackPackBagView::setParent(const engine::NodePtr& parent) {
    if (!root_wnd || !parent) return;
    if (root_wnd->getParent()) root_wnd->removeFromParent();
    parent->addChild(root_wnd);
}

// Sets the capacity and adds missing cells. A lower count removes none: the spare cells stay in
// cell_arr, and cur_cell_num keeps cellAt and firstEmptyCell from using them.
void BackPackBagView::createCells(int64_t count) {
    if (!scroll_view) return;
    count = std::max<int64_t>(count, 0);
    // Each row after the first adds 105. For 10 cells, 9 / 4 gives 2 further rows and a height of
    // 314. Subtracting 1 first keeps a full row from opening an empty one: 4 cells give 104, 5
    // give 209.
    const double height =
        cell_v_gap * static_cast<double>(std::max<int64_t>(count - 1, 0) / kColumns) + 104;
    const int64_t before = static_cast<int64_t>(cell_arr.size());
    if (count > before) {
        for (int64_t i = before; i < count; ++i) {
            auto cell = common::CellItem::New(scroll_view);
            cell->setAnchorPoint(0, 0);
            cell_arr.push_back(cell);
        }
        // Every cell, old and new, takes its place for the new height.
        for (size_t i = 0; i < cell_arr.size(); ++i) {
            const auto n = static_cast<int64_t>(i);
            // y grows upwards, so row 0 gets the largest y. With 10 cells, cell 5 is in column 1
            // of row 1, at x 120 and y 314 - 105 - 100 = 109.
            cell_arr[i]->setPosition(
                cell_h_gap * static_cast<double>(n % kColumns),
                height - cell_v_gap * static_cast<double>(n / kColumns) - kCellTopGap);
        }
    }
    scroll_view->setInnerContainerSize({kScrollWidth, height});
    cur_cell_num = count;
    updateCellNumText();
}

// held_ is keyed by bare cell addresses, so it goes with the cells: a new cell at a reused address
// would otherwise find an old item. The id tables are left to the caller.
void BackPackBagView::clearCells() {
    for (const auto& cell : cell_arr)
        cell->DeleteMe();
    cell_arr.clear();
    held_.clear();
}

// Indexes count from 0. With 20 cells made and a capacity of 16, index 17 gives null, as does a
// negative one, so callers can pass a raw position and test the result.
std::shared_ptr<common::CellItem> BackPackBagView::cellAt(int64_t index) const {
    if (index < 0 || index >= static_cast<int64_t>(cell_arr.size()) || index >= cur_cell_num)
        return nullptr;
    return cell_arr[static_cast<size_t>(index)];
}

std::shared_ptr<common::CellItem> BackPackBagView::firstEmptyCell() const {
    for (int64_t i = 0; i < cur_cell_num && i < static_cast<int64_t>(cell_arr.size()); ++i)
        if (cell_arr[static_cast<size_t>(i)]->isEmpty()) return cell_arr[static_cast<size_t>(i)];
    return nullptr;
}

// A null cell or record returns false with nothing written, which goodsAddUpdate uses to leave the
// count alone.
bool BackPackBagView::place(const std::shared_ptr<common::CellItem>& cell,
                            const GoodsVoPtr& record) {
    if (!cell || !record) return false;
    // A cell that shows an item already gets the new record on the same item cell.
    std::shared_ptr<common::GoodsItem>& item = held_[cell.get()];
    // The reference is to the map's own slot, created null for a cell not yet in it, so assigning
    // item below also records it in held_.
    if (item && !cell->isEmpty()) {
        item->setData(GoodsVo::wrap(record));
    } else {
        item = createItem(record);
        cell->addGoodsItem(item->getRootWnd());
    }
    // Items made one after another have rising ids, so a new entry mostly goes at the end.
    cell_id_tab.insert_or_assign(cell_id_tab.end(), record->id, cell);
    item_id_tab.insert_or_assign(item_id_tab.end(), record->id, item);
    info_id_tab.insert_or_assign(info_id_tab.end(), record->id, record);
    return true;
}

void BackPackBagView::empty(const std::shared_ptr<common::CellItem>& cell) {
    cell->removeGoodsItem();
    held_.erase(cell.get());
}

void BackPackBagView::forget(int64_t id) {
    cell_id_tab.erase(id);
    item_id_tab.erase(id);
    info_id_tab.erase(id);
}

// Fills the grid from a whole list in three steps: choose a cell for each record, empty the cells
// no record chose, then fill. Cells that stay in use are not emptied first, so place can reuse
// their items. Null records and records without a cell are skipped.
void BackPackBagView::updateBagInfo(const BackPackData::ItemArray& list) {
    cur_item_num = std::min<int64_t>(static_cast<int64_t>(list.size()), cur_cell_num);
    updateCellNumText();
    const bool byPosition = BackPackCtrl::getInstance().getCurIndex() == 1;
    const int64_t cells = std::min<int64_t>(cur_cell_num, static_cast<int64_t>(cell_arr.size()));
    std::vector<std::pair<std::shared_ptr<common::CellItem>, GoodsVoPtr>> targets;
    targets.reserve(static_cast<size_t>(std::max<int64_t>(cur_item_num, 0)));
    std::vector<bool> filled(static_cast<size_t>(std::max<int64_t>(cells, 0)), false);
    for (int64_t i = 0; i < cur_item_num; ++i) {
        const GoodsVoPtr& record = list[static_cast<size_t>(i)];
        if (!record) continue;
        // With index 1 the record's own pos picks the cell; otherwise records are packed in list
        // order. A record third in the list with pos 7 goes to cell 7 or to cell 2.
        const int64_t index = byPosition ? record->pos : i;
        auto cell = cellAt(index);
        if (!cell) continue;
        filled[static_cast<size_t>(index)] = true;
        targets.emplace_back(std::move(cell), record);
    }
    // Cells left without a record are emptied; the others are refilled in place.
    for (int64_t i = 0; i < cells; ++i) {
        if (!filled[static_cast<size_t>(i)]) empty(cell_arr[static_cast<size_t>(i)]);
    }
    // Room for every cell at once: a first fill grows the table from nothing.
    held_.reserve(targets.size());
    for (const auto& [cell, record] : targets)
        place(cell, record);
    // The tables now name the records of this list only. A bag sent again holds mostly the
    // same ids: their entries were overwritten in place, and only the others go.
    std::vector<int64_t> ids;
    ids.reserve(targets.size());
    for (const auto& target : targets)
        ids.push_back(target.second->id);
    // Sorting serves the binary search below, and unique makes the size comparable with a table's:
    // ids 7, 3, 7 become 3, 7, matching two entries.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // Every listed id was just written: a table of no more entries holds nothing else.
    const auto keepListed = [&ids](auto& table) {
        if (table.size() == ids.size()) return;
        std::erase_if(table, [&ids](const auto& entry) {
            return !std::binary_search(ids.begin(), ids.end(), entry.first);
        });
    };
    keepListed(cell_id_tab);
    keepListed(item_id_tab);
    keepListed(info_id_tab);
}

std::shared_ptr<common::GoodsItem> BackPackBagView::createItem(const GoodsVoPtr& record) {
    auto item = common::GoodsItem::New();
    // In the middle of its slot, on the slot's frame.
    item->setAnchorPoint(0.5, 0.5);
    item->setPosition(common::CellItem::CELL_WIDTH / 2, common::CellItem::CELL_HEIGHT / 2);
    item->setData(GoodsVo::wrap(record));
    // Types 100 to 107, both ends included, open the role equipment tips. A value that is no
    // record gets -1, outside that range, and falls to the ordinary goods tips with the rest.
    item->addCallBack([](const Value& vo, common::GoodsItem&) {
        const GoodsVo* goods = GoodsVo::of(vo);
        const int64_t type = goods ? goods->getType() : -1;
        if (type >= kRoleEquipFirst && type <= kRoleEquipLast)
            base::FeatureLinks::call("RoleEquipTips.openByVo", {vo, Value(true)});
        else
            BackPackGoodsTips::New(vo)->open();
    });
    return item;
}

void BackPackBagView::updateCellNumText() {
    if (num_label)
        num_label->setString(std::to_string(cur_item_num) + "/" + std::to_string(cur_cell_num));
}

void BackPackBagView::numChangeUpdate(const Value& counts) {
    counts.forEach([this](const engine::Key& key, const Value& count) {
        const auto it = item_id_tab.find(key.asInt());
        if (it != item_id_tab.end()) it->second->setNum(count);
    });
}

void BackPackBagView::goodsDeleteUpdate(const Value& items) {
    items.forEach([this](const engine::Key& key, const Value&) {
        const int64_t id = key.asInt();
        const auto it = cell_id_tab.find(id);
        // An id the grid does not show must not lower the count.
        if (it == cell_id_tab.end()) return;
        // The cell is emptied before forget, which erases the table entry that it->second refers
        // to.
        empty(it->second);
        forget(id);
        cur_item_num = std::max<int64_t>(cur_item_num - 1, 0);
    });
    updateCellNumText();
}

void BackPackBagView::goodsAddUpdate(const Value& items) {
    const bool byPosition = BackPackCtrl::getInstance().getCurIndex() == 1;
    items.forEach([&](const engine::Key&, const Value& record) {
        const GoodsVoPtr vo = GoodsVo::ptrOf(record);
        if (!vo) return;
        // A refreshed record already shown keeps its cell.
        if (const auto shown = cell_id_tab.find(vo->id); shown != cell_id_tab.end()) {
            place(shown->second, vo);
            return;
        }
        // place gets null for a pos outside the grid or for a full bag and returns false, so the
        // count rises only for an item that is put into a cell.
        if (place(byPosition ? cellAt(vo->pos) : firstEmptyCell(), vo)) ++cur_item_num;
    });
    updateCellNumText();
}

// Moves items in two passes, because a target may be the cell of another moving item. If ids 11
// and 12 swap cells 0 and 3, emptying 12's old cell after placing 11 there would remove 11 again.
void BackPackBagView::tidyBagUpdate(const Value& positions) {
    positions.forEach([this](const engine::Key& key, const Value&) {
        const auto it = cell_id_tab.find(key.asInt());
        if (it != cell_id_tab.end()) empty(it->second);
    });
    positions.forEach([this](const engine::Key& key, const Value& pos) {
        const int64_t id = key.asInt();
        const auto known = info_id_tab.find(id);
        if (known == info_id_tab.end()) return;
        // The pointer is copied because forget erases the entry it comes from.
        const GoodsVoPtr record = known->second;
        forget(id);
        place(cellAt(pos.toInt(-1)), record);
    });
}

// Unbinding comes first, so that no bag event reaches cells being taken down. clearCells leaves
// the id tables, which hold cells and items too, so they are cleared here.
void BackPackBagView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto handle : events_)
        bus.UnBind(handle);
    events_.clear();
    if (tidy_btn) tidy_btn->removeFromParent();
    tidy_btn.reset();
    clearCells();
    cell_id_tab.clear();
    item_id_tab.clear();
    info_id_tab.clear();
    if (root_wnd) root_wnd->removeFromParent();
}

}  // namespace game
