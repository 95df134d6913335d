/*
 * Carries chat lines between the server, the stored histories and the windows. A received line is
 * bounded and escaped by prepareLine, gets its faces and icons, is split by channel bit and
 * stored, and then events tell the listeners. Private lines share the preparation but are stored
 * in data_ by partner. Outgoing text goes through sendMessage to the private or the channel
 * sender, while a recording waits in voiceCache for its upload answer before its line is sent. The
 * histories take nothing until initData has run at the first scene start.
 */
#include "game/chat/chat_ctrl.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/audio_mgr.h"
#include "common/error_handling.h"
#include "common/file_aids.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/global_message_mgr.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/split.h"
#include "common/string_format.h"
#include "common/table_utils.h"
#include "common/toasts.h"
#include "common/word_censor.h"
#include "config/chat_face_tables.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/guild_beast_tables.h"
#include "config/item_table.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/native_audio.h"
#include "engine/platform/speech_to_text.h"
#include "game/battle/battle.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_help.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/voice_mgr.h"
#include "game/friend/friend_ctrl.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/role/role_ctrl.h"
#include "game/server_list.h"
#include "game/setting/set_ctrl.h"
#include "game/team/team_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace Channel = ChatConst::Channel;
namespace ContFlag = ChatConst::ContFlag;

namespace {

constexpr double kSysMsgInterval = 600;
// In seconds. A request exactly 2 seconds after the last one is still held back.
constexpr double kRedPacketGap = 2;
// A model line is its kind and then this many link fields: piece 0 is the kind, pieces 1 to 7 the
// payload, and piece 8, where there is one, a remark.
constexpr size_t kModelFields = 7;

bool isPacket(int64_t len) {
    return len == ContFlag::Packet || len == ContFlag::GuildPacket;
}

// A team call or red packet is split into fields by the bubble, which escapes each one and
// only then puts in its faces: a face made here would be escaped again there.
bool isFieldLine(int64_t len) {
    return isPacket(len) || len == ContFlag::Team;
}

// Joins count pieces beginning at from; the caller checks first that they exist. From 1 with a
// count of 2, the pieces video, a, b, c give "a|b".
std::string joinBars(const std::vector<std::string>& pieces, size_t from, size_t count) {
    std::string out;
    for (size_t i = from; i < from + count; ++i) {
        if (i > from) out += '|';
        out += pieces[i];
    }
    return out;
}

// A link payload goes into an unquoted attribute: a field must not end it or open a tag, nor
// hold a "#" that the face pass after it would turn into an image inside the attribute.
bool isPayloadSafe(const std::string& field) {
    // An empty field passes, since it holds none of these characters.
    return field.find_first_of(" \t\r\n<>'\"=#") == std::string::npos;
}

// Another player can send bad structured lines by the thousand: each kind is logged at most
// once a minute, with how many of it were passed over since. Kinds are the client's own names.
class KindLog {
  public:
    static constexpr double kEvery = 60;

    static KindLog& get() {
        static KindLog log;
        // The static initialiser adds the hook once, on first use. A director reset then empties
        // the counts, so a kind logged just before it can be logged again at once.
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("ChatCtrl.KindLog",
                                                         [] { log.kinds_.clear(); });
            return true;
        }();
        (void)hooked;
        return log;
    }

    // A kind still inside its minute only raises its count; the first write after that reports the
    // count and starts a new minute. With writes at 0, 10, 20 and 65 seconds, the first is logged
    // plain, the next two are counted, and the last adds "(and 2 more in the last minute)".
    void write(engine::LogLevel level, const std::string& kind, const std::string& text) {
        const double now = engine::Director::getInstance().getTime();
        const auto it = kinds_.find(kind);
        if (it != kinds_.end() && now - it->second.last < kEvery) {
            ++it->second.quiet;
            return;
        }
        const size_t quiet = it == kinds_.end() ? 0 : it->second.quiet;
        // Replaces the whole entry, so the count has to be read before this line.
        kinds_[kind] = Entry{now, 0};
        engine::Log::write(
            level, quiet == 0
                       ? text
                       : text + engine::formatText(" (and %zu more in the last minute)", quiet));
    }

  private:
    struct Entry {
        double last = 0;
        size_t quiet = 0;
    };
    std::map<std::string, Entry> kinds_;
};

// The empty text needs its own test, because all_of is true for an empty range.
bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// After a cut the search goes on at the same index, where the following text now stands, so two
// markers in a row both go. The marker must not be empty: it would be found at every index and the
// loop would not end.
void eraseAll(std::string& text, const std::string& what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

// Cuts a text to at most `max` bytes at a character boundary.
std::string cutUtf8(const std::string& text, size_t max) {
    // A character that would pass the limit is left out whole. With a max of 4, two characters of
    // 3 bytes each leave only the first, 3 bytes long.
    size_t end = 0;
    while (end < text.size()) {
        // At least one byte is counted even when the decoder reports a length of 0, or the loop
        // would stand still.
        const size_t len = std::max<size_t>(1, engine::decodeUtf8At(text, end).length);
        if (end + len > max) break;
        end += len;
    }
    return text.substr(0, end);
}

// Every byte that starts no well-formed character becomes U+FFFD.
std::string repairUtf8(const std::string& text) {
    std::string out;
    // Reserves the source's size as a first guess; a replacement takes three bytes, so the string
    // can still grow past it.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const engine::Utf8Char c = engine::decodeUtf8At(text, pos);
        if (c.valid) {
            out.append(text, pos, c.length);
        } else {
            out += engine::encodeUtf8(0xFFFD);
        }
        pos += std::max<size_t>(1, c.length);
    }
    return out;
}

// The line breaks after the first `max` as spaces, a run of them as one; whether any were.
// A line breaks at '\n' only: "\r\n" is one break, a '\r' alone none.
bool capLineBreaks(std::string& text, size_t max) {
    size_t seen = 0;
    std::string out;
    for (const char c : text) {
        if (c == '\n') ++seen;
        // The break has been counted already when it is tested, so the max-th one is still kept.
        // With a max of 1, "a\nb\n\nc" keeps its first break and becomes "a\nb c", the run of two
        // giving one space.
        if ((c != '\n' && c != '\r') || seen <= max) {
            out += c;
        } else if (out.empty() || out.back() != ' ') {
            out += ' ';
        }
    }
    // Nothing was over the limit: the copy is dropped and the caller's text stays untouched.
    if (seen <= max) return false;
    text = std::move(out);
    return true;
}

// A text cut to at most `max` characters; whether it was longer.
bool cutChars(std::string& text, size_t max) {
    size_t end = 0;
    for (size_t n = 0; end < text.size(); ++n) {
        // Reached only while another character follows, so a text of exactly max characters is
        // left whole and the result is false. With a max of 3, "abc" stays and "abcd" becomes
        // "abc".
        if (n == max) {
            text.resize(end);
            return true;
        }
        end += std::max<size_t>(1, engine::decodeUtf8At(text, end).length);
    }
    return false;
}

// Lists count from 1. A line without a sender gives an empty Value, so the rid read from it falls
// back to 0, which prepareText takes to mean that no player sent the line.
Value firstSender(const Value& message) {
    const Value& first = message["role_list"][1];
    return first.isTable() ? first : Value();
}

