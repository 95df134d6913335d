#pragma once

#include <cstdint>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The formations (battle line-ups) the server keeps for the role: per line-up kind `type` (1
// alone, 2 in a team; the demon tower window sets it) the selected formation and, per line-up
// `flag`, every formation held with its placements, from 14000, 14001 and 14003. Each answer
// fires its FormEvent (form_events.h). The formation windows are not built.
class FormCtrl : public base::Controller<FormCtrl> {
  public:
    int64_t type = 1;

    // The selected formation of each kind (1..3), as the server gave it (0: none chosen).
    engine::Value getSelectTypeList() const { return select_type_list_; }
    int64_t getSelectType() const;  // of the current kind
    // The line-up the last stored answer named.
    int64_t getFlag() const { return flag_; }
    // The formations of the current kind and line-up: {type, f_lev} each.
    engine::Value getCurInfoList() const;
    // The placements of the selected formation (0 read as 1): {pos, hero_id, hero_bid,
    // hero_color, member_id, member_srv_id, career, sex} each; hero_id is the partner id the
    // server names, hero_bid and hero_color the own partner's base id and quality when held.
    engine::Value getCurFlagPosList() const;
    // The partner entries of the selected formation as the server gave them: {hero_bid, pos}.
    engine::Value getCurPosList() const;
    // The power of the own partners standing in the own attack line-up.
    int64_t getCurHeroPower() const;
    // The position of partner `id` in the selected formation of the current kind and line-up;
    // 0 when it stands in none.
    int64_t getPartnerFormPos(int64_t id) const;

    // The place of partner `id` among the cheer partners of line-up `flag` (14006 on tips 1,
    // 14007, 14009); 0 when it is none of them.
    int64_t getPartnerSupportPos(int64_t id, int64_t flag) const;

    void send_14000(int64_t flag) const;  // the formations of a line-up
    // Moves a partner head (heroBid) or a team member (rid, srvId) to grid position pos.
    void send_14001(int64_t flag, int64_t formType, int64_t pos, int64_t heroBid, int64_t rid,
                    const std::string& srvId) const;
    void send_14003(int64_t flag, int64_t formType) const;  // selects a formation

  private:
    friend class base::Controller<FormCtrl>;
    FormCtrl() = default;
    void config() override;
    void registerProtocals() override;
    void onList(const engine::Value& msg);
    void onMove(const engine::Value& msg);
    void onSelect(const engine::Value& msg);
    void onCheer(uint32_t number, const engine::Value& msg);
    // The formations held for (kind, flag), as the wire gave them; nil when none arrived.
    engine::Value formations(int64_t kind, int64_t flag) const;
    // The selected formation record of (kind, flag), or nil.
    engine::Value selected(int64_t kind, int64_t flag) const;

    int64_t flag_ = 1;
    engine::Value select_type_list_;
    engine::Value info_;   // "kind:flag" -> list of formation records
    engine::Value cheer_;  // flag -> list of {hero_bid, pos}
};

}  // namespace game
