/*
 * Builds one guard's cell and redraws parts of it on request. New makes the fixed nodes once; the
 * chest, the next arrow and the model are made only when first needed. setData stores the record,
 * which npcId and both touch handlers read later, and then updates the stamp, chest, count,
 * pedestal and model. A touch on the body reports the id through callFun and selects the cell,
 * while one on the name plate opens the qualification tab for that guard.
 */
#include "game/deviltrain/view/message/deviltrain_guard_item.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/devil_train_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kModelScale = 0.85;
constexpr double kStarScale = 0.63;
constexpr double kStarStep = 32.4;
constexpr double kStarStrip = 130;
constexpr double kArrowMove = 10;
constexpr double kArrowTime = 0.4;
constexpr double kChallengePedestalScale = 0.9;
constexpr int kArrowTag = 7001;

// Shows an arrow moving from its rest place to `out` and back, or stops and hides it. With out =
// {-10, 0} it runs from x = 0 to -10 and back in 0.8 s.
void swing(const std::shared_ptr<engine::ImageView>& arrow, engine::Vec2 rest, engine::Vec2 out,
           bool on) {
    if (!arrow) return;
    // Already swinging: the same selection again leaves it where it is in its swing.
    if (on && arrow->isVisible() && arrow->getActionByTag(kArrowTag)) return;
    // MoveBy is relative, so the arrow returns to its rest place before a new loop; one stopped
    // halfway would otherwise swing around the wrong point. The tag limits the stop to this loop.
    arrow->stopActionByTag(kArrowTag);
    arrow->setPosition(rest);
    arrow->setVisible(on);
    if (!on) return;
    auto loop = engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(kArrowTime, out),
                                  engine::MoveBy::create(kArrowTime, {-out.x, -out.y})}));
    loop->setTag(kArrowTag);
    arrow->runAction(loop);
}

}  // namespace

std::shared_ptr<DeviltrainGuardItem> DeviltrainGuardItem::New() {
    auto item = std::make_shared<DeviltrainGuardItem>();
    // Not done in the constructor: build calls shared_from_this, which needs a shared_ptr that
    // already owns the item.
    item->build();
    return item;
}

void DeviltrainGuardItem::build() {
    root = engine::Layout::create();
    root->setName("guard_item");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());

    bottom_widget = common::createLayout(root, 0, 0, engine::Size{kWidth, kHeight});
    bottom_widget->setName("body");
    pedestal = common::createImage(bottom_widget, common::PathTool::getBgRes("bottom_bg2"),
                                   kWidth / 2, 60);
    pedestal->setName("pedestal");

    name_plate = common::createLayout(root, kWidth / 2, 30, engine::Size{150, 30}, 0.5, 0.5);
    name_plate->setName("name_plate");
    common::createImage(name_plate, common::PathTool::getCommonRes("name_bg"), 75, 15);
    name_lbl = common::createLabel2(20, 302, {}, 75, 15, std::string(), name_plate);
    name_lbl->setAnchorPoint({0.5, 0.5});
    name_lbl->setName("name");

    desc_lbl = common::createLabel2(18, 302, {}, 20, 0, std::string("上榜队伍:"), root);
    desc_lbl->setName("desc");
    count_lbl = common::createLabel2(18, 310, {}, 110, 0, std::string(), root);
    count_lbl->setName("count");

    stars = common::createLayout(root, (kWidth - kStarStrip) / 2, kHeight - 20,
                                 engine::Size{kStarStrip, 24});
    stars->setName("stars");

    killed =
        common::createImage(root, common::PathTool::getTxtRes("killed"), kWidth / 2, kHeight / 2);
    killed->setName("killed");
    killed->setVisible(false);

    // The members are named by the side they stand on, so the left one takes the image called
    // arrow_right and the right one arrow_left.
    arrow_left =
        common::createImage(root, common::PathTool::getCommonRes("arrow_right"), 0, kHeight / 2);
    arrow_left->setName("arrow_left");
    arrow_right = common::createImage(root, common::PathTool::getCommonRes("arrow_left"), kWidth,
                                      kHeight / 2);
    arrow_right->setName("arrow_right");
    arrow_top = common::createImage(root, common::PathTool::getCommonRes("arrow_down"), kWidth / 2,
                                    kHeight);
    arrow_top->setName("arrow_top");
    for (const auto& a : {arrow_left, arrow_right, arrow_top})
        a->setVisible(false);

    // The nodes belong to the item, so their handlers hold it weakly and do nothing once it is
    // gone.
    const std::weak_ptr<DeviltrainGuardItem> weak = weak_from_this();
    common::handleTouchEnded(bottom_widget, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->onBodyTouched();
    });
    common::handleTouchEnded(name_plate, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->onNameTouched();
    });
}

void DeviltrainGuardItem::setTouchEnabled(bool on) {
    bottom_widget->setTouchEnabled(on);
}

void DeviltrainGuardItem::setNameTouchEnabled(bool on) {
    name_plate->setTouchEnabled(on);
}

