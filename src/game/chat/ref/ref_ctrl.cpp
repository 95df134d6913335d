/*
 * Turns items, missions, achievements and partners into link markup for a chat channel, and
 * fetches the details behind such links. A share or a fetch goes through a pending queue that
 * keeps local data beside the request; the reply handlers set up in registerProtocals take that
 * data back, then send the markup or show the details. checkLinkLine works in the other direction,
 * taking a link line apart and rebuilding it from fields of the shapes that the build methods
 * write. The remaining methods drive the link window and hold the phrase list.
 */
#include "game/chat/ref/ref_ctrl.h"

#include <algorithm>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_markup.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/save_local_data.h"
#include "common/split.h"
#include "common/string_util.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/ref/ref_view_consts.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/server_list.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Mission kinds as the link title names them, and the colours of mission texts.
std::string missionTitle(int64_t type) {
    switch (type) {
        case 1:
            return "主线";
        case 2:
            return "支线";
        case 3:
            return "日常";
        case 4:
            return "帮会";
        case 5:
            return "活动";
        default:
            return "任务";
    }
}
constexpr const char* kMissionLinkColor = "#00ff00";
// What a shared partner wears: its equipment and its fate stones (six slots), each a goods
// record; no partner wears more.
constexpr size_t kMaxPartnerItems = 32;
using ref_view::kMissionColor;

// A quality without a configured colour falls back to white.
std::string qualityColour(int64_t quality) {
    const auto colour = config::ConfigColor::qualityColor(quality);
    return colour ? config::ConfigColor::colorText(*colour) : std::string("#ffffff");
}

// The name goes in as it stands, so callers must escape it first. checkLinkLine parses exactly
// this shape, down to the single space between the two attributes, so the two have to change
// together.
std::string link(const std::string& colour, const std::string& payload, const std::string& name) {
    return "<div fontcolor=" + colour + " click=" + payload + ">[" + name + "]</div>";
}

std::string n(int64_t v) {
    return std::to_string(v);
}

// Accepts 1 to 19 decimal digits: 007 passes, while -7 and empty text fail.
bool digits(std::string_view s) {
    return !s.empty() && s.size() <= 19 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The allowed characters leave out the space, the bar and the angle brackets, which separate the
// parts of a link, so an id that passes cannot shift the fields around it.
bool plainId(std::string_view s) {
    return !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '_' || c == '-';
    });
}

bool hexColour(std::string_view s) {
    return s.size() == 7 && s[0] == '#' &&
           std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c) != 0; });
}

constexpr const char* kStarIcon = "<icon=equip_star/>";

// The shown name of a link: a fate stone's star level and star icon stay the client's, the
// rest is the sharer's text.
// The text of markup: its elements' contents joined (a mission's goal carries colour tags).
std::string markupText(const std::string& markup) {
    // Text without an opening angle bracket skips the parser and comes back unchanged.
    if (markup.find('<') == std::string::npos) return markup;
    std::string text;
    for (const auto& element : common::richlabel::parseMarkup(markup))
        if (element.content) text += *element.content;
    return text;
}

// Escaping the whole name would turn the star icon's tag into visible text, so a leading number
// with the icon right after it is kept as markup and only the rest is escaped. If the first icon
// stands at the very start, or follows anything but digits, the whole name is escaped, icon
// included.
std::string checkedName(const std::string& name) {
    const size_t icon = name.find(kStarIcon);
    if (icon != std::string::npos && icon > 0 && digits(std::string_view(name).substr(0, icon)))
        return name.substr(0, icon) + kStarIcon +
               common::escapeRichText(
                   name.substr(icon + std::char_traits<char>::length(kStarIcon)));
    return common::escapeRichText(name);
}

}  // namespace

void RefCtrl::config() {
    where_.clear();
    open_flag = false;
    itemShares_.clear();
    missionShares_.clear();
    achieveShares_.clear();
    partnerShares_.clear();
    goodsFetches_.clear();
    missionFetches_.clear();
    partnerFetches_.clear();
    achieveFetches_.clear();
    // A nil value makes the next getGreeting read the saved list again.
    greeting_now = Value();
}

