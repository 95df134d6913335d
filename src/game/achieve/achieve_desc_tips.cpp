/*
 * Builds and fills the popup for an achievement link. New creates a full-screen touch layer with a
 * box on it, open shows that layer and starts the timer that hides it, and updateAchieveData fills
 * the box from the link's record. The left panel tells what the poster achieved. When the poster
 * is not the viewer, a second panel on the right tells how the viewer stands, with a share button
 * if the viewer has finished the linked achievement. The record to share is stored while that
 * panel is filled and read when the button is tapped.
 */
#include "game/achieve/achieve_desc_tips.h"

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/tips_format.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_helpers.h"
#include "game/chat/ref/ref_ctrl.h"
#include "services/view_manager.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// One panel less a margin on both sides: 350 - 2 * 15 = 320.
constexpr double kTextWidth = AchieveDescTips::WIDTH - 2 * AchieveDescTips::title_space;
constexpr double kLineHeight = 2;

using achieve_helpers::designRow;

std::string ymd(int64_t seconds) {
    return common::TimeTool::getYMD(seconds);
}

using achieve_helpers::rateText;

// The achievement name is escaped because it is placed inside rich text markup, where its own
// characters could otherwise be read as tags.
std::string rateLine(const Value& row, int64_t rate) {
    return common::StringFormat(
        "本服获得 <div fontcolor={0}>{1}</div> 的人数比例为 <div fontcolor={2}>{3}</div>",
        {Value(common::tranformC3bTostr(309)), Value(common::escapeRichText(row["name"].toText())),
         Value(common::tranformC3bTostr(310)), Value(rateText(rate))});
}

// Packs the fields that a share needs into a table. A null record gives an empty table, so the
// caller need not test for it.
Value recordValueDescTips(const AchieveVoPtr& vo) {
    Value rec = Value::table();
    if (!vo) return rec;
    rec.set("bid", Value(static_cast<int64_t>(vo->bid)));
    rec.set("val", Value(vo->val));
    rec.set("is_finish", Value(vo->is_finish));
    rec.set("time_out", Value(vo->time_out));
    rec.set("rate", Value(vo->rate));
    return rec;
}

}  // namespace

std::shared_ptr<AchieveDescTips> AchieveDescTips::New(double delaySeconds) {
    auto tips = std::make_shared<AchieveDescTips>();
    // A zero or negative delay falls back to 10 seconds.
    tips->delay = delaySeconds > 0 ? delaySeconds : 10;
    // The root must exist before registerEvents attaches its listener to it. Both run here and not
    // in a constructor because shared_from_this needs a shared_ptr that already owns the object.
    tips->createRootWnd();
    tips->registerEvents();
    return tips;
}

void AchieveDescTips::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    bg_root = engine::Layout::create();
    bg_root->setName("achieve_desc_tips");
    bg_root->setContentSize(g.SCREEN_SIZE);
    bg_root->setTouchEnabled(true);
    // The layer covers the whole screen but does not swallow touches, so the touch that dismisses
    // the tips can still reach what lies beneath.
    bg_root->setSwallowTouches(false);
    root_wnd = engine::Layout::create();
    root_wnd->setName("tips_box");
    root_wnd->setAnchorPoint({0, 1});
    root_wnd->setScale(g.SCALE_RATE);
    root_wnd->setTouchEnabled(true);
    root_wnd->setContentSize({WIDTH, HEIGHT});
    bg_root->addChild(root_wnd);
    common::keepAliveWith(bg_root, shared_from_this());
}

void AchieveDescTips::registerEvents() {
    bg_root->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::BEGAN)
            common::CommonTipsManager::getInstance().hideTips();
    });
}

void AchieveDescTips::open(const engine::Node* opener) {
    common::openAbove(bg_root, opener, services::ViewMgrTag::TOP_TAG);
    // Pending actions are dropped first, so opening again restarts the countdown instead of
    // leaving an earlier one to hide the tips too soon.
    bg_root->stopAllActions();
    common::delayRun(bg_root, delay, [] { common::CommonTipsManager::getInstance().hideTips(); });
}

