/*
 * Runs the guessing game's board from the opening count to the result of each round. build creates
 * the nodes, binds the game events and starts the count; the hand buttons stay off until the start
 * effect ends or its time limit passes. A click then sends the chosen hand through the controller,
 * onRoundResult shows the outcome, and onRoundData resets the board for a round. The flags
 * opening_done, chosen and hands_enabled decide together whether a click counts. Timers, buttons
 * and event handlers that reach the view hold weak pointers, and DeleteMe removes the event
 * bindings.
 */
#include "game/convoy/view/convoy_guess_view.h"

#include <algorithm>
#include <string>

#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/convoy/convoy_calculate.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/convoy/view/convoy_guess_item.h"
#include "game/role/role_ctrl.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCentreX = ConvoyGuessView::kWidth / 2;
constexpr double kCentreY = ConvoyGuessView::kHeight / 2;
constexpr double kFairyHandX = 250;
constexpr double kRoleHandX = 470;
constexpr double kHandY = 250;
constexpr double kButtonX = 690;
// The hands are drawn at this scale on their pads and on the buttons.
constexpr double kHandScale = 1.2;
constexpr double kCellStep = 86;
constexpr double kCellGap = 25;
constexpr int64_t kChoiceSeconds = 10;
// Hands of the buttons, from top to bottom.
constexpr int64_t kButtonOrder[3] = {GuessConstants::jiandao, GuessConstants::shitou,
                                     GuessConstants::bu};

// Turns a missing field into an empty string, so that names and server ids can be shown or
// compared without a nil check at the call.
std::string text(const Value& v) {
    return v.isNil() ? std::string() : v.toText();
}

}  // namespace

std::shared_ptr<ConvoyGuessView> ConvoyGuessView::New(ConVoyCtrl& ctrl,
                                                      const engine::NodePtr& parent) {
    auto view = std::make_shared<ConvoyGuessView>(ctrl);
    // build calls shared_from_this, which needs an owning shared_ptr, so it cannot be part of the
    // constructor.
    view->build(parent);
    return view;
}

ConvoyGuessView::ConvoyGuessView(ConVoyCtrl& owner) : ctrl(owner) {}

ConvoyGuessView::~ConvoyGuessView() {
    DeleteMe();
}

// Clearing the list makes a second call do nothing, which matters because the owning panel calls
// this and the destructor calls it again. The nodes are not removed here; they stay under the
// parent.
void ConvoyGuessView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : bindings)
        bus.UnBind(h);
    bindings.clear();
}