void DeviltrainGuardItem::setData(const Value& record, int64_t stage) {
    data = record;
    // A numeric my_status takes precedence; without one is_finish decides, and a missing is_finish
    // counts as 0.
    if (record["my_status"].isNumber())
        status = record["my_status"].toInt();
    else
        status = record["is_finish"].toInt(0);
    // The stamp stays for the page's life once set.
    if (status == 1) killed->setVisible(true);
    // Has no effect before the chest exists, so showBoxIcon(true) must come before setData for a
    // received reward to be marked.
    showBoxStatus(record["reward"].toInt(0));
    if (stage == 2) {
        // The challenge form shows the team count alone, such as "5", where the other form shows
        // "5/10". It leaves the text of desc_lbl as it is, so wording set through getDescLbl
        // survives.
        count_lbl->setString(std::to_string(record["team_num"].toInt(0)));
        common::updateImage(pedestal, common::PathTool::getActionRes("action_godsend_di"));
        pedestal->setScale(kChallengePedestalScale);
    } else {
        count_lbl->setString(std::to_string(record["team_num"].toInt(0)) + "/" +
                             std::to_string(record["tot_num"].toInt(0)));
        desc_lbl->setString("上榜队伍:");
        common::updateImage(pedestal, common::PathTool::getBgRes("bottom_bg2"));
        pedestal->setScale(1);
    }
    // npcId reads the record stored above, so data has to be set by now. Without a text res_id
    // both the model and the name stay as they were.
    const Value npc = base::Config::get("Npc")[npcId()];
    const std::string res = npc["res_id"].isText() ? npc["res_id"].toText() : std::string();
    if (!res.empty()) {
        if (!model) {
            model = common::createSpineByName(res, "stand");
            model->setName("model");
            model->setScale(kModelScale);
            model->setPosition({kWidth / 2, 70});
            bottom_widget->addChild(model);
            model->setAnimation(0, "stand", true);
        }
        name_lbl->setString(npc["name"].toText(""));
    }
}

void DeviltrainGuardItem::showStar(int64_t count) {
    stars->removeAllChildren();
    // A guard has at most a handful of stars; the strip holds no more.
    const int64_t n = std::clamp<int64_t>(count, 0, 7);
    // Centres the row in the strip. Three stars give (130 - 32.4 x 2) / 2 = 32.6, so they stand at
    // 32.6, 65 and 97.4; a single star stands at 65. With none the loop does not run.
    const double left = (kStarStrip - kStarStep * static_cast<double>(n - 1)) / 2;
    for (int64_t i = 0; i < n; ++i) {
        auto star = common::createImage(stars, common::PathTool::getCommonRes("star"),
                                        left + kStarStep * static_cast<double>(i), 12);
        star->setScale(kStarScale);
        star->setName("star" + std::to_string(i + 1));
    }
}

void DeviltrainGuardItem::showBoxIcon(bool show) {
    // Hiding a chest that was never made needs no nodes.
    if (!box && !show) return;
    if (!box) {
        box = common::CustomButton::New(root, common::PathTool::getCommonRes("box_small"));
        box->setPosition(kWidth - 20, 40);
        box->getRoot()->setName("box");
        box->addTouchEventListener([](engine::Button*, engine::Widget::TouchEventType type) {
            // Reached only while the reward is not marked as received, since showBoxStatus turns
            // the button's touch off for 1.
            if (type == engine::Widget::TouchEventType::ENDED)
                common::message("还未击败该天魔，击败后可获得奖励哟~");
        });
        box_got = common::createImage(root, common::PathTool::getTxtRes("got"), kWidth - 20, 40);
        box_got->setName("box_got");
        box_got->setVisible(false);
    }
    box->setVisible(show);
    // The received mark is a child of root and not of the chest, so it has to be hidden
    // separately. Showing the chest again does not bring it back; that takes showBoxStatus.
    if (!show) box_got->setVisible(false);
}

void DeviltrainGuardItem::showBoxStatus(int64_t reward) {
    if (!box) return;
    // A reward of 1 means received: the mark appears, though only over a visible chest, and the
    // button stops reacting.
    box_got->setVisible(reward == 1 && box->isVisible());
    box->setTouchEnabled(reward != 1);
}

void DeviltrainGuardItem::showNextArrow(bool show) {
    if (!next_arrow && !show) return;
    if (!next_arrow) {
        // Stands 17 beyond the cell's right edge, in the space before the next cell.
        next_arrow = common::createImage(root, common::PathTool::getCommonRes("next_arrow"),
                                         kWidth + 17, kHeight / 2);
        next_arrow->setName("next_arrow");
    }
    next_arrow->setVisible(show);
}

void DeviltrainGuardItem::setSelectStatus(bool selected, int arrowStyle) {
    // Kept on deselection too, because onBodyTouched selects with the last style given. A caller
    // that uses style 2 has to pass it when deselecting as well.
    style = arrowStyle;
    selected_ = selected;
    const bool sides = selected && arrowStyle == 1;
    const bool top = selected && arrowStyle == 2;
    // All three arrows are set at each call, so changing the style or deselecting also stops the
    // arrows no longer wanted.
    swing(arrow_left, {0, kHeight / 2}, {-kArrowMove, 0}, sides);
    swing(arrow_right, {kWidth, kHeight / 2}, {kArrowMove, 0}, sides);
    swing(arrow_top, {kWidth / 2, kHeight}, {0, kArrowMove}, top);
}

void DeviltrainGuardItem::onBodyTouched() {
    // A special cell only explains itself: no callback and no selection.
    if (special) {
        common::message("您当前已拥有下一阶段的参与资格，还是别和其他人争了吧！");
        return;
    }
    // Held for the call: the callback redraws every cell.
    const auto self = shared_from_this();
    if (callFun) callFun(npcId());
    // Comes after the callback, whose redraw may change the selection of the cells, so the touched
    // one ends up selected.
    setSelectStatus(true, style);
}

void DeviltrainGuardItem::onNameTouched() {
    // Gives no stage, only the tab and this guard's id. The special flag plays no part here.
    DevilTrainCtrl::getInstance().openPanelByNameII(
        std::nullopt, DevilTrainConst::TabBarName::Qualification, npcId());
}

}  // namespace game
