/*
 * Builds and drives one achievement row. build creates the nodes once, setData fills them from a
 * record and its design row, and the touch handlers later work on the record setData kept.
 * Achievements may form a chain of stages, which decides the stars, the contents of both tips and
 * which record is shared. In toast mode the row's own tips and sharing are off, and a touch on the
 * body passes the record to the callback instead.
 */
#include "game/achieve/achieve_item.h"

#include <algorithm>
#include <cstdio>

#include "base/feature_links.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/tips_format.h"
#include "config/chengjiu_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/loading_bar.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_helpers.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// Stars at the left, title and description, the bar, the rate target, the points column.
constexpr double kStarScale[3] = {0.6, 0.8, 0.6};
constexpr double kStarX[3] = {58, 88, 118};
constexpr double kStarY = 58;
// The same x as the middle star, so the glow is centred behind the three.
constexpr double kStarBgX = 88;
constexpr double kTextX = 190;
constexpr double kTitleY = 85;
constexpr double kDescY = 55;
constexpr double kTitleFont = 22;
constexpr double kDescFont = 18;
constexpr int64_t kTitleColour = 309;
constexpr int64_t kDescColour = 302;
constexpr double kBarX = 340;
constexpr double kBarY = 25;
constexpr double kBarWidth = 300;
constexpr double kTrackHeight = 20;
// Two less than the track's height, so the fill stays slimmer than the track it lies on.
constexpr double kBarHeight = 18;
constexpr double kBarFont = 16;
constexpr int64_t kBarColour = 301;
constexpr double kLineY = 95;
constexpr double kLineLeftX = 150;
constexpr double kLineRightX = 400;
constexpr double kPercentX = 622;
constexpr double kPercentY = 66;
constexpr double kPercentWidth = 80;
constexpr double kPercentHeight = 30;
constexpr double kPercentFont = 20;
constexpr int64_t kPercentColour = 310;
// Shared by the emblem, the points and the date, which form one column.
constexpr double kInfoX = 685;
constexpr double kEmblemY = 85;
constexpr double kLevY = 60;
constexpr double kDateY = 30;
constexpr double kLevFont = 20;
constexpr double kDateFont = 18;
constexpr double kDividerHeight = 17;
constexpr double kShareX = 755;
constexpr double kShareSize = 50;

using achieve_helpers::designRow;

using achieve_helpers::field;

// Lists the stage ids of a group in table order, counting from 1 as the table does. A group
// without a row gives an empty list, which callers take to mean a single achievement with no
// stages.
std::vector<int64_t> chainOfItem(int64_t group) {
    std::vector<int64_t> ids;
    const Value list = config::worldRow("ChengJiuGroupData", Value(group));
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i)
        ids.push_back(list[i].toInt(0));
    return ids;
}

// Pads month and day to two digits, so month 3 prints as 03. The casts make the arguments match
// %lld whatever integer type the date fields have.
std::string dateText(int64_t seconds) {
    const auto c = common::TimeTool::getDate(seconds);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04lld.%02lld.%02lld", static_cast<long long>(c.year),
                  static_cast<long long>(c.month), static_cast<long long>(c.day));
    return buf;
}

using achieve_helpers::rateText;

using achieve_helpers::data;

}  // namespace

// Does no building itself: build calls shared_from_this, which works only once a shared_ptr owns
// the object, so New calls build after make_shared.
AchieveItem::AchieveItem(Token, bool toastMode) : is_float(toastMode) {}

std::shared_ptr<AchieveItem> AchieveItem::New(const engine::NodePtr& parent,
                                              std::optional<double> x, std::optional<double> y,
                                              bool toastMode) {
    auto item = std::make_shared<AchieveItem>(Token{}, toastMode);
    item->build();
    if (parent) parent->addChild(item->root);
    // The position is applied only when both coordinates are given; one alone is ignored.
    if (x && y) item->setPosition(*x, *y);
    return item;
}

