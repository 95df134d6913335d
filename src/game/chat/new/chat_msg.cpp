/*
 * Turns one chat record into a row of widgets and answers the touches on it. setData picks one of
 * four layouts from the record's flag and channel. Each layout fills the same rich label, derives
 * the root's height from the measured text and then places its parts down from that height, as y
 * grows upward. The root, badge and text label are built once, while the head widgets are made on
 * demand and dropped when the layout changes. Event-bus listeners are bound only for voice records
 * and released before the next record is laid out. The head, bubble and hint handlers read dataObj
 * at touch time, so they act on the latest record.
 */
#include "game/chat/new/chat_msg.h"

#include <algorithm>
#include <iterator>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "common/richlabel/rich_markup.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "common/word_censor.h"
#include "config/chat_face_tables.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_help.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/voice_mgr.h"
#include "game/cross/cross_model.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;
namespace Channel = ChatConst::Channel;
namespace ContFlag = ChatConst::ContFlag;

namespace {

constexpr double kHeadSize = 74;
// Leaves a gap of 2 beside the head picture, which is 74 wide and starts at x 0.
constexpr double kBubbleX = 76;
constexpr double kBubbleTop = 30;
constexpr double kContentDx = 28;
constexpr double kContentDy = 9;
constexpr double kContentWidth = 300;
// The text starts 28 inside the bubble and wraps at 300, so its right edge is at most 328 and
// stays within this cap.
constexpr double kMaxBubbleWidth = 341;
constexpr double kMinBubble = 48;
constexpr double kTeamMinWidth = 215;
// Start of the name row when a diamond or vip mark leads it. A name without marks starts at
// kPlainNameX instead.
constexpr double kNameX = 80;
constexpr double kPlainNameX = 96;
constexpr double kMarkScale = 0.85;
constexpr const char* kDarkText = "#1e393f";

// Both packet kinds share one bubble layout and one tap payload; they differ in the feature link
// that a tap calls.
bool isPacket(int64_t len) {
    return len == ContFlag::Packet || len == ContFlag::GuildPacket;
}

// The badge image and name of a channel.
std::pair<std::string, std::string> badgeOf(int64_t channel) {
    // The gang and team system channels share the badge of their player channel, and LuckyGuess
    // borrows the system image under its own name. An unlisted value falls back to the world
    // badge.
    switch (channel) {
        case Channel::System:
            return {"chat_channel_sys", "系统"};
        case Channel::Notice:
            return {"chat_channel_notice", "公告"};
        case Channel::Gang:
        case Channel::Gang_Sys:
            return {"chat_channel_gang", "帮会"};
        case Channel::Team:
        case Channel::Team_Sys:
            return {"chat_channel_team", "队伍"};
        case Channel::Scene:
            return {"chat_channel_scene", "场景"};
        case Channel::Cross:
            return {"chat_channel_cross", "跨服"};
        case Channel::LuckyGuess:
            return {"chat_channel_sys", "竞猜"};
        default:
            return {"chat_channel_world", "世界"};
    }
}

// The sender fields that a team call or red packet text repeats.
bool isSenderField(const engine::Key& key) {
    // The isText test comes first, so a numeric key is rejected before asText is called on it.
    static const char* const fields[] = {"rid", "srv_id", "name", "lev", "career", "sex"};
    return key.isText() && std::any_of(std::begin(fields), std::end(fields),
                                       [&key](const char* f) { return key.asText() == f; });
}

std::string colourText(int64_t palette) {
    return config::ConfigColor::tranformC3bTostr(palette);
}

// Cuts at a character boundary at most `keep` bytes in.
std::string cutText(const std::string& text, size_t keep) {
    // Steps back while the first dropped byte is a UTF-8 continuation byte. With keep 39, one
    // ASCII letter followed by fifteen three-byte characters (46 bytes) has boundaries at 37 and
    // 40, so end moves from 39 to 37. A text no longer than keep is returned whole, and the size
    // test keeps the index inside the string.
    size_t end = std::min(keep, text.size());
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// The left-middle anchor lets callers place row icons by their left edge and the row's centre
// line.
std::shared_ptr<engine::ImageView> image(const engine::NodePtr& parent, const std::string& path,
                                         const char* name) {
    auto view = common::createImage(parent, path, 0, 0, {0, 0.5}, true);
    view->setName(name);
    return view;
}

}  // namespace

// Builds just the parts that all forms share. head_ starts as an empty container that ensureHead
// fills when a player's message first needs it.
ChatMsg::ChatMsg(double width, double height) : width_(width) {
    root_wnd = engine::Layout::create();
    root_wnd->setName("chat_msg");
    root_wnd->setAnchorPoint({0, 0});
    root_wnd->setContentSize(width, height);
    head_ = engine::Node::create();
    head_->setName("head");
    root_wnd->addChild(head_);
    badge_ = common::createImage(root_wnd, common::PathTool::getChatRes("chat_channel_world", true),
                                 0, 0, {0, 1}, true);
    badge_->setName("badge");
    badgeName_ = common::createLabel(18, config::ConfigColor::color4(5), {}, 0, 0, "", badge_, 2,
                                     {0.5, 0.5});
    badge_->setVisible(false);
    // The text belongs to the root and not to the bubble, so the forms without a bubble can use it
    // too. The price is that showHead must place the bubble and the text separately.
    content_ = common::createRichLabel(24, 302, {0, 1}, {0, 0}, 0, 0, kContentWidth);
    content_->setName("content");
    root_wnd->addChild(content_, 2);
    content_->addTouchLinkListener(
        [](const std::string& kind, const Value& value, engine::Widget* layer) {
            ChatHelp::OnChatTouched(kind, value, layer);
        },
        {"click", "href"});
    engine::Widget* layer = content_->getTouchLayout();
    // The link layer covers the text, so it must let touches through: a press that starts on the
    // words still has to reach the bubble below, which handles taps and holds.
    layer->setSwallowTouches(false);
    layer->setPropagateTouchEvents(true);
}

ChatMsg::~ChatMsg() {
    // The root's touch handlers and delayed calls point at this bubble: they go with it.
    DeleteMe();
    // Whoever took the pointer from root() can keep the node alive after this object, so removing
    // it from its parent is not enough to end the press timer that startPress runs on it.
    if (root_wnd) root_wnd->stopAllActions();
}

void ChatMsg::DeleteMe() {
    unbindVoice();
    if (root_wnd) root_wnd->removeFromParent();
}

// An id of 0 means no listener. Resetting both ids makes repeated calls harmless, which matters
// because DeleteMe can be called by the owner and then runs again from the destructor.
void ChatMsg::unbindVoice() {
    auto& bus = services::GlobalEvent::getInstance();
    if (voiceTextListener_ != 0) bus.UnBind(voiceTextListener_);
    if (voicePlayListener_ != 0) bus.UnBind(voicePlayListener_);
    voiceTextListener_ = voicePlayListener_ = 0;
}

// An empty channel counts as World. Badge images may differ in size, so the name is centred again
// after the image changes. Visibility is left to the layout methods.
void ChatMsg::setChannel(std::optional<int64_t> channel) {
    const auto [res, name] = badgeOf(channel.value_or(Channel::World));
    common::updateImage(badge_, common::PathTool::getChatRes(res, true));
    badge_->setAnchorPoint({0, 1});
    badgeName_->setString(name);
    const engine::Size size = badge_->getContentSize();
    badgeName_->setPosition({size.width / 2, size.height / 2});
}

void ChatMsg::setData(const Value& record) {
    // The record is stored first because the layout methods read dataObj and take no record. The
    // old listeners must go before the layout, since voiceContent overwrites their ids and an id
    // still in use would be lost.
    dataObj = record;
    unbindVoice();
    const Value parsed = ChatMgr::analyseTeamHelp(record);
    if (parsed.isTable()) {
        // The parsed fields keep the line's channel. The sender the text names is only the
        // caller's word: a line the server gives a sender shows that sender.
        const bool hasSender = record["rid"].toInt(0) != 0;
        // With rid 7 in the record, a name found in the text is replaced by the record's name.
        // With rid 0 the name from the text stays, and the record just fills the fields that the
        // text left nil.
        record.forEach([&](const engine::Key& k, const Value& v) {
            if (parsed[k].isNil() || (hasSender && isSenderField(k))) parsed.set(k, v);
        });
        dataObj = parsed;
        showHead(false);
        return;
    }
    // The flag can be text or a number. A number gives an empty string here and matches no hint;
    // showHead reads it again as an integer to spot the player's own messages.
    const std::string flag = record["flag"].isText() ? record["flag"].toText() : "";
    const int64_t channel = record["channel"].toInt(0);
    // The flag is tested before the channel, so an openGang line on a gang system channel becomes
    // a clickable hint and not a plain notice.
    if (flag == "openTeam" || flag == "openGang") {
        setChannel(channel);
        showTipsMsg();
    } else if (channel == Channel::System || channel == Channel::Notice ||
               channel == Channel::Gang_Sys || channel == Channel::Team_Sys ||
               channel == Channel::LuckyGuess) {
        setChannel(channel);
        showNotice();
    } else if (channel == -1) {
        showCustomTips();
    } else {
        showHead(false);
    }
}

// Removes the head widgets and forgets every pointer to them in one go. headFrame_ must be reset
// with the rest, because ensureHead takes it as the sign that the whole set exists.
void ChatMsg::clearHead() {
    head_->removeAllChildren();
    headFrame_.reset();
    playerHead_.reset();
    bubble_.reset();
    sex_.reset();
    name_.reset();
    job_.reset();
    vipMark_.reset();
    diamondMark_.reset();
    unplayed_.reset();
    join_.reset();
    packetTip_.reset();
    packetTitle_.reset();
    for (auto& adorn : adorns_)
        adorn.reset();
    // A hint makes the whole root touchable; this ends that when the row is reused for another
    // form.
    root_wnd->setTouchEnabled(false);
}

void ChatMsg::ensureHead() {
    // headFrame_ stands for all the widgets made below, so a second head record in a row reuses
    // them with their handlers and does not attach those twice.
    if (headFrame_) return;
    headFrame_ = common::createSizedImage(head_, common::PathTool::getBgRes("qualitycell1", true),
                                          {kHeadSize, kHeadSize}, 0, 0, {0, 1},
                                          common::SizedFill::NineSlice, true);
    headFrame_->setName("head_frame");
    headFrame_->setTouchEnabled(true);
    headFrame_->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, TouchType type) {
            if (type == TouchType::ENDED) onHeadTouched();
        }));
    playerHead_ = common::PlayerHead::create(engine::Size{kHeadSize, kHeadSize}, "");
    playerHead_->setPosition({kHeadSize / 2, kHeadSize / 2});
    headFrame_->addChild(playerHead_);
    bubble_ = common::createImage(head_, common::PathTool::getBgRes("bg_chat2", true), 0, 0, {0, 1},
                                  true);
    bubble_->setName("bubble");
    bubble_->setTouchEnabled(true);
    bubble_->setSwallowTouches(false);
    bubble_->setPropagateTouchEvents(true);
    bubble_->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, TouchType type) { onBubbleTouch(type); }));
    sex_ = image(head_, common::PathTool::getCommonRes("sex_0", true), "sex");
    name_ = common::createLabel(22, engine::Color4B{255, 255, 255, 255}, {}, 0, 0, "", head_, 2,
                                {0, 0.5});
    name_->setName("name");
}