void ConvoyGuessView::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{kWidth, kHeight});
    root->setName("guess_view");
    common::createSizedImage(root, common::PathTool::getBgRes("bg_24"), {kWidth, kHeight},
                             kWidth / 2, kHeight / 2);
    // The view owns the buttons and the buttons own their callbacks, so a strong pointer captured
    // there would form a cycle and the view would never be freed.
    const auto weak = std::weak_ptr<ConvoyGuessView>(shared_from_this());

    auto bubble = common::createImage(root, common::PathTool::getConvoyRes("bubble"), 110, 380);
    bubble->setScale(0.9);
    auto talk = common::createLabel(20, config::ConfigColor::labelColor(301), {}, 60, 395,
                                    "好无聊，陪我猜拳吧！", root);
    talk->setDimensions(120, 0);
    common::createImage(root, common::PathTool::getConvoyRes("convoy_bg_1"), 110, 300);

    for (int i = 0; i < 3; ++i) {
        // The index offsets put the stars at -60, 0 and +60 from the centre, with the middle one
        // slightly larger.
        stars[i] = common::createImage(root, common::PathTool::getConvoyRes("star_unselect"),
                                       kCentreX + (i - 1) * 60, 405);
        stars[i]->setScale(i == 1 ? 0.7 : 0.6);
        stars[i]->setName("star_" + std::to_string(i + 1));
    }
    common::createLabel(18, config::ConfigColor::labelColor(302), {}, kCentreX - 60, 350,
                        "倒计时：", root);
    count_label = common::createLabel(18, config::ConfigColor::labelColor(310), {}, kCentreX + 10,
                                      350, std::to_string(kChoiceSeconds), root);
    count_label->setName("less_time");
    common::createLabel(18, config::ConfigColor::labelColor(302), {}, kCentreX + 40, 350, "秒",
                        root);

    for (double x : {kFairyHandX, kRoleHandX})
        common::createImage(root, common::PathTool::getConvoyRes("bg_42"), x, kHandY);
    fairy_hand = common::createImage(root, "", kFairyHandX, kHandY);
    fairy_hand->setName("fairy_hand");
    fairy_hand->setScale(kHandScale);
    // The negative x mirrors the fairy's hand against the player's. It is set after the uniform
    // scale so that it is not overwritten.
    fairy_hand->setScaleX(-kHandScale);
    fairy_hand->setVisible(false);
    role_hand = common::createImage(root, "", kRoleHandX, kHandY);
    role_hand->setName("role_hand");
    role_hand->setScale(kHandScale);
    role_hand->setVisible(false);
    fairy_name = common::createLabel(20, {}, {}, kFairyHandX, kHandY - 80, "", root, 2, {0.5, 0.5});
    fairy_name->setName("fairy_name");
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    role_name = common::createLabel(20, {}, {}, kRoleHandX, kHandY - 80, text(role["name"]), root,
                                    2, {0.5, 0.5});
    role_name->setName("role_name");

    // The team size is taken once, here, and the number of winners needed is written from it; a
    // later change in the team does not alter this label.
    member_num = ConvoyCalculate::getTeamMemberNum();
    need_label = common::createLabel(
        18, config::ConfigColor::labelColor(310), {}, kCentreX - 80, 130,
        common::tipsFormat("同时%s人胜利可获得", {ConvoyCalculate::guessNeeded(member_num)}), root);
    need_label->setName("need_label");
    round_title = common::createLabel(20, config::ConfigColor::labelColor(301), {}, kCentreX, 100,
                                      "", root, 2, {0.5, 0.5});
    round_title->setName("round_title");
    common::createImage(root, common::PathTool::getConvoyRes("star_select"), kCentreX + 90, 130)
        ->setScale(0.35);
    for (const double side : {-1.0, 1.0}) {
        auto line = common::createImage(root, common::PathTool::getCommonRes("line7"),
                                        kCentreX + side * 90, 100);
        line->setScaleX(side);
    }

    common::createLabel(18, config::ConfigColor::labelColor(302), {}, kButtonX - 30, 420, "请出拳",
                        root);
    common::createImage(root, common::PathTool::getConvoyRes("convoy_bg_2"), kButtonX, 400);
    tips_btn = common::createImage(root, common::PathTool::getCommonRes("tanhao2"), kWidth - 30,
                                   kHeight - 30);
    tips_btn->setScale(0.9);
    tips_btn->setName("tips_btn");
    tips_btn->setTouchEnabled(true);
    tips_btn->addTouchEventListener([](engine::Widget* sender, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED || !sender) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            common::StringFormat(ConvoyConstants::Guess_Desc,
                                 {Value(config::ConfigColor::tranformC3bTostr(310)),
                                  Value(config::ConfigColor::tranformC3bTostr(301))}),
            sender->convertToWorldSpace({0, 0}));
    });
    // The loop index decides the place on screen, at y 340, 230 and 120 from the top, while the
    // finger value decides the slot in hands. The display order can therefore change without
    // touching the code that looks a button up by finger.
    for (int i = 0; i < 3; ++i) {
        const int64_t finger = kButtonOrder[i];
        auto btn = common::CustomButton::New(root, common::PathTool::getConvoyRes("bg_42"));
        btn->setImageLabel(guessHandRes(finger));
        if (auto* hand = btn->getImageLabel()) hand->setScale(kHandScale);
        btn->setScale(0.8);
        btn->setPosition(kButtonX, 340 - i * 110);
        btn->getRoot()->setName("hand_" + std::to_string(finger));
        btn->addTouchEventListener(
            [weak, finger](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                if (auto self = weak.lock()) self->clickGuess(finger);
            });
        hands[finger - 1] = btn;
    }
    cell_row = common::createLayout(root, 0, 10, engine::Size{kWidth, ConvoyGuessItem::kHeight});
    cell_row->setName("cell_row");

    auto& bus = services::GlobalEvent::getInstance();
    // The handles are kept so that DeleteMe can unbind them.
    bindings.push_back(
        bus.Bind(ConvoyConstants::GET_CONVOY_GUESS_DATA, [weak](const services::EventArgs&) {
            if (auto self = weak.lock()) self->onRoundData();
        }));
    bindings.push_back(bus.Bind(ConvoyConstants::CONVOY_GUESS_EVT, [](const services::EventArgs&) {
        // A member's choice shows nothing until the round's result.
    }));
    bindings.push_back(
        bus.Bind(ConvoyConstants::CONVOY_GUESS_RESULT, [weak](const services::EventArgs& a) {
            // The round's record is the first event argument, so an event without arguments is
            // ignored.
            if (auto self = weak.lock(); self && !a.empty()) self->onRoundResult(a[0]);
        }));

    // Clicks are refused until onStartEffectDone. The count shows 3, 2 and 1 for a second each,
    // and the call with 0 starts the effect.
    setHandsEnabled(false);
    startOpeningCount(3);
}

