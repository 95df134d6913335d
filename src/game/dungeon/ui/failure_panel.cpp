/*
 * Shows a defeat screen with round figures, three pieces of advice, an exit button and a
 * countdown. createRootWnd builds the nodes and gives names to those that showCount and setAccData
 * later look up. openCallback then hides the UI layer, fills in the controller's stored result,
 * starts the timer and binds the scene event; closeCallback undoes the hiding, the timer and the
 * binding. The exit button, the timer and the scene event all end in close(), but only the button
 * also leaves the dungeon.
 */
#include "game/dungeon/ui/failure_panel.h"

#include <string>

#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/drawing/sprite.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/ui/dungeon_ui_shared.h"
#include "game/game_events.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kInfoY = 430;
constexpr double kAdviceY = 290;
constexpr double kCardPitch = 300;
constexpr double kFailureButtonY = 130;
constexpr double kCountY = 70;

constexpr const char* kAdvice[] = {"招募伙伴，选择\n更强的伙伴", "提升装备，强化\n全身的装备",
                                   "升级技能，学习\n强大的仙术"};

using dungeon_ui::tickets;

}  // namespace

std::shared_ptr<FailurePanel> FailurePanel::New(DungeonCtrl& ctrl) {
    return std::make_shared<FailurePanel>(ctrl);
}

// The controller is kept by reference, so it must outlive the panel.
FailurePanel::FailurePanel(DungeonCtrl& ctrl) : ctrl(ctrl) {
    view_tag = services::ViewMgrTag::TOP_TAG;
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

FailurePanel::~FailurePanel() {
    // Covers a panel destroyed while its timer or binding is still active. closeCallback zeroes
    // scene_evt, so the handle is not unbound twice.
    countDown(false);
    if (scene_evt != 0) services::GlobalEvent::getInstance().UnBind(scene_evt);
}

void FailurePanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    const double w = g.SCREEN_WIDTH;
    const double h = g.SCREEN_HEIGHT;
    auto root = dungeon_ui::createDimRoot("failure_panel");
    root_wnd = root;

    auto bg = common::createSprite(PathTool::getFbCommon("failure_bg"), w / 2, h / 2, root);
    bg->setScale(g.SCALE_RATE);
    bg->setName("failure_bg");
    common::createSprite(PathTool::getTxtRes("dunglose"), w / 2, h - 120, root)->setName("title");
    common::createSprite(PathTool::getFbCommon("skull"), w / 2 - 200, h - 120, root);

    common::createLabel2(24, 309, {}, w / 2 - 200, kInfoY + 40, "信息", root);
    common::createLabel2(22, 302, {}, w / 2 - 200, kInfoY, "最大回合", root);
    common::createLabel2(22, 302, {}, w / 2 + 60, kInfoY, "最小回合", root);
    common::createLabel2(22, 309, {}, w / 2 - 90, kInfoY, "0", root)->setName("max_round");
    common::createLabel2(22, 309, {}, w / 2 + 170, kInfoY, "0", root)->setName("min_round");

    common::createLabel2(24, 309, {}, w / 2 - 200, kAdviceY + 90, "提升建议", root);
    for (int i = 1; i <= 3; ++i) {
        // The three columns are centred on w / 2 - 300, w / 2 and w / 2 + 300; within a column the
        // pictures sit 100 and 60 to the left and the text 20 to the left.
        const double x = w / 2 + kCardPitch * (i - 2);
        const std::string n = std::to_string(i);
        auto card =
            common::createSprite(PathTool::getFbCommon("fail" + n), x - 100, kAdviceY, root);
        card->setName("advice_icon" + n);
        common::createSprite(PathTool::getFbCommon("fbfail" + n), x - 60, kAdviceY, root);
        common::createLabel2(20, 302, {}, x - 20, kAdviceY, kAdvice[i - 1], root)
            ->setName("advice" + n);
    }

    auto exit = common::createButton(root, "退  出", w / 2, kFailureButtonY, engine::Size{180, 62},
                                     PathTool::getBtnRes("btn_yellow"), 28);
    exit->getRoot()->setName("exit_btn");
    const std::weak_ptr<FailurePanel> weak = weak_from_this();
    exit->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onExit_();
    });
    exit_btn = exit;

    auto count =
        common::createLabel2(22, 309, {}, w / 2 - 80, kCountY, std::to_string(kCountDown), root);
    count->setName("count");
    common::createLabel2(22, 302, {}, w / 2 - 50, kCountY, "秒后界面自动关闭", root)
        ->setName("count_tip");
    // Set before showCount, which writes time_left into the label; without it the label would
    // start at 0. The call also puts the hint next to the number for the first time.
    time_left = kCountDown;
    showCount();
}

