/*
 * Builds and runs the pages that make items from a config table, with view_flag telling forging
 * from tailoring. buildPage creates the carousel and arrows and must run before refresh, which
 * uses them. refresh fills the carousel, whose centre item reports its row through selectPropItem
 * to savePropData; makeCost and sendMake then work from the product and cost stored there. Grid
 * cells arrive later by timer, so refreshCell accepts that a cell may not exist yet.
 */
#include "game/build/ui/build_product_page.h"

#include <cmath>

#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tips_help.h"
#include "config/item_table.h"
#include "engine/core/actions_interval.h"
#include "game/build/build_const.h"
#include "game/build/build_ctrl.h"
#include "game/build/build_help.h"
#include "game/build/ui/build_ui_consts.h"

namespace game {

using engine::Value;

namespace {

using build_ui::kCellsPerSecond;
using build_ui::kGridDx;
using build_ui::kGridDy;
using build_ui::kGridX;
using build_ui::kGridY;
constexpr double kScrollWidth = 300;
constexpr double kScrollHeight = 130;
constexpr double kScrollY = 170;
constexpr double kArrowGap = 30;

}  // namespace

Value BuildProductPage::rows() const {
    return base::Config::get(view_flag == BuildConst::SKILL::FORGE ? "LiveDa" : "LiveCai");
}

void BuildProductPage::buildPage() {
    const Value table = rows();
    // The timers and the carousel's callback hold the page weakly: once the page is gone the lock
    // gives null and nothing runs, and page and carousel do not own each other in a circle.
    const std::weak_ptr<BuildSkillPage> weak = weak_from_this();
    for (int64_t i = 1; i <= table.size(); ++i) {
        const Value row = table[i];
        // Spread over frames: cell i after i / 60 s, never sooner than two frames.
        common::delayRun(root, static_cast<double>(i) / kCellsPerSecond, [weak, i, row] {
            if (const auto self = std::static_pointer_cast<BuildProductPage>(weak.lock()))
                self->makeCell(i, row);
        });
    }
    scroll = BuildScroll::create({kScrollWidth, kScrollHeight});
    const engine::Rect bb = background->getBoundingBox();
    // Centres the carousel on the background picture; while that has no width, a point 240 right
    // of kRightX stands in.
    const double centreX = bb.size.width > 0 ? bb.origin.x + bb.size.width / 2 : kRightX + 240;
    scroll->root->setPosition(centreX - kScrollWidth / 2, kScrollY);
    root->addChild(scroll->root);
    // Set before the first refresh, because BuildScroll::init hands this function on to its items.
    scroll->setSelectFunc([weak](const Value& row) {
        if (const auto self = std::static_pointer_cast<BuildProductPage>(weak.lock()))
            self->selectPropItem(row);
    });
    // Captures by reference because it is used only within this call; the tap handler copies left,
    // since it runs later.
    const auto arrow = [&](const char* name, double x, bool left) {
        auto a = common::createImage(root, common::PathTool::getCommonRes("arrow3"), x,
                                     kScrollY + kScrollHeight / 2);
        a->setName(name);
        if (left) a->setScaleX(-1);
        a->setTouchEnabled(true);
        // Hidden until refresh counts at least one open product.
        a->setVisible(false);
        common::handleTouchEnded(
            a, common::bindAlive(this, [left](BuildProductPage& self) {
                common::runMethod(
                    {self.weak_from_this(), {}},
                    left ? "BuildScroll.moveLeft" : "BuildScroll.moveRight",
                    [&self, left] { left ? self.scroll->moveLeft() : self.scroll->moveRight(); });
            }));
        return a;
    };
    arrow_l = arrow("arrow_l", centreX - kScrollWidth / 2 - kArrowGap, true);
    arrow_r = arrow("arrow_r", centreX + kScrollWidth / 2 + kArrowGap, false);
}

void BuildProductPage::makeCell(int64_t i, const Value& row) {
    const int64_t out = row["out"].toInt(0);
    // Rows are numbered from 1. With five columns, i = 7 gives column 1 and row 1 counted from 0,
    // so x is kGridX + kGridDx and y is kGridY - kGridDy.
    auto cell =
        common::createLayout(root, kGridX + static_cast<double>((i - 1) % kColumns) * kGridDx,
                             kGridY - std::floor(static_cast<double>(i - 1) / kColumns) * kGridDy);
    cell->setName("cell_" + std::to_string(out));
    auto frame = common::createImage(cell, common::PathTool::getBgRes("cell"), 0, 0);
    frame->setName("frame");
    const bool known = config::ItemTable::get(out).isTable();
    const std::string icon = view_flag == BuildConst::SKILL::FORGE && !known
                                 ? common::PathTool::getItemRes("error")
                                 : common::PathTool::getItemResByBid(out);
    common::createImage(cell, icon, 0, 0)->setName("icon");
    auto lev =
        common::createLabel(18, engine::Color4B{255, 255, 255, 255}, {}, 40, -40,
                            "lv." + std::to_string(row["open_lev"].toInt(0)), cell, 2, {1, 0});
    lev->enableShadow();
    lev->setName("lev");
    frame->setTouchEnabled(true);
    common::handleTouchEnded(frame, [out](engine::Widget* w) {
        common::TipsHelp::showCookItemTips(out, w->getTouchEndPosition());
    });
    // Entered before refreshCell, which finds cells through items. The level is read at this
    // moment because an earlier refresh skipped the cell that did not exist yet.
    items[out] = cell;
    refreshCell(row, level());
}

void BuildProductPage::refreshCell(const Value& row, int64_t lev) {
    const auto it = items.find(row["out"].toInt(0));
    if (it == items.end()) return;
    // With open_lev 10 the label shows at level 9 and disappears at level 10.
    if (auto label = it->second->getChildByName("lev"))
        label->setVisible(lev < row["open_lev"].toInt(0));
}

void BuildProductPage::refresh(int64_t lev) {
    const Value table = rows();
    for (int64_t i = 1; i <= table.size(); ++i)
        refreshCell(table[i], lev);
    const std::vector<Value> open = BuildHelp::getForgeProps(view_flag, lev);
    const auto count = static_cast<int64_t>(open.size());
    // item_num starts at -1, so the first refresh fills the carousel even with 0 open products.
    // Later an equal count leaves the carousel alone and keeps the player's place in it.
    if (count != item_num) {
        item_num = count;
        arrow_l->setVisible(count > 0);
        arrow_r->setVisible(count > 0);
        scroll->init(BuildHelp::mixTopData(open));
    }
    // A buff change reaches the cost of the chosen product.
    if (dataObj.isTable()) selectPropItem(dataObj);
}

void BuildProductPage::selectPropItem(const Value& row) {
    dataObj = row;
    savePropData(row["out"].toInt(0), row["huoli"].toInt(0));
}

void BuildProductPage::savePropData(int64_t itemBid, int64_t huoli) {
    select_build_bid = itemBid;
    // Expects the table's plain cost: passing a stored select_use_huoli back in would apply
    // buffedHuoli twice.
    select_use_huoli = buffedHuoli(huoli);
}

void BuildProductPage::sendMake() {
    // Fixes the product of this request; turning the carousel afterwards changes select_build_bid
    // but not effect_bid.
    effect_bid = select_build_bid;
    if (view_flag == BuildConst::SKILL::FORGE)
        ctrl->buildForge(select_build_bid);
    else
        ctrl->buildTailor(select_build_bid);
}

}  // namespace game
