/*
 * Plays the scene and fight scripts one after another and compares the global events they cause,
 * in order, with a fixed list. Handlers bound before the first script write one line per event
 * into a shared vector, and they are unbound again before the list is compared.
 */
#include "game/server_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/login/denglu_mgr.h"
#include "services/global_event.h"

namespace {

class ServerPathsTest : public game_testing::GameServicesTest {};

// The scripts the other tests take into a scene and a fight bring the events the code fires.
TEST_F(ServerPathsTest, ASceneAndAFightComeWithTheirEvents) {
    std::vector<std::string> heard;
    auto& bus = services::GlobalEvent::getInstance();
    std::vector<services::GlobalEvent::Handle> handles;
    for (const char* e : {game::SceneEvent::SCENE_START, game::SceneEvent::ENTER_FIGHT,
                          game::SceneEvent::EXIT_FIGHT})
        handles.push_back(bus.Bind(e, [&heard, e](const services::EventArgs& a) {
            // The line is the event name followed by its arguments, so a won fight of one's own
            // reads "SceneEvent.EXIT_FIGHT true nil".
            std::string line = e;
            for (const auto& v : a)
                line += " " + (v.isNil()    ? std::string("nil")
                               : v.isBool() ? std::string(v.toBool() ? "true" : "false")
                                            : v.toText());
            heard.push_back(line);
        }));
    game::DengluMgr::getInstance().loginRole(7, "s1_3");
    play(server_paths::sceneEntered(1001));
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(1));
    play(server_paths::fightBegins(9, "s1_3", true));
    play(server_paths::fightEnds(0));
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(0));
    // The handlers hold a reference to the local `heard`, so they must leave the bus before it
    // goes out of scope.
    for (auto h : handles)
        bus.UnBind(h);
    // The first argument of EXIT_FIGHT follows the result, and the second is true only for the
    // watched fight.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "SceneEvent.SCENE_START", "SceneEvent.ENTER_FIGHT",
                         "SceneEvent.EXIT_FIGHT true nil", "SceneEvent.ENTER_FIGHT",
                         "SceneEvent.EXIT_FIGHT false true", "SceneEvent.ENTER_FIGHT",
                         "SceneEvent.EXIT_FIGHT false nil"}));
}

}  // namespace
