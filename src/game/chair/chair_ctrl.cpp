#include "game/chair/chair_ctrl.h"

#include <string>

#include "base/feature_links.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;

int64_t intArg(const std::vector<Value>& a, size_t i) {
    return i < a.size() ? a[i].toInt(0) : 0;
}

}  // namespace

ChairCtrl::ChairCtrl() : StageCtrl(chairFeature(), ChairModel::getInstance()) {}

void ChairCtrl::config() {
    resetState();
    fillLinks();
}

void ChairCtrl::registerEvents() {
    bindEvents();
}

void ChairCtrl::registerProtocals() {
    const uint32_t base = feature().base;
    const auto bind = [this](uint32_t number, std::function<void(const Value&)> fn) {
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(base + 0, [this](const Value& m) { onInfo(m); });
    bind(base + 1, [this](const Value& m) { onPass(m); });
    bind(base + 2, [this](const Value& m) { onChange(m); });
    bind(base + 3, [this](const Value& m) { onWear(m); });
    bind(base + 4, [this](const Value& m) { onTakeOff(m); });
    bind(base + 5, [this](const Value& m) { onStar(m); });
    bind(base + 6, [this, base](const Value& m) { onActivate(m, base + 6); });
    bind(base + 7, [this, base](const Value& m) { onActivate(m, base + 7); });
    bind(base + 8, [this](const Value& m) { onDevour(m); });
    bind(base + 9, [this](const Value& m) { onShow(m); });
}

void ChairCtrl::fillLinks() {
    const auto none = [](auto fn) {
        return [fn](const std::vector<Value>& a) {
            fn(a);
            return Value();
        };
    };
    FeatureLinks::fill("ChairCtrl.getHaloInfo", none([this](const auto&) { getHaloInfo(); }));
    FeatureLinks::fill("ChairCtrl.takeOff", none([this](const auto&) { takeOff(); }));
    FeatureLinks::fill("ChairCtrl.send20803",
                       none([this](const auto& a) { send20803(intArg(a, 0)); }));
    FeatureLinks::fill("ChairCtrl.send20806",
                       none([this](const auto& a) { send20806(intArg(a, 0)); }));
    FeatureLinks::fill("ChairCtrl.send20807",
                       none([this](const auto& a) { send20807(intArg(a, 0)); }));
    FeatureLinks::fill("ChairModel.isActiveFashion", [](const std::vector<Value>& a) {
        return Value(ChairModel::getInstance().isActiveFashion(
            a.empty() || !a[0].isNumber() ? std::nullopt : std::optional<int64_t>(a[0].toInt())));
    });
    FeatureLinks::fill("ChairModel.setSelectSurface", [](const std::vector<Value>& a) {
        ChairModel::getInstance().setSelectSurface(
            a.empty() || !a[0].isNumber() ? std::nullopt : std::optional<int64_t>(a[0].toInt()));
        return Value();
    });
    FeatureLinks::fill("ChairModel.getStage", [](const std::vector<Value>&) {
        return Value(ChairModel::getInstance().getOwnState());
    });
}

}  // namespace game
