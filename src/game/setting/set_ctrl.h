#pragma once

#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The settings service: the player's settings record (music_volume and audio_volume 0 to 100,
// the chat's voice and stranger flags), kept in the device store. The settings window is not
// built.
class SetCtrl : public base::Controller<SetCtrl> {
  public:
    // The record, shared: readers may change a field and then call writeToDefaultXml.
    const engine::Value& getVo() const { return vo_; }
    // Changes a known field only; false for a key the record does not have.
    bool setVoByKey(const std::string& key, const engine::Value& value);
    // Stores every field of the record.
    void writeToDefaultXml() const;

    bool isAutoWorldVoice() const { return vo_["is_auto_world_voice"].truthy(); }
    bool isAutoCrossVoice() const { return vo_["is_auto_cross_voice"].truthy(); }
    bool isAutoGuildVoice() const { return vo_["is_auto_guild_voice"].truthy(); }
    bool isAutoTeamVoice() const { return vo_["is_auto_team_voice"].truthy(); }
    bool isChatStranger() const { return vo_["is_chat_stranger"].truthy(); }

  private:
    friend class base::Controller<SetCtrl>;
    SetCtrl() = default;
    void config() override;

    engine::Value vo_;
};

}  // namespace game
