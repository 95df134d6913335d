/*
 * Connects the seat to the shared staged-feature code. The constructor pairs the seat's descriptor
 * with its single model, config clears the state and publishes the links by name, and the two
 * registration steps hand over to the stage controller's own binding. Other features can reach the
 * seat through those links without including its headers.
 */
#include "game/chair/chair_ctrl.h"

#include <string>

#include "base/feature_links.h"
#include "game/chair/chair_feature.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;

// An index past the end reads as 0, so a link called with too few values still sends.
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
    registerAnswers(*this);
}

void ChairCtrl::fillLinks() {
    // Fits a call without a result to the link signature, which has to return a Value.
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
        // An empty list or a non-number becomes nullopt, not 0, which keeps "no id" apart from the
        // id 0.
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
