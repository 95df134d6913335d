/*
 * Shows five difficulty cells with the current choice and the number of players taking part, and
 * sends a new choice to the server. Everything variable is drawn by onDataUpdate from the model's
 * side record, once on opening and again at each SideBarInfo event. A tap on a cell runs through
 * the checks in onSelectUnit and ends in a request; the cells change only when a later event
 * brings new data. closeView unbinds and releases the widgets, and onDataUpdate then returns
 * early.
 */
#include "game/dungeon/gang/view/gang_dung_select_panel.h"
#include "common/time_tool.h"

#include <string>

#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_frame.h"
#include "game/dungeon/gang/view/gang_dung_select_unit.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kSelectWidth = 656;
constexpr double kSelectHeight = 418;
constexpr double kCellStep = 121;
constexpr double kRuleDelay = 5;
constexpr double kContentWidth = 614;
constexpr double kContentHeight = 305;
constexpr double kBandWidth = 580;
constexpr double kBandHeight = 94;
constexpr double kSelectLightHeight = 16;
constexpr double kHumanGap = 5;
const engine::Color4B kBlueGrey{142, 177, 202, 255};

}  // namespace

std::shared_ptr<GangDungSelectPanel> GangDungSelectPanel::New(GangDungCtrl& ctrl) {
    return std::make_shared<GangDungSelectPanel>(ctrl);
}

// The controller is held by reference and must outlive the panel.
GangDungSelectPanel::GangDungSelectPanel(GangDungCtrl& ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

GangDungSelectPanel::~GangDungSelectPanel() {
    registerNotifers(false);
}

// Difficulties count from 1 while the array counts from 0. An index outside 1 to 5 gives nullptr,
// and so does a valid one before the window is built or after it is closed.
GangDungSelectUnit* GangDungSelectPanel::unit(int64_t index) const {
    return index >= 1 && index <= 5 ? units[static_cast<size_t>(index - 1)].get() : nullptr;
}

void GangDungSelectPanel::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("gang_select");
    root_wnd = root;
    // Weak, because the listeners hang on nodes the panel holds through root_wnd; a strong pointer
    // would keep the panel alive through its own window.
    const std::weak_ptr<GangDungSelectPanel> weak = weak_from_this();
    const auto closer = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    root->addTouchEventListener([closer](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) closer();
    });
    auto panel = dungeon_ui::createCentrePanel(root, kSelectWidth, kSelectHeight, "panel");
    gang_view::dressPanel(panel, kSelectLightHeight);
    common::createImage(panel, PathTool::getTxtRes("dung_hard"), 30, kSelectHeight - 10, {0, 1});
    auto closeBtn = common::CustomButton::New(panel, PathTool::getBtnRes("btn_close"));
    closeBtn->setPosition(kSelectWidth - 10, kSelectHeight - 10);
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener([closer](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) closer();
    });
    // The content background and its title band.
    const double bandY = kSelectHeight - 110;
    auto content = common::createImage(panel, PathTool::getBgRes("bg_24"), kSelectWidth / 2,
                                       kSelectHeight / 2 - 10);
    content->setName("content_bg");
    common::sizeImage(*content, {kContentWidth, kContentHeight});
    auto band =
        common::createImage(panel, PathTool::getBgRes("bg_jianbian22"), kSelectWidth / 2, bandY);
    band->setName("band");
    common::sizeImage(*band, {kBandWidth, kBandHeight});
    common::createLabel(20, kBlueGrey, {}, 60, bandY, std::string("当前参战人数:"), panel, 2,
                        {0, 0.5});
    const engine::Size glyph = common::getNumberSize("num4");
    killNum = common::createTextAtlas(PathTool::getNumberRes("num4"), static_cast<int>(glyph.width),
                                      static_cast<int>(glyph.height), engine::Vec2{0, 0.5}, 200,
                                      bandY, panel);
    killNum->setString("0");
    killNum->setName("kill_num");
    // The picture follows the number, so its x depends on the number's width. This is the place
    // for "0"; onDataUpdate repeats the sum after each change of the number.
    human = common::createImage(panel, PathTool::getTxtRes("human"),
                                200 + killNum->getContentSize().width + kHumanGap, bandY, {0, 0.5});
    human->setName("human");
    auto rule =
        common::createImage(panel, PathTool::getTxtRes("detail_rule"), kSelectWidth - 70, bandY);
    rule->setName("rule");
    rule->setTouchEnabled(true);
    // Needs nothing from the panel, so it captures nothing: the rule text comes from a static
    // method of the model.
    rule->addTouchEventListener([](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            GangDungModel::getSelectRuleStr(), w->getTouchBeganPosition(), 20, kRuleDelay);
    });
    // bandY is 418 - 110 = 308, so the cells stand at y = 158.
    const double cellsY = bandY - 150;
    for (int64_t i = 1; i <= 5; ++i) {
        auto cell = GangDungSelectUnit::create(i);
        // The third cell is at the panel's middle and the rest spread out from it by 121: x is 86,
        // 207, 328, 449 and 570.
        cell->setPosition(kSelectWidth / 2 + kCellStep * static_cast<double>(i - 3), cellsY);
        panel->addChild(cell);
        // The listener belongs to the cell, so it takes a raw pointer; a shared one would make the
        // cell own itself.
        GangDungSelectUnit* raw = cell.get();
        cell->addTouchEventListener([weak, raw](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (auto self = weak.lock()) self->onSelectUnit(*raw);
        });
        units[static_cast<size_t>(i - 1)] = cell;
    }
    lblHard = common::createRichLabel(18, 306, {0, 0.5}, {30, 30}, 0, 0, 300);
    lblHard->setName("lbl_hard");
    panel->addChild(lblHard);
    common::createLabel(17, kBlueGrey, {}, kSelectWidth - 30, 30,
                        std::string("难度越高，奖励越丰厚!!"), panel, 2, {1, 0.5});
    // Comes after all the widgets exist, since onDataUpdate uses the cells and labels without
    // checking each of them.
    registerNotifers(true);
    // The model may already hold a side record, so the window is filled now and doesn't wait for
    // the next event.
    onDataUpdate();
}

