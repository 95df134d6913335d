/*
 * Runs the event window where a player claims mission rewards and can buy a gift pack.
 * loadCallBack builds the widgets, binds three events and then sends the progress request;
 * updateProgress and updateReceiveState turn messages into box states, a progress bar and a
 * selected box. The selection, kept in selectId, decides which rewards are shown and whether the
 * main button claims, reports a reward as taken or offers to go and level up. Box state 1 means
 * claimable, 2 claimed, and 0 not yet claimable. closeCallBack empties the lists and drops the
 * events.
 */
#include "game/action/partnercoming/partner_coming_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/story_bubble.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/actions.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_merchant_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/partnercoming/partner_coming_partner_model.h"
#include "game/action/partnercoming/partner_coming_partner_skill.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/paid_requests.h"
#include "services/game_net.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Where the mission list's arrows, the forum button, the boxes and the bar stand.
constexpr double kListArrowLeftX = 305, kListArrowRightX = 1035, kListArrowY = 285;
constexpr engine::Vec2 kForumPos{260, 120};
constexpr double kBoxY = 10, kBarY = 35, kBarHeight = 17;
constexpr const char* kTimeCaption = "活动倒计时：";
// Also where loadCallBack first puts time_label; setLessTime passes the same number on so that the
// countdown does not move it.
constexpr double kTimeX = 150;

using action_view::palette;

// A mission's record in whichever group of PartnerGainMission holds it.
Value missionRecord(int64_t id) {
    // Group 1 is tried before group 2, so an id present in both yields the group 1 record. An id
    // found in neither gives an empty Value, which callers detect with isTable.
    const Value groups = base::Config::get("PartnerGainMission");
    for (const int64_t g : {1, 2})
        if (const Value& r = groups[g][id]; r.isTable()) return r;
    return Value();
}

// Thresholds come from group 1 only. An id missing there, or one whose args is not a number, gives
// nullopt. setLevMissionData stores that nullopt in its list rather than skipping it, so that
// threshold i still belongs to box i.
std::optional<int64_t> levelThreshold(int64_t id) {
    const Value& r = base::Config::get("PartnerGainMission")[1][id];
    if (!r.isTable() || !r["args"].isNumber()) return std::nullopt;
    return r["args"].toInt();
}

// Any state other than 1 or 2 falls through to the last picture, which is also what a new box
// shows before setData has run.
const char* chestOf(int64_t state) {
    return state == 1 ? "fb_baoxiang_kai" : state == 2 ? "fb_baoxiang_kong" : "fb_baoxiang_guan";
}

}  // namespace

// ---- the box

PartnerComingItem::PartnerComingItem(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT});
    root->setName("partner_box");
    levLbl =
        common::createLabel(19, palette(302), {}, WIDTH / 2, HEIGHT - 15, "", root, 2, {0.5, 0.5});
    levLbl->setName("lev");
    btn = common::CustomButton::New(root, common::PathTool::getSweepMapRes(chestOf(0)));
    btn->setPosition(WIDTH / 2, 80);
    btn->getRoot()->setName("chest");
    arrow =
        common::createImage(root, common::PathTool::getCommonRes("btn_jiantou4"), WIDTH / 2, 25);
    arrow->setVisible(false);
}

PartnerComingItem::~PartnerComingItem() {
    // The window's nodes may already be gone when the last pointer to the box is dropped, so the
    // root is removed only while it is live.
    if (engine::isLive(root)) root->removeFromParent();
}

std::shared_ptr<PartnerComingItem> PartnerComingItem::New(const engine::NodePtr& parent) {
    auto box = std::make_shared<PartnerComingItem>(parent);
    // The box owns its button and the button owns this listener. A shared pointer in the capture
    // would close that ring and the box would never be freed, so it holds a weak one and does
    // nothing once the box is gone.
    const std::weak_ptr<PartnerComingItem> weak = box;
    box->btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        const auto self = weak.lock();
        if (!self || t != common::CustomButton::TouchType::ENDED) return;
        const auto id = self->getId();
        if (!id) return;
        // The order matters: the callback set by setLevMissionData clears the arrow on every box,
        // this one included. Showing the arrow first would have it hidden again at once.
        if (self->callfun) self->callfun(*id);
        self->setSelectState(true);
    });
    return box;
}

// The caption takes its number from the mission's args: 30 reads "30级", while kind 2 with args 3
// reads "坐骑3阶". A mission without a record gets a blank caption, but its chest picture is still
// set from the state.
void PartnerComingItem::setData(const Value& entry, int64_t kind) {
    data = entry;
    updateBoxRes(entry["state"].toInt(0));
    const Value r = missionRecord(entry["id"].toInt());
    levLbl->setString(r.isTable() ? festival::fillMarks(kind == 2 ? "坐骑%s阶" : "%s级",
                                                        {std::to_string(r["args"].toInt())})
                                  : std::string());
}

