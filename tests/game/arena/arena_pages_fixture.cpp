/*
 * Prepares the arena's pages for testing without real assets: small images, constants, one career
 * and the player's own role are put in place before a test starts. The send methods build the
 * server's messages as text and play them, setRole() changes the role directly, and the remaining
 * helpers count requests, tap nodes and read their texts. TearDown() clears the alert state that
 * would outlast a test.
 */
#include "game/arena/arena_pages_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_loader.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/view_manager.h"
#include "support/engine_fixture.h"
#include "support/value_records.h"

namespace arena_testing {

using engine::Value;
using testing_support::record;

engine::ScenePtr ArenaPagesTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void ArenaPagesTest::SetUp() {
    GameServicesTest::SetUp();
    // The images by folder. The names are copies of one small picture, so sizes measured from them
    // say nothing about the real art.
    const std::pair<const char*, std::vector<const char*>> images[] = {
        {"arena", {"arena_challenge_btn", "box_bg", "box_0", "box_1"}},
        {"bg",
         {"bg", "bg_2", "bg_3", "bg_13", "bg_16", "bg_21", "bg_29", "bg_54", "bg_add1", "bg_jian",
          "bg_jianbian10", "bg_jianbian11", "bg_jianbian_520w", "qualitycell1"}},
        {"btn", {"btn1", "btn2", "btn5", "close", "close1"}},
        {"common",
         {"gouxuan", "gouxuan1", "jiantou2", "line7", "tishi", "zhuangshi", "tanhao2", "trophy",
          "arena_soul"}},
        {"head", {"secret", "secret1", "role_1_0", "role_2_1"}},
        {"txt",
         {"txt_cn_shuaxinbtn", "txt_cn_buzhenbtn", "txt_cn_shangdianbtn", "txt_cn_paimingjianli"}},
    };
    for (const auto& [folder, names] : images) {
        const auto dir = writableDir() / "resource" / folder;
        std::filesystem::create_directories(dir);
        // The copy throws if its target already exists, so a name may stand only once in its
        // folder's list. The entry close under btn ends up as resource/btn/close.png in the
        // writable directory.
        for (const char* name : names)
            std::filesystem::copy_file(testing_support::dataDir() / "images/panel_rgb_30x20.png",
                                       dir / (std::string(name) + ".png"));
    }
    replaceTable("TrophyArenaConstant",
                 record({{"arena_soul_cost", Value(5)}, {"max_arena_soul_daily", Value(10)}}));
    Value careers = Value::table();
    // Key 1 matches the career that opponent() writes into its records.
    careers.set(1, record({{"name", Value("天宫")}}));
    replaceTable("RoleCareer", careers);
    // The store belongs to the class and not to a test, so it is emptied here and again in
    // TearDown(); an entry left by another test could otherwise change how an alert behaves.
    common::CommonAlert::SaveLocalTime().clear();
    // The player is rid 1 on server s9. Opponents get 100 plus their id, so for ids from 1 up they
    // are not mistaken for the player.
    play(R"([{"send": 10301, "fields": {"rid": 1, "srv_id": "s9", "name": "我", "lev": 40}}])");
    // Takes the place of the guide's hook and keeps the first argument of each call, or nil when
    // there is none, for a test to inspect.
    base::FeatureLinks::fill("GuiderCtrl.judgeJoinArena", [this](const std::vector<Value>& args) {
        guided.push_back(args.empty() ? Value() : args[0]);
        return Value();
    });
}

void ArenaPagesTest::TearDown() {
    // The alert is dropped while the services are still up, before the base fixture takes them
    // down.
    common::CommonAlert::clearLast();
    common::CommonAlert::SaveLocalTime().clear();
    GameServicesTest::TearDown();
}

std::string ArenaPagesTest::opponent(int id, int64_t trophy, int64_t lev, const std::string& name,
                                     int partners, int souls, const std::string& srv) {
    std::string list = "[";
    // Partners differ in a predictable way: two of them get bids 10400 and 10401, colours 2 and 3,
    // rebirths 0 and 1. Zero partners give an empty list.
    for (int i = 0; i < partners; ++i)
        list += std::string(i ? "," : "") + R"({"bid": )" + std::to_string(10400 + i) +
                R"(, "color": )" + std::to_string(i + 2) + R"(, "rebirth": )" + std::to_string(i) +
                "}";
    list += "]";
    // The name and the server go into the JSON as they are, so they must not contain quotes or
    // backslashes. An id of 3 gives rid 103.
    return R"({"id": )" + std::to_string(id) + R"(, "rid": )" + std::to_string(100 + id) +
           R"(, "srv_id": ")" + srv + R"(", "name": ")" + name + R"(", "lev": )" +
           std::to_string(lev) + R"(, "career": 1, "sex": 0, "trophy": )" + std::to_string(trophy) +
           R"(, "partner_list": )" + list + R"(, "arena_soul": )" + std::to_string(souls) + "}";
}

// The trophies (1234) and the times (7) are fixed, so a test can expect these numbers on the page
// whatever opponents and reports it passes.
void ArenaPagesTest::sendArena(const std::vector<std::string>& opponents, int reports,
                               int indexState) {
    std::string show = "[";
    for (size_t i = 0; i < opponents.size(); ++i)
        show += (i ? "," : "") + opponents[i];
    show += "]";
    // This local string hides the record() helper for the rest of the method.
    std::string record = "[";
    // Reports count from one and alternate in type: the first has type 2 and trophy 1001, the
    // second type 1 and trophy 1002. The result is 1 in each.
    for (int i = 1; i <= reports; ++i)
        record += std::string(i > 1 ? "," : "") + R"({"type": )" + std::to_string(i % 2 + 1) +
                  R"(, "rid": )" + std::to_string(i) + R"(, "srv_id": "s1", "name": "对手)" +
                  std::to_string(i) + R"(", "result": 1, "trophy": )" + std::to_string(1000 + i) +
                  R"(, "is_counterattack": 1})";
    record += "]";
    play(R"([{"send": 11300, "fields": {"trophy": 1234, "times": 7, "index_state": )" +
         std::to_string(indexState) + R"(, "pk_show": )" + show + R"(, "pk_record": )" + record +
         "}}]");
}

