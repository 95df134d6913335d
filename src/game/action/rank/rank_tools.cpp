/*
 * Holds the building blocks shared by ranking pages: the page frame, the tier list with its
 * header, the own-place line, the countdown, and the step from a ranking kind to its local list.
 * Most functions are thin layers over the page kit and the node factories and keep no state of
 * their own. Nodes are handed back to the caller but already stand under the given parent.
 */
#include "game/action/rank/rank_tools.h"

#include <memory>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/action/kaifu/page_background.h"
#include "game/goods_flight.h"

namespace game::rank {

namespace {

// The tag of the countdown action on its label.
constexpr int kCountdownTag = 33151;

// Pairs a ranking kind with the id that openLocalRank takes.
struct LocalRank {
    const char* name;
    int64_t id;
};
// The ranking kinds of the ranking holidays and the local ranking list each opens.
constexpr LocalRank kLocalRanks[] = {
    {"power_rank", 102},   {"partner_rank", 103}, {"lev_rank", 104},     {"ride_rank", 105},
    {"beast_rank", 106},   {"chibang_rank", 107}, {"xiulianskill", 108}, {"shengqi_rank", 110},
    {"qianghuaRank", 112}, {"jinji_rank", 301},   {"guildRank", 501},    {"xiangzhuRank", 503},
};

}  // namespace

void mergeEffects(Effects& into, const HolidayDetailPtr& record) {
    if (record) kit::mergeEffects(into, *record);
}

void flyCells(const std::vector<std::shared_ptr<common::AwardItem>>& cells) {
    for (const auto& cell : cells) {
        // Empty cells, cells without an item and cells without an icon have nothing to fly.
        if (!cell || cell->bid <= 0 || !cell->icon) continue;
        const auto& root = cell->getRoot();
        if (!engine::isLive(root) || !root->isVisible()) continue;
        // The flight starts at the icon's anchor point, given in world coordinates because the
        // cell's own coordinates mean nothing outside it.
        fireShowGoods(cell->bid, cell->icon->convertToWorldSpaceAR({0, 0}));
    }
}

PageFrame buildPageFrame(const engine::NodePtr& parent, const std::string& name, double topHeight,
                         double bottomHeight) {
    constexpr engine::Size kPage{887, 559};
    // Width and height fall back separately: a parent of 0 by 600 gives a page of 887 by 600.
    const engine::Size size = parent ? parent->getContentSize() : engine::Size{};
    const engine::Size page{size.width > 0 ? size.width : kPage.width,
                            size.height > 0 ? size.height : kPage.height};
    PageFrame f;
    f.root = common::createLayout(parent, 0, 0, page);
    f.root->setName(name);
    game::createPageBackground(f.root, page);
    // Heights count from the bottom, so the top part starts at the page height less its own: 559
    // with a top of 289 puts it at 270. The two parts overlap when their heights add up to more
    // than the page.
    f.top = common::createLayout(f.root, 0, page.height - topHeight,
                                 engine::Size{page.width, topHeight});
    f.top->setName("top_container");
    f.bottom = common::createLayout(f.root, 0, 0, engine::Size{page.width, bottomHeight});
    f.bottom->setName("bottom_container");
    return f;
}

void startCountdown(const engine::NodePtr& label, int64_t seconds,
                    std::function<bool(int64_t)> show) {
    // A weak pointer, so that the callback does not keep its own label alive.
    const std::weak_ptr<engine::Node> weak = label;
    // A false from `show` stops the ticking while the label still exists. When the time runs out
    // `show` is called with 0 and its result is not used.
    kit::runCountdown(
        label, kCountdownTag, seconds,
        [weak, show](int64_t s) {
            // The first value never stops: the ticking starts after it.
            if (!show(s))
                if (const auto node = weak.lock()) kit::stopCountdown(node, kCountdownTag);
        },
        [show] { show(0); });
}

// The match is exact, including case.
std::optional<int64_t> localRankOfName(const std::string& name) {
    for (const LocalRank& r : kLocalRanks)
        if (name == r.name) return r.id;
    return std::nullopt;
}

void openLocalRank(int64_t id) {
    // The ranking window is reached by a link name, so this code does not depend on its class.
    base::FeatureLinks::call("RankCtrl.openMainView",
                             {engine::Value("LocalRank"), engine::Value(id)});
}

std::string plainName(const std::string& text) {
    // Empty text is ordinary here and is answered before the kit's name check.
    if (text.empty()) return {};
    return kit::plainName(text, "ranking pages").value_or("");
}

std::optional<int64_t> parseCount(const std::string& text) {
    return kit::parseNumber(text, 0);
}

std::shared_ptr<base::SizedLabel> createOwnPlace(const engine::NodePtr& parent, double x, double y,
                                                 double fontSize) {
    constexpr double kGap = 4;
    auto caption = common::createSprite(
        common::PathTool::getActionRes(std::string("txt_") + kLang + "_kaifu_wdpm"), x, y, parent,
        engine::Vec2{0, 0.5});
    caption->setName("own_place_caption");
    // Both parts are anchored at their left middle and share y. With x at 190 and a picture shown
    // 80 wide, the label starts at 190 + 80 + 4 = 274.
    return common::createLabel(fontSize, config::ConfigColor::labelColor(310), {},
                               x + base::shownSize(*caption).width + kGap, y, "", parent, 2,
                               {0, 0.5});
}

engine::ScrollViewPtr buildTierList(const engine::NodePtr& container, double listHeight) {
    constexpr double kHeaderH = 34;
    constexpr double kHeaderX[] = {95, 465, 798};
    constexpr const char* kHeaderText[] = {"排名", "丰厚奖励", "操作"};
    const double w = container->getContentSize().width;
    const double h = container->getContentSize().height;
    // In a container 270 high with a list of 221, the header stands at 236 and the list at 270 -
    // 34 - 221 = 15, which leaves 15 under the list where the arrow starts.
    auto header = common::createLayout(container, 0, h - kHeaderH, engine::Size{w, kHeaderH});
    header->setName("rank_header");
    game::createHeaderBar(header);
    for (size_t i = 0; i < 3; ++i)
        common::createLabel(20, config::ConfigColor::labelColor(301), {}, kHeaderX[i], kHeaderH / 2,
                            kHeaderText[i], header, 2, {0.5, 0.5});
    auto list = common::createScrollView(w, listHeight, 0, h - kHeaderH - listHeight, container);
    list->setName("rank_list");
    list->setBounceEnabled(false);
    common::createSprite(common::PathTool::getCommonRes("arrow_down"), w / 2, 0, container,
                         engine::Vec2{0.5, 0});
    return list;
}

}  // namespace game::rank