void PartnerComingItem::setSelectState(bool on) {
    arrow->setVisible(on);
}

// Empty until setData has stored a table, which makes a touch on an unfilled box do nothing.
std::optional<int64_t> PartnerComingItem::getId() const {
    if (!data.isTable()) return std::nullopt;
    return data["id"].toInt();
}

void PartnerComingItem::updateBoxRes(int64_t s) {
    state = s;
    const std::string image = common::PathTool::getSweepMapRes(chestOf(s));
    btn->setBtnStateImg(image, image);
}

// ---- the window

PartnerComingPanel::PartnerComingPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    panel_tag = "partnercoming";
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

PartnerComingPanel::~PartnerComingPanel() {
    // closeCallBack unbinds and clears the same list, so handles are left here only if the panel
    // is destroyed without that call.
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
}

// Here i counts from 1, which is why select passes its index plus one. The first box gives 0 and
// the last gives 100; with i = 3 and n = 5 the result is floor(2 / 4 * 100) = 50.
int64_t PartnerComingPanel::scrollPercent(size_t i, size_t n) {
    // One box (or none) gives the list nowhere to scroll.
    if (n <= 1 || i < 1) return 0;
    return static_cast<int64_t>(
        std::floor(static_cast<double>(i - 1) / static_cast<double>(n - 1) * 100));
}

// Measures the bar from the centre of the first box, with kBoxStep between neighbours. With
// thresholds 10, 20, 30 and level 25, box 1 is the last one reached: the fill is one step plus
// 5/10 of the next, and nextGap becomes 5. Below the first threshold, or from the last one on,
// nextGap is left unset. Since a later reached threshold overwrites the fill, the thresholds are
// expected to rise with the index.
double PartnerComingPanel::fillLength(int64_t level,
                                      const std::vector<std::optional<int64_t>>& thresholds,
                                      std::optional<int64_t>* nextGap) {
    double fill = 0;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const auto t = thresholds[i];
        // A box without a threshold, or one above the level, adds nothing but does not end the
        // loop, so later boxes are still looked at.
        if (!t || level < *t) continue;
        // The first box stands at length 0, so the minimum of 5 makes the bar visible as soon as
        // its threshold is reached.
        fill = std::max(kBoxStep * static_cast<double>(i), 5.0);
        if (i + 1 >= thresholds.size()) continue;
        const auto next = thresholds[i + 1];
        // Equal or falling thresholds give no span to grow in.
        if (!next || level >= *next || *next <= *t) continue;
        fill += kBoxStep * static_cast<double>(level - *t) / static_cast<double>(*next - *t);
        if (nextGap) *nextGap = *next - level;
    }
    return fill;
}

void PartnerComingPanel::createRootWnd() {
    frame = festival::buildMirroredFrame(common::PathTool::getActionRes("action_godsend_bg"),
                                         kHalfPanel, "诗仙降临");
    root_wnd = frame.layer;
    open_actionUi = frame.panel;
}

