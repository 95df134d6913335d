#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The partner service's data: the own partners (from the partner bag 11200 and the partner
// messages that renew one partner or one field of several), the partner slots, and the
// requests the item tips and the bags send. A partner is a record of the partner tuple's
// fields by name (id, bid, type, color, lev, exp, stage, rebirth, acc, power, partner_attr,
// aptitude, innate_skill, skill, jindan_skill, talisman_skill, ext ...). The partner windows are
// not built.
class HeroEquipCtrl : public base::Controller<HeroEquipCtrl> {
  public:
    // Partner id -> record; nil before the first partner bag.
    const engine::Value& getPartnerList() const { return partners_; }
    // The own partner `id`, nil when there is none.
    engine::Value getPartnerById(int64_t id) const;
    // The value of extra attribute `code` of a partner record (its `ext` list); nil without it.
    static engine::Value getAttrExtByCode(const engine::Value& partner, int64_t code);
    // The partner slots: all of them and those opened by purchase.
    int64_t volume() const { return volume_; }
    int64_t volumeOpen() const { return volumeOpen_; }

    void sender_11206(int64_t state) const;  // open partner slots (1: pay with ingots)
    void sender_17713(int64_t bagCode, int64_t itemBid) const;  // compose a partner artifact
    void sender_17714(int64_t bagCode, int64_t id) const;       // decompose an artifact material

  private:
    friend class base::Controller<HeroEquipCtrl>;
    HeroEquipCtrl() = default;
    void config() override;
    void registerProtocals() override;

    void onBag(const engine::Value& msg);
    void onPartner(const engine::Value& msg);
    void onSlots(const engine::Value& msg);
    // One partner's fields from message `number` (its `id` names the partner).
    void onOneField(uint32_t number, const engine::Value& msg);
    // Each element of list `listName` of message `number` renews one partner's fields.
    void onFieldList(uint32_t number, const engine::Value& msg, const char* listName);
    // Sets the fields on a held partner, firing UPDATE_PARTNER_ATTR per change and then
    // UPDATE_PARTNER_VO; false when the partner is not held.
    bool renew(int64_t id, const engine::Value& fields, const char* skip);

    engine::Value partners_;
    int64_t volume_ = 0;
    int64_t volumeOpen_ = 0;
};

}  // namespace game