void AchieveItem::build() {
    root = engine::Node::create();
    root->setName("achieve_item");
    root->setContentSize({WIDTH, HEIGHT});
    common::keepAliveWith(root, shared_from_this());
    // The handlers below are stored on nodes this row owns, so they capture a weak pointer; a
    // strong one would form a cycle. Each locks it first and does nothing if the row is gone.
    const std::weak_ptr<AchieveItem> weak = weak_from_this();

    bg = common::createLayout(root, 0, 0, engine::Size{WIDTH, HEIGHT});
    bg->setName("bg");
    bg->setBackGroundImageScale9Enabled(true);
    bg->setBackGroundImage("resource/common/bg/bg_16.png");

    star_bg = common::createSprite("resource/common/bg/bg_40.png", kStarBgX, kStarY, bg,
                                   engine::Vec2{0.5, 0.5});
    star_bg->setName("star_bg");
    star_bg->setScale(1);
    // Hidden until setData or playSatrAction decides that it should show.
    star_bg->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        stars[i] =
            common::createSprite(PathTool::getAchieveRes(i == 0 ? "star_select" : "star_unselect"),
                                 kStarX[i], kStarY, bg, engine::Vec2{0.5, 0.5});
        stars[i]->setName("star" + std::to_string(i + 1));
        stars[i]->setScale(kStarScale[i]);
    }
    title = common::createLabel2(kTitleFont, kTitleColour, {}, kTextX, kTitleY, "", bg);
    title->setName("title");
    desc = common::createLabel2(kDescFont, kDescColour, {}, kTextX, kDescY, "", bg);
    desc->setName("desc");
    auto track = common::createScale9Sprite("resource/common/guild_bar_bg.png", kBarX, kBarY);
    track->setName("Image_6");
    track->setContentSize({kBarWidth, kTrackHeight});
    bg->addChild(track);
    bar = engine::LoadingBar::create("resource/common/green1.png", 0);
    bar->setName("bar");
    common::sizeBar(*bar, {kBarWidth, kBarHeight});
    bar->setPosition({kBarX, kBarY});
    bar->setAnchorPoint({0.5, 0.5});
    bg->addChild(bar);
    // Added after the track and the bar, so the numbers are drawn on top of them.
    bar_num = common::createLabel2(kBarFont, kBarColour, {}, kBarX, kBarY, "", bg);
    bar_num->setName("bar_num");
    bar_num->setAnchorPoint({0.5, 0.5});
    auto line1 = common::createSprite("resource/common/line7.png", kLineLeftX, kLineY, bg,
                                      engine::Vec2{0.5, 0.5});
    line1->setName("line7_1");
    auto line2 = common::createSprite("resource/common/line7.png", kLineRightX, kLineY, bg,
                                      engine::Vec2{0.5, 0.5});
    line2->setName("line7_2");
    line2->setFlippedX(true);

    // The rate label is the label of its own tap target, out of "bg".
    percent_target = common::createLayout(
        root, kPercentX, kPercentY, engine::Size{kPercentWidth, kPercentHeight}, 0.5, 0.5, true);
    percent_target->setName("percent_target");
    percent = common::createLabel2(kPercentFont, kPercentColour, {}, kPercentWidth / 2,
                                   kPercentHeight / 2, "", percent_target);
    percent->setName("percent");
    percent->setAnchorPoint({0.5, 0.5});
    // The target is touchable in toast mode too, so the mode is tested at the tap.
    common::handleTouchEnded(percent_target, [weak](engine::Widget*) {
        if (auto self = weak.lock(); self && !self->is_float) self->onRateTap();
    });

    emblem = common::createImage(bg, "resource/achieve/zhuangshi.png", kInfoX, kEmblemY);
    emblem->setName("Image_5");
    lev = common::createLabel2(kLevFont, kTitleColour, {}, kInfoX, kLevY, "", bg);
    lev->setName("lev");
    lev->setAnchorPoint({0.5, 0.5});
    date = common::createLabel2(kDateFont, kDescColour, {}, kInfoX, kDateY, "", bg);
    date->setName("date");
    date->setAnchorPoint({0.5, 0.5});

    auto divider =
        common::createScale9Sprite("resource/common/bg/bg_15.png", WIDTH / 2, kDividerHeight / 2);
    divider->setName("Image_7");
    divider->setContentSize({WIDTH, kDividerHeight});
    root->addChild(divider);

    share_btn =
        common::createButton(root, "", kShareX, HEIGHT / 2, engine::Size{kShareSize, kShareSize},
                             PathTool::getCommonRes("share"));
    share_btn->getRoot()->setName("share_btn");

    // A toast takes one touch handler on its whole body and returns here, so the emblem and share
    // handlers below are never attached to it. The callback needs both a registered function and a
    // record.
    if (is_float) {
        share_btn->setVisible(false);
        bg->setTouchEnabled(true);
        common::handleTouchEnded(bg, [weak](engine::Widget*) {
            auto self = weak.lock();
            if (self && self->call_back && self->achieve_vo) self->call_back(self->achieve_vo);
        });
        return;
    }
    emblem->setTouchEnabled(true);
    // Reacts to the press and not the release, and uses the point where the touch began as the
    // place for the tips.
    emblem->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::BEGAN) return;
        if (auto self = weak.lock()) self->onPointsTouch(w->getTouchBeganPosition());
    });
    share_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onShare();
    });
}