void PartnerComingPanel::loadCallBack() {
    boxs.clear();
    lines.clear();
    items.clear();
    // Clearing this lets the first progress message with missions choose a box; later messages
    // then leave the player's choice alone.
    is_select = false;
    selectId.reset();
    guide.reset();
    // Both callbacks hold the panel weakly, so the frame can outlive it without calling into a
    // dead object.
    festival::bindOwnFrame(
        frame,
        [weak = common::weakSelf(this)] {
            const auto self = weak.lock();
            return self && self->need_close;
        },
        common::bindAlive(this, [this] { close(); }));
    const auto panel = frame.content;
    const engine::Size size = panel->getContentSize();
    clock_icon =
        common::createImage(panel, common::PathTool::getCommonRes("clock"), 25, size.height - 30);
    time_desc_label = common::createLabel(18, palette(302), {}, 40, size.height - 30, kTimeCaption,
                                          panel, 2, {0, 0.5});
    time_label =
        common::createLabel(18, palette(310), {}, kTimeX, size.height - 30, "", panel, 2, {0, 0.5});
    time_label->setName("time_label");
    // These stay hidden until updateProgress brings an end_time above zero.
    for (const auto& n : {engine::NodePtr(clock_icon), engine::NodePtr(time_desc_label),
                          engine::NodePtr(time_label)})
        n->setVisible(false);
    common::createImage(panel, common::PathTool::getTxtRes("txt_cn_action_partnercoming_title"),
                        size.width - 260, size.height - 40)
        ->setName("title_art");
    partner_model = PartnerComingPartnerModel::New(panel);
    partner_model->getRoot()->setPosition({100, 250});
    // The skills stand on a backing strip as large as their view.
    auto strip =
        common::createImage(panel, common::PathTool::getCommonRes("bg_72"), 20 + 200, 250 + 130);
    strip->setName("skill_strip");
    common::sizeImage(*strip, {400, 260});
    aptitude_skill = PartnerComingPartnerSkill::New(panel, engine::Size{400, 260});
    aptitude_skill->setSkillScale(0.9);
    aptitude_skill->getRoot()->setPosition({20, 250});
    const int64_t partner = ActionCtrl::partnerComingId();
    const Value base = base::Config::get("PartnerBase")[partner];
    if (base.isTable()) {
        // Copies of the design record: the mount-stage mode shows the partner at stage 1.
        Value vo = base.deepCopy();
        vo.set("bid", Value(partner));
        vo.set("stage", Value(type == 2 ? 1 : 0));
        partner_model->setDataVo(vo);
        Value skills = Value::array({});
        std::vector<Value> sorted;
        // Each skill is stored with its kind and its sort number from PartnerSkill, so the innate
        // skill and the random ones can be ordered in one list.
        const auto skill = [&sorted](const Value& bid, int64_t kind) {
            Value e = Value::table();
            e.set("skill_bid", bid);
            e.set("type", Value(kind));
            e.set("sort", base::Config::get("PartnerSkill")[bid.toInt()]["sort"]);
            sorted.push_back(e);
        };
        if (base["innate_skill"].isNumber())
            skill(base["innate_skill"], SKILL_CONSTANT::INNATE_SKILL);
        for (const Value& s : base["random_skill"].elements())
            skill(s, SKILL_CONSTANT::COMMON_SKILL);
        // Kind decides first and the sort number only breaks ties within a kind. For example,
        // (type 1, sort 9) comes before (type 2, sort 1). Equal pairs keep the order of the table.
        std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
            if (a["type"].toInt() != b["type"].toInt())
                return a["type"].toInt() < b["type"].toInt();
            return a["sort"].toInt() < b["sort"].toInt();
        });
        for (const Value& e : sorted)
            skills.append(e);
        Value skillVo = base.deepCopy();
        skillVo.set("skill", skills);
        // The count covers the random skills alone, although the list inside skillVo also holds
        // the innate one when there is one.
        aptitude_skill->setDataVo(skillVo, static_cast<int64_t>(base["random_skill"].size()),
                                  base["random_skill"]);
    }
    common::createLabel(20, palette(302), {}, size.width - 330, size.height - 80,
                        "已拥有诗剑仙魂魄：", panel, 2, {0, 0.5});
    souls_label = common::createLabel(20, palette(310), {}, size.width - 150, size.height - 80, "",
                                      panel, 2, {0, 0.5});
    souls_label->setName("souls");
    updateOwnGoods();
    list = common::createScrollView(700, 170, 320, 200, panel,
                                    engine::ScrollView::Direction::HORIZONTAL);
    list->setName("box_list");
    // A decorative arrow at each end of the mission list.
    common::createImage(panel, common::PathTool::getCommonRes("btn_jiantou1"), kListArrowLeftX,
                        kListArrowY);
    common::createImage(panel, common::PathTool::getCommonRes("btn_jiantou1"), kListArrowRightX,
                        kListArrowY)
        ->setScaleX(-1);
    forumBtn = common::CustomButton::New(panel, common::PathTool::getHeroRes("partner_chat_tips"));
    forumBtn->setPosition(kForumPos);
    forumBtn->getRoot()->setName("forum_btn");
    forumBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onForum();
        }));
    // The track and the bar live in the list's inner container so that they scroll with the boxes.
    // They are anchored at their left edge on the first box's centre, the zero point that
    // fillLength measures from.
    bar_bg = common::createScale9Sprite(common::PathTool::getCommonRes("progress_bg"),
                                        PartnerComingItem::WIDTH / 2, kBarY);
    bar_bg->setAnchorPoint({0, 0.5});
    bar_bg->setName("bar_track");
    list->getInnerContainer()->addChild(bar_bg);
    bar = engine::LoadingBar::create(common::PathTool::getCommonRes("progress"));
    bar->setName("bar");
    bar->setAnchorPoint({0, 0.5});
    bar->setPosition(PartnerComingItem::WIDTH / 2, kBarY);
    list->getInnerContainer()->addChild(bar, 1);
    rewardStrip = common::createLayout(panel, 320, 110, engine::Size{600, 84});
    rewardStrip->setName("reward_strip");
    hint_label = common::createLabel(18, engine::Color4B{0, 255, 0, 255}, {}, 620, 90, "", panel, 2,
                                     {0.5, 0.5});
    hint_label->setName("hint");
    goBtn = common::createButton(panel, "", 620, 45, {}, common::PathTool::getActionRes("fest_btn"),
                                 24);
    goBtn->setImageLabel(common::PathTool::getTxtRes("lijilinqu2"));
    goBtn->getRoot()->setName("go_btn");
    goBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onGoOrClaim();
        }));
    buyBtn = common::createButton(panel, "立即领取", size.width - 120, 45, engine::Size{149, 56},
                                  common::PathTool::getBtnRes("btn2"), 24, palette(302));
    buyBtn->getRoot()->setName("buy_btn");
    // The pack cannot be bought until updateProgress has reported that it has not been bought yet.
    buyBtn->setGrayAndUnClick(true);
    buyBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onBuy();
        }));
    chest = common::CustomButton::New(panel, common::PathTool::getFbCommon("box3"));
    chest->setPosition(size.width - 120, 140);
    chest->getRoot()->setName("gift_chest");
    // The end point of the touch is passed on because the tips are placed by it.
    chest->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button* b, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onChest(b->getTouchEndPosition());
        }));
    // The advert waits a moment after opening; it goes with the chest. The wait runs on a node
    // of its own: a press of the chest stops the chest's own actions.
    auto advertWait = engine::Node::create();
    advertWait->setName("advert_wait");
    chest->getRoot()->addChild(advertWait);
    common::delayRun(advertWait, kBubbleDelay, common::bindAlive(this, [this] {
                         showBubble(
                             " <div fontcolor=#00ff00>快人一步</div>招募诗剑仙！\n 附送<div "
                             "fontcolor=#00ff00>全属性+5%，酷炫外装！</div>",
                             0.5, 0.5, 10);
                     }));
    auto& bus = services::GlobalEvent::getInstance();
    evts_.push_back(bus.Bind(ActionConstants::GET_PROGRESS_DATA,
                             common::bindAlive(this, [this](const services::EventArgs& a) {
                                 if (!a.empty()) updateProgress(a[0]);
                             })));
    evts_.push_back(bus.Bind(ActionConstants::GET_RECEIVE_AWARD,
                             common::bindAlive(this, [this](const services::EventArgs& a) {
                                 if (!a.empty()) updateReceiveState(a[0]);
                             })));
    evts_.push_back(bus.Bind(ActionConstants::BUY_REWARD_EVT,
                             common::bindAlive(this, [this](const services::EventArgs& a) {
                                 // Only code 1 counts as a purchase; any other answer leaves the
                                 // button as it was.
                                 if (a.empty() || a[0]["code"].toInt() != 1) return;
                                 buyBtn->setBtnLabel("已领取");
                                 buyBtn->setBtnLableColor(palette(4));
                                 buyBtn->setGrayAndUnClick(true);
                                 // The tips type changes to 2 only when the pack is bought and
                                 // every mission of group 1 is claimed. With six missions in the
                                 // table, six boxes in state 2 are needed; five leave it
                                 // unchanged.
                                 const int64_t claimed = std::count_if(
                                     boxs.begin(), boxs.end(),
                                     [](const auto& b) { return b->getState() == 2; });
                                 const Value group = base::Config::get("PartnerGainMission")[1];
                                 if (group.isTable() && claimed == group.size())
                                     this->ctrl->getData().setPartnerComingTipsType(2);
                             })));
    // Sent last, when the handlers are bound and the widgets they write to exist.
    ctrl->sender22000();
}

