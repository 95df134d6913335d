#include "common/function_test.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/node_factories.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/touch.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "services/view_manager.h"

namespace common {

namespace {

std::string readOut(const engine::Node& n) {
    return "x:" + std::to_string(static_cast<long long>(std::floor(n.getPositionX()))) +
           "\ny:" + std::to_string(static_cast<long long>(std::floor(n.getPositionY())));
}

}  // namespace

std::optional<std::string> FunctionTest::gplLine(std::string line, const std::string& extension,
                                                 const std::string& root) {
    // The extension as a pattern: "." is any character.
    bool match = extension.empty();
    for (size_t i = 0; !match && i + extension.size() <= line.size(); ++i) {
        bool all = true;
        for (size_t k = 0; all && k < extension.size(); ++k)
            all = extension[k] == '.' || extension[k] == line[i + k];
        match = all;
    }
    if (!match) return std::nullopt;
    std::erase_if(line, [](char c) { return c == ' ' || c == '\t'; });
    for (char& c : line) {
        if (c == '/') c = '\\';
    }
    const std::string cut = root + "\\";
    const size_t a = line.find(cut);
    if (a == std::string::npos) return std::nullopt;
    const size_t from = a + cut.size();
    const size_t b = line.find(cut, from);
    return line.substr(from, b == std::string::npos ? std::string::npos : b - from);
}

std::vector<std::string> FunctionTest::gpl(const std::string& dir, const std::string& extension,
                                           const std::string& root) {
    std::vector<std::string> out;
    std::error_code ec;
    std::string folder = dir;
    for (char& c : folder) {
        if (c == '\\') c = '/';
    }
    std::vector<std::string> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec))
            paths.push_back(std::filesystem::absolute(it->path(), ec).string());
    }
    std::sort(paths.begin(), paths.end());
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto r = gplLine(paths[i], extension, root);
        engine::logInfo("%zu %s", i + 1, r ? r->c_str() : "");
        if (r) out.push_back(*r);
    }
    return out;
}

void FunctionTest::clear() {
    auto& views = services::ViewManager::getInstance();
    for (const auto tag : {services::ViewMgrTag::MSG_TAG, services::ViewMgrTag::TOP_TAG}) {
        if (const auto layer = views.getLayerByTag(tag)) layer->removeAllChildren();
    }
}

engine::NodePtr FunctionTest::dragTargetTest(const engine::NodePtr& target, double x, double y) {
    if (!target || !target->getParent()) return nullptr;
    auto handle = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, 100, 100);
    handle->setName("drag_handle");
    handle->setPosition(target->getPosition());
    target->getParent()->addChild(handle, 999);
    auto label = createLabel(23, engine::Color4B{255, 0, 0, 255}, std::nullopt, x, y,
                             readOut(*target), handle, 2, {0, 0});
    std::weak_ptr<engine::Node> wt = target;
    std::weak_ptr<engine::Label> wl = label;
    auto offset = std::make_shared<engine::Vec2>();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    std::weak_ptr<engine::Node> wh = handle;
    listener->onTouchBegan = [wt, wh, offset](engine::Touch& t, engine::Event&) {
        const auto n = wt.lock();
        const auto h = wh.lock();
        if (!n || !h) return false;
        const engine::Vec2 local = h->convertToNodeSpace(t.getLocation());
        const engine::Size s = h->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > s.width || local.y > s.height) return false;
        const engine::Vec2 p = n->getParent()->convertToNodeSpace(t.getLocation());
        *offset = {p.x - n->getPositionX(), p.y - n->getPositionY()};
        return true;
    };
    listener->onTouchMoved = [wt, wl, offset](engine::Touch& t, engine::Event&) {
        const auto n = wt.lock();
        if (!n || !n->getParent()) return;
        const engine::Vec2 p = n->getParent()->convertToNodeSpace(t.getLocation());
        n->setPosition(p.x - offset->x, p.y - offset->y);
        if (const auto l = wl.lock()) l->setString(readOut(*n));
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener,
                                                                                  handle.get());
    return handle;
}

}  // namespace common
