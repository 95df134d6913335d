/*
 * Builds a dimmed popup with a scrolling grid of cells, one per entry of the config list that the
 * controller's select_type picks. createRootWnd lays out the panel, sizes the scroll area for the
 * whole list and schedules one delayed addCell per entry. addCell turns the entry's 1-based index
 * into a column and row. The callbacks hold the picker weakly, so one that fires after it is gone
 * does nothing.
 */
#include "game/dungeon/ui/fb_pick_ui.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/scroll_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/ui/pick_hard_unit.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kPickPanelWidth = 600;
constexpr double kPickPanelHeight = 399;
constexpr double kScrollWidth = 580;
constexpr double kScrollHeight = 320;
constexpr double kGridWidth = 585;
constexpr double kRowPitch = 164;
constexpr double kColPitch = 178;
constexpr int64_t kColumns = 3;
constexpr double kCellDelay = 2.0 / 60;  // per cell: the grid fills over the first frames

}  // namespace

std::shared_ptr<FBPickUI> FBPickUI::New(DungeonCtrl& ctrl) {
    return std::make_shared<FBPickUI>(ctrl);
}

FBPickUI::FBPickUI(DungeonCtrl& ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

FBPickUI::~FBPickUI() = default;

void FBPickUI::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("fb_pick");
    root_wnd = root;
    // The picker holds root_wnd and the widgets hold these listeners, so a strong capture would
    // form a cycle that keeps the picker alive.
    const std::weak_ptr<FBPickUI> weak = weak_from_this();
    const auto closer = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    // A tap outside the panel closes the picker.
    root->addTouchEventListener([closer](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) closer();
    });

    auto panel = dungeon_ui::createCentrePanel(root, kPickPanelWidth, kPickPanelHeight, "panel");
    common::createSprite(PathTool::getTxtRes("dung_hard"), kPickPanelWidth / 2,
                         kPickPanelHeight - 10, panel);
    close_btn = common::CustomButton::New(panel, PathTool::getBtnRes("btn_close"));
    close_btn->setPosition(kPickPanelWidth - 10, kPickPanelHeight - 10);
    close_btn->getRoot()->setName("close_btn");
    close_btn->addTouchEventListener([closer](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) closer();
    });

    auto view = common::createScrollView(kScrollWidth, kScrollHeight,
                                         (kPickPanelWidth - kScrollWidth) / 2, 20, panel);
    view->setBounceEnabled(true);
    view->setClippingEnabled(true);
    view->setName("scroll");
    scroll = view;

    // The list of the type stored at this opening.
    const Value list = base::Config::get("DungeonTypeDung")[ctrl.select_type];
    // A type without a table in the config gives 0 entries and an empty panel.
    const int64_t n = list.isTable() ? list.size() : 0;
    // Rounds up: 7 entries give (7 + 2) / 3 = 3 rows, 0 entries give 0.
    const int64_t rows = (n + kColumns - 1) / kColumns;
    // Must be set before the cells arrive, because addCell measures down from this height. Three
    // rows need 492; one row needs 164 and is raised to the visible 320.
    view->setInnerContainerSize(
        engine::Size{kGridWidth, std::max(kScrollHeight, kRowPitch * static_cast<double>(rows))});
    for (int64_t i = 1; i <= n; ++i) {
        const int64_t bid = list[i].toInt(0);
        // Added a little later each; the additions die with the panel.
        view->scheduleOnce(
            [weak, i, bid](double) {
                if (auto self = weak.lock()) self->addCell(i, bid);
            },
            kCellDelay * static_cast<double>(i));
    }
}

void FBPickUI::closeCallback() {
    // Once scroll is empty, an addCell that still fires finds no live view and returns.
    close_btn.reset();
    scroll.reset();
}

void FBPickUI::addCell(int64_t i, int64_t bid) {
    auto view = std::dynamic_pointer_cast<engine::ScrollView>(scroll);
    if (!engine::isLive(view)) return;
    // Entry 5 lands in column 1, row 1, both counted from 0.
    const int64_t col = (i - 1) % kColumns;
    const int64_t row = (i - 1) / kColumns;
    const double top = view->getInnerContainerSize().height;
    auto cell = PickHardUnit::create();
    cell->setName("cell" + std::to_string(i));
    // Cells are placed by their centre, and y grows upwards, hence the subtraction from the top.
    // The three columns take 534 of 580, leaving 23 at each side; entry 5 of 7 sits at x = 23 +
    // 178 * 1.5 = 290, y = 492 - 246 = 246.
    cell->setPosition(
        (kScrollWidth - kColPitch * kColumns) / 2 + kColPitch * (static_cast<double>(col) + 0.5),
        top - kRowPitch * (static_cast<double>(row) + 0.5));
    view->addChild(cell);
    cell->setData(bid, col + 1, i);
}

}  // namespace game
