#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

// How the pages of a staged feature list attributes: sorted by their attribute id ("atk" and
// "def", the folded keys, by those of "atk_s" and "def_s"; a key without an id, such as
// "red_def", sorts as 1), named as the game names them, a two-character name spaced.
int64_t attrSortCode(const std::string& key);
// A two-character name gets two spaces between its characters ("攻  击"); others stay.
std::string spacedName(const std::string& name);
// The shown name of an attribute key (getAttrName), spaced.
std::string attrRowName(const std::string& key);
// A value as the pages write it: whole numbers without a fraction.
std::string attrNumber(double value);

struct AttrRow {
    std::string key;
    double value = 0;
    int64_t code = 1;
};
// The text keys of a key -> value map, by sort code (then key, so equal codes keep one order).
std::vector<AttrRow> sortedAttrRows(const engine::Value& attrs);

}  // namespace game
