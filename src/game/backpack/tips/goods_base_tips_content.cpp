// The blocks of the item tips: header, description, price lines and gift contents.
#include <algorithm>
#include <cmath>

#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/tips_format.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/gift_tables.h"
#include "config/item_attr_tables.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/goods_base_tips.h"
#include "game/backpack/tips/goods_tips_rules.h"
#include "services/time_zone.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;

constexpr double kHeaderHeight = 92;
constexpr double kLineX = 95;
constexpr double kLineStep = 22;
constexpr double kLineGap = 32;
constexpr double kDescWidth = 275;
constexpr double kSeparatorWidth = 313;
constexpr double kCentreX = GoodsBaseTips::WIDTH / 2;

// A quality without a colour of its own falls back to label colour 5, so callers can pass whatever
// the item row holds.
engine::Color4B quality4B(int64_t quality) {
    return config::ConfigColor::quality4BColor(quality).value_or(
        config::ConfigColor::labelColor(5));
}

// The separator line "line3", its top centre at (171.5, y).
void addSeparator(const engine::NodePtr& parent, double y) {
    auto line = common::createScale9Sprite(common::PathTool::getCommonRes("line3"));
    line->setName("separator");
    line->setContentSize({kSeparatorWidth, 1});
    line->setAnchorPoint(0.5, 1);
    line->setPosition(kCentreX, y);
    parent->addChild(line);
}

// A gift date {{year, month, day}, {hour, minute, second}} as a moment of the local calendar.
int64_t giftMoment(const config::GiftDateTime& d) {
    return services::TimeZone::getInstance().fromCalendar(
        static_cast<int>(d.year), static_cast<int>(d.month), static_cast<int>(d.day),
        static_cast<int>(d.hour), static_cast<int>(d.minute), static_cast<int>(d.second));
}

// Drops the time of day: year 2024, month 1, day 5 gives 2024年1月5日, without padding zeros.
std::string ymd(const config::GiftDateTime& d) {
    return common::tipsFormat("%s年%s月%s日", {Value(d.year), Value(d.month), Value(d.day)});
}

}  // namespace

// The anchor is the top left corner. Code that stacks blocks upwards therefore adds the label's
// height to h first and then places the label at h.
std::shared_ptr<common::RichLabel> GoodsBaseTips::makeRichLabel(double size, int64_t colour,
                                                                double width) {
    common::RichLabelOptions options;
    options.fontName = common::GlobalConstants::getInstance().DEFAULT_FONT;
    options.fontSize = size;
    options.fontColor = config::ConfigColor::labelColor(colour);
    options.maxWidth = width;
    auto label = common::RichLabel::create(options);
    label->setAnchorPoint(engine::Vec2{0, 1});
    return label;
}

// Makes links of the form "skill|<number>" open the skill popup. For "skill|1203" the prefix is
// cut off and 1203 is looked up in the Skill table. Other links, text that is no whole number and
// unknown skills are ignored. The listener captures nothing, so it does not depend on the life of
// the tips.
void GoodsBaseTips::bindSkillLinks(common::RichLabel& label) {
    label.addTouchLinkListener([](const std::string&, const Value& value, engine::Widget* layer) {
        const std::string link = value.toText();
        constexpr std::string_view kPrefix = "skill|";
        // Searching backwards from position 0 can match only at the start, so a prefix in the
        // middle of the text does not count.
        if (link.rfind(kPrefix, 0) != 0) return;
        const auto id = config::cellWholeNumber(Value(link.substr(kPrefix.size())));
        const Value skill = id ? base::Config::get("Skill")[*id] : Value();
        if (skill.isNil()) return;
        const engine::Vec2 at = layer ? layer->getTouchBeganPosition() : engine::Vec2{};
        common::CommonTipsManager::getInstance().showHeroSkillTips(skill, Value("COMMON_SKILL"),
                                                                   at);
    });
}

void GoodsBaseTips::countdownTo(const LabelPtr& label, int64_t until, const char* fmt,
                                const char* doneText, bool pastZero) {
    // The texts are copied into strings because the callback keeps using them after this call has
    // returned, when the caller's pointers may no longer be valid.
    const std::string format = fmt;
    const std::string done = doneText ? doneText : "";
    runCountdown(label, [until, format, done, pastZero](base::SizedLabel& l) {
        // The rest is computed from the server clock at each run instead of being counted down, so
        // late or skipped runs do not add up to an error.
        const int64_t left = until - common::TimeTool::serverNow();
        // With pastZero the last second still shows a zero time and the end comes at left = -1.
        // Without it the end comes at left = 0.
        const bool over = pastZero ? left < 0 : left <= 0;
        if (over && !done.empty()) {
            l.setString(done);
            l.setTextColor(config::ConfigColor::labelColor(216));
            return true;
        }
        // Also reached at the end when there is no done text: the label then keeps the format with
        // a zero time. The clamp keeps a negative rest out of the time format.
        l.setString(common::tipsFormat(
            format, {Value(common::TimeTool::GetTimeFormat(std::max<int64_t>(0, left)))}));
        return over;
    });
}