// Shows owned against needed, such as "12/50". The partner's first source leads to a SourceData
// row, whose args[2] is the item to count in the backpack and args[3] the number needed.
// updateReceiveState calls this again because a claimed reward may change the count.
void PartnerComingPanel::updateOwnGoods() {
    if (!engine::isLive(souls_label)) return;
    const Value base = base::Config::get("PartnerBase")[ActionCtrl::partnerComingId()];
    const Value source = base::Config::get("SourceData")[base["source"][1].toInt()];
    const Value& args = source["args"];
    // Without an item source there is no soul item and no number needed.
    const int64_t have = args[2].isNumber()
                             ? BackPackCtrl::getInstance().getData().getPackItemNumByBid(
                                   BackPackConst::Bag_Code::BACKPACK, args[2].toInt())
                             : 0;
    souls_label->setString(festival::fillMarks(
        "%s/%s", {std::to_string(have),
                  args[3].isNumber() ? std::to_string(args[3].toInt()) : std::string("0")}));
}

void PartnerComingPanel::showGuide(bool on) {
    guideShown = on;
    if (!goBtn) return;
    // The effect is made on first use and afterwards only shown or hidden. As a child of the
    // button's root it follows the button and is removed with it.
    if (on && !guide) {
        auto effect = common::createEffectSpine("E60502", {}, {0.5, 0.5}, true);
        effect->setName("guide");
        const engine::Size b = goBtn->getRoot()->getContentSize();
        effect->setPosition(b.width / 2, b.height / 2);
        goBtn->getRoot()->addChild(effect, 10);
        guide = effect;
    }
    if (guide) guide->setVisible(on);
}

