/*
 * Builds and drives one icon of the activity bar: a button with a picture, a text line on a
 * stretchable background, an optional countdown, a corner mark, a glow and a speech bubble. Each
 * record goes into setData, which picks the picture, writes the text and then either starts a
 * countdown or runs the end steps that a table holds for the icon's name. The countdown ticks
 * against the server clock and finishes in those same end steps. An icon leaves the bar by firing
 * ACTIVITIES_ICON with a false flag; the event is the request, and DeleteMe does the actual
 * teardown. Callbacks hold weak references, and methods that may trigger a removal hold a strong
 * one until they return.
 */
#include "game/activity/activity_item.h"

#include <cmath>
#include <map>
#include <vector>

#include "base/label_sizing.h"
#include "common/countdown.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/story_bubble.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "common/word_censor.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "game/activity/activity_events.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// Shared by the background and the label, so the text starts out centred on its background.
// showText later moves both by the same amount to keep it so.
constexpr double kTextY = 8;
constexpr double kTextSize = 18;
constexpr int64_t kItemTextColour = 5;
constexpr int64_t kAnnounceColour = 311;
constexpr double kBackWidth = 84;
constexpr double kBackHeight = 24;
constexpr double kGlowRaise = 18;
constexpr int kCountdownTag = 0x4143;  // the countdown action on the text label
constexpr const char* kGlowEffect = "E60522";
constexpr engine::Rect kBubbleInsets{100, 20, 10, 10};

// The icons that carry their label when they take themselves off the bar.
const std::map<std::string, std::string, std::less<>>& removalLabels() {
    static const std::map<std::string, std::string, std::less<>> labels = {
        {"qiangdao", "强盗"}, {"rotatetable", "抽奖"}, {"answer", "答题"}};
    return labels;
}

// One step of an ending. Hide affects only the background behind the text, not the label, which is
// why rows that should leave nothing visible pair it with Clear.
enum class Act { Clear, Hide, Ready, Remove, Glow };
// The steps for the three ways a time can end: the record carries a timestamp of exactly 0, the
// time has already passed when the countdown would start, or a running countdown reaches its end.
// Steps run from left to right, and Remove has to be last because endActions returns after it.
struct EndRow {
    std::vector<Act> zero, overAtStart, runsOut;
};

// Finds the end steps by icon name; a name without an entry gets the row called other. For
// example, flower with timestamp 0 clears its text and hides the background, with a time already
// past it only clears the text, and when a running countdown ends it asks to be removed.
const EndRow& endRow(const std::string& name) {
    using enum Act;
    static const EndRow selfRemoving{{Clear, Remove}, {Clear, Remove}, {Clear, Remove}};
    static const EndRow sceneTimes{{Clear, Hide}, {Clear}, {Clear}};
    static const EndRow wars{{Clear, Hide}, {Clear}, {Remove}};
    static const EndRow travel{{Clear, Hide}, {Clear}, {Clear, Hide}};
    static const EndRow tower{{Clear, Hide}, {Ready, Remove}, {Remove}};
    static const EndRow phases{{Clear, Hide}, {Clear, Hide}, {Clear, Hide}};
    static const EndRow partner{{Clear, Hide}, {Ready, Remove}, {Clear, Hide}};
    static const EndRow gifts{{Ready}, {Ready}, {Ready}};
    static const EndRow levGift{{Ready}, {Clear, Hide}, {Clear, Hide}};
    static const EndRow discount{{Ready}, {Ready, Remove}, {Clear, Hide}};
    static const EndRow delay{{Ready}, {Ready, Hide, Glow}, {Ready, Hide, Glow}};
    static const EndRow other{{Ready}, {Ready, Remove}, {Remove}};
    // Built once, on the first call. It stores pointers to the static rows above, which live as
    // long as the map's users need them, so a new row must be static too.
    static const std::map<std::string, const EndRow*, std::less<>> rows = [] {
        std::map<std::string, const EndRow*, std::less<>> m;
        for (const char* n : {"qiangdao", "rotatetable", "answer"})
            m[n] = &selfRemoving;
        for (const char* n : {"xianmo", "menpai", "race"})
            m[n] = &sceneTimes;
        for (const char* n :
             {"flower", "gangwars", "guildwars", "wedding", "king_guildwars", "kuafu_guildwars",
              "chief", "wulin", "wulin_cross", "auction", "hotspring", "peach"})
            m[n] = &wars;
        m["travel_shop"] = &travel;
        m["golden_tower"] = &tower;
        for (const char* n : {"godwar", "godwarscene", "xuanshang", "guild_cave", "flyUp_gift",
                              "deviltrain1", "deviltrain2"})
            m[n] = &phases;
        m["partner_coming"] = &partner;
        m["online_gift"] = &gifts;
        m["reward"] = &gifts;
        m["levLimitGift"] = &levGift;
        m["action_discount"] = &discount;
        m["delay_gift"] = &delay;
        return m;
    }();
    const auto it = rows.find(name);
    return it == rows.end() ? other : *it->second;
}