std::string colour(int64_t paletteIndex) {
    return config::ConfigColor::tranformC3bTostr(paletteIndex);
}

// One run of reward text at font size 24; no colour keeps the default one.
std::string run(const std::string& text, const std::string& fontColour = "") {
    if (fontColour.empty()) return "<div fontsize=24>" + text + "</div>";
    return "<div fontcolor=" + fontColour + " fontsize=24>" + text + "</div>";
}

// Returns finished rich text, the amount in palette colour 164 and then the asset's picture. It
// can be joined to other runs but must not be escaped afterwards.
std::string assetAmount(const Value& entry, const std::string& key) {
    return run(entry["val"].toText(), colour(164)) +
           "<img src=" + common::PathTool::getCommonRes(key) + " scale=0.3 visible=true />";
}

}  // namespace

// Returns the controller to its state before the first scene: the histories go, and historiesMade_
// turns false so that saveChatMsg drops lines until initData makes new lists. The links filled
// below capture this and are how other features call chat without its headers.
void ChatCtrl::config() {
    data_ = ChatData();
    stack_list_.clear();
    stack_limit_.clear();
    historiesMade_ = false;
    stack_id = 0;
    // The channels whose history answer is still awaited. onHistory removes each one as it is
    // answered.
    p12766 = {Channel::World, Channel::Gang};
    // Counts from 1; the timer in initData takes 1 off to index the array.
    sys_index = 1;
    sys_total = std::size(ChatConst::SysMsg);
    sys_ticket = 0;
    lastRedPacket_.reset();
    tar_chat_data_ = Value();
    read_list_.clear();
    voiceCache.clear();
    translations_.clear();
    alert_msg.clear();
    alertOpen_ = false;
    last_channel.reset();
    face_info.clear();
    bindings_.clear();
    _new_from_gang = false;
    _new_from_team = false;
    FeatureLinks::fill("ChatCtrl.pushAssetsMsg", [this](const std::vector<Value>& a) {
        pushAssetsMsg(a.empty() ? std::string() : a[0].toText());
        return Value();
    });
    const auto arg = [](const std::vector<Value>& a, size_t i) {
        return i < a.size() ? a[i] : Value();
    };
    FeatureLinks::fill("ChatCtrl.sendMessage", [this, arg](const std::vector<Value>& a) {
        // The line's kind comes from the fourth argument; this link does not read the third.
        // Missing arguments become an empty text and zeros, and channel 0 goes out as World.
        sendMessage(arg(a, 0).toText(), arg(a, 1).toInt(0), arg(a, 3).toInt(0));
        return Value();
    });
    FeatureLinks::fill("ChatCtrl.openChatPanel", [this, arg](const std::vector<Value>& a) {
        const Value channel = arg(a, 0);
        // Anything but a number means that no channel was named, and openChatPanel then picks the
        // general tab.
        openChatPanel(channel.isNumber() ? std::optional<int64_t>(channel.toInt()) : std::nullopt,
                      arg(a, 1).truthy(), arg(a, 2));
        return Value();
    });
    FeatureLinks::fill("ChatCtrl.openPrivateChat", [this, arg](const std::vector<Value>& a) {
        openPrivateChat(arg(a, 0));
        return Value();
    });
    FeatureLinks::fill("ChatCtrl.getFaceSpineSize", [this, arg](const std::vector<Value>& a) {
        return getFaceSpineSize(arg(a, 0).toText());
    });
    FeatureLinks::fill("ChatMgr.canSpeak", [arg](const std::vector<Value>& a) {
        return Value(ChatMgr::getInstance().canSpeak(arg(a, 0).toInt(0)));
    });
    FeatureLinks::fill("ChatCtrl.pushWholeChannelMsg", [this](const std::vector<Value>& a) {
        if (a.size() >= 2) pushWholeChannelMsg(a[0].toInt(), a[1].toText());
        return Value();
    });
}

void ChatCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Bound for one firing: initData makes the histories at the first scene start, and later scene
    // changes must not empty them.
    sceneStart_ =
        bus.BindOnce(SceneEvent::SCENE_START, [this](const services::EventArgs&) { initData(); });
    customMsg_ = bus.Bind(EventId::CHAT_CUSTOM_MSG, [this](const services::EventArgs& a) {
        if (a.empty()) return;
        // Without a number the channel stays unset, and showMyMsg falls back to System.
        const std::optional<int64_t> channel =
            a.size() >= 2 && a[1].isNumber() ? std::optional<int64_t>(a[1].toInt()) : std::nullopt;
        showMyMsg(a[0].toText(), channel);
    });
    const auto arg = [](const services::EventArgs& a, size_t i) {
        return i < a.size() ? a[i] : Value();
    };
    bindings_ = {
        bus.Bind(EventId::CHAT_SEND_MSGES,
                 [this, arg](const services::EventArgs& a) {
                     sendMessage(arg(a, 0).toText(), arg(a, 1).toInt(0));
                 }),
        bus.Bind(EventId::CHAT_SEND_VOICE,
                 [this, arg](const services::EventArgs& a) {
                     voiceTranslate(arg(a, 0).toText(), arg(a, 1).toInt(0), arg(a, 2));
                 }),
        bus.Bind(EventId::ON_VOICE_UPLOAD_RESULT,
                 [this, arg](const services::EventArgs& a) {
                     // The answer arrives as one list of two, success first and file name second,
                     // in the order handle12725 appends them.
                     const Value pair = arg(a, 0);
                     checkSendVoiceMsg(pair[1].truthy(), pair[2].toText());
                 }),
        bus.Bind(FriendContants::CLOSE_OTHER,
                 [this](const services::EventArgs&) { closePrivate(); }),
    };
}