void PartnerComingPanel::showBubble(const std::string& text, double fadeIn, double fadeOut,
                                    double stay, double offsetX, double offsetY) {
    // The old bubble goes first, so there is at most one at a time, and it goes even when the
    // chest is no longer there to hold a new one.
    if (bubble_paopao) bubble_paopao->DeleteMe();
    bubble_paopao.reset();
    if (!engine::isLive(frame.content) || !chest || !engine::isLive(chest->getRoot())) return;
    auto bubble = std::make_shared<common::StoryBubble>(frame.content);
    bubble->setData(text, true);
    if (auto* bg = bubble->getBackground()) {
        engine::Size s = bg->getContentSize();
        // The height is raised to its minimum before it is compared, and the fixed width applies
        // only to bubbles that stay below kBubbleTall. Taller ones keep the width their text gave
        // them.
        s.height = std::max(s.height, kBubbleMinH);
        if (s.height < kBubbleTall) s.width = kBubbleW;
        bg->setContentSize(s);
    }
    const engine::Vec2 at = chest->getPosition();
    bubble->setPosition({at.x - kBubbleW + offsetX, at.y + 40 + offsetY});
    const std::weak_ptr<common::StoryBubble> weak = bubble;
    bubble->addCloseCallBack(common::bindAlive(this, [this, weak] {
        // The pointer is dropped only if it still refers to the bubble that is closing. Without
        // the comparison, an old bubble closing late would drop the newer one that replaced it.
        if (bubble_paopao == weak.lock()) bubble_paopao.reset();
    }));
    const engine::NodePtr& node = bubble->getRootWnd();
    node->setName("bubble");
    node->setLocalZOrder(100);
    // With cascading on, the fade also reaches the text and background under the root. Starting
    // from opacity 0 avoids a flash of the full bubble before FadeIn begins.
    node->setCascadeOpacityEnabled(true);
    node->setOpacity(0);
    // The advert passes 0.5, 0.5 and 10, so the sequence lasts 0.5 + 10 + 0.5 = 11 in all before
    // the bubble deletes itself. The last step holds it weakly, so the running action does not
    // keep it alive.
    node->runAction(engine::Sequence::create(
        {engine::FadeIn::create(fadeIn), engine::DelayTime::create(stay),
         engine::FadeOut::create(fadeOut), engine::CallFunc::create([weak] {
             if (auto b = weak.lock()) b->DeleteMe();
         })}));
    bubble_paopao = std::move(bubble);
}

// Turns the pack's table rows into the bid and num fields that the tips read, items first and then
// assets. Only item rows carry an effect, from column 4, and entries that are not tables are
// skipped.
void PartnerComingPanel::onChest(engine::Vec2 at) {
    const Value pack = base::Config::get("PartnerGainStatic");
    Value rewards = Value::array({});
    for (const Value& e : pack["buy_items"].elements()) {
        if (!e.isTable()) continue;
        Value r = Value::table();
        r.set("bid", e[1]);
        r.set("num", e[2]);
        r.set("effect", e[4]);
        rewards.append(r);
    }
    for (const Value& e : pack["buy_assets_cli"].elements()) {
        if (!e.isTable()) continue;
        Value r = Value::table();
        r.set("bid", e[1]);
        r.set("num", e[2]);
        rewards.append(r);
    }
    common::CommonTipsManager::getInstance().showCrossAwardTips(rewards, Value("丰厚奖励包含"), at,
                                                                Value(10), Value(""));
}

void PartnerComingPanel::onForum() {
    const Value base = base::Config::get("PartnerBase")[ActionCtrl::partnerComingId()];
    if (!base.isTable()) return;
    // Other panels are told to close before the forum opens, so the forum is not caught by the
    // same event. From here on only the local copy of the record is used, so it does not matter if
    // this window closes as well.
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    FeatureLinks::call("HeroEquipCtrl.openForumPanel", {base});
}

