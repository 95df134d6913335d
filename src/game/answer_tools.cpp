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

}  // namespace game