void ChatCtrl::registerProtocals() {
    // A number registered without a name is answered by the handler called "handle_" and that
    // number. Those that go through bind below give their own name, and bind passes it to both
    // calls so the two cannot drift apart.
    RegisterProtocal(12761);
    defineHandler("handle_12761", [this](const Value& msg) { handle12761(msg); });
    RegisterProtocal(12766);
    defineHandler("handle_12766", [this](const Value& msg) { onHistory(msg); });
    RegisterProtocal(12741);
    defineHandler("handle_12741",
                  [](const Value& msg) { common::showAssetsMsg(msg["msg"].toText()); });
    RegisterProtocal(12742);
    defineHandler("handle_12742", [this](const Value& msg) { onAssetList(msg); });
    RegisterProtocal(12743);
    defineHandler("handle_12743", [this](const Value& msg) {
        // Shows the text both as a toast and as a chat line. The line is local, so it goes into
        // the Multi and Whole histories.
        const std::string text = msg["msg"].toText();
        common::message(text);
        showSystemLine(text, Value(), true);
    });
    const auto bind = [this](uint32_t number, const std::string& name,
                             std::function<void(const Value&)> fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(12720, "handle12720", [](const Value& msg) {
        // Only a code of exactly 0 shows the text; a missing code reads as -1 and stays silent.
        if (msg["code"].toInt(-1) == 0) common::message2(msg["msg"].toText());
    });
    bind(12762, "handle12762", [](const Value& msg) {
        if (msg["code"].toInt(-1) == 0) common::message(msg["msg"].toText());
    });
    bind(12721, "handle12721", [this](const Value& msg) { handle12721(msg); });
    bind(12722, "handle12722", [this](const Value& msg) { handle12722(msg); });
    bind(12725, "handle12725", [this](const Value& msg) { handle12725(msg); });
    bind(12726, "handle12726", [this](const Value& msg) { handle12726(msg); });
    bind(12763, "handle12763", [](const Value& msg) {
        VoiceMgr::getInstance().setMsg(msg["id"].toText(), msg["msg"].toText());
    });
    bind(12771, "handle12771", [](const Value& msg) {
        services::GlobalEvent::getInstance().Fire(EventId::CHAT_TEAMID_CALL, {msg});
    });
    bind(12799, "hander12799", [this](const Value& msg) { hander12799(msg); });
    bind(13586, "handle13586", [this](const Value& msg) { handle13586(msg); });
}

void ChatCtrl::initData() {
    // The one-time binding has fired, so its handle no longer stands for anything.
    sceneStart_ = 0;
    stack_list_.clear();
    // Only channels given a list here can be stored, because saveChatMsg passes over a key it does
    // not find. System and Notice have none, so their lines are kept through Multi and Whole
    // alone.
    for (const int64_t channel :
         {Channel::Multi, Channel::Whole, Channel::World, Channel::Scene, Channel::Gang,
          Channel::Team, Channel::Friend, Channel::Event, Channel::Main, Channel::Cross})
        stack_list_[channel] = History();
    stack_id = 0;
    const bool ios = common::GlobalConstants::getInstance().IS_IOS_PLATFORM;
    // The most lines kept for each channel, several of them lower on iOS. World's 0 still keeps
    // the newest line: saveChatMsg drops an old line only from a list that is not empty, and then
    // adds the new one, so the list stays at one.
    stack_limit_ = {{Channel::Multi, ios ? 30 : 40},
                    {Channel::Whole, 8},
                    {Channel::World, 0},
                    {Channel::Scene, 30},
                    {Channel::Gang, ios ? 20 : 30},
                    {Channel::Team, ios ? 20 : 30},
                    {Channel::Friend, ios ? 20 : 30},
                    {Channel::Event, ios ? 30 : 40},
                    {Channel::Cross, ios ? 30 : 40}};
    // Has to be set before the welcome lines below, which would otherwise not be stored.
    historiesMade_ = true;

    const auto& constants = common::GlobalConstants::getInstance();
    if (constants.INNER_PLATFORM == "torvak" || constants.INNER_PLATFORM == "torvakios") {
        showSystemLine(
            "抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身"
            "。"
            "\n合理安排时间，享受健康生活。",
            Value(1));
    }
    showSystemLine(common::StringFormat(
                       "欢迎来到{0}!!! <img src='{1}' scale='0.8' />",
                       {Value(constants.GAME_NAME), Value(common::PathTool::getChatRes("face"))}),
                   Value(1));

    auto& tickets = services::GlobalTimeTicket::getInstance();
    // A ticket left from an earlier run would keep a second rotation going beside the new one.
    if (sys_ticket != 0) tickets.remove(sys_ticket);
    sys_ticket = tickets.add(
        [this] {
            // The index runs from 1 to sys_total and then wraps: with three lines it goes 1, 2, 3,
            // 1. The test for an empty list comes first because index 1 would not exist there.
            if (sys_total == 0) return;
            showSystemLine(ChatConst::SysMsg[sys_index - 1]);
            sys_index = sys_index >= sys_total ? 1 : sys_index + 1;
        },
        kSysMsgInterval);
}

// Builds a message in the server's own shape and sends it down the path of a received line. The
// empty role_list means that no player sent it, so prepareLine leaves its markup as it is: a
// player's words must be escaped before they are passed here.
void ChatCtrl::showSystemLine(const std::string& text, const Value& flag, bool isLocal) {
    Value message = Value::table();
    message.set("channel", Value(Channel::System));
    message.set("len", Value(ContFlag::Normal));
    message.set("msg", Value(text));
    message.set("flag", flag);
    message.set("role_list", Value::table());
    handle12761(message, isLocal);
}

// The line is local, which keeps it out of its channel's own history. One for Gang is stored in
// Whole only; one for System, the default, in both Multi and Whole. Like showSystemLine it names
// no sender, so the text is not escaped.
void ChatCtrl::showMyMsg(const std::string& text, std::optional<int64_t> channel) {
    Value message = Value::table();
    message.set("channel", Value(channel.value_or(Channel::System)));
    message.set("len", Value(ContFlag::Normal));
    message.set("msg", Value(text));
    message.set("role_list", Value::table());
    handle12761(message, true);
}

// Cuts in place, counting characters and not bytes, and returns true only if something was
// removed.
bool ChatCtrl::cutPlayerText(std::string& text) {
    if (!cutChars(text, kMaxPlayerChars)) return false;
    engine::logError("ChatCtrl: a player's text cut to %zu characters", kMaxPlayerChars);
    return true;
}

// Must run after escaping: it puts image markup into the text, and a later escape would show that
// markup as plain characters.
std::string ChatCtrl::showFaces(const std::string& text) {
    return common::WordCensor::relapceFaceIconTag(text, false, ChatConst::kMaxFaces).second;
}

// A first sender with a rid other than 0 makes this a player's line, to be escaped. Any other line
// counts as the server's own and keeps its markup.
std::optional<std::string> ChatCtrl::prepareText(const Value& message) {
    return prepareLine(message["msg"].toText(), message["len"].toInt(0),
                       firstSender(message)["rid"].toInt(0) != 0);
}

// The first step for every line, before anything parses it. The cut comes before the UTF-8 check
// so that the check and the repair walk a bounded text, and it falls on a character boundary so
// that it breaks no character itself. The byte cap therefore measures the text before repair.
void ChatCtrl::boundServerLine(std::string& text) {
    if (text.size() > kMaxLineBytes) {
        engine::logError("ChatCtrl: a line of %zu bytes cut to %zu", text.size(), kMaxLineBytes);
        text = cutUtf8(text, kMaxLineBytes);
    }
    if (!engine::isValidUtf8(text)) {
        engine::logError("ChatCtrl: a line with invalid UTF-8 (bytes replaced)");
        text = repairUtf8(text);
    }
    if (capLineBreaks(text, kMaxLineBreaks))
        engine::logError("ChatCtrl: a line's breaks after the %zu-th shown as spaces",
                         kMaxLineBreaks);
}

std::optional<std::string> ChatCtrl::prepareLine(std::string text, int64_t len, bool fromPlayer,
                                                 bool structured) {
    // Gives text ready for its next reader, or nullopt when the line must be dropped. The order of
    // the cases matters: voice first, then model lines, packets, a player's link, a player's other
    // text, and last the server's own line. With structured false, as for offline private lines, a
    // model line gets no template and is treated by its kind like any other.
    boundServerLine(text);
    if (len == ContFlag::Voice) {
        if (!ChatHelp::isVoiceText(text)) {
            engine::logError("ChatCtrl: malformed voice line \"%s\" ignored",
                             common::escapeRichText(text).c_str());
            return std::nullopt;
        }
        VoiceMgr::getInstance().noteVoice(text);
    }
    // Structured lines escape their fields inside the client's template.
    if (structured && text.find("<model>") != std::string::npos) return modelMsg(text, fromPlayer);
    if (isPacket(len)) return text;  // parsed into fields; the bubble escapes them
    // A shared link is rebuilt from its checked fields, never passed through.
    if (fromPlayer && len == ContFlag::Link) return RefCtrl::checkLinkLine(text);
    if (fromPlayer) {
        // A team call's fields are cut one by one, where they are read.
        if (len != ContFlag::Team) cutPlayerText(text);
        return common::escapeRichText(text);
    }
    return text;  // the server's own line
}

void ChatCtrl::handle12761(const Value& message, bool isLocal) {
    if (!message.isTable()) return;
    const std::optional<std::string> prepared = prepareText(message);
    if (!prepared) return;
    std::string msg = *prepared;
    // The faces and icons are put in once, ahead of the channel loop, so that each channel's
    // record carries the same finished text.
    if (!isFieldLine(message["len"].toInt(0))) {
        auto& censor = common::WordCensor::getInstance();
        msg = showFaces(msg);
        msg = censor.relapceAssetsTag(msg);
        msg = censor.relapceChatIconTag(msg);
    }
    // One line can be meant for several channels, and each set bit gets its own pass and record. A
    // mask of 17 is 1 and 16, so the line is handled once for World and once for System.
    int64_t mask = message["channel"].toInt(0);
    // Looks at sixteen bits at most, which leaves out the client-only keys from 1 shifted by 16
    // upwards. A mask of 0 or less runs no pass at all.
    for (int64_t bit = 1, n = 0; mask >= 1 && n < 16; bit <<= 1, mask >>= 1, ++n)
        if (mask & 1) handle12761__(message, msg, bit, isLocal);
}

bool ChatCtrl::isChannelOpen(int64_t channel, const Value& roleList) const {
    // The player's own line passes even in a channel that is switched off, so what was just sent
    // is still seen. Channels without a switch, Scene for one, are open to everyone's lines.
    const Value& first = roleList[1];
    if (first.isTable() &&
        common::GameData::getInstance().isMyself(first["rid"].toInt(0), first["srv_id"].toText()))
        return true;
    if (channel == Channel::World) return !data_.isStopMulti();
    if (channel == Channel::Cross) return !data_.isStopCross();
    if (channel == Channel::Gang) return !data_.isStopGuild();
    if (channel == Channel::Team) return !data_.isStopTeam();
    return true;
}

void ChatCtrl::handle12761__(const Value& message, const std::string& msg, int64_t channel,
                             bool isLocal) {
    auto& bus = services::GlobalEvent::getInstance();
    // The two banner channels end here: their line scrolls by and is neither stored nor announced
    // to the chat windows.
    if (channel == Channel::NoticeTop || channel == Channel::SystemTop) {
        std::string banner = "<div fontsize=18>" + msg + "</div>";
        if (channel == Channel::NoticeTop)
            banner = common::WordCensor::getInstance().relapceAssetsTag(banner);
        const auto c3 = config::ConfigColor::color3(channel == Channel::NoticeTop ? 143 : 142);
        bus.Fire(common::GlobalMessageMgr::Show_Global_Message,
                 {Value(banner), Value(common::GlobalMessageMgr::Show_Type::move_horizontal),
                  Value(0), c3 ? config::ConfigColor::toValue(*c3) : Value()});
        return;
    }
    const Value& roleList = message["role_list"];
    if (!isChannelOpen(channel, roleList)) return;

    ChatVo record = ChatData::clone(message, channel);
    record.msg = msg;
    // The id is drawn anew for each channel, so a line in two channels gives two records with
    // different ids.
    record.id = getUniqueId();

    // A blocked sender's line is left out of the histories, while the new-message marks and redraw
    // events below are still sent.
    const bool blocked = FriendCtrl::getInstance().isBlack(record.rid, record.srv_id);
    if (!blocked) {
        const std::string flag = record.flag.isText() ? record.flag.toText() : std::string();
        // A line flagged openGang or openTeam skips the two mixed histories and goes only to its
        // channel's own list. Of the others, Multi leaves out the guild, team, cross and scene
        // lines, while Whole takes each of them.
        if (flag != "openGang" && flag != "openTeam") {
            if (channel != Channel::Gang && channel != Channel::Team &&
                channel != Channel::Gang_Sys && channel != Channel::Team_Sys &&
                channel != Channel::Cross && channel != Channel::Scene)
                saveChatMsg(record, Channel::Multi);
            saveChatMsg(record, Channel::Whole);
        }
        if (!isLocal) {
            // Gang_Sys and Team_Sys have no list of their own, so their lines join the players'
            // lines of Gang and Team.
            if (channel == Channel::Gang_Sys) {
                saveChatMsg(record, Channel::Gang);
            } else if (channel == Channel::Team_Sys) {
                saveChatMsg(record, Channel::Team);
            } else {
                saveChatMsg(record, channel);
            }
        }
    }

    const bool gang = channel == Channel::Gang || channel == Channel::Gang_Sys;
    const bool team = channel == Channel::Team || channel == Channel::Team_Sys;
    if (gang) _new_from_gang = true;
    if (team) _new_from_team = true;
    if (gang || team) bus.Fire(EventId::CHAT_NEWMSG_FLAG);
    bus.Fire(EventId::CHAT_UDMSG_WORLD, {Value(true)});

    // A blocked sender's line shows no bubble here either; only a typed line makes one.
    if (channel == Channel::Team && !blocked && record.len == ContFlag::Normal)
        BattleCtrl::getInstance().isCanFightTeamTalk(record.toValue());

    if (record.len == ContFlag::Voice && RoleCtrl::getInstance().getRoleVo() != nullptr &&
        record.hasSender()) {
        FeatureLinks::call("HeadPhotoCtrl.updatePhoneHeadId",
                           {Value(record.srv_id), Value(record.rid), Value(record.face_id)});
        // A blocked sender's voice is never played by itself.
        if (!blocked && !common::GameData::getInstance().isMyself(record.rid, record.srv_id))
            VoiceMgr::getInstance().insertVoice(record.msg, channel);
    }

    // A packet line meant for two channels comes through here twice; the gap kept by
    // sendRedPacketRequest lets only one request out.
    if (record.len == ContFlag::Packet) {
        FeatureLinks::call("RedpacketCtrl.showChatRedFlag", {Value(true)});
        sendRedPacketRequest();
    }
}

// Asks for the packet list when three tests pass: the gap since the last request, the packet
// option, and the role's level. The gap is tested first, as it needs no call to another feature.
void ChatCtrl::sendRedPacketRequest() {
    const double now = services::GameNet::getInstance().getTime();
    if (lastRedPacket_ && now - *lastRedPacket_ <= kRedPacketGap) return;
    if (!FeatureLinks::call("RedpacketCtrl.isSelectOpen").truthy()) return;
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    if (role["lev"].toInt(0) < FeatureLinks::call("RedpacketMod.getRobLev").toInt(0)) return;
    FeatureLinks::call("RedpacketCtrl.send20900");
    // Set only after a request was sent, so a try refused by the option or the level does not
    // start the gap.
    lastRedPacket_ = now;
}

// Adds a line to one history, dropping the oldest when the list is full: Whole, with its limit of
// 8, stays at 8. One line is dropped for each one added, so a list never shrinks here. A channel
// with no list, or a call before initData, is passed over silently.
void ChatCtrl::saveChatMsg(const ChatVo& record, int64_t channel) {
    if (!historiesMade_) return;
    const auto list = stack_list_.find(channel);
    if (list == stack_list_.end()) return;
    const auto limit = stack_limit_.find(channel);
    if (limit != stack_limit_.end() && !list->second.empty() &&
        list->second.size() >= limit->second)
        list->second.pop_front();
    list->second.push_back(record);
}

void ChatCtrl::clearChatLog(int64_t channel) {
    const auto list = stack_list_.find(channel);
    if (list != stack_list_.end()) list->second.clear();
}

// Returns a copy, so a caller can walk it while new lines come in, and changes made to it do not
// reach the stored history. An unknown channel gives an empty one.
ChatCtrl::History ChatCtrl::getChannelData(int64_t channel) const {
    const auto list = stack_list_.find(channel);
    return list == stack_list_.end() ? History() : list->second;
}

// The first id is 1. Both config and initData set the counter back, so an id identifies a line
// only within one set of histories.
int64_t ChatCtrl::getUniqueId() {
    return ++stack_id;
}

// Turns a model line into rich text from the client's own template. A video or guildegg line with
// too few fields gives an empty text, one whose link fields fail the check is shown as escaped
// text, and a good one gets its template. Another kind is returned without its tags, escaped if a
// player sent it.
std::string ChatCtrl::modelMsg(const std::string& text, bool escapeOther) {
    if (text.find("<model>") == std::string::npos) return text;
    std::string plain = text;
    eraseAll(plain, "<model>");
    const std::vector<std::string> pieces = common::Split(plain, "|");
    if (pieces.empty()) return "";
    const std::string& kind = pieces[0];
    const auto esc = [](const std::string& s) { return common::escapeRichText(s); };
    const auto payloadSafe = [&pieces] {
        for (size_t i = 1; i <= kModelFields; ++i)
            if (!isPayloadSafe(pieces[i])) return false;
        return true;
    };
    if (kind == "video" || kind == "guildegg") {
        // The kind and seven fields make eight pieces. payloadSafe and joinBars index up to piece
        // 7, so this test has to stand before both.
        if (pieces.size() < kModelFields + 1) return "";
        if (!payloadSafe()) {
            KindLog::get().write(
                engine::LogLevel::Error, kind + " unsafe",
                engine::formatText("ChatCtrl: a %s line with unsafe link fields shown as text",
                                   kind.c_str()));
            return esc(plain);
        }
        const std::string fields = joinBars(pieces, 1, kModelFields);
        if (kind == "video") {
            // An opening tag left unfinished: each use below adds a colour and closes it. It is
            // repeated for every coloured run so that a tap on either name or on the VS carries
            // the same fields. Its code 52 is Link::fightingVideo.
            const std::string a = "<div click=52|" + fields;
            // The remark is shown text and never part of the link, so it is escaped and not held
            // to the payload rule. Pieces after it are ignored.
            const std::string remark = pieces.size() > kModelFields + 1 ? pieces[8] : "";
            return a + " fontcolor=#00ff00>【录像: " + a + " fontcolor=#ffffff>" + esc(pieces[1]) +
                   "</div>" + a + " fontcolor=#fff000>VS</div>" + a + " fontcolor=#ffffff>" +
                   esc(pieces[2]) + "</div>】</div><div>" + esc(remark) + "</div>";
        }
        // Another player's quality: one that names no egg shows nothing (and offers no help).
        const int64_t quality =
            allDigits(pieces[7]) && pieces[7].size() <= 2 ? Value(pieces[7]).toInt(0) : 0;
        const Value egg = config::guildEgg(quality);
        if (!egg.isTable()) {
            KindLog::get().write(
                engine::LogLevel::Warning, "guildegg no egg",
                engine::formatText("ChatCtrl: a guild egg line of quality \"%s\" names no egg",
                                   esc(pieces[7]).c_str()));
            return "";
        }
        // A quality without a colour of its own falls back to white.
        const auto qc = config::ConfigColor::qualityColor(quality);
        const std::string c = qc ? config::ConfigColor::colorText(*qc) : std::string("#ffffff");
        const std::string n = esc(egg["name"].toText());
        // Names are escaped one by one and put into the template, and only the closing run is a
        // link. Its code 94 is Link::GuildEgg, followed by the seven checked fields.
        return "<div fontcolor=#ffffff> <div fontcolor=#ff00fc>" + esc(pieces[1]) + "</div>" +
               "正在开启<div fontcolor=" + c + ">" + n + "</div>，" +
               "协助开启将获得<div fontcolor=" + c + ">协助礼包（" + n + "）</div>。" +
               "<div href=94|" + fields + " fontcolor=#00ff00>我要协助</div></div>";
    }
    return escapeOther ? esc(plain) : plain;
}

// Stores a gain line in the Event history. The channel of -1 stands for no chat channel. The text
// is not escaped, as callers pass finished markup through here.
void ChatCtrl::pushAssetsMsg(const std::string& text) {
    if (text.empty()) return;
    ChatVo vo = ChatVo::New();
    vo.channel = -1;
    vo.msg = common::WordCensor::getInstance().relapceAssetsTag(text);
    vo.id = getUniqueId();
    saveChatMsg(vo, Channel::Event);
    // Before initData the line above was not stored, so there is nothing to announce.
    if (!historiesMade_) return;
    services::GlobalEvent::getInstance().Fire(EventId::CHAT_UDMSG_ASSETS);
}

// The channel only labels the record: the line is stored in Whole and not in that channel's own
// history.
void ChatCtrl::pushWholeChannelMsg(int64_t channel, const std::string& text) {
    if (text.empty()) return;
    ChatVo vo = ChatVo::New();
    vo.channel = channel;
    vo.msg = common::WordCensor::getInstance().relapceAssetsTag(text);
    vo.id = getUniqueId();
    saveChatMsg(vo, Channel::Whole);
    services::GlobalEvent::getInstance().Fire(EventId::CHAT_UDMSG_WORLD);
}

void ChatCtrl::onHistory(const Value& message) {
    const int64_t channel = message["channel"].toInt(-1);
    // One answer is taken for each awaited channel, World and Gang after config. A repeated answer
    // is ignored, or its old lines would be stored a second time. Each line then runs the full
    // path of a new one.
    if (!p12766.contains(channel)) return;
    p12766.erase(channel);
    for (const Value& line : takeList(12766, message["msg_list"], "msg_list"))
        handle12761(line);
}

void ChatCtrl::onAssetList(const Value& message) {
    // The assets are sorted first and shown afterwards. Gained exp and coin share the role's line,
    // with gained partner exp on a line under it; items share another toast; whatever is left gets
    // a toast of its own. Costs and bonuses (opt 0 and 2) of a known asset are never merged.
    std::vector<std::pair<Value, std::string>> partner, single, items;
    Value exp, coin;
    std::string expKey, coinKey;
    // Each asset is a run of a line or a line of its own.
    for (const Value& entry : takeList(12742, message["asset_list"], "asset_list")) {
        const int64_t opt = entry["opt"].toInt(-1);
        const std::string key = config::EnumsTables::assetKey(entry["key"].toInt(0));
        // A number with no asset key is taken as an item id and looked up in the item table
        // further down.
        if (key.empty()) {
            items.emplace_back(entry, "");
        } else if (opt == 1 && key == "hero_exp") {
            partner.emplace_back(entry, key);
        } else if (opt == 1 && key == "exp") {
            exp = entry;
            expKey = key;
        } else if (opt == 1 && key == "coin") {
            coin = entry;
            coinKey = key;
        } else {
            single.emplace_back(entry, key);
        }
    }

    std::string roleLine;
    if (!exp.isNil() || !coin.isNil()) {
        roleLine = run("您获得");
        if (!exp.isNil()) roleLine += assetAmount(exp, expKey);
        if (!coin.isNil()) roleLine += assetAmount(coin, coinKey);
    }
    std::string partnerLine;
    if (!partner.empty()) {
        partnerLine = run("伙伴获得");
        for (size_t i = 0; i < partner.size(); ++i)
            partnerLine += (i > 0 ? " " : "") + assetAmount(partner[i].first, partner[i].second);
    }
    const std::string both = roleLine.empty()      ? partnerLine
                             : partnerLine.empty() ? roleLine
                                                   : roleLine + "\n" + partnerLine;
    if (!both.empty()) common::showAssetsMsg(both);

    if (!items.empty()) {
        std::string line = run("您获得");
        for (size_t i = 0; i < items.size(); ++i) {
            const Value& entry = items[i].first;
            if (i > 0) line += " ";
            const Value item = config::ItemTable::get(entry["key"].toInt(0));
            // An id the table does not know is shown by its number, and the other items of the
            // line still follow.
            if (!item.isTable()) {
                line += run("异常key：" + entry["key"].toText(), colour(43));
                continue;
            }
            line += run(entry["val"].toText(), colour(164)) + "个" +
                    run(common::escapeRichText(item["name"].toText()),
                        config::ConfigColor::qualityColorStr(item["quality"].toInt(0)));
        }
        common::showAssetsMsg(line);
    }

    for (const auto& [entry, key] : single) {
        const int64_t opt = entry["opt"].toInt(-1);
        std::string prefix;
        // Opt 0 is worded as a cost, 1 as a gain and 2 as a bonus gain; any other value leaves the
        // amount without a prefix. A gain of key 15 is worded as the partner's.
        if (opt == 0) {
            prefix = "您消耗";
        } else if (opt == 1) {
            prefix = run(entry["key"].toInt(0) == 15 ? "您的伙伴获得" : "您获得");
        } else if (opt == 2) {
            prefix = run("您加成获得");
        }
        common::showAssetsMsg(run(prefix + assetAmount(entry, key), colour(5)));
    }
}

// ---------------------------------------------------------------- sending

void ChatCtrl::sendMessage(const std::string& text, int64_t channel, int64_t len) {
    // Multi is 0 and no channel of its own for sending, so its text goes out on World.
    if (channel == 0) channel = Channel::World;
    if (channel == Channel::Friend) {
        // A private line goes to the partner set by openPrivateChat; with none set it is dropped.
        if (!tar_chat_data_.isTable()) return;
        sender12720(tar_chat_data_["srv_id"].toText(), tar_chat_data_["rid"].toInt(0), len, text);
        return;
    }
    sendChatMsg(channel, len, text);
}

bool ChatCtrl::sendChatMsg(int64_t channel, int64_t len, const std::string& text) {
    // Only plain text, with a len of 0 or less, is held to the channel's speaking rule; voice
    // lines, links and the other kinds go past it. A false result tells the caller that nothing
    // was sent.
    if (len <= 0 && !ChatMgr::getInstance().canSpeak(channel)) return false;
    return sendMsgToServer(channel, len, text);
}

bool ChatCtrl::sendMsgToServer(int64_t channel, int64_t len, const std::string& text) {
    // The faces the vip level does not allow are cut first, so the level test counts only those
    // that are left. A role of level 29 with one face left is refused; at level 30 the same text
    // goes out.
    const std::string msg = cutVipFace(text);
    if (common::GameData::getInstance().getRoleLev() < 30 &&
        common::WordCensor::relapceFaceIconTag(msg, true).first > 0) {
        // Refused: the caller keeps the typed text.
        common::message("30级以上聊天才能使用表情");
        return false;
    }
    sendRequest(12762, {{"channel", Value(channel)}, {"len", Value(len)}, {"msg", Value(msg)}});
    // The speaking time is noted after the request, so a refused text does not make the player
    // wait.
    ChatMgr::getInstance().setSpeakTime(channel);
    return true;
}

// A role record without a vip level counts as level 0. Both senders call this, so channel and
// private text meet the same limit.
std::string ChatCtrl::cutVipFace(const std::string& text) {
    const int64_t vip = common::GameData::getInstance().getRoleVo()["vip_lev"].toInt(0);
    const int64_t highest =
        config::chatFaceLimit(vip, common::GlobalConstants::getInstance().VIP_FACE_MIN_LEV);
    return common::WordCensor::relapceFaceIconTag2(text, highest);
}

// Applies the vip face limit and sends; the speaking rule and the level test of the channel path
// are not asked here.
void ChatCtrl::sender12720(const std::string& toSrvId, int64_t toRid, int64_t len,
                           const std::string& text) {
    sendRequest(12720, {{"to_rid", Value(toRid)},
                        {"to_srv_id", Value(toSrvId)},
                        {"len", Value(len)},
                        {"msg", Value(cutVipFace(text))}});
}

// ---------------------------------------------------------------- private lines

void ChatCtrl::handle12721(const Value& message) {
    const int64_t flag = message["flag"].toInt(0);
    const int64_t len = message["len"].toInt(0);
    // The line is always treated as a player's, so it is escaped whatever its flag says.
    const std::optional<std::string> prepared = prepareLine(message["msg"].toText(), len, true);
    if (!prepared) return;
    const std::string msg = isFieldLine(len) ? *prepared : showFaces(*prepared);
    // The message's rid and srv_id are the key of the conversation, read here before the copy's
    // sender fields may be overwritten.
    const int64_t rid = message["rid"].toInt(0);
    const std::string srvId = message["srv_id"].toText();
    const Value own = common::GameData::getInstance().getRoleVo();
    if (!own.isTable()) return;
    if (FriendCtrl::getInstance().isBlack(rid, srvId)) return;
    // Works on a deep copy, so the message handed to this method stays as it came.
    Value line = common::deepCopy(message);
    line.set("msg", Value(msg));
    // Flags 1 and 11 mark the player's own line coming back. Its ids name the partner, so the
    // sender fields are filled from the own role, while the line is still stored under the
    // partner.
    if (flag == 1 || flag == 11) {
        for (const char* field : {"rid", "srv_id", "name", "career", "sex"})
            line.set(field, own[field]);
    } else if (SetCtrl::getInstance().isChatStranger() &&
               !common::GameData::getInstance().isMyself(rid, srvId) &&
               !FriendCtrl::getInstance().isFriend(srvId, rid)) {
        // Here the stranger option is on and the sender is neither the player nor a friend.
        return;
    }
    line.set("channel", Value(Channel::Friend));
    const PrivateChatVo vo = data_.pushPrivateMsg(line, srvId, rid);
    // The player's own lines, flags 1 and 11, never count as unread.
    if (flag != 1 && flag != 11) countUnread(rid, srvId);
    services::GlobalEvent::getInstance().Fire(EventId::CHAT_UPDATE_SELF, {vo.record()});
}

void ChatCtrl::countUnread(int64_t rid, const std::string& srvId) const {
    // A line shows as read when the private window is open on its partner.
    if (isPrivateOpen() && tar_chat_data_["rid"].toInt(0) == rid &&
        tar_chat_data_["srv_id"].toText() == srvId)
        return;
    // This key puts the server first, "s1_7" for rid 7 on s1, while read_list_ uses "7_s1". The
    // two must not be exchanged.
    FriendCtrl::getInstance().addPriCount(srvId + "_" + std::to_string(rid));
}

void ChatCtrl::handle12722(const Value& message) {
    // The list is taken now and copied into the closure, because the lines are stored two seconds
    // later, after this message is gone.
    const Value list = takeList(12722, message["offline_list"], "offline_list");
    services::GlobalTimeTicket::getInstance().delayTimeTicket(2, [this, list] {
        for (int64_t i = 1; i <= list.size(); ++i) {
            const Value& sender = list[i];
            const int64_t rid = sender["rid"].toInt(0);
            const std::string srvId = sender["srv_id"].toText();
            // Skipped before the sender enters read_list_, so no read notice is sent for a blocked
            // one either.
            if (FriendCtrl::getInstance().isBlack(rid, srvId)) continue;
            // Remembers that this sender's offline lines are still unread; noticeReader uses the
            // entry once and removes it.
            read_list_[std::to_string(rid) + "_" + srvId] = {rid, srvId};
            // The sender once without its lines: each line's record is a copy of it.
            Value head = common::deepCopy(sender);
            head.set("msg_list", Value());
            for (const Value& line : takeList(12722, sender["msg_list"], "msg_list")) {
                const int64_t len = line["len"].toInt(0);
                // The last argument, false, turns the model templates off for offline lines; one
                // bad line is skipped and the sender's others go on.
                const std::optional<std::string> prepared =
                    prepareLine(line["msg"].toText(), len, true, false);
                if (!prepared) continue;
                Value record = common::deepCopy(head);
                record.set("len", Value(len));
                record.set("msg", Value(isFieldLine(len) ? *prepared : showFaces(*prepared)));
                // Set by the client for offline lines. It is neither 1 nor 11, the flags of the
                // player's own lines.
                record.set("flag", Value(2));
                const PrivateChatVo vo = data_.pushPrivateMsg(record, srvId, rid);
                countUnread(rid, srvId);
                services::GlobalEvent::getInstance().Fire(EventId::CHAT_UPDATE_SELF, {vo.record()});
            }
        }
    });
}

void ChatCtrl::noticeReader(const Value& partner) {
    // Tells the server that a partner's offline lines were read, at most once for each entry in
    // read_list_. The entry is erased before the request, so opening the same chat again sends
    // nothing, and a partner who left no offline lines causes no request.
    if (!partner.isTable() || partner["rid"].isNil() || partner["srv_id"].isNil()) return;
    const int64_t rid = partner["rid"].toInt(0);
    const std::string srvId = partner["srv_id"].toText();
    const auto it = read_list_.find(std::to_string(rid) + "_" + srvId);
    if (it == read_list_.end()) return;
    read_list_.erase(it);
    sendRequest(12723, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}});
}

