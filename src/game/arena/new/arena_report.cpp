/*
 * Shows the model's battle reports as pages of rows in a popup. New() builds the nodes, binds the
 * report event and fills the pages; each later event runs update(), which throws away all pages
 * and starts again at the first. Turning a page leads to render(), which adds rows only where none
 * exist, and redraws the dots. Positions in items count from 1, page indices from 0. The binding
 * exists only while the popup is open, so open() binds and rebuilds to catch up on changes.
 */
#include "game/arena/new/arena_report.h"

#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/screen_root.h"
#include "common/time_tool.h"
#include "config/arena_tables.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/arena/new/arena_dispatch.h"
#include "game/arena/new/arena_events.h"
#include "services/game_net.h"
#include "services/view_manager.h"

namespace game {

namespace {

constexpr uint8_t kBackdropOpacity = 64;
constexpr double kTitleFont = 22;
constexpr int64_t kTitleColour = 301;
constexpr double kReportTextFont = 20;
constexpr int64_t kTextColour = 302;
constexpr double kTitleY = ArenaReport::kPanelHeight - 30;
constexpr double kLineGap = 110;
constexpr double kCloseInset = 20;
// Centres the page in the panel: (651 - 630) / 2 = 10.5 on each side.
constexpr double kListX = (ArenaReport::kPanelWidth - ArenaReport::kPageWidth) / 2;
constexpr double kListY = 70;
constexpr double kStripGap = 5;
constexpr double kDotsY = 45;
constexpr double kDotsSpan = 600;
constexpr double kTextLeft = 10;
constexpr int64_t kHalfHour = 30;
constexpr const char* kBindingName = "report_change";

// Runs a method of the popup; a failing one closes it.
template <class F>
void dispatchReport(const std::weak_ptr<ArenaReport>& weak, const char* name, F&& fn) {
    arena_parts::dispatch(weak, name, std::forward<F>(fn), [weak] {
        if (auto self = weak.lock()) self->close();
    });
}

}  // namespace

std::shared_ptr<ArenaReport> ArenaReport::New() {
    // Building needs shared_from_this(), which works only once a shared pointer owns the object,
    // so it cannot be done in the constructor.
    auto self = std::make_shared<ArenaReport>(Key{});
    self->build();
    // Set before bind(), because the bound callback ignores events while the popup counts as
    // closed.
    self->isOpen_ = true;
    self->bind();
    self->update();
    return self;
}

void ArenaReport::build() {
    const auto& k = common::GlobalConstants::getInstance();
    root = common::ScreenRoot::create(kBackdropOpacity);
    root->setName("arena_report");
    common::keepAliveWith(root, shared_from_this());
    // The listeners sit on nodes the popup itself holds, so they capture a weak pointer; a strong
    // one would form a cycle.
    const std::weak_ptr<ArenaReport> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        dispatchReport(weak, "close", [](ArenaReport& r) { r.close(); });
    });

    panel = engine::Layout::create();
    panel->setName("panel");
    panel->setContentSize(kPanelWidth, kPanelHeight);
    panel->setAnchorPoint({0.5, 0.5});
    panel->setPosition(k.SCREEN_WIDTH / 2, k.SCREEN_HEIGHT / 2);
    panel->setScale(k.SCALE_RATE);
    panel->setTouchEnabled(true);  // touches on the panel do not reach the backdrop
    root->addChild(panel);

    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_13"), kPanelWidth / 2,
                                         kPanelHeight / 2);
    bg->setContentSize({kPanelWidth, kPanelHeight});
    panel->addChild(bg, -1);

    auto title = common::HeroTool::createLabel(kTitleFont, kTitleColour);
    title->setName("title");
    title->setString("个人战报");
    title->setAnchorPoint({0.5, 0.5});
    title->setPosition(kPanelWidth / 2, kTitleY);
    panel->addChild(title);
    const std::string line7 = common::PathTool::getCommonRes("line7");
    common::createSprite(line7, kPanelWidth / 2 - kLineGap, kTitleY, panel, engine::Vec2{1, 0.5});
    // Both lines are anchored at their right edge. The scale of -1 flips this one about that edge,
    // so it runs right from 435.5 while the other runs left from 215.5.
    auto mirrored = common::createSprite(line7, kPanelWidth / 2 + kLineGap, kTitleY, panel,
                                         engine::Vec2{1, 0.5});
    mirrored->setScaleX(-1);

    // The strips lie 5 outside the list: 70 + 345 + 5 = 420 above and 70 - 5 = 65 below.
    const double top = kListY + kPageHeight + kStripGap, bottom = kListY - kStripGap;
    for (const double y : {top, bottom}) {
        common::createSprite(common::PathTool::getCommonRes("line1"), kPanelWidth / 2, y, panel,
                             engine::Vec2{0.5, 0.5});
        // The shade hangs down from the top line and rises from the bottom one, so both lie
        // towards the list. The exact comparison holds because y is a copy of top.
        common::createSprite(common::PathTool::getBgRes("bg_jianbian_520w"), kPanelWidth / 2, y,
                             panel, engine::Vec2{0.5, y == top ? 1.0 : 0.0});
    }

    auto closeBtn = common::CustomButton::New(panel, common::PathTool::getBtnRes("close"));
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->setPosition(kPanelWidth - kCloseInset, kPanelHeight - kCloseInset);
    closeBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType type) {
        if (type != common::CustomButton::TouchType::ENDED) return;
        dispatchReport(weak, "close", [](ArenaReport& r) { r.close(); });
    });

    pageView = engine::PageView::create();
    pageView->setName("page_view");
    pageView->setContentSize({kPageWidth, kPageHeight});
    pageView->setPosition(kListX, kListY);
    pageView->setCustomScrollThreshold(kTurnThreshold);
    pageView->addEventListener([weak](engine::PageView*, engine::PageView::EventType) {
        dispatchReport(weak, "onTurning", [](ArenaReport& r) { r.onTurning(); });
    });
    panel->addChild(pageView);

    dots = engine::Node::create();
    dots->setName("dots");
    dots->setPosition(kListX, kDotsY);
    panel->addChild(dots);

    // Without the layer the popup still exists but has no parent, so it does not appear on screen.
    if (const auto layer = services::ViewManager::getInstance().getLayerByName("top"))
        layer->addChild(root);
    else
        engine::logError("arena report: no layer \"top\"");
}