// ---------------------------------------------------------------- header

void GoodsBaseTips::setBaseMessage(const Value& record, std::optional<int64_t> get_num,
                                   bool packNum) {
    // Fills the header from the top down: icon and name, then optional time lines, the row with
    // count and type, and last the map line. The record may be a GoodsVo or a plain table, so
    // values are taken from the object if there is one and from the table's fields otherwise.
    msg_container = makeBlock("msg_container");
    msg_container->setContentSize({WIDTH, kHeaderHeight});
    // Cleared before the early return for an unknown item, so that updateGoodsNum cannot write
    // into labels of an earlier header.
    own_label.reset();
    num_label.reset();
    own_val_label.reset();
    type_label.reset();
    const int64_t bid = common::itemBidOf(record);
    const Value row = config::ItemTable::get(bid);
    if (row.isNil()) return;
    const int64_t type = row["type"].toInt(-1);
    const GoodsVo* item = GoodsVo::of(record);
    const bool instance = goods_tips_rules::isInstance(record);
    const int64_t id = item ? item->id : record["id"].toInt();
    const int64_t ctime = item ? item->ctime : record["ctime"].toInt();

    // The icon gets a fresh table with just the bid, so the quantity and other fields of the
    // record do not reach it.
    Value shown = Value::table();
    shown.set("bid", bid);
    goods_item = common::GoodsItem::New(msg_container);
    goods_item->setData(shown);
    goods_item->setAnchorPoint(0, 0);
    goods_item->setPosition(14, 5);

    LabelPtr name = createLabel(22, 5, kLineX, 77);
    name->setName("name");
    name->setTextColor(quality4B(row["quality"].toInt(1)));
    std::string nameText = row["name"].toText();
    // A plain table has no such attribute and counts as level 0. Types 41 and 42 show the level
    // only above 0, for example "name  Lv.3".
    const int64_t runeLev = item ? item->getAttrExtByCode(GoodsVo::AttrExt::fetter_lev) : 0;
    if ((type == 41 || type == 42) && runeLev > 0) {
        nameText = common::StringFormat("{0}  Lv.{1}", {Value(nameText), Value(runeLev)});
    }
    name->setString(nameText);
    msg_container->addChild(name);
    if (get_num) {
        // Placed 5 to the right of the name, so the name must already have its final text, level
        // included, when its width is read.
        LabelPtr count = createLabel(22, 5, kLineX + name->getContentSize().width + 5, 77);
        count->setName("get_num");
        count->setTextColor(quality4B(row["quality"].toInt(1)));
        count->setString(common::tipsFormat("*%s", {Value(*get_num)}));
        msg_container->addChild(count);
    }

    double y = 72;
    // Moves down before placing: from 72 the first line lands at 50 and a second one at 28. Call
    // it only when a line is really shown, since each call uses up a row.
    auto nextLine = [&](int64_t colour, const std::string& lineName) {
        y -= kLineStep;
        LabelPtr label = createLabel(18, colour, kLineX, y);
        label->setName(lineName);
        msg_container->addChild(label);
        return label;
    };

    // Use lock or expiry.
    bool timeLine = false;
    const Value lockSec = row["cli_ext"]["limit_use_sec"][1];
    // The lock runs from the item's creation time: ctime 1000 and 60 seconds give 1060. The line
    // appears only for an owned item whose lock is still running, so the text 可使用 is seen only if
    // the lock ends while the tips is open.
    if (instance && id > 0 && ctime > 0 && type != 46 && !lockSec.isNil() &&
        common::TimeTool::serverNow() < ctime + lockSec.toInt()) {
        timeLine = true;
        const int64_t until = ctime + lockSec.toInt();
        countdownTo(nextLine(310, "use_lock"), until, "%s 之后可使用", "可使用", false);
    } else if (type == 46) {
        const auto events = goods_tips_rules::potionEvents(bid);
        const int64_t expire = item ? item->expire_ts : record["expire_ts"].toInt();
        // The events come before the item's own expiry time: if the potion has events and none is
        // running, it shows as expired even when expire_ts lies in the future.
        if (events && !goods_tips_rules::anyEventRunning(*events)) {
            timeLine = true;
            nextLine(310, "expire")->setString("已过期");
        } else if (expire > 0) {
            timeLine = true;
            LabelPtr label = nextLine(310, "expire");
            // An expiry already reached needs no countdown, so the fixed text is set at once.
            if (common::TimeTool::serverNow() >= expire) {
                label->setString("已过期");
            } else {
                countdownTo(label, expire, "%s 之后过期", "已过期", false);
            }
        }
    }

    // Gift validity.
    bool giftLine = false;
    const bool gift = !config::GiftTables::pack(bid).isNil();
    // The validity line needs an owned gift. A preview without an id shows its dates only in the
    // description.
    if (gift && id > 0) {
        const config::GiftPeriod period = config::GiftTables::period(bid, ctime);
        // An edge is either a calendar date, turned into a moment here, or a moment that may be
        // absent. A date takes precedence.
        auto moment = [](const config::GiftPeriodEdge& edge) -> std::optional<int64_t> {
            if (edge.date) return giftMoment(*edge.date);
            return edge.time;
        };
        const std::optional<int64_t> start = moment(period.start);
        const std::optional<int64_t> end = moment(period.end);
        const int64_t t = common::TimeTool::serverNow();
        // The order of the cases matters: a start in the future hides the end, and only a started
        // gift counts down to its end. A started gift without an end gets no line.
        if (start && *start > t) {
            giftLine = true;
            // Without a done text the line stays at a zero time when the start is reached.
            countdownTo(nextLine(213, "gift_time"), *start, "%s 后生效", nullptr, false);
        } else if (end && *end > t) {
            giftLine = true;
            // With pastZero set, the second of the end itself still shows a zero time, and 已过期
            // follows one second later.
            countdownTo(nextLine(213, "gift_time"), *end, "失效时间剩余 %s", "已过期", true);
        } else if (end) {
            giftLine = true;
            nextLine(216, "gift_time")->setString("已过期");
        }
    }

    // Owned count, type name and the trade tag.
    if (type == 6) {
        // The count row moves up to the larger gap when no time line stands above it. For type 6
        // without one it lands at 72 - 32 = 40; with one line at 50 it lands at 50 - 22 = 28.
        y -= (timeLine || giftLine) ? kLineStep : kLineGap;
    } else {
        y -= (type == 8 || timeLine) ? kLineStep : kLineGap;
    }
    const bool card = type == 39;
    // Cards show bound and unbound counts in one label. own_val_label stays null for them, and
    // updateGoodsNum relies on that to leave this text alone.
    if (card) {
        // Index 2 is the bound count and index 1 the unbound one, so the list must hold at least
        // three entries.
        const std::vector<int64_t> counts = goods_tips_rules::cardNum(bid);
        num_label = createLabel(18, 213, kLineX, y);
        num_label->setName("num_label");
        num_label->setString(
            common::StringFormat("绑定{0}个  非绑{1}个", {Value(counts[2]), Value(counts[1])}));
        msg_container->addChild(num_label);
    } else {
        // Three labels form one phrase. Each gets its text before the next is placed, because the
        // next one starts at the measured right edge.
        own_label = createLabel(18, 213, kLineX, y);
        own_label->setName("own_label");
        own_label->setString("拥有");
        msg_container->addChild(own_label);
        const double countX = kLineX + own_label->getContentSize().width;
        num_label = createLabel(18, 213, countX, y);
        num_label->setName("num_label");
        const int64_t quantity = item ? item->quantity : record["quantity"].toInt();
        // packNum selects what the player owns in total; otherwise the quantity of this one record
        // is shown.
        num_label->setString(
            std::to_string(packNum ? goods_tips_rules::ownedCount(bid, type) : quantity));
        msg_container->addChild(num_label);
        own_val_label = createLabel(18, 213, countX + num_label->getContentSize().width, y);
        own_val_label->setName("own_val_label");
        own_val_label->setString("个");
        msg_container->addChild(own_val_label);
    }
    // The type name starts further right for cards, whose count text with two numbers is longer.
    type_label = createLabel(18, 213, card ? 270 : 210, y);
    type_label->setName("type_label");
    type_label->setString(config::ItemAttrTables::typeName(type).value_or(""));
    msg_container->addChild(type_label);
    // Only a GoodsVo can carry a tag, and bound wins over shop goods, so the two never overlap at
    // x = 295.
    if (item) {
        if (item->isBind()) {
            LabelPtr tag = createLabel(18, 261, 295, y);
            tag->setName("bind_tag");
            tag->setString("绑定");
            msg_container->addChild(tag);
        } else if (item->isShopGoods()) {
            LabelPtr tag = createLabel(18, 262, 295, y);
            tag->setName("bind_tag");
            tag->setString("逛摊");
            msg_container->addChild(tag);
        }
    }

    // Treasure-map location.
    const int64_t mapBid = item ? item->getAttrExtByCode(GoodsVo::AttrExt::map_bid) : 0;
    // A plain table yields 0 here and gets no map line. The line is added only once the map is
    // found, one step below the count row.
    if (mapBid > 0) {
        const Value map = base::Config::get("Map")[mapBid];
        if (!map.isNil()) {
            nextLine(310, "map_line")
                ->setString(common::tipsFormat(
                    "%s (%s, %s)",
                    {map["name"], Value(item->getAttrExtByCode(GoodsVo::AttrExt::map_x)),
                     Value(item->getAttrExtByCode(GoodsVo::AttrExt::map_y))}));
        }
    }
}

