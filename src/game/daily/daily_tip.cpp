/*
 * Shows one activity's details in a strip and throws the widgets away afterwards. open() builds
 * the layout when there is none, attaches it, then passes the entry to setData(), which fills the
 * labels and remakes the product icons. close() gives up the whole layout, so the next open()
 * starts from build() again. The is_open flag guards both ends: opening an open tip or closing a
 * closed one does nothing.
 */
#include "game/daily/daily_tip.h"

#include "common/award_item.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/widgets/image_view.h"
#include "services/view_manager.h"

namespace game {

namespace {

// Positions are in the strip's own coordinates, before open() applies SCALE_RATE to the root.
constexpr double kTextX = 300;
constexpr double kCaptionWidth = 70;
constexpr double kTipTopRowY = 186;
constexpr double kRowGap = 34;
constexpr double kDescWidth = 560;
constexpr double kProductsX = 900;
constexpr double kProductsY = 150;
constexpr double kAwardGap = 80;
constexpr double kAwardScale = 0.9;

}  // namespace

// Creation goes through a shared_ptr because build() calls shared_from_this(), which throws on an
// object that no shared_ptr owns.
std::shared_ptr<DailyTip> DailyTip::New() {
    return std::make_shared<DailyTip>();
}

void DailyTip::build() {
    const auto& g = common::GlobalConstants::getInstance();
    const double width = g.SCREEN_WIDTH;
    root = engine::Layout::create();
    root->setName("daily_tip");
    root->setContentSize({width, static_cast<double>(g.SCREEN_HEIGHT)});
    root->setTouchEnabled(true);
    root->setSwallowTouches(false);
    common::keepAliveWith(root, shared_from_this());
    const std::weak_ptr<DailyTip> weak = weak_from_this();
    // The listener holds a weak pointer, so it does not itself own the tip. Locking it gives a
    // strong reference that lasts until close() has returned.
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock())
            common::runMethod({self, {}}, "DailyTip.close", [&self] { self->close(); });
    });

    common::createSizedImage(root, common::PathTool::getBgRes("tips_bg"), {width, kHeight},
                             width / 2, kHeight / 2);
    common::createImage(root, common::PathTool::getImage("daily", "half_guilder2"), 130,
                        kHeight / 2);

    // Rows count downwards from the top: 0 to 3 sit at y 186, 152, 118 and 84, with the caption at
    // x 300 and its value at x 370.
    const auto row = [this](int i, const char* caption, const char* name) {
        const double y = kTipTopRowY - kRowGap * i;
        common::createLabel(20, config::ConfigColor::labelColor(303), {}, kTextX, y, caption, root,
                            2, {0, 1});
        auto value = common::createLabel(20, config::ConfigColor::labelColor(302), {},
                                         kTextX + kCaptionWidth, y, "", root, 2, {0, 1});
        value->setName(name);
        return value;
    };
    nameLabel = row(0, "名称：", "name");
    timeLabel = row(1, "时间：", "time");
    condLabel = row(2, "条件：", "cond");
    descLabel = row(3, "描述：", "desc");
    descLabel->setDimensions(kDescWidth, 0);
    common::createLabel(18, config::ConfigColor::labelColor(309), {}, width - 40, 20,
                        "触摸任意地方关闭", root, 2, {1, 0});
    common::createImage(root, common::PathTool::getCommonRes("arrow"), width - 20, 28);

    // The caption is a child of this layout, so hiding the layout in setData() hides caption and
    // icons together.
    productConn = common::createLayout(root, kProductsX, kProductsY);
    productConn->setName("products");
    common::createLabel(20, config::ConfigColor::labelColor(303), {}, 0, 0, "产出：", productConn,
                        2, {0, 0.5});
}

void DailyTip::open(const DailyEntryPtr& entry) {
    if (is_open) return;
    if (!root) build();
    root->setScale(common::GlobalConstants::getInstance().SCALE_RATE);
    if (!root->getParent()) common::openAbove(root, nullptr, services::ViewMgrTag::MSG_TAG);
    // The strip runs along the screen's bottom from its left edge, which on a screen of another
    // width than the design's is not the layer's corner.
    root->setPosition(engine::Director::getInstance().getVisibleOrigin());
    is_open = true;
    setData(entry);
}

void DailyTip::setData(const DailyEntryPtr& entry) {
    // close() empties root but leaves the label pointers set, so root is what tells whether there
    // is a strip to fill.
    if (!entry || !root) return;
    nameLabel->setString(entry->name);
    timeLabel->setString(entry->desc_time);
    condLabel->setString(entry->desc_more);
    descLabel->setString(entry->desc_cond);
    // The old icons must leave the layout while the list still holds them, as their roots are
    // reached through it.
    for (const auto& a : awardConn)
        common::doRemoveFromParent(a->getRoot());
    awardConn.clear();
    // Icon positions within productConn: three products sit at x 100, 180 and 260.
    double x = 100;
    for (const auto& [bid, count] : entry->item_show) {
        auto award = common::AwardItem::New(productConn);
        award->setData(bid, count);
        award->addDefaultTip();
        award->setScale(kAwardScale);
        award->setPosition(x, 0);
        award->setAnchorPoint(0.5, 0.5);
        awardConn.push_back(std::move(award));
        x += kAwardGap;
    }
    productConn->setVisible(!entry->item_show.empty());
}

void DailyTip::close() {
    if (!is_open) return;
    // Cleared before the teardown, so a close() reached again from within it returns at once.
    is_open = false;
    // The tip is made again on its next opening.
    const engine::LayoutPtr old = std::move(root);
    awardConn.clear();
    common::doRemoveFromParent(old);
}

}  // namespace game