// ---------------------------------------------------------------- voice

void ChatCtrl::insertVoiceMsg(const std::string& voiceName, const std::string& content,
                              int64_t channel, const Value& take) {
    // Parks a recording until its upload is answered. The formatted file name is the key, and
    // checkSendVoiceMsg compares it with the name in the answer, so both must have the same form.
    const std::string file = ChatHelp::formatFileName(voiceName);
    const auto named = [&file](const PendingVoice& v) { return v.file == file; };
    // A second recording of the same name replaces the first.
    if (voiceCache.waits(named)) voiceCache.take(named);
    voiceCache.add(PendingVoice{file, content, channel, take});
}

void ChatCtrl::checkSendVoiceMsg(bool success, const std::string& fileName) {
    if (fileName.empty()) return;
    // The entry is taken out whether or not the upload worked, so a failed recording cannot be
    // sent by a later answer. A name that nobody waits for is ignored.
    const auto upload =
        voiceCache.take([&fileName](const PendingVoice& v) { return v.file == fileName; });
    if (!upload) return;
    const PendingVoice& pending = upload->what;
    if (!success) {
        common::message("录音失败");
        return;
    }
    voiceTranslate(pending.msg, pending.channel, pending.take);
}

void ChatCtrl::voiceTranslate(const std::string& content, int64_t channel, const Value& take) {
    // The voice line goes out at once, without waiting for its recognised text, which follows in a
    // message of its own from onRecognised.
    sendVoiceMsg(content, channel, take);
    VoiceMgr::getInstance().noteVoice(content);
    // The service hands over one text per recording, in the order they were made; a queue,
    // not one slot, so a second send before the first text came cannot take that text.
    translations_.add({content, channel});
    engine::SpeechToText::get().setListener(
        [this](const std::string& text) { onRecognised(text); });
}

