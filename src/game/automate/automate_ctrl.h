#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/automate/automate_data.h"
#include "game/held_screen.h"
#include "game/one_shot_waits.h"
#include "game/pending_requests.h"
#include "services/global_time_ticket.h"

namespace game {

class AutomateAttackPanel;
class AutomatePanel;
class AutomateOfflineView;

// Idle hunting: switching hunting, double points and offline hunting (10296, 10297, 10930 to
// 10935), the patrol walk and the hunting mark, and the automatic skill plans (10642 to 10646).
class AutomateCtrl : public base::Controller<AutomateCtrl> {
  public:
    // How often and how long the hunting mark waits for its scene object.
    static constexpr double kMarkRetry = 0.05;
    static constexpr int kMarkTries = 100;

    AutomateData& getData() { return data; }

    // ---- hunting requests
    // Asks the server to switch hunting: `hunt` is the state the caller wants, none for the
    // other one. 10296 names no state, so it goes only when the state counted here differs
    // from the one asked and no switch waits for its answer (or for 10297, or a relink).
    void sender10296(std::optional<bool> hunt = std::nullopt);
    // A switch asked of the server waits for its answer.
    bool isSwitchPending() const { return !switch_10296.empty(); }
    void sender10930();
    void sender10931();
    void sender10932();
    void sender10933();
    void sender10934();

    // ---- plan requests
    void sender10642();
    void sender10643(int64_t id, const engine::Value& skillList);
    void sender10644(int64_t id, const std::string& name);
    void sender10645(int64_t id);
    void sender10646(int64_t id, const engine::Value& skillList);

    // ---- handlers
    void hander10296(const engine::Value& msg);
    void hander10297(const engine::Value& msg);
    void hander10930(const engine::Value& msg);
    void hander10931(const engine::Value& msg);
    void hander10932(const engine::Value& msg);
    void hander10933(const engine::Value& msg);
    void hander10934(const engine::Value& msg);
    void hander10935(const engine::Value& msg);
    void hander10642(const engine::Value& msg);
    void hander10643(const engine::Value& msg);
    void hander10644(const engine::Value& msg);
    void hander10645(const engine::Value& msg);
    void hander10646(const engine::Value& msg);

    // ---- hunting
    bool isAutomateScene() const;
    void cancelAutomate();
    void isLowerHunger();
    void onSceneSuccess(const engine::Value& list);
    void countRoleAutomate();
    void changeAutomateState();
    // A mark chain is waiting for its scene object.
    bool isMarkPending() const { return mark_ticket != 0; }

    // ---- screens
    const std::shared_ptr<AutomatePanel>& getAutomatePanel() const { return automatePanel; }
    const std::shared_ptr<AutomateOfflineView>& getOfflineView() const { return offlineView; }
    void openAutomatePanel();
    void closeAutomatePanel();
    void openOfflineView();

    // ---- plans
    void openAttackPanel(std::optional<int64_t> planId = {});
    std::shared_ptr<AutomateAttackPanel> getAttackPanel();
    void closeAttackPanel();
    bool isShowRedPointAttack();
    bool isShowAttackRedPoint() const { return isShowAttackRedPoint_; }
    void clickHideRedPointAttack();

  private:
    friend class base::Controller<AutomateCtrl>;
    AutomateCtrl();
    ~AutomateCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    bool isFollower() const;
    // A switch that waits asks for hunting off.
    bool isStopAsked() const;
    // Puts the mark on the followed leader or the own role, retrying on a bounded chain.
    void markRole(uint64_t chain, int tries);
    void stopMarkChain();
    // Answers 10645 and the use half of 10646.
    void useAnswer(const engine::Value& msg);

    AutomateData data;
    // The state each 10296 in flight asks for.
    PendingRequests<bool> switch_10296{10296};
    // The last switch sent until it is answered; a relink that drops it leaves the state the
    // server holds unknown.
    std::optional<PendingRequestsBase::Ticket> switch_sent;
    // The state asked of the server (10297, which it also pushes by itself): no switch goes
    // before its answer.
    PendingRequests<bool> state_10297{10297, PendingRequestsBase::Answers::AlsoPushed};
    HeldScreen<AutomateAttackPanel> attackPanel;
    HeldScreen<AutomatePanel> automatePanel;
    HeldScreen<AutomateOfflineView> offlineView;
    // "Open the editor when the plans come": bound when the player's fetch (10642) went out,
    // for the plan asked last; it ends with the answer, its time or the connection.
    OneShotWaits<int, const engine::Value&> attack_editor_wait{"skill plan editor"};
    bool isAttackCheckRedPoint = false;
    bool isShowAttackRedPoint_ = false;
    services::GlobalTimeTicket::TicketId mark_ticket = 0;
    uint64_t mark_chain = 0;
};

}  // namespace game
