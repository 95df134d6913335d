/*
 * Fills a self-closing box with a map's title and a row of partner heads, scrolling sideways when
 * they do not all fit. Other code gets there through the link set up in fillLinks, which makes the
 * box, opens it and then calls showTips. showTips sizes the box first, because the title and the
 * scroll area are laid out from that width.
 */
#include "game/automate/view/automate_tips.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/hero_photo_cell.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t kShownHeads = 5;

}  // namespace

std::shared_ptr<AutomateTips> AutomateTips::New(double delay) {
    // A delay of zero or less becomes the default, which is how the link's absent delay, read as
    // 0, ends up as 3.
    return std::make_shared<AutomateTips>(delay > 0 ? delay : kDefaultDelay);
}

AutomateTips::AutomateTips(double d) : FloatingTips({.name = "automate_tips"}, d) {}

// Three heads need 70 * 3 + 25 * 4 = 310. One would need 120 and is raised to 150, and from five
// on the width stays at 500.
double AutomateTips::widthFor(int64_t n) {
    const int64_t shown = std::min(n, kShownHeads);
    const double w = kHead * static_cast<double>(shown) + kGap * static_cast<double>(shown + 1);
    return std::max(w, 150.0);
}

void AutomateTips::showTips(const Value& row) {
    if (!root_wnd) return;
    const Value show = row["show"];
    const int64_t n = show.isTable() ? show.size() : 0;
    const double w = widthFor(n);
    sizeBox({w, kHeight});
    auto title = common::createLabel(25, config::ConfigColor::labelColor(5), {}, w / 2, 150,
                                     row["disc"].toText(""), root_wnd, 2, {0.5, 0.5});
    title->setName("title");
    // A map without partners keeps the title alone in a box of the least width.
    if (n == 0) return;
    auto scroll = common::createScrollView(w - 30, 120, 15, 15, root_wnd,
                                           engine::ScrollView::Direction::HORIZONTAL);
    scroll->setName("heads");
    // For up to five heads the content is no wider than the view, as with 5 heads, where both are
    // 470. With 7 it is 660 and scrolls.
    const double inner = kHead * static_cast<double>(n) + kGap * static_cast<double>(n - 1) + 20;
    scroll->setInnerContainerSize({inner, 120});
    const Value partners = base::Config::get("PartnerBase");
    for (int64_t i = 1; i <= n; ++i) {
        const Value partner = partners[show[i]];
        auto cell = common::HeroPhotoCell::create();
        cell->setName("head_" + std::to_string(i));
        cell->setScale(kHead / common::HeroPhotoCell::kSize);
        const double x = 10 + static_cast<double>(i - 1) * (kHead + kGap);
        cell->setPosition({x + kHead / 2, 70});
        // An unknown partner leaves an empty head and name in its place, so the others keep their
        // positions.
        if (partner.isTable()) cell->setHeroVo(partner);
        scroll->getInnerContainer()->addChild(cell);
        common::createLabel(18, config::ConfigColor::labelColor(5), {}, x + kHead / 2, 15,
                            partner["name"].toText(""), scroll->getInnerContainer(), 2, {0.5, 0.5});
    }
}

void AutomateTips::fillLinks() {
    // {delay (nil: 3 s), map row}: builds, opens and fills the box.
    base::FeatureLinks::fill("AutomateTips.showTips", [](const std::vector<Value>& a) {
        // Arguments the caller left out read as nil instead of running past the vector's end.
        const auto at = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
        auto tips = New(at(0).toNumber(0));
        tips->open();
        tips->showTips(at(1));
        return Value::object(std::static_pointer_cast<common::TipsBox>(tips));
    });
}

}  // namespace game