const std::shared_ptr<common::CustomButton>& ConvoyGuessView::handButton(int64_t finger) const {
    // The function returns a reference, so a finger outside 1 to 3 needs an empty pointer that
    // outlives the call.
    static const std::shared_ptr<common::CustomButton> none;
    return finger >= 1 && finger <= 3 ? hands[finger - 1] : none;
}

// Shows one digit and schedules itself with n - 1. The previous digit is removed first, also on
// the last call, so the start effect plays without a number under it.
void ConvoyGuessView::startOpeningCount(int64_t n) {
    if (opening_digit) opening_digit->removeFromParent();
    opening_digit.reset();
    if (n <= 0) {
        playStartEffect();
        return;
    }
    auto digit = engine::TextAtlas::create(std::to_string(n), common::PathTool::getNumberRes("no6"),
                                           34, 44, ".");
    digit->setName("opening_count");
    digit->setAnchorPoint({0.5, 0.5});
    digit->setPosition({kCentreX, kCentreY});
    digit->setScale(6);
    root->addChild(digit);
    // The digit shrinks from 6 to 1.5 in 0.3 seconds and then rests until the next one replaces
    // it.
    digit->runAction(engine::ScaleTo::create(0.3, 1.5));
    opening_digit = digit;
    const auto weak = std::weak_ptr<ConvoyGuessView>(shared_from_this());
    common::delayRun(root, 1, [weak, n] {
        if (auto self = weak.lock()) self->startOpeningCount(n - 1);
    });
}

void ConvoyGuessView::playStartEffect() {
    // The flag must be set before startAnimate, which calls back at once when the effect is not
    // available. With the flag set later, that call would be ignored and the hands would wait for
    // the time limit.
    start_waiting = true;
    const auto weak = std::weak_ptr<ConvoyGuessView>(shared_from_this());
    // The hands never wait on an effect that cannot play, nor longer than the limit.
    common::delayRun(root, kStartEffectLimit, [weak] {
        if (auto self = weak.lock()) self->onStartEffectDone();
    });
    startAnimate("E60348", kCentreX, kCentreY, true, false, [weak] {
        if (auto self = weak.lock()) self->onStartEffectDone();
    });
}

// Both the time limit and the end of the effect lead here. The first to arrive clears the flag and
// the second returns, so the countdown is not started again.
void ConvoyGuessView::onStartEffectDone() {
    if (!start_waiting) return;
    start_waiting = false;
    opening_done = true;
    setLessTime(kChoiceSeconds);
    // A hand already chosen keeps the buttons locked.
    if (!chosen) setHandsEnabled(true);
}

