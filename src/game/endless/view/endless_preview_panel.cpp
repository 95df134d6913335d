/*
 * Builds a framed, paged list of rank bands with their rewards and lets the player highlight a
 * row. showEndless and showEscort pick a table and pass it to build, which makes the window and
 * gives the scroll list a callback; the list then asks makeRow for its rows. A row is created
 * empty and filled through fillUnit, at once or after a short delay. A touched row reports its
 * number to the panel, which updates the highlight across the rows kept in units. The root window
 * must exist before either show call, or nothing is built.
 */
#include "game/endless/view/endless_preview_panel.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/auto_scroll_view.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "config/endless_tables.h"
#include "config/world_table_support.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;
using engine::Value;
using namespace endless_view;

namespace {

constexpr double kLabelX = 41;
// An escort row starts its label and cells further left (13 and 125, against 41 and the default
// 230), which leaves room for the title image after the cells.
constexpr double kEscortLabelX = 13;
constexpr double kEscortCellsX = 125;
constexpr double kCellScale = 0.75;
constexpr double kTitleGap = 58;
constexpr double kTitleScale = 0.82;
constexpr double kFillStep = 0.01;  // seconds per index and random step of the first page
constexpr int kFillRandomMax = 5;

}  // namespace

// ---- the row

std::shared_ptr<EndlessPreviewUnit> EndlessPreviewUnit::create() {
    auto unit = engine::Node::make<EndlessPreviewUnit>();
    unit->build();
    return unit;
}

void EndlessPreviewUnit::build() {
    setName("endless_preview_unit");
    setContentSize(kWidth, kHeight);
    setTouchEnabled(true);
    auto bg = common::createScale9Sprite(PathTool::getCommonRes("common_1029"), 0, 0);
    bg->setName("bg");
    bg->setAnchorPoint({0, 0});
    bg->setContentSize({kWidth, kHeight});
    addChild(bg);
    const auto weak = endless_view::weakOf(this);
    // The handler belongs to the row itself, so it captures a weak pointer; a shared one would
    // keep the row alive through its own handler. The number is read at touch time because
    // fillRank or fillEscort sets it after the handler is installed.
    common::handleTouchEnded(std::static_pointer_cast<engine::Widget>(shared_from_this()),
                             [weak](engine::Widget*) {
                                 auto self = weak.lock();
                                 if (self && self->touchFunc) self->touchFunc(self->no);
                             });
}

void EndlessPreviewUnit::later(double delay, std::function<void(EndlessPreviewUnit&)> fill) {
    // A zero or negative delay fills the row before the call returns. Otherwise the fill is
    // dropped if the row is gone when its time comes.
    if (delay <= 0) {
        fill(*this);
        return;
    }
    const auto weak = endless_view::weakOf(this);
    common::delayRun(shared_from_this(), delay, [weak, fill] {
        if (auto self = weak.lock()) fill(*self);
    });
}

void EndlessPreviewUnit::showRankData(int64_t index, const std::string& label, const Value& row,
                                      double delay) {
    // Label and row are captured by value, since a delayed fill may run after the caller's
    // references have ended.
    later(delay, [index, label, row](EndlessPreviewUnit& u) { u.fillRank(index, label, row); });
}

void EndlessPreviewUnit::showEscortData(int64_t index, const std::string& label, const Value& row,
                                        double delay) {
    later(delay, [index, label, row](EndlessPreviewUnit& u) { u.fillEscort(index, label, row); });
}

void EndlessPreviewUnit::fillRank(int64_t index, const std::string& label, const Value& row) {
    no = index;
    filled = true;
    showRankNo(label, kLabelX);
    showAwardList(config::endlessBandRewards(row));
}