void ArenaReport::bind() {
    const std::weak_ptr<ArenaReport> weak = weak_from_this();
    ArenaModel::getInstance().bindViewEvent(kBindingName, ArenaEvent::REPORT_INFO_CHANGE,
                                            [weak](const services::EventArgs&) {
                                                dispatchReport(weak, "update", [](ArenaReport& r) {
                                                    if (r.isOpen()) r.update();
                                                });
                                            });
}

void ArenaReport::open() {
    // An open popup is left as it is, which also avoids a needless rebuild.
    if (isOpen_ || !root) return;
    isOpen_ = true;
    root->setVisible(true);
    bind();
    update();
}

void ArenaReport::close() {
    if (!isOpen_) return;
    isOpen_ = false;
    if (root) root->setVisible(false);
    // Events that arrive while it is hidden are missed on purpose; open() reads the model afresh.
    ArenaModel::getInstance().clearViewEventId(kBindingName);
}

void ArenaReport::DeleteMe() {
    // Closing first drops the binding, so no event can rebuild the pages during removal.
    close();
    items.clear();
    // The root may already have gone together with its layer.
    if (root && engine::isLive(root)) root->removeFromParent();
}

// ---- rebuild

void ArenaReport::update() {
    if (!pageView) return;
    // This must be emptied together with the pages: render() skips positions found here, so old
    // entries would leave the new pages blank.
    items.clear();
    pageView->stopAllActions();
    pageView->removeAllPages();
    curPage = 0;
    reports.clear();
    // Unknown types are filtered out before positions are given: types 1, 9, 3 become positions 1
    // and 2, without a gap.
    for (const ArenaReportVo& r : ArenaModel::getInstance().getReportInfo()) {
        if (r.type >= 1 && r.type <= 4)
            reports.push_back(r);
        else
            engine::logError("arena report: type %lld passed over", static_cast<long long>(r.type));
    }
    if (reports.empty()) {
        drawDots(0, 0);
        return;
    }
    // Rounds up: 17 reports give (17 + 7) / 8 = 3 pages, the last with one row.
    const int pages = static_cast<int>((reports.size() + kPerPage - 1) / kPerPage);
    // All pages are added empty, so that the player can turn to any of them; their rows follow on
    // the first visit.
    for (int i = 0; i < pages; ++i) {
        auto page = engine::Layout::create();
        page->setName("page" + std::to_string(i + 1));
        page->setContentSize({kPageWidth, kPageHeight});
        pageView->addPage(page);
    }
    render(0);
    pageView->setCurrentPageIndex(0);
    drawDots(0, pages);
}

