/*
 * Collects the lucky stones the player owns and lists them in a scrolling dialog that hands back
 * one choice. show gathers the candidates first and creates a dialog only if there are some. It
 * opens the dialog before filling it, because showStoneByArray does nothing without the scroll
 * view made in buildPanel. From then on the rows drive it: a choice goes to the callback and
 * closes the dialog, and a count change resets the other rows.
 */
#include "game/equipforge/view/strength/equip_forge_select_stone.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/goods_sources.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tips_help.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using engine::Value;

constexpr double kRowGap = 5;
constexpr double kRowStep = EquipForgeStoneItem::Height + kRowGap;

}  // namespace

EquipForgeSelectStone::EquipForgeSelectStone() : ItemDialog(kWidth, kHeight) {}

std::vector<StoneCandidate> EquipForgeSelectStone::initParam(const Value& luckyItem,
                                                             const Value& stoneTable) {
    const Value table =
        stoneTable.isTable() ? stoneTable : base::Config::get("IntensifyStoneConfig");
    // A set, so a lucky item that is also in the stone table is listed once.
    std::set<int64_t> ids;
    table.forEach([&](const engine::Key& k, const Value& row) {
        // Only integer keys with type 1 count; a row without a type reads as 0 and is left out.
        if (k.isInt() && row["type"].toInt(0) == 1) ids.insert(k.asInt());
    });
    if (const int64_t lucky = luckyItem.toInt(0); lucky > 0) ids.insert(lucky);
    std::vector<StoneCandidate> out;
    const BackPackData& bag = BackPackCtrl::getInstance().getData();
    for (const int64_t id : ids) {
        // Stones the player does not own are dropped here, so an empty result tells show that
        // there is nothing to pick.
        if (const int64_t n = bag.getBackPackItemNumByBid(id); n > 0) out.push_back({id, n});
    }
    return out;  // ids come sorted from the set
}

std::shared_ptr<EquipForgeSelectStone> EquipForgeSelectStone::show(const Value& luckyItem,
                                                                   ChooseFn callback,
                                                                   const Value& stoneTable) {
    const std::vector<StoneCandidate> list = initParam(luckyItem, stoneTable);
    if (list.empty()) {
        common::showGoodsTipsWithSources(kGenericStone);
        return nullptr;
    }
    auto view = std::make_shared<EquipForgeSelectStone>();
    view->open();
    view->addCallBack(std::move(callback));
    view->showStoneByArray(list);
    return view;
}

void EquipForgeSelectStone::buildPanel() {
    common::createImage(root_panel, common::PathTool::getTxtRes("equipforge_xysxz"), WIDTH / 2,
                        HEIGHT - 30);
    scroll =
        common::createScrollView(kListWidth, kListHeight, (WIDTH - kListWidth) / 2, 80, root_panel);
    scroll->setName("scroll");
    auto hint1 = common::createLabel2(18, 308, {}, 30, 50,
                                      std::string("1.放入幸运石越多，成功概率越高！"), root_panel);
    auto hint2 = common::createLabel2(18, 308, {}, 30, 25, std::string("2.一次至多放入4个幸运石头"),
                                      root_panel);
    for (const auto& h : {hint1, hint2})
        h->setAnchorPoint(0, 0.5);
    openAction(root_panel);
}

void EquipForgeSelectStone::showStoneByArray(const std::vector<StoneCandidate>& list) {
    if (!scroll) return;
    const double count = static_cast<double>(list.size());
    // Each row takes 121 + 5 = 126. Two rows need 257 and the container stays at 300; three need
    // 383 and the list scrolls.
    const double height = std::max(kListHeight, kRowStep * count + kRowGap);
    scroll->setInnerContainerSize({kListWidth, height});
    // The dialog holds the rows and the rows hold these callbacks, so a strong pointer would form
    // a cycle that keeps both alive.
    const auto weak = weakSelf<EquipForgeSelectStone>();
    // The highest id stands at the top.
    for (size_t i = 0; i < list.size(); ++i) {
        const StoneCandidate& c = list[list.size() - 1 - i];
        auto row = EquipForgeStoneItem::create();
        row->setName("stone_" + std::to_string(c.bid));
        // A row is placed by its bottom edge. With three rows in 383 the edges are at 257, 131 and
        // 5, which leaves the same gap of 5 below the last.
        row->setPosition({kListWidth / 2, height - kRowStep * static_cast<double>(i + 1)});
        scroll->getInnerContainer()->addChild(row);
        row->setDataVo(c);
        row->addCallBack([weak](const StoneCandidate& stone, int64_t n, int64_t rate) {
            auto self = weak.lock();
            // A press that arrives after the dialog has closed is dropped. The locked pointer
            // keeps the dialog alive through both the callback and close.
            if (!self || !self->isOpen()) return;
            if (self->call_back) self->call_back(stone, n, rate);
            self->close();
        });
        row->addSmallCallBakc([weak](EquipForgeStoneItem& changed) {
            auto self = weak.lock();
            if (!self) return;
            // The row that changed keeps its count and the others return to 1, so at most one row
            // stands above 1.
            for (const auto& other : self->items_list)
                if (other.get() != &changed) other->resetNum();
        });
        items_list.push_back(row);
    }
}

}  // namespace game
