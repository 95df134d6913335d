/*
 * Builds the frame of an event page and fills its upper part from two records. The holiday
 * summary, looked up by holiday_bid, gives the pictures, the rule text and the panel button; the
 * detail record handed to setDataVo gives the keyword extras and the time line. The time line is
 * either a fixed text or a countdown, and both write the same two labels, so the fixed text has to
 * stop the countdown first. Callbacks that reach into the page go through bindAlive, and the
 * others capture no page pointer.
 */
#include "game/action/view/action_base_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/countdown.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/split.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTopWidth = 877;
constexpr double kTopHeight = 169;
constexpr double kTopX = 5;
// The top part hangs from its upper edge, so it covers y 555 down to 555 - 169 = 386.
constexpr double kTopY = 555;
constexpr double kBottomHeight = 380;
constexpr double kBottomY = 3;
constexpr double kLabelSize = 18;
constexpr double kTitleX = 8, kTitleY = 150;
constexpr double kTimeX = 16, kTimeY = 75;
constexpr double kRuleX = 16, kRuleY = 38;
constexpr double kJumpW = 116, kJumpH = 46, kJumpX = 785, kJumpY = 32, kJumpFont = 20;
constexpr double kTipsInset = 40;
// DeleteMe stops the countdown by this tag, so it must be the one setLessTime starts it with.
constexpr int kCountdownTag = 17121;
using action_view::kLang;

// Also serves as a marker: setTimeFormatString compares the caption with this text to see whether
// the caption has to be put back.
constexpr const char* kTimeLeft = "活动剩余时间：";
constexpr const char* kTimeFixed = "活动时间：";
constexpr const char* kEnded = "活动已结束";

using action_view::palette;

// The anchor is the top left corner, so a label's position is its upper edge and longer text grows
// to the right and down.
std::shared_ptr<base::SizedLabel> label(const engine::NodePtr& parent, int64_t colour,
                                        const std::string& text, const char* name) {
    auto l = common::createLabel(kLabelSize, palette(colour), {}, {}, {}, text, parent);
    l->setAnchorPoint({0, 1});
    l->setName(name);
    return l;
}

using action_view::link;

// Goes through the singleton and not through a page, so the button actions can call it without
// capturing one.
void closeEventWindow() {
    ActionCtrl::getInstance().closePanel();
}

// The jump keywords of client_reward: label and what the button does.
struct JumpKeyword {
    const char* keyword;
    const char* label;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*action)();
};
// Matched against the whole keyword, not a part of it. The actions only open their target;
// applyClientReward adds the closing of the event window after them.
const JumpKeyword kJumpKeywords[] = {
    {"flower_rank", "宝贝排行榜",
     [] {
         link("RankCtrl.openMainView", {Value("LocalRank"), Value(403)});
     }},
    {"qingsheng_rank", "情圣排行榜",
     [] {
         link("RankCtrl.openMainView", {Value("LocalRank"), Value(404)});
     }},
    {"jubaopeng", "聚宝盆", [] { link("JubaopenModel.openView"); }},
    {"chongzhi", "充值", [] { link("ChongzhiCtrl.openChongzhiPanel"); }},
    {"halo_jie", "光环进阶",
     [] {
         link("RoleCtrl.openRoleHeroPanel", {Value("shinering"), Value("state")});
     }},
};

}  // namespace

// A null ctrl falls back to the singleton, so the member can be used without a check. Nothing is
// built here.
ActionBaseView::ActionBaseView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                               std::vector<HolidaySummary> ranks_list)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()),
      parent_wnd(std::move(parent_wnd)),
      holiday_bid(holiday_bid),
      ranks_list(std::move(ranks_list)) {}

// A virtual call from a destructor reaches this class's own DeleteMe, not an override in a derived
// page. It may be the second run after an explicit call, which is why DeleteMe resets what it has
// released.
ActionBaseView::~ActionBaseView() {
    DeleteMe();
}

// The order matters to derived pages: initData can prepare what overrideView reads during
// initView, and registerEvents comes last, when the nodes its handlers may touch exist.
void ActionBaseView::build() {
    initData();
    initView();
    registerEvents();
}

