/*
 * Small helpers for the quiz code: reading and showing a server reply, playing a feedback sound,
 * and copying a message's checked fields into a plain record.
 */
#include "game/answer_tools.h"

#include "common/audio_mgr.h"
#include "common/toasts.h"

namespace game {

bool answerSucceeded(const engine::Value& msg) {
    return msg["code"].toInt() == 1;
}

void showAnswerMsg(const engine::Value& msg) {
    common::message2(msg["msg"].toText());
}

void playCommonEffect(const char* name) {
    common::AudioMgr::getInstance().playEffect(common::AudioMgr::AUDIO_TYPE::COMMON, name);
}

engine::Value checkedFields(uint32_t number, const engine::Value& msg,
                            std::initializer_list<MessageFields::Range> ranges) {
    const MessageFields f(number, msg, ranges);
    // Keeps two cases apart: an unusable message gives nil, one whose fields all failed gives an
    // empty table.
    if (!f.known()) return {};
    engine::Value out = engine::Value::table();
    for (const auto& [name, value] : f.fields())
        out.set(name, value);
    return out;
}

}  // namespace game
