#pragma once
// Server scripts (GameServicesTest::play) that move the client as the server does: into a scene,
// into a fight and out of it, so a test hears the scene's and the fight's events from the code
// that fires them.

#include <cstdint>
#include <string>

namespace server_paths {

// 10200: the role enters scene `bid`; the first entry of a run starts the scene, a later one to
// another scene changes it.
inline std::string sceneEntered(int64_t bid) {
    return R"([{"send": 10200, "fields": {"code": 1, "bid": )" + std::to_string(bid) + "}}]";
}

// 20010: a fight of role `rid` of `srvId` against one monster (watched: the client only looks on,
// and the fight's end says so); the fighters stand a frame later.
inline std::string fightBegins(int64_t rid, const std::string& srvId, bool watched = false) {
    return R"([{"send": 20010, "fields": {"round": 1, "is_observer": )" +
           std::string(watched ? "1" : "0") + R"(, "order_list": [{"id": 1}, {"id": 2}],
      "fighter_info_list": [
        {"id": 1, "rid": )" +
           std::to_string(rid) + R"(, "srv_id": ")" + srvId +
           R"(", "name": "甲", "pos": 5, "group": 0, "hp_max": 100, "hp": 100},
        {"id": 2, "srv_id": "mon", "name": "妖", "pos": 5, "group": 1, "hp_max": 100, "hp": 100}]}},
      {"wait": 0.1}])";
}

// 20020: the fight's result (1 won, 0 lost, 2 left), and the second a finished fight's screen
// stays before it goes.
inline std::string fightEnds(int result) {
    return R"([{"send": 20020, "fields": {"result": )" + std::to_string(result) +
           R"(}}, {"wait": 1.1}])";
}

}  // namespace server_paths