std::optional<int64_t> AchieveItem::getAchieveBid() const {
    if (!achieve_vo) return std::nullopt;
    return achieve_vo->bid;
}

// The index counts from 0 while node names count from 1, so index 0 is "star1". The tag records
// the state: 1 for lit, 0 for unlit.
void AchieveItem::setStar(int index, bool lit) {
    common::loadSpriteTexture(stars[index],
                              PathTool::getAchieveRes(lit ? "star_select" : "star_unselect"));
    stars[index]->setName("star" + std::to_string(index + 1));
    stars[index]->setTag(lit ? 1 : 0);
}

// Binds the row to a record. Null only clears the stored record and leaves the widgets as they
// were; the touch handlers then find no record and return.
void AchieveItem::setData(const AchieveVoPtr& record) {
    // A newly bound record may ask for its rates once more.
    is_get_rate = false;
    achieve_vo = record;
    if (!record) return;
    const Value row = designRow(record->bid);
    // Reads achieve_vo for its target, so the assignment above has to come first.
    updateBarNum(record->val);
    updatePercent(record->rate);
    lev->setString(std::to_string(field(row, "cent")));
    title->setString(row["name"].toText());
    desc->setString(row["desc"].toText());
    date->setVisible(record->time_out != 0);
    if (record->time_out != 0) date->setString(dateText(record->time_out));

    const bool finished = record->is_finish == 1;
    const int64_t group = field(row, "group");
    const int64_t pre = field(row, "pre");
    const int64_t post = field(row, "post");
    // In a chain, stars stand for stages. The first stage can light only star 1, a middle stage
    // has star 1 lit and earns star 2, and the last has two lit and earns star 3. An unfinished
    // second stage of three therefore shows one star. Testing pre first makes a stage with neither
    // neighbour count as a first one.
    if (group > 0) {
        if (pre == 0) {
            setStar(0, finished);
            setStar(1, false);
            setStar(2, false);
            star_bg->setVisible(finished);
        } else if (post == 0) {
            setStar(0, true);
            setStar(1, true);
            setStar(2, finished);
            star_bg->setVisible(true);
        } else {
            setStar(0, true);
            setStar(1, finished);
            setStar(2, false);
            star_bg->setVisible(true);
        }
    } else {
        // Without a chain there is nothing to count, so the three stars light together.
        for (int i = 0; i < 3; ++i)
            setStar(i, finished);
        star_bg->setVisible(finished);
    }
    // A later stage can be shared even while unfinished, because onShare then offers the stage
    // before it.
    const bool canShare = finished || (group > 0 && pre != 0);
    share_btn->setGrayAndUnClick(!canShare);
}