void ActionBaseView::initView() {
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    // Set before the containers are made, because createTopContainer uses it as the parent.
    root_wnd = root;
    common::createImage(root, common::PathTool::getActionRes("action_page_bg"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getCommonRes("shade_top"), size.width / 2,
                        size.height, {0.5, 1});
    common::createImage(root, common::PathTool::getCommonRes("shade_bottom"), size.width / 2, 0,
                        {0.5, 0});
    createTopContainer();
    bottom_container =
        common::createLayout(root, 0, kBottomY, engine::Size{size.width, kBottomHeight});
    bottom_container->setName("bottom_container");
    // Comes last, so a derived page finds the top part and the empty bottom container ready to
    // fill.
    overrideView();
}

// Makes the pictures and labels empty at their places; updateTopPart at the end gives them their
// content from the summary.
void ActionBaseView::createTopContainer() {
    top_container =
        common::createLayout(root_wnd, kTopX, kTopY, engine::Size{kTopWidth, kTopHeight}, 0, 1);
    top_container->setName("top_container");
    action_top_bg = common::createImage(top_container, "", kTopWidth / 2, kTopHeight / 2);
    action_top_bg->setName("action_top_bg");
    action_title = common::createImage(top_container, "", kTitleX, kTitleY, {0, 1});
    action_title->setName("action_title");
    time_desc_label = label(top_container, 302, kTimeLeft, "time_desc_label");
    time_desc_label->setPosition(kTimeX, kTimeY);
    time_label = label(top_container, 310, "", "time_label");
    // Places the time behind the caption. The place depends on the caption's text, so this is
    // repeated wherever a new caption is set.
    common::appendToTarget(time_desc_label, time_label);
    contentLbl = label(top_container, 302, "活动内容：", "contentLbl");
    contentLbl->setPosition(kRuleX, kRuleY);
    rule_label = label(top_container, 309, "", "rule_label");
    common::appendToTarget(contentLbl, rule_label);

    // An event without a summary gets no button here, and neither does a panel type outside these
    // four. Type 4 fills the rank_btn slot, the others chong_btn. Type 10 is the one that leaves
    // the event window open after the jump.
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid)) {
        switch (s->panel_type) {
            case 4:
                makeJumpButton(rank_btn, "查看排行榜", [] {
                    link("AchieveCtrl.openView", {Value(1)});
                    closeEventWindow();
                });
                rank_btn_from_type_ = true;
                break;
            case 6:
                makeJumpButton(chong_btn, "充值", [] {
                    link("ChongzhiCtrl.openChongzhiPanel", {Value("chongzhi"), Value("VIP")});
                    closeEventWindow();
                });
                break;
            case 10:
                makeJumpButton(chong_btn, "每日充值", [] { link("RechargeDailyCtrl.openView"); });
                break;
            case 11:
                makeJumpButton(chong_btn, "首充壕礼", [] {
                    link("InvestCtrl.openInvestPanel", {Value(true)});
                    closeEventWindow();
                });
                break;
            default:
                break;
        }
    }
    updateTopPart();
}

// Which member the slot refers to decides the rest: rank_btn keeps its action in rank_action_ and
// looks it up at each click, while for the other slot the click handler owns the action itself.
void ActionBaseView::makeJumpButton(std::shared_ptr<common::CustomButton>& slot,
                                    const std::string& text, std::function<void()> action) {
    slot = common::createButton(top_container, text, kJumpX, kJumpY, engine::Size{kJumpW, kJumpH},
                                common::PathTool::getBtnRes("btn1"), kJumpFont, palette(304));
    slot->getRoot()->setName(&slot == &rank_btn ? "rank_btn" : "chong_btn");
    std::function<void()>* stored = &slot == &rank_btn ? &rank_action_ : nullptr;
    if (stored) *stored = std::move(action);
    // The action has already been moved into rank_action_ when stored is set, so it may be moved
    // from only in the second branch.
    const auto run = stored ? std::function<void()>(common::bindAlive(this,
                                                                      [this] {
                                                                          if (rank_action_)
                                                                              rank_action_();
                                                                      }))
                            : std::move(action);
    slot->addTouchEventListener([run](engine::Button*, common::CustomButton::TouchType type) {
        // The listener also hears the other touch phases; acting on ENDED alone gives one jump per
        // tap.
        if (type == common::CustomButton::TouchType::ENDED) run();
    });
}

// Without a summary the top part stays as it is. The picture names are put together from the
// summary: a top_banner of "5" loads "top_banner_5".
void ActionBaseView::updateTopPart() {
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    if (!s) return;
    common::updateImage(action_top_bg,
                        common::PathTool::getActionRes("top_banner_" + s->top_banner),
                        kTopWidth / 2, kTopHeight / 2);
    common::updateImage(
        action_title,
        common::PathTool::getActionRes(std::string("txt_") + kLang + "_title2_" + s->title2),
        kTitleX, kTitleY, {0, 1});
    rule_label->setString(s->rule_str);
}