// Builds the markup for a voice line and binds the listeners that keep it current. It relies on
// setData having released the previous pair.
std::string ChatMsg::voiceContent() {
    const std::string msg = dataObj["msg"].toText();
    const auto [name, seconds] = VoiceMgr::splitVoice(msg);
    auto& voice = VoiceMgr::getInstance();
    auto [known, text] = voice.getMsg(msg);
    auto& bus = services::GlobalEvent::getInstance();
    if (!known) {
        // Bound just while the recognised text is unknown. When the text for this very message
        // arrives, the whole record is laid out again because the bubble's size depends on it, and
        // that pass also releases this listener. Events for other voice lines fail the msg test.
        voiceTextListener_ = bus.Bind(
            VoiceMgr::NewMsg, common::bindAlive(this, [this](const services::EventArgs& a) {
                if (a.empty() || dataObj["len"].toInt(-1) != ContFlag::Voice ||
                    a[0].toText() != dataObj["msg"].toText())
                    return;
                setData(dataObj);
                // Fired after the new layout, so a handler that reads height() gets the grown row.
                services::GlobalEvent::getInstance().Fire(ChatEvent::Voice_Translate_Panel);
            }));
    }
    // The event is not matched to this record. refreshVoice asks VoiceMgr about its own message,
    // so the start of another voice also updates this row.
    voicePlayListener_ =
        bus.Bind(VoiceMgr::Played,
                 common::bindAlive(this, [this](const services::EventArgs&) { refreshVoice(); }));
    // Sizes are in bytes: 44 pass whole, while 45, say fifteen three-byte characters, become
    // thirteen characters and four dots. The cut comes before the escaping, so it cannot split an
    // escape sequence.
    if (text.size() >= kVoiceTextCut) text = cutText(text, kVoiceTextKeep) + "....";
    // The recognised text may be another player's: it is shown as text.
    return " <img src='" + common::PathTool::getCommonRes("record3", true) + "'/>" + "<div> " +
           common::escapeRichText(seconds) + "\"" + " " + common::escapeRichText(text) + "  </div>";
}

