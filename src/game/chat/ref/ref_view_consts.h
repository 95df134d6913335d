#pragma once

// What the reference screens share.
namespace game::ref_view {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kMissionColor = "#00ff00";

}  // namespace game::ref_view
