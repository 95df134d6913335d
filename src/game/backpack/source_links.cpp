/*
 * Connects text-named feature links to the router, the walking aids, the shortage view and the
 * quick-use popup. Each link is a lambda that unpacks an argument list by position, converts the
 * values and forwards the call. defineSourceModule has to run before callers can reach this code
 * through the names filled here.
 */
#include "game/backpack/source_links.h"

#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "game/backpack/source_calculate.h"
#include "game/backpack/source_constants.h"
#include "game/backpack/tips/assets_less_view.h"
#include "game/backpack/tips/goods_less_view.h"
#include "game/backpack/ui/shortcut_alert.h"
#include "game/backpack/ui/shortcut_view.h"

namespace game {

namespace {

using engine::Value;
using Args = std::vector<Value>;

// Lets callers leave out trailing arguments: an index past the end yields nil. The nil is static
// because a reference is returned, and a local one would be gone by then.
const Value& arg(const Args& a, size_t i) {
    static const Value nil;
    return i < a.size() ? a[i] : nil;
}

void fillRouterLinks() {
    using base::FeatureLinks;
    FeatureLinks::fill("SourceCalculate.clickLinkToFunc", [](const Args& a) {
        SourceCalculate::clickLinkToFunc(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3),
                                         arg(a, 4).truthy());
        return Value();
    });
    FeatureLinks::fill("SourceConstants.findToTargetNpc", [](const Args& a) {
        SourceConstants::findToTargetNpc(arg(a, 0), arg(a, 1));
        return Value();
    });
    FeatureLinks::fill("SourceConstants.isViewOpenEnabled", [](const Args& a) {
        return Value(SourceConstants::isViewOpenEnabled(arg(a, 0)));
    });
    FeatureLinks::fill("AssetsLessView.show", [](const Args& a) {
        // The local pointer keeps the opener alive during show, which takes only a raw pointer.
        const engine::NodePtr opener = arg(a, 1).toObject<engine::Node>();
        AssetsLessView::show(arg(a, 0).toInt(0), opener.get());
        return Value();
    });
}

void fillShortcutLinks() {
    using base::FeatureLinks;
    // Fetches the popup at each call, so filling the links does not itself ask for the instance.
    auto popup = [] { return &ShortcutAlert::getInstance(); };
    FeatureLinks::fill("ShortcutAlert.showMis", [popup](const Args& a) {
        popup()->showMis(arg(a, 0));
        return Value();
    });
    FeatureLinks::fill("ShortcutAlert.isOpen",
                       [popup](const Args&) { return Value(popup()->isOpen()); });
    FeatureLinks::fill("ShortcutAlert.hide", [popup](const Args& a) {
        popup()->hide(arg(a, 0).truthy());
        return Value();
    });
    FeatureLinks::fill("ShortcutAlert.isForceHide", [popup](const Args& a) {
        popup()->isForceHide(arg(a, 0).truthy());
        return Value();
    });
    FeatureLinks::fill("ShortcutAlert.setForceState", [popup](const Args& a) {
        const Value& flag = arg(a, 0);
        // Nil and false mean different things here: nil passes an empty optional, while false
        // passes a set value.
        popup()->setForceState(flag.isNil() ? std::nullopt : std::optional<bool>(flag.truthy()));
        return Value();
    });
    FeatureLinks::fill("ShortcutAlert.cantMoveShow", [popup](const Args& a) {
        popup()->cantMoveShow(arg(a, 0).truthy());
        return Value();
    });
    FeatureLinks::fill("ShortcutAlert.checkMoveShow", [popup](const Args&) {
        popup()->checkMoveShow();
        return Value();
    });
}

}  // namespace

// The answer is an empty value; the work lies in the links filled and the managers registered.
Value defineSourceModule() {
    fillRouterLinks();
    fillShortcutLinks();
    KESTRAVA_REGISTER_MANAGER(ShortcutAlert);
    KESTRAVA_REGISTER_MANAGER(ShortcutView);
    return {};
}

}  // namespace game
