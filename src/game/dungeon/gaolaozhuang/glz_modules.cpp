#include "game/dungeon/gaolaozhuang/glz_modules.h"

#include <memory>
#include <optional>

#include "base/feature_links.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/gaolaozhuang/glz_main_ui.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
using Args = std::vector<Value>;

namespace {

std::shared_ptr<GLZMainUI> lobby() {
    return DungeonCtrl::getInstance().glz_ui.toObject<GLZMainUI>();
}

}  // namespace

void fillGlzLinks() {
    FeatureLinks::fill("GLZMainUI.New", [](const Args&) {
        return Value::object<GLZMainUI>(GLZMainUI::New(DungeonCtrl::getInstance()));
    });
    FeatureLinks::fill("GLZMainUI.isOpen", [](const Args&) {
        const auto view = lobby();
        return Value(view && view->isOpen());
    });
    FeatureLinks::fill("GLZMainUI.open", [](const Args&) {
        if (const auto view = lobby()) view->open();
        return Value();
    });
    FeatureLinks::fill("GLZMainUI.close", [](const Args&) {
        if (const auto view = lobby()) view->close();
        return Value();
    });
    FeatureLinks::fill("GLZMainUI.openDung", [](const Args& a) {
        const auto view = lobby();
        if (!view) return Value();
        const Value target = a.empty() ? Value() : a[0];
        view->openDung(target.isNumber() ? std::optional<int64_t>(target.toInt()) : std::nullopt);
        return Value();
    });
}

std::vector<base::ModuleEntry> glzModules() {
    return {{"game/dungeon/gaolaozhuang/glz_links", [] {
                 fillGlzLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
