#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace config {

// `career` 100 fits every career; `sex` "100" (compared as a number) fits both sexes.
bool fashionCareerFits(const engine::Value& career, int64_t roleCareer);
bool fashionSexFits(const engine::Value& sex, int64_t roleSex);

// A model field (animate_id_male / animate_id_female): a text is the model code itself; a
// list of {career, code} pairs (positional, or records {key, id}) gives the code of the pair
// whose career is the role's. Nil when neither applies.
engine::Value fashionModelOfField(const engine::Value& field, int64_t roleCareer);
// The model of a fashion (a record or a bid) for a role: male field for sex 0, female for 1;
// the integer 0 (no model) when nothing applies. An empty text stays an empty text.
engine::Value fashionModel(const engine::Value& fashion, int64_t roleSex, int64_t roleCareer);
// Whether a model code is some fashion's male or female model for that career.
bool isFashionModel(const std::string& code, int64_t roleCareer);

// The fashion (lowest bid) that `itemBid` activates for the role's career; 0 when none.
int64_t fashionActivatedBy(int64_t itemBid, int64_t roleCareer);
// Of the listed fashions, the first whose career and sex fit the role; 0 when none.
int64_t fashionListedFor(const engine::Value& bids, int64_t roleCareer, int64_t roleSex);
// The fashion of exactly the role's career and sex and of the given kind (lowest bid); 0 when
// none.
int64_t fashionOfKind(int64_t kind, int64_t roleCareer, int64_t roleSex);

// The power of a fashion's activate_attr.
int64_t fashionPower(int64_t bid);

// FashionConstant rows: 1 highest stage, 2 highest perfection, 3 head-ornament star-up level.
int64_t fashionConstant(int64_t key);
// FashionUpgrade by fashion, stage and perfection; nil when any key is missing.
engine::Value fashionUpgradeStep(int64_t bid, int64_t stage, int64_t perfection);

// A FashionStar row holds the cost of reaching its own star. Ready when a row for star + 1
// exists and the bag holds its cost_num of cost_item.
bool fashionStarReady(int64_t bid, int64_t star, const std::function<int64_t(int64_t)>& bagCount);
// Any of the (fashion, current star) pairs ready.
bool anyFashionStarReady(const std::vector<std::pair<int64_t, int64_t>>& fashions,
                         const std::function<int64_t(int64_t)>& bagCount);

}  // namespace config
