#include "achieve_fixture.h"

#include "services/view_manager.h"

namespace achieve_testing {

std::vector<engine::Node*> findAll(engine::Node& root, const std::string& name) {
    std::vector<engine::Node*> out;
    if (root.getName() == name) out.push_back(&root);
    for (const auto& c : root.getChildren()) {
        auto more = findAll(*c, name);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

engine::Node* findOne(engine::Node& root, const std::string& name) {
    const auto all = findAll(root, name);
    return all.empty() ? nullptr : all.front();
}

size_t countIf(engine::Node& root, const std::function<bool(engine::Node&)>& pred) {
    size_t n = pred(root) ? 1 : 0;
    for (const auto& c : root.getChildren())
        n += countIf(*c, pred);
    return n;
}

void AchieveTest::SetUp() {
    ActivityTest::SetUp();
}

void AchieveTest::run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30)
        step(1.0 / 30);
}

engine::Node& AchieveTest::top() {
    return *services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
}

engine::Node& AchieveTest::ui() {
    return *services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
}

}  // namespace achieve_testing
