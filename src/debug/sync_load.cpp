#include "debug/sync_load.h"

#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/core/director.h"
#include "engine/platform/file_utils.h"

namespace debug {

namespace {

// The test nodes outlive the scene; a director reset ends the run that made them.
struct Nodes {
    std::map<int, engine::NodePtr> list;
    int count = 0;
    Nodes() {
        engine::Director::getInstance().addResetHook("SyncLoad", [this] {
            list.clear();
            count = 0;
        });
    }
};
Nodes& nodes() {
    static Nodes n;
    return n;
}

// The local path rule: spine/<name>/<name><_variant>.<ext>.
std::string testPath(const char* ext) {
    return std::string("spine/") + SyncLoad::kTestSkeleton + "/" + SyncLoad::kTestSkeleton + ext;
}

bool exists(const std::string& path) {
    return engine::FileUtils::getInstance().isFileExist(path);
}

}  // namespace

std::shared_ptr<SyncLoad> SyncLoad::create() {
    return std::make_shared<SyncLoad>();
}
const std::map<int, engine::NodePtr>& SyncLoad::sp_list() {
    return nodes().list;
}
std::string SyncLoad::js_path() {
    return testPath(".json");
}
std::string SyncLoad::atlas_path() {
    return testPath(".atlas");
}

void SyncLoad::buildList() {
    list_.clear();
    base::Config::get("PartnerBase").forEach([&](const engine::Key&, const engine::Value& row) {
        const std::string name = row["resource"].toText();
        if (name.empty()) return;
        const bool role = common::PathTool::getSpineTypeByName(name) == "role";
        const auto files = common::PathTool::spineFilesOf(name, role ? "stand" : "");
        if (files.json.empty() || !exists(files.json) || !exists(files.atlas)) return;
        for (const Entry& e : list_) {
            if (e.json == files.json) return;
        }
        list_.push_back({name, files.json, files.atlas, files.png, "stand"});
    });
}

void SyncLoad::onEnter() {
    engine::Scene::onEnter();
    if (built_) return;
    built_ = true;
    buildList();
    // From the screen's left edge, which a narrower screen moves in from the design frame's.
    const double left = common::GlobalConstants::getInstance().SCREEN_X;
    auto label = common::createLabel(30, engine::Color4B{255, 255, 255, 255},
                                     engine::Color4B{255, 0, 0, 255}, left + 20, 20, "1234567890",
                                     shared_from_this(), 2);
    label->setMaxLineWidth(50);
    const std::pair<const char*, engine::Vec2> buttons[] = {
        {"add", {200, 400}}, {"get", {200, 320}}, {"default", {380, 320}}};
    std::weak_ptr<SyncLoad> weak = std::static_pointer_cast<SyncLoad>(shared_from_this());
    for (const auto& [title, at] : buttons) {
        auto b =
            common::createButton(shared_from_this(), title, left + at.x, at.y,
                                 engine::Size{150, 60}, common::PathTool::getBtnRes("btn1"), 24);
        b->getRoot()->setName(title);
        const std::string t = title;
        b->addTouchEventListener([weak, t](engine::Button*, common::CustomButton::TouchType type) {
            if (type != common::CustomButton::TouchType::ENDED) return;
            const auto self = weak.lock();
            if (!self) return;
            if (t == "add") self->add();
            if (t == "get") self->get();
            if (t == "default") self->clearAll();
        });
    }
}

void SyncLoad::place(const engine::NodePtr& node) {
    if (!node) return;
    Nodes& n = nodes();
    ++n.count;
    node->setPosition(50.0 * n.count, 100);
    if (auto* spine = dynamic_cast<engine::SkeletonAnimation*>(node.get()))
        spine->setAnimation(0, "stand", true);
    addChild(node);
    n.list[n.count] = node;
}

void SyncLoad::add() {
    auto& cache = engine::SkeletonDataCache::getInstance();
    for (const Entry& e : list_) {
        place(common::spSkeletonAnimationCreate(e.json, e.atlas));
        cache.addLoadJob(js_path(), atlas_path());
    }
    if (!list_.empty()) cache.start();
}

void SyncLoad::get() {
    auto& cache = engine::SkeletonDataCache::getInstance();
    for (const Entry& e : list_) {
        // A node from loaded data only; nothing while it is not loaded.
        if (cache.isLoaded(e.json)) place(cache.createNode(e.json, e.atlas));
        place(common::spSkeletonAnimationCreate(e.json, e.atlas));
    }
}

void SyncLoad::clearAll() {
    Nodes& n = nodes();
    for (const auto& [i, node] : n.list)
        node->removeFromParent();
    n.list.clear();
    n.count = 0;
    auto& cache = engine::SkeletonDataCache::getInstance();
    for (const Entry& e : list_)
        cache.removeData(e.json);
}

}  // namespace debug
