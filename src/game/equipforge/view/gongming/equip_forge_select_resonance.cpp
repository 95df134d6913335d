/*
 * Fills a dialog with the stones usable at an item's level and passes the chosen config row to a
 * callback. show gathers the rows before it creates anything, opens the dialog, then stores the
 * callback and adds the rows. initParam sorts by falling id and showStoneByArray walks the list
 * backwards, so changing one order without the other turns the display upside down.
 */
#include "game/equipforge/view/gongming/equip_forge_select_resonance.h"

#include <algorithm>
#include <utility>

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/scroll_view.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using engine::Value;

constexpr double kRowGap = 5;
// The distance from one row's bottom edge to the next: 121 + 5 = 126.
constexpr double kRowStep = EquipForgeResonanceItem::Height + kRowGap;

}  // namespace

EquipForgeSelectResonance::EquipForgeSelectResonance() : ItemDialog(kWidth, kHeight) {}

std::vector<Value> EquipForgeSelectResonance::initParam(const common::GoodsVoPtr& vo) {
    std::vector<Value> out;
    const Value item = ForgeTopRows::itemRow(vo);
    // An item without a config row, like a level without stones, gives an empty list, and show
    // then returns nullptr without opening a dialog.
    if (!item.isTable()) return out;
    base::Config::get("ResonateConsume")[item["lev"].toInt(0)].forEach(
        [&](const engine::Key&, const Value& row) {
            if (row.isTable()) out.push_back(row);
        });
    std::stable_sort(out.begin(), out.end(), [](const Value& a, const Value& b) {
        return a["item_bid"].toInt(0) > b["item_bid"].toInt(0);
    });
    return out;
}

std::shared_ptr<EquipForgeSelectResonance> EquipForgeSelectResonance::show(
    const common::GoodsVoPtr& vo, ChooseFn callback) {
    const std::vector<Value> list = initParam(vo);
    if (list.empty()) return nullptr;
    auto view = std::make_shared<EquipForgeSelectResonance>();
    // Opening comes before the rows because buildPanel creates scroll, and showStoneByArray
    // returns at once while scroll is null.
    view->open();
    view->addCallBack(std::move(callback));
    view->showStoneByArray(list);
    return view;
}

void EquipForgeSelectResonance::buildPanel() {
    common::createImage(root_panel, common::PathTool::getTxtRes("equip_clxz"), WIDTH / 2,
                        HEIGHT - 30);
    scroll =
        common::createScrollView(kListWidth, kListHeight, (WIDTH - kListWidth) / 2, 15, root_panel);
    scroll->setName("scroll");
    openAction(root_panel);
}

void EquipForgeSelectResonance::showStoneByArray(const std::vector<Value>& list) {
    if (!scroll) return;
    // The inner area never gets shorter than the view, so a short list still starts at the top: 3
    // rows need 3 * 126 + 5 = 383 and get 400, while 4 rows need 509 and scroll.
    const double height =
        std::max(kListHeight, kRowStep * static_cast<double>(list.size()) + kRowGap);
    scroll->setInnerContainerSize({kListWidth, height});
    const auto weak = weakSelf<EquipForgeSelectResonance>();
    // The lowest stone id stands at the top.
    for (size_t i = 0; i < list.size(); ++i) {
        const Value& stone = list[list.size() - 1 - i];
        auto row = EquipForgeResonanceItem::create();
        row->setName("stone_" + stone["item_bid"].toText());
        // Rows are anchored at their bottom edge and y grows upwards. With 4 rows the first sits
        // at 509 - 126 = 383 and the last at 5, which leaves a gap of 5 at both ends.
        row->setPosition({kListWidth / 2, height - kRowStep * static_cast<double>(i + 1)});
        scroll->getInnerContainer()->addChild(row);
        row->setDataVo(stone);
        row->addCallBack([weak](const Value& chosen) {
            auto self = weak.lock();
            // A tap that arrives after the dialog has closed is dropped, so a second choice cannot
            // reach the callback. The callback runs before close.
            if (!self || !self->isOpen()) return;
            if (self->call_back) self->call_back(chosen);
            self->close();
        });
        items_list.push_back(row);
    }
}

}  // namespace game
