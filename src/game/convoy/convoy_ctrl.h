#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/convoy/convoy_data.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace common {
class CommonAlert;
}

namespace game {

class ConvoyPanel;
class ConvoyAlert;
class ConvoyGuessPanel;

// The fairy escort: its messages 12430 to 12439, the escort state, the route walked map by map,
// the overlay while an escort runs, the arrival result and the finger-guessing game.
class ConVoyCtrl : public base::Controller<ConVoyCtrl> {
  public:
    ConvoyData& getData() { return data; }
    bool isConvoyState() const { return data.isConvoyState(); }

    // ---- requests
    // 0 free, 1 with the refresh item, 2 with gold, 3 one-click orange.
    void sender12430(int64_t type);
    void sender12431();
    void sender12432();
    void sender12434();
    void sender12439(int64_t type);
    void sender12436(int64_t finger);

    // ---- handlers
    void hander12430(const engine::Value& msg);
    void hander12431(const engine::Value& msg);
    void hander12432(const engine::Value& msg);
    void hander12433(const engine::Value& msg);
    void hander12434(const engine::Value& msg);
    void hander12435(const engine::Value& msg);
    void hander12436(const engine::Value& msg);
    void hander12437(const engine::Value& msg);
    void hander12438(const engine::Value& msg);
    void hander12439(const engine::Value& msg);

    // ---- walking
    void findToNpc();
    void findToTargetNpc(int64_t npcId);
    void findNpcCommitMission();
    void findPosBySceneBid(int64_t mapBid);
    // Stops the scene's walk while an escort runs.
    void isCancelWalk();

    // ---- screens
    std::shared_ptr<ConvoyPanel> getMainPanel();
    void openMainPanel();
    void closeMainPanel();
    std::shared_ptr<ConvoyAlert> getConvoyAlert();
    void openConvoyAlert();
    void closeConvoyAlert();
    void setShowAlert(bool show);
    std::shared_ptr<ConvoyGuessPanel> getGuessPanel();
    void openGuessPanel();
    void overGuessFinger();
    bool isGuessOpen() const { return is_guess_open; }
    // The final-result dialog while it is shown.
    std::shared_ptr<common::CommonAlert> resultAlert() const { return result_alert.lock(); }

    // The guild-cave escort bonus: its row (desc with "{0}") and value; nil when not active.
    static engine::Value guildCaveBonus();
    // "洞天福地增幅：{0}" filled, "" without the bonus.
    static std::string guildCaveText();

  private:
    friend class base::Controller<ConVoyCtrl>;
    ConVoyCtrl();
    ~ConVoyCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void dropScreens();
    void startSteps(const engine::Value& mission);
    // The server ended the escort mission.
    void endEscort();
    void onUpdateMission(const services::EventArgs& a);
    void onAllMission(const services::EventArgs& a);
    void showArrival(const engine::Value& msg);
    void showGuessResult(int64_t totalWin, int64_t quality);
    // A relink loses the game's end: its window, its waiting end and its dialog go.
    void dropGuessGame();
    // A game that hears nothing of its server for this long (no round, hand or end) is over:
    // its end was lost, and the player could not leave its window otherwise.
    static constexpr double kGuessSilenceSeconds = 30;
    void holdGuessBound();
    void stopGuessBound();

    ConvoyData data;
    // The refresh kind of an answer no request waits for.
    static constexpr int64_t kUnaskedRefresh = -1;
    // The refresh kinds waiting for their answers, so each answer counts its own kind.
    PendingRequests<int64_t> refreshes{12430};
    HeldScreen<ConvoyPanel> main_panel;
    HeldScreen<ConvoyAlert> convoy_alert;
    HeldScreen<ConvoyGuessPanel> guess_panel;
    bool is_guess_open = false;
    std::weak_ptr<common::CommonAlert> result_alert;
    services::GlobalTimeTicket::TicketId alert_timer = 0;
    services::GlobalTimeTicket::TicketId result_timer = 0;
    services::GlobalTimeTicket::TicketId guess_bound_timer = 0;
    // The use of the overlay timer and the result timer: a later start or end outdates them.
    uint64_t serial = 0;
    std::vector<services::GlobalEvent::Handle> bindings;
};

}  // namespace game
