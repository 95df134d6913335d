#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

// One occupied position of an endless line-up. A role stands with hero_id 0; an own partner
// carries the own role as member; a hired partner carries its owner in rid and srv_id.
struct EndlessPosEntry {
    int64_t pos = 0;
    int64_t hero_id = 0;   // the partner id (0 for a role)
    int64_t hero_bid = 0;  // the same id: readers that look for hero_bid find it here
    int64_t member_id = 0;
    std::string member_srv_id;
    int64_t rid = 0;
    std::string srv_id;
    int64_t career = 0;
    int64_t sex = 0;
    int64_t hero_color = 0;
    bool hire = false;

    bool isHire() const { return hire; }
    // The partner id the entry stands for, 0 for a role.
    int64_t partnerId() const { return hero_id == -1 ? hero_bid : hero_id; }
};

struct EndlessHeroPos {
    int64_t hero_id = 0;
    int64_t pos = 0;
};
struct EndlessMemberPos {
    int64_t member_id = 0;
    std::string member_srv_id;
    int64_t career = 0;
    int64_t pos = 0;
    int64_t sex = 0;
};
struct EndlessPartnerPos {
    int64_t hero_id = 0;
    int64_t pos = 0;
    int64_t rid = 0;
    std::string srv_id;
};

// The form record of one formation type, filled from a wire form entry.
struct EndlessFormInfo {
    bool empty = true;  // the empty record the lookups give where no form is known
    int64_t type = 0;
    int64_t f_lev = 0;
    std::vector<EndlessHeroPos> hero_pos_info;
    std::vector<EndlessMemberPos> member_pos_info;
    std::vector<EndlessPartnerPos> partner_pos_info;
    std::vector<EndlessPosEntry> pos_list;  // by position, ascending

    // Own partners get the own role key (ownRid, ownSrvId) as their member key.
    void initAttrData(const engine::Value& entry, int64_t ownRid, const std::string& ownSrvId);
};

// An assisting partner of a form. 18706 names the partner hero_id and 18707 hero_bid; both are
// stored here as hero_id.
struct EndlessCheerEntry {
    int64_t hero_id = 0;
    int64_t pos = 0;
};

// The endless trial's line-ups as the server last gave them: the forms of flags 1 (attack),
// 2 (defence) and 3 (hire) per formation kind and type, their assist lists, the hired partners
// and the unit being dragged on the grid.
class EndlessFormData {
  public:
    using FormMap = std::map<int64_t, EndlessFormInfo>;  // formation type -> form record
    using KindMap = std::map<int64_t, FormMap>;          // kind -> forms

    // The controller's kind (1 single) that the lookups read.
    explicit EndlessFormData(const int64_t* kind) : kind_(kind) {}

    int64_t flag = 3;
    std::array<int64_t, 4> select_type_list{0, 1, 1, 1};  // by kind 1..3
    KindMap gong_info, fang_info, hire_info;
    std::vector<EndlessCheerEntry> cheer_gong, cheer_fang, cheer_hire;
    std::map<int64_t, EndlessPartnerPos> hire_pos_info;  // hired partner id -> its position
    int64_t temp_hero_bid = 0;
    int64_t temp_rid = 0;
    std::string temp_srv_id;
    std::optional<std::vector<engine::Value>> hireList;
    std::string hireSrvId;
    int64_t hireRid = 0;

    // ---- storing (the controller's handlers)
    // 18700: the selected type, the flag, that flag's forms, and the hire positions from every
    // entry whatever the flag. A type the player previews stays selected while the answer names
    // the flag and the type the server named last; another type or flag ends the preview.
    void updateInfo(int64_t flag, int64_t selectType, const engine::Value& infoList, int64_t kind);
    // A successful 18701, 18702 or 18708: the flag's forms; the hire positions only for flag 3.
    void changePos(int64_t flag, const engine::Value& posInfo, int64_t kind);
    void selectedForm(int64_t flag, int64_t sType, int64_t kind);
    // `idField` names the partner id of the list's elements.
    void cheerHeroInfo(int64_t flag, const engine::Value& cheerHero, const char* idField);
    void setHireList(int64_t rid, const std::string& srvId, const engine::Value& partners);

    // ---- lookups (the current map: the current flag's forms of the controller's kind)
    const FormMap& getCurInfoList() const;
    const EndlessFormInfo& getCurFormInfo() const;
    // nullptr when the current map exists and lacks the type; the empty record when there is no
    // current map or no type.
    const EndlessFormInfo* getFormInfoByType(std::optional<int64_t> formType) const;
    // 0 for an absent record, nothing for the empty record.
    std::optional<int64_t> getFormLevByType(std::optional<int64_t> formType) const;
    int64_t getInnerSelectType() const;
    void setFormSelectType(int64_t formType);
    // The page that previewed a type closed: every kind's selected type is again the one the
    // server named last.
    void endPreview();
    // nullptr for the empty record.
    const std::vector<EndlessPosEntry>* getCurFlagPosList() const;
    int64_t getCurFlagPosByBid(int64_t partnerId) const;
    // Always in the attack form of kind 1 at kind 1's selected type.
    int64_t getCurPosByBid(int64_t partnerId) const;
    // nullptr for a flag other than 1, 2 or 3.
    const std::vector<EndlessCheerEntry>* getCurHelpInfo(std::optional<int64_t> flag = {}) const;
    int64_t getCurHelpPosByBid(int64_t partnerId, std::optional<int64_t> flag = {}) const;
    const std::optional<std::vector<engine::Value>>& getHireList() const { return hireList; }
    // The hired partner record with that id, nil when none.
    engine::Value getHirePartner(int64_t partnerId) const;
    const EndlessPartnerPos* getHirePos(int64_t partnerId) const;
    // The attack form of kind 1 at kind 1's selected type, nullptr when none.
    const EndlessFormInfo* attackForm() const;

    // A hired partner record: isHire(), and its owner's key.
    static bool isHire(const engine::Value& partner);

  private:
    KindMap* mapOfFlag(int64_t flag);
    const KindMap* mapOfFlag(int64_t flag) const;
    const FormMap* currentMap() const;
    int64_t kind() const { return *kind_; }
    static int64_t posIn(const EndlessFormInfo& info, int64_t partnerId);
    void rebuildHirePos(const engine::Value& entries);
    FormMap formsOf(const engine::Value& entries) const;

    const int64_t* kind_;
    // The type the server last named selected, by kind; none before its first word.
    std::array<std::optional<int64_t>, 4> said_select_type_{};
};

}  // namespace game