void ChatCtrl::onRecognised(const std::string& text) {
    // Pairs the text with the oldest line waiting: after recordings A and B, the first text
    // belongs to A. It is kept for this client and also sent to the server under the same id. A
    // text with no line waiting is dropped.
    const auto line = translations_.take();
    if (!line) return;
    const auto& [content, channel] = line->what;
    VoiceMgr::getInstance().setMsg(content, text);
    sendRequest(12764, {{"channel", Value(channel)}, {"id", Value(content)}, {"msg", Value(text)}});
}

void ChatCtrl::sendVoiceMsg(const std::string& content, int64_t channel, const Value& take) {
    if (channel == Channel::Friend) {
        // The partner comes from take, handed over with the recording, and not from
        // tar_chat_data_: the player may have opened another chat by the time the upload is
        // answered.
        if (!take.isTable()) return;
        sender12720(take["srv_id"].toText(), take["rid"].toInt(0), ContFlag::Voice, content);
        return;
    }
    sendChatMsg(channel, ContFlag::Voice, content);
}

void ChatCtrl::require12725(const std::string& fileName, const std::optional<std::string>& bytes) {
    // Given bytes are used as they are, even when empty; without them the recording is read from
    // its file. Over the cap only the beginning is sent, so 40000 bytes go out as the first 32760.
    std::string data = bytes ? *bytes : common::voiceFile2String(fileName);
    if (data.size() > static_cast<size_t>(ChatConst::kVoiceDataCap)) {
        engine::logWarning("ChatCtrl: recording %s of %zu bytes sent as its first %lld",
                           fileName.c_str(), data.size(),
                           static_cast<long long>(ChatConst::kVoiceDataCap));
        data.resize(ChatConst::kVoiceDataCap);
    }
    // Measured after the cut, so that it matches what is sent, and before the move below, after
    // which the string's size can no longer be relied on.
    const auto size = static_cast<int64_t>(data.size());
    sendRequest(12725, {{"voice_name", Value(fileName)},
                        {"voice", Value::bytes(std::move(data))},
                        {"voice_len", Value(size)}});
}