// Tests for presence, not truth: a field holding 0 or false still counts as given. A round of 0
// therefore reaches its own case in countdownText.
bool given(const Value& record, const char* key) {
    return !record[key].isNil();
}

}  // namespace

// Construction has two steps because build calls shared_from_this and weak_from_this, which work
// only once a shared_ptr owns the item. They could not be used from the constructor.
std::shared_ptr<ActivityItem> ActivityItem::New(const engine::NodePtr& parent) {
    auto item = std::make_shared<ActivityItem>(Token{});
    item->build(parent);
    return item;
}

void ActivityItem::build(const engine::NodePtr& parent) {
    parent_wnd = parent;
    root_wnd = engine::Node::create();
    root_wnd->setContentSize({kWidth, kHeight});
    // The anchor is the top right corner, so the point passed to setPosition is where that corner
    // lands.
    root_wnd->setAnchorPoint({1, 1});
    common::keepAliveWith(root_wnd, shared_from_this());
    // With a dead or null parent the icon is still built completely, just not attached to
    // anything.
    if (engine::isLive(parent)) parent->addChild(root_wnd);

    button = engine::Button::create();
    // Keeps the button at the size set next instead of the size of whatever picture is loaded. The
    // square button sits at the top of the icon, and the text line goes near the bottom edge.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({kWidth, kWidth});
    button->setPosition(kWidth / 2, kHeight - kWidth / 2);
    root_wnd->addChild(button);
    // The button belongs to the item's own node tree, so a strong reference in its listener would
    // make a cycle that keeps the item alive.
    const std::weak_ptr<ActivityItem> weak = weak_from_this();
    button->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->onTap();
    });

    text_back = common::createScale9Sprite(common::PathTool::getCommonRes("activity_text_bg"),
                                           kWidth / 2, kTextY);
    text_back->setName("text_back");
    text_back->setContentSize({kBackWidth, kBackHeight});
    text_back->setVisible(false);
    root_wnd->addChild(text_back);
    // Has to match the height just given to text_back, since showText works out its shift from the
    // difference to this value.
    backHeight_ = kBackHeight;

    text_label =
        common::createLabel2(kTextSize, kItemTextColour, {}, {}, {}, std::string(), root_wnd);
    text_label->setName("text_label");
    text_label->setAnchorPoint({0.5, 0.5});
    text_label->setPosition(kWidth / 2, kTextY);
}