void RefCtrl::registerProtocals() {
    // The same name goes to both calls, which ties the message number to its handler; a spelling
    // such as hander16405 therefore works as long as it is given once, here.
    const auto bind = [this](uint32_t number, const std::string& name,
                             std::function<void(const Value&)> fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(10525, "handle10525", [this](const Value& msg) {
        const int64_t fromCode = msg["from_code"].toInt(0);
        const int64_t itemId = msg["item_id"].toInt(0);
        // Several shares may be waiting, so a reply that names an item is matched on both
        // from_code and item_id. With item_id 0 there is nothing to match on, and a share is taken
        // without a test.
        const auto share = itemId > 0 ? itemShares_.take([&](const ItemShare& s) {
            return s.from_code == fromCode && s.item_id == itemId;
        })
                                      : itemShares_.take();
        if (!share) return;
        const int64_t id = msg["uniq_id"].toInt(0);
        // The share has already been taken by now, so a refused one does not stay behind to be
        // paired with a later reply.
        if (id == 0) {
            // The server gives no text for a refused share.
            common::message("发送到10526查询物品信息，失败返回0");
            return;
        }
        const ItemShare& s = share->what;
        send(buildItemMsg(id, s.show_item_bid, s.taken_obj), s.show_channel);
    });
    bind(12418, "handle12418", [this](const Value& msg) {
        // The reply calls the mission's id mission_bid, while the stored mission record has it as
        // mis_bid.
        const int64_t bid = msg["mission_bid"].toInt(0);
        const auto share = bid > 0 ? missionShares_.take([bid](const RecordShare& s) {
            return s.vo["mis_bid"].toInt(0) == bid;
        })
                                   : missionShares_.take();
        const int64_t id = msg["uniq_id"].toInt(0);
        // Without a share id there is nothing to link to, so the share ends without a message.
        if (share && id > 0) send(buildMisMsg(id, share->what.vo), share->what.show_channel);
    });
    bind(16405, "hander16405", [this](const Value& msg) {
        // Here too the names differ: chengjiu_bid in the reply is bid in the stored achievement.
        const int64_t bid = msg["chengjiu_bid"].toInt(0);
        const auto share = bid > 0 ? achieveShares_.take([bid](const RecordShare& s) {
            return s.vo["bid"].toInt(0) == bid;
        })
                                   : achieveShares_.take();
        const int64_t id = msg["uniq_id"].toInt(0);
        if (share && id > 0)
            send(buildAchieveMsg(id, share->what.vo["bid"].toInt(0)), share->what.show_channel);
    });
    bind(11222, "handle11222", [this](const Value& msg) {
        // The server's text is shown first, whatever the code and even when no share is waiting.
        common::message(msg["msg"].toText());
        // The handler reads no partner id from this reply, so there is no test to match with. A
        // positive code doubles as the share id in the link.
        const auto share = partnerShares_.take();
        const int64_t code = msg["code"].toInt(0);
        if (!share || code <= 0) return;
        const PartnerShare& s = share->what;
        if (s.show_partner_bid <= 0 || s.show_partner_id <= 0) return;
        // The partner is looked up when the reply comes, not when the share was asked for, so the
        // link shows its present name, stage and colour. A partner that can no longer be found
        // sends nothing.
        const Value partner = HeroEquipCtrl::getInstance().getPartnerById(s.show_partner_id);
        if (!partner.isTable()) return;
        send(buildPartnerMsg(code, partner), s.show_channel);
    });
    bind(10526, "handle10526", [this](const Value& msg) {
        if (!goodsFetches_.take()) return;
        const Value& items = msg["items"];
        // Lists in a Value count from 1, so items[1] is the first entry.
        if (items.size() < 1 || !items[1].isTable()) {
            common::message2("没有该物品数据");
            return;
        }
        const common::GoodsVoPtr vo = common::GoodsVo::New();
        vo->initAttrData(items[1]);
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::silver_coin, 0);
        common::TipsHelp::showGoodsTipsByVo(common::GoodsVo::wrap(vo));
    });
    bind(12419, "handle12419", [this](const Value& msg) {
        const auto asked = missionFetches_.take();
        if (!asked) return;
        if (msg["mission_bid"].toInt(0) == 0) {
            common::message("任务数据已过期");
            return;
        }
        const Value mission = FeatureLinks::call("MissionCtrl.createMis", {msg, Value(true)});
        if (!mission.isTable()) return;
        // A nil result from the call falls back to the text as it came, so the tip still has its
        // goal and description.
        const auto colour = [](const Value& text) {
            const Value replaced =
                FeatureLinks::call("MissionUtil.replaceColor", {text, Value(kMissionColor)});
            return replaced.isNil() ? text.toText() : replaced.toText();
        };
        const std::string text =
            "任务名称：<div fontcolor=#00ff00>" + mission["name"].toText() + "</div>" +
            "\n任务目标：<div fontcolor=#00ff00>" + colour(mission["target_text"]) + "</div>" +
            "\n任务描述：<div fontcolor=#00ff00>" + colour(mission["desc"]) + "</div>";
        // The stored value is the click position that clickMission was given.
        common::CommonTipsManager::getInstance().showCommonTipsII(text, asked->what);
    });
    bind(11221, "handle11221", [this](const Value& msg) {
        const int64_t cacheId = msg["cache_id"].toInt(0);
        // Matching on cache_id keeps two quick clicks on different partners apart, even if their
        // replies arrive in the other order.
        const auto asked = cacheId > 0 ? partnerFetches_.take([cacheId](const PartnerFetch& f) {
            return f.cache_id == cacheId;
        })
                                       : partnerFetches_.take();
        if (!asked) return;
        const Value& partners = msg["partner_list"];
        if (partners.size() < 1) {
            common::message("伙伴数据已过期");
            return;
        }
        Value stones = Value::table();
        Value others = Value::table();
        for (const Value& item : takeList(11221, msg["eqm_list"], "eqm_list", kMaxPartnerItems)) {
            const common::GoodsVoPtr vo = common::GoodsVo::New();
            vo->initAttrData(item);
            const Value wrapped = common::GoodsVo::wrap(vo);
            if (common::CommonGoodsType::isFateStoneGoods(item["bid"].toInt(0))) {
                stones.append(wrapped);
            } else {
                others.append(wrapped);
            }
        }
        // The first partner is copied into a new table, as msg is const and fields are added.
        // eqm_list changes its meaning on the way: in the message it holds equipment and fate
        // stones together, in the copy only the stones, with everything else in eqv_list. Six
        // pieces of equipment and four stones give lists of 6 and 4 and a fateStoneLen of 4.
        Value partner = Value::table();
        partners[1].forEach([&](const engine::Key& k, const Value& v) { partner.set(k, v); });
        partner.set("eqv_list", others);
        partner.set("eqm_list", stones);
        partner.set("fateStoneLen", Value(stones.size()));
        FeatureLinks::call("HeroEquipCtrl.openShowPanel", {partner});
    });
    bind(16406, "hander16406", [this](const Value& msg) {
        const int64_t bid = msg["bid"].toInt(0);
        const auto asked = bid > 0 ? achieveFetches_.take([bid](const Value& info) {
            return info["bid"].toInt(0) == bid;
        })
                                   : achieveFetches_.take();
        if (!asked) return;
        const Value& showAchieveInfo = asked->what;
        // Copied because msg is const and the tip needs an added source field.
        Value reply = Value::table();
        msg.forEach([&](const engine::Key& k, const Value& v) { reply.set(k, v); });
        reply.set("source", Value("chat"));
        // The position comes from the info given to sender16406; missing coordinates count as 0.
        const Value& pos = showAchieveInfo["pos"];
        common::CommonTipsManager::getInstance().showAchieveDescTips(
            reply, {pos["x"].toNumber(0), pos["y"].toNumber(0)});
    });
}