// Refreshes the count without rebuilding the header. It does nothing before setBaseMessage has
// made the labels, for an unknown item, or for a card.
void GoodsBaseTips::updateGoodsNum(const Value& record) {
    if (!num_label || !own_val_label) return;
    const int64_t bid = common::itemBidOf(record);
    const int64_t count =
        is_pack_num ? goods_tips_rules::mainBagCount(bid) : common::itemQuantityOf(record);
    num_label->setString(std::to_string(count));
    // The unit has to follow the number, whose width changes when, say, 9 becomes 10.
    own_val_label->setPositionX(num_label->getPositionX() + num_label->getContentSize().width);
}

// ---------------------------------------------------------------- description

void GoodsBaseTips::setDescription(const Value& record) {
    // Builds the block from the bottom up: h is the height used so far, and whatever is added
    // later stands higher. Details come first, then the main text, its title and the showcase.
    // Each helper takes h and returns the new value, so calling them in another order changes the
    // layout.
    descript_container = makeBlock("descript_container");
    // Cleared before the early return, so updateMarketDescVal cannot reach the label of a previous
    // description.
    change_desc_label.reset();
    const int64_t bid = common::itemBidOf(record);
    const Value row = config::ItemTable::get(bid);
    if (row.isNil()) return;
    double h = 0;
    const Value card = base::Config::get("CardCfg")[bid];
    // Only one branch runs: a gift pack comes before a card, and everything else uses the plain
    // layout.
    if (!config::GiftTables::pack(bid).isNil()) {
        h = describeGift(row, h);
    } else if (!card.isNil()) {
        h = describeCard(card, h);
    } else {
        h = describePlain(row, h);
    }

    // The main description.
    const int64_t type = row["type"].toInt(-1);
    const bool rune = type == 41 || type == 42;
    const config::ClientEffect effect = config::clientEffectOf(row);
    // A caller may show its own text as the description of this one tips (tips_desc), never
    // changing the item's design record.
    std::string desc =
        record["tips_desc"].isText() ? record["tips_desc"].toText() : row["desc"].toText();
    bool market = false;
    // The market text replaces both the design text and the caller's own. It starts with the value
    // 100000, which updateMarketDescVal can later replace in the same label.
    if (!effect.kind.empty() && !rune && effect.kind == "market") {
        market = true;
        // The market case excludes runes, so a rune keeps its own text in the branch below,
        // provided the record is a GoodsVo that can give its level. Otherwise a rune shows the
        // ordinary description.
        desc = goods_tips_rules::marketDesc(row, 100000);
    } else if (rune && GoodsVo::of(record)) {
        desc = goods_tips_rules::runeDesc(
            bid, GoodsVo::of(record)->getAttrExtByCode(GoodsVo::AttrExt::fetter_lev));
    }
    change_desc_label = makeRichLabel(20, 5, kDescWidth);
    change_desc_label->setName("desc");
    change_desc_label->setString(desc);
    bindSkillLinks(*change_desc_label);
    descript_container->addChild(change_desc_label);
    const double descHeight = change_desc_label->getSize().height;
    // An empty text takes no height, so no blank row is left for it.
    if (descHeight > 0) {
        h += descHeight + 2;
        change_desc_label->setPosition(space_x, h);
    }
    // Asked only after the label exists, so an answer passed to updateMarketDescVal finds
    // something to write into, even if it comes at once.
    if (market) goods_tips_rules::askMarketValue(bid);

    // The title goes above the text it heads, so it is placed after it, and 30 is reserved for its
    // height. Without content below there is no title.
    if (h > 0) {
        h += 6;
        createTitleByLabel(descript_container, "描述", 0, h, 212);
        h += 30;
    }
    const Value show = row["cli_ext"]["show"];
    // The showcase needs at least a name in its first field. It changes h through a reference,
    // unlike the other helpers.
    if (show.isTable() && !show[1].isNil()) addShowcase(show, h);
    addSeparator(descript_container, h);
    h += 10;
    // The size can be set only now that the whole height is known. The last 10 is the margin above
    // the separator.
    descript_container->setContentSize({WIDTH, h});
}