void AchieveDescTips::close() {
    if (!bg_root) return;
    bg_root->stopAllActions();
    bg_root->removeFromParent();
}

void AchieveDescTips::setPosition(double x, double y) {
    root_wnd->setPosition({x, y});
}

engine::Size AchieveDescTips::getContentSize() const {
    return root_wnd->getContentSize();
}

// Moves only the box; the full-screen layer, which carries the dismissing touch and the timer, is
// not passed to the new parent.
void AchieveDescTips::addToParent(const engine::NodePtr& parent, int z) {
    common::moveToParent(root_wnd, parent, z);
}

// Lays out one panel from top to bottom, with y as the running top edge of the next element. It
// starts at 300 - 20 = 280; with a heading 24 high the divider goes to 246 and the first text to
// 236. Returns the y below the last text.
double AchieveDescTips::fillHalf(double x, const Value& row, const std::string& who,
                                 const std::string& rate, bool left) {
    double y = HEIGHT - 20;
    // The prefix keeps the node names of the two panels apart under their common parent.
    const std::string prefix = left ? "left_" : "right_";
    auto head = common::createLabel2(20, 302, {}, x, y, std::string("成就："), root_wnd);
    head->setAnchorPoint({0, 1});
    const Value type = config::worldRow("ChengJiuType", Value(row["type2"].toInt(0)));
    auto name = common::createLabel2(20, 309, {}, x + head->getContentSize().width, y,
                                     common::StringFormat("{0}-{1}", {type["name"], row["name"]}),
                                     root_wnd);
    name->setAnchorPoint({0, 1});
    name->setName(prefix + "title");
    y -= head->getContentSize().height + 10;
    auto line = common::createScale9Sprite(PathTool::getCommonRes("line1"), x, y);
    line->setAnchorPoint({0, 1});
    line->setContentSize({kTextWidth, kLineHeight});
    line->setName(prefix + "line");
    root_wnd->addChild(line);
    y -= 10;
    // Captures y by reference, so the order of the calls below is the order on screen. The text is
    // set before the height is read, because that height decides how far y moves down.
    const auto rich = [&](const std::string& text, int64_t color, const std::string& nodeName) {
        auto label = common::createRichLabel(19, color, {0, 1}, {x, y}, 0, 0, kTextWidth);
        label->setName(prefix + nodeName);
        label->setString(text);
        root_wnd->addChild(label);
        y -= label->getSize().height + 5;
        return label;
    };
    rich(who, 302, "who");
    rich(row["desc"].toText(), 310, "desc");
    auto rateLabel = rich(rate, 302, "rate");
    // Only the left rate is kept, because updateAchieveData may rewrite it after it has settled
    // the viewer's own rate.
    if (left) otherRateLabel = rateLabel;
    return y;
}