// Plays a spine effect in one of two ways. With once set it runs a single time, calls onDone and
// removes itself; otherwise it loops, is stored in shakes until removeShakeEffects, and onDone is
// not used.
void ConvoyGuessView::startAnimate(const std::string& name, double x, double y, bool once,
                                   bool flip, std::function<void()> onDone) {
    auto spine = common::createSpineByName(name);
    // The animation inside the spine is looked up under the spine's own name. If either is
    // missing, a single effect still reports that it is done, so the flow that waits for it goes
    // on.
    if (!spine || !spine->findAnimation(name)) {
        if (once && onDone) onDone();
        return;
    }
    spine->setAnchorPoint({0.5, 0.5});
    spine->setPosition({x, y});
    if (flip) spine->setScaleX(-1);
    root->addChild(spine);
    if (once) {
        // The spine stores this listener, so capturing the spine strongly would make it own
        // itself.
        const std::weak_ptr<engine::SkeletonAnimation> weakSpine = spine;
        spine->setCompleteListener([weakSpine, onDone](auto&&...) {
            if (onDone) onDone();
            if (auto s = weakSpine.lock()) s->removeFromParent();
        });
    } else {
        shakes.push_back(spine);
    }
    spine->setAnimation(0, name, !once);
}

void ConvoyGuessView::removeShakeEffects() {
    for (auto& s : shakes)
        s->removeFromParent();
    shakes.clear();
}

// Records the state for the whole set but leaves the look and clickability of the except button as
// they were. clickGuess uses this to keep the chosen hand lit while the other two turn grey.
void ConvoyGuessView::setHandsEnabled(bool on, int64_t except) {
    hands_enabled = on;
    for (int64_t f = 1; f <= 3; ++f) {
        if (f == except) continue;
        hands[f - 1]->setGrayAndUnClick(!on);
    }
}

void ConvoyGuessView::setStars(int64_t lit) {
    // The clamp keeps the count within the three stars. With 2, the indexes 0 and 1 are lit and
    // index 2 is not.
    lit_stars = std::clamp<int64_t>(lit, 0, 3);
    for (int i = 0; i < 3; ++i)
        stars[i]->loadTexture(
            common::PathTool::getConvoyRes(i < lit_stars ? "star_select" : "star_unselect"));
}

// Restarts the countdown. A tick may still be pending on the label, and without stopAllActions it
// would run beside the new chain and take off two seconds at a time.
void ConvoyGuessView::setLessTime(int64_t seconds) {
    less_time = seconds;
    count_label->setString(std::to_string(less_time));
    count_label->stopAllActions();
    tickLessTime();
}

// Waits one second, takes one off and schedules itself again, so 10 reaches 0 after ten ticks. At
// 0 the chain just ends; no hand is picked for the player.
void ConvoyGuessView::tickLessTime() {
    if (less_time <= 0) return;
    const auto weak = std::weak_ptr<ConvoyGuessView>(shared_from_this());
    common::delayRun(count_label, 1, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->less_time = std::max<int64_t>(self->less_time - 1, 0);
        self->count_label->setString(std::to_string(self->less_time));
        self->tickLessTime();
    });
}

// Prepares the board for the round held in the controller's data: it hides the old results, clears
// the choice and unlocks the hands when the round may start.
void ConvoyGuessView::onRoundData() {
    ConvoyData& data = ctrl.getData();
    for (auto& c : cells)
        c->setVisible(false);
    setStars(data.getTotalWin());
    round_title->setString(common::tipsFormat("第%s场", {Value(data.getRound())}));
    const int64_t q = data.getCurQuality();
    fairy_name->setString(ConvoyCalculate::fairyName(q));
    // The colour is looked up under the quality plus one, so quality 1 asks for entry 2. Without
    // an entry the label keeps the colour it has.
    if (const auto c = config::ConfigColor::quality4BColor(q + 1)) fairy_name->setTextColor(*c);
    chosen = false;
    // Later rounds have no opening, so their countdown and buttons start here. In the first round
    // onStartEffectDone does both, and data that arrives during the opening leaves the buttons
    // off.
    if (data.getRound() >= 2) {
        common::message(common::tipsFormat("第%s轮猜拳开始", {Value(data.getRound())}));
        setLessTime(kChoiceSeconds);
        setHandsEnabled(true);
    } else if (opening_done) {
        setHandsEnabled(true);
    }
    fairy_hand->setVisible(false);
    role_hand->setVisible(false);
    removeShakeEffects();
}

