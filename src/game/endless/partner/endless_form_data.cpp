/*
 * Turns the server's formation answers into line-up records filed by flag, formation kind and
 * type, and answers questions about them. Each storing call for forms or assists also sets the
 * current flag, and most lookups go through that flag and the controller's kind, read through a
 * pointer, so the same question can give another answer after a store or a change of kind. A store
 * replaces the whole set of forms for its flag and kind instead of merging into it. Pointers and
 * references from the lookups lead into these containers, so they should be used at once and not
 * kept across a store.
 */
#include "game/endless/partner/endless_form_data.h"

#include <algorithm>

#include "common/game_data.h"
#include "engine/core/log.h"

namespace game {

using engine::Value;

namespace {

// One shared record whose empty flag stays true, so lookups that return a reference have something
// to give when no form is found.
const EndlessFormInfo& emptyInfo() {
    static const EndlessFormInfo info;
    return info;
}

// The table elements of a list; anything else in it is logged and left out.
std::vector<Value> tablesOf(const Value& list, const char* what) {
    std::vector<Value> out;
    // A missing or non-table list gives an empty result without a log line, so callers can pass an
    // optional field unchecked.
    if (!list.isTable()) return out;
    for (const Value& v : list.elements()) {
        if (v.isTable()) {
            out.push_back(v);
        } else {
            engine::logError("endless form: %s holds %s", what, v.debugString().c_str());
        }
    }
    return out;
}

}  // namespace

// Refills the record from scratch, so it may run again on a used one. The three wire lists are
// kept as they came and also merged into pos_list.
void EndlessFormInfo::initAttrData(const Value& entry, int64_t ownRid, const std::string& ownSrv) {
    empty = false;
    type = entry["type"].toInt();
    f_lev = entry["f_lev"].toInt();
    hero_pos_info.clear();
    member_pos_info.clear();
    partner_pos_info.clear();
    pos_list.clear();
    for (const Value& h : tablesOf(entry["hero_pos_info"], "hero_pos_info")) {
        hero_pos_info.push_back({h["hero_id"].toInt(), h["pos"].toInt()});
        EndlessPosEntry e;
        e.pos = h["pos"].toInt();
        e.hero_id = e.hero_bid = h["hero_id"].toInt();
        e.member_id = ownRid;
        e.member_srv_id = ownSrv;
        pos_list.push_back(e);
    }
    for (const Value& m : tablesOf(entry["member_pos_info"], "member_pos_info")) {
        EndlessMemberPos mp{m["member_id"].toInt(), m["member_srv_id"].toText(),
                            m["career"].toInt(), m["pos"].toInt(), m["sex"].toInt()};
        member_pos_info.push_back(mp);
        // hero_id and hero_bid keep their 0 here, which is how partnerId() tells a role from a
        // partner.
        EndlessPosEntry e;
        e.pos = mp.pos;
        e.member_id = mp.member_id;
        e.member_srv_id = mp.member_srv_id;
        e.career = mp.career;
        e.sex = mp.sex;
        pos_list.push_back(e);
    }
    for (const Value& p : tablesOf(entry["partner_pos_info"], "partner_pos_info")) {
        EndlessPartnerPos pp{p["hero_id"].toInt(), p["pos"].toInt(), p["rid"].toInt(),
                             p["srv_id"].toText()};
        partner_pos_info.push_back(pp);
        EndlessPosEntry e;
        e.pos = pp.pos;
        e.hero_id = e.hero_bid = pp.hero_id;
        e.rid = pp.rid;
        e.srv_id = pp.srv_id;
        e.hire = true;
        pos_list.push_back(e);
    }
    // The sort is stable, so entries sharing a position keep the order of filling: own partners,
    // roles, hired partners. An own partner at 3, a role at 1 and a hired one at 3 end as role,
    // own partner, hired partner.
    std::stable_sort(
        pos_list.begin(), pos_list.end(),
        [](const EndlessPosEntry& a, const EndlessPosEntry& b) { return a.pos < b.pos; });
}

EndlessFormData::KindMap* EndlessFormData::mapOfFlag(int64_t f) {
    switch (f) {
        case 1:
            return &gong_info;
        case 2:
            return &fang_info;
        case 3:
            return &hire_info;
        default:
            return nullptr;
    }
}

const EndlessFormData::KindMap* EndlessFormData::mapOfFlag(int64_t f) const {
    // The cast is harmless because the other overload just picks an address, and the result is
    // const again on return.
    return const_cast<EndlessFormData*>(this)->mapOfFlag(f);
}

EndlessFormData::FormMap EndlessFormData::formsOf(const Value& entries) const {
    FormMap forms;
    // Own partners stand with the own role's key.
    const Value role = common::GameData::getInstance().getRoleVo();
    const int64_t ownRid = role["rid"].toInt();
    const std::string ownSrvId = role["srv_id"].toText();
    for (const Value& e : tablesOf(entries, "form list")) {
        EndlessFormInfo info;
        info.initAttrData(e, ownRid, ownSrvId);
        // std::move is a mere cast, so info.type still serves as the key before the record is
        // moved. A later entry of the same type replaces the earlier one.
        forms[info.type] = std::move(info);
    }
    return forms;
}

// Keyed by partner id across all types in the answer: a hired partner at 2 in one form and at 5 in
// a later one is kept at 5.
void EndlessFormData::rebuildHirePos(const Value& entries) {
    hire_pos_info.clear();
    for (const Value& e : tablesOf(entries, "form list"))
        for (const Value& p : tablesOf(e["partner_pos_info"], "partner_pos_info"))
            hire_pos_info[p["hero_id"].toInt()] = {p["hero_id"].toInt(), p["pos"].toInt(),
                                                   p["rid"].toInt(), p["srv_id"].toText()};
}

void EndlessFormData::updateInfo(int64_t f, int64_t selectType, const Value& infoList,
                                 int64_t kindNo) {
    // Kinds index arrays of four slots with slot 0 unused, so the range check must come before any
    // access.
    if (kindNo >= 1 && kindNo <= 3) {
        std::optional<int64_t>& said = said_select_type_[kindNo];
        const bool previewing = said && select_type_list[kindNo] != *said;
        // Compares with the flag of the previous store, so this must run before flag is
        // overwritten below. Example: the server said 1 and the player previews 3; another answer
        // with 1 for the same flag keeps 3, while an answer with 2 selects 2.
        const bool saidAgain = said == selectType && flag == f;
        if (!(previewing && saidAgain)) select_type_list[kindNo] = selectType;
        said = selectType;
    }
    flag = f;
    if (KindMap* map = mapOfFlag(f)) (*map)[kindNo] = formsOf(infoList);
    rebuildHirePos(infoList);
}

// The selected type is left alone; after a placement just the positions are new.
void EndlessFormData::changePos(int64_t f, const Value& posInfo, int64_t kindNo) {
    flag = f;
    if (KindMap* map = mapOfFlag(f)) (*map)[kindNo] = formsOf(posInfo);
    if (f == 3) rebuildHirePos(posInfo);
}

void EndlessFormData::selectedForm(int64_t f, int64_t sType, int64_t kindNo) {
    flag = f;
    if (kindNo >= 1 && kindNo <= 3) {
        // Both values are set together, so no preview is left for this kind and endPreview changes
        // nothing here.
        select_type_list[kindNo] = sType;
        said_select_type_[kindNo] = sType;
    }
}

// The assist lists are held per flag, not per kind. An unknown flag still becomes the current one,
// but its list is dropped.
void EndlessFormData::cheerHeroInfo(int64_t f, const Value& cheerHero, const char* idField) {
    flag = f;
    std::vector<EndlessCheerEntry> list;
    for (const Value& c : tablesOf(cheerHero, "cheer_hero"))
        list.push_back({c[idField].toInt(), c["pos"].toInt()});
    switch (f) {
        case 1:
            cheer_gong = std::move(list);
            break;
        case 2:
            cheer_fang = std::move(list);
            break;
        case 3:
            cheer_hire = std::move(list);
            break;
        default:
            break;
    }
}

void EndlessFormData::setHireList(int64_t r, const std::string& srvId, const Value& partners) {
    std::vector<Value> list;
    for (const Value& p : tablesOf(partners, "hired partners")) {
        // The marks are written on a copy so that the received record does not gain them.
        Value vo = p.shallowCopy();
        vo.set("hire_srv_id", Value(srvId));
        vo.set("hire_rid", Value(r));
        vo.set("is_hire", Value(true));
        list.push_back(vo);
    }
    // An answer without partners still stores an empty list, which differs from the unset state
    // before the first call.
    hireList = std::move(list);
    hireSrvId = srvId;
    hireRid = r;
}

bool EndlessFormData::isHire(const Value& partner) {
    // Relies on the mark set by setHireList; a record without it counts as not hired.
    return partner["is_hire"].toBool(false);
}

const EndlessFormData::FormMap* EndlessFormData::currentMap() const {
    const KindMap* map = mapOfFlag(flag);
    if (!map) return nullptr;
    // find is used instead of operator[], so asking about a kind that was not stored adds no empty
    // entry.
    const auto it = map->find(kind());
    return it == map->end() ? nullptr : &it->second;
}

const EndlessFormData::FormMap& EndlessFormData::getCurInfoList() const {
    static const FormMap none;
    const FormMap* map = currentMap();
    return map ? *map : none;
}

int64_t EndlessFormData::getInnerSelectType() const {
    const int64_t k = kind();
    return k >= 1 && k <= 3 ? select_type_list[k] : 0;
}

void EndlessFormData::setFormSelectType(int64_t formType) {
    const int64_t k = kind();
    // The server's last named type stays untouched; the difference between the two is what
    // updateInfo recognises as a preview.
    if (k >= 1 && k <= 3) select_type_list[k] = formType;
}

void EndlessFormData::endPreview() {
    // A kind the server has not named yet keeps its present selection.
    for (size_t k = 1; k < select_type_list.size(); ++k)
        if (said_select_type_[k]) select_type_list[k] = *said_select_type_[k];
}

const EndlessFormInfo& EndlessFormData::getCurFormInfo() const {
    const FormMap* map = currentMap();
    if (!map) return emptyInfo();
    const auto it = map->find(getInnerSelectType());
    return it == map->end() ? emptyInfo() : it->second;
}

const EndlessFormInfo* EndlessFormData::getFormInfoByType(std::optional<int64_t> formType) const {
    const FormMap* map = currentMap();
    if (!map || !formType) return &emptyInfo();
    const auto it = map->find(*formType);
    return it == map->end() ? nullptr : &it->second;
}

// With types 1 and 2 stored in the current map, type 3 gives 0, while a call without a type gives
// nullopt, so callers can tell a form not owned from no answer at all.
std::optional<int64_t> EndlessFormData::getFormLevByType(std::optional<int64_t> formType) const {
    const EndlessFormInfo* info = getFormInfoByType(formType);
    if (!info) return 0;
    if (info->empty) return std::nullopt;
    return info->f_lev;
}

const std::vector<EndlessPosEntry>* EndlessFormData::getCurFlagPosList() const {
    const EndlessFormInfo& info = getCurFormInfo();
    return info.empty ? nullptr : &info.pos_list;
}

// Searches own partners alone, so a hired partner gives 0 even when it stands in the form. 0 means
// not placed.
int64_t EndlessFormData::posIn(const EndlessFormInfo& info, int64_t partnerId) {
    for (const EndlessHeroPos& h : info.hero_pos_info)
        if (h.hero_id == partnerId) return h.pos;
    return 0;
}

int64_t EndlessFormData::getCurFlagPosByBid(int64_t partnerId) const {
    return posIn(getCurFormInfo(), partnerId);
}

// Ignores the current flag and kind, but follows select_type_list, so a previewed type of kind 1
// changes the result too.
const EndlessFormInfo* EndlessFormData::attackForm() const {
    const auto kindIt = gong_info.find(1);
    if (kindIt == gong_info.end()) return nullptr;
    const auto it = kindIt->second.find(select_type_list[1]);
    return it == kindIt->second.end() ? nullptr : &it->second;
}

int64_t EndlessFormData::getCurPosByBid(int64_t partnerId) const {
    const EndlessFormInfo* info = attackForm();
    return info ? posIn(*info, partnerId) : 0;
}

const std::vector<EndlessCheerEntry>* EndlessFormData::getCurHelpInfo(
    std::optional<int64_t> f) const {
    switch (f.value_or(flag)) {
        case 1:
            return &cheer_gong;
        case 2:
            return &cheer_fang;
        case 3:
            return &cheer_hire;
        default:
            return nullptr;
    }
}

// 0 covers both a partner that does not assist and a flag without a list.
int64_t EndlessFormData::getCurHelpPosByBid(int64_t partnerId, std::optional<int64_t> f) const {
    const auto* list = getCurHelpInfo(f);
    if (!list) return 0;
    for (const EndlessCheerEntry& c : *list)
        if (c.hero_id == partnerId) return c.pos;
    return 0;
}

Value EndlessFormData::getHirePartner(int64_t partnerId) const {
    // Nil is returned before any list was stored as well as for an id not in it.
    if (!hireList) return Value();
    for (const Value& p : *hireList)
        if (p["id"].toInt() == partnerId) return p;
    return Value();
}

// The pointer leads into hire_pos_info, which rebuildHirePos clears, so it must not be held across
// an update.
const EndlessPartnerPos* EndlessFormData::getHirePos(int64_t partnerId) const {
    const auto it = hire_pos_info.find(partnerId);
    return it == hire_pos_info.end() ? nullptr : &it->second;
}

}  // namespace game
