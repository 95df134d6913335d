#pragma once

#include <cstdint>
#include <span>

namespace game {

// One request number that can spend the player's ingots, gold or guild contribution. Every send
// of such a number goes through PaidRequests; the send gate refuses the others.
struct PaidNumber {
    uint32_t number = 0;
    const char* what = "";
};

// The paid numbers, in ascending order: the one list the send gate, the paid-request check and
// the paid table test read.
std::span<const PaidNumber> paidNumbers();
bool isPaidNumber(uint32_t number);

}  // namespace game
