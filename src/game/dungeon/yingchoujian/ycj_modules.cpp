#include "game/dungeon/yingchoujian/ycj_modules.h"

#include <memory>

#include "base/feature_links.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/yingchoujian/ycj_main_ui.h"
#include "game/dungeon/yingchoujian/ycj_side_ui.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
using Args = std::vector<Value>;

namespace {

std::shared_ptr<YCJMainUI> lobby() {
    return DungeonCtrl::getInstance().ycj_ui.toObject<YCJMainUI>();
}

}  // namespace

void fillYcjLinks() {
    FeatureLinks::fill("YCJMainUI.New", [](const Args&) {
        return Value::object<YCJMainUI>(YCJMainUI::New(DungeonCtrl::getInstance()));
    });
    FeatureLinks::fill("YCJMainUI.isOpen", [](const Args&) {
        const auto view = lobby();
        return Value(view && view->isOpen());
    });
    FeatureLinks::fill("YCJMainUI.open", [](const Args&) {
        if (const auto view = lobby()) view->open();
        return Value();
    });
    FeatureLinks::fill("YCJMainUI.close", [](const Args&) {
        if (const auto view = lobby()) view->close();
        return Value();
    });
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
