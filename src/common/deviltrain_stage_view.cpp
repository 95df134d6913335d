/*
 * Draws a table of level zones, one row per record of the DemonDanceGroup config, and highlights
 * the row whose level band holds the player's role level. overrideView does the drawing: header
 * strip first, then a holder for the rows, then the cells from the top down. A table that fits
 * below the header hangs straight on the panel, and a taller one goes into a scroll area.
 * rowsHolder has to run before rowPlace, because it sets rows_list_, from which rowPlace tells
 * which of the two coordinate systems applies.
 */
#include "common/deviltrain_stage_view.h"

#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kHeaderWidth = 602;
constexpr double kHeaderHeight = 34;
constexpr double kColumn = 200;
constexpr double kHeaderTop = DeviltrainStageView::kHeight - 50;
constexpr int64_t kHighlight = 310;
constexpr int64_t kDefaultText = 302;
// The rows a table shows. A zone is a band of one-byte role levels: a longer table is not the
// design's.
constexpr int64_t kMaxZones = 255;

}  // namespace

// The record and index are set before build, which reads both. build also needs shared_from_this,
// so it has to follow make_shared.
std::shared_ptr<DeviltrainStageCell> DeviltrainStageCell::New(const engine::NodePtr& parent,
                                                              engine::Vec2 position,
                                                              const Value& zoneRecord,
                                                              int64_t index) {
    auto cell = std::make_shared<DeviltrainStageCell>();
    cell->data = zoneRecord;
    cell->index = index;
    cell->build(parent, position);
    return cell;
}

void DeviltrainStageCell::build(const engine::NodePtr& parent, engine::Vec2 position) {
    root = engine::Layout::create();
    root->setName("zone" + std::to_string(index));
    root->setContentSize({kWidth, kHeight});
    // Anchored at the middle of its top edge, so the position passed in is where the row's top
    // goes, as rowPlace computes it.
    root->setAnchorPoint({0.5, 1});
    root->setPosition(position);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);
    // Backgrounds alternate: odd rows use item_bg0 and even rows item_bg1. When no path comes
    // back, both kinds fall back to the same picture.
    std::string bg =
        common::PathTool::getMarketRes("item_bg" + std::to_string(index % 2 == 1 ? 0 : 1));
    if (bg.empty()) bg = common::PathTool::getBgRes("bg_16");
    auto image = common::createImage(root, bg, kWidth / 2, kHeight / 2);
    image->setName("bg");
    common::sizeImage(*image, {kWidth, kHeight});
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    // Both ends belong to the band: for 30 to 45, levels 30 and 45 are lit and 46 is not. The
    // defaults make a record without min_lev start at 1, and one without max_lev stay unlit for
    // any level from 1 up.
    lit = data["min_lev"].toInt(1) <= lev && lev <= data["max_lev"].toInt(0);
    const int64_t colour = lit ? kHighlight : kDefaultText;
    const std::string texts[] = {std::to_string(index), data["name"].toText(""),
                                 data["min_lev"].toText("") + "-" + data["max_lev"].toText("")};
    const char* names[] = {"number", "name", "levels"};
    for (int i = 0; i < 3; ++i) {
        // Labels are centred in columns 200 wide, at x 100, 300 and 500.
        auto l =
            common::createLabel2(22, colour, {}, kColumn * (i + 0.5), kHeight / 2, texts[i], root);
        l->setAnchorPoint({0.5, 0.5});
        l->setName(names[i]);
    }
}

void DeviltrainStageCell::destroy() {
    if (engine::isLive(root)) root->removeFromParent();
}

void DeviltrainStageView::init() {
    MineGuildRank::init();
    // Set after the base init, so these sizes replace whatever it left. The row layout reads WIDTH
    // later.
    WIDTH = kWidth;
    HEIGHT = kHeight;
    title_assets = common::PathTool::getTxtRes("goldrace_area");
}

// The header strip is centred on kHeaderTop, so its lower edge is half its height further down:
// kHeight - 50 - 17. Rows start there, and it is also the height of the scroll area.
double DeviltrainStageView::rowsTop() const {
    return kHeaderTop - kHeaderHeight / 2;
}

