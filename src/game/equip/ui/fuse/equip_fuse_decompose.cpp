/*
 * Builds a page with a scrolling list of items on the left and an action button on the right. New
 * creates the page and adds the scroll listener; setDataVo then fills the list from the config
 * table and selects the first cell. Touching a cell leads back to setCurrentItem, which moves a
 * single selection frame from cell to cell. The arrow under the list is shown while scrolling and
 * hidden at the bottom.
 */
#include "game/equip/ui/fuse/equip_fuse_decompose.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/equip/ui/fuse/equip_fuse_compose.h"
#include "game/equip/ui/fuse/equip_fuse_item.h"

namespace game {

namespace {

using engine::Value;

constexpr double kLeftWidth = 420;
constexpr double kListX = 10;
constexpr double kListY = 50;
constexpr double kCellX = 7;
// Three rows of SLOT_HEIGHT 145 make 435, exactly LIST_HEIGHT, so the inner container is never
// shorter than the view.
constexpr int kMinRows = 3;
const engine::Color4B kTitleBlue{95, 190, 255, 255};
const engine::Color4B kTitleOutline{20, 30, 45, 255};

}  // namespace

// The listener is added here and not in the constructor because it needs a weak pointer to the
// page, which exists only once a shared pointer owns it.
std::shared_ptr<EquipFuseDecompose> EquipFuseDecompose::New(const engine::NodePtr& parent,
                                                            EquipCtrl* ctrl) {
    auto page = std::make_shared<EquipFuseDecompose>(parent, ctrl);
    const std::weak_ptr<EquipFuseDecompose> weak = page;
    page->list->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType t) {
        auto self = weak.lock();
        if (!self) return;
        if (t == engine::ScrollView::EventType::SCROLLING) {
            // Tips are placed for a cell's old position, so they are closed once the list moves.
            common::CommonTipsManager::getInstance().hideTips();
            self->updateArrow();
        } else if (t == engine::ScrollView::EventType::SCROLL_TO_BOTTOM) {
            self->down_arrow->setVisible(false);
        }
    });
    return page;
}