void EndlessPreviewUnit::fillEscort(int64_t index, const std::string& label, const Value& row) {
    no = index;
    filled = true;
    const double width = kWidth + kEscortExtra;
    setContentSize(width, kHeight);
    // The background was sized for the narrow row in build, so it has to follow the change to 380
    // + 130 = 510.
    if (auto bg = getChildByName("bg")) bg->setContentSize({width, kHeight});
    showRankNo(label, kEscortLabelX);
    std::vector<config::AwardCell> items;
    config::appendItemCells(items, row["items"]);
    // The result is the x where a next cell would start: with 3 cells 125 + 3 * 62 = 311, so the
    // title is centred at 311 + 58 = 369.
    const double end = showAwardList(items, kEscortCellsX);
    // Drops the title of an earlier fill, so that filling a row again neither stacks images nor
    // keeps an old one when the new band has none.
    if (title) {
        title->removeFromParent();
        title.reset();
    }
    const Value titleRow = base::Config::get("Title")[row["title"].toInt(0)];
    // A missing or non-positive title id, an id without a table row, or a row whose res is not
    // text leaves the band without a title image.
    if (row["title"].toInt(0) > 0 && titleRow.isTable() && titleRow["res"].isText()) {
        title =
            common::createSprite(PathTool::getTitleRes(titleRow["res"].toText()), end + kTitleGap,
                                 kHeight / 2, shared_from_this(), engine::Vec2{0.5, 0.5});
        title->setScale(kTitleScale);
        title->setName("title");
    }
}

void EndlessPreviewUnit::showRankNo(const std::string& label, double x) {
    if (!rankLabel) {
        rankLabel = common::createRichLabel(20, 302, {0, 0.5}, {x, kHeight / 2});
        rankLabel->setName("rank_label");
        addChild(rankLabel);
    }
    // Set again for a reused label, since the two kinds of row pass a different x.
    rankLabel->setPosition(x, kHeight / 2);
    rankLabel->setString(label);
}

double EndlessPreviewUnit::showAwardList(const std::vector<config::AwardCell>& list,
                                         double startX) {
    return showAwardCells(shared_from_this(), showList, list, startX, kHeight / 2, kCellPitch,
                          kCellScale);
}

size_t EndlessPreviewUnit::cellCount() const {
    // Cells left over from a longer list are hidden, not removed, so the size of showList can
    // exceed the number of rewards shown.
    return static_cast<size_t>(std::count_if(showList.begin(), showList.end(), [](const auto& c) {
        return c->getRoot() && c->getRoot()->isVisible();
    }));
}

void EndlessPreviewUnit::selectRank(bool on) {
    // The highlight is created at the first selection; switching off a row that never had one does
    // nothing. It takes the row's size at that moment, and later calls just toggle its visibility.
    if (!selected) {
        if (!on) return;
        // A highlight of the row's size.
        selected =
            common::createSizedSprite(PathTool::getCommonRes("common_1030"), getContentSize());
        selected->setAnchorPoint({0, 0});
        addChild(selected, 5);
        selected->setName("selected");
    }
    selected->setVisible(on);
}

bool EndlessPreviewUnit::isSelected() const {
    return selected && selected->isVisible();
}

// ---- the panel

std::shared_ptr<EndlessPreviewPanel> EndlessPreviewPanel::New(std::function<void()> onClose) {
    return std::make_shared<EndlessPreviewPanel>(std::move(onClose));
}

EndlessPreviewPanel::EndlessPreviewPanel(std::function<void()> close) : onClose(std::move(close)) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

EndlessPreviewPanel::~EndlessPreviewPanel() = default;

void EndlessPreviewPanel::createRootWnd() {
    const std::weak_ptr<EndlessPreviewPanel> weak = weak_from_this();
    root_wnd = createDimRoot("endless_preview_panel", 128, [weak] {
        if (auto self = weak.lock()) self->onCloseTouched();
    });
}

// Releases the panel's hold on its rows, window and list, and clears built_ so that build can run
// again.
void EndlessPreviewPanel::closeCallback() {
    units.clear();
    window.reset();
    scroll.reset();
    built_ = false;
}

void EndlessPreviewPanel::onCloseTouched() {
    // A given onClose replaces the panel's own close, so the callback has to do the closing.
    if (onClose)
        onClose();
    else
        close();
}

void EndlessPreviewPanel::showEndless() {
    build(config::worldTable("DungeonEndlessRankReward"), false);
}

void EndlessPreviewPanel::showEscort() {
    build(config::worldTable("DungeonEscortRank"), true);
}

std::string EndlessPreviewPanel::rowLabel(const Value& row, bool escort) const {
    // The two tables name their bounds differently. A missing bound reads as 0; bounds 4 and 10
    // give 第4-10名.
    const Value first = row[escort ? "rank1" : "start_rank"];
    const Value last = row[escort ? "rank2" : "end_rank"];
    return config::fillDesignText("第%s-%s名",
                                  {std::to_string(first.toInt(0)), std::to_string(last.toInt(0))});
}