// ---------------------------------------------------------------- window

void RefCtrl::openView(const std::string& source, const Value& page) {
    // Set before the window opens, so code that runs during the opening already sees the new
    // source.
    where_ = source;
    ChatWindows::getInstance().openRefView(page);
    open_flag = true;
}

void RefCtrl::closeView() {
    // Asking hasInstance first keeps a close from creating the window holder just to close
    // nothing.
    if (ChatWindows::hasInstance()) ChatWindows::getInstance().closeRefView();
    where_.clear();
}

void RefCtrl::openEditUI(bool on) {
    if (ChatWindows::hasInstance()) ChatWindows::getInstance().openRefEditUI(on);
}

int64_t RefCtrl::getChannel() const {
    return ChatCtrl::getInstance().getRefChannel(getFrom());
}

// ---------------------------------------------------------------- sharing

bool RefCtrl::canShare(int64_t channel) const {
    // Level comes before the channel's own rules, so a player below it sees this message first.
    // The text spells out 25 itself and has to change along with kShareLevel.
    if (common::GameData::getInstance().getRoleLev() < kShareLevel) {
        common::message("25级方可发送，请提升等级！");
        return false;
    }
    return ChatMgr::getInstance().canSpeak(channel);
}

void RefCtrl::send(const std::optional<std::string>& markup, int64_t channel) {
    // The build methods return no markup when the config has no entry for the thing shared;
    // nothing is sent then.
    if (!markup) return;
    ChatCtrl::getInstance().sendMessage(*markup, channel, ChatConst::ContFlag::Link);
}

