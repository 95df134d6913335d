#include "game/achieve/achieve_ctrl.h"

#include <memory>
#include <vector>

#include "base/feature_links.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/value.h"

namespace game {

using engine::Value;

namespace {

bool isDefaultSkeleton(const std::string& name) {
    const auto own = common::PathTool::getSpineByName(name);
    const auto fallback = common::PathTool::defaultSpine();
    return own.json == fallback.json && own.atlas == fallback.atlas;
}

}  // namespace

engine::SkeletonAnimationPtr AchieveCtrl::startAnimate(const std::string& name,
                                                       std::function<void()> onDone,
                                                       std::optional<double> x,
                                                       std::optional<double> y, bool once) {
    auto node = common::createSpineByName(name);
    if (isDefaultSkeleton(name)) {
        if (onDone) onDone();
        return node;
    }
    node->setAnimation(0, name, !once);
    node->setAnchorPoint({0.5, 0.5});
    if (x && y) node->setPosition({*x, *y});
    if (once) {
        const std::weak_ptr<engine::SkeletonAnimation> weak = node;
        auto fired = std::make_shared<bool>(false);
        node->setCompleteListener(
            [weak, fired, onDone = std::move(onDone)](int, const std::string&, int) {
                if (*fired) return;
                *fired = true;
                if (onDone) onDone();
                if (const auto self = weak.lock()) self->runAction(engine::RemoveSelf::create());
            });
    }
    return node;
}

void AchieveCtrl::fillLinks() {
    base::FeatureLinks::fill("AchieveCtrl.startAnimate", [](const std::vector<Value>& a) {
        const auto arg = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
        std::function<void()> done;
        if (const auto fn = arg(1).toObject<std::function<void()>>()) done = [fn] { (*fn)(); };
        const auto num = [](const Value& v) {
            return v.isNumber() ? std::optional<double>(v.toNumber()) : std::nullopt;
        };
        engine::NodePtr node = startAnimate(arg(0).toText(), std::move(done), num(arg(2)),
                                            num(arg(3)), arg(4).toBool(false));
        return Value::object(std::move(node));
    });
}

}  // namespace game