// A missing record or a page whose root is gone changes nothing. The keyword is applied first,
// because the fixed time text below returns early.
void ActionBaseView::setDataVo(const HolidayDetailPtr& record) {
    if (!record || !engine::isLive(root_wnd)) return;
    if (!record->client_reward.empty()) applyClientReward(record->client_reward);
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    if (s && !s->time_str.empty()) {
        if (!time_label || !time_desc_label) return;
        // A countdown left running would write over the fixed text at its next step.
        countdown_.stop();
        time_desc_label->setString(kTimeFixed);
        common::appendToTarget(time_desc_label, time_label);
        time_label->setString(s->time_str);
        return;
    }
    setLessTime(record->secondsLeft());
}

// Handles three kinds of keyword: an exact entry of the jump table, a text containing "useGoods"
// with an item id behind a bar, and three score words that get a tips button.
void ActionBaseView::applyClientReward(const std::string& keyword) {
    // A page that builds its own layout without the top part takes no top buttons.
    if (!engine::isLive(top_container)) return;
    const auto jump = std::find_if(std::begin(kJumpKeywords), std::end(kJumpKeywords),
                                   [&](const JumpKeyword& k) { return keyword == k.keyword; });
    if (jump != std::end(kJumpKeywords)) {
        if (!rank_btn) {
            const auto action = jump->action;
            makeJumpButton(rank_btn, jump->label, [action] {
                action();
                closeEventWindow();
            });
        } else {
            rank_btn->setBtnLabel(jump->label);
        }
    } else if (keyword.find("useGoods") != std::string::npos) {
        const std::vector<std::string> pieces = common::Split(keyword, "|");
        std::optional<int64_t> item;
        if (pieces.size() >= 2) {
            int64_t bid = 0;
            const std::string& t = pieces[1];
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), bid);
            // The whole piece must be a number: "useGoods|1203" gives item 1203, while
            // "useGoods|12a" or a missing second piece gives none and no label is shown.
            if (ec == std::errc() && end == t.data() + t.size()) item = bid;
        }
        if (item && *item > 0) {
            if (!useGoods_label) {
                useGoods_label = common::createRichLabel(kLabelSize, 310, {0, 0.5});
                useGoods_label->setName("useGoods_label");
                top_container->addChild(useGoods_label);
                const int64_t bid = *item;
                useGoods_label->addTouchLinkListener(
                    [bid](const std::string&, const Value&, const auto&...) {
                        common::TipsHelp::showGoodsTips(bid);
                    },
                    {"tips"});
            }
            // Read again at each call, so a new detail record also brings the count in the bag up
            // to date.
            const int64_t count =
                BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(*item);
            useGoods_label->setString(common::StringFormat(
                "<div click=tips>(可优先使用 {0} <img src='{1}' scale=0.45 />)</div>",
                {Value(count), Value(common::PathTool::getItemResByBid(*item))}));
            // The rule label is placed by its top left corner and this one by the middle of its
            // left edge, hence the half height. A rule label at (100, 38) of size 200 by 20 puts
            // it at (300, 32).
            const engine::Vec2 p = rule_label->getPosition();
            useGoods_label->setPosition(p.x + rule_label->getContentSize().width,
                                        p.y - rule_label->getContentSize().height / 2 + 4);
        }
    }
    if (keyword == "wabaojifen" || keyword == "equipStrengthScore" ||
        keyword == "partnerXisuiScore") {
        if (!tips_btn) {
            tips_btn =
                common::CustomButton::New(top_container, common::PathTool::getCommonRes("tanhao2"));
            tips_btn->getRoot()->setName("tips_btn");
            // Measured from the top right corner: 877 - 40 = 837 and 169 - 40 = 129.
            tips_btn->setPosition(kTopWidth - kTipsInset, kTopHeight - kTipsInset);
        }
        tips_btn->addTouchEventListener(common::bindAlive(
            this, [this, keyword](engine::Button*, common::CustomButton::TouchType type) {
                if (type == common::CustomButton::TouchType::ENDED) showKeywordTips(keyword);
            }));
    }
}

