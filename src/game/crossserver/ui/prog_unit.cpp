/*
 * Draws one server's row and turns its touches into a claim, a reward tip or a player menu. build
 * makes the widgets and their callbacks once; onDataUpdate then fills them from the server's data
 * and the step's config row. That call also stores step and leaderInfo, which the touch handlers
 * read later, so a row reacts to the data it was last given. The callbacks hold the row weakly and
 * do nothing once it is gone.
 */
#include "game/crossserver/ui/prog_unit.h"

#include "common/common_options.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/tips_format.h"
#include "engine/widgets/image_view.h"
#include "game/cross/cross_model.h"
#include "game/crossserver/cross_ctrl.h"
#include "game/crossserver/ui/cross_prog_consts.h"
#include "game/friend/friend_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

using cross_prog::awardList;

// The server number in digits with "fu" 13 after it, the first-kill line, progress and target
// with the help button 20 after the target's end, the claim button at the right.
using cross_prog::kDigitAtlas;
using cross_prog::kDigitStart;
constexpr double kNoX = 20;
constexpr double kNoY = 48;
constexpr double kFuGap = 13;
constexpr double kFinishX = 120;
constexpr double kTextX = 150;
constexpr double kKillY = 55;
constexpr double kKillWidth = 300;
constexpr double kTextFont = 20;
constexpr double kSmallFont = 18;
constexpr int64_t kTextColour = 302;
constexpr double kLowY = 15;
constexpr double kTargetX = 260;
constexpr double kHelpY = 22;
constexpr double kHelpGap = 20;
constexpr double kClaimX = 520;
constexpr double kClaimWidth = 120;
constexpr double kClaimHeight = 46;

}  // namespace

std::shared_ptr<ProgUnit> ProgUnit::New(const engine::NodePtr& parent) {
    // The shared pointer has to exist before build runs, because build calls shared_from_this,
    // which throws on an object that no shared_ptr owns yet. A constructor could not do this work.
    auto unit = std::make_shared<ProgUnit>();
    unit->build();
    if (parent) parent->addChild(unit->root);
    return unit;
}

void ProgUnit::build() {
    root = engine::Layout::create();
    root->setName("prog_unit");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    // The row owns these widgets and they own their callbacks, so a shared pointer captured below
    // would close a circle of owners and the row could not be freed.
    const std::weak_ptr<ProgUnit> weak = weak_from_this();
    // Glyph size and picture are looked up under the same atlas key and have to change together,
    // or the digits are cut at the wrong places.
    const engine::Size glyph = common::getNumberSize(kDigitAtlas);
    no_label = engine::TextAtlas::create("", PathTool::getNumberRes(kDigitAtlas),
                                         static_cast<int>(glyph.width),
                                         static_cast<int>(glyph.height), kDigitStart);
    no_label->setName("srv_no");
    no_label->setAnchorPoint({0, 0.5});
    no_label->setPosition({kNoX, kNoY});
    root->addChild(no_label);
    auto fu = common::createImage(root, PathTool::getTxtRes("fu"), kNoX, kNoY, {0, 0.5});
    fu->setName("fu");
    fu_image = fu;
    auto fin = common::createImage(root, PathTool::getTxtRes("finish"), kFinishX, kNoY);
    fin->setName("finish");
    finish_mark = fin;
    first_kill = common::createRichLabel(kTextFont, kTextColour, {0, 0.5}, {kTextX, kKillY}, 0, 0,
                                         kKillWidth);
    first_kill->setName("first_kill");
    root->addChild(first_kill);
    first_kill->addTouchLinkListener(
        [weak](const std::string&, const Value&, engine::Widget* layer) {
            auto self = weak.lock();
            if (self && layer) self->onLeader(layer->getTouchEndPosition());
        });
    prog_label = common::createLabel2(kSmallFont, kTextColour, {}, kTextX, kLowY, "", root);
    prog_label->setName("prog");
    target_label = common::createLabel2(kSmallFont, kTextColour, {}, kTargetX, kLowY, "", root);
    target_label->setName("target");
    auto help = common::createImage(root, PathTool::getCommonRes("tanhao2"), kTargetX, kHelpY);
    help->setName("help_btn");
    help->setTouchEnabled(true);
    help->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->onHelp(w->getTouchBeganPosition());
    });
    help_btn = help;
    claim_btn = common::createButton(root, "领取奖励", kClaimX, kHeight / 2,
                                     engine::Size{kClaimWidth, kClaimHeight},
                                     PathTool::getBtnRes("btn2"), kTextFont);
    claim_btn->getRoot()->setName("claim_btn");
    claim_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onClaim();
    });
}