void AchieveItem::updateBarNum(int64_t value) {
    if (!achieve_vo) return;
    const int64_t target = field(designRow(achieve_vo->bid), "val");
    // A design target of 0 (or below) shows no progress rather than dividing by it.
    const int64_t pct = config::achievementProgressPercent(achieve_vo->bid, value);
    // Very small progress is hidden and slightly larger progress is widened to stay visible: 2
    // percent shows no fill, 3 to 5 are drawn as 5, and 40 is drawn as 40. The label below still
    // prints the real numbers.
    bar->setVisible(pct >= 3);
    bar->setPercent(static_cast<double>(pct <= 5 ? 5 : pct));
    bar_num->setString(common::tipsFormat("%s/%s", {Value(value), Value(target)}));
}

void AchieveItem::updatePercent(int64_t rate) {
    percent->setString(rateText(rate));
}

// The tips open at once with the rates already held, and the request follows. The flag is set
// before sending, so further taps reopen the tips without asking again until setData binds a
// record.
void AchieveItem::onRateTap() {
    if (!achieve_vo) return;
    showPercentTips();
    if (is_get_rate) return;
    is_get_rate = true;
    AchieveCtrl::getInstance().sender16404(achieve_vo->group);
}

void AchieveItem::showPercentTips() {
    auto& tips = common::CommonTipsManager::getInstance();
    tips.hideTips();
    // The top centre of the rate label in its target's space. The label is centred at (40, 15), so
    // a text 20 high gives (40, 25), which is then turned into world coordinates.
    const engine::Vec2 local{percent->getPosition().x,
                             percent->getPosition().y + percent->getContentSize().height / 2};
    const engine::Vec2 at = percent_target->convertToWorldSpace(local);
    if (!achieve_vo) return;
    const std::string color = common::tranformC3bTostr(301);
    const auto line = [&](const Value& row, int64_t rate) {
        const char* fmt =
            rate > 0
                ? "本服获得 <div fontcolor={0}>{1}</div> 的人数比例为<div fontcolor={0}>{2}%</div>"
                : "本服获得 <div fontcolor={0}>{1}</div> 的人数比例为<div "
                  "fontcolor={0}><{2}%</div>";
        // A rate of 0 or less prints 1 behind the "<" of the second format, giving "<1%".
        return common::StringFormat(fmt, {Value(color), row["name"], Value(rate > 0 ? rate : 1)});
    };
    std::string text;
    const std::vector<int64_t> chain = chainOfItem(achieve_vo->group);
    if (!chain.empty()) {
        for (const int64_t id : chain) {
            // A stage without a record counts as rate 0 and so gets the "<1%" wording.
            const AchieveVoPtr vo = data().getAchieveVoByBid(id);
            text += line(designRow(id), vo ? vo->rate : 0) + "\n";
        }
    } else {
        text = line(designRow(achieve_vo->bid), achieve_vo->rate);
    }
    tips.showCommonTipsII(text, at, 20, 5);
}

// Explains the points of the whole chain, not just of the stage on show. Stages worth 10, 20 and
// 30 with the first two finished give 3 stages, 60 points in all and 30 earned.
void AchieveItem::onPointsTouch(const engine::Vec2& at) {
    if (!achieve_vo) return;
    const std::string color = common::tranformC3bTostr(310);
    const Value row = designRow(achieve_vo->bid);
    const std::vector<int64_t> chain = chainOfItem(achieve_vo->group);
    std::string text;
    if (!chain.empty()) {
        int64_t all = 0, had = 0;
        for (const int64_t id : chain) {
            const int64_t cent = field(designRow(id), "cent");
            all += cent;
            const AchieveVoPtr vo = data().findVo(id);
            if (vo && vo->is_finish == 1) had += cent;
        }
        // The stage count is argument 3 though it comes first in the sentence; the arguments go by
        // number, not by place.
        text = common::StringFormat(
            "成就共<div fontcolor={0}>{3}阶段</div>，共<div "
            "fontcolor={0}>{1}成就点</div>，目前已获得<div fontcolor={0}>{2}点</div>",
            {Value(color), Value(all), Value(had), Value(static_cast<int64_t>(chain.size()))});
    } else {
        const int64_t cent = field(row, "cent");
        text = common::StringFormat(
            "成就共<div fontcolor={0}>1阶段</div>，共<div "
            "fontcolor={0}>{1}成就点</div>，目前已获得<div fontcolor={0}>{2}点</div>",
            {Value(color), Value(cent), Value(achieve_vo->is_finish == 1 ? cent : 0)});
    }
    common::CommonTipsManager::getInstance().showCommonTipsII(text, at);
}