void ArenaReport::render(int start) {
    if (!pageView || start < 0) return;
    const int n = static_cast<int>(reports.size());
    // Start 8 gives (9 + 7) / 8 = 2, the second page, which the page view knows as index 1.
    const int page = (start + 1 + kPerPage - 1) / kPerPage;  // from 1
    const auto holder = pageView->getItem(page - 1);
    if (!holder) return;
    // Ages are measured against the server's clock, not the device's. They are fixed when the row
    // is made and do not advance afterwards.
    const int64_t now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    int made = 0;
    // With 17 reports, start 8 covers positions 9 to 16 and start 16 only position 17.
    for (int pos = start + 1; pos <= std::min(n, start + kPerPage); ++pos) {
        if (items.contains(pos)) continue;
        ++made;
        auto row = engine::Layout::create();
        row->setName("row" + std::to_string(pos));
        row->setContentSize({kRowWidth, kRowHeight});
        // Rows go downwards from the page's top: the first sits at 345 - 43 = 302, the eighth at
        // 345 - 344 = 1.
        row->setPosition(kRowLeft, kPageHeight - made * kRowStep);
        // Odd positions get a stripe. As a page holds an even number of rows, each page begins
        // with a striped one.
        if (pos % 2 == 1) {
            auto stripe = common::createScale9Sprite(common::PathTool::getCommonRes("bg_26"),
                                                     kRowWidth / 2, kRowHeight / 2);
            stripe->setName("stripe");
            stripe->setContentSize({kRowWidth, kRowHeight});
            row->addChild(stripe, -1);
        }
        auto text = common::HeroTool::createRichLabel(kReportTextFont, kTextColour, kTextLeft,
                                                      kRowHeight / 2, 0, 0, kTextWidth);
        text->setName("text");
        text->setAnchorPoint({0, 0.5});
        // Positions count from 1, the vector from 0.
        text->setString(reportText(reports[static_cast<size_t>(pos - 1)], now));
        row->addChild(text);
        holder->addChild(row);
        items[pos] = row;
    }
}

void ArenaReport::onTurning() {
    if (!pageView) return;
    const int index = pageView->getCurrentPageIndex();
    // The event can come without a change of page, and then there is nothing to draw.
    if (index == curPage) return;
    curPage = index;
    render(index * kPerPage);
    drawDots(index, static_cast<int>(pageView->getPages().size()));
}

void ArenaReport::drawDots(int current, int pages) {
    if (!dots) return;
    dots->removeAllChildren();
    // Centres the row of dots: 3 pages give (600 - 54) / 2 = 273, so the dots stand at 273, 291
    // and 309.
    const double left = (kDotsSpan - pages * kDotStep) / 2;
    for (int i = 1; i <= pages; ++i) {
        const char* image = i - 1 == current ? "guangdian" : "andian";
        auto dot = common::createSprite(common::PathTool::getCommonRes(image),
                                        left + (i - 1) * kDotStep, 0, dots);
        dot->setName(image);
    }
}

// ---- texts

std::string ArenaReport::ageText(int64_t seconds) {
    // A report time ahead of the clock would give a negative age; it is taken as 0.
    const common::TimeTool::Duration d =
        common::TimeTool::GetTimeName(std::max<int64_t>(seconds, 0));
    // Only the largest unit is named: one day and five hours reads "1天前".
    if (d.days > 0) return std::to_string(d.days) + "天前";
    if (d.hours > 0) return std::to_string(d.hours) + "小时前";
    // The limit is exclusive: 30 minutes still reads "刚刚", 31 reads "半小时前".
    return d.minutes > kHalfHour ? "半小时前" : "刚刚";
}

std::string ArenaReport::reportText(const ArenaReportVo& report, int64_t now) {
    if (report.type < 1 || report.type > 4) return {};
    // The name is another player's text: escaped before it enters the markup. The table
    // reader takes off a trailing marker "#" only.
    return config::arenaReportText(report.type, ageText(now - report.time),
                                   common::escapeRichText(report.name), report.rank);
}

}  // namespace game