// Turns the event binding on or off and may be called repeatedly. An existing binding is released
// in both cases, so there is never more than one, and the destructor can repeat what closeView
// did.
void GangDungSelectPanel::registerNotifers(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (side_evt) {
        bus.UnBind(side_evt);
        side_evt = 0;
    }
    if (!on) return;
    const std::weak_ptr<GangDungSelectPanel> weak = weak_from_this();
    side_evt = bus.Bind(GangDungEvents::SideBarInfo, [weak](const auto&) {
        if (auto self = weak.lock()) self->onDataUpdate();
    });
}

void GangDungSelectPanel::onDataUpdate() {
    const GangSideInfo* side = ctrl.getModel().getSideData();
    // Without a side record the window keeps its starting look. units[0] stands for all the
    // widgets, which are created and released together.
    if (!side || !units[0]) return;
    for (int64_t i = 1; i <= 5; ++i) {
        GangDungSelectUnit& cell = *units[static_cast<size_t>(i - 1)];
        // The fifth difficulty is never marked as passed, so it remains open to choice. With
        // pass_hard 5 and hard_index 5, cells 1 to 4 show as passed and cell 5 as selected.
        if (i <= side->pass_hard && i != 5) {
            cell.setPassStatus(true);
        } else {
            cell.setPassStatus(false);
            // Called for the cells that aren't chosen too, so that the former choice loses its
            // mark.
            cell.selected(i == side->hard_index);
        }
    }
    lblHard->setString(config::fillDesignText("当前难度：<div fontcolor=#ffc602>%s级难度</div>",
                                              {std::to_string(side->hard_index)}));
    killNum->setString(std::to_string(side->role_num));
    // Must follow setString, as the width is that of the new number: going from 9 to 10 pushes the
    // picture to the right.
    human->setPositionX(killNum->getPositionX() + killNum->getContentSize().width + kHumanGap);
}

// The checks run from the cell's own state to the player's post and then the time limit, and the
// first that fails ends the call. Only a tap that passes them all uses up the current second.
void GangDungSelectPanel::onSelectUnit(GangDungSelectUnit& cell) {
    // The difficulty already in use needs no request, so the tap is dropped without a message.
    if (cell.isUseNow()) return;
    if (!cell.isEnabled()) {
        common::message(std::string("已通关的难度，本周无法继续挑战"));
        return;
    }
    const Value role = common::GameData::getInstance().getRoleVo();
    if (role.isTable()) {
        const int64_t post = role["position"].toInt(0);
        // Posts 1 and 2 may set the difficulty; a missing post reads as 0 and is refused with the
        // message.
        if (post != 1 && post != 2) {
            common::message(std::string("只有帮主/副帮主才能设置"));
            return;
        }
    }
    const int64_t now = common::TimeTool::serverNow();
    // Limits requests to one per second of server time. After a request at second 100, another at
    // 100 gets the message and one at 101 goes out. An empty selectTime means nothing has been
    // sent since opening.
    if (selectTime && *selectTime == now) {
        common::message(std::string("操作太频繁，请等待1秒后再次操作"));
        return;
    }
    selectTime = now;
    ctrl.send21109(cell.index());
}

void GangDungSelectPanel::closeView() {
    registerNotifers(false);
    // Empties all five slots; the check of units[0] in onDataUpdate relies on this.
    units = {};
    selectTime.reset();
    lblHard.reset();
    killNum.reset();
    human.reset();
}

}  // namespace game
