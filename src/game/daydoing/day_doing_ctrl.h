#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace game {

class DayDoingPanel;
class DayDoingSuccessView;
class DayDoingFindView;

// The daily must-do controller: its six requests (14103 to 14108), the answers turned into the
// events of DayDoingEvents, the red dot of the main-screen icon "daydoing", and its windows.
class DayDoingCtrl : public base::Controller<DayDoingCtrl> {
  public:
    // ---- requests
    void sender14103(bool checkExp = false);
    void sender14104();
    void sender14105();
    void sender14107();
    // type 1 finds back everything (id 0), 0 one task; whether it went out.
    bool sender14108(int64_t type, int64_t id = 0);

    // ---- handlers
    void hander14103(const engine::Value& msg);
    void hander14104(const engine::Value& msg);
    void hander14105(const engine::Value& msg);
    void hander14106(const engine::Value& msg);
    void hander14107(const engine::Value& msg);
    void hander14108(const engine::Value& msg);

    // Sets or clears the red dot of the icon "daydoing"; once the window has been opened in
    // this run the dot is not set again.
    void showRedPoint(bool show);

    // ---- windows
    // true: opens the must-do window (made on first use), passes the pre-selected activity and
    // the guide flag, and asks the state and the find-back list; false: closes and drops it.
    void openMainPanel(bool open, std::optional<int64_t> richangId = std::nullopt,
                       bool showGuide = false);
    // The must-do window, made (not opened) when there is none.
    DayDoingPanel& getMainPanel();
    bool hasMainPanel() const { return dayDoingPanel != nullptr; }
    // true: opens the level-up window (made once) and fills it with the answer when one is
    // given; false: closes and drops it.
    void openSuccessView(bool open, const engine::Value& answer = {});
    DayDoingSuccessView* getSuccessView() const { return successView.get(); }
    // Opens the find-back window, made once.
    void openfindView();
    // Closes the find-back window when there is one and drops it.
    void closefindView();
    DayDoingFindView* getFindView() const { return findView.get(); }

    bool is_login = false;
    // Each 14103: whether it refreshes the experience; each 14108: the kind found.
    PendingRequests<bool> checkExp{14103};
    PendingRequests<int64_t> find_type{14108};
    bool isClickActivityItemState = false;
    bool _isFindBtnRedPointState = false;

  private:
    friend class base::Controller<DayDoingCtrl>;
    DayDoingCtrl() = default;
    ~DayDoingCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();

    services::GlobalEvent::Handle login_event_success = 0;
    HeldScreen<DayDoingPanel> dayDoingPanel;
    HeldScreen<DayDoingSuccessView> successView;
    HeldScreen<DayDoingFindView> findView;
};

}  // namespace game