// Collects all opening conditions in one text and shows them as a single label, so conditions that
// do not apply leave no gaps. Returns h grown by the label's height.
double GoodsBaseTips::describeGift(const Value& row, double h) {
    const int64_t bid = row["bid"].toInt();
    const Value pack = config::GiftTables::pack(bid);
    const std::string& lb = common::GlobalConstants::getInstance().LB;
    std::string text;
    const int64_t lev = row["lev"].toInt();
    // Level 1 is no restriction, so the line starts at level 2.
    if (lev > 1) {
        text += common::tipsFormat(
            "角色等级达到%s可开启\n",
            {Value(richtext(common::tipsFormat("%s级", {Value(lev)}), 214, 18))});
    }
    if (const auto cost = config::GiftTables::openingCost(bid)) {
        // Only gold has its own picture here; every other asset shows the coin.
        const std::string icon =
            common::PathTool::getCommonRes(cost->asset == "gold" ? "gold" : "coin");
        text += common::StringFormat(
            "开启{0}需花费{1}{2}\n",
            {Value(lb), Value(richtext(std::to_string(cost->amount), 214, 18)),
             Value(common::tipsFormat("<img src='%s' scale=0.3 />", {Value(icon)}))});
    }
    // The format gets the gift word as {0} and the coloured waiting time as {1}. Both conditions
    // below share it and differ just in the event they count from.
    auto after = [&](const char* fmt, int64_t seconds) {
        text += common::StringFormat(
            fmt,
            {Value(lb), Value(richtext(common::tipsFormat("%s后", {Value(GetTimeFormat(seconds))}),
                                       214, 18))});
    };
    if (pack["start_server_time"].toInt() > 0)
        after("{0}需在开服{1}使用\n", pack["start_server_time"].toInt());
    if (pack["join_time"].toInt() > 0) after("{0}需在角色创建{1}使用\n", pack["join_time"].toInt());
    // No creation time is passed, and only edges with a calendar date are used. Edges given as
    // moments are handled in the header, where the item's creation time is known.
    const config::GiftPeriod dates = config::GiftTables::period(bid, 0);
    const auto& begin = dates.start.date;
    const auto& end = dates.end.date;
    if (begin || end) {
        std::string range;
        // An open side gets a word instead of a date: with only an end the range reads 此时 -
        // 2024年1月5日, with only a start it ends in 永久.
        if (begin && end) {
            range = ymd(*begin) + " - " + ymd(*end);
        } else if (end) {
            range = "此时 - " + ymd(*end);
        } else {
            range = ymd(*begin) + " - 永久";
        }
        text += common::StringFormat("{0}需在{1}之间使用",
                                     {Value(lb), Value(richtext(range, 214, 18))});
    }
    auto label = makeRichLabel(18, 5, 240);
    label->setName("gift_conditions");
    label->setString(text);
    descript_container->addChild(label);
    // The top of the label is at the old h plus its height, so its text has to be set before it is
    // measured.
    h += label->getSize().height;
    label->setPosition(space_x, h);
    return h;
}

