/*
 * Supplies the global wish settings, a random wish text and the limit on shown wishes, reading the
 * tables on each call.
 */
#include "config/global_wish_tables.h"

#include <algorithm>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

int64_t wishField(const char* field) {
    return fieldInt("GlobalWishStatic", worldTable("GlobalWishStatic"), field, 0);
}

}  // namespace

int64_t wishItemBid() {
    return wishField("bid");
}

int64_t wishContentLen() {
    return wishField("content_len");
}

int64_t wishRefreshLen() {
    return wishField("refresh_len");
}

std::string wishLengthNote() {
    return "内容最多可输入" + std::to_string(wishContentLen()) + "个字，发送后无法更改";
}

std::string wishRandom(double draw) {
    const Value rows = worldTable("GlobalWishRand");
    const int64_t n = rows.size();
    if (n == 0) return "";
    // Written as a negation so that NaN also becomes 0 before the integer cast.
    if (!(draw >= 0)) draw = 0;
    // With 4 rows, a draw of 0.5 picks row 3; a draw of 1 would give 5 and is capped to 4.
    const int64_t i = std::min<int64_t>(n, 1 + static_cast<int64_t>(draw * static_cast<double>(n)));
    const Value& text = rows[i];
    return text.isText() ? text.textRef() : "";
}

int64_t wishShown(int64_t fromServer) {
    // With a limit of 10, 15 becomes 10 and -2 becomes 0.
    return std::max<int64_t>(0, std::min(fromServer, wishRefreshLen()));
}

}  // namespace config
