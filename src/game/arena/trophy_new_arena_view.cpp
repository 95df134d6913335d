/*
 * Builds and refreshes the arena challenge page. New() creates the object and lays out both halves
 * once; afterwards setData() pushes an arena state into the existing labels, opponent rows and
 * report list. Reports are paged: setReportData() resets the paging and shows the first page, and
 * createOnePageItem() adds another whenever the list is scrolled to its bottom. The laying_out_
 * flag keeps the list's own resizing from being taken for such a scroll. The page is kept alive by
 * its root node, so callbacks that need it hold it weakly.
 */
#include "game/arena/trophy_new_arena_view.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/arena/trophy_arena_ctrl.h"

namespace game {

namespace {

using engine::NodePtr;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// The left half.
constexpr double kLeftMid = 250;
constexpr double kRoleX = 120;
constexpr double kRoleY = 420;
constexpr double kCupStripY = 520;
constexpr double kCupStripWidth = 299;
constexpr double kCupStripHeight = 73;
constexpr double kCupFont = 22;
constexpr double kCupIconScale = 0.45;
constexpr double kFieldX = 250;
constexpr double kFameY = 455;
constexpr double kTimesY = 410;
constexpr double kFieldFont = 20;
constexpr double kFrameWidth = 105;
constexpr double kFrameHeight = 32;
constexpr double kFieldIconScale = 0.35;
constexpr double kNewArenaViewBoxX = 330;
constexpr double kNewArenaViewBoxY = 330;
constexpr double kBoxCaptionFont = 18;
constexpr int64_t kBoxCaptionColor = 309;
constexpr double kRuleX = 440;
constexpr double kRuleScale = 0.8;
constexpr double kButtonStripY = 230;
constexpr double kButtonStripWidth = 480;
constexpr double kButtonStripHeight = 106;
constexpr double kNoticeY = 165;
constexpr double kLineY = 150;
constexpr double kListX = 10;
// With a height of 110 the list ends at y 135, just below the separator line at 150.
constexpr double kListY = 25;
// Half of kListWidth (480 / 2): report rows are placed at the middle of the list.
constexpr double kRowX = 240;
constexpr double kRowGap = 4;
// The right half.
constexpr double kPanelX = 493;
// The panel leaves 21 free above and below (21 + 548 + 21 = 590) and 10 on the right (493 + 557 =
// 1050 of 1060). A change of one number needs the others checked.
constexpr double kPanelY = 21;
constexpr double kPanelWidth = 557;
constexpr double kPanelHeight = 548;
// An opponent row is 101 high, so a step of 108 leaves a gap of 7 between rows.
constexpr double kRowStep = 108;

constexpr double kNewArenaViewTipsFont = 20;
constexpr double kNewArenaViewTipsSeconds = 10;
constexpr double kNewArenaViewGuideDelay = 0.1;

// A text-image button of the strip.
std::shared_ptr<common::CustomButton> textButton(const NodePtr& parent, const char* face, double x,
                                                 double y, std::function<void()> fn) {
    // The face is part of the image name, after kLang, so a new face needs an image under that
    // name. The same string becomes the node's name.
    auto b = common::CustomButton::New(
        parent,
        common::PathTool::getTxtRes(std::string("txt_") + common::PathTool::kLang + "_" + face));
    b->setPosition(x, y);
    b->getRoot()->setName(face);
    b->addTouchEventListener([fn = std::move(fn)](engine::Button*, TouchType type) {
        // Acts on the release alone; the other touch phases pass without effect.
        if (type == TouchType::ENDED) fn();
    });
    return b;
}

}  // namespace

// The amounts in the text are fixed words, not read from any configuration, so a change of the
// rules has to be repeated here. The leading std::string is needed because + cannot join two plain
// literals.
std::string TrophyNewArenaView::rulesText() {
    return std::string("<div fontcolor=#FFE747>竞技场说明：\n</div>") +
           "1.主动挑战，<div fontcolor=#00FF00>战胜</div>可获得杯数，<div "
           "fontcolor=#00FF00>战败</div>不会损失杯数；\n" +
           "2.挑战胜利可获得<div fontcolor=#00FF00>5点声望</div>，失败奖励<div "
           "fontcolor=#00FF00>3点声望</div>；\n" +
           "3.每天<div fontcolor=#00FF00>0点</div>根据排名获得的声望，声望可兑换<div "
           "fontcolor=#00FF00>藏宝图</div>等级奖励；\n" +
           "4.每天必须<div fontcolor=#00FF00>挑战5场</div>才能获得排名奖励；\n" +
           "5.排名前50名的玩家将会化身为神秘高手，不显示头像、名称和奖杯数量；\n" + "\n" +
           "<div fontcolor=#FFE747>星魂宝盒：\n</div>" +
           "1.竞技场对手根据实力，会拥有<div fontcolor=#00FF00>1个或2个星魂</div>\n" +
           "2.<div fontcolor=#00FF00>战胜</div>对手可获得相应数量的星魂，<div "
           "fontcolor=#00FF00>战败</div>就不会获得星魂！\n" +
           "3.集齐星魂可开启<div fontcolor=#00FF00>星魂宝盒</div>获得丰富奖励！";
}

void TrophyNewArenaView::sortOpponents(std::vector<TrophyOpponent>& opponents) {
    // Rows of 300 trophies at level 20, 500 at level 10 and 300 at level 35 come out as 500, 300
    // at level 35, 300 at level 20. Both comparisons must stay strict, since the sort requires
    // that an element never ranks before its equal.
    std::stable_sort(opponents.begin(), opponents.end(),
                     [](const TrophyOpponent& a, const TrophyOpponent& b) {
                         if (a.trophy != b.trophy) return a.trophy > b.trophy;
                         return a.lev > b.lev;
                     });
}

std::shared_ptr<TrophyNewArenaView> TrophyNewArenaView::New(const NodePtr& parent, double x,
                                                            double y) {
    // Building is a separate step because build() calls shared_from_this(), which works only once
    // a shared_ptr owns the object; the constructor would be too early.
    auto self = std::make_shared<TrophyNewArenaView>();
    self->build(parent, x, y);
    return self;
}

void TrophyNewArenaView::build(const NodePtr& parent, double x, double y) {
    root = engine::Node::create();
    root->setName("TrophyNewArenaView");
    root->setContentSize({kWidth, kHeight});
    root->setPosition(x, y);
    // Ties the page's life to its root, so a caller may drop the returned pointer while the root
    // lives. A strong pointer to the page inside one of the root's own callbacks would keep both
    // from ever being freed.
    common::keepAliveWith(root, shared_from_this());
    // Without a live parent the page is still built in full, but its root stays detached and the
    // host has to add it.
    if (engine::isLive(parent)) parent->addChild(root);

    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_1"));
    bg->setContentSize({kWidth, kHeight});
    bg->setAnchorPoint({0, 0});
    root->addChild(bg);
    auto band = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian10"));
    band->setContentSize({kWidth - 10, 16});
    band->setAnchorPoint({0.5, 1});
    band->setPosition(kWidth / 2, kHeight);
    root->addChild(band);
    buildLeft();
    buildRight();
}

// Puts a caption, a framed value and an optional icon on one line and returns the value label,
// which is the one part that changes later.
base::SizedLabelPtr TrophyNewArenaView::createMyLabel(const NodePtr& parent,
                                                      const std::string& title, double x, double y,
                                                      const std::string& icon) {
    auto caption = common::HeroTool::createLabel(kFieldFont, 302, x, y);
    caption->setAnchorPoint({0, 0.5});
    caption->setString(title);
    parent->addChild(caption);
    // Measured after the caption has its text: a caption 80 wide at x 250 puts the frame at 340.
    const double frameX = x + caption->getContentSize().width + 10;
    auto frame = common::createScale9Sprite(common::PathTool::getBgRes("bg_59"));
    frame->setContentSize({kFrameWidth, kFrameHeight});
    frame->setAnchorPoint({0, 0.5});
    frame->setPosition(frameX, y);
    parent->addChild(frame);
    auto value = common::HeroTool::createLabel(kFieldFont, 301);
    value->setAnchorPoint({0.5, 0.5});
    value->setPosition(kFrameWidth / 2, kFrameHeight / 2);
    // A placeholder until setSelfData() writes the real number.
    value->setString("100");
    frame->addChild(value);
    // An empty name means no icon, as for the challenge count.
    if (!icon.empty()) {
        auto image = common::createSpriteII(common::PathTool::getCommonRes(icon));
        image->setScale(kFieldIconScale);
        image->setAnchorPoint({1, 0.5});
        image->setPosition(kFrameWidth - 2, kFrameHeight / 2);
        frame->addChild(image);
    }
    return value;
}

void TrophyNewArenaView::buildLeft() {
    const std::weak_ptr<TrophyNewArenaView> weak = weak_from_this();
    const Value role = common::GameData::getInstance().getRoleVo();
    // Sex 1 and career 3 give arena_girl_bg_1_3; missing fields fall back to 0 and 1. The picture
    // is chosen once, so a later change of the role does not reach it.
    const std::string figure = common::StringFormat(
        "arena_girl_bg_{0}_{1}", {Value(role["sex"].toInt(0)), Value(role["career"].toInt(1))});
    auto picture = common::createSpriteII(common::PathTool::getArenaRes(figure));
    picture->setName("role_picture");
    picture->setPosition(kRoleX, kRoleY);
    root->addChild(picture);

    auto strip = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian4"));
    strip->setContentSize({kCupStripWidth, kCupStripHeight});
    strip->setPosition(kLeftMid + 50, kCupStripY);
    root->addChild(strip);
    auto caption = common::HeroTool::createLabel(kCupFont, 302, 30, kCupStripHeight / 2);
    caption->setAnchorPoint({0, 0.5});
    caption->setString("我的杯数：");
    strip->addChild(caption);
    // Starts where the caption ends, so the caption's text must be set before its width is read
    // here.
    trophyCupLabel = common::HeroTool::createLabel(
        kCupFont, 301, 30 + caption->getContentSize().width, kCupStripHeight / 2);
    trophyCupLabel->setName("trophyCupLabel");
    trophyCupLabel->setAnchorPoint({0, 0.5});
    strip->addChild(trophyCupLabel);
    // Gets no position here: it follows the width of the trophy number, which setSelfData() knows.
    trophyCupIcon = common::createSpriteII(common::PathTool::getCommonRes("trophy"));
    trophyCupIcon->setScale(kCupIconScale);
    trophyCupIcon->setAnchorPoint({0, 0.5});
    strip->addChild(trophyCupIcon);

    myArenaCent = createMyLabel(root, "我的声望", kFieldX, kFameY, "arena_cent");
    myArenaCent->setName("myArenaCent");
    myChallengeNum = createMyLabel(root, "挑战次数", kFieldX, kTimesY, "");
    myChallengeNum->setName("myChallengeNum");

    box = TrophyArenaBox::create();
    box->setName("box");
    box->bg->setVisible(false);
    box->setTouchBox();
    box->setAnchorPoint({0.5, 0.5});
    box->setPosition(kNewArenaViewBoxX, kNewArenaViewBoxY);
    root->addChild(box);
    // A first draw, so the box does not wait for the first onBoxUpdate().
    box->onDataUpdate();
    auto boxCaption = common::HeroTool::createLabel(kBoxCaptionFont, kBoxCaptionColor);
    boxCaption->setString("星魂宝盒");
    boxCaption->setAnchorPoint({0.5, 0.5});
    // Box coordinates start at its foot, so -10 hangs the caption just below it.
    boxCaption->setPosition(box->getContentSize().width / 2, -10);
    box->addChild(boxCaption);

    rule_btn = common::CustomButton::New(root, common::PathTool::getCommonRes("tanhao2"));
    rule_btn->setScale(kRuleScale);
    rule_btn->setPosition(kRuleX, kNewArenaViewBoxY);
    rule_btn->getRoot()->setName("rule_btn");
    rule_btn->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->showRules();
    });

    auto buttons = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian11"));
    buttons->setContentSize({kButtonStripWidth, kButtonStripHeight});
    buttons->setPosition(kLeftMid, kButtonStripY);
    root->addChild(buttons);
    // Four equal cells of 480 / 4 = 120, with the buttons at their centres: 60, 180, 300 and 420.
    const double step = kButtonStripWidth / 4;
    const double y = kButtonStripHeight / 2;
    // The tap only sends the request; the rows change when new opponents are handed to
    // setEnemyData().
    refresh_btn = textButton(buttons, "shuaxinbtn", step * 0.5, y,
                             [] { TrophyArenaCtrl::getInstance().send_11305(); });
    // This button and the next two reach other features by a registered name, which spares the
    // page their headers. A misspelt name is not caught by the compiler.
    form_btn = textButton(buttons, "buzhenbtn", step * 1.5, y, [] {
        base::FeatureLinks::call("HeroEquipCtrl.openMainPanel", {Value("FORM")});
    });
    shop_btn = textButton(buttons, "shangdianbtn", step * 2.5, y,
                          [] { base::FeatureLinks::call("ShopCtrl.openView", {Value("HONOR")}); });
    rank_btn = textButton(buttons, "paimingjianli", step * 3.5, y, [] {
        base::FeatureLinks::call("RankCtrl.openMainView", {Value("LocalRank"), Value(301)});
    });

    auto notice = common::HeroTool::createLabel(18, 306);
    notice->setString("排名奖励将在每天0点通过邮件发放");
    notice->setAnchorPoint({0.5, 0.5});
    notice->setPosition(kLeftMid, kNoticeY);
    root->addChild(notice);
    auto line = common::createScale9Sprite(common::PathTool::getCommonRes("line1"));
    line->setContentSize({kListWidth, 2});
    line->setPosition(kLeftMid, kLineY);
    root->addChild(line);

    record_scroll = engine::ScrollView::create();
    record_scroll->setName("record_scroll");
    record_scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    record_scroll->setContentSize({kListWidth, kListHeight});
    record_scroll->setInnerContainerSize({kListWidth, kListHeight});
    record_scroll->setPosition(kListX, kListY);
    root->addChild(record_scroll);
    record_scroll->addEventListener(
        [weak](engine::ScrollView*, engine::ScrollView::EventType type) {
            // Reaching the bottom asks for the next page, unless the page itself is resizing the
            // content at that moment.
            if (type != engine::ScrollView::EventType::SCROLL_TO_BOTTOM) return;
            const auto self = weak.lock();
            if (self && !self->laying_out_) self->createOnePageItem();
        });
    // Covers the middle of the list and is toggled by setReportData(), according to whether there
    // are reports.
    record_label = common::HeroTool::createLabel(18, 302);
    record_label->setName("record_label");
    record_label->setString("暂无记录");
    record_label->setAnchorPoint({0.5, 0.5});
    record_label->setPosition(kListX + kListWidth / 2, kListY + kListHeight / 2);
    root->addChild(record_label);
    auto arrow = common::createSpriteII(common::PathTool::getCommonRes("jiant2"));
    arrow->setRotation(-90);
    arrow->setPosition(kListX + kListWidth / 2, kListY);
    root->addChild(arrow);
}

