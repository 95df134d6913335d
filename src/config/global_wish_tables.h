#pragma once

#include <cstdint>
#include <string>

namespace config {

// The wish wall: the wish item, the longest wish, the most wishes on the wall at once.
int64_t wishItemBid();     // 0 without it
int64_t wishContentLen();  // 0 without it
int64_t wishRefreshLen();  // 0 without it
// "内容最多可输入{0}个字，发送后无法更改" with content_len.
std::string wishLengthNote();
// A ready-made wish: `draw` is a uniform random number in [0, 1); empty without rows.
std::string wishRandom(double draw);
// How many of the server's wishes the wall shows.
int64_t wishShown(int64_t fromServer);

}  // namespace config