// Stacks upwards: the secondary text is lowest, then the attribute rows, then the partner or skill
// part. Returns the new height.
double GoodsBaseTips::describePlain(const Value& row, double h) {
    auto vice = makeRichLabel(18, 216, kDescWidth);
    vice->setName("vice_desc");
    const std::string viceText = row["vice_desc"].toText();
    vice->setString(viceText);
    descript_container->addChild(vice);
    h += vice->getSize().height + 2;
    vice->setPosition(space_x, h);
    // The secondary label is added even when empty, but the extra space of 10 is given only for
    // real text.
    if (!viceText.empty()) h += 10;

    const Value attrs = row["attr"];
    if (attrs.isTable()) {
        // Each pair takes a row 25 higher than the last, so the first one visited ends up lowest.
        // The value starts at the right edge of its name.
        attrs.forEach([&](const engine::Key& key, const Value& value) {
            h += 25;
            const std::string k = key.isText() ? key.asText() : key.toString();
            LabelPtr name = createLabel(18, 310, space_x, h);
            name->setName("attr:" + k);
            name->setString(common::tipsFormat("%s：", {config::attrNameOfKey(k)}));
            descript_container->addChild(name);
            LabelPtr val = createLabel(18, 310, space_x + name->getContentSize().width, h);
            val->setString(common::tipsFormat("+%s", {value}));
            descript_container->addChild(val);
        });
    }
    // The partner may be given as a list, whose first entry counts, or as a bare number. If its
    // gift data exists, the partner part replaces the skill list below; otherwise the item goes on
    // like any other.
    if (row["type"].toInt() == 10) {
        const Value partner = row["effect"]["gratis_partner"];
        const int64_t partnerBid = partner.isTable() ? partner[1].toInt() : partner.toInt();
        const Value gratis = base::Config::get("PartnerGratis")[partnerBid][3];
        if (!gratis.isNil()) return describePartnerGift(partnerBid, gratis, h);
    }
    const Value skills = row["cli_ext"]["showTipsSkill"];
    if (skills.isTable() && !skills.empty()) {
        std::vector<NamedSkill> names;
        for (const Value& id : skills.elements()) {
            const Value skill = base::Config::get("Skill")[id.toInt()];
            // Ids without a row in the Skill table are left out, so the remaining names close up
            // without a hole.
            if (!skill.isNil())
                names.push_back({id.toInt(), skill["name"].toText(), skill["desc"].toText()});
        }
        // The names are placed before their title because the title stands above them.
        h = placeSkillNames(names, h, true);
        h += 10;
        createTitleByLabel(descript_container, "技能", 0, h);
        h += 30;
    }
    return h;
}

