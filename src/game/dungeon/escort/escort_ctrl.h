#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dungeon/escort/escort_model.h"
#include "game/held_screen.h"

namespace engine {
class TextAtlas;
}

namespace game {

class EscortMainPanel;
class EscortSideUI;
class EndlessPreviewPanel;

// The escort dungeon: its messages 19800 to 19807 (19804 is the dungeon core's), the lobby, the
// side bar, the reward preview, the floor countdown and the activity icon. The activity hub and
// the dungeon core reach it through its links.
class EscortCtrl : public base::Controller<EscortCtrl> {
  public:
    EscortModel& getModel() const { return EscortModel::getInstance(); }
    // The escort classes by name, each with its module.
    static engine::Value getFiles();

    void enterScene(bool force = false);
    void exitScene();
    void sender19802();
    void sender19807(int64_t ord, int64_t len);

    void on19800(const engine::Value& msg);
    void on19801(const engine::Value& msg);
    void on19802(const engine::Value& msg);
    void on19803(const engine::Value& msg);
    void on19805(const engine::Value& msg);
    void on19806(const engine::Value& msg);
    void on19807(const engine::Value& msg);

    void openMainUI(bool show);
    void openPreviewPanel(bool show);
    void openSideUI(bool show);
    void checkUIEnable(bool onDungeon);
    void showCountDown(int64_t seconds);
    void showIntroPanel(bool show);
    void checkActivityIcon();

    const std::shared_ptr<EscortMainPanel>& mainPanel() const { return mainUi; }
    const std::shared_ptr<EndlessPreviewPanel>& previewPanel() const { return previewUi; }
    std::shared_ptr<EscortSideUI> sideBar() const;
    const std::shared_ptr<engine::TextAtlas>& countDownLabel() const { return readyNum; }

  private:
    friend class base::Controller<EscortCtrl>;
    EscortCtrl() = default;
    ~EscortCtrl() override;

    void config() override;
    void registerProtocals() override;
    void fillLinks();
    void dropScreens();
    void countStep(uint64_t serial);

    std::optional<double> enterTime;
    HeldScreen<EscortMainPanel> mainUi;
    HeldScreen<EndlessPreviewPanel> previewUi;
    std::weak_ptr<EscortSideUI> sideUi;
    std::optional<int64_t> totalTime;
    HeldScreen<engine::TextAtlas> readyNum;
    // Each countdown chain carries the serial it was started with; an older chain stops.
    uint64_t countSerial = 0;
};

}  // namespace game
