#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace config {

// The attribute vocabulary (AttrId2Key, AttrKey2Id, AttrId2Str, AttrKey2Str) and the power
// weights (AttrPower, AttrPartnerPower). An id or key outside the vocabulary reads as nil.
engine::Value attrKeyOfId(int64_t id);
engine::Value attrIdOfKey(std::string_view key);
engine::Value attrNameOfId(int64_t id);
engine::Value attrNameOfKey(std::string_view key);

// "hp_max_per" is the percentage form of "hp_max": shown under the bare key's name with "%",
// sorted under the bare key's id, and worth no power.
bool isPercentAttrKey(std::string_view key);
std::string_view bareAttrKey(std::string_view key);

// Damage and reduction keys stored in tenths of a percent (50 is shown as 5 %).
bool isTenthPercentAttrKey(std::string_view key);

// One row of a shown attribute list.
struct AttrLine {
    int64_t id = 0;    // sort id: the key's id, the bare key's for "_per" keys; 0 when unknown
    std::string key;   // empty for an id outside the vocabulary
    std::string name;  // display name; empty when unknown
    double value = 0;
    bool percent = false;  // a "_per" key: its value is followed by "%"
};

// Attributes given as a map (attribute key or id → value) or as a list of {key or id, value}
// pairs, as shown rows in ascending attribute id (ties keep their order).
std::vector<AttrLine> attrLines(const engine::Value& attrs);

// Combat power: floor(Σ value × weight × 0.01 + 0.5) over the keys that have a weight; keys
// without one ("_per" keys among them) add nothing. Takes a map or a list of pairs.
enum class PowerWeights { Role, Partner };
int64_t attrPower(const engine::Value& attrs, PowerWeights weights = PowerWeights::Role);
// The rounding step on its own: floor(weightedSum × 0.01 + 0.5).
int64_t powerOfWeightedSum(double weightedSum);

// Adds attributes (a map or a list of pairs) times `factor` into the key → value map `total`;
// sums stay integers while every term is whole.
void addAttrs(const engine::Value& total, const engine::Value& attrs, double factor = 1);
// `next` minus `current`, key by key over the keys of `next` (a key absent from `current`
// counts as 0). Both may be maps or lists of pairs; the result is a map.
engine::Value attrDifference(const engine::Value& next, const engine::Value& current);

// keyToValue of Config_RoleAttr: the EnToCn entry of the key, or nil.
engine::Value roleAttrKeyToValue(std::string_view key);

// HeroAttrOpp: the damage percentage of an attacking element against a defending one (1 fire,
// 2 water, 3 wind, 4 light, 5 dark) in matrix `group` (1 or 2); 100 (neutral) without a cell.
int64_t elementDamagePercent(int64_t group, int64_t attacker, int64_t defender);

}  // namespace config
