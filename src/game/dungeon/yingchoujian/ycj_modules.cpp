/*
 * Fills the "YcjSideUI.new" link, which builds a new side bar at each call, and lists the one
 * module entry whose loader fills that link and returns an empty Value.
 */
#include "game/dungeon/yingchoujian/ycj_modules.h"

#include <memory>

#include "base/feature_links.h"
#include "game/dungeon/yingchoujian/ycj_side_ui.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
using Args = std::vector<Value>;

void fillYcjLinks() {
    FeatureLinks::fill("YcjSideUI.new", [](const Args&) {
        return Value::object<engine::Node>(YcjSideUI::create());
    });
}

std::vector<base::ModuleEntry> ycjModules() {
    return {{"game/dungeon/yingchoujian/ycj_links", [] {
                 fillYcjLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