void ChatCtrl::require12726(const std::string& fileName) {
    sendRequest(12726, {{"voice_name", Value(fileName)}});
}

void ChatCtrl::handle12725(const Value& message) {
    const std::string name = message["voice_name"].toText();
    auto& bus = services::GlobalEvent::getInstance();
    Value result = Value::table();
    // Both outcomes end in the same event with a list of success and name, so the waiting
    // recording is released either way. Only a flag of 1 is a success; any other shows the
    // server's text first.
    if (message["flag"].toInt(0) == 1) {
        result.append(Value(true));
        result.append(Value(name));
        bus.Fire(EventId::ON_VOICE_UPLOAD_RESULT, {result});
        return;
    }
    common::message(message["msg"].toText());
    result.append(Value(false));
    result.append(Value(name));
    bus.Fire(EventId::ON_VOICE_UPLOAD_RESULT, {result});
}

void ChatCtrl::handle12726(const Value& message) {
    const std::string name = message["voice_name"].toText();
    // The name becomes a path: only plain recording names are written.
    if (!common::string2VoiceFile(message["voice"].toText(), name)) return;
    // Keeps the division below from meeting a zero or negative rate.
    const int fps = std::max(1, common::GlobalConstants::getInstance().DEFAULT_FPS);
    // Waits for the time of 30 frames at the default rate: half a second at 60 frames, one second
    // at 30.
    services::GlobalTimeTicket::getInstance().delayTimeTicket(30.0 / fps, [name] {
        common::AudioMgr::getInstance().playSound(name);
        engine::NativeAudio::get().setWillPlaySound("");
    });
}

