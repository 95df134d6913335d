/*
 * Holds the chat rules and small state behind one ChatMgr that is made on first use. A send is
 * checked by canSpeak, while setSpeakTime starts the channel's cooldown. A touched head leads from
 * a request through a one-shot event binding to the player menu, and the binding's id is kept so
 * that a newer touch or the destructor can drop it. Team-call and packet lines are split into
 * records keyed by field name. The report pop-up and the voice icon keep state between calls, so
 * showing pairs with hiding and playing with stopping.
 */
#include "game/chat/chat_mgr.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/feature_links.h"
#include "common/audio_mgr.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/split.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/native_audio.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_help.h"
#include "game/chat/components/sound_effect.h"
#include "game/cross/cross_model.h"
#include "game/friend/friend_ctrl.h"
#include "game/game_request.h"
#include "game/role/role_ctrl.h"
#include "game/team/team_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

// Player menu options (labels from the action menu).
constexpr int64_t kAddFriend = 5;
constexpr int64_t kViewInfo = 6;
constexpr int64_t kInviteTeam = 9;
constexpr int64_t kStartChat = 11;
constexpr int64_t kApplyTeam = 19;
constexpr int64_t kViewZone = 31;
constexpr int64_t kBlackList = 38;

constexpr size_t kTeamCallFields = 15;
constexpr size_t kPacketFields = 11;
constexpr size_t kPacketTitleField = 8;
// The number of fields behind the title: 11 - 8 - 1 = 2, which are p_scene and lev.
constexpr size_t kPacketFieldsAfterTitle = kPacketFields - kPacketTitleField - 1;
constexpr int64_t kStarPurpose = 6;

// The factory lives outside the ChatMgr instance, so it can be set before one exists and stays set
// when the instance is deleted.
ChatMgr::CopyPopupFactory& copyFactory() {
    static ChatMgr::CopyPopupFactory factory;
    return factory;
}

std::unique_ptr<ChatMgr>& instanceSlot() {
    static std::unique_ptr<ChatMgr> slot;
    return slot;
}

Value ownRole() {
    return RoleCtrl::getInstance().getSelfRoleVo();
}

// Turns a text field into a number Value; text that gives no number becomes 0.
Value number(const std::string& field) {
    return Value(Value(field).toNumber(0));
}

// Pairs pieces with names by position, where true keeps the text and false converts it to a
// number. The caller must have checked that there are at least as many pieces as names, since the
// index is not tested here.
Value fieldsRecord(const std::vector<std::string>& pieces,
                   const std::vector<std::pair<const char*, bool>>& names) {
    Value record = Value::table();
    for (size_t i = 0; i < names.size(); ++i)
        record.set(names[i].first, names[i].second ? Value(pieces[i]) : number(pieces[i]));
    return record;
}

}  // namespace

ChatMgr& ChatMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The static makes the reset hook register once, however often the instance is deleted and
        // made again. The hook empties the slot, so the next getInstance call starts with fresh
        // cooldowns and read marks.
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("ChatMgr", [] { instanceSlot().reset(); });
            return true;
        }();
        (void)hooked;
        slot = std::make_unique<ChatMgr>(Key{});
    }
    return *slot;
}

bool ChatMgr::hasInstance() {
    return instanceSlot() != nullptr;
}

void ChatMgr::deleteInstance() {
    instanceSlot().reset();
}

// The pending callback captures this, so it has to be unbound before the object goes.
ChatMgr::~ChatMgr() {
    if (chat_teamid_call != 0) services::GlobalEvent::getInstance().UnBind(chat_teamid_call);
}

int64_t ChatMgr::speakTime(int64_t channel) {
    return channel == ChatConst::Channel::World || channel == ChatConst::Channel::Cross ? 20 : 5;
}

