// The state of the dungeon modes, reset with the controller, and the links through which the
// core and other features reach them.
#include "base/feature_links.h"
#include "game/dungeon/dungeon_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Arguments are taken only by exact type: a missing one or one that is not a boolean gives `def`,
// with no conversion from numbers or texts.
bool flag(const std::vector<Value>& a, size_t i, bool def = false) {
    return a.size() > i && a[i].isBool() ? a[i].toBool() : def;
}

// An empty result keeps "no number given" apart from an explicit 0, so the openers can tell the
// two cases from each other.
std::optional<int64_t> number(const std::vector<Value>& a, size_t i) {
    if (a.size() > i && a[i].isNumber()) return a[i].toInt();
    return std::nullopt;
}

}  // namespace

// The links are filled last, once the fields they lead to hold their empty values again.
void DungeonCtrl::configModes() {
    zhen_huo_data = Value();
    show_zhenhuo_ui = false;
    _fire_record.clear();
    _fire_tmp_bids.clear();
    _fire_forgotten_bids.clear();
    _fire_award_list = Value();
    _fire_pick_dung_bids.clear();
    enter_count = 0;
    open_list.clear();
    _ycj_time = Value();
    _ycj_mon_data = Value();
    _ycj_max_wave = 0;
    _glz_list = Value();
    fillModeLinks();
}

// Each link captures `this`, so the controller has to outlive every call made through it. The
// callers get a nil value back whatever the method did.
void DungeonCtrl::fillModeLinks() {
    const auto fill = [](const char* name, FeatureLinks::Fn fn) { FeatureLinks::fill(name, fn); };
    fill("DungeonCtrl.openFireFb", [this](const std::vector<Value>& a) {
        openFireFb(flag(a, 0), number(a, 1), flag(a, 2));
        return Value();
    });
    fill("DungeonCtrl.openGLZFb", [this](const std::vector<Value>& a) {
        openGLZFb(flag(a, 0), number(a, 1));
        return Value();
    });
    // The second argument is passed on unchecked, whatever its type; a caller that leaves it out
    // hands over nil.
    fill("DungeonCtrl.openEscortAccUI", [this](const std::vector<Value>& a) {
        openEscortAccUI(flag(a, 0), a.size() > 1 ? a[1] : Value());
        return Value();
    });
    fill("DungeonCtrl.sender19501", [this](const auto&) {
        sender19501();
        return Value();
    });
    fill("DungeonCtrl.randomSeeBattle", [this](const auto&) {
        randomSeeBattle();
        return Value();
    });
}

}  // namespace game
