#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace game::ActivityContants {

// The timed-event groups the hub's icons open and its states ask for (16601, 16602 `type`).
inline constexpr int64_t YunYing = 1;  // operations events
inline constexpr int64_t KaiFu = 2;    // opening-server events
inline constexpr int64_t HeFu = 3;     // merged-server events
inline constexpr int64_t Recruit = 4;  // returning players

// Icon name -> sort number (larger first on the bar); a name without an entry sorts as 0.
inline constexpr std::pair<std::string_view, int64_t> SORT[] = {
    {"announce", 200}, {"first_charge", 190}, {"11", 180},         {"6", 175},
    {"hefu", 170},     {"recruit", 165},      {"actionrank", 160}, {"action_discount", 150},
    {"mall", 140},     {"market", 135},       {"ph", 130},         {"richang", 120},
    {"daydoing", 110}, {"automate", 100},     {"pourexp", 95},     {"jewelvip", 90},
    {"outofsky", 85},  {"exit", 300},
};

// Icon name -> least role level of the fixed icons at the top left. A key here is a fixed icon.
inline constexpr std::pair<std::string_view, int64_t> STATIC[] = {
    {"mall", 1},
    {"richang", 15},
    {"daydoing", 15},
    {"market", 30},
};

// Right-hand icons that stay visible while the rows are folded: name -> slot number.
inline constexpr std::pair<std::string_view, int64_t> RU_NO_MOVE[] = {
    {"exit", 0},
};

// Fold style: 1 moves every other icon to x 0; another value stacks it on the last fixed one.
inline constexpr int64_t RU_MVPOSTYPE = 1;

// Activity id (as text) -> the map type of the activity's own scene, where its opening alert
// is not shown. No activity of this client has one yet.
inline constexpr std::pair<std::string_view, int64_t> SceneType[] = {
    {"", -1},
};

// Bubble icons: icon name -> the button image, the effect played over it and the speech bubble
// that comes back every cycle. A delay below 0 is not given (no bubble cycle). No icon of this
// client is a bubble icon yet: the one entry names no icon.
struct PaoPao {
    std::string_view name;
    std::string_view commonbg;    // button image
    std::string_view effect_res;  // skeleton effect, also its animation's name
    double effectOffsetX = 0;
    double effectOffsetY = 0;
    std::string_view msg;   // bubble text, face codes allowed
    double delaytime = -1;  // seconds before the bubble
    double actionTime = 0;  // seconds of one cycle
    double fadeInTime = 0.6;
    double stayTime = 4;
    double fadeOutTime = 0.8;
    double bubbleOffsetX = 0;
    double bubbleOffsetY = 0;
};
inline constexpr PaoPao PaoPaoConfig[] = {
    {},
};

inline const PaoPao* paoPao(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const PaoPao& p : PaoPaoConfig)
        if (p.name == name) return &p;
    return nullptr;
}

// The common role level of the event icons.
inline constexpr int64_t OpenActionIconLev = 20;

namespace ActivityID {
inline constexpr int64_t PEACH = 50;
}

template <size_t N>
const int64_t* lookup(const std::pair<std::string_view, int64_t> (&table)[N],
                      std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name) return &value;
    return nullptr;
}

}  // namespace game::ActivityContants