void RefCtrl::showGoods(int64_t fromCode, int64_t itemId, int64_t bid, int64_t channel,
                        const Value& taken) {
    if (!canShare(channel)) return;
    // The first list stays on this side until the reply, the second holds the request's fields.
    // The item's bid, the channel and the goods object are not among those fields, so handle10525
    // relies on the stored copy to build the link.
    itemShares_.send({fromCode, itemId, bid, channel, taken},
                     {{"from_code", Value(fromCode)}, {"item_id", Value(itemId)}});
}

void RefCtrl::showMission(const Value& mission, int64_t channel) {
    if (!canShare(channel)) return;
    missionShares_.send({mission, channel}, {{"mission_bid", mission["mis_bid"]}});
}

void RefCtrl::showAchieve(const Value& achievement, int64_t channel) {
    if (!canShare(channel)) return;
    achieveShares_.send({achievement, channel}, {{"chengjiu_bid", achievement["bid"]}});
}

void RefCtrl::showPartner(int64_t bid, int64_t id, int64_t channel) {
    if (!canShare(channel)) return;
    // Only the id goes out; the bid is kept for the reply handler, which drops the share unless
    // both are positive.
    partnerShares_.send({bid, id, channel}, {{"id", Value(id)}});
}

// ---------------------------------------------------------------- markup

std::optional<std::string> RefCtrl::buildItemMsg(int64_t shareId, int64_t bid, const Value& taken) {
    const Value item = config::ItemTable::get(bid);
    if (!item.isTable()) {
        engine::logError("RefCtrl: no item %lld to link", static_cast<long long>(bid));
        return std::nullopt;
    }
    // Share 57 of item 301 gives the link code, 57 and 301 joined by bars, the three fields that
    // checkLinkLine expects.
    const std::string payload = n(ChatConst::Link::Item_Show) + "|" + n(shareId) + "|" + n(bid);
    const std::string name = common::escapeRichText(item["name"].toText());
    const common::GoodsVoPtr stone = common::GoodsVo::ptrOf(taken);
    // A fate stone without its goods object has no star level to show, so it falls through to the
    // plain item link.
    if (common::CommonGoodsType::isFateStoneGoods(bid) && stone) {
        // A stone whose star attribute is 0 still shows one star.
        const int64_t star = std::max<int64_t>(
            1, stone->getAttrExtByCode(common::GoodsVo::AttrExt::fateStoneStarLev));
        const Value quality = FeatureLinks::call("FateStoneCalculate.getItemQuality", {taken});
        // If the calculation gives no number, the quality from the item table decides the colour.
        return link(qualityColour(quality.toInt(item["quality"].toInt(0))), payload,
                    n(star) + kStarIcon + name);
    }
    return link(qualityColour(item["quality"].toInt(0)), payload, name);
}