namespace {

// The height `n` rows take, the first row's top to the last row's foot.
double rowsHeight(int64_t n) {
    // Each row takes one step, less the gap that would follow the last row. Three rows are three
    // cells and two gaps; no rows take 0, not a negative height.
    return n > 0 ? DeviltrainStageView::kRowStep * static_cast<double>(n) -
                       (DeviltrainStageView::kRowStep - DeviltrainStageCell::kHeight)
                 : 0;
}

}  // namespace

engine::NodePtr DeviltrainStageView::rowsHolder(int64_t n) {
    // Cleared first, so that a table that fits leaves no old scroll area for rowPlace to measure
    // from.
    rows_list_.reset();
    if (rowsHeight(n) <= rowsTop()) return root_panel;
    rows_list_ = common::createScrollView(WIDTH, rowsTop(), 0, 0, root_panel);
    rows_list_->setName("zone_list");
    rows_list_->setBounceEnabled(false);
    rows_list_->setInnerContainerSize({WIDTH, rowsHeight(n)});
    return rows_list_->getInnerContainer();
}

// Rows count from 1. In the scroll area the top is the full content height, so the last row's top
// lies one cell height above 0 and its foot lands exactly on 0. On the panel the top is the
// header's lower edge.
engine::Vec2 DeviltrainStageView::rowPlace(int64_t i, int64_t n) const {
    const double top = rows_list_ ? rowsHeight(n) : rowsTop();
    return {WIDTH / 2, top - kRowStep * static_cast<double>(i - 1)};
}

void DeviltrainStageView::createRightTitle() {
    auto strip = common::createSizedImage(root_panel, common::PathTool::getBgRes("bg_label1"),
                                          {kHeaderWidth, kHeaderHeight}, WIDTH / 2, kHeaderTop);
    strip->setName("header");
    const char* titles[] = {"战区编号", "战区名字", "玩家等级范围"};
    for (int i = 0; i < 3; ++i) {
        // The strip is 602 wide, 2 more than three columns, so everything on it shifts by 1:
        // titles at 101, 301 and 501, dividers at 201 and 401.
        auto l = common::createLabel2(22, 304, {}, kColumn * (i + 0.5) + 1, kHeaderHeight / 2,
                                      std::string(titles[i]), strip);
        l->setAnchorPoint({0.5, 0.5});
        if (i > 0)
            common::createImage(strip, common::PathTool::getCommonRes("line5"), kColumn * i + 1,
                                kHeaderHeight / 2);
    }
}

void DeviltrainStageView::overrideView() {
    cells_.clear();
    createRightTitle();
    const Value zones = base::Config::get("DemonDanceGroup");
    // With 300 records the first 255 are shown and the cut is logged. The capped count also sizes
    // the scroll area, so no blank space is left for the rest.
    const int64_t n = std::min<int64_t>(zones.size(), kMaxZones);
    if (zones.size() > kMaxZones)
        engine::logError(
            "devil train zones: DemonDanceGroup has %lld rows, the table shows the "
            "first %lld (a zone is a band of one-byte role levels)",
            static_cast<long long>(zones.size()), static_cast<long long>(kMaxZones));
    const engine::NodePtr holder = rowsHolder(n);
    for (int64_t i = 1; i <= n; ++i) {
        // A record that is not a table is skipped but keeps its place: rows are positioned by i,
        // so a gap shows there and later rows keep their numbers.
        if (!zones[i].isTable()) continue;
        // The index is written to a copy, so the config's own record does not gain the extra
        // field.
        const Value record = zones[i].shallowCopy();
        record.set("index", Value(i));
        cells_.push_back(DeviltrainStageCell::New(holder, rowPlace(i, n), record, i));
    }
}

void DeviltrainStageView::registerEvents() {
    // The handlers sit on nodes the view itself holds, so a strong pointer in them would keep the
    // view alive through its own widgets. Taps on the window root, the panel and the close button
    // all lead to the same close.
    const std::weak_ptr<MineGuildRank> weak = weak_from_this();
    const auto closeIt = [weak] {
        if (const auto self = weak.lock()) self->close();
    };
    common::handleTouchEnded(std::dynamic_pointer_cast<engine::Widget>(root_wnd),
                             [closeIt](engine::Widget*) { closeIt(); });
    common::handleTouchEnded(root_panel, [closeIt](engine::Widget*) { closeIt(); });
    close_btn->addTouchEventListener([closeIt](engine::Button*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) closeIt();
    });
}

}  // namespace game
