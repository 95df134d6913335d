/*
 * Plays one voice message at a time and decides when the next queued one may start. playVoice and
 * checkAutoPlay both end in start, which plays the file or asks the server for it, marks the
 * message as played and counts down its length. When the countdown ends, stopVoice lets the music
 * resume and delayCheck plans another look at the queue. Nothing here hears from the audio player
 * that a sound is over, so the seconds in the message's text stand in for that. Screens follow
 * along through the Played and NewMsg events.
 */
#include "game/chat/voice_mgr.h"

#include <memory>

#include "common/audio_mgr.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/native_audio.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_help.h"
#include "game/chat/components/sound_effect.h"
#include "game/setting/set_ctrl.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

std::unique_ptr<VoiceMgr>& voiceSlot() {
    static std::unique_ptr<VoiceMgr> slot;
    return slot;
}

constexpr const char* kEffectName = "voice_effect";

}  // namespace

VoiceMgr& VoiceMgr::getInstance() {
    auto& slot = voiceSlot();
    if (!slot) {
        // The hook is added once per run, although the instance can be made many times. It empties
        // the slot, and the next getInstance makes a fresh manager.
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("VoiceMgr", [] { voiceSlot().reset(); });
            return true;
        }();
        (void)hooked;
        slot = std::make_unique<VoiceMgr>(Key{});
    }
    return *slot;
}

bool VoiceMgr::hasInstance() {
    return voiceSlot() != nullptr;
}

void VoiceMgr::deleteInstance() {
    voiceSlot().reset();
}

// Both timer callbacks capture this, so the timers must not outlive the manager.
VoiceMgr::~VoiceMgr() {
    removeTimer();
    removeDelayTimer();
}