std::optional<std::string> RefCtrl::buildMisMsg(int64_t shareId, const Value& mission) {
    const Value content = FeatureLinks::call("MissionUtil.replaceColor",
                                             {mission["mis_content"], Value(kMissionLinkColor)});
    const std::string text = content.isNil() ? mission["mis_content"].toText() : content.toText();
    // The whole link has the link colour: the name is the goal's text, without its tags.
    return link(
        "#00ff00",
        n(ChatConst::Link::Mission) + "|" + n(shareId) + "|" + n(mission["mis_bid"].toInt(0)),
        common::escapeRichText(
            markupText(missionTitle(mission["mis_type"].toInt(0)) + "-" + text)));
}

std::optional<std::string> RefCtrl::buildAchieveMsg(int64_t shareId, int64_t bid) {
    const Value data = base::Config::get("ChengJiuData")[bid];
    if (!data.isTable()) return std::nullopt;
    const Value type = base::Config::get("ChengJiuType")[data["type2"].toInt(0)];
    const Value own = common::GameData::getInstance().getRoleVo();
    // Unlike the other links this one has five fields, since it also carries the player's own
    // srv_id and rid after the achievement's bid.
    return link("#00ff00",
                n(ChatConst::Link::achieve) + "|" + n(shareId) + "|" + n(bid) + "|" +
                    own["srv_id"].toText() + "|" + n(own["rid"].toInt(0)),
                common::escapeRichText(type["name"].toText() + "-" + data["name"].toText()));
}

std::optional<std::string> RefCtrl::buildPartnerMsg(int64_t shareId, const Value& partner) {
    const int64_t bid = partner["bid"].toInt(0);
    const Value base = base::Config::get("PartnerBase")[bid];
    if (!base.isTable()) return std::nullopt;
    // The prefix comes from the partner's own record, the rest of the name from the config. Stage
    // 3 adds +3 and stage 0 adds nothing.
    std::string name = FeatureLinks::call("HeroCalculate.getPrefixNameByVo", {partner}).toText() +
                       base["name"].toText();
    const int64_t stage = partner["stage"].toInt(0);
    if (stage > 0) name.append("+").append(n(stage));
    // A record without a colour counts as quality 2.
    return link(qualityColour(partner["color"].toInt(2)),
                n(ChatConst::Link::Partner) + "|" + n(shareId) + "|" + n(bid),
                common::escapeRichText(name));
}