void ChatMsg::showHead(bool) {
    // Widgets are kept from one head record to the next, so whatever depends on the record has to
    // be set again or removed in this method. Otherwise the previous message would show through.
    if (form_ != Form::Head) clearHead();
    form_ = Form::Head;
    ensureHead();
    badge_->setVisible(false);
    const Value& r = dataObj;
    const int64_t len = r["len"].toInt(0);
    const int64_t flag = r["flag"].toInt(-1);
    // Own messages are known by identity or by the flags 1 and 11. The result picks the bubble art
    // and makes the level come from the live role data instead of the record.
    const bool own =
        common::GameData::getInstance().isMyself(r["rid"].toInt(0), r["srv_id"].toText()) ||
        flag == 1 || flag == 11;

    // Bubble image and text colour.
    const int64_t border = r["border_bid"].toInt(0);
    std::string textColour = kDarkText;
    if (border > 0 && config::sayBorder(border)["res_id"].isText()) textColour = colourText(302);
    const std::string bubbleRes = config::chatBubbleBackground(border, own);
    common::updateImage(bubble_, common::PathTool::getBgRes(bubbleRes, true));
    bubble_->setAnchorPoint({0, 1});

    // The join button, packet tip and greeting are rebuilt for each record that needs them. Their
    // pointers also steer the sizing below, so a stale one would give a text bubble the packet's
    // measures.
    if (join_) join_->getRoot()->removeFromParent();
    join_.reset();
    if (packetTip_) packetTip_->removeFromParent();
    packetTip_.reset();
    if (packetTitle_) packetTitle_->removeFromParent();
    packetTitle_.reset();
    if (unplayed_) unplayed_->setVisible(false);

    content_->setLineSpace(0);
    std::string text;
    // Turned off for voice and link records, where a tap anywhere on the bubble plays the voice or
    // opens the link through onBubbleTouch and the text layer must not answer as well.
    bool ownLinks = true;
    if (len == ContFlag::Voice) {
        text = voiceContent();
        ownLinks = false;
    } else if (len == ContFlag::Link) {
        text = r["msg"].toText();
        ownLinks = false;
    } else if (len == ContFlag::Team && r["mis_name"].isText()) {
        content_->setLineSpace(10);
        // With 2, 5, 30 and 50 in the number fields, the mission name is followed by (2/5) and, on
        // the next line, 30~50级. The name is escaped before its faces are expanded; the other way
        // round, the markup of the faces would be escaped too.
        text = common::StringFormat(
            "<div fontcolor=#00ef00>{0} </div><div fontcolor=#1e393f>({1}/{2})\n{3}~{4}级</div>",
            {Value(ChatCtrl::showFaces(common::escapeRichText(r["mis_name"].toText()))),
             r["min_num"], r["max_num"], r["min_lev"], r["max_lev"]});
        join_ = common::createButton(head_, "加入", 0, 0, engine::Size{78, 43},
                                     common::PathTool::getBtnRes("btn31", true), 24);
        join_->getRoot()->setName("join");
        join_->setAnchorPoint(1, 0);
        // The handler carries its own Value of the team fields and so needs no access to this
        // object.
        const Value team = r;
        join_->addTouchEventListener([team](engine::Button*, TouchType type) {
            if (type != TouchType::ENDED) return;
            ChatMgr::joinTeam(team["purpose"].toInt(0), team["tar_val"].toInt(0),
                              team["teamId"].toInt(0), team["team_srv_id"].toText());
        });
    } else if (isPacket(len) && r["p_title"].isText()) {
        content_->setLineSpace(10);
        std::string title = r["p_title"].toText();
        if (title.empty()) title = "恭喜发财";
        auto& censor = common::WordCensor::getInstance();
        title = censor.relapceAssetsTag(ChatCtrl::showFaces(common::escapeRichText(title)));
        const int64_t type = r["p_type"].toInt(0);
        // These prefixes are markup themselves, so they are added after the greeting has been
        // escaped and censored.
        if (type == 2) title = "<div fontcolor=#1e393f>口令：</div>" + title;
        if (type == 3) title = "<div fontcolor=#1e393f>红包雨：</div>" + title;
        common::updateImage(bubble_, common::PathTool::getChatRes("chat_packet_bg", true));
        // Nine-slice scaling is switched off so the packet is drawn as a plain picture; its
        // content size is then read back as the bubble's size.
        bubble_->setScale9Enabled(false);
        bubble_->setAnchorPoint({0, 1});
        auto tip = common::createLabel(18, engine::Color4B{183, 65, 0, 255}, {}, kPacketTitleInset,
                                       kPacketTitleInset, "赶紧点击拆开", bubble_);
        tip->setName("packet_tip");
        packetTip_ = tip;
        packetTitle_ = common::createRichLabel(24, 5, {0, 1}, {kPacketTitleInset, 0}, 10, 0, 241);
        packetTitle_->setName("packet_title");
        packetTitle_->setString(title);
        bubble_->addChild(packetTitle_);
    } else if (!isPacket(len)) {
        // Plain messages land here, and so does a team call without a textual mis_name. A packet
        // without a textual p_title does not: its text stays empty and the raw msg is not shown.
        text = r["msg"].toText();
    }

    content_->setMaxWidth(kContentWidth, false);
    content_->setString("<div fontsize=24 fontcolor=" + textColour + ">" + text + "</div>");
    content_->getTouchLayout()->setTouchEnabled(ownLinks);

    // Sizes.
    const engine::Size cs = content_->getSize();
    // Text of 100 by 24 gives a bubble of 174 by 48, as the height of 40 is raised to the minimum.
    // Text 300 wide asks for 374 and is capped at 341 further down. A team call is at least 215
    // wide and gets 15 more in height for its button.
    double bw = std::max(kMinBubble, cs.width + 74);
    double bh = std::max(kMinBubble, cs.height + 16);
    if (join_) {
        bw = std::max(bw, kTeamMinWidth);
        bh += 15;
    }
    if (packetTitle_) {
        const engine::Size packet = bubble_->getContentSize();
        bw = packet.width;
        bh = packet.height;
        fitPacketTitle(bh);
    } else {
        bw = std::min(bw, kMaxBubbleWidth);
        common::sizeImage(*bubble_, {bw, bh}, common::SizedFill::NineSlice,
                          engine::Rect{30, 35, 2, 2});
    }
    layoutAdorns(bw, bh);

    // Head picture, name and marks.
    const int64_t sexIndex = r["sex"].toInt(0) == 1 ? 1 : 0;
    playerHead_->setHeadRes(common::PathTool::getHeadResPro(
        r["career"].toInt(0), sexIndex, r["srv_id"].toText(), r["rid"].toInt(0)));
    playerHead_->showHeadwear(r["head_bid"].toInt(0), 0.38, 0, -2);
    playerHead_->setLev(
        std::to_string(own ? common::GameData::getInstance().getRoleLev() : r["lev"].toInt(0)));
    common::updateImage(sex_,
                        common::PathTool::getCommonRes(sexIndex == 1 ? "sex_1" : "sex_0", true));
    const std::string name =
        r["channel"].toInt(0) == Channel::Cross
            ? CrossModel::getSrvRoleName(r["name"].toText(), r["srv_id"].toText())
            : r["name"].toText();
    name_->setString(name);  // a plain label: no markup reaches it

    // Everything in the row hangs from this height, so it is fixed before any placing. A bubble 48
    // high gives 88: the bubble's top is at 58 and its bottom at 10, which leaves the space to the
    // next row.
    const double h = bh + kBubbleTop + kGap + 2;
    root_wnd->setContentSize(width_, h);
    headFrame_->setPosition({0, h});
    double x = kNameX;
    layoutMarks(x, h - 15);
    // layoutMarks moves x just when it places a mark, so an unchanged x means there is none, and
    // the exact comparison is reliable.
    if (x == kNameX) x = kPlainNameX;
    name_->setPosition({x, h - 15});
    x += name_->getContentSize().width;
    if (job_) job_->removeFromParent();
    job_.reset();
    const int64_t position = r["position"].toInt(0);
    // Guild titles appear in the gang channel alone and for positions 1 to 3. When the config has
    // no row for the position, the sex icon follows the name directly.
    if (r["channel"].toInt(0) == Channel::Gang && position >= 1 && position <= 3) {
        const Value row = base::Config::get("Guild_position")[position];
        if (row.isTable()) {
            const auto colour =
                position == 3 ? config::ConfigColor::color4(209)
                              : std::optional<engine::Color4B>(engine::Color4B{255, 231, 71, 255});
            job_ = common::createLabel(22, colour, {}, x + 5, h - 15, row["name"].toText(), head_,
                                       2, {0, 0.5});
            job_->setName("job");
            x += 5 + job_->getContentSize().width;
        }
    }
    sex_->setPosition({x + 10, h - 15});
    bubble_->setPosition({kBubbleX, h - kBubbleTop});
    content_->setPosition({kBubbleX + kContentDx, h - kBubbleTop - kContentDy});
    if (join_) join_->setPosition({kBubbleX + bw - 5, h - kBubbleTop - bh + 7});
    // Comes last because the unplayed mark, hidden earlier in this method, is placed from the
    // bubble's final height and the effect needs the new text elements.
    if (len == ContFlag::Voice) refreshVoice();
}