// Applies a whole record. The name must be set before this runs, because the node names, the
// picture, the countdown wording and the end steps are all chosen by it. Without a live root node
// the record is ignored and not even stored.
void ActivityItem::setData(const Value& record) {
    if (!engine::isLive(root_wnd)) return;
    const auto keep = shared_from_this();  // a removal below may take the bar's reference
    data = record;
    status = record["status"];
    // A record without a numeric ext_val leaves the earlier value in place.
    if (record["ext_val"].isNumber()) ext_val = record["ext_val"].toInt();
    button->setName(name);
    root_wnd->setName("activity_" + name);
    applyImage();

    // The plain text goes in first; the time branches below may overwrite it and show the
    // background even when this text is empty.
    const std::string text = record["text"].isText() ? record["text"].toText() : "";
    showText(text, false, false);
    text_back->setVisible(!text.empty());

    // A text timestampstr takes precedence over timestamp, so a record with both starts no
    // countdown.
    if (record["timestampstr"].isText()) {
        text_back->setVisible(true);
        if (name == "announce") {
            stopCountdown();
            showText(common::StringUtil::fillMarks("%s开启", {record["timestampstr"].toText()}),
                     true, false);
            text_label->setTextColor(config::ConfigColor::labelColor(kAnnounceColour));
        }
    } else if (record["timestamp"].isNumber()) {
        text_back->setVisible(true);
        // Only exactly 0 counts as the zero case. Any other number, even a negative one, goes
        // through setLessTime, which compares it with the server clock.
        if (record["timestamp"].toNumber() == 0) {
            endActions(EndCase::ZeroTime);
        } else {
            setLessTime();
        }
    }
    if (!engine::isLive(root_wnd)) return;  // the icon took itself off
    if (record["effect"].truthy())
        createParticle();
    else
        removeParticle();
    if (record["particle"].truthy())
        showParticle();
    else
        cleanParticle();
}

void ActivityItem::applyImage() {
    // A name in the bubble table takes its picture from there, and icon_res is not looked at.
    // Other icons use icon_res, or their own name when that is neither text nor a number.
    if (const ActivityContants::PaoPao* p = ActivityContants::paoPao(name)) {
        applyBubbleIcon(*p);
        return;
    }
    const Value res = data["icon_res"];
    const std::string image = res.isText() || res.isNumber() ? res.toText() : name;
    // Records can arrive repeatedly, so the texture is loaded again only when the picture's name
    // changes.
    if (image == shownRes_) return;
    shownRes_ = image;
    button->loadTextureNormal(common::PathTool::getImage("activity", image));
}

void ActivityItem::applyBubbleIcon(const ActivityContants::PaoPao& p) {
    const std::string image(p.commonbg);
    if (image != shownRes_) {
        shownRes_ = image;
        button->loadTextureNormal(common::PathTool::getImage("activity", image));
    }
    // Past this point the effect and its timer are set up. Repeating that for each record would
    // add another effect node and start the bubble's wait over.
    if (bubbleEffect_) return;  // the first time only
    const std::string effect(p.effect_res);
    bubbleEffect_ = common::createSpineByName(effect);
    bubbleEffect_->setName("bubble_effect");
    bubbleEffect_->setPosition(kWidth / 2 + p.effectOffsetX,
                               kHeight / 2 + kGlowRaise + p.effectOffsetY);
    bubbleEffect_->setAnimation(0, effect, false);
    root_wnd->addChild(bubbleEffect_, 4);
    // An empty message or a negative delay leaves the effect without a bubble, and it then plays
    // just once.
    if (p.msg.empty() || p.delaytime < 0) return;
    const std::weak_ptr<ActivityItem> weak = weak_from_this();
    const std::string text = common::WordCensor::relapceFaceIconTag(std::string(p.msg)).second;
    button->stopAllActions();
    // One round lasts actionTime: with a delaytime of 2 and an actionTime of 10, the bubble comes
    // at 2 seconds, the effect replays at 10 and the next bubble comes at 12. If actionTime is the
    // shorter one, the second wait is 0 and a round lasts delaytime. The lambdas copy p, text and
    // effect because they outlive this call.
    button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(p.delaytime), engine::CallFunc::create([weak, text, p] {
             const auto item = weak.lock();
             // showBubble closes the bubble that is open, so the round is skipped while one is
             // still showing.
             if (item && !item->isShowBubble())
                 item->showBubble(text, p.fadeInTime, p.fadeOutTime, p.stayTime, p.bubbleOffsetX,
                                  p.bubbleOffsetY);
         }),
         engine::DelayTime::create(std::max(0.0, p.actionTime - p.delaytime)),
         engine::CallFunc::create([weak, effect] {
             const auto item = weak.lock();
             if (item && item->bubbleEffect_) item->bubbleEffect_->setAnimation(0, effect, false);
         })})));
}

