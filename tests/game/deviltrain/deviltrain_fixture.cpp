/*
 * Sets up the state the devil train tests run on and the helpers they drive it with. SetUp()
 * extends the daily fixture with item, NPC and zone rows, then listens on the global event bus, so
 * that each of four events adds its name to traced, which fired() counts. Tests then call enter(),
 * which logs in and replays icon messages, and team(), which replays a team message. The free
 * functions find nodes by path, read their text and tap them at their centre.
 */
#include "game/deviltrain/deviltrain_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/view/devil_train_panel.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace deviltrain_testing {

using engine::Value;

namespace {

// Guards stand under 37050 to 37053 and demons under 37000 to 37005. 37004 has no res_id, so code
// reading that field meets a record without it.
constexpr const char* kNpc = R"({"Npc": {
  "37050": {"name": "风之守卫", "res_id": "H30050"},
  "37051": {"name": "林之守卫", "res_id": "H30051"},
  "37052": {"name": "山之守卫", "res_id": "H30052"},
  "37053": {"name": "火之守卫", "res_id": "H30053"},
  "37000": {"name": "天魔一", "res_id": "H30000"},
  "37001": {"name": "天魔二", "res_id": "H30001"},
  "37002": {"name": "天魔三", "res_id": "H30002"},
  "37003": {"name": "天魔四", "res_id": "H30003"},
  "37004": {"name": "天魔五"},
  "37005": {"name": "天魔六", "res_id": "H30005"}
}})";

}  // namespace

void DevilTrainTest::SetUp() {
    DailyTest::SetUp();
    // The rewards the shipped train tables hand out, which the sample item table lacks.
    std::vector<int64_t> rewards = {31930, 32035, 32036, 36745};
    // With the four ids above this makes 28 item rows. The reward lists built in the tests count
    // up from 32001, so 24 entries is the longest list these rows cover.
    for (int64_t bid = 32001; bid <= 32024; ++bid)
        rewards.push_back(bid);
    giveItemRows(rewards);
    // The virtual switch is asked in SetUp(), after construction, so a derived fixture's override
    // takes effect here.
    if (!shippedNpcs()) patch("config/config_npc", kNpc);
    // Load the shipped module first so that its other tables stay.
    if (!shippedZones())
        replaceTable(
            "DemonDanceGroup",
            Value::array(
                {testing_support::record(
                     {{"name", Value("一战区")}, {"min_lev", Value(105)}, {"max_lev", Value(114)}}),
                 testing_support::record(
                     {{"name", Value("二战区")}, {"min_lev", Value(115)}, {"max_lev", Value(124)}}),
                 testing_support::record({{"name", Value("三战区")},
                                          {"min_lev", Value(125)},
                                          {"max_lev", Value(134)}})}));
    auto& bus = services::GlobalEvent::getInstance();
    // The pair holds a plain C string, so the handler captures its own std::string copy. It also
    // captures this, and appends to traced in the order the events fire.
    for (const auto& [event, name] :
         {std::pair{game::DevilTrainConst::STAGEONE_DATA, "STAGEONE_DATA"},
          std::pair{game::DevilTrainConst::STAGETWO_DATA, "STAGETWO_DATA"},
          std::pair{game::DevilTrainConst::GUARDRANK_DATA, "GUARDRANK_DATA"},
          std::pair{common::CommonBackground::CloseOtherPanel, "CloseOtherPanel"}})
        bus.Bind(event, [this, name = std::string(name)](const services::EventArgs&) {
            traced.push_back(name);
        });
    recordLink("RankCtrl.openMainView");
    recordLink("TeamCtrl.openView");
    recordLink("MissionUtil.gotoTarget");
}

void DevilTrainTest::enter(int64_t level, bool stage1Icon, bool stage2Icon) {
    login(level);
    // An icon that is off sends nothing: it keeps the state the login left, and no message hides
    // it.
    const auto state = [this](int id, bool on) {
        if (on)
            play(R"([{"send": 10923, "fields": {"id": )" + std::to_string(id) +
                 R"(, "status": 1, "int_args": [{"val": 1800000000}]}}])");
    };
    state(71, stage1Icon);
    state(72, stage2Icon);
    settle();
}

void DevilTrainTest::team(int members, bool leader) {
    // Team id 0 with an empty member list stands for no team; leader is ignored here.
    if (members == 0) {
        play(R"([{"send": 13200, "fields": {"team_id": 0, "team_member_list": []}}])");
        return;
    }
    std::string list;
    for (int i = 0; i < members; ++i) {
        // The own role is 7 and comes first, the others follow as 101, 102 and so on. With leader
        // false the leader is 101, the second member, so the list needs at least two members to
        // contain its leader.
        const int rid = i == 0 ? 7 : 100 + i;
        list += (i ? "," : "") + std::string(R"({"member_id": )") + std::to_string(rid) +
                R"(, "member_srv_id": "s1_3", "member_name": "员)" + std::to_string(i) + R"("})";
    }
    play(R"([{"send": 13200, "fields": {"team_id": 55, "team_srv_id": "s1_3", "leader_id": )" +
         std::string(leader ? "7" : "101") + R"(, "leader_srv_id": "s1_3", "team_member_list": [)" +
         list + "]}}]");
}

bool DevilTrainTest::windowOpen() {
    // hasMainPanel() is asked first, so getMainPanel() is reached only when there is a panel.
    return ctrl().hasMainPanel() && ctrl().getMainPanel().isOpen();
}

void DevilTrainTest::settle(double seconds) {
    // The default of half a second comes to about 30 frames of 1/60; zero or less runs none.
    for (double t = 0; t < seconds; t += 1.0 / 60)
        frame();
}

size_t DevilTrainTest::fired(const std::string& name) const {
    return static_cast<size_t>(std::count(traced.begin(), traced.end(), name));
}

std::string text(const engine::NodePtr& node) {
    return text(node.get());
}

std::string text(engine::Node* node) {
    if (const auto l = dynamic_cast<engine::Label*>(node)) return l->getString();
    if (const auto r = dynamic_cast<common::RichLabel*>(node)) return r->getString();
    return "<none>";
}

void tapNode(const engine::NodePtr& node) {
    // The assertion leaves this function only; the calling test runs on after the failure is
    // recorded.
    ASSERT_NE(node, nullptr);
    const engine::Size s = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

engine::NodePtr find(const engine::NodePtr& root, const std::string& path) {
    engine::NodePtr at = root;
    size_t from = 0;
    // For "a/b" the first pass looks up "a" and moves from to 2, the second finds no slash, looks
    // up "b" and stops. A missing child ends the walk with null, as does a null root.
    while (at && from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string part =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        at = at->getChildByName(part);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

}  // namespace deviltrain_testing