void AchieveItem::onShare() {
    if (!achieve_vo) return;
    const engine::Size size = share_btn->getSize();
    const engine::Vec2 p = share_btn->getPosition();
    // The button's position less half its size: (755, 61) and a size of 50 give (730, 36) in the
    // row's space, then converted to world space.
    const engine::Vec2 at =
        root->convertToWorldSpace({p.x - size.width / 2, p.y - size.height / 2});
    AchieveVoPtr record = achieve_vo;
    const Value row = designRow(record->bid);
    // An unfinished later stage is replaced by the one before it. If no record is found for that
    // stage, the present one is shared after all.
    if (record->is_finish == 0 && field(row, "group") > 0 && field(row, "pre") != 0) {
        if (AchieveVoPtr prev = data().findVo(field(row, "pre"))) record = prev;
    }
    Value rec = Value::table();
    rec.set("bid", Value(static_cast<int64_t>(record->bid)));
    rec.set("val", Value(record->val));
    rec.set("is_finish", Value(record->is_finish));
    rec.set("time_out", Value(record->time_out));
    rec.set("rate", Value(record->rate));
    using base::FeatureLinks;
    // The source and the record are handed over before the panel is shown, and its position is
    // adjusted last.
    FeatureLinks::call("ShareManager.setShareSrc", {Value("achieve")});
    FeatureLinks::call("ShareManager.setPartnerInfo", {rec});
    FeatureLinks::call("ShareManager.show");
    FeatureLinks::call("ShareManager.autoAdjustPosition", {Value(at.x), Value(at.y)});
}

void AchieveItem::playSatrAction() {
    if (!is_float) return;
    star_bg->setVisible(true);
    // How many stars pop: the record's place in its chain, counted from 1. The second id gives 2,
    // an id not in the chain gives the chain's length, and a row with no record or no chain keeps
    // 3.
    int64_t n = 3;
    if (achieve_vo) {
        const std::vector<int64_t> chain = chainOfItem(achieve_vo->group);
        if (!chain.empty()) {
            const auto it = std::find(chain.begin(), chain.end(), achieve_vo->bid);
            n = it == chain.end() ? static_cast<int64_t>(chain.size()) : (it - chain.begin()) + 1;
        }
    }
    // All three return to their resting scale, since the loop below may animate fewer.
    for (int i = 0; i < 3; ++i)
        stars[i]->setScale(kStarScale[i]);
    // Capped at 3, the size of the stars array, so stage 5 of a long chain still pops three. Each
    // shrinks from scale 3 to its resting scale in 0.3 seconds.
    for (int i = 0; i < std::min<int64_t>(n, 3); ++i) {
        setStar(i, true);
        stars[i]->setScale(3);
        stars[i]->runAction(engine::ScaleTo::create(0.3, kStarScale[i]));
    }
}

// Changes the body image only; the divider and the share button hang on the root and are not
// affected.
void AchieveItem::setBackground(const std::string& path) {
    bg->setBackGroundImage(path);
}

// This and the placement and visibility methods below act on the root, so the share button,
// divider and rate target, which lie outside the body, follow along.
void AchieveItem::setAnchorPoint(double x, double y) {
    root->setAnchorPoint({x, y});
}
void AchieveItem::setPosition(double x, double y) {
    root->setPosition({x, y});
}
engine::Vec2 AchieveItem::getPosition() const {
    return root->getPosition();
}
void AchieveItem::setVisible(bool visible) {
    root->setVisible(visible);
}
bool AchieveItem::isVisible() const {
    return root->isVisible();
}

}  // namespace game
