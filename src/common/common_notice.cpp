/*
 * Shows a list of items with their counts in a centred panel sized to the number of entries.
 * setData opens the window, drops the cells of the previous list and makes a CommonNoticeItem for
 * each entry up to kMaxEntries; the confirm button closes it and closeCallback releases the cells.
 * One shared instance lives in a slot that a Director reset empties.
 */
#include "common/common_notice.h"

#include "common/global_constants.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_loader.h"

namespace common {

namespace {

constexpr double kCellStep = 160;
constexpr double kCellLeft = 20;
constexpr double kOneRowHeight = 190;
// Equals 4 * 160 + 40, the width the one-row formula gives for a full row, so the panel does not
// jump between four and five entries.
constexpr double kTwoRowWidth = 680;
constexpr double kTwoRowHeight = 360;
constexpr size_t kPerRow = 4;

std::unique_ptr<CommonNotice>& instanceSlot() {
    static std::unique_ptr<CommonNotice> slot;
    return slot;
}

}  // namespace

CommonNotice& CommonNotice::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The static makes the hook register once, although the slot is filled anew after a reset.
        // A reference from getInstance() must not be kept across a reset, which destroys the
        // instance.
        static const bool hooked = [] {
            // A reset drops the instance with its nodes; the next use makes a fresh one.
            engine::Director::getInstance().addResetHook("CommonNotice",
                                                         [] { instanceSlot().reset(); });
            return true;
        }();
        (void)hooked;
        slot = std::make_unique<CommonNotice>(Key{});
    }
    return *slot;
}

CommonNotice::CommonNotice(Key) {}

void CommonNotice::loadCallback() {
    if (auto title = std::dynamic_pointer_cast<engine::Text>(
            engine::UiLoader::findChildByName(root_wnd, "title_label"))) {
        title->setTextColor(config::ConfigColor::labelColor(135));
    }
    // The cast gives null for a missing child or one of another type, and the step is then
    // skipped.
    if (auto button = std::dynamic_pointer_cast<engine::Button>(
            engine::UiLoader::findChildByName(root_wnd, "comfirm_btn"))) {
        if (auto white = config::ConfigColor::color3(5)) button->setTitleColor(*white);
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) close();
        });
    }
}

void CommonNotice::closeCallback() {
    clearAssets();
}

// DeleteMe has to run while the list still holds the cells. The list is left empty, so closing
// after a refill never handles a cell twice.
void CommonNotice::clearAssets() {
    for (auto& cell : assets)
        cell->DeleteMe();
    assets.clear();
}

void CommonNotice::setData(const engine::Value& list) {
    // Returns before open(), so an empty list neither opens the notice nor clears one already
    // showing.
    if (!list.isTable() || list.size() == 0) return;
    layout_name = PathTool::getJsonFileByName("notice_ui");
    open();
    if (!root_wnd) return;
    clearAssets();
    const engine::NodePtr container = engine::UiLoader::findChildByName(root_wnd, "container");
    if (!container) return;
    const size_t n = static_cast<size_t>(list.size());
    const bool twoRows = n > kPerRow;
    // Three entries make a panel of 520 x 190, five make one of 680 x 360.
    const double width = twoRows ? kTwoRowWidth : static_cast<double>(n) * kCellStep + 40;
    const double height = twoRows ? kTwoRowHeight : kOneRowHeight;
    const GlobalConstants& k = GlobalConstants::getInstance();
    container->setContentSize(width, height);
    container->setAnchorPoint(0, 1);
    // The anchor is the top-left corner, so y is the upper edge: on a screen 720 high, a 190 panel
    // has its top at 455 and its bottom at 265, leaving 265 on both sides.
    container->setPosition((k.SCREEN_WIDTH - width) / 2, (k.SCREEN_HEIGHT + height) / 2);
    if (const engine::NodePtr back = engine::UiLoader::findChildByName(container, "back")) {
        back->setContentSize(width, height);
        back->setAnchorPoint(0, 1);
        back->setPosition(0, height);
    }
    if (n > kMaxEntries)
        engine::logError("CommonNotice: %zu entries, the notice shows the first %zu", n,
                         kMaxEntries);
    // The list counts from 1. In a two-row panel entry 4 sits at x 500, y 180, and entry 5 starts
    // the second row at x 20, y 20.
    for (size_t i = 1; i <= std::min(n, kMaxEntries); ++i) {
        const engine::Value entry = list[static_cast<int64_t>(i)];
        auto cell = CommonNoticeItem::New(container);
        const size_t column = (i - 1) % kPerRow;
        const double y = i <= kPerRow ? height - 180 : height - 340;
        cell->setPositions(static_cast<double>(column) * kCellStep + kCellLeft, y);
        cell->setData(entry["bid"].toInt(0), entry["count"].toInt(0));
        assets.push_back(std::move(cell));
    }
}

}  // namespace common