void ActionBaseView::showKeywordTips(const std::string& keyword) {
    if (!tips_btn || !tips_btn->getRoot()) return;
    const engine::Size size = tips_btn->getSize();
    // The tips are placed in world coordinates, so the point is converted from the button's own
    // space.
    const engine::Vec2 at =
        tips_btn->getRoot()->convertToWorldSpace({-size.width / 2, -size.height / 2});
    auto& tips = common::CommonTipsManager::getInstance();
    if (keyword == "wabaojifen") {
        const std::string a = config::ConfigColor::tranformC3bTostr(309);
        const std::string b = config::ConfigColor::tranformC3bTostr(310);
        tips.showCommonTipsII(
            common::StringFormat(
                "<div><div fontcolor={0}>说明：</div>\n使用<div fontcolor={1}>藏宝图*1"
                "</div>  =  挖宝次数*<div fontcolor={1}>1</div>\n使用<div "
                "fontcolor={1}>山水玄机图*1</div>  =  挖宝次数*<div "
                "fontcolor={1}>10</div></div>",
                {Value(a), Value(b)}),
            at);
    } else if (keyword == "equipStrengthScore") {
        tips.showIntensifyRankTips(at);
    } else {
        // The caller passes three keywords only, so this branch is partnerXisuiScore. The constant
        // may be a row with a "val" field or the bare text, and both are accepted.
        const Value row = config::worldTable("RegressConstant")["regress_partner_score_tips"];
        tips.showCommonTipsII(row.isTable() ? row["val"].toText() : row.toText(), at);
    }
}

void ActionBaseView::setLessTime(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    // Counts on the label itself: it ends with the label and goes on while the page is hidden.
    const auto show = common::bindAlive(this, [this](int64_t left) { setTimeFormatString(left); });
    // The countdown runs to a fixed server time, not for a number of steps: 60 seconds started at
    // 1000 end at 1060. The last callback shows the ended text for a start of zero or less; after
    // a positive start it does nothing.
    countdown_.run(time_label, kCountdownTag, common::TimeTool::serverNow() + seconds, show,
                   [show, seconds] {
                       if (seconds <= 0) show(0);
                   });
}

// Zero and negative values both mean the event has ended. It is virtual, so a derived page can
// show the same countdown in its own way.
void ActionBaseView::setTimeFormatString(int64_t seconds) {
    if (!engine::isLive(time_label) || !time_desc_label) return;
    if (seconds > 0) {
        // The next round of an event that ended: its caption comes back before the time.
        if (time_desc_label->getString() != kTimeLeft) {
            time_desc_label->setString(kTimeLeft);
            common::appendToTarget(time_desc_label, time_label);
        }
        time_label->setString(common::TimeTool::GetTimeFormatDayII(seconds));
        return;
    }
    time_label->setString(kEnded);
    time_desc_label->setString("");
    // The caption is empty now, so the ended text moves to the caption's place; appendToTarget
    // above moves it back when time is left again.
    time_label->setPosition(time_desc_label->getPosition());
}

// Needs holiday_vo and scroll_view from the derived page and does nothing without them. Only the
// first claimable goal counts: if it is one of the first two, the list stays where it is, even
// when later goals can be claimed too.
void ActionBaseView::scrollToButton() {
    if (!holiday_vo || !scroll_view) return;
    const auto& aims = holiday_vo->aim_list;
    for (size_t i = 0; i < aims.size(); ++i) {
        if (aims[i].status != ActionGoalStatus::CLAIMABLE) continue;
        const size_t position = i + 1;
        if (position < 3) return;
        // The position counts from 1, so the fourth of ten goals scrolls to 40 percent, the third
        // of seven to 42 after rounding down, and the last one to 100.
        const double percent = std::min(
            std::floor(static_cast<double>(position) / static_cast<double>(aims.size()) * 100),
            100.0);
        scroll_view->scrollToPercentVertical(percent, 0.1, true);
        return;
    }
}

void ActionBaseView::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

void ActionBaseView::DeleteMe() {
    // The countdown calls back into the page: it stops before the page goes.
    if (time_label) time_label->stopAllActionsByTag(kCountdownTag);
    for (auto* b : {&rank_btn, &chong_btn, &tips_btn})
        if (*b) (*b)->DeleteMe();
    rank_btn.reset();
    chong_btn.reset();
    tips_btn.reset();
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
    // With the root gone, later calls of setDataVo and setVisible end at their live check.
    root_wnd.reset();
}

}  // namespace game