void ChatMsg::fitPacketTitle(double packetHeight) {
    // The greeting is the sender's: however long it runs, it stays between the packet's top and
    // its tip, shrunk to fit, and never draws over the next lines.
    const double top = packetHeight - kPacketTitleInset;
    packetTitle_->setPosition({kPacketTitleInset, top});
    packetTitle_->setScale(1);
    packetTitle_->setVisible(true);
    // Finds the tip's upper edge for whatever anchor the tip has: at y 20 with height 18, anchor 0
    // gives 38 and anchor 0.5 gives 29.
    const double tipTop = packetTip_->getPositionY() + packetTip_->getContentSize().height *
                                                           (1 - packetTip_->getAnchorPoint().y);
    const double room = top - tipTop;
    const double height = packetTitle_->getSize().height;
    if (height <= room) return;
    if (room <= 0) {
        packetTitle_->setVisible(false);
        return;
    }
    // With a room of 40 and a greeting 60 high the scale is about 0.67. The label is anchored at
    // its top left, so it shrinks towards that corner and keeps its top margin.
    packetTitle_->setScale(room / height);
}

// Advances x past each mark it places, so the caller can go on with the name. Content size ignores
// the scale, hence the product: a 40-wide image moves x from 80 to 114.
void ChatMsg::layoutMarks(double& x, double y) {
    if (diamondMark_) diamondMark_->removeFromParent();
    if (vipMark_) vipMark_->removeFromParent();
    diamondMark_.reset();
    vipMark_.reset();
    const int64_t diamond = dataObj["vip_diamond"].toInt(0);
    if (diamond == 1 || diamond == 2) {
        diamondMark_ = image(head_,
                             common::PathTool::getCommonRes(
                                 diamond == 1 ? "violet_diamond" : "yellow_diamond", true),
                             "diamond");
        diamondMark_->setScale(kMarkScale);
        diamondMark_->setPosition({x, y});
        x += diamondMark_->getContentSize().width * kMarkScale;
    }
    if (dataObj["vip_lev"].toInt(0) > 0) {
        vipMark_ = image(head_, common::PathTool::getVipRes("s_vip", true), "vip");
        vipMark_->setScale(kMarkScale);
        vipMark_->setPosition({x, y});
        x += vipMark_->getContentSize().width * kMarkScale;
    }
}

