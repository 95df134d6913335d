/*
 * Replaces the map view's links with small in-process answers and plays the server's side of
 * switching hunting on. SetUp lays these links over those of the convoy fixture, and startHunting
 * sets the flag before it enters the map, because arrival takes it.
 */
#include "game/automate/automate_fixture.h"

#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "support/value_records.h"

namespace automate_testing {

using base::FeatureLinks;
using engine::Value;
using testing_support::record;

void AutomateTest::SetUp() {
    ConvoyTest::SetUp();
    FeatureLinks::fill("SceneModel.getRandomWalkGridPos", [](const std::vector<Value>&) {
        return record({{"x", Value(55)}, {"y", Value(66)}});
    });
    FeatureLinks::fill("SceneModel.getMainRole", [this](const std::vector<Value>&) {
        ++mainRoleAsks;
        return roleShown ? Value("hero") : Value();
    });
    FeatureLinks::fill("SceneModel.addTopObj", [this](const std::vector<Value>& a) {
        marks.push_back((a.empty() ? std::string() : a[0].toText()) + " " +
                        (a.size() > 1 ? a[1].toText() : std::string()));
        return Value();
    });
    recordLink("SceneModel.stopWalk");
}

void AutomateTest::startHunting() {
    automate().getData().setGuaJi(true);
    enterMap(10101);
    // The client has to ask first; the answer's status 1 then switches hunting on.
    play(R"([{"expect": 10296}, {"send": 10296, "fields": {"code": 1, "msg": "", "status": 1}}])");
}

}  // namespace automate_testing