void PartnerComingPanel::setLessTime(int64_t endTime) {
    // Time left is the end time minus the network clock: an end of 1000 at time 940 leaves 60.
    const int64_t left = endTime - static_cast<int64_t>(services::GameNet::getInstance().getTime());
    // The time keeps its place after the caption.
    festival::eventEndCountdown(time_label, time_desc_label, left, {kTimeCaption, kTimeX}, false);
}

void PartnerComingPanel::updateProgress(const Value& msg) {
    if (!engine::isLive(time_label)) return;
    // A missing end_time reads as 0 and hides the clock, the caption and the time together.
    const int64_t end = msg["end_time"].toInt(0);
    time_label->setVisible(end > 0);
    time_desc_label->setVisible(end > 0);
    clock_icon->setVisible(end > 0);
    if (end > 0) setLessTime(end);
    if (msg["is_buy"].toInt(0) == 1) {
        buyBtn->setBtnLabel("已领取");
        buyBtn->setBtnLableColor(palette(4));
        buyBtn->setGrayAndUnClick(true);
    } else {
        buyBtn->setBtnLabel("立即领取");
        buyBtn->setBtnLableColor(palette(302));
        buyBtn->setGrayAndUnClick(false);
    }
    setLevMissionData(msg);
}

// The index must lie inside boxs. All arrows are cleared before this one is shown, which keeps the
// selection single. The parameter hides the member of the same name: here guide only says whether
// the claim effect should appear. Rewards and selectId change only if the box has an id.
void PartnerComingPanel::select(size_t i, bool guide) {
    updateBoxState();
    boxs[i]->setSelectState(true);
    showGuide(guide);
    if (const auto id = boxs[i]->getId()) {
        selectId = *id;
        updateGoods(*id);
    }
    list->scrollToPercentHorizontal(static_cast<double>(scrollPercent(i + 1, boxs.size())), 0.1,
                                    false);
}

void PartnerComingPanel::setLevMissionData(const Value& msg) {
    std::vector<Value> missions(msg["mission_list1"].elements().begin(),
                                msg["mission_list1"].elements().end());
    // Ordering by id fixes the position of each mission, so box i, mark i and threshold i all
    // describe the same one.
    std::stable_sort(missions.begin(), missions.end(), [](const Value& a, const Value& b) {
        return a["id"].toInt() < b["id"].toInt();
    });
    const size_t n = missions.size();
    // The track runs between the centres of the first and last box, so three boxes need two steps.
    // A single box has no track at all, a case the percentage below handles separately.
    const double track = n > 1 ? kBoxStep * static_cast<double>(n - 1) : 0;
    // Wide enough for the last box: boxes stand a step apart, wider than the pitch, so a long
    // list measured by the pitch would leave its last boxes past the content's end.
    const double boxesEnd = n > 0 ? track + PartnerComingItem::WIDTH : 0;
    list->setInnerContainerSize(
        {std::max({list->getContentSize().width, kListPitch * static_cast<double>(n), boxesEnd}),
         list->getContentSize().height});
    std::vector<std::optional<int64_t>> thresholds;
    for (size_t i = 0; i < n; ++i) {
        // Boxes and marks are kept between messages and created only when the list grows; surplus
        // ones are hidden further down instead of being destroyed.
        if (i >= boxs.size()) boxs.push_back(PartnerComingItem::New(list->getInnerContainer()));
        auto& box = *boxs[i];
        box.getRoot()->setPosition({kBoxStep * static_cast<double>(i), kBoxY});
        if (i >= lines.size()) {
            lines.push_back(common::createImage(list->getInnerContainer(),
                                                common::PathTool::getCommonRes("line5"), 0, 0,
                                                {0.5, 0.5}, false, 2));
            lines.back()->setName("bar_mark");
        }
        lines[i]->setVisible(true);
        lines[i]->setPosition(kBoxStep * static_cast<double>(i) + PartnerComingItem::WIDTH / 2,
                              kBarY);
        box.setData(missions[i], type);
        box.addTouchCallBack(common::bindAlive(this, [this](int64_t id) {
            // Clears every arrow; the touched box puts its own back right after this callback
            // returns.
            updateBoxState();
            updateGoods(id);
            selectId = id;
        }));
        thresholds.push_back(levelThreshold(missions[i]["id"].toInt()));
    }
    for (size_t i = n; i < boxs.size(); ++i)
        boxs[i]->getRoot()->setVisible(false);
    for (size_t i = n; i < lines.size(); ++i)
        lines[i]->setVisible(false);
    // A claimable box takes priority on the first fill, and the lowest index wins. With states 2,
    // 1, 1 the second box is selected and the guide effect is shown on the button.
    if (!is_select)
        for (size_t i = 0; i < n; ++i)
            if (boxs[i]->getState() == 1) {
                select(i, true);
                is_select = true;
                break;
            }
    const int64_t level = common::GameData::getInstance().getRoleLev();
    std::optional<int64_t> gap;
    const double fill = fillLength(level, thresholds, &gap);
    // At level 33 with thresholds 30 and 40 the gap is 7 and the hint says seven more levels.
    // nextStr is kept because onGoOrClaim shows the same sentence in its alert. Without a gap the
    // earlier text stays.
    if (gap) {
        nextStr = festival::fillMarks("再升%s级可领取下一份奖励", {std::to_string(*gap)});
        hint_label->setString(nextStr);
    }
    // Reached only if nothing was claimable. The first box in state 0 is taken, and if all are
    // claimed, pick stays 0 and the first box is shown. No guide is shown in either case.
    if (!is_select && n > 0) {
        size_t pick = 0;
        for (size_t i = 0; i < n; ++i)
            if (boxs[i]->getState() == 0) {
                pick = i;
                break;
            }
        select(pick, false);
        is_select = true;
    }
    bar_bg->setContentSize({std::max(track, 0.0), kBarHeight});
    common::sizeBar(*bar, {std::max(track, 0.0), kBarHeight});
    // The cap is needed because the minimum of 5 in fillLength is added to the part-step growth
    // and can carry the fill past a track of one step. With a track of 0 a division is impossible,
    // so a lone box shows either 100 or 0.
    bar->setPercent(track > 0 ? std::min(100.0, fill / track * 100) : (fill > 0 ? 100 : 0));
}