void TrophyNewArenaView::buildRight() {
    auto panel = common::createScale9Sprite(common::PathTool::getBgRes("bg_19"));
    panel->setName("right_panel");
    panel->setContentSize({kPanelWidth, kPanelHeight});
    panel->setAnchorPoint({0, 0});
    panel->setPosition(kPanelX, kPanelY);
    root->addChild(panel);
    right_panel = panel;
    // Row i stands at 548 - 108 * i: the first at 440, the fifth at 8. Filling from the top keeps
    // challengeLists in the order of the sorted opponents.
    for (int i = 1; i <= kRows; ++i) {
        auto row = TrophyNewArenaItem::create();
        row->setName("row_" + std::to_string(i));
        row->setPosition(kPanelWidth / 2, kPanelHeight - kRowStep * i);
        panel->addChild(row);
        challengeLists.push_back(row);
    }
}

void TrophyNewArenaView::showRules() {
    // The tip opens at the button's place on the screen; without a button the point falls back to
    // the origin.
    const NodePtr at(rule_btn ? rule_btn->getRoot()->shared_from_this() : nullptr);
    const engine::Vec2 point = at ? at->convertToWorldSpaceAR({0, 0}) : engine::Vec2{};
    common::CommonTipsManager::getInstance().showCommonTipsII(
        rulesText(), point, kNewArenaViewTipsFont, kNewArenaViewTipsSeconds);
}

