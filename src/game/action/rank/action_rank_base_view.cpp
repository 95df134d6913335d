/*
 * Common base of the ranking pages: it builds the top area with title, power figure, first-place
 * head, rules, countdown and button, and fills it from the holiday's summary. build runs the
 * set-up steps in order, after which updateAssetsRes and setLessTime supply the changing content.
 * Touching the head opens a role menu reached through feature links, and the button leads to a
 * local ranking. DeleteMe takes down the menu, the head, the button and the page root.
 */
#include "game/action/rank/action_rank_base_view.h"

#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/action_rank_head.h"
#include "game/action/rank/rank_tools.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Places within the top container, shared by createTopContainer and openRoleChat; y grows upwards,
// so kBarY = 22 is a line near the bottom edge.
constexpr double kTopH = 270, kBottomH = 270;
constexpr double kTitleX = 150, kTitleY = 190, kRankTitleY = 95;
constexpr double kPowerY = 40, kPowerScale = 0.8;
constexpr double kHeadX = 440, kHeadY = 150;
constexpr double kRuleX = 560, kRuleY = 250, kRuleW = 310;
constexpr double kBarY = 22, kTimeX = 560, kRankX = 20;
constexpr double kBtnW = 144, kBtnH = 54, kBtnFont = 22;
constexpr double kLabelSize = 20;
constexpr double kOperX = 300;

}  // namespace

ActionRankBaseView::ActionRankBaseView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t bid)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()),
      parent_wnd(std::move(parent)),
      holiday_bid(bid) {
    // A bid without a ranking entry leaves sec_holiday_bid at its initial value.
    if (const ActionRankConstant* rank = actionRankConstants(bid)) sec_holiday_bid = rank->linkBid;
}

ActionRankBaseView::~ActionRankBaseView() {
    // The root may already have gone with its parent, hence the check before it is detached.
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
}

engine::NodePtr ActionRankBaseView::rootWnd() const {
    return root_wnd;
}

void ActionRankBaseView::build() {
    initData();
    initView();
    registerEvents();
}

void ActionRankBaseView::initView() {
    const rank::PageFrame frame = rank::buildPageFrame(parent_wnd, "rank_page", kTopH, kBottomH);
    root_wnd = frame.root;
    top_container = frame.top;
    bottom_container = frame.bottom;
    // The top widgets are made before overrideView, so that step finds them and both containers in
    // place.
    createTopContainer();
    overrideView();
}

void ActionRankBaseView::createTopContainer() {
    title_image = common::createImage(top_container, "", kTitleX, kTitleY);
    title_image->setName("title_image");
    title_image->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            // title_item_ is set only while the image shows an item's icon; for a picture title it
            // is empty and a touch shows no tips.
            if (t == engine::Widget::TouchEventType::ENDED && title_item_)
                common::TipsHelp::showGoodsTips(*title_item_);
        }));
    rank_title =
        common::createSprite("", kTitleX, kRankTitleY, top_container, engine::Vec2{0.5, 0.5});
    rank_title->setName("rank_title");
    // The caption is anchored at its right edge (x = 110) and the number at its left edge (x =
    // 115), so the gap stays 5 and longer numbers grow to the right.
    power_label = common::createSprite(
        common::PathTool::getActionRes(std::string("txt_") + rank::kLang + "_action_zlj"),
        kTitleX - 40, kPowerY, top_container, engine::Vec2{1, 0.5});
    power_label->setName("power_label");
    const std::string atlas = common::PathTool::getNumberRes("num5");
    const engine::Size glyph = common::getNumberSize("num5");
    power_value = common::createTextAtlas(atlas, static_cast<int>(glyph.width),
                                          static_cast<int>(glyph.height), engine::Vec2{0, 0.5},
                                          kTitleX - 35, kPowerY, top_container);
    power_value->setName("power_value");
    power_value->setScale(kPowerScale);
    line = common::createSprite(common::PathTool::getActionRes("action_shine_line"), kTitleX,
                                kPowerY - 20, top_container, engine::Vec2{0.5, 0.5});
    rank_head1 = ActionRankHead::New(top_container);
    rank_head1->getRoot()->setName("rank_head1");
    rank_head1->setPosition(kHeadX, kHeadY);
    rank_head1->setRankNum(1);
    rank_head1->setDefaultState();
    rank_head1->addCallBack(common::bindAlive(this, [this](const Value& record) {
        // The head can report a touch without a player's record; only a table opens the menu.
        if (record.isTable()) openRoleChat(record);
    }));
    // Anchored at its top left corner, so longer rules grow downwards from y = 250.
    rule_str = common::createRichLabel(18, 302, {0, 1}, {kRuleX, kRuleY}, 4, 0, kRuleW);
    rule_str->setName("rule_str");
    top_container->addChild(rule_str);
    // Both time labels start at the same x; setTimeFormatString later moves time_label behind the
    // description.
    time_desc_label = common::createLabel(kLabelSize, config::ConfigColor::labelColor(302), {},
                                          kTimeX, kBarY, "", top_container, 2, {0, 0.5});
    time_desc_label->setName("time_desc_label");
    time_label = common::createLabel(kLabelSize, config::ConfigColor::labelColor(310), {}, kTimeX,
                                     kBarY, "", top_container, 2, {0, 0.5});
    time_label->setName("time_label");
    rank_label = rank::createOwnPlace(top_container, kRankX, kBarY, kLabelSize);
    rank_label->setName("rank_label");
    // Created without text, which updateBtnLabel supplies; x is taken from the container's width,
    // so the button keeps its distance of 90 from the right edge.
    btn = common::createButton(top_container, "", top_container->getContentSize().width - 90,
                               kBarY + 50, engine::Size{kBtnW, kBtnH},
                               common::PathTool::getBtnRes("btn1"), kBtnFont,
                               config::ConfigColor::labelColor(304));
    btn->getRoot()->setName("top_btn");
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onTopButton();
        }));
}