std::shared_ptr<EndlessPreviewUnit> EndlessPreviewPanel::makeUnit() {
    return EndlessPreviewUnit::create();
}

void EndlessPreviewPanel::fillUnit(EndlessPreviewUnit& unit, int64_t index, const Value& row,
                                   bool escort, double delay) {
    if (escort)
        unit.showEscortData(index, rowLabel(row, true), row, delay);
    else
        unit.showRankData(index, rowLabel(row, false), row, delay);
}

void EndlessPreviewPanel::build(const Value& rows, bool escort) {
    // Once built, a further show call, even for the other table, changes nothing until
    // closeCallback has run.
    if (built_ || !root_wnd) return;
    built_ = true;
    // Must be set before initList below, because makeRow reads it to choose how a row is filled.
    escort_ = escort;
    // Anything but a table becomes an empty one, so the window still opens and the list is given a
    // table either way.
    rows_ = rows.isTable() ? rows : Value::table();
    const double width = escort ? kEscortWidth : kWidth;
    const double listWidth = escort ? kEscortListWidth : kListWidth;
    window =
        createWindow(root_wnd, width, kHeight, "window", PathTool::getCommonRes("common_1034"));
    auto titleImage =
        common::createImage(window, PathTool::getTxtRes("jianlizonglan"), width / 2, kHeight - 25);
    titleImage->setName("title");
    auto closeBtn = common::createButton(window, "", width - 20, kHeight - 20, engine::Size{56, 56},
                                         PathTool::getBtnRes("close1"));
    closeBtn->getRoot()->setName("close_btn");
    const std::weak_ptr<EndlessPreviewPanel> weak = weak_from_this();
    closeBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onCloseTouched();
    });
    common::createSprite(PathTool::getCommonRes("down_arrow"), width / 2, 30, window,
                         engine::Vec2{0.5, 0.5});
    // The common paged list: the first page at once, a page more, a row every 0.1 seconds,
    // each time the player reaches the bottom.
    AutoScrollOptions options;
    options.size = {listWidth, kListHeight};
    options.count = kPage;
    options.gap = kRowGap;
    options.height = EndlessPreviewUnit::kHeight;
    options.delay = kPageDelay;
    // The panel holds the list and the list holds this callback, so the capture is weak to avoid a
    // cycle. What counts about `delayed` is whether it is present; its value is not used. Once the
    // panel is gone the callback yields a null node.
    scroll = AutoScrollView::create(
        options, [weak](int64_t index, const Value& row, std::optional<double> delayed) {
            auto self = weak.lock();
            return self ? self->makeRow(index, row, delayed.has_value()) : engine::NodePtr{};
        });
    scroll->setName("preview_list");
    scroll->setPosition((width - listWidth) / 2, 50);
    window->addChild(scroll);
    scroll->initList(rows_);
}

engine::NodePtr EndlessPreviewPanel::makeRow(int64_t index, const Value& row, bool delayed) {
    auto unit = makeUnit();
    const std::weak_ptr<EndlessPreviewPanel> weak = weak_from_this();
    unit->setTouchFunc([weak](int64_t no) {
        if (auto self = weak.lock()) self->touchRankUnit(no);
    });
    // Kept by index so that touchRankUnit can reach the row; the same index given again replaces
    // the entry.
    units[index] = unit;
    const double r =
        static_cast<double>(std::uniform_int_distribution<int>(0, kFillRandomMax)(rng));
    // The draw is 0 to 5, so index 3 with a draw of 4 waits 3 * 4 * 0.01 = 0.12 seconds, and a
    // draw of 0 fills at once. The factor of index makes lower rows tend to appear later.
    fillUnit(*unit, index, row, escort_, delayed ? static_cast<double>(index) * r * kFillStep : 0);
    return unit;
}

void EndlessPreviewPanel::touchRankUnit(int64_t no) {
    // One pass moves the highlight: the row with the matching number is switched on and the others
    // off.
    for (auto& [i, unit] : units)
        unit->selectRank(unit->getNo() == no);
}

}  // namespace game
