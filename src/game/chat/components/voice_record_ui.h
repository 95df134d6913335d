#pragma once

#include <array>
#include <memory>

#include "base/label_sizing.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/widget.h"

namespace game {

// The floating panel shown while a voice message is recorded: a microphone, four level images
// that take turns every 0.4 s, and the hint of what releasing does.
class VoiceRecordUI : public engine::Widget {
  public:
    static constexpr const char* kHintRecord = "手指上滑,取消发送";
    static constexpr const char* kHintCancel = "松开手指,取消发送";
    static constexpr double kLevelStep = 0.4;

    static std::shared_ptr<VoiceRecordUI> create();
    VoiceRecordUI();
    const char* kind() const override { return "VoiceRecordUI"; }

    void setIsRecord(bool recording);
    std::string hint() const;
    int level() const { return level_; }  // 1 to 4

  private:
    void build();
    void stepLevel();

    std::array<std::shared_ptr<engine::ImageView>, 4> levels_;
    base::SizedLabelPtr hint_;
    int level_ = 1;
};

}  // namespace game