// ---------------------------------------------------------------- alerts and records

void ChatCtrl::hander12799(const Value& message) {
    // Gathers the alerts of one second into a single window. The first one starts the timer, those
    // that follow add a line each, and the timer shows them together, so a burst does not open a
    // window for each.
    if (!alertOpen_) {
        alertOpen_ = true;
        alert_msg.clear();
        services::GlobalTimeTicket::getInstance().delayTimeTicket(1, [this] {
            alertOpen_ = false;
            // The text is copied and the state reset before it is shown, so an alert that comes in
            // meanwhile starts a round of its own.
            const std::string text = alert_msg;
            alert_msg.clear();
            common::ErrorMessage::show(text);
        });
    }
    alert_msg += message["msg"].toText() + "\n";
}

void ChatCtrl::handle13586(const Value& message) {
    common::message(message["msg"].toText());
    // Only a code of 1 brings records; with any other the text above is all that is shown.
    if (message["code"].toInt(0) != 1) return;
    const Value& list = message["msg_list"];
    Value first = Value::table();
    // Passes on the first 20 records at most, so a list of 35 gives 20 and one of 5 gives 5.
    for (int64_t i = 1; i <= std::min<int64_t>(20, list.size()); ++i)
        first.append(list[i]);
    // If no chat windows exist the records are dropped; an answer does not create them.
    if (ChatWindows::hasInstance()) ChatWindows::getInstance().gangRecordData(first);
}

