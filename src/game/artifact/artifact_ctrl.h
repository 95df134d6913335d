#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class ArtifactModel;

// The own artifacts: asks for the list when the role is ready and after every reconnection,
// sends the activation, use and upgrade of one artifact, and hands the answers to the model.
class ArtifactCtrl : public base::Controller<ArtifactCtrl> {
  public:
    ArtifactModel& getModel() const;

    void requestMySq() const;       // 15700
    void actiSq(int64_t id) const;  // 15701
    void useSq(int64_t id) const;   // 15702
    // 15703. An upgrade buys a missing upgrade item with ingots, so it is a paid request; one
    // with the items owned is its free form. One at a time either way.
    void upgradeSq(int64_t id, bool buying) const;

    void on15700(const engine::Value& msg);
    void on15701(const engine::Value& msg);
    void on15702(const engine::Value& msg);
    void on15703(const engine::Value& msg);

    services::GlobalEvent::Handle relogin_event = 0;

  private:
    friend class base::Controller<ArtifactCtrl>;
    ArtifactCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
};

}  // namespace game
