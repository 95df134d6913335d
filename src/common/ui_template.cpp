/*
 * Gives each cell its own clone of a named layout while keeping one loaded prototype per name in a
 * map shared by the cells. InitTemplateInfo finds or loads the prototype, counts the cell as a
 * user, clones the layout and attaches the clone to the parent. DeleteMe undoes this: it takes the
 * clone down, then gives the use back, and the last user frees the prototype. Between the two
 * calls template_name has to stay the same, since the use is given back under that name.
 */
#include "common/ui_template.h"

#include "engine/core/log.h"
#include "engine/widgets/ui_loader.h"
#include "engine/widgets/widget.h"

#include "common/path_tool.h"

namespace common {

namespace {

void enableRoot(const engine::NodePtr& root, bool flag) {
    if (auto* widget = dynamic_cast<engine::Widget*>(root.get())) widget->setEnabled(flag);
}

bool rootEnabled(const engine::NodePtr& root) {
    const auto* widget = dynamic_cast<const engine::Widget*>(root.get());
    // A root that is no widget has no enabled state and counts as enabled.
    return widget == nullptr || widget->isEnabled();
}

}  // namespace

std::map<std::string, engine::NodePtr>& UITemplate::template_list() {
    static std::map<std::string, engine::NodePtr> list;
    return list;
}

std::map<std::string, int>& UITemplate::template_count() {
    static std::map<std::string, int> count;
    return count;
}

UITemplate::~UITemplate() {
    // Virtual calls in a destructor don't reach derived classes, so the base version is named
    // outright. A subclass that overrides DeleteMe needs it called before destruction for its own
    // part to run.
    UITemplate::DeleteMe();
}

engine::NodePtr UITemplate::prototypeFor(const std::string& name) {
    auto& list = template_list();
    auto it = list.find(name);
    // A prototype released by a director reset is loaded again.
    if (it != list.end() && !engine::isLive(it->second)) {
        list.erase(it);
        template_count().erase(name);
        it = list.end();
    }
    if (it == list.end()) {
        const std::string path = PathTool::getJsonFileByName(name);
        engine::NodePtr prototype = engine::UiLoader::createNodeWithFile(path);
        if (!prototype) return nullptr;  // the loader logged why
        // This hold belongs to the map entry and is given back by releaseHeld in dropUser.
        prototype->retain();
        it = list.emplace(name, std::move(prototype)).first;
    }
    return it->second;
}

void UITemplate::dropUser(const std::string& name) {
    auto& count = template_count();
    // With three cells the count goes 3, 2, 1 and the prototype stays; the third drop reaches 0
    // and goes on to free it.
    if (--count[name] > 0) return;
    count.erase(name);
    auto& list = template_list();
    auto it = list.find(name);
    if (it == list.end()) return;
    engine::NodePtr prototype = std::move(it->second);
    list.erase(it);
    engine::releaseHeld(prototype);
}

// Call DeleteMe before using this again on the same cell: counted_ is one flag and gives back one
// use.
void UITemplate::InitTemplateInfo(const engine::NodePtr& parent, const std::string& name) {
    is_opening = true;
    if (!name.empty()) template_name = name;
    const engine::NodePtr prototype = prototypeFor(template_name);
    if (!prototype) {
        engine::logError("UITemplate: no layout '%s'; the cell stays empty", template_name.c_str());
        return;
    }
    ++template_count()[template_name];
    // Set before cloning, so a failed clone still has its use given back by DeleteMe.
    counted_ = true;
    root_wnd = engine::UiLoader::cloneNode(prototype);
    if (!root_wnd) return;
    root_wnd->retain();
    // The hook holds a plain this, so it must be cleared before the cell dies. It is set before
    // addChild so that entering the scene is already reported.
    root_wnd->setLifeHook([this](engine::Node&, engine::NodeEvent event) {
        if (event == engine::NodeEvent::Enter) onEnter();
        if (event == engine::NodeEvent::Exit) onExit();
    });
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

void UITemplate::setParent(const engine::NodePtr& parent) {
    if (!root_wnd) return;
    root_wnd->removeFromParent(false);
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

void UITemplate::setEnabled(bool flag) {
    if (flag == enabled_ || !root_wnd) return;
    enableRoot(root_wnd, flag);
    enabled_ = flag;
}

void UITemplate::setVisible(bool flag) {
    if (flag == visible_ || !root_wnd) return;
    if (!flag) {
        // Read before the root is disabled, or showing it again would bring back the disabled
        // state.
        enabledBeforeHide_ = rootEnabled(root_wnd);
        enableRoot(root_wnd, false);
    } else {
        enableRoot(root_wnd, enabledBeforeHide_);
    }
    root_wnd->setVisible(flag);
    visible_ = flag;
}

int UITemplate::getReferenceCount() const {
    return root_wnd ? root_wnd->getReferenceCount() : 0;
}

void UITemplate::addChild(const engine::NodePtr& node) {
    if (root_wnd && engine::isLive(node)) root_wnd->addChild(node);
}

void UITemplate::removeChild(const engine::NodePtr& node) {
    if (root_wnd && node) root_wnd->removeChild(node.get());
}

void UITemplate::removeAllChildren() {
    if (root_wnd) root_wnd->removeAllChildren();
}

void UITemplate::setPosition(const engine::Vec2& point) {
    if (root_wnd) root_wnd->setPosition(point);
}

engine::Vec2 UITemplate::getPosition() const {
    return root_wnd ? root_wnd->getPosition() : engine::Vec2{};
}

void UITemplate::DeleteMe() {
    if (root_wnd) {
        // Moved out first, so the cell no longer points at the clone while it is being taken down,
        // and a repeated DeleteMe finds nothing to do.
        engine::NodePtr root = std::move(root_wnd);
        root_wnd.reset();
        if (engine::isLive(root)) {
            // Cleared before the removal, so leaving the scene this way doesn't call onExit.
            root->clearLifeHook();
            root->removeAllChildren();
            root->removeFromParent();
        }
        engine::releaseHeld(root);
    }
    is_opening = false;
    if (counted_) {
        counted_ = false;
        dropUser(template_name);
    }
}

}  // namespace common