// Does nothing until a record has been stored. For an icon from the bubble table the new name is
// stored, but the picture stays the table's.
void ActivityItem::changeIconRes(const std::string& res) {
    if (!data.isTable() || data["icon_res"].toText() == res) return;
    data.set("icon_res", Value(res));
    if (engine::isLive(root_wnd)) applyImage();
}

void ActivityItem::stopCountdown() {
    if (engine::isLive(text_label)) text_label->stopAllActionsByTag(kCountdownTag);
}

void ActivityItem::setLessTime() {
    if (!engine::isLive(text_label)) return;
    stopCountdown();
    const double endAt = data["timestamp"].toNumber(0);
    const auto left =
        static_cast<int64_t>(std::floor(endAt - services::GameNet::getInstance().getTime()));
    if (left <= 0) {
        endActions(EndCase::OverAtStart);
        return;
    }
    bool sized = false, centred = false;
    const std::string text = countdownText(left, sized, centred);
    showText(text, centred, sized);
    const std::weak_ptr<ActivityItem> weak = weak_from_this();
    // The callback gets its own copy of the end time and reports true each time; it is tick that
    // ends the countdown, through stopCountdown.
    common::everySecond(text_label, kCountdownTag, [weak, endAt] {
        if (auto self = weak.lock()) self->tick(endAt);
        return true;
    });
}

// Works out the remainder from the server clock every time instead of counting down, so late or
// skipped ticks cause no drift.
void ActivityItem::tick(double endAt) {
    if (!engine::isLive(text_label)) return;
    const auto left =
        static_cast<int64_t>(std::floor(endAt - services::GameNet::getInstance().getTime()));
    if (left <= 0) {
        stopCountdown();
        // Written before the end steps, so a row without Clear or Remove, such as that of
        // online_gift, leaves this label standing.
        showText(timeOverLabel, false, false);
        // The icon may be off the bar after this call, so nothing follows it but the return.
        endActions(EndCase::RunsOut);
        return;
    }
    bool sized = false, centred = false;
    const std::string text = countdownText(left, sized, centred);
    showText(text, centred, sized);
}

// Returns the text for the seconds left and tells showText, through the two flags, whether to fit
// the background and whether to centre.
std::string ActivityItem::countdownText(int64_t left, bool& sized, bool& centred) const {
    const std::string d = common::TimeTool::GetTimeFormat(left);
    // A phase text and the plain duration stand to the left; every named text is centred.
    sized = true;
    centred = true;
    // This case comes before the names below, so any icon with both a status and an ext_val ends
    // here. A race with ext_val 1 gets the duration over its 3v3 line, and any other value gives
    // 1v1; names without a phase text show the duration alone.
    if (!status.isNil() && ext_val) {
        centred = false;
        const bool phase1 = *ext_val == 1;
        if (name == "race" || name == "crossrace")
            return d + (phase1 ? "\n3v3进行中" : "\n1v1进行中");
        if (name == "peakwar") return d + (phase1 ? "\n5v5进行中" : "\n1v1进行中");
        return d;
    }
    if (name == "guild_cave")
        return data["isSpecialTxt"].truthy() ? d + "\n后开始" : "活动中\n" + d;
    if (name == "gold_race") return d + "\n后截止报名";
    if (name == "gold_race3") return d + "\n后开赛";
    // If either field is missing, this falls through to the plain duration at the end. Round 3
    // with roundState 1 gives the duration over 第3场比赛中, while round 0 gives the duration only.
    if (name == "gold_race2" && given(data, "round") && given(data, "roundState")) {
        const int64_t round = data["round"].toInt(0);
        if (round == 0) return d;
        return d + common::StringUtil::fillMarks(
                       data["roundState"].toInt(0) == 1 ? "\n第%s场比赛中" : "\n第%s场准备",
                       {std::to_string(round)});
    }
    if (name == "deviltrain1") return d + "\n资格赛阶段";
    if (name == "deviltrain2") return d + "\n挑战赛阶段";
    if (name == "partner_coming") return "活动倒计时\n" + d;
    if (name == "travel_shop")
        return d + (data["ext_val"].toInt(0) == 1 ? "\n后闭店补货" : "\n后开始营业");
    // Undoes the defaults set at the top: a plain duration leaves the background at its present
    // height.
    sized = false;
    centred = false;
    return d;
}