void ChatMsg::layoutAdorns(double w, double h) {
    const Value row = config::sayBorder(dataObj["border_bid"].toInt(0));
    if (!row.isTable()) return;
    // Order matches the config's adorn_1 to adorn_4: top left, bottom left, top right, bottom
    // right. In a bubble of 174 by 48, an offset of (-5, 4) on the third puts its centre at (169,
    // 52).
    const engine::Vec2 corners[4] = {{0, h}, {0, 0}, {w, h}, {w, 0}};
    for (int i = 0; i < 4; ++i) {
        const std::string name = row["adorn_" + std::to_string(i + 1)].toText();
        const config::BubbleAdorn kind = config::bubbleAdorn(name);
        if (kind == config::BubbleAdorn::None) {
            if (adorns_[i]) adorns_[i]->setVisible(false);
            continue;
        }
        if (!adorns_[i]) {
            auto sprite = common::createSprite("", 0, 0, bubble_, engine::Vec2{0.5, 0.5});
            sprite->setName("adorn_" + std::to_string(i + 1));
            adorns_[i] = sprite;
        }
        // The array holds plain nodes, so the type is checked here before the static cast below. A
        // kind that is neither None nor Shown still gets its sprite placed, but hidden and without
        // loading a texture.
        auto* sprite = dynamic_cast<engine::Sprite*>(adorns_[i].get());
        if (kind == config::BubbleAdorn::Shown && sprite != nullptr)
            common::loadSpriteTexture(std::static_pointer_cast<engine::Sprite>(adorns_[i]),
                                      common::PathTool::getBgRes(name, true));
        adorns_[i]->setVisible(kind == config::BubbleAdorn::Shown);
        const Value offset = row["offset_" + std::to_string(i + 1)];
        adorns_[i]->setPosition(corners[i] +
                                engine::Vec2{offset[1].toNumber(0), offset[2].toNumber(0)});
    }
}

