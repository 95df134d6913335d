/*
 * Loads the settings record from the device store, lets callers change known fields, and writes it
 * back on request. The kFields table drives both directions, so a new setting needs one row there.
 * A change lives in memory alone until writeToDefaultXml runs.
 */
#include "game/setting/set_ctrl.h"

#include <algorithm>
#include <vector>

#include "base/feature_links.h"
#include "engine/platform/user_default.h"

namespace game {

using engine::Value;

namespace {

struct Field {
    const char* key;
    int def;
    bool flag;
};
// The volumes start full; the voice flags and the stranger filter start off.
constexpr Field kFields[] = {
    {"music_volume", 100, false},     {"audio_volume", 100, false},
    {"is_auto_world_voice", 0, true}, {"is_auto_cross_voice", 0, true},
    {"is_auto_guild_voice", 0, true}, {"is_auto_team_voice", 0, true},
    {"is_chat_stranger", 0, true},
};

std::string storeKey(const char* key) {
    // The prefix keeps these entries apart from others in the shared store: "music_volume" is
    // stored as "setting_music_volume".
    return std::string("setting_") + key;
}

}  // namespace

void SetCtrl::config() {
    vo_ = Value::table();
    auto& store = engine::UserDefault::getInstance();
    for (const Field& f : kFields) {
        const int v = store.getIntegerForKey(storeKey(f.key), f.def);
        // Flags become booleans, and a stored volume outside the range is pulled in: 130 loads as
        // 100.
        vo_.set(f.key, f.flag ? Value(v != 0) : Value(std::clamp(v, 0, 100)));
    }
    base::FeatureLinks::fill("SetCtrl.getVo", [this](const std::vector<Value>&) { return vo_; });
}

bool SetCtrl::setVoByKey(const std::string& key, const Value& value) {
    // config gives every field a value, so nil means an unknown key.
    if (vo_[key].isNil()) return false;
    vo_.set(key, value);
    return true;
}

void SetCtrl::writeToDefaultXml() const {
    auto& store = engine::UserDefault::getInstance();
    for (const Field& f : kFields) {
        const Value& v = vo_[f.key];
        // Values are normalized here, not in setVoByKey: a volume set to 150 is stored as 100.
        const int n = f.flag ? (v.truthy() ? 1 : 0)
                             : static_cast<int>(std::clamp<int64_t>(v.toInt(f.def), 0, 100));
        store.setIntegerForKey(storeKey(f.key), n);
    }
    store.flush();
}

}  // namespace game
