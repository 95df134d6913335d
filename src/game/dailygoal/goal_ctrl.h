#pragma once

#include <cstdint>
#include <memory>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace game {

class GoalMainPanel;
class GoalModel;

// The registration goals: claims of login, level, task and progress rewards, the half-price
// offer and the server's pushes; opens and closes the goals window.
class GoalCtrl : public base::Controller<GoalCtrl> {
  public:
    struct Events {
        static constexpr const char* GoalList = "GoalCtrl.Events.GoalList";
        static constexpr const char* CustomType = "GoalCtrl.Events.CustomType";
        static constexpr const char* TaskUpdate = "GoalCtrl.Events.TaskUpdate";
        static constexpr const char* ShopUpdate = "GoalCtrl.Events.ShopUpdate";
        static constexpr const char* Progress = "GoalCtrl.Events.Progress";
        static constexpr const char* HotIcon = "GoalCtrl.Events.HotIcon";
    };

    GoalModel& getModel() const;
    void openGoalPanel(bool show, const engine::Value& page = {}, const engine::Value& day = {},
                       const engine::Value& group = {});
    void closeGoalPanelII() { openGoalPanel(false); }
    // The goals window, made on the first opening; null before.
    GoalMainPanel* getPanel() const { return panel.get(); }
    // The feature's modules by class name.
    static engine::Value getFiles();

    void send17110();
    void send17111(int64_t day);
    void send17112(int64_t day);
    void send17113(int64_t day, int64_t taskId);
    void send17114(int64_t day);
    void send17115(int64_t flag, int64_t index);
    void handle17110(const engine::Value& msg);
    void handle17111(const engine::Value& msg);
    void handle17112(const engine::Value& msg);
    void handle17113(const engine::Value& msg);
    void handle17114(const engine::Value& msg);
    void handle17115(const engine::Value& msg);
    void handle17116(const engine::Value& msg);
    void handle17117(const engine::Value& msg);

  private:
    friend class base::Controller<GoalCtrl>;
    GoalCtrl() = default;
    ~GoalCtrl() override = default;

    void config() override;
    void registerProtocals() override;

    HeldScreen<GoalMainPanel> panel;
};

}  // namespace game