// Cuts at the first "@": "0-42-1000@3" gives the name "0-42-1000" and the seconds "3". Without an
// "@" the whole text is the name and the seconds are empty.
std::pair<std::string, std::string> VoiceMgr::splitVoice(const std::string& text) {
    const size_t at = text.find('@');
    if (at == std::string::npos) return {text, ""};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::pair<bool, std::string> VoiceMgr::getMsg(const std::string& text) const {
    const auto it = voice_msg_.find(text);
    if (it == voice_msg_.end()) return {false, ""};
    return {true, it->second};
}

void VoiceMgr::setMsg(const std::string& text, const std::string& translated) {
    if (!isKnown(text)) {
        engine::logWarning("VoiceMgr: a translation for a voice line that never came dropped");
        return;
    }
    // Stored before the event, so a listener that calls getMsg finds the translation.
    voice_msg_[text] = translated;
    services::GlobalEvent::getInstance().Fire(NewMsg, {Value(text), Value(translated)});
}

void VoiceMgr::noteVoice(const std::string& text) {
    // A message noted before keeps its place in the order; meeting it again does not make it
    // newer.
    if (!ChatHelp::isVoiceText(text) || !known_.insert(text).second) return;
    knownOrder_.push_back(text);
    while (knownOrder_.size() > kKnownMax) {
        // A reference into knownOrder_, so pop_front has to come last: the three erases still read
        // the string.
        const std::string& oldest = knownOrder_.front();
        voice_msg_.erase(oldest);
        record_.erase(oldest);
        known_.erase(oldest);
        knownOrder_.pop_front();
    }
}

bool VoiceMgr::start(const std::string& text) {
    // The running message goes on; the new one is neither queued nor marked as played, yet the
    // call returns true.
    if (playing_) {
        common::message("语音播放中");
        return true;
    }
    const auto [name, seconds] = splitVoice(text);
    if (!ChatHelp::isVoiceText(text)) {
        engine::logError("VoiceMgr: 文件有问题 \"%s\" (name \"%s\", seconds \"%s\")", text.c_str(),
                         name.c_str(), seconds.c_str());
        return false;
    }
    const std::string file = ChatHelp::formatFileName(name);
    const bool onDevice = common::PathTool::checkSound(file);
    // delayCheck's id stays set after its timer has fired. Clearing it here cancels a look still
    // pending and lets the end of this play plan a new one.
    removeDelayTimer();
    // Comes before the played mark, so that the mark belongs to a known message and is dropped
    // together with it.
    noteVoice(text);
    record_.insert(text);
    // "0-42-1000@3" counts 3 ticks when the file is on the device and 4 when it must be fetched.
    remaining_ = Value(seconds).toInt(0) + (onDevice ? 0 : once_sec);
    // Set before setPlaying fires Played, so isPlaying(text) is already true for its listeners.
    playUrl_ = text;
    loadFile(name, onDevice);
    setPlaying(true);
    removeTimer();
    timer_ = services::GlobalTimeTicket::getInstance().add(
        [this] {
            // From 3 the ticks leave 2, 1 and 0, and the third one stops the play. A length of 0
            // stops at the first tick.
            if (--remaining_ > 0) return;
            stopVoice();
            delayCheck();
        },
        1);
    return true;
}

void VoiceMgr::playVoice(const std::string& text) {
    start(text);
}

void VoiceMgr::loadFile(const std::string& voiceName, bool onDevice) {
    const std::string file = ChatHelp::formatFileName(voiceName);
    if (onDevice) {
        common::AudioMgr::getInstance().playSound(file);
        return;
    }
    ChatCtrl::getInstance().require12726(file);
    engine::NativeAudio::get().setWillPlaySound(file);
}

void VoiceMgr::stopVoice() {
    removeTimer();
    playUrl_.clear();
    setPlaying(false);
}

void VoiceMgr::setPlaying(bool flag) {
    // Ignoring an unchanged flag keeps the pausing and resuming of the music paired, so stopVoice
    // may be called when nothing plays.
    if (flag == playing_) return;
    playing_ = flag;
    services::GlobalEvent::getInstance().Fire(Played, {Value(flag)});
    if (flag) {
        common::AudioMgr::getInstance().pauseMusic();
    } else {
        common::AudioMgr::getInstance().resumeMusic();
    }
}

void VoiceMgr::showVoiceEffect(const engine::NodePtr& node, bool show, double dx, double dy) {
    if (!node) return;
    engine::Node* parent = node->getParent();
    // The effect is a sibling of the node and is found again by this name, so nodes under one
    // parent need different names.
    const std::string name = std::string(kEffectName) + "_" + node->getName();
    if (show) {
        node->setVisible(false);
        if (parent == nullptr || parent->getChildByName(name)) return;
        auto effect = SoundEffect::create();
        effect->setName(name);
        effect->setPosition(node->getPosition() + engine::Vec2{dx, dy});
        parent->addChild(effect);
        effect->play();
        return;
    }
    node->setVisible(true);
    if (parent == nullptr) return;
    if (const engine::NodePtr effect = parent->getChildByName(name)) {
        if (auto* sound = dynamic_cast<SoundEffect*>(effect.get())) sound->stop();
        effect->removeFromParent();
    }
}

void VoiceMgr::insertVoice(const std::string& text, int64_t channel) {
    // With 13 messages waiting, the oldest gives way to the new one.
    if (auto_list_.size() >= kQueueMax) auto_list_.pop_front();
    auto_list_.emplace_back(text, channel);
    checkAutoPlay();
}

void VoiceMgr::checkAutoPlay() {
    if (playing_) return;
    const auto& set = SetCtrl::getInstance();
    namespace Channel = ChatConst::Channel;
    for (auto it = auto_list_.begin(); it != auto_list_.end(); ++it) {
        const int64_t channel = it->second;
        const bool on = (channel == Channel::Gang && set.isAutoGuildVoice()) ||
                        (channel == Channel::Team && set.isAutoTeamVoice()) ||
                        (channel == Channel::World && set.isAutoWorldVoice()) ||
                        (channel == Channel::Cross && set.isAutoCrossVoice());
        // A message whose channel is switched off stays queued and is looked at again next time,
        // until newer ones push it out.
        if (!on) continue;
        // Copied because erase destroys the entry. The erase also invalidates the iterator, so the
        // loop has to end after it.
        const std::string text = it->first;
        auto_list_.erase(it);
        start(text);
        return;
    }
}

void VoiceMgr::delayCheck() {
    if (delayTimer_ != 0) return;
    delayTimer_ =
        services::GlobalTimeTicket::getInstance().add([this] { checkAutoPlay(); }, once_gap, 1);
}

void VoiceMgr::removeDelayTimer() {
    if (delayTimer_ == 0) return;
    services::GlobalTimeTicket::getInstance().remove(delayTimer_);
    delayTimer_ = 0;
}

void VoiceMgr::removeTimer() {
    if (timer_ == 0) return;
    services::GlobalTimeTicket::getInstance().remove(timer_);
    timer_ = 0;
}

}  // namespace game
