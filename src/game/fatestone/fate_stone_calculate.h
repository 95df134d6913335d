#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/value.h"

namespace game {

// One wearer of fate stones: the role (first, no id) or a fighting partner.
struct FateStoneWearer {
    bool isRole = false;
    engine::Value vo;  // the role's or the partner's record
    int64_t id = 0;    // partner id (the key of the partner list); 0 for the role
    int64_t pos1 = 0;  // 1: in the formation
    int64_t pos2 = 0;  // 2: in support set 1, 1: in the fetter formation
    int64_t lev = 0;
    int64_t bid = 0;
};

// The fate stones' rule book: stateless questions about a stone record and the design tables.
// A missing table row gives the default each function names; none fails.
namespace FateStoneCalculate {

using GoodsVo = common::GoodsVo;
using ItemMap = std::map<int64_t, common::GoodsVoPtr>;
using AttrTotals = std::map<std::string, double>;

struct SuitCount {
    int64_t num = 0;
    int64_t activate_num = 0;
};

// Quality 1 to 6; 1 when the attribute is absent or 0.
int64_t getItemQuality(const GoodsVo& vo);
// The stars a star row draws for a stone: its star level, at most the design's star types
// (`star_type` of DestinyStatic); a larger level from the server is logged and cut, and 0 or
// less draws none.
int64_t shownStars(const GoodsVo& vo);
// The image of a stone of its slot and strengthen level; empty without a row.
std::string getItemIconPic(const GoodsVo& vo);
// The suit icon's path; empty when the bid has no DestinyItem row.
std::string getItemSuitIcon(const GoodsVo& vo);
bool isCanPutOnStone(const GoodsVo& vo, int64_t slot);
// Suit id -> worn count and the activate_num of the first stone met.
std::map<int64_t, SuitCount> isActivateStoneSuit(const ItemMap* worn);
// (active, worn, needed) of one suit for the role or a partner; (false, 0, 0) without it.
std::tuple<bool, int64_t, int64_t> isActivateEquipSuit(int64_t suit, bool isRole,
                                                       const engine::Value& partner);
// The role first, then the fighting partners (formation, support, fetter; higher level first).
std::vector<FateStoneWearer> getRolePartnerArr();
// The stone bag filters (0: off); star and quality are lower bounds in the wear mode and upper
// bounds in the resolve mode.
bool isGoodsEnoughCondition(const GoodsVo* vo, int64_t useCode, int64_t suit, int64_t star,
                            int64_t quality, int64_t slot);
// What the wearer already wears in the slot of `bid`; nullptr when none.
common::GoodsVoPtr isPutOnEquipByPos(int64_t bid, bool isRole, const engine::Value& wearer);
// Display name and colour grade 1 to 6.
std::pair<std::string, int64_t> getFullNameByGoodsVo(const GoodsVo& vo);
int64_t getTakeOffCostByEquipVo(const GoodsVo& vo);
// (flat, percentage) totals by attribute key, shown values (tenths applied).
std::pair<AttrTotals, AttrTotals> getSumAttrsByEquipList(const ItemMap& items);
// The physical and magic variants of attack, defence and armour break as one key ("_s").
AttrTotals managerAttr(const AttrTotals& attrs);
int64_t getStrengthAssetsByVo(const GoodsVo& vo);
double getAddStrengthValueByVo(const GoodsVo& vo);
int64_t getGroupIdByItemBid(int64_t bid);
int64_t getPosByItemBid(int64_t bid);
std::string getAttrName(const std::string& key);

// The feature links of the rule book, filled at boot.
void fillLinks();

}  // namespace FateStoneCalculate

}  // namespace game
