#pragma once

#include <cstdint>
#include <utility>

namespace game {

class AlchemyVo;

namespace AlchemyCalculate {
// (the main bag holds enough, how many it holds): a group slot counts every main-bag item of
// its group, another slot its item alone.
std::pair<bool, int64_t> isCanFullGoods(const AlchemyVo& slot);
}  // namespace AlchemyCalculate

}  // namespace game
