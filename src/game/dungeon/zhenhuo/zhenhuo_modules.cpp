#include "game/dungeon/zhenhuo/zhenhuo_modules.h"

#include <memory>
#include <optional>
#include <string>

#include "base/feature_links.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/zhenhuo/fire_main_ui.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
using Args = std::vector<Value>;

namespace {

DungeonCtrl& ctrl() {
    return DungeonCtrl::getInstance();
}

Value arg(const Args& a, size_t i) {
    return i < a.size() ? a[i] : Value();
}

// The window the controller holds in `held`, when it is one of ours.
template <class V>
std::shared_ptr<V> held(engine::Value DungeonCtrl::*member) {
    return (ctrl().*member).template toObject<V>();
}

// New, isOpen, open and close of a window kept in a controller field.
template <class V>
void fillWindowLinks(const std::string& cls, engine::Value DungeonCtrl::*member, const V*) {
    FeatureLinks::fill(cls + ".New", [](const Args&) { return Value::object<V>(V::New(ctrl())); });
    FeatureLinks::fill(cls + ".isOpen", [member](const Args&) {
        const auto view = held<V>(member);
        return Value(view && view->isOpen());
    });
    FeatureLinks::fill(cls + ".open", [member](const Args&) {
        if (const auto view = held<V>(member)) view->open();
        return Value();
    });
    FeatureLinks::fill(cls + ".close", [member](const Args&) {
        if (const auto view = held<V>(member)) view->close();
        return Value();
    });
}

std::optional<int64_t> optionalBid(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    return v.toInt();
}

}  // namespace

void fillZhenhuoLinks() {
    fillWindowLinks("FireMainUI", &DungeonCtrl::fire_ui, static_cast<const FireMainUI*>(nullptr));
    FeatureLinks::fill("FireMainUI.openDung", [](const Args& a) {
        if (const auto view = held<FireMainUI>(&DungeonCtrl::fire_ui))
            view->openDung(optionalBid(arg(a, 0)));
        return Value();
    });
    FeatureLinks::fill("FireMainUI.showData", [](const Args&) {
        if (const auto view = held<FireMainUI>(&DungeonCtrl::fire_ui)) view->showData();
        return Value();
    });
}

std::vector<base::ModuleEntry> zhenhuoModules() {
    return {{"game/dungeon/zhenhuo/zhenhuo_links", [] {
                 fillZhenhuoLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