void FailurePanel::showCount() {
    // The labels are looked up by name among the root's direct children, so "count" and
    // "count_tip" must keep both their names and their parent.
    if (!root_wnd) return;
    const engine::NodePtr count = root_wnd->getChildByName("count");
    if (auto label = std::dynamic_pointer_cast<base::SizedLabel>(count))
        label->setString(std::to_string(time_left));
    // The hint stays right after the number.
    common::appendToTarget(count, root_wnd->getChildByName("count_tip"), 4);
}

void FailurePanel::openCallback() {
    services::ViewManager::getInstance().setUIVisible(false);
    // With an acc_flag of 0 the figures are not filled in and both labels keep the "0" they were
    // built with.
    if (ctrl.acc_flag != 0) setAccData(Value(ctrl.acc_flag), ctrl.acc_data);
    countDown(true);
    // A non-zero handle means the event is already bound, so opening again adds no second binding.
    if (scene_evt == 0) {
        const std::weak_ptr<FailurePanel> weak = weak_from_this();
        scene_evt = services::GlobalEvent::getInstance().Bind(SceneEvent::SCENE_SUCCESS,
                                                              [weak](const auto&) {
                                                                  if (auto self = weak.lock())
                                                                      self->close();
                                                              });
    }
}

void FailurePanel::closeCallback() {
    services::ViewManager::getInstance().setUIVisible(true);
    countDown(false);
    if (scene_evt != 0) services::GlobalEvent::getInstance().UnBind(scene_evt);
    // Zero marks the event as unbound, both for the destructor and for the next openCallback.
    scene_evt = 0;
    exit_btn.reset();
}

void FailurePanel::setAccData(const Value& flag, const Value& data) {
    // The flag is only tested for being present; its value is not used here.
    if (flag.isNil() || !data.isTable() || !root_wnd) return;
    const auto show = [this](const char* name, const Value& v) {
        // A missing figure leaves its label alone: data with max_round = 12 and no min_round shows
        // 12 and the earlier minimum.
        if (!v.isNumber()) return;
        if (auto label =
                std::dynamic_pointer_cast<base::SizedLabel>(root_wnd->findDescendantByName(name)))
            label->setString(std::to_string(v.toInt()));
    };
    show("max_round", data["max_round"]);
    show("min_round", data["min_round"]);
}

void FailurePanel::countDown(bool on) {
    if (!on) {
        tickets().remove(kTimerName);
        return;
    }
    // Each start counts from 30 again. The first tick shows 29, and the thirtieth reaches 0 and
    // closes the panel.
    time_left = kCountDown;
    const std::weak_ptr<FailurePanel> weak = weak_from_this();
    tickets().add(
        [weak] {
            // The locked pointer keeps the panel alive until the callback returns, even if close()
            // releases the last other reference.
            auto self = weak.lock();
            if (!self) return;
            self->time_left -= 1;
            self->showCount();
            // The countdown only closes the screen: the player stays in the dungeon.
            if (self->time_left <= 0) self->close();
        },
        1, kCountDown, kTimerName);
}

void FailurePanel::onExit_() {
    // ctrl is still read after close(), so the caller must hold a strong reference, as the
    // button's listener does.
    close();
    ctrl.exitDung();
}

}  // namespace game