void ChatCtrl::sender12771(int64_t rid, const std::string& srvId) {
    sendRequest(12771, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}});
}

void ChatCtrl::sender13586() {
    sendRequest(13586);
}

// ---------------------------------------------------------------- openers and getters

void ChatCtrl::openChatPanel(std::optional<int64_t> channel, bool keepTabs, const Value& subArg) {
    ChatWindows::getInstance().openChatPanel(channel.value_or(Channel::Multi), keepTabs, subArg);
    // Comes after the opening, because the private window's place depends on whether the chat
    // panel is open.
    adjustPrivatePos();
}

void ChatCtrl::openMakeFriendsPanel() {
    ChatWindows::getInstance().openChatChannel(Channel::Friend, true);
    adjustPrivatePos();
}

void ChatCtrl::closeChatUseAction() {
    if (isChatOpen()) ChatWindows::getInstance().slideChatOut();
}

void ChatCtrl::openPrivateChat(const Value& partner) {
    // Set before the window opens, and not cleared when it closes; for that reason countUnread
    // also asks whether the window is open.
    tar_chat_data_ = partner;
    ChatWindows::getInstance().openPrivatePanel();
    adjustPrivatePos();
}

double ChatCtrl::getPrivateChatPosX() const {
    const auto& c = common::GlobalConstants::getInstance();
    return c.SCREEN_X + 587 * c.SCALE_RATE - 2;
}

// Puts the private window beside the chat panel while that is open and at the left screen edge
// otherwise. Does nothing without a private window, so the openers can call it each time.
void ChatCtrl::adjustPrivatePos() {
    if (!isPrivateOpen()) return;
    const double x =
        isChatOpen() ? getPrivateChatPosX() : common::GlobalConstants::getInstance().SCREEN_X;
    ChatWindows::getInstance().setPrivatePosition(x, -2);
}

bool ChatCtrl::isChatOpen() const {
    // hasInstance is asked first, so that merely asking does not create the windows.
    return ChatWindows::hasInstance() && ChatWindows::getInstance().isChatOpen();
}

bool ChatCtrl::isPrivateOpen() const {
    return ChatWindows::hasInstance() && ChatWindows::getInstance().isPrivateOpen();
}

void ChatCtrl::closePrivate() {
    if (isPrivateOpen()) ChatWindows::getInstance().closePrivatePanel();
}

void ChatCtrl::openSettingPanel(bool show) {
    ChatWindows::getInstance().openSettingPanel(show);
}

void ChatCtrl::openGangRecordPanel(bool show) {
    ChatWindows::getInstance().openGangRecordPanel(show);
}

void ChatCtrl::openFriendInfo(const Value& record) {
    if (!isChatOpen()) return;
    services::GlobalEvent::getInstance().Fire(
        FriendContants::OPEN_FRIEND_INFO,
        {Value::object(ChatWindows::getInstance().chatRoot()), record});
}

int64_t ChatCtrl::getRefChannel(const std::string&) const {
    // The private window wins over the chat panel when both are open. A panel with no channel, or
    // with -1, falls through to World. The argument has no influence on the answer.
    if (isPrivateOpen()) return Channel::Friend;
    if (isChatOpen()) {
        const std::optional<int64_t> channel = ChatWindows::getInstance().chatChannel();
        if (channel && *channel != -1) return *channel;
    }
    return Channel::World;
}

int64_t ChatCtrl::getTextInputFace() const {
    // A closed panel has no input to count in, so the answer is 0.
    if (!isChatOpen()) return 0;
    const std::string text = ChatWindows::getInstance().chatInputText();
    return common::WordCensor::relapceFaceIconTag(text, true).first;
}

Value ChatCtrl::getFaceSpineSize(const std::string& faceFile) {
    // Looks a size up once for each file and keeps it until config clears the cache. The result is
    // a list with the width first and the height second.
    const auto it = face_info.find(faceFile);
    if (it != face_info.end()) return it->second;
    const config::FaceSize size = config::chatFaceSpineSize(faceFile);
    Value pair = Value::table();
    pair.append(Value(size.width));
    pair.append(Value(size.height));
    face_info.emplace(faceFile, pair);
    return pair;
}

// Only Gang, Team and Multi are remembered. Another channel leaves the earlier value, so Team
// followed by Scene still gives Team.
void ChatCtrl::setLastChannel(int64_t channel) {
    if (channel == Channel::Gang || channel == Channel::Team || channel == Channel::Multi)
        last_channel = channel;
}

}  // namespace game
