/*
 * Shows a fixed 184 by 174 panel with a microphone, four level images stacked on one spot and a
 * hint label. build() starts a loop in stepLevel() that shows the next level image after a delay
 * and then schedules itself again. The level follows the clock, not the loudness of the voice, and
 * setIsRecord() changes just the hint.
 */
#include "game/chat/components/voice_record_ui.h"

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"

namespace game {

namespace {
constexpr double kWidth = 184;
constexpr double kHeight = 174;
constexpr double kImageY = 100;
constexpr double kHintY = 30;
constexpr double kHintSize = 18;
}  // namespace

std::shared_ptr<VoiceRecordUI> VoiceRecordUI::create() {
    auto panel = std::make_shared<VoiceRecordUI>();
    panel->build();
    return panel;
}

VoiceRecordUI::VoiceRecordUI() {
    setName("voice_record_ui");
    setContentSize(kWidth, kHeight);
}

// Kept out of the constructor because shared_from_this() needs an owning shared_ptr, which exists
// once make_shared has returned.
void VoiceRecordUI::build() {
    auto self = shared_from_this();
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_34", true), kWidth / 2,
                                         kHeight / 2);
    bg->setContentSize(kWidth, kHeight);
    addChild(bg);
    common::createImage(self, common::PathTool::getCommonRes("mike_big", true), kWidth / 2, kImageY,
                        {0.5, 0.5}, true)
        ->setName("mike_big");
    for (int i = 0; i < 4; ++i) {
        const std::string name = "voice" + std::to_string(i + 1);
        levels_[i] = common::createImage(self, common::PathTool::getCommonRes(name, true),
                                         kWidth / 2, kImageY, {0.5, 0.5}, true);
        levels_[i]->setName(name);
        // Image 0 starts visible to match level_, which starts at 1; a level's image sits at the
        // index one below it.
        levels_[i]->setVisible(i == 0);
    }
    const auto colour = config::ConfigColor::color4(302);
    const auto outline = config::ConfigColor::color4(307);
    hint_ = common::createLabel(kHintSize, colour, outline, kWidth / 2, kHintY, kHintRecord, self,
                                1, {0.5, 0.5});
    hint_->setName("hint");
    stepLevel();
}

void VoiceRecordUI::stepLevel() {
    common::delayRun(shared_from_this(), kLevelStep, common::bindAlive(this, [this] {
                         // Steps 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 = 1.
                         level_ = level_ % 4 + 1;
                         for (int i = 0; i < 4; ++i)
                             levels_[i]->setVisible(i + 1 == level_);
                         stepLevel();
                     }));
}

// Needs hint_, which build() sets, so the panel has to come from create().
void VoiceRecordUI::setIsRecord(bool recording) {
    hint_->setString(recording ? kHintRecord : kHintCancel);
}

std::string VoiceRecordUI::hint() const {
    return hint_->getString();
}

}  // namespace game