// Lays the names out in rows of three above h and returns the height of the top row. With links
// each name opens its description; without them it is plain text and the description is not used.
double GoodsBaseTips::placeSkillNames(const std::vector<NamedSkill>& names, double h, bool links) {
    constexpr size_t kPerRow = 3;
    // Rounds up: 7 names give (7 + 2) / 3 = 3 rows, and an empty list gives none and leaves h
    // unchanged.
    const size_t rows = (names.size() + kPerRow - 1) / kPerRow;
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    // The last row lowest, the first on top.
    for (size_t r = rows; r-- > 0;) {
        h += 25;
        double x = space_x;
        for (size_t i = r * kPerRow; i < std::min(names.size(), (r + 1) * kPerRow); ++i) {
            const NamedSkill& skill = names[i];
            auto label = makeRichLabel(18, 318, 0);
            label->setName("skill:" + std::to_string(skill.id));
            label->setString(links ? common::tipsFormat("<div href=%s>[%s]</div>",
                                                        {Value(skill.id), Value(skill.name)})
                                   : common::tipsFormat("[%s]", {Value(skill.name)}));
            label->setPosition(x, h);
            descript_container->addChild(label);
            if (links) {
                // Copied into the listener, because the list of names belongs to the caller and is
                // gone by the time the link is tapped.
                const std::string desc = skill.desc;
                label->addTouchLinkListener([desc](const std::string&, const Value&,
                                                   engine::Widget* layer) {
                    const engine::Vec2 at = layer ? layer->getTouchBeganPosition() : engine::Vec2{};
                    common::CommonTipsManager::getInstance().showCommonTipsII(
                        goods_tips_rules::analyzeDesc(desc, {Value(318), Value(18)}), at, 18);
                });
            }
            // Names differ in width, so the next one starts 30 after the measured end of this one
            // instead of in a fixed column.
            x += label->getSize().width + 30;
        }
    }
    return h;
}