void ChatMsg::refreshVoice() {
    const std::string msg = dataObj["msg"].toText();
    // Callers outside and the play listener may come in at any time, so a record that is not a
    // voice, or a row with no bubble, is left alone.
    if (dataObj["len"].toInt(-1) != ContFlag::Voice || !bubble_) return;
    if (auto* first = content_->getElementWithIndex(1); first != nullptr && first->label)
        VoiceMgr::showVoiceEffect(first->label, VoiceMgr::getInstance().isPlaying(msg), 13);
    if (!unplayed_) {
        unplayed_ = common::createImage(bubble_, common::PathTool::getCommonRes("tishi", true), 58,
                                        0, {0.5, 0.5}, true);
        unplayed_->setName("unplayed");
        unplayed_->setScale(0.45);
    }
    // The bubble grows when the text arrives: the mark keeps to its top.
    unplayed_->setPosition({58, bubble_->getContentSize().height - 10});
    unplayed_->setVisible(!VoiceMgr::getInstance().isPlayed(msg));
}

void ChatMsg::showNotice() {
    if (form_ != Form::Notice) clearHead();
    form_ = Form::Notice;
    const int64_t channel = dataObj["channel"].toInt(0);
    const std::string msg = dataObj["msg"].toText();
    std::string text;
    if (channel == Channel::System) {
        text = "<div fontColor=" + colourText(241) + ">" + msg + "</div>";
    } else if (channel == Channel::Notice) {
        text = "<div fontColor=" + colourText(85) + ">" + msg + "</div>";
    } else {
        text = "<div>" + msg + "</div>";
    }
    content_->setLineSpace(0);
    // With the default width of 465 the text wraps at 385. It starts at 62, right of the badge,
    // and so ends by 447.
    content_->setMaxWidth(width_ - 80, false);
    content_->setString(text);
    content_->getTouchLayout()->setTouchEnabled(true);
    const double h = content_->getSize().height + kGap;
    root_wnd->setContentSize(width_, h);
    badge_->setVisible(true);
    badge_->setPosition({0, h - 1});
    content_->setPosition({62, h - 1});
}