void ArenaPagesTest::sendBox(int64_t winTimes, int64_t state) {
    play(R"([{"send": 11308, "fields": {"win_times": )" + std::to_string(winTimes) +
         R"(, "state": )" + std::to_string(state) + "}}]");
}

void ArenaPagesTest::setRole(const std::string& key, int64_t value) {
    // Written straight to the role object without a server message, so no request or reply appears
    // in the peer's frames.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute(key, Value(value));
}

// Counts over the whole test and has no reset, so a test that wants the effect of one step
// compares the counts before and after it.
int ArenaPagesTest::requests(int number) const {
    int n = 0;
    for (const auto& frame : peer.received())
        if (frame.number == number) ++n;
    return n;
}

void ArenaPagesTest::tap(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node.convertToWorldSpace({s.width / 2, s.height / 2}));
}

engine::NodePtr ArenaPagesTest::named(const engine::NodePtr& root, const std::string& name) {
    return engine::UiLoader::findChildByName(root, name);
}

// Tries the three kinds of text node in turn. A null node fails each cast too and ends in the
// marker text, so a wrong name shows up as a failed comparison.
std::string ArenaPagesTest::text(const engine::NodePtr& node) {
    if (const auto t = std::dynamic_pointer_cast<engine::Text>(node)) return t->getString();
    if (const auto l = std::dynamic_pointer_cast<engine::Label>(node)) return l->getString();
    if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(node)) return r->getString();
    return "<no text>";
}

}  // namespace arena_testing
