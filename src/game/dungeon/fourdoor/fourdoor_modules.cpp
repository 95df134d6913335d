#include "game/dungeon/fourdoor/fourdoor_modules.h"

#include "base/feature_links.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/fourdoor/door_question_panel.h"
#include "game/dungeon/fourdoor/door_side_ui.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The screens are held by the dungeon controller, in the fields its links fill.
std::shared_ptr<DoorQuestionPanel> questions() {
    return DungeonCtrl::self().door_question_ui.toObject<DoorQuestionPanel>();
}
std::shared_ptr<DoorSideUI> doorBar() {
    return std::dynamic_pointer_cast<DoorSideUI>(
        DungeonCtrl::self().door_side_ui.toObject<engine::Node>());
}
const Value& arg(const std::vector<Value>& a, size_t i) {
    static const Value kNil;
    return a.size() > i ? a[i] : kNil;
}

}  // namespace

void fillFourDoorLinks() {
    const auto fill = [](const char* name, FeatureLinks::Fn fn) { FeatureLinks::fill(name, fn); };
    fill("DoorQuestionPanel.New", [](const auto&) {
        return Value::object<DoorQuestionPanel>(DoorQuestionPanel::New(DungeonCtrl::self()));
    });
    fill("DoorQuestionPanel.isOpen", [](const auto&) {
        const auto v = questions();
        return Value(v && v->isOpen());
    });
    fill("DoorQuestionPanel.open", [](const auto&) {
        if (const auto v = questions()) v->open();
        return Value();
    });
    fill("DoorQuestionPanel.close", [](const auto&) {
        if (const auto v = questions()) v->close();
        return Value();
    });
    fill("DoorQuestionPanel.onUpdate", [](const auto&) {
        if (const auto v = questions()) v->onUpdate();
        return Value();
    });
    fill("DoorQuestionPanel.getActionNode", [](const auto&) {
        const auto v = questions();
        const engine::NodePtr node = v ? v->getActionNode() : nullptr;
        return node ? Value::object<engine::Node>(node) : Value();
    });
    fill("DoorSideUI.new", [](const auto&) {
        return Value::object<engine::Node>(DoorSideUI::create(DungeonCtrl::self()));
    });
    fill("DoorSideUI.remove", [](const auto&) { return Value(); });
    fill("DoorSideUI.showAnswerView", [](const std::vector<Value>& a) {
        if (const auto b = doorBar()) b->showAnswerView(arg(a, 0));
        return Value();
    });
    fill("DoorSideUI.showPoemView", [](const std::vector<Value>& a) {
        if (const auto b = doorBar()) b->showPoemView(arg(a, 0));
        return Value();
    });
    fill("DoorSideUI.showBoxView", [](const std::vector<Value>& a) {
        if (const auto b = doorBar()) b->showBoxView(arg(a, 0));
        return Value();
    });
    fill("DoorSideUI.showMonView", [](const std::vector<Value>& a) {
        if (const auto b = doorBar()) b->showMonView(arg(a, 0));
        return Value();
    });
    fill("DoorSideUI.showBossUI", [](const std::vector<Value>& a) {
        if (const auto b = doorBar())
            b->showBossUI(arg(a, 0).toInt(0), arg(a, 1).truthy(), arg(a, 2).toText(""));
        return Value();
    });
    fill("SwornSideUI.remove", [](const auto&) { return Value(); });
}

std::vector<base::ModuleEntry> fourdoorModules() {
    return {{"game/dungeon/fourdoor/fourdoor_modules", [] {
                 fillFourDoorLinks();
                 return Value();
             }}};
}

}  // namespace game