void ActionRankBaseView::updateBtnLabel() {
    if (!btn) return;
    if (const ActionRankConstant* rank = actionRankConstants(holiday_bid))
        btn->setBtnLabel(rank->btn_res);
}

void ActionRankBaseView::updateAssetsRes() {
    // Comes before the summary check because the button's text depends only on the ranking
    // constants and can be set even when no summary has arrived.
    updateBtnLabel();
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    if (!s || !top_container) return;
    // Both "0" and an empty string mean "not given". A title picture wins over an item icon, and
    // if neither is given the image and its touch state stay as they were.
    if (s->title2 != "0" && !s->title2.empty()) {
        const std::string name = rank::plainName(s->title2);
        common::updateImage(
            title_image, name.empty() ? std::string()
                                      : common::PathTool::getActionRes(
                                            std::string("txt_") + rank::kLang + "_title2_" + name));
        title_image->setTouchEnabled(false);
        // Forgets the item of an earlier summary, so that no tips for it remain behind a picture
        // title.
        title_item_.reset();
    } else if (s->ico != "0" && !s->ico.empty()) {
        // An ico that isn't a number gives an empty image with touch switched off.
        const auto item = rank::parseCount(s->ico);
        common::updateImage(title_image, item ? common::PathTool::getItemResByBid(*item) : "");
        title_item_ = item;
        title_image->setTouchEnabled(item.has_value());
    }
    const auto banner = rank::parseCount(s->top_banner);
    // Caption, number and line appear together and only for a positive number: "5000" shows 5000,
    // while "0" or text that can't be parsed hides all three.
    const bool showBanner = banner && *banner > 0;
    power_label->setVisible(showBanner);
    power_value->setVisible(showBanner);
    line->setVisible(showBanner);
    if (showBanner) power_value->setString(std::to_string(*banner));
    const std::string title = rank::plainName(s->title);
    common::loadSpriteTexture(
        rank_title, title.empty() ? std::string()
                                  : common::PathTool::getActionRes(
                                        std::string("txt_") + rank::kLang + "_ranktitle_" + title));
    rule_str->setString(s->rule_str);
}

void ActionRankBaseView::setLessTime(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    // The countdown holds the page weakly, so it doesn't keep a closed page alive; the callback
    // returns false once the page is gone.
    rank::startCountdown(time_label, seconds, [weak = common::weakSelf(this)](int64_t s) {
        const auto self = weak.lock();
        if (!self) return false;
        self->setTimeFormatString(s);
        return true;
    });
}

void ActionRankBaseView::setTimeFormatString(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    if (seconds > 0) {
        time_label->setString("活动结束剩余时间：" + common::TimeTool::GetTimeFormatDayII(seconds));
    } else {
        // The description is emptied before its width is read below, so the settled text is placed
        // without leaving room for the old wording.
        if (time_desc_label) time_desc_label->setString("");
        time_label->setString("排行活动已结算");
    }
    // The width is measured on every tick, since the description may change: one 100 wide at x =
    // 560 puts the time at 660.
    if (time_desc_label)
        time_label->setPositionX(time_desc_label->getPositionX() +
                                 time_desc_label->getContentSize().width);
}

void ActionRankBaseView::onTopButton() {
    const ActionRankConstant* rank = actionRankConstants(holiday_bid);
    // A ranking name without a local counterpart opens nothing, but the panel closes all the same.
    // The close comes last, after everything needed from this page has been read.
    if (rank)
        if (const auto id = rank::localRankOfName(rank->name)) rank::openLocalRank(*id);
    ctrl->closeActionRankPanel();
}

void ActionRankBaseView::openRoleChat(const Value& record) {
    // The menu is created on first use and then reused; oper_made also tells DeleteMe whether
    // there is a menu to take down.
    if (!oper_made) {
        oper_made = true;
        FeatureLinks::call("RankRoleOper.New", {});
        // The ranking menu's own entries; a ranking head names no guild.
        FeatureLinks::call("RankRoleOper.createBtn", {FeatureLinks::call("RankCtrl.getMenuCfg")});
        FeatureLinks::call("RankRoleOper.setGuildVisible", {Value(false)});
    }
    FeatureLinks::call("RankRoleOper.updateRoleData", {record});
    // The menu is positioned in world coordinates, so the point at x = 300 and half the page
    // height is converted from the root's own space.
    const engine::Vec2 at = root_wnd->convertToWorldSpace({kOperX, kHeight / 2});
    FeatureLinks::call("RankRoleOper.setPosition", {Value(at.x), Value(at.y)});
    // Each call flips the menu: a touch that finds it shown hides it, even though the record has
    // just been updated.
    oper_visible = !oper_visible;
    FeatureLinks::call("RankRoleOper.setVisible", {Value(oper_visible)});
}

void ActionRankBaseView::setVisible(bool flag) {
    if (root_wnd) root_wnd->setVisible(flag);
}

void ActionRankBaseView::DeleteMe() {
    // Runs first, while the head, the button and the root still exist for it to use.
    onDelete();
    if (oper_made) FeatureLinks::call("RankRoleOper.DeleteMe", {});
    // Clearing both flags keeps a second DeleteMe from deleting the menu again and makes a later
    // openRoleChat start with a new, hidden one.
    oper_made = oper_visible = false;
    rank_head1.reset();
    if (btn) btn->DeleteMe();
    btn.reset();
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
}

}  // namespace game