void ChatMsg::showCustomTips() {
    if (form_ != Form::Tips) clearHead();
    form_ = Form::Tips;
    content_->setLineSpace(0);
    // This form shows no badge, so the text starts at the left edge. Its wrap width is fixed and
    // does not follow width_.
    content_->setMaxWidth(406, false);
    content_->setString("<div>" + dataObj["msg"].toText() + "</div>");
    content_->getTouchLayout()->setTouchEnabled(true);
    const double h = content_->getSize().height + 8;
    root_wnd->setContentSize(width_, h);
    badge_->setVisible(false);
    content_->setPosition({0, h - 1});
}

void ChatMsg::showTipsMsg() {
    if (form_ != Form::Hint) clearHead();
    form_ = Form::Hint;
    const int64_t channel = dataObj["channel"].toInt(0);
    content_->setLineSpace(0);
    content_->setMaxWidth(width_ - 80, false);
    content_->setString(channel == Channel::Gang || channel == Channel::Team
                            ? dataObj["msg"].toText()
                            : std::string());
    content_->getTouchLayout()->setTouchEnabled(true);
    const double h = content_->getSize().height + kGap;
    root_wnd->setContentSize(width_, h);
    badge_->setVisible(true);
    badge_->setPosition({0, h - 3});
    content_->setPosition({62, h - 1});
    root_wnd->setTouchEnabled(true);
    root_wnd->setSwallowTouches(false);
    root_wnd->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, TouchType type) {
            // The listener stays on the root after the row changes form, so the form is checked
            // again at the tap.
            if (type != TouchType::ENDED || form_ != Form::Hint) return;
            const std::string flag = dataObj["flag"].toText();
            if (flag == "openTeam") {
                base::FeatureLinks::call("TeamCtrl.openView");
            } else if (flag == "openGang") {
                auto& data = common::GameData::getInstance();
                // Both conditions must hold to refuse: level 16 without a guild gets the toast,
                // while level 12 with a guild, or level 17 without one, opens the panel.
                if (data.getRoleLev() < 17 && !data.isHasGuild()) {
                    common::message("帮会17级开启");
                    return;
                }
                base::FeatureLinks::call("GuildCtrl.openPanelByStatus");
            }
        }));
}