void TrophyNewArenaView::setData(const TrophyArenaInfoPtr& record) {
    if (!record) return;
    // Prestige comes from the own role's data, while trophies and challenge count come from the
    // arena record.
    const int64_t prestige = common::GameData::getInstance().getRoleVo()["arena_cent"].toInt(0);
    setSelfData(record->trophy, prestige, record->times);
    setEnemyData(record->pk_show, record->index_state);
    setReportData(record->pk_record);
}

void TrophyNewArenaView::setSelfData(int64_t trophy, int64_t prestige, int64_t times) {
    trophyCupLabel->setString(std::to_string(trophy));
    myArenaCent->setString(std::to_string(prestige));
    myChallengeNum->setString(std::to_string(times));
    // The number must be set first: its new width decides where the icon goes, so a longer number
    // pushes the icon to the right.
    trophyCupIcon->setPosition(
        trophyCupLabel->getPositionX() + trophyCupLabel->getContentSize().width,
        trophyCupLabel->getPositionY());
}

void TrophyNewArenaView::setEnemyData(std::vector<TrophyOpponent> opponents, int64_t state) {
    // The page sorts its own copy: the controller's record keeps the server's order.
    sortOpponents(opponents);
    // Walks the rows, not the opponents: with three opponents rows four and five are cleared of
    // earlier data, and opponents beyond the last row are not shown.
    for (size_t i = 0; i < challengeLists.size(); ++i) {
        if (i < opponents.size())
            challengeLists[i]->updateData(opponents[i], state);
        else
            challengeLists[i]->clear();
    }
    // back() needs at least one row, which buildRight() guarantees. The weak pointer lets the row
    // disappear during the delay.
    const std::weak_ptr<TrophyNewArenaItem> fifth = challengeLists.back();
    common::delayRun(root, kNewArenaViewGuideDelay, [fifth] {
        const auto row = fifth.lock();
        if (!row || !row->btn || !row->btn->getRoot()) return;
        base::FeatureLinks::call("GuiderCtrl.judgeJoinArena",
                                 {Value::object(row->btn->getRoot()->shared_from_this())});
    });
}