// The string has to be set before the height is measured. With sized false, the background and
// both positions stay as they are.
void ActivityItem::showText(const std::string& text, bool centred, bool sized) {
    text_label->setString(text);
    text_label->setAlignment(centred ? engine::TextHAlignment::CENTER
                                     : engine::TextHAlignment::LEFT);
    if (!sized) return;
    // For a text 44 high on the initial 24, the shift is 10: the centre goes from 8 to -2 and the
    // top edge stays at 20. A shorter text later gives a negative shift and moves both back up,
    // but the height never goes below kBackHeight.
    const double h = std::max(kBackHeight, text_label->getContentSize().height);
    if (h == backHeight_) return;
    // The background grows downwards: its top edge stays where it was.
    const double drop = (h - backHeight_) / 2;
    backHeight_ = h;
    text_back->setContentSize({kBackWidth, h});
    text_back->setPositionY(text_back->getPositionY() - drop);
    text_label->setPositionY(text_label->getPositionY() - drop);
}

void ActivityItem::endActions(EndCase when) {
    const EndRow& row = endRow(name);
    const auto& acts = when == EndCase::ZeroTime      ? row.zero
                       : when == EndCase::OverAtStart ? row.overAtStart
                                                      : row.runsOut;
    for (const Act act : acts) {
        switch (act) {
            case Act::Clear:
                showText("", false, false);
                break;
            case Act::Hide:
                text_back->setVisible(false);
                break;
            case Act::Ready:
                showText(timeOverLabel, false, false);
                break;
            case Act::Glow:
                showParticle();
                break;
            case Act::Remove:
                removeSelf();
                // Firing the removal may already have torn the icon down, so no further step may
                // touch its nodes.
                return;
        }
    }
}

// Only asks for the removal. Listeners may drop their reference to the item during Fire, so
// callers need to hold one of their own.
void ActivityItem::removeSelf() {
    Value record = Value::table();
    record.set("name", Value(name));
    if (const auto it = removalLabels().find(name); it != removalLabels().end())
        record.set("label", Value(it->second));
    services::GlobalEvent::getInstance().Fire(ActivityContants::ACTIVITIES_ICON,
                                              {record, Value(false)});
}

void ActivityItem::createParticle() {
    // A mark that is already held is kept, so repeated records with effect set do not stack
    // sprites. It is drawn at order 5, above the glow and the bubble effect at 4.
    if (!engine::isLive(root_wnd) || tishi_) return;
    tishi_ = common::createSprite(common::PathTool::getCommonRes("tishi"), kWidth - 8, kHeight - 8,
                                  root_wnd, engine::Vec2{0.5, 0.5}, {}, 5);
    tishi_->setName("tishi");
}

void ActivityItem::removeParticle() {
    if (!tishi_) return;
    if (engine::isLive(tishi_)) tishi_->removeFromParent();
    tishi_.reset();
}

bool ActivityItem::isShowTishi() const {
    // The pointer alone is not enough, since the node can die with its tree while the item still
    // holds it.
    return tishi_ != nullptr && engine::isLive(tishi_);
}

void ActivityItem::showParticle() {
    if (!engine::isLive(root_wnd) || glow_) return;
    glow_ = common::createSpineByName(kGlowEffect);
    glow_->setName("glow");
    glow_->setPosition(kWidth / 2, kHeight / 2 + kGlowRaise);
    // Loops until cleanParticle, unlike the bubble effect, which plays once per round.
    glow_->setAnimation(0, "action", true);
    root_wnd->addChild(glow_, 4);
}

void ActivityItem::cleanParticle() {
    if (!glow_) return;
    if (engine::isLive(glow_)) glow_->removeFromParent();
    glow_.reset();
}

bool ActivityItem::isShowGlow() const {
    return glow_ != nullptr && engine::isLive(glow_);
}