EquipFuseDecompose::EquipFuseDecompose(const engine::NodePtr& parent, EquipCtrl*) {
    const double width = EquipFuseCompose::WIDTH;
    const double height = EquipFuseCompose::HEIGHT;
    root_wnd = engine::Layout::create();
    root_wnd->setName("equip_fuse_list_page");
    root_wnd->setContentSize({width, height});
    auto background = common::createScale9Sprite(common::PathTool::getBgRes("bg_2"));
    background->setAnchorPoint({0, 0});
    background->setPreferredSize({width, height});
    root_wnd->addChild(background);
    // The two panels split the page at x 420, each with a margin of 5: the left covers 5 to 415
    // and the right 425 to 909.
    for (const auto& [x, w] :
         {std::pair{0.0, kLeftWidth}, std::pair{kLeftWidth, width - kLeftWidth}}) {
        auto panel = common::createScale9Sprite(common::PathTool::getBgRes("bg_16"));
        panel->setAnchorPoint({0, 0});
        panel->setPosition({x + 5, 5});
        panel->setPreferredSize({w - 10, height - 10});
        root_wnd->addChild(panel);
        auto frame = common::createScale9Sprite(common::PathTool::getBgRes("bg_frame"));
        frame->setAnchorPoint({0, 0});
        frame->setPosition({x + 5, 5});
        frame->setPreferredSize({w - 10, height - 10});
        root_wnd->addChild(frame, 2);
    }
    auto title = common::createLabel(22, kTitleBlue, kTitleOutline, kLeftWidth / 2, height - 25,
                                     "分解物品", root_wnd, 2, {0.5, 0.5});
    title->setName("title");

    list = engine::ScrollView::create();
    list->setName("list");
    list->setContentSize({LIST_WIDTH, LIST_HEIGHT});
    list->setPosition({kListX, kListY});
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    root_wnd->addChild(list);
    down_arrow =
        common::createSprite(common::PathTool::getCommonRes("arrow_down"), kListX + LIST_WIDTH / 2,
                             kListY - 20, root_wnd, engine::Vec2{0.5, 0.5});
    down_arrow->setName("down_arrow");

    action_btn = common::CustomButton::New(root_wnd, common::PathTool::getBtnRes("btn1"));
    action_btn->setSize(144, 56);
    // Centred in the right panel: 420 + 494 / 2 = 667.
    action_btn->setPosition(kLeftWidth + (width - kLeftWidth) / 2, 45);
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

EquipFuseDecompose::~EquipFuseDecompose() {
    DeleteMe();
}

// Shows the arrow on any scroll, wherever the list stands; hiding it is left to the
// SCROLL_TO_BOTTOM event.
void EquipFuseDecompose::updateArrow() {
    if (engine::isLive(down_arrow)) down_arrow->setVisible(true);
}

// Can be called again to rebuild the list: old cells are dropped first, and the selection returns
// to the first cell.
void EquipFuseDecompose::setDataVo() {
    if (!engine::isLive(list)) return;
    cells.clear();
    // The frame was attached to one of the cells just dropped, so only the pointer is cleared.
    select_frame.reset();
    std::vector<int64_t> bids;
    base::Config::get("ItemAllfj").forEach([&](const engine::Key&, const Value& bid) {
        // Entries that are not numbers are skipped, so cell numbers follow the accepted bids and
        // not the table's keys.
        if (bid.isNumber()) bids.push_back(bid.toInt());
    });
    const double inner = SLOT_HEIGHT * std::max<double>(static_cast<double>(bids.size()), kMinRows);
    list->setInnerContainerSize({LIST_WIDTH, inner});
    for (size_t i = 0; i < bids.size(); ++i) {
        // y grows upwards, so the first item gets the highest slot. Five items give an inner
        // height of 725 with cells at 580 down to 0; a single item gives 435 and sits at 290, at
        // the top of the view.
        const double y = inner - SLOT_HEIGHT * static_cast<double>(i + 1);
        auto cell = EquipFuseItem::New(list, engine::Vec2{kCellX, y}, this);
        cell->getRootWnd()->setName("cell_" + std::to_string(i + 1));
        const Value row = config::ItemTable::get(bids[i]);
        // A bid without an item row still takes a cell, left without data, so positions keep
        // matching the bids.
        if (row.isTable()) cell->setData(row);
        // Copied into the callback by value, since i changes with each turn of the loop.
        const int index = static_cast<int>(i + 1);
        cell->addCallBack(common::bindAlive(
            this, [index](EquipFuseDecompose& self) { self.setCurrentItem(index); }));
        cells.push_back(std::move(cell));
    }
    down_arrow->setVisible(true);
    setCurrentItem(1);
}

EquipFuseItem* EquipFuseDecompose::getCell(int index) const {
    if (index < 1 || index > static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(index - 1)].get();
}

// Stores the index even when no such cell exists; the old frame is then removed and none is drawn,
// as happens with an empty list.
void EquipFuseDecompose::setCurrentItem(int index) {
    cur_items_id = index;
    if (select_frame) {
        select_frame->removeFromParent();
        select_frame.reset();
    }
    EquipFuseItem* cell = getCell(index);
    if (cell == nullptr) return;
    select_frame = common::createSprite(common::PathTool::getSkillRes("skill_select"), 0, 0,
                                        cell->getRootWnd(), engine::Vec2{0, 0}, {}, -1);
    select_frame->setName("select_frame");
}

void EquipFuseDecompose::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

void EquipFuseDecompose::DeleteMe() {
    // Cells hold touch callbacks into this page: they go first.
    cells.clear();
    select_frame.reset();
    // The destructor calls this as well; after an explicit call root_wnd is already null and the
    // removal is skipped.
    if (root_wnd) {
        root_wnd->removeFromParent();
        root_wnd.reset();
    }
}

}  // namespace game