void ProgUnit::onDataUpdate(const Value& data, const std::string& no, int64_t forStep) {
    step = forStep;
    no_label->setString(no);
    // Has to follow setString, as it reads the new width: digits 40 wide put the image at 20 + 40
    // + 13 = 73.
    fu_image->setPositionX(kNoX + no_label->getContentSize().width + kFuGap);
    finish_mark->setVisible(data["status"].toInt(0) == 1);
    const CrossModel& model = CrossModel::getInstance();
    // A missing can_reward reads as 0, so the button is grey unless the data says 1. Whether it is
    // visible at all is a separate test on the row's srv_id.
    claim_btn->setGrayAndUnClick(data["can_reward"].toInt(0) != 1);
    claim_btn->setVisible(model.isTheSame(data["srv_id"].toText()));
    const Value& roles = data["role_list"];
    if (roles.isTable() && roles.size() > 0) {
        // Value tables count from 1, so this is the first entry. It is kept for onLeader, which
        // runs later, when the name is touched.
        leaderInfo = roles[1];
        // A player's name: shown as text inside the link, never as markup.
        first_kill->setString(
            "首杀队伍：" +
            common::tipsFormat("<div fontcolor=#00ff00 fontsize=20 click=''>%s</div>",
                               {Value(common::escapeRichText(roles[1]["name"].toText()))}));
    } else {
        // Forgets the former leader, so a row refilled for a server without a team can't open the
        // menu of the last one.
        leaderInfo = Value();
        first_kill->setString("首杀队伍：<div fontcolor=#666666 fontsize=20>暂无</div>");
    }
    const Value row = model.getCurMergConf(forStep);
    // A val of 3 with a tar_val of 10 reads "3/10"; a missing val counts as 0.
    prog_label->setString(data["val"].toText("0") + "/" + std::to_string(row["tar_val"].toInt(0)));
    target_label->setString(row["first_desc"].toText());
    // Measured after the new text is set: for a text 100 wide the button goes to 260 + 100 + 20 =
    // 380.
    help_btn->setPositionX(target_label->getPositionX() + target_label->getContentSize().width +
                           kHelpGap);
}

void ProgUnit::onClaim() {
    // step is 0 until the first onDataUpdate, so an unfilled row sends nothing. The request
    // carries the step alone, not the server.
    if (step > 0) CrossCtrl::getInstance().send18401(step);
}

void ProgUnit::onHelp(const engine::Vec2& at) {
    // Looks the config up afresh by the stored step; a step without first_items shows no tip.
    const Value row = CrossModel::getInstance().getCurMergConf(step);
    const Value& items = row["first_items"];
    if (!items.isTable() || items.size() == 0) return;
    common::CommonTipsManager::getInstance().showCrossAwardTips(awardList(items),
                                                                Value("首杀队伍奖励"), at, 6);
}

void ProgUnit::onLeader(const engine::Vec2& at) {
    if (!leaderInfo.isTable()) return;
    const std::string srv = leaderInfo["srv_id"].toText();
    const int64_t rid = leaderInfo["rid"].toInt(0);
    if (common::GameData::getInstance().isMyself(rid, srv)) return;
    const bool friendOf = FriendCtrl::getInstance().isFriend(srv, rid);
    // Option 5 is offered only for players who aren't friends yet; the other options keep their
    // order in both lists.
    common::CommonOptions::getInstance().showByTable(
        friendOf ? std::vector<int64_t>{6, 11} : std::vector<int64_t>{6, 5, 11}, at, leaderInfo);
}

}  // namespace game
