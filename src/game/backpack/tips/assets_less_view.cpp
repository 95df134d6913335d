/*
 * Shows a popup for an asset the player is short of, with one cell for each way to earn it. The
 * asset code leads to a representative item, the item's row lists way ids, and those that have a
 * SourceData row and are not hidden in the region become cells. A touched cell goes through a
 * level check to the router, and then the popup closes. The view must be open before it is filled,
 * because the cells hang on the panel that createRootWnd builds.
 */
#include "game/backpack/tips/assets_less_view.h"

#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/save_local_data.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/backpack/source_calculate.h"
#include "game/backpack/tips/tips_view_consts.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kW = AssetsLessView::kWidth;
constexpr double kH = AssetsLessView::kHeight;
constexpr double kCell = 102;
using tips_view::kCellGap;
constexpr double kCellBottom = 65;
// {0} is the icon path, {1} the asset's name and {2} the colour text. Each appears twice, so
// initParam passes three values for six places.
constexpr const char* kTitleFormat =
    "<div><img src='{0}' scale=0.35 /><div fontcolor={2}>{1}</div>不足，你可以通过以下途径赚取 "
    "<img src='{0}' scale=0.35 /><div fontcolor={2}>{1}</div></div>";
constexpr const char* kCoinHighlightFlag = "isCoinSourceLGXB";
constexpr const char* kCoinHighlightEffect = "E60522";

// Asset code -> the item whose ways to obtain are the ways to earn the asset.
constexpr std::pair<int64_t, int64_t> kRepresentative[] = {
    {2, 36090},  {3, 36091},  {8, 36092},  {11, 36095}, {20, 36097}, {23, 36100}, {24, 36099},
    {25, 36101}, {26, 36102}, {28, 36104}, {30, 36103}, {31, 36106}, {33, 36108}, {36, 36113},
    {37, 36114}, {38, 36115}, {39, 36119}, {40, 36120}, {41, 36178}, {42, 36188}, {44, 38999}};

using tips_view::palette;

// The once-per-device highlight on the coin way for roles of level 31 to 40.
bool wantsCoinHighlight(int64_t code, int64_t sourceId) {
    // The id test comes first, so the level and the saved flag are read for a single pairing of
    // asset and way.
    if (code != 2 || sourceId != 52) return false;
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    // Both bounds are inclusive: levels 31 and 40 qualify, 30 and 41 do not.
    return lev >= 31 && lev <= 40 &&
           !common::SaveLocalData::getInstance().readBooleanForKey(kCoinHighlightFlag);
}

}  // namespace

// Scans the table in order: 8 gives 36092, while a code that is not listed, such as 4, gives
// nullopt and initParam then adds no title or cells.
std::optional<int64_t> AssetsLessView::representativeItem(int64_t assetCode) {
    for (const auto& [code, item] : kRepresentative)
        if (code == assetCode) return item;
    return std::nullopt;
}

std::shared_ptr<AssetsLessView> AssetsLessView::show(int64_t assetCode,
                                                     const engine::Node* opener) {
    auto view = std::make_shared<AssetsLessView>();
    // The tag is set before open, and the same tag is used again below to place the root.
    view->view_tag = common::tagAbove(opener, services::ViewMgrTag::TOP_TAG);
    view->open();
    view->initParam(assetCode);
    // On the top layer, or over the dialog it was opened from when that lies higher.
    common::openAbove(view->root_wnd, opener, view->view_tag);
    return view;
}

void AssetsLessView::createRootWnd() {
    const std::weak_ptr<AssetsLessView> weak = weak_from_this();
    // The frame is a member of this view, so the close callback holds the view weakly; a strong
    // pointer would let the view keep itself alive.
    frame_ = LessViewFrame::make(kW, kH, shared_from_this(), [weak] {
        if (auto self = weak.lock()) self->close();
    });
    layer = frame_.layer;
    layer->setName("assets_less_view");
    panel = frame_.panel;
    root_wnd = layer;
    const std::string gradient = common::PathTool::getBgRes("bg_jianbian_520w");
    auto top = common::createScale9Sprite(gradient, kW / 2, kH);
    top->setName("top_gradient");
    top->setAnchorPoint(0.5, 1);
    top->setContentSize(kW, 60);
    panel->addChild(top);
    // Mirrored about its own top edge, which stands on the panel's bottom edge: the strip lies
    // inside the panel, its bright edge along the bottom.
    auto bottom = common::createScale9Sprite(gradient, kW / 2, 0);
    bottom->setName("bottom_gradient");
    bottom->setAnchorPoint(0.5, 1);
    bottom->setContentSize(kW, 60);
    bottom->setScaleY(-1);
    panel->addChild(bottom);
}