void ActivityItem::showBubble(const std::string& text, std::optional<double> fadeIn,
                              std::optional<double> fadeOut, std::optional<double> stay,
                              double offsetX, double offsetY, const std::string& background,
                              std::optional<engine::Rect> capInsets) {
    if (!engine::isLive(root_wnd)) return;
    // The member is emptied before the old bubble is deleted, so its close callback no longer
    // finds it there.
    if (bubble_) std::exchange(bubble_, nullptr)->DeleteMe();
    const std::string image = background.empty()
                                  ? common::PathTool::getImage("activity", "activity_bubble_bg")
                                  : background;
    auto bubble = std::make_shared<common::StoryBubble>(root_wnd, image);
    if (auto* bg = bubble->getBackground()) bg->setCapInsets(capInsets.value_or(kBubbleInsets));
    bubble->setData(text, false);
    if (auto* label = bubble->getLabel()) label->setPositionY(label->getPositionY() - 25);
    // Read after setData, so the placement below uses the size with this text in it.
    const engine::Size size = bubble->getSize();
    // Hung from its top right corner.
    bubble->setPosition({kWidth / 2 + offsetX - size.width, 30 + offsetY - size.height});
    const std::weak_ptr<ActivityItem> weakItem = weak_from_this();
    const std::weak_ptr<common::StoryBubble> weakBubble = bubble;
    bubble->addCloseCallBack([weakItem, weakBubble] {
        const auto item = weakItem.lock();
        // Clears the member only if it still holds this very bubble; an old one that closes late
        // must not drop its replacement.
        if (item && item->bubble_ == weakBubble.lock()) item->bubble_.reset();
    });
    const engine::NodePtr& node = bubble->getRootWnd();
    // Lets the text and background fade together with the root node. The opacity starts at 0
    // because the sequence opens with a fade in; with the default times the bubble is gone after
    // 0.6 + 4 + 0.8 = 5.4 seconds.
    node->setCascadeOpacityEnabled(true);
    node->setOpacity(0);
    node->runAction(engine::Sequence::create(
        {engine::FadeIn::create(fadeIn.value_or(0.6)), engine::DelayTime::create(stay.value_or(4)),
         engine::FadeOut::create(fadeOut.value_or(0.8)), engine::CallFunc::create([weakBubble] {
             if (auto b = weakBubble.lock()) b->DeleteMe();
         })}));
    bubble_ = std::move(bubble);
}

void ActivityItem::setPosition(const engine::Vec2& point) {
    if (engine::isLive(root_wnd)) root_wnd->setPosition(point);
}

engine::Vec2 ActivityItem::getPosition() const {
    return engine::isLive(root_wnd) ? root_wnd->getPosition() : engine::Vec2{0, 0};
}

void ActivityItem::setVisible(bool show) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(show);
}

void ActivityItem::onTap() {
    if (!engine::isLive(root_wnd)) return;
    // The tap handler may delete this icon, and the two calls after it still use the item. The
    // screen point is also taken before the handler runs, while the node is known to be live.
    const auto keep = shared_from_this();
    // The bottom centre of the icon on the screen.
    const engine::Vec2 point = root_wnd->convertToWorldSpace({kWidth / 2, 0});
    if (callFun_) callFun_(data, point);
    // A tap clears the glow and the corner mark whatever the handler did; they return when a later
    // record asks for them.
    cleanParticle();
    removeParticle();
}

void ActivityItem::DeleteMe() {
    // Detaching the root node may release the last other reference, so the item holds itself until
    // the end.
    const auto keep = shared_from_this();
    stopCountdown();
    // The references to the mark and the glow are just dropped here; their nodes are children of
    // the root and go with it below.
    tishi_.reset();
    glow_.reset();
    if (bubbleEffect_ && engine::isLive(bubbleEffect_)) bubbleEffect_->removeFromParent();
    bubbleEffect_.reset();
    if (bubble_) std::exchange(bubble_, nullptr)->DeleteMe();
    // Releases whatever the tap handler has captured, so it cannot keep other objects alive
    // through this item.
    callFun_ = nullptr;
    if (engine::isLive(root_wnd)) {
        common::removeChildrenButOwner(root_wnd);
        root_wnd->removeFromParent();
    }
}

}  // namespace game