void TrophyNewArenaView::setReportData(const std::vector<TrophyReport>& reports) {
    // Copied in reverse, so the last report received is shown first.
    report_record.assign(reports.rbegin(), reports.rend());
    record_label->setVisible(report_record.empty());
    // Rows are hidden and kept for reuse; createOnePageItem() shows again those it fills.
    for (const auto& row : report_list)
        row->setVisible(false);
    cur_page = 0;
    // Rounds up: 8 reports give 2 pages, 9 give 3. Zero is handled apart because size() - 1 would
    // wrap around on an unsigned type.
    pages_num = report_record.empty() ? 0 : (report_record.size() - 1) / one_page_num + 1;
    // Shrinking the content could report the bottom and load a page too early; the first page is
    // to come from the direct call below.
    laying_out_ = true;
    record_scroll->setInnerContainerSize({kListWidth, kListHeight});
    laying_out_ = false;
    createOnePageItem();
}

void TrophyNewArenaView::createOnePageItem() {
    // Ends the paging after the last page, and at once for an empty list, where pages_num is 0.
    if (cur_page + 1 > pages_num) return;
    ++cur_page;
    // Pages count from 1: with 9 reports page 3 covers index 8 alone, as min() cuts the end from
    // 12 to 9.
    const size_t first = (cur_page - 1) * one_page_num;
    const size_t last = std::min(report_record.size(), cur_page * one_page_num);
    for (size_t i = first; i < last; ++i) {
        // report_list grows only when an index is needed for the first time, so it may be longer
        // than report_record after a shorter update.
        while (report_list.size() <= i) {
            auto row = ArenaReportItem::create();
            row->setName("report_" + std::to_string(report_list.size() + 1));
            record_scroll->addChild(row);
            report_list.push_back(row);
        }
        report_list[i]->setData(Value(), &report_record[i]);
        report_list[i]->setVisible(true);
    }
    layoutReports();
}

void TrophyNewArenaView::layoutReports() {
    const size_t shown = std::min(report_record.size(), cur_page * one_page_num);
    // One gap above the first row plus one below each: four rows 50 high need 4 + 4 * 54 = 220.
    double total = kRowGap;
    for (size_t i = 0; i < shown; ++i)
        total += report_list[i]->getContentSize().height + kRowGap;
    // Never smaller than the visible list, so a few short rows hang from the top instead of
    // sitting at the foot.
    const double inner = std::max(kListHeight, total);
    // Growing the content moves it, which reports the bottom again: not a scroll of the player.
    laying_out_ = true;
    record_scroll->setInnerContainerSize({kListWidth, inner});
    laying_out_ = false;
    // Works downwards: with a content of 220 and rows of 50, the rows get y 166, 112, 58 and 4.
    // All shown rows are placed anew, since a taller content shifts every one of them.
    double top = inner - kRowGap;
    for (size_t i = 0; i < shown; ++i) {
        const double height = report_list[i]->getContentSize().height;
        report_list[i]->setPosition(kRowX, top - height);
        top -= height + kRowGap;
    }
}

void TrophyNewArenaView::onBoxUpdate() {
    box->onDataUpdate();
}

}  // namespace game