// Passing does not start the cooldown; that takes a setSpeakTime call after the send. The gates
// come before the cooldown lookup, so a refusal for level, team or guild leaves no mark for the
// channel.
bool ChatMgr::canSpeak(int64_t channel) {
    const Value role = ownRole();
    if (channel == ChatConst::Channel::World && role["lev"].toInt(0) < 10) {
        common::message("等级不足10级，不能在世界发言");
        return false;
    }
    if (channel == ChatConst::Channel::Team && !TeamCtrl::getInstance().isMyselfOnTeam()) {
        common::message("您没有队伍，不能在队伍频道发言");
        return false;
    }
    if (channel == ChatConst::Channel::Gang) {
        const RoleVo* vo = RoleCtrl::getInstance().getRoleVo();
        if (vo == nullptr || !vo->isHasGuild()) {
            common::message("您没有加入帮会，不能在帮会频道发言");
            return false;
        }
    }
    // The first check that gets this far creates the mark with 0 and passes without looking at the
    // clock. setSpeakTime relies on this entry, because it only updates a mark that exists.
    const auto mark = lastSpeak_.find(channel);
    if (mark == lastSpeak_.end()) {
        lastSpeak_[channel] = 0;
        return true;
    }
    const double now = services::GameNet::getInstance().getTime();
    const double cooldown = static_cast<double>(speakTime(channel));
    // For the World channel with a mark of 100 and a time of 105.5, 85.5 is below 100, so the send
    // is refused and the toast shows floor(14.5) = 14 seconds. At 120 the two sides are equal and
    // the send passes.
    if (now - cooldown < mark->second) {
        const auto left = static_cast<int64_t>(std::floor(mark->second + cooldown - now));
        common::message(common::StringFormat("距离下次发言还剩下{0}秒", {Value(left)}));
        return false;
    }
    return true;
}

void ChatMgr::setSpeakTime(int64_t channel, std::optional<double> time) {
    const auto mark = lastSpeak_.find(channel);
    if (mark == lastSpeak_.end()) return;
    mark->second = time.value_or(services::GameNet::getInstance().getTime());
}

// The order of the pushes is the order of the ids. A stranger without a team, on a srvId that
// isTheSame rejects, gives 5, 9, 11, 6. If the target has a team and the own role is in one too,
// neither the apply nor the invite option is added.
std::vector<int64_t> ChatMgr::menuOptions(int64_t rid, const std::string& srvId, int64_t teamId) {
    const bool isFriend = FriendCtrl::getInstance().isFriend(srvId, rid);
    const bool inTeam = TeamCtrl::getInstance().isMyselfOnTeam();
    std::vector<int64_t> ids;
    if (!isFriend) ids.push_back(kAddFriend);
    if (teamId != 0) {
        if (!inTeam) ids.push_back(kApplyTeam);
    } else {
        ids.push_back(kInviteTeam);
    }
    ids.push_back(kStartChat);
    ids.push_back(kViewInfo);
    // The zone and blacklist options depend on the server check, and the blacklist one is left out
    // for a player who is already on it.
    if (CrossModel::getInstance().isTheSame(srvId)) {
        ids.push_back(kViewZone);
        if (!FriendCtrl::getInstance().isBlack(rid, srvId)) ids.push_back(kBlackList);
    }
    return ids;
}

void ChatMgr::onTouchHead(const engine::NodePtr& node, int64_t rid, const std::string& srvId,
                          const std::string& name, const std::vector<int64_t>& extraIds,
                          const Value& extraFields) {
    if (!node) return;
    const RoleVo* self = RoleCtrl::getInstance().getRoleVo();
    if (self != nullptr && self->isSameRole(rid, srvId)) return;

    sendRequest(12771, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}});
    auto& bus = services::GlobalEvent::getInstance();
    // A second touch before the answer replaces the first binding; otherwise both would fire on
    // one answer, and the older one would open a menu for the wrong player.
    if (chat_teamid_call != 0) bus.UnBind(chat_teamid_call);
    // A weak pointer keeps the wait for the answer from holding the touched node alive.
    const std::weak_ptr<engine::Node> weak = node;
    chat_teamid_call = bus.BindOnce(
        EventId::CHAT_TEAMID_CALL,
        [this, weak, rid, srvId, name, extraIds, extraFields](const services::EventArgs& args) {
            // BindOnce has used up the binding by now, so the id is cleared to keep later code
            // from unbinding a stale one.
            chat_teamid_call = 0;
            const engine::NodePtr live = weak.lock();
            if (!live || !live->isRunning()) return;
            const Value answer = args.empty() ? Value() : args[0];
            // An answer without team fields gives teamId 0, which menuOptions reads as no team.
            Value target = Value::table();
            target.set("rid", Value(rid));
            target.set("srv_id", Value(srvId));
            target.set("teamId", Value(answer["team_id"].toInt(0)));
            target.set("team_srv_id", Value(answer["team_srv_id"].toText()));
            target.set("name", Value(name));
            // The extra fields are set last, so one with the same key replaces the value set
            // above.
            if (extraFields.isTable())
                extraFields.forEach(
                    [&](const engine::Key& k, const Value& v) { target.set(k, v); });
            openMenu(live, target, extraIds);
        });
}

