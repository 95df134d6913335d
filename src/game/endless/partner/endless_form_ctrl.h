#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "common/common_alert.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/endless/partner/endless_form_data.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace game {

class EndlessSendPanel;
class EndlessPartnerView;

// The endless trial's own line-up: the formation requests 18700 to 18714, the one
// EndlessFormData mirroring the answers, the EndLessConst events the formation screens redraw
// on, the unit and assist counts of the role's level, and the partner-book offer after a quick
// placement of a partner that lags far behind the role.
class EndlessFormCtrl : public base::Controller<EndlessFormCtrl> {
  public:
    static constexpr int64_t kBookItem = 25201;  // the partner experience book

    EndlessFormData& getData() { return *data; }

    int64_t type = 1;   // formation kind: 1 single, 2 team
    int64_t index = 1;  // 1 the formation page, 2 the assist page
    int64_t hero_power = 0;
    int64_t block_pos = 0;  // the assist slot the next assist request names
    bool is_un_learn = false;
    engine::Value partner_vo_18708;  // own partner of the last quick placement; nil for a hire
    std::vector<std::weak_ptr<engine::Node>> hero_list;

    // ---- requests
    void send_18700(int64_t flag) const;
    // Refused with a toast when the data knows forms and the type is not among them.
    void send_18701(int64_t flag, int64_t formType, int64_t pos, int64_t partnerId, int64_t rid,
                    const std::string& srvId);
    void send_18702(int64_t flag, int64_t formType, int64_t pos, int64_t partnerId, int64_t rid,
                    const std::string& srvId) const;
    void send_18703(int64_t flag, int64_t formType) const;
    void send_18706(int64_t flag, int64_t partnerId, int64_t slot) const;
    void send_18707(int64_t flag, int64_t partnerId) const;
    // Refused with a toast for a common-grade own partner.
    void send_18708(int64_t flag, int64_t formType, int64_t partnerId, const std::string& srvId,
                    int64_t rid);
    void send_18714() const;
    void send_14009(int64_t flag) const;

    // ---- counts by role level
    int64_t getCurCanNum() const;
    int64_t getFormRoleLevByNum(int64_t count) const;
    int64_t getCurCanHelpNum() const;
    int64_t getHelpLevByNum(int64_t count) const;

    void setHeroList(std::vector<std::weak_ptr<engine::Node>> cells) {
        hero_list = std::move(cells);
    }

    // ---- handlers
    void handle_18700(const engine::Value& msg);
    void handle_18701(const engine::Value& msg) { changePos(18701, msg); }
    void handle_18702(const engine::Value& msg) { changePos(18702, msg); }
    void handle_18703(const engine::Value& msg);
    void handle_18706(const engine::Value& msg);
    void handle_18707(const engine::Value& msg);
    void handle_18708(const engine::Value& msg);
    void handle_18714(const engine::Value& msg);

    // The dispatch window of the hire market while open (the trial's controller opens and
    // closes it).
    const std::shared_ptr<EndlessSendPanel>& sendPanel() const { return sendUi; }
    void openSendPanel();
    void closeSendPanel();
    // Opens the partner window on a tab (made at its first opening).
    void openPartnerView(const std::string& tab, const engine::Value& subTab,
                         const engine::Value& partnerBid);
    // Closes the partner window when it is open.
    void closePartnerView();
    // The partner-book question while it is shown.
    std::shared_ptr<common::CommonAlert> bookAlert() const { return book_alert.lock(); }
    // The partner window, made at its first opening and kept for the run.
    const std::shared_ptr<EndlessPartnerView>& partnerView() const { return partnerUi; }

    // Sum of the own partners' power on the attack form; fires HERO_POWER_CHANGE on a change.
    void setCurHeroPower();

  private:
    friend class base::Controller<EndlessFormCtrl>;
    EndlessFormCtrl() = default;
    ~EndlessFormCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;

    // Whether the step applied (tips 1 and a readable answer).
    bool changePos(uint32_t number, const engine::Value& msg);
    void cheerHeroInfo(uint32_t number, const engine::Value& msg, const char* idField);
    void offerPartnerBook();
    void dropScreens();

    std::unique_ptr<EndlessFormData> data;
    services::GlobalEvent::Handle team_event = 0;
    HeldScreen<EndlessSendPanel> sendUi;
    std::weak_ptr<common::CommonAlert> book_alert;
    HeldScreen<EndlessPartnerView> partnerUi;
};

}  // namespace game