void AchieveDescTips::updateAchieveData(const Value& record) {
    link = record;
    const int64_t roleId = record["role_id"].toInt(0);
    const std::string srvId = record["srv_id"].toText();
    // Gives up only when both parts of the poster's identity are missing; one of them alone is
    // enough to go on.
    if (roleId == 0 && srvId.empty()) return;
    const Value me = common::GameData::getInstance().getRoleVo();
    // Role id and server id must both match, so an equal role id on a different server counts as
    // another player.
    const bool own = srvId == me["srv_id"].toText() && roleId == me["rid"].toInt(0);

    auto bg1 = common::createScale9Sprite(PathTool::getBgRes("bg_29"));
    bg1->setAnchorPoint({0, 0});
    bg1->setContentSize({WIDTH, HEIGHT});
    // Depth -1 keeps the background behind the texts, whichever is added first.
    root_wnd->addChild(bg1, -1);
    if (!own) {
        auto bg2 = common::createScale9Sprite(PathTool::getBgRes("bg_29"), WIDTH, 0);
        bg2->setAnchorPoint({0, 0});
        bg2->setContentSize({WIDTH, HEIGHT});
        root_wnd->addChild(bg2, -1);
    }
    // Callers that place the box by getContentSize see the real width: 350 for the viewer's own
    // link, 700 with the second panel.
    root_wnd->setContentSize({own ? WIDTH : 2 * WIDTH, HEIGHT});

    const int64_t bid = record["bid"].toInt(0);
    const Value row = designRow(bid);
    if (!row.isTable()) return;
    const std::string color = common::tranformC3bTostr(302);
    // The poster's name is another player's text.
    const std::string poster =
        common::escapeRichText(common::transformNameByServ(record["role_name"].toText(), srvId));
    const std::string who = common::StringFormat(
        "<div><div fontcolor={0}>{1}</div> 于 <div fontcolor={0}>{2}</div> 获得了这个成就</div>",
        {Value(color), Value(poster), Value(ymd(record["time"].toInt(0)))});
    const int64_t linkRate = record["rate"].toInt(0);
    fillHalf(title_space, row, who, rateLine(row, linkRate), true);
    if (own) return;

    AchieveData& data = AchieveCtrl::getInstance().getData();
    const AchieveVoPtr linked = data.findVo(bid);
    // True only if the viewer holds a record for the linked achievement and has finished it.
    const bool got = linked && linked->is_finish == 1;
    int64_t shownBid = bid;
    AchieveVoPtr shown = linked;
    if (got) {
        const int64_t cur = data.getCurrAchieveBid(bid);
        shownBid = cur;
        shown = data.findVo(cur);
        const Value curRow = designRow(cur);
        // If the viewer's current stage is missing or unfinished, step back to the one before it.
        // With stages 1, 2 and 3, a link to 1 and a current stage 3 still in progress, the panel
        // shows stage 2.
        if ((!shown || shown->is_finish == 0) && curRow["group"].toInt(0) > 0 &&
            curRow["pre"].toInt(0) != 0) {
            shownBid = curRow["pre"].toInt(0);
            shown = data.findVo(shownBid);
        }
    }
    const Value shownRow = designRow(shownBid);
    if (!shownRow.isTable()) return;
    std::string mine = "我正在努力达成这项成就";
    int64_t rate = linkRate;
    if (got) {
        int64_t when = shown ? shown->time_out : 0;
        // A shown record without a finishing time borrows the time of the linked one, which is
        // known to be finished here.
        if (when == 0) when = linked->time_out;
        mine = common::StringFormat(
            "<div><div fontcolor={0}>我</div> 于 <div fontcolor={0}>{1}</div> 获得了这个成就</div>",
            {Value(color), Value(ymd(when))});
        rate = shown ? shown->rate : 0;
        // Both panels describe the same achievement here, so they must not disagree on its rate.
        // The higher value wins and the left label is rewritten: a link saying 12 and a record
        // saying 15 make both show 15.
        if (shownBid == bid) {
            rate = std::max(linkRate, rate);
            if (otherRateLabel) otherRateLabel->setString(rateLine(row, rate));
        }
    }
    fillHalf(WIDTH + title_space, shownRow, mine, rateLine(shownRow, rate), false);
    if (!got) return;
    share_record = recordValueDescTips(shown);
    auto btn =
        common::createButton(root_wnd, "分享", 525, 45, engine::Size{144, 56},
                             PathTool::getBtnRes("btn1"), 24, config::ConfigColor::color4(304));
    btn->getRoot()->setName("share_btn");
    // The handler holds a weak pointer because the button sits in the tree this object owns; a
    // strong one would make a cycle that keeps both alive.
    const std::weak_ptr<AchieveDescTips> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->share();
    });
}

void AchieveDescTips::share() {
    // The source stored in the link picks the route: "circle" goes through the feature link, while
    // other values go to the reference controller's present channel.
    if (link["source"].toText() == "circle") {
        base::FeatureLinks::call("ShareManager.senderAchieveCircle", {share_record});
    } else {
        RefCtrl& ref = RefCtrl::getInstance();
        ref.showAchieve(share_record, ref.getChannel());
    }
    close();
}

}  // namespace game