void PartnerComingPanel::updateGoods(int64_t missionId) {
    Value r = missionRecord(missionId);
    // An unknown mission leaves the rewards on screen as they are, since the old items are hidden
    // only after this check.
    if (!r.isTable()) return;
    for (const auto& c : items)
        c->setVisible(false);
    std::vector<Value> rewards;
    for (const char* list_name : {"item_list", "assets"})
        for (const Value& e : r[list_name].elements())
            if (e.isTable()) rewards.push_back(e);
    const double m = static_cast<double>(rewards.size());
    // Centres the row in the strip's width of 600, with items 74 wide and 20 apart. Three rewards
    // take 74 * 3 + 20 * 2 = 262, so the row starts at 169 and the items stand at 169, 263 and
    // 357.
    const double x0 = (600 - (74 * m + 20 * std::max(0.0, m - 1))) / 2;
    for (size_t k = 0; k < rewards.size(); ++k) {
        if (k >= items.size()) {
            auto c = common::AwardItem::New(rewardStrip);
            c->addDefaultTip();
            items.push_back(c);
        }
        const Value& e = rewards[k];
        // An entry may name its asset by text instead of by number. The code is looked up and
        // written over the name, because setData below reads column 1 as a number.
        if (!e[1].isNumber()) e.set(1, base::Config::get("AssetsEnToCode")[e[1].toText()]);
        auto& c = items[k];
        c->setVisible(true);
        c->setData(e[1].toInt(0), e[2].toInt(1));
        c->setPosition(x0 + 94 * static_cast<double>(k), 5);
        // Items are reused from mission to mission, so an effect left by the previous reward is
        // taken off before this one's flag is read.
        c->removeItemEffect();
        if (e[4].toInt(0) == 1) c->addItemEffect("E60542", true);
    }
}

void PartnerComingPanel::updateBoxState() {
    for (const auto& b : boxs)
        b->setSelectState(false);
}

void PartnerComingPanel::updateReceiveState(const Value& msg) {
    const int64_t code = msg["code"].toInt();
    if (code != 1 && code != 2) return;
    // The new state has to be stored before the next box is chosen. Otherwise the box just claimed
    // would still count as claimable and be selected again.
    for (const auto& b : boxs)
        if (b->getId() == msg["id"].toInt()) b->updateBoxRes(msg["state"].toInt(0));
    updateOwnGoods();
    showGuide(false);
    bool chosen = false;
    // The next claimable box is preferred, then the next one in state 0. After a claim that leaves
    // states 2, 2, 0, the third box is selected without the guide. If all are claimed, the
    // selection stays and the guide remains off. Hidden boxes are spare ones from a longer list
    // and are passed over.
    for (size_t i = 0; i < boxs.size() && !chosen; ++i)
        if (boxs[i]->getRoot()->isVisible() && boxs[i]->getState() == 1) {
            select(i, true);
            chosen = true;
        }
    for (size_t i = 0; i < boxs.size() && !chosen; ++i)
        if (boxs[i]->getRoot()->isVisible() && boxs[i]->getState() == 0) {
            select(i, false);
            chosen = true;
        }
    if (code == 2) ctrl->getData().setPartnerComingTipsType(1);
}

