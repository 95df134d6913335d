#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Field readers of the activity, recharge, holiday and shop tables. An absent field gives the
// default; a field of the wrong type is reported once per load of the tables (naming the table
// and the field) and also gives the default.
int64_t fieldInt(const char* table, const engine::Value& row, const char* field, int64_t def);
double fieldNumber(const char* table, const engine::Value& row, const char* field, double def);
std::string fieldText(const char* table, const engine::Value& row, const char* field,
                      const std::string& def = "");
// Element i of a list field (from 1) as a whole number; nil positions give the default.
int64_t elementInt(const char* table, const engine::Value& list, int64_t i, int64_t def);

// A whole number from a value (integer or whole double); nothing otherwise.
bool wholeValue(const engine::Value& v, int64_t& out);

// a * b, held at INT64_MAX when it does not fit 64 bits.
int64_t cappedProduct(int64_t a, int64_t b);

// The integers of a text such as "10004, 10007" or "{18094,1}": every run of digits (with an
// optional leading minus) in order.
std::vector<int64_t> integersOfText(const std::string& text);

// The row of an ordered constant list {label|code, val} whose `keyField` is `key`; nil when none.
engine::Value constantRow(const char* table, const char* keyField, const std::string& key);

}  // namespace config
