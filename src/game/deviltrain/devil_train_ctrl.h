#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace common {
class CommonAlert;
}

namespace game {

class DevilTrainData;
class DevilTrainPanel;
class DeviltrainMsgPreview;
class DeviltrainStageView;

// The devil train: a weekly team event of two stages (the qualification against four guards,
// the challenge against a chain of six demons). The controller keeps the server's answers in
// DevilTrainData, sends the event's requests, opens the event window, the reward preview and
// the war-zone table, keeps a team's windows in step with its leader's (21908) and makes the
// team checks that come before a challenge.
class DevilTrainCtrl : public base::Controller<DevilTrainCtrl> {
  public:
    // ---- windows
    // After the level gate: the window at a stage (1 or 2), a tab of DevilTrainConst::TabBarName
    // and a guard to select; without a stage, the stage whose activity icon is shown.
    void openPanelByNameII(std::optional<int64_t> stage = std::nullopt,
                           const std::string& tabName = "",
                           std::optional<int64_t> guardBid = std::nullopt);
    void closeMainPanel();
    DevilTrainPanel& getMainPanel();
    bool hasMainPanel() const { return mainPanel != nullptr; }
    // The tab of the main window while it is open with a tag (a window over it returns there).
    std::optional<engine::Value> taggedTab() const;
    DevilTrainData& getData();
    // The ranking window on the list of the player's level band.
    void gotoRankingList();
    // Whether the player may start a challenge; otherwise the matching prompt shows.
    bool judgeCanChallenge();
    // The same checks for a team target (none: no team window); `closeOthers` closes the framed
    // windows before a team window opens.
    bool teamReady(std::optional<int64_t> target, bool closeOthers);
    // The last team prompt of judgeCanChallenge, while it is shown.
    std::shared_ptr<common::CommonAlert> teamAlert() const { return team_alert.lock(); }

    DeviltrainMsgPreview& getMsgPreview();
    // At a tab of DevilTrainConst::PreViewTabBarName; the first tab for "".
    void openMsgPreiew(const std::string& tabName = "");
    void closeMsgPreview();
    DeviltrainMsgPreview* msgPreview() const { return msgPreiew.get(); }
    void openStageView(bool show);
    DeviltrainStageView* stageViewOf() const { return stageView.get(); }

    // ---- requests
    void sender21900();
    void sender21901(int64_t monBid);
    void sender21902(int64_t monBid);
    void sender21903();
    void sender21904(int64_t monBid);
    void sender21908(int64_t flag);
    void sender21909(int64_t monBid);

    // ---- handlers
    void hander21900(const engine::Value& msg);
    void hander21901(const engine::Value& msg);
    void hander21902(const engine::Value& msg);
    void hander21903(const engine::Value& msg);
    void hander21904(const engine::Value& msg);
    void hander21908(const engine::Value& msg);
    void hander21909(const engine::Value& msg);

    // Whether one of this client's own 21908 waits for its answer.
    bool activeToSend() const { return !own21908.empty(); }
    // How the window's opening came about: 1 after the answer to this client's own 21908, 2 on
    // the server's word or the reward popup's re-open; nullopt otherwise.
    std::optional<int64_t> receiveSend;

    // The team target of the running stage's activity icon (13 or 14); nullopt without one.
    static std::optional<int64_t> teamTargetByIcon();

  private:
    friend class base::Controller<DevilTrainCtrl>;
    DevilTrainCtrl();
    ~DevilTrainCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void dropScreens();

    std::unique_ptr<DevilTrainData> data;
    HeldScreen<DevilTrainPanel> mainPanel;
    HeldScreen<DeviltrainMsgPreview> msgPreiew;
    HeldScreen<DeviltrainStageView> stageView;
    services::GlobalEvent::Handle enter_fight_evt = 0;
    std::weak_ptr<common::CommonAlert> team_alert;
    // The own announcements waiting for their answers, each answered in turn; a lost
    // connection drops them, so a later push is the server's word.
    PendingRequests<int64_t> own21908{21908};
};

}  // namespace game
