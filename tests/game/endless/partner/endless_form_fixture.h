#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/daily/daily_fixture.h"
#include "game/endless/partner/endless_form_ctrl.h"

namespace endless_form_testing {

// The endless formation after a login over the loopback peer, with five partner design rows
// (30101 front, 30102 back, 30103 middle, 30104 back of career 4, 30105 not listed) and the
// formation events traced as "INFO_CALL_BACK", "HERO_POWER_CHANGE 300" and the like.
class EndlessFormTest : public daily_testing::DailyTest {
  protected:
    void SetUp() override;

    game::EndlessFormCtrl& form() { return game::EndlessFormCtrl::getInstance(); }
    game::EndlessFormData& data() { return form().getData(); }
    // The own partners, as a partner bag "[{...}, ...]".
    void givePartners(const std::string& bagJson);
    // A form entry on the wire with own partners (id, pos), roles and hired partners.
    static std::string formEntry(int64_t type, int64_t lev, const std::string& heroes,
                                 const std::string& members = "[]",
                                 const std::string& partners = "[]");
    // Sends 18700 with the flag, selection and entries.
    void sendForms(int64_t flag, int64_t selectType, const std::string& entries);
    // The hired partners 18714 of owner (rid, srvId): "[{...}, ...]" of partner records.
    void sendHired(int64_t rid, const std::string& srvId, const std::string& partners);

    std::vector<std::string> events;
};

}  // namespace endless_form_testing
