#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace common {
class CommonAlert;
}  // namespace common

namespace game {

class ActionAnswerData;
class ActionAnswerPanel;
class ActionAnswerScreen;

// The balloon quiz (19900-19905): entry and exit of its scene, its questions and results, the
// floor data of its rounds, and the two screens: the question panel and the scene overlay.
class ActionAnswerCtrl : public base::Controller<ActionAnswerCtrl> {
  public:
    ActionAnswerData& getData();

    bool isOnCrossScene() const;
    void checkFuBenScnenNav();
    void exitActionScene();

    void sender19901(int64_t questionId, int64_t answer) const;
    void sender19902() const;
    void sender19903() const;
    void sender19904() const;

    void hander19900(const engine::Value& msg);
    void hander19901(const engine::Value& msg);
    void hander19902(const engine::Value& msg);
    void hander19903(const engine::Value& msg);
    void hander19904(const engine::Value& msg);
    void hander19905(const engine::Value& msg);

    ActionAnswerPanel& getAnswerPanel();
    void openAnswerPanel(const engine::Value& info);
    void closeAnswerPanel();
    bool isAnswerPanelOpen() const;
    ActionAnswerScreen& getAnswerScreen();
    void openAnswerScreen(const engine::Value& floor);
    void closeAnswerScreen();
    bool isAnswerScreenOpen() const;
    // The entry or exit question on screen, if any.
    std::shared_ptr<common::CommonAlert> getPrompt() const { return prompt.lock(); }

    ~ActionAnswerCtrl() override;

  private:
    friend class base::Controller<ActionAnswerCtrl>;
    ActionAnswerCtrl();
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void setScreenVisible(bool visible);

    std::unique_ptr<ActionAnswerData> data;
    HeldScreen<ActionAnswerPanel> answerPanel;
    HeldScreen<ActionAnswerScreen> answerScreen;
    std::optional<int64_t> cur_scene_bid;
    std::weak_ptr<common::CommonAlert> prompt;
    services::GlobalEvent::Handle scene_evt = 0;
    services::GlobalEvent::Handle enter_fight_evt = 0;
    services::GlobalEvent::Handle exit_fight_evt = 0;
};

}  // namespace game