void ChatMgr::openMenu(const engine::NodePtr& node, const Value& target,
                       const std::vector<int64_t>& extraIds) {
    // The caller's extra ids come first and the standard options follow; duplicates between the
    // two are not removed.
    std::vector<int64_t> ids = extraIds;
    const std::vector<int64_t> own =
        menuOptions(target["rid"].toInt(0), target["srv_id"].toText(), target["teamId"].toInt(0));
    ids.insert(ids.end(), own.begin(), own.end());
    Value list = Value::table();
    for (const int64_t id : ids)
        list.append(Value(id));
    engine::Vec2 at;
    // Only a Widget knows where the touch ended; for another kind of node the position stays a
    // default Vec2.
    if (const auto* widget = dynamic_cast<const engine::Widget*>(node.get()))
        at = widget->getTouchEndPosition();
    Value pos = Value::table();
    pos.set("x", Value(at.x));
    pos.set("y", Value(at.y));
    base::FeatureLinks::call("CommonOptions.showByTable", {list, pos, target});
}

// Here len is a content flag that selects the layout of msg, not a length. A line without it falls
// back to -1. The returned record carries len as well, so a reader can tell the two layouts apart.
Value ChatMgr::analyseTeamHelp(const Value& line) {
    const int64_t len = line["len"].toInt(-1);
    if (len == ChatConst::ContFlag::Team) {
        const std::vector<std::string> pieces = common::Split(line["msg"].toText(), "|");
        // The count must match exactly, since an extra bar in any text field would shift the
        // fields behind it.
        if (pieces.size() != kTeamCallFields) return {};
        Value record = fieldsRecord(pieces, {{"rid", false},
                                             {"srv_id", true},
                                             {"name", true},
                                             {"lev", false},
                                             {"career", false},
                                             {"sex", false},
                                             {"mis_name", true},
                                             {"min_lev", false},
                                             {"max_lev", false},
                                             {"min_num", false},
                                             {"max_num", false},
                                             {"purpose", false},
                                             {"tar_val", false},
                                             {"teamId", false},
                                             {"team_srv_id", true}});
        record.set("len", Value(len));
        std::string name = record["mis_name"].toText();
        // The name is cut before the star prefix is added, so the prefix is not part of the text
        // being cut.
        if (ChatCtrl::cutPlayerText(name)) record.set("mis_name", Value(name));
        // With purpose 6 and a tar_val above 0, the value goes in front of the name with ☆ between
        // them.
        if (record["purpose"].toInt() == kStarPurpose && record["tar_val"].toNumber() > 0)
            record.set("mis_name", Value(common::StringFormat(
                                       "{0}☆{1}", {record["tar_val"], record["mis_name"]})));
        return record;
    }
    if (len == ChatConst::ContFlag::Packet || len == ChatConst::ContFlag::GuildPacket) {
        std::vector<std::string> pieces = common::Split(line["msg"].toText(), "|");
        if (pieces.size() < kPacketFields) return {};
        // The greeting is the player's own text and may hold bars: the fixed fields are read
        // from both ends and whatever lies between them is the greeting.
        if (pieces.size() > kPacketFields) {
            std::string greeting = pieces[kPacketTitleField];
            // With 13 pieces, last is 13 - 2 = 11, so pieces 9 and 10 are joined to piece 8 with
            // their bars restored. Erasing 9 and 10 leaves 11 pieces, with p_scene and lev back at
            // 9 and 10.
            const size_t last = pieces.size() - kPacketFieldsAfterTitle;
            for (size_t i = kPacketTitleField + 1; i < last; ++i)
                greeting += "|" + pieces[i];
            pieces[kPacketTitleField] = std::move(greeting);
            pieces.erase(pieces.begin() + kPacketTitleField + 1, pieces.begin() + last);
        }
        Value record = fieldsRecord(pieces, {{"rid", false},
                                             {"srv_id", true},
                                             {"name", true},
                                             {"career", false},
                                             {"sex", false},
                                             {"p_id", false},
                                             {"p_srv_id", true},
                                             {"p_type", false},
                                             {"p_title", true},
                                             {"p_scene", false},
                                             {"lev", false}});
        record.set("len", Value(len));
        std::string title = record["p_title"].toText();
        if (ChatCtrl::cutPlayerText(title)) record.set("p_title", Value(title));
        return record;
    }
    return {};
}

