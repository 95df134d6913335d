#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace engine {
class Node;
}

// Game-value questions answered the same way everywhere: asset balances with their shortage
// texts and the way to get more, cost grades, exchange rates, the short form of large numbers,
// attribute names and signed texts, fashion animation lookups, the server tag before a foreign
// player's name and the regional limit.
//
// What these reach of features not built yet goes through feature links: the asset-shortage
// view ("AssetsLessView.show"), the login state ("DengluMgr.getServerState"), the VIP level
// ("VipModel.getVipLev") and the cross-server group ("CrossModel.isTheSame",
// "CrossModel.getTorvakName"). The recharge window listens to kChongzhiOpenView.

namespace common {

// Opens the recharge window on a kind (kind, optional value); the currency bar passes its
// asset code.
inline constexpr const char* kChongzhiOpenView = "ChongzhiEvent.OPENVIEW";
// The recharge kind of ingots, the ingot asset code.
inline constexpr int64_t kChongZhiYuanBao = 1;

// Whether the own role holds at least `amount` of the asset (an amount that does not read as a
// number counts as 0). When short, or when forceMessage is set, the player is told and sent
// where to get more: ingots (code 1) run onShort and open the recharge window, code 37 only
// toasts, the others open the asset-shortage view. In closed beta an ingot check that would
// tell the player gives false and only says that recharge is closed.
// A role without a value for the asset answers false (true for an amount of 0 or less) and
// says something only when forceMessage is set. `opener`: the dialog asking, which the
// shortage view lies above.
bool isMoneyIn(int64_t code, const engine::Value& amount, bool forceMessage = false,
               const std::function<void()>& onShort = {}, const engine::Node* opener = nullptr);
// The texts the check shows.
std::string moneyShortText(int64_t code);
inline constexpr const char* kClosedBetaRechargeText = "封测阶段，暂不支持充值";

// The quality grade a cost of the asset is framed with ("qualitycell" + grade).
int64_t getCostQuality(int64_t code);
// ChangeRate[from key "2" to key] × amount; 0, logged, without a rate.
int64_t getRate(int64_t fromCode, int64_t toCode, int64_t amount = 1);
// The asset code of a field name; 1 when the name is not listed.
int64_t payTypeEnToCode(const std::string& fieldName);

// The number itself below 100000, "%.1f万" of n / 10000 below 100000000, else "%.2f亿" of
// n / 100000000. Numeric text counts as its number; anything else is logged and given back.
engine::Value convertToMiriade(const engine::Value& n);

// Attributes (a key → value map, or a list of {key, value} pairs) as one key → value map with
// the physical and spell forms of attack, defence and armour break ("atk_s", "atk_p" ...)
// under their common key; the first entry met on a key wins, values are never added.
engine::Value managerAttr(const engine::Value& attributes);
// "攻击", "防御", "破甲" for the common keys, else AttrKey2Str.
std::string getAttrName(const std::string& key);
// (name, signed text): "+5", "0", "-5"; a "_per" key is named after its bare key and its text
// gets "%".
std::pair<std::string, std::string> attrkey2strEx(const std::string& key,
                                                  const engine::Value& value);
// The (name, text) of each non-zero {key, value} of the title's `attr` list, in order; empty
// for a title without a record.
std::vector<std::pair<std::string, std::string>> getTitleAttrList(int64_t titleId);

// The list completed with an element {ant_id = key, ant_val = "", dis_method = 1, ent_lev = 1}
// for every key of RoleResArgs that no element has as its ant_id.
engine::Value initAnimateRes(const engine::Value& list);
// Whether some fashion names the animation: as its male or female text, or as the id of the
// first {key, id} pair of the given key.
bool isSpineInFashion(int64_t key, const std::string& animateId);
// The male (sex 0) or female (sex 1) animation of a fashion record for the key; 0 when none.
engine::Value getAnimateIdFromConfig(const engine::Value& record, int64_t key, int64_t sex);

// A foreign player's name with its server tag: "[S12]" for a server of the own platform
// outside the own group, "[异域]" for another platform, "[<letter><number>]" for the platforms
// the cross-server model gives a letter. Unchanged inside the own group or without an own role.
std::string transformNameByServ(const std::string& name, const std::string& srvId);
bool isOtherServ(const std::string& srvId);
bool isSamePlantformServ(const std::string& srvId);

// False while the regional limit applies (it hides two luck-game events and some item
// sources).
bool isPlatformLimitConditionOpen();
bool switchBtnEnabled();

}  // namespace common