// Shows the skills of the partner lowest and five aptitude rows above them, 25 each, which adds
// 125 to the height of the names. Unknown skills are left out.
double GoodsBaseTips::describePartnerGift(int64_t partnerBid, const Value& gratis, double h) {
    std::vector<NamedSkill> names;
    auto addSkill = [&](const Value& id) {
        const Value skill = base::Config::get("Skill")[id.toInt()];
        if (!skill.isNil()) names.push_back({id.toInt(), skill["name"].toText(), ""});
    };
    // Either a list of ids or a single id. Innate skills are added before the random ones, so they
    // fill the first places of the top row.
    const Value innate = gratis["innate_skill"];
    if (innate.isTable()) {
        for (const Value& id : innate.elements())
            addSkill(id);
    } else if (!innate.isNil()) {
        addSkill(innate);
    }
    for (const Value& id : gratis["random_skill"].elements())
        addSkill(id);
    h = placeSkillNames(names, h, false);

    const Value ranges = base::Config::get("PartnerBase")[partnerBid];
    const double limit = gratis["aptitude_limit"][1].toNumber(0);
    const bool rated = gratis["type"].toInt() == 4;
    // The rows climb, so this order reads from bottom to top on screen: atk_speed is lowest and
    // atk_s highest.
    for (const char* key : {"atk_speed", "atk_p", "def_s", "hp_max", "atk_s"}) {
        h += 25;
        const std::string k = key;
        // Two keys get a name of their own here; the other three use the general attribute name.
        const std::string shown = k == "atk_p"   ? std::string("法术")
                                  : k == "def_s" ? std::string("防御")
                                                 : config::attrNameOfKey(k).toText();
        const double min = ranges[k][1].toNumber(0);
        const double max = ranges[k][2].toNumber(0);
        // Moves from min towards max by limit percent: with min 1000, max 1500 and limit 80 the
        // result is 500 * 80 * 0.01 + 1000 = 1400. A missing limit counts as 0 and gives min.
        double value = (max - min) * limit * 0.01 + min;
        // For gifts of type 4 the value is also scaled by the partner's rate; a missing rate
        // counts as 1 and changes nothing.
        if (rated) value *= base::Config::get("PartnerBYRate")[partnerBid][k][2].toNumber(1);
        LabelPtr name = createLabel(18, 310, space_x, h);
        name->setName("aptitude:" + k);
        name->setString(common::tipsFormat("%s资质：", {Value(shown)}));
        descript_container->addChild(name);
        LabelPtr val = createLabel(18, 310, space_x + name->getContentSize().width, h);
        // Rounded up to a whole number, so 1312.4 is shown as 1313.
        val->setString(std::to_string(static_cast<int64_t>(std::ceil(value))));
        descript_container->addChild(val);
    }
    return h;
}

// Reads the fields by position: name, action, scale in percent, shift down, shift right. The last
// three default to 100, 0 and 0. The block adds 180 * k + 5 to h in total: 185 at 100 percent and
// 95 at 50 percent.
void GoodsBaseTips::addShowcase(const Value& show, double& h) {
    const double k = show[3].toNumber(100) * 0.01;
    const double dy = show[4].toNumber(0);
    const double dx = show[5].toNumber(0);
    h -= 5;
    // The backdrop and the figure share the centre line at 90 * k, half of the 180 * k reserved,
    // so both scale with the space. Only the figure is shifted by dx and dy.
    auto decoration = common::createSprite(common::PathTool::getCommonRes("zhuangshi8"), kCentreX,
                                           h + 90 * k, descript_container);
    decoration->setName("showcase_bg");
    std::string name = show[1].toText();
    const std::string action = show[2].toText();
    const auto split = name.find('_');
    // A name with exactly one underscore holds two variants: sex 1 takes the part after it, any
    // other value the part before. Names with no underscore or with several stay whole.
    if (split != std::string::npos && name.find('_', split + 1) == std::string::npos) {
        const bool second = common::GameData::getInstance().getRoleVo()["sex"].toInt() == 1;
        name = second ? name.substr(split + 1) : name.substr(0, split);
    }
    // Tested after the variant is chosen, so the action is compared with the final name. In the
    // plain case the figure is created without an action name, but the action is still played in a
    // loop below.
    const bool plain = action == name || name.find('H') != std::string::npos;
    auto spine = common::createSpineByName(name, plain ? "" : action);
    spine->setName("showcase");
    spine->setAnimation(0, action, true);
    spine->setScale(k);
    spine->setPosition(kCentreX + dx, h + 90 * k - dy);
    descript_container->addChild(spine);
    h += 180 * k + 10;
}

// Writes the given value into the description already on screen. It does nothing while there is no
// label or item, or when the item is not of the market kind. Only the text changes; the positions
// in the block stay as setDescription laid them out.
void GoodsBaseTips::updateMarketDescVal(int64_t value) {
    if (!change_desc_label || vo.isNil()) return;
    const Value row = config::ItemTable::get(common::itemBidOf(vo));
    if (row.isNil() || config::clientEffectOf(row).kind != "market") return;
    change_desc_label->setString(goods_tips_rules::marketDesc(row, value));
}

// ---------------------------------------------------------------- price lines, gift contents

void GoodsBaseTips::setsellGoods(const Value& record) {
    // The block is created in every case but gets content and a size only for a sellable GoodsVo
    // with a system price. A market price in silver suppresses the line.
    sell_container = makeBlock("sell_container");
    const GoodsVo* item = GoodsVo::of(record);
    if (!item || !item->isCanSale()) return;
    const Value price = config::ItemTable::get(item->bid)["value"];
    if (!price["sell_market_silver"].isNil()) return;
    std::string image;
    Value amount;
    // The first price found wins, in the order coin, gold, coupon. An item with both a coin and a
    // gold price shows just the coin.
    for (const auto& [key, img] :
         {std::pair{"sell_sys_coin", "coin"}, std::pair{"sell_sys_gold", "gold"},
          std::pair{"sys_sell_coupon", "coupon"}}) {
        if (!price[key].isNil()) {
            image = img;
            amount = price[key];
            break;
        }
    }
    if (image.empty()) return;
    auto icon = common::createSprite(common::PathTool::getCommonRes(image), 303, 30, sell_container,
                                     engine::Vec2{0, 1});
    icon->setName("sell_icon");
    icon->setScale(0.3);
    LabelPtr label = createLabel(18, 213, 301, 26);
    label->setName("sell_price");
    // Anchored at its right edge, just left of the icon, so a longer price grows to the left and
    // never runs into the icon.
    label->setAnchorPoint(1, 1);
    label->setString(amount.toText());
    sell_container->addChild(label);
    addSeparator(sell_container, 35);
    sell_container->setContentSize({WIDTH, 40});
}