void ChatMsg::onHeadTouched() {
    const Value& r = dataObj;
    if (!r.isTable()) return;
    // A record that carries any flag, the player's own included, goes to ChatMgr with the head
    // frame. The others open the friend panel, except for the player's own head, which does
    // nothing.
    if (!r["flag"].isNil()) {
        ChatMgr::getInstance().onTouchHead(headFrame_, r["rid"].toInt(0), r["srv_id"].toText(),
                                           r["name"].toText());
        return;
    }
    if (common::GameData::getInstance().isMyself(r["rid"].toInt(0), r["srv_id"].toText())) return;
    ChatCtrl::getInstance().openFriendInfo(r);
}

void ChatMsg::onBubbleTouch(TouchType type) {
    if (!bubble_) return;
    if (type == TouchType::BEGAN) {
        bubble_->setOpacity(128);
        startPress();
        return;
    }
    bubble_->setOpacity(255);
    if (type == TouchType::MOVED) return;
    // Cleared on release and on cancel alike, but not on a move, so a finger that drifts still
    // counts as holding. The delayed call in startPress reads it.
    holding_ = false;
    if (type != TouchType::ENDED) return;
    const int64_t len = dataObj["len"].toInt(0);
    if (len == ContFlag::Voice) {
        VoiceMgr::getInstance().playVoice(dataObj["msg"].toText());
    } else if (len == ContFlag::Link) {
        // The link's arguments are taken from the text's markup, so a tap beside the words works
        // like one on them.
        const Value value = content_->getDivArgs({"click"});
        ChatHelp::OnChatTouched("click", value, bubble_.get());
    } else if (isPacket(len)) {
        // Joins the packet's own p_ fields with the sender's name, career and sex. Missing numbers
        // become 0, and a missing title is passed as 0 too.
        Value vo = Value::table();
        vo.set("id", Value(dataObj["p_id"].toInt(0)));
        vo.set("srv_id", Value(dataObj["p_srv_id"].toText()));
        vo.set("type", Value(dataObj["p_type"].toInt(0)));
        vo.set("title", dataObj["p_title"].isNil() ? Value(0) : dataObj["p_title"]);
        vo.set("scene", Value(dataObj["p_scene"].toInt(0)));
        vo.set("name", Value(dataObj["name"].toText()));
        vo.set("career", Value(dataObj["career"].toInt(0)));
        vo.set("sex", Value(dataObj["sex"].toInt(0)));
        base::FeatureLinks::call(len == ContFlag::Packet ? "RedpacketCtrl.openPacket"
                                                         : "RedpacketCtrl.openJewelVipPacket",
                                 {vo, Value(true)});
    }
}

void ChatMsg::startPress() {
    if (dataObj["msg"].isNil()) return;
    std::string text = dataObj["msg"].toText();
    // Joins the text of the parsed elements, so two neighbouring divs holding a and b copy as ab,
    // and elements without content, such as pictures, drop out. A message with no closing div is
    // taken as it is.
    if (text.find("</div>") != std::string::npos) {
        std::string plain;
        for (const auto& element : common::richlabel::parseMarkup(text))
            if (element.content) plain += *element.content;
        text = plain;
    }
    // Unescaping has to follow the parsing; done earlier, an escaped bracket typed by a player
    // would be read as a tag. The text is fixed at the start of the press, so a new layout during
    // the hold does not change what is copied.
    copyText_ = common::unescapeRichText(text);
    holding_ = true;
    common::delayRun(root_wnd, kPressSeconds, common::bindAlive(this, [this] {
                         if (!holding_ || !bubble_) return;
                         // Keeps the pop-up within the row: a bubble 174 wide gives x 170, one of
                         // 341 gives 337 and is held to 230, and one of 48 gives 44 and is raised
                         // to 50.
                         const double x = std::clamp(
                             kBubbleX + bubble_->getContentSize().width - 80, 50.0, 230.0);
                         const double y = bubble_->getPositionY() + 8;
                         ChatMgr::getInstance().showReportUI(true, copyText_, root_wnd, x, y);
                     }));
}

}  // namespace game
