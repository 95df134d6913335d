/*
 * Lays out the card-flip page and links its cards and claim button to the model. A click only
 * sends a request; the card turns when the model fires the flip result, which onRotResult passes
 * to the cell of that day. The claim button is recomputed from the model at build time, after a
 * flip result and after a claim event. DeleteMe releases both event bindings, one through the
 * model by key and one through the handle kept here.
 */
#include "game/dailysign/million/million_panel.h"

#include "common/common_tips_manager.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dailysign/million/million_model.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kRotResultKey = "rot_result_evt";
constexpr double kCardsY = 300;
constexpr double kFirstCardX = 110;
// Extra gap before the seventh card, which leaves room for the multiplication sign.
constexpr double kSeventhShift = 45;
// The top prize in the text follows from its own rule: six nines times a multiplier of nine,
// 999999 * 9 = 8999991. Nothing on this page computes the amount.
constexpr const char* kRules =
    "<div fontcolor=#ffff00>规则说明：<div "
    "fontcolor=#00ff00>\n1.玩家每天登录1天，即可获得1次翻牌机会，登录7天可连续翻7次，最后可激活领取"
    "按钮;\n2.每翻一张牌，可获得对应的一位随机数（随机数从1-"
    "9中随机抽取），玩家最多翻出6位数的数字，"
    "第七位数为倍数;\n3.幸运的玩家可获得上百万的铜钱奖励，奖励最高达到8999991铜钱.</div></div>";

std::string welfareRes(const std::string& name) {
    return common::PathTool::getImage("dailysign", name);
}

}  // namespace

std::shared_ptr<MillionPanel> MillionPanel::New(const engine::NodePtr& parent) {
    auto page = std::make_shared<MillionPanel>(Token{});
    page->build(parent);
    return page;
}

engine::NodePtr MillionPanel::rootWnd() const {
    return root_;
}

void MillionPanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setPosition(185, 15);
    root_->setName("million_panel");
    if (parent) parent->addChild(root_);
    // shared_from_this needs an existing shared_ptr owner, so New creates the page first and calls
    // build afterwards.
    common::keepAliveWith(root_, shared_from_this());
    common::createImage(root_, welfareRes("million_bg"), kWidth / 2, kHeight / 2);
    common::createImage(root_, welfareRes("million_pic"), kWidth / 2, kHeight - 90);
    common::createImage(root_, welfareRes("million_title"), kWidth / 2, kHeight - 40);

    MillionModel& model = MillionModel::getInstance();
    const std::weak_ptr<MillionPanel> weak = weak_from_this();
    for (int64_t day = 1; day <= MillionModel::kCards; ++day) {
        // Cards 1 to 6 stand at x 110 to 650 in steps of 108. The seventh would be at 758 and is
        // moved to 803.
        double x = kFirstCardX + kCardStep * static_cast<double>(day - 1);
        if (day == MillionModel::kCards) x += kSeventhShift;
        // Digit and state both come from the model, so a page opened later shows earlier flips as
        // already turned, without animation.
        auto cell =
            MillionCell::New(root_, x, kCardsY, model.getRot(day), day, model.getRotState(day));
        // The page owns the cells through cells_, so the callback holds it weakly; a strong
        // pointer would keep the page and its cells alive through each other.
        cell->addCallBack([weak](MillionCell& c) {
            if (const auto self = weak.lock()) self->cellClickHandler(&c);
        });
        cells_[day] = cell;
    }
    // Centred between the sixth and seventh cards: 110 + 594 + 22.5 = 726.5, halfway from 650 to
    // 803.
    common::createImage(root_, welfareRes("million_x"),
                        kFirstCardX + kCardStep * 5.5 + kSeventhShift / 2, kCardsY);
    common::createImage(root_, welfareRes("million_bei"),
                        kFirstCardX + kCardStep * 7 + kSeventhShift, kCardsY);

    rule_btn = common::CustomButton::New(root_, common::PathTool::getCommonRes("tanhao"));
    rule_btn->setScale(0.8);
    rule_btn->setPosition(kWidth - 40, kHeight - 40);
    rule_btn->getRoot()->setName("rules");
    rule_btn->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(kRules, b->getTouchEndPosition(),
                                                                  20, 5);
    });

    get_btn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn5"));
    get_btn->setSize(244, 62);
    get_btn->setImageLabel(welfareRes("million_get"));
    get_btn->setPosition(kWidth / 2, 70);
    get_btn->getRoot()->setName("get_btn");
    // Sends the request only. The button changes when the claim event comes back and runs
    // update().
    get_btn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) MillionModel::getInstance().requestGift();
    });

    // Kept in the model under a fixed key, so building another page releases the previous page's
    // binding and one flip result does not reach both.
    model.setViewEventId(kRotResultKey, services::GlobalEvent::getInstance().Bind(
                                            DailySignEvent::MILLION_ROT_DAY_RESULT,
                                            [weak](const services::EventArgs& a) {
                                                const auto self = weak.lock();
                                                if (self && !a.empty()) self->onRotResult(a[0]);
                                            }));
    // The claim also greys the button: nothing else would redraw it.
    got_evt = services::GlobalEvent::getInstance().Bind(DailySignEvent::MILLION_GOT_GIFT,
                                                        [weak](const services::EventArgs&) {
                                                            if (const auto self = weak.lock())
                                                                self->update();
                                                        });
    update();
}

// Open only with seven cards turned and the prize unclaimed. Grey look and touch are set together,
// so they cannot disagree.
void MillionPanel::update() {
    const MillionModel& model = MillionModel::getInstance();
    const bool open = model.isCanGot() && !model.isGot();
    get_btn->setGrayAndUnClick(!open);
    get_btn->setTouchEnabled(open);
}

// The card's state is not changed here, so it stays face down until a result arrives, and a
// refused flip needs no undoing.
void MillionPanel::cellClickHandler(MillionCell* cell) {
    // The server refuses a flip that is not due.
    if (!cell || cell->getState() == 1) return;
    MillionModel::getInstance().requestRot(cell->getDay());
}

void MillionPanel::onRotResult(const Value& reply) {
    // A day without a cell on this page turns nothing, yet the button is still refreshed.
    const auto it = cells_.find(reply["days"].toInt(0));
    if (it != cells_.end()) it->second->update(1, reply["num"].toInt(0), true);
    // The model has already added the card before firing, so after the seventh flip this call
    // opens the claim button.
    update();
}

void MillionPanel::DeleteMe() {
    MillionModel::getInstance().clearViewEventId(kRotResultKey);
    if (got_evt) services::GlobalEvent::getInstance().UnBind(got_evt);
    // Zero marks the binding as released, so a second DeleteMe does not unbind it again.
    got_evt = 0;
    for (auto& [day, cell] : cells_)
        cell->destroy();
    // Stops actions on the page's own node; the turns run on the cards' roots, and destroy()
    // resets only their flags.
    if (root_) root_->stopAllActions();
}

}  // namespace game