// The request carries a level range of ten either side of the own level, with the lower end held
// at 1: level 40 asks for 30 to 50, level 5 for 1 to 15.
void ChatMgr::joinTeam(int64_t purpose, int64_t arg, int64_t teamId, const std::string& teamSrvId) {
    auto& team = TeamCtrl::getInstance();
    if (team.isMyselfOnTeam()) {
        common::message("您已经组队中，不能加入队伍");
        return;
    }
    const int64_t lev = ownRole()["lev"].toInt(0);
    Value purposes = Value::table();
    Value entry = Value::table();
    entry.set("purpose", Value(purpose));
    entry.set("arg", Value(arg));
    purposes.append(entry);
    team.send_13224(purposes, std::max<int64_t>(1, lev - 10), lev + 10, teamId, teamSrvId);
}

// Being present is the mark: setChatRead stores 0, so callers must test whether there is a value,
// not whether it is nonzero.
std::optional<int64_t> ChatMgr::isChatRead(const std::string& key) const {
    const auto it = stack_read.find(key);
    if (it == stack_read.end()) return std::nullopt;
    return it->second;
}

void ChatMgr::setChatRead(const std::string& key) {
    stack_read[key] = 0;
}

void ChatMgr::setCopyPopupFactory(CopyPopupFactory factory) {
    copyFactory() = std::move(factory);
}

// Hiding works with nothing shown as well, because each held part is tested first. Showing again
// while the mask is up keeps the mask and the pop-up's position and replaces just the text.
void ChatMgr::showReportUI(bool show, const std::string& text, const engine::NodePtr& node,
                           double x, double y) {
    if (!show) {
        if (copyUi && copyUi->node()) copyUi->node()->removeFromParent();
        if (maskUi) maskUi->removeFromParent();
        copyUi.reset();
        maskUi.reset();
        return;
    }
    reportText_ = text;
    if (!maskUi) {
        const auto& c = common::GlobalConstants::getInstance();
        auto mask = engine::Layout::create();
        mask->setName("chat_report_mask");
        mask->setContentSize(c.SCREEN_WIDTH, c.SCREEN_HEIGHT);
        mask->setTouchEnabled(true);
        // Touches are not swallowed, so the tap that closes the pop-up can also reach what lies
        // under the mask.
        mask->setSwallowTouches(false);
        mask->addTouchEventListener(
            [this](engine::Widget* sender, engine::Widget::TouchEventType type) {
                if (type != engine::Widget::TouchEventType::ENDED) return;
                // The hide runs as a delayed action, so the mask is not removed from inside its
                // own touch listener.
                sender->runAction(engine::Sequence::create(
                    {engine::DelayTime::create(0.03),
                     engine::CallFunc::create([this] { showReportUI(false); })}));
            });
        if (const engine::NodePtr layer =
                services::ViewManager::getInstance().getLayerByName("msg"))
            layer->addChild(mask);
        maskUi = mask;
        if (copyFactory()) {
            copyUi = copyFactory()();
            if (copyUi && copyUi->node()) {
                // With a node, x and y are in that node's space; without one they are taken as
                // world coordinates. Either way the point is then converted to the mask's space,
                // as the pop-up becomes its child.
                const engine::Vec2 world =
                    node ? node->convertToWorldSpace({x, y}) : engine::Vec2{x, y};
                copyUi->node()->setPosition(mask->convertToNodeSpace(world));
                mask->addChild(copyUi->node());
            }
        } else {
            engine::logWarning("ChatMgr: no copy pop-up to show");
        }
    }
    if (copyUi) copyUi->setContent(text);
}