// Adds to source_ids and way_cells without clearing them, so it expects a freshly opened view, as
// show provides.
void AssetsLessView::initParam(int64_t code) {
    assets_code = code;
    if (!panel) return;
    const std::optional<int64_t> item = representativeItem(code);
    const Value row = item ? config::ItemTable::get(*item) : Value();
    // An asset without a representative item ends here silently; a mapped item whose row is
    // missing is logged, since the two tables then disagree.
    if (!row.isTable()) {
        if (item)
            engine::logError("AssetsLessView: item %lld of asset %lld has no design row",
                             static_cast<long long>(*item), static_cast<long long>(code));
        return;
    }
    const std::string icon =
        common::PathTool::getCommonRes(base::Config::get("CodeToAssets")[code].toText());
    title_label = common::createRichLabel(22, 302, {0.5, 0.5}, {kW / 2, kH - 45}, 0, 0, kW - 40);
    title_label->setName("title_label");
    title_label->setString(common::StringFormat(
        kTitleFormat, {Value(icon), base::Config::get("CodeToAssetsName")[code],
                       Value(config::ConfigColor::tranformC3bTostr(309))}));
    panel->addChild(title_label);

    const Value sources = row["source"];
    const Value ways = base::Config::get("SourceData");
    // Lists count from 1. The isTable test sits in the loop condition, so an item without a list
    // of ways gives no cells.
    for (int64_t i = 1; sources.isTable() && i <= sources.size(); ++i) {
        const Value id = sources[i];
        // Filtering happens before the layout, so the row is centred on the ways really shown and
        // leaves no holes.
        if (!ways[id].isTable() || SourceCalculate::isRegionHidden(id)) continue;
        source_ids.push_back(id.toInt(0));
    }
    const double m = static_cast<double>(source_ids.size());
    // Centres the row: m cells have only m - 1 gaps between them, hence the one gap added back.
    // With a width of 520 and a gap of 10, three cells would start at (520 - 336 + 10) / 2 = 97
    // and end at 423, leaving 97 on the right too.
    const double left = (kW - (kCell + kCellGap) * m + kCellGap) / 2;
    const std::weak_ptr<AssetsLessView> weak = weak_from_this();
    std::shared_ptr<common::AwardItem> guided;
    for (size_t i = 0; i < source_ids.size(); ++i) {
        const int64_t id = source_ids[i];
        const Value way = ways[id];
        auto cell = common::AwardItem::New(panel);
        cell->setContentSize({kCell, kCell});
        common::loadSpriteTexture(cell->frame, common::PathTool::getBgRes("bg_43"));
        common::loadSpriteTexture(cell->icon, common::PathTool::getSourceRes(std::to_string(id)));
        cell->icon->setScale(1);
        cell->root->setName("way_" + std::to_string(id));
        cell->setPosition(left + static_cast<double>(i) * (kCell + kCellGap), kCellBottom);
        if (way["biaoqian"].toInt(0) == 1) {
            auto ribbon = common::createSprite(common::PathTool::getCommonRes("bg_label"), 3,
                                               kCell - 3, cell->root, engine::Vec2{0, 1});
            ribbon->setName("ribbon");
            const engine::Size size = ribbon->getContentSize();
            auto word = common::createLabel(17, palette(302), {}, size.width / 2, size.height / 2,
                                            std::string("推荐"), ribbon, 2, {0.5, 0.5});
            word->setRotation(-45);
        }
        // The negative y puts the name below the cell, in the space that kCellBottom leaves above
        // the panel's edge.
        auto name = common::createLabel(22, palette(301), {}, kCell / 2, -20, way["name"].toText(),
                                        cell->root, 2, {0.5, 0.5});
        name->setName("name");
        if (wantsCoinHighlight(code, id)) {
            auto effect = common::createEffectSpine(kCoinHighlightEffect, {kCell / 2, kCell / 2},
                                                    {0.5, 0.5}, true, kCoinHighlightEffect);
            effect->setName("highlight");
            cell->root->addChild(effect, 10);
            // The flag is written as soon as the effect is made, not when the way is touched, so
            // reopening the popup does not show it again.
            common::SaveLocalData::getInstance().writeTableData(kCoinHighlightFlag, Value(true));
        }
        // The view keeps the cells in way_cells and the cells keep this callback, so a strong
        // pointer to the view would close a cycle and none of them would be freed.
        cell->addCallBack([weak, id](int64_t, std::optional<int64_t>, common::AwardItem&) {
            if (auto self = weak.lock()) self->onWayTouched(id);
        });
        // If the guide accepts several ways, the last one wins. It is reported only after the
        // loop, when the whole row is in place.
        if (base::FeatureLinks::call("GuiderCtrl.isAssetsOpen", {Value(code), Value(id)}).truthy())
            guided = cell;
        way_cells.push_back(cell);
    }
    if (guided)
        base::FeatureLinks::call("GuiderCtrl.analyseAssetsSource",
                                 {Value(code), Value::object(engine::NodePtr(guided->root))});
}

void AssetsLessView::onWayTouched(int64_t sourceId) {
    // Holds the view until the function ends, since the router may close windows and drop other
    // references before close is called below.
    const auto keep = shared_from_this();
    const Value limit = base::Config::get("SourceData")[sourceId]["limit"];
    // A way without "lev" has no level bar. With a limit of 30, level 29 gets the toast and the
    // popup stays open for another choice, while level 30 goes on.
    if (limit.has("lev") && common::GameData::getInstance().getRoleLev() < limit["lev"].toInt(0)) {
        common::message2(engine::formatText("%s级开放，敬请期待", limit["lev"].toText().c_str()));
        return;
    }
    SourceCalculate::clickLinkToFunc(Value(sourceId));
    close();
}

void AssetsLessView::close() {
    // A way or a confirm closes the popup after the close-others event may already have.
    if (!root_wnd) return;
    // Unbinding the frame may release a reference to this view, so this one keeps the object alive
    // until BaseView::close has returned.
    const auto keep = shared_from_this();
    frame_.unbind();
    BaseView::close();
}

}  // namespace game