void PartnerComingPanel::onGoOrClaim() {
    if (!selectId) return;
    // If no box carries the selected id, the state stays 0 and the player gets the level-up offer
    // instead of a claim request.
    int64_t state = 0;
    for (const auto& b : boxs)
        if (b->getId() == *selectId) state = b->getState();
    if (state == 1) {
        // Nothing is changed on screen here; the box turns to claimed when updateReceiveState gets
        // the answer.
        ctrl->sender22001(*selectId);
    } else if (state == 2) {
        common::message(std::string("奖励已领取"));
    } else {
        common::CommonAlert::showLeftApply(
            nextStr, std::string("取消"),
            common::bindAlive(this,
                              [this](common::CommonAlert&) {
                                  // The window closes before the mission run starts, and the call
                                  // after close() uses no member of the panel.
                                  close();
                                  FeatureLinks::call("MissionCtrl.inteliRunMission");
                              }),
            std::string("前往升级"));
    }
}

void PartnerComingPanel::onBuy() {
    // The pack's price, read again at the tap from the table.
    const auto quote = []() -> std::optional<PaidRequests::Quote> {
        const Value price = base::Config::get("PartnerGainStatic")["price"];
        if (!price.isNumber()) return std::nullopt;
        return PaidRequests::Quote{price.toInt(0), {}};
    };
    // A pack whose price the table does not give is not offered for nothing.
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown || !PaidRequests::canShow(*shown, "the partner gift pack")) return;
    const Value price(shown->price);
    // The percent sign is doubled because this text passes through the formatter that fills in the
    // %s marks; the advert text in loadCallBack is not formatted there and has a single one.
    const std::string text = common::tipsFormat(
        "是否花费<div fontcolor=#00ff00>%s</div><img src='%s' scale=0.35 />领取礼包？\n\n<div  "
        "fontsize=22 fontcolor=#00ff00>快人一步招募诗剑仙！\n附送全属性+5%%及酷炫外装！</div>",
        {price, Value(common::PathTool::getCommonRes("gold"))});
    // The confirm step captures the controller pointer and the price by value, so sending the
    // request does not need the panel. Only the callback that runs onBuy again is tied to the
    // panel being alive.
    ActionCtrl* const c = ctrl;
    common::CommonAlert::showLeftApply(text, std::string("取消"),
                                       PaidRequests::onTap(
                                           *shown, quote,
                                           [c, price](const PaidRequests::Quote&) {
                                               // The money check comes first, so no request is
                                               // started when it answers no.
                                               if (common::isMoneyIn(1, price))
                                                   PaidRequests::getInstance().run(22005, [c] {
                                                       c->sender22005();
                                                       return true;
                                                   });
                                           },
                                           common::bindAlive(this, [this] { onBuy(); })),
                                       std::string("确定"));
}

void PartnerComingPanel::closeCallBack() {
    // This has to be worked out before boxs is cleared, since the states live in the boxes. One
    // unclaimed reward is enough for the activity icon to get its particle effect.
    const bool claimable =
        std::any_of(boxs.begin(), boxs.end(), [](const auto& b) { return b->getState() == 1; });
    if (claimable)
        if (const auto icon = ActivityCtrl::getInstance().getActivityItem("partner_coming"))
            icon->createParticle();
    is_select = false;
    selectId.reset();
    for (const auto& c : items)
        c->DeleteMe();
    items.clear();
    boxs.clear();
    lines.clear();
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
    // Clearing the handles leaves the destructor nothing to unbind a second time.
    evts_.clear();
    partner_model.reset();
    aptitude_skill.reset();
    if (bubble_paopao) bubble_paopao->DeleteMe();
    bubble_paopao.reset();
    guide.reset();
    guideShown = false;
    // Deleting the chest also takes away the advert's wait node, which is its child, so an advert
    // still pending does not appear after closing.
    for (auto* b : {&goBtn, &buyBtn, &forumBtn, &chest})
        if (*b) {
            (*b)->DeleteMe();
            b->reset();
        }
    // Level 15 is included: a player at 15 is sent back to the missions on closing, one at 16 is
    // not.
    if (common::GameData::getInstance().getRoleLev() <= 15)
        FeatureLinks::call("MissionCtrl.inteliRunMission");
}

}  // namespace game