// One voice plays at a time: a call during playback returns without touching the running one or
// calling the new onFinish. The effect takes the hidden icon's place under the same parent,
// shifted by dx and dy.
void ChatMgr::playVoice(const engine::NodePtr& icon, double seconds, std::function<void()> onFinish,
                        double dx, double dy) {
    if (!icon || __playing) return;
    __playing = true;
    finish_func = std::move(onFinish);
    voice_icon = icon;
    auto effect = SoundEffect::create();
    effect->setPosition(icon->getPosition() + engine::Vec2{dx, dy});
    effect->play();
    icon->setVisible(false);
    if (engine::Node* parent = icon->getParent()) parent->addChild(effect);
    sound_effect = effect;
    // If the icon leaves the scene first, its delayed stopVoice can't be counted on, so this hook
    // clears the playing state and resumes the music. It does not call finish_func.
    icon->setLifeHook([this](engine::Node&, engine::NodeEvent event) {
        if (event != engine::NodeEvent::Exit) return;
        sound_effect.reset();
        voice_icon.reset();
        __playing = false;
        common::AudioMgr::getInstance().resumeMusic();
    });
    icon->stopAllActions();
    icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([this] { stopVoice(); })}));
    common::AudioMgr::getInstance().pauseMusic();
}

// Runs at the end of the delay or on an early stop, and does nothing harmful to state when no
// voice plays.
void ChatMgr::stopVoice() {
    if (sound_effect) {
        if (auto* sound = dynamic_cast<SoundEffect*>(sound_effect.get())) sound->stop();
        sound_effect->removeFromParent();
        sound_effect.reset();
    }
    if (finish_func) {
        // The callback is moved out and cleared before it runs, so a nested stopVoice can't call
        // it twice. __playing is still true at this point, so a playVoice call from inside it
        // returns at once.
        const auto fn = std::move(finish_func);
        finish_func = nullptr;
        fn();
    }
    if (const engine::NodePtr icon = voice_icon.lock()) {
        // The hook goes first, so that a later exit of this icon does not reset the state of
        // another playback.
        icon->clearLifeHook();
        icon->setVisible(true);
        icon->stopAllActions();
    }
    voice_icon.reset();
    // Music is resumed only if a playback had paused it, so a stray stopVoice leaves the music
    // alone.
    if (__playing) common::AudioMgr::getInstance().resumeMusic();
    __playing = false;
}

// A 0 covers several cases: an empty or invalid name, a voice already playing, or a sound file
// that was found and started.
int ChatMgr::touchVoice(const std::string& voiceName) {
    if (voiceName.empty() || __playing) return 0;
    if (!ChatHelp::isVoiceName(voiceName)) {
        engine::logError("ChatMgr: not a voice name: \"%s\"", voiceName.c_str());
        return 0;
    }
    const std::string file = ChatHelp::formatFileName(voiceName);
    // A file that is not there yet is requested and named to the native audio as the sound to
    // play, and nothing is played here.
    if (!common::PathTool::checkSound(file)) {
        ChatHelp::setDownloadAddress2(voiceName);
        ChatCtrl::getInstance().require12726(file);
        engine::NativeAudio::get().setWillPlaySound(file);
        return 1;
    }
    common::AudioMgr::getInstance().playSound(file);
    return 0;
}

}  // namespace game