// Rebuilds the line from its checked parts instead of passing it on, so the result has only the
// colour, payload and name in the fixed shape that link writes. A line that fails a check comes
// back escaped as a whole and shows as plain text, with the reason logged.
std::string RefCtrl::checkLinkLine(const std::string& line) {
    static const std::string head = "<div fontcolor=";
    static const std::string tail = "]</div>";
    const auto refuse = [&line](const char* why) {
        engine::logError("RefCtrl: a link line shown as text (%s)", why);
        return common::escapeRichText(line);
    };
    // Head and tail must both fit without sharing characters, so at least 15 + 7 = 22 are needed.
    if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + tail.size() ||
        line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
        return refuse("not one link");
    // The first match ends the attributes; the same two characters further on belong to the name.
    const size_t open = line.find(">[", head.size());
    if (open == std::string::npos) return refuse("no name");
    const std::vector<std::string> attrs =
        common::Split(line.substr(head.size(), open - head.size()), " ");
    // Exactly two parts are accepted, so an added attribute or a space inside the payload refuses
    // the line.
    if (attrs.size() != 2 || attrs[1].compare(0, 6, "click=") != 0) return refuse("attributes");
    const std::string& colour = attrs[0];
    if (!hexColour(colour)) return refuse("colour");
    const std::vector<std::string> fields = common::Split(attrs[1].substr(6), "|");
    if (fields.empty() || !digits(fields[0])) return refuse("code");
    const int64_t code = Value(fields[0]).toInt(0);
    // Stays false for a code outside the four below, so a new kind of link needs a branch here as
    // well as a build method.
    bool ok = false;
    if (code == ChatConst::Link::Item_Show || code == ChatConst::Link::Mission ||
        code == ChatConst::Link::Partner) {
        ok = fields.size() == 3 && digits(fields[1]) && digits(fields[2]);
    } else if (code == ChatConst::Link::achieve) {
        // The fourth field is the srv_id, which need not be a number and so gets the wider
        // character test.
        ok = fields.size() == 5 && digits(fields[1]) && digits(fields[2]) && plainId(fields[3]) &&
             digits(fields[4]);
    }
    if (!ok) return refuse("fields");
    std::string payload = fields[0];
    for (size_t i = 1; i < fields.size(); ++i)
        payload += "|" + fields[i];
    // The 2 skips the bracket pair found above. In a line of 40 characters with open at 30, the
    // name starts at 32 and has 40 - 7 - 30 - 2 = 1 character. The tail contains no opening square
    // bracket, so the length cannot fall below 0.
    std::string name = line.substr(open + 2, line.size() - tail.size() - open - 2);
    // A mission's name may come with its goal's colour tags: every reader sees their text.
    if (code == ChatConst::Link::Mission) name = markupText(name);
    // Comes before checkedName, so it works on the name itself and not on its longer escaped form.
    ChatCtrl::cutPlayerText(name);
    return link(colour, payload, checkedName(name));
}

// ---------------------------------------------------------------- opening

void RefCtrl::getGoodsTips(int64_t shareId) {
    // Share ids start above 0, as in the reply handlers, so no request goes out for anything
    // lower.
    if (shareId <= 0) return;
    goodsFetches_.send(shareId, {{"uniq_id", Value(shareId)}});
}

void RefCtrl::clickMission(int64_t shareId, engine::Vec2 position) {
    missionFetches_.send(position, {{"uniq_id", Value(shareId)}});
}

void RefCtrl::clickPartner(int64_t shareId, engine::Vec2 position) {
    // The id is stored beside the position because the reply is matched by it.
    partnerFetches_.send({shareId, position}, {{"cache_id", Value(shareId)}});
}

void RefCtrl::sender16406(int64_t shareId, const Value& info) {
    // info should carry the achievement's bid, which the reply is matched on, and pos, which
    // places the tip.
    achieveFetches_.send(info, {{"uniq_id", Value(shareId)}});
}

// ---------------------------------------------------------------- phrases

Value RefCtrl::getGreeting() {
    if (greeting_now.isTable()) return greeting_now;
    const Value stored = common::SaveLocalData::getInstance().readTableForKey(
        common::SaveLocalData::key_value::chat_greeting);
    // A saved list that is empty counts as none, and the built-in phrases are used. They are only
    // held in memory here, not written back.
    if (stored.size() > 0) {
        greeting_now = stored;
    } else {
        greeting_now = Value::table();
        for (const char* phrase : ChatConst::Greeting)
            greeting_now.append(Value(phrase));
    }
    return greeting_now;
}

void RefCtrl::setGreenting(const Value& list) {
    // A value that is not a table is ignored. An empty table is accepted, and getGreeting then
    // returns it as it is, without the built-in phrases, until config clears it.
    if (list.isTable()) greeting_now = list;
}

}  // namespace game
