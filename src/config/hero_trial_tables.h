#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace config {

// The hero trial challenge's price at a role level (45 to 150); none outside the table.
struct TrialPrice {
    int64_t coupon = 0;
    int64_t gold = 0;
};
std::optional<TrialPrice> trialCost(int64_t roleLevel);
// The reward popup's hero-trial tip: extra_reward_tip once the VIP level reaches
// extra_reward_vip2; empty otherwise or while either is missing.
std::string trialExtraRewardTip(int64_t vipLevel);

}  // namespace config