// Shows the purchase price stored on the item itself. Plain tables and items with no positive
// amount leave the block empty and without a size.
void GoodsBaseTips::setCoinGoods(const Value& record) {
    coin_container = makeBlock("coin_container");
    const GoodsVo* item = GoodsVo::of(record);
    if (!item) return;
    const int64_t silver = item->getAttrExtByCode(GoodsVo::AttrExt::silver_coin);
    if (silver <= 0) return;
    LabelPtr title = createLabel(20, 212, title_space, 10);
    title->setName("buy_title");
    title->setAnchorPoint(0, 0.5);
    title->setString("购买价格");
    coin_container->addChild(title);
    const double iconX = title_space + title->getContentSize().width;
    auto icon = common::createSprite(common::PathTool::getCommonRes("coupon"), iconX, 10,
                                     coin_container, engine::Vec2{0, 0.5});
    icon->setScale(0.3);
    // The content size does not include the scale, so it is applied by hand: an icon 100 wide
    // takes up 30, and the number starts 10 after that.
    LabelPtr value = createLabel(20, 212, iconX + icon->getContentSize().width * 0.3 + 10, 10);
    value->setName("buy_price");
    value->setAnchorPoint(0, 0.5);
    value->setString(std::to_string(silver));
    coin_container->addChild(value);
    coin_container->setContentSize({WIDTH, 32});
}

// Lists what a gift holds, stacked upwards: item rows lowest, asset rows above them and the title
// on top. Items that are not gift packs leave the block empty.
void GoodsBaseTips::setContentGoods(const Value& record) {
    goods_container = makeBlock("goods_container");
    const int64_t bid = common::itemBidOf(record);
    const Value pack = config::GiftTables::pack(bid);
    if (pack.isNil()) return;
    double h = 0;
    bool any = false;
    // Reads h through the reference, so the caller must raise it by a row before the call;
    // otherwise two rows would share one place.
    auto addRow = [&](const std::string& name, const Value& count, engine::Color4B colour) {
        LabelPtr label = createLabel(18, 5, space_x, h);
        label->setName("content:" + name);
        label->setTextColor(colour);
        label->setString(name);
        goods_container->addChild(label);
        LabelPtr num = createLabel(18, 5, space_x + label->getContentSize().width + 20, h);
        num->setTextColor(colour);
        num->setString(common::tipsFormat("x%s", {count}));
        goods_container->addChild(num);
    };
    const Value items = config::GiftTables::tipsItems(bid);
    // The lists count from 1. Each entry holds the item's bid first and the amount second.
    for (int64_t i = 1; i <= items.size(); ++i) {
        h += 25;
        any = true;
        const Value entry = items[i];
        const Value item = config::ItemTable::get(entry[1].toInt());
        if (item.isNil()) continue;
        addRow(item["name"].toText(), entry[2], quality4B(item["quality"].toInt(1)));
    }
    const Value assets = pack["assets_list"];
    for (int64_t i = 1; i <= assets.size(); ++i) {
        // Each asset entry is a table of its own, with the asset key as key and the amount as
        // value, and may add several rows.
        assets[i].forEach([&](const engine::Key& key, const Value& amount) {
            h += 25;
            any = true;
            const auto code =
                config::EnumsTables::assetCode(key.isText() ? key.asText() : key.toString());
            const std::string name = code ? config::EnumsTables::assetName(*code) : "";
            // A key without a known code gives an empty optional, which never equals 1, so it gets
            // colour 227 and an empty name.
            addRow(name, amount, config::ConfigColor::labelColor(code == 1 ? 315 : 227));
        });
    }
    // Without rows there is no title either, and the block keeps the size it was created with.
    if (!any) return;
    h += 5;
    createTitleByLabel(goods_container, "内容", 0, h);
    h += 30;
    goods_container->setContentSize({WIDTH, h});
}

}  // namespace game