void ConvoyGuessView::clickGuess(int64_t finger) {
    // This test comes before the one on hands_enabled because a choice also clears that flag; in
    // the other order a second click would be dropped without the message.
    if (chosen) {
        common::message("你已经出拳了！");
        return;
    }
    if (!hands_enabled) return;
    setHandsEnabled(false, finger);
    hands_enabled = false;
    // The choice is marked before it is sent, so further clicks in the round end at the message
    // and send nothing more.
    chosen = true;
    ctrl.sender12436(finger);
    removeShakeEffects();
    // Both pads loop the effect, mirrored on the fairy's side, until a result or new round data
    // removes it.
    startAnimate("E60347", kFairyHandX, kHandY, false, true, {});
    startAnimate("E60347", kRoleHandX, kHandY, false, false, {});
}

// Fills the row with the team's results, then shows the two hands and a message for the player's
// own entry. Stars and results come from the controller's data, while the fairy's hand comes from
// the event's record.
void ConvoyGuessView::onRoundResult(const Value& record) {
    ConvoyData& data = ctrl.getData();
    setStars(data.getTotalWin());
    removeShakeEffects();
    // Cells are reused between rounds, so those beyond a shorter list must not stay visible.
    for (auto& c : cells)
        c->setVisible(false);
    const Value list = data.getTeamWin();
    // The row holds every result shown, also where the team counts fewer members now.
    const int64_t count = std::max(ConvoyCalculate::getTeamMemberNum(), list.size());
    // Three results take 3 * 86 + 25 = 283. A cell is 61 wide, so a step of 86 leaves 25 between
    // neighbours, and the same 25 remains at both ends of the row.
    const double rowWidth = static_cast<double>(count) * kCellStep + kCellGap;
    const double left = (kWidth - rowWidth) / 2;
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    Value own;
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value m = list[i];
        // The list counts from 1 and cells from 0. As i grows by one, at most one cell is missing
        // at a time, and adding it makes the index i - 1 valid.
        if (static_cast<size_t>(i) > cells.size()) {
            auto cell = ConvoyGuessItem::create();
            // The qualified call sets the node's own name; the plain setName below writes the text
            // the player sees.
            cell->engine::Node::setName("member_" + std::to_string(i));
            cell_row->addChild(cell);
            cells.push_back(cell);
        }
        auto& cell = cells[static_cast<size_t>(i - 1)];
        cell->setVisible(true);
        cell->setPosition({left + kCellGap + kCellStep * static_cast<double>(i - 1), 0});
        cell->setName(TeamCtrl::getInstance().getMemberName(m["rid"].toInt(0), text(m["srv_id"])));
        cell->updateGuess(m["finger"].toInt(0));
        cell->setGuessState(m["win"].toInt(0) == 1);
        // The differing defaults -1 and -2 keep two missing ids from matching. The server id is
        // compared too, so the same rid with another srv_id is not taken for the player.
        if (role.isTable() && m["rid"].toInt(-1) == role["rid"].toInt(-2) &&
            text(m["srv_id"]) == text(role["srv_id"]))
            own = m;
    }
    // If the player is not in the list, the team's row is still shown, but the hands and the
    // message are left out.
    if (!own.isTable()) return;
    fairy_hand->loadTexture(guessHandRes(record["sys_finger"].toInt(0)));
    fairy_hand->setVisible(true);
    role_hand->loadTexture(guessHandRes(own["finger"].toInt(0)));
    role_hand->setVisible(true);
    const int64_t q = std::max<int64_t>(data.getCurQuality(), 1);
    common::message(common::tipsFormat(
        "第%s轮猜拳中，您%s<div fontcolor=%s>%s</div>仙女!",
        {Value(data.getRound()), Value(own["win"].toInt(0) == 1 ? "战胜了" : "惨败于"),
         Value(ConvoyCalculate::qualityColorText(q)), Value(ConvoyCalculate::fairyName(q))}));
}

}  // namespace game
