/*
 * Builds a star-up window's panel from a geometry table and refills it whenever the look or its
 * star changes. New creates the object and then its nodes; show works out the current and next
 * attributes, chooses between the cost block and the top-star text, and passes the cost to
 * updateItem. That call leaves behind need_item and show_item_source, which pressStar later reads
 * to choose between the item's sources and the feature's hook. The feature is reached through the
 * hooks alone, so new data appears only when it calls show or one of the setters again.
 */
#include "common/star_up_panel.h"
#include "common/goods_vo.h"

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/attr_rows.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_sources.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/pieces_bar.h"
#include "common/richlabel/rich_label.h"
#include "common/screen_root.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"

namespace common {

namespace {

using engine::Value;

// Sizes and colours of the panel's texts, the same in every feature.
constexpr double kTextSize = 22, kRowTextSize = 20, kGainSize = 24;
constexpr int64_t kStarCaption = 308, kStarColour = 302, kHeading = 301, kGain = 310;
constexpr double kStarGap = 100, kDigitsGap = 60, kGainGap = 20, kLabelGap = 12;
constexpr double kArrowScale = 0.8, kArrowTurn = 180;
// The two widths are character count times font size, used to centre texts placed by their left
// edge: 4 characters at 22 give 88, 9 at 24 give 216. A change of wording or size needs a new
// width here.
constexpr double kLineGap = 170, kCostHeadingW = 88, kMaxLevelW = 216;
constexpr double kButtonW = 150, kButtonH = 56, kButtonFont = 26;
constexpr const char* kPowerDigits = "num2";
constexpr const char* kEffectName = "E63093";
// Marks the delayed hide of the effect, so that playEffect can cancel that action alone.
constexpr int64_t kEffectTag = 0x5a20;

// A missing attribute entry goes in as an empty table, so callers may pass a row's "attr" without
// checking it.
Value folded(const Value& attrs) {
    return managerAttr(attrs.isTable() ? attrs : Value::table());
}

// a + b key by key, into a fresh map.
Value sumOf(const Value& a, const Value& b) {
    // addAttrs writes into its first argument. Summing into a new table keeps the caller's star
    // rows and base unchanged; adding base straight onto a row would make the row grow with every
    // show. An argument that is not a table adds nothing.
    const Value out = Value::table();
    if (a.isTable()) config::addAttrs(out, a);
    if (b.isTable()) config::addAttrs(out, b);
    return out;
}

std::shared_ptr<engine::ImageView> upArrow(const engine::NodePtr& parent, double x, double y) {
    auto arrow = createImage(parent, PathTool::getCommonRes("arrow10"), x, y);
    arrow->setRotation(kArrowTurn);
    arrow->setScale(kArrowScale);
    return arrow;
}

}  // namespace

std::shared_ptr<engine::Layout> StarUpPanel::createRootLayer() {
    auto layer = common::ScreenRoot::create(128);
    return layer;
}

// Two steps on purpose: build calls shared_from_this and weak_from_this, which work only once a
// shared_ptr owns the object. Called from the constructor, the first would throw and the second
// would give an empty pointer.
std::shared_ptr<StarUpPanel> StarUpPanel::New(const engine::NodePtr& layer,
                                              const StarUpGeometry& geometry, Hooks hooks) {
    auto panel = std::make_shared<StarUpPanel>(Token{}, geometry, std::move(hooks));
    panel->build(layer);
    return panel;
}

// Makes no nodes: the members that point to them stay null until build has run, and the other
// methods use most of them unchecked.
StarUpPanel::StarUpPanel(Token, const StarUpGeometry& geometry, Hooks hooks)
    : g_(geometry), hooks_(std::move(hooks)) {}

void StarUpPanel::build(const engine::NodePtr& layer) {
    panel_ = engine::Widget::create();
    panel_->setName("main_panel");
    panel_->setContentSize(g_.width, g_.height);
    panel_->setTouchEnabled(true);
    panel_->setAnchorPoint(0.5, 0.5);
    // The centre is computed once from the layer's present size, so the layer must have its final
    // size before New is called.
    const engine::Size around = layer->getContentSize();
    panel_->setPosition(around.width / 2, around.height / 2);
    layer->addChild(panel_);
    // Ties this object's lifetime to the panel node, so the listeners below can hold weak pointers
    // and still find it while the window stands.
    keepAliveWith(panel_, shared_from_this());
    const engine::NodePtr panel = panel_;
    const double centreX = g_.width / 2;

    if (!g_.background.empty()) {
        auto back = createScale9Sprite(g_.background, centreX, g_.height / 2);
        back->setContentSize(g_.width, g_.height);
        panel->addChild(back);
    }
    createSprite(g_.title, g_.titleAt.x, g_.titleAt.y, panel, g_.titleAnchor, {}, 1)
        ->setName("title");
    auto close =
        createButton(panel, "", g_.closeAt.x, g_.closeAt.y, engine::Size{50, 50}, g_.closeImage);
    close->getRoot()->setName("close_btn");
    // The listeners are held by buttons that this object owns; a strong pointer in them would form
    // a cycle. Each locks the weak one for the length of the call, so the object outlives a hook
    // that tears the window down.
    const std::weak_ptr<StarUpPanel> weak = weak_from_this();
    close->addTouchEventListener([weak](engine::Button*, CustomButton::TouchType t) {
        const auto self = weak.lock();
        if (self && t == CustomButton::TouchType::ENDED && self->hooks_.close) self->hooks_.close();
    });

    if (!g_.namePlate.empty()) createImage(panel, g_.namePlate, centreX, g_.nameY);
    rideName = createImage(panel, "", centreX, g_.nameY);
    rideName->setName("rideName");

    createImage(panel, g_.iconFrame, g_.iconAt.x, g_.iconAt.y)->setName("icon_frame");
    horse_icon = createImage(panel, "", g_.iconAt.x, g_.iconAt.y);
    horse_icon->setName("horse_icon");
    effect = createEffectSpine(kEffectName, g_.iconAt, {0.5, 0.5}, true);
    effect->setName("effect");
    effect->setVisible(false);
    panel->addChild(effect, g_.effectZ);

    // The caption is lowered by half its font size, 11, to line up with the star text, which is
    // anchored at its vertical middle on starAt.y. The power gain is lowered by 12 for the same
    // reason.
    createLabel2(kTextSize, kStarCaption, {}, g_.starAt.x, g_.starAt.y - kTextSize / 2,
                 "当前星级:", panel);
    cur_star =
        createRichLabel(kTextSize, kStarColour, {0, 0.5}, {g_.starAt.x + kStarGap, g_.starAt.y});
    cur_star->setName("cur_star");
    panel->addChild(cur_star);

    power_image = createImage(panel, PathTool::getTxtRes("zhandouli"), g_.powerAt.x, g_.powerAt.y);
    power_image->setName("power_image");
    const engine::Size glyph = getNumberSize(kPowerDigits);
    power_value =
        createTextAtlas(PathTool::getNumberRes(kPowerDigits), static_cast<int>(glyph.width),
                        static_cast<int>(glyph.height), engine::Vec2{0, 0.5},
                        g_.powerAt.x + kDigitsGap, g_.powerAt.y, panel);
    power_value->setName("power_value");
    zhanli_arrow = upArrow(panel, g_.gainArrowX, g_.powerAt.y);
    zhanli_arrow->setName("zhanli_arrow");
    zhanli_up = createLabel2(kGainSize, kGain, {}, g_.gainArrowX + kGainGap,
                             g_.powerAt.y - kGainSize / 2, "0", panel);
    zhanli_up->setName("zhanli_up");

    cur_attr_title = createLabel2(kTextSize, kHeading, {}, g_.curX, g_.headingY, "当前属性", panel);
    cur_attr_title->setName("cur_attr_title");
    next_attr_title =
        createLabel2(kTextSize, kHeading, {}, g_.nextX, g_.headingY, "下星级属性", panel);
    next_attr_title->setName("next_attr_title");
    cur_attr = engine::Node::create();
    cur_attr->setName("cur_attr");
    panel->addChild(cur_attr);
    next_attr = engine::Node::create();
    next_attr->setName("next_attr");
    panel->addChild(next_attr);
    // Gives the attribute nodes their first position. It must come after the titles, columns,
    // power parts and gain parts are made, since it uses them all.
    layoutColumns(true);

    for (const double x : {centreX - kLineGap, centreX + kLineGap})
        createImage(panel, PathTool::getCommonRes("line"), x, g_.costHeadingY + kTextSize / 2);
    createLabel2(kTextSize, kHeading, {}, centreX - kCostHeadingW / 2, g_.costHeadingY, "升星消耗",
                 panel);
    max_level = createLabel2(kGainSize, kGain, {}, centreX - kMaxLevelW / 2, g_.maxLevelY,
                             "您已经达到最高星级", panel);
    max_level->setName("max_level");
    max_level->setVisible(false);

    // One parent for the item cell, bar and button, so show switches the whole cost block with a
    // single visibility flag. Their positions count from costY, not from the panel's bottom: barY
    // 40 with costY 100 stands at 140.
    cost_layout = engine::Widget::create();
    cost_layout->setName("cost_layout");
    cost_layout->setContentSize(g_.width, g_.costH);
    // Placed by its corner: a widget hangs from its centre unless told.
    cost_layout->setAnchorPoint(0, 0);
    cost_layout->setPosition(0, g_.costY);
    panel->addChild(cost_layout);
    cost_layout->setVisible(false);
    const engine::NodePtr cost = cost_layout;
    item = GoodsItem::New(cost);
    item->getRootWnd()->setName("item");
    item->getRootWnd()->setPosition(g_.itemAt.x, g_.itemAt.y);
    item->setDefaultTip();
    item_name = createLabel2(kTextSize, kStarColour, {}, g_.barX, g_.barY + 30, "", cost);
    item_name->setName("item_name");
    // With barX 100 and barW 200 the bar runs from 100 to 300, so the background and the count go
    // to its middle, 200. The background is 8 larger each way, a rim of 4 on every side.
    auto barBg =
        createImage(cost, PathTool::getProgressRes("bg_loading"), g_.barX + g_.barW / 2, g_.barY);
    common::sizeImage(*barBg, {g_.barW + 8, g_.barH + 8});
    progress = engine::LoadingBar::create(PathTool::getProgressRes("bg_loading1"), 0);
    progress->setName("progress");
    common::sizeBar(*progress, {g_.barW, g_.barH});
    progress->setAnchorPoint(0, 0.5);
    progress->setPosition(g_.barX, g_.barY);
    cost->addChild(progress);
    // The qualifier is needed: inside this class a plain createLabel finds the member that makes a
    // name and value pair, not the factory function.
    itemNum = common::createLabel(18, config::ConfigColor::labelColor(5), {}, g_.barX + g_.barW / 2,
                                  g_.barY, "0/0", cost, 2, {0.5, 0.5});
    itemNum->setName("itemNum");
    btn_add_star =
        createButton(cost, "升星", g_.buttonAt.x, g_.buttonAt.y, engine::Size{kButtonW, kButtonH},
                     PathTool::getBtnRes("btn30_unselect"), kButtonFont);
    btn_add_star->getRoot()->setName("btn_add_star");
    btn_add_star->addTouchEventListener([weak](engine::Button*, CustomButton::TouchType t) {
        const auto self = weak.lock();
        if (!self || t != CustomButton::TouchType::ENDED) return;
        runMethod({self, self->hooks_.close}, "StarUpPanel.pressStar",
                  [&self] { self->pressStar(); });
    });
}

// Switches between current-beside-next and the current column alone at the top star. Alone, the
// power image moves to width / 2 - 60, which puts the first digit on the panel's middle: for a
// width of 600, image at 240 and digits from 300.
void StarUpPanel::layoutColumns(bool twoColumns) {
    const double curX = twoColumns ? g_.curX : g_.middleX;
    cur_attr_title->setPosition(curX, g_.headingY);
    cur_attr->setPosition(curX, g_.columnTop);
    const double powerX = twoColumns ? g_.powerAt.x : g_.width / 2 - kDigitsGap;
    power_image->setPosition(powerX, g_.powerAt.y);
    power_value->setPosition(powerX + kDigitsGap, g_.powerAt.y);
    next_attr->setPosition(g_.nextX, g_.columnTop);
    for (const engine::NodePtr& node :
         {engine::NodePtr(next_attr), engine::NodePtr(next_attr_title),
          engine::NodePtr(zhanli_arrow), engine::NodePtr(zhanli_up)})
        node->setVisible(twoColumns);
}

void StarUpPanel::playEffect() {
    if (!engine::isLive(effect)) return;
    // A replay restarts the full delay. With successes at 0 s and 2 s, the first hide left running
    // would end the second showing at 3 s; cancelled, the effect stays until 5 s.
    effect->stopActionByTag(kEffectTag);
    effect->setVisible(true);
    auto hide = engine::Sequence::create(
        {engine::DelayTime::create(kEffectSeconds), engine::Hide::create()});
    hide->setTag(kEffectTag);
    effect->runAction(hide);
}

void StarUpPanel::show(const std::string& nameImage, const std::string& icon, int64_t star,
                       const Value& rows, const Value& base) {
    if (!nameImage.empty()) updateImage(rideName, nameImage, g_.width / 2, g_.nameY);
    updateImage(horse_icon, icon, g_.iconAt.x, g_.iconAt.y);
    cur_star->setString(StringFormat("<div fontcolor=#00ff00>{0}</div><img src='{1}' />",
                                     {Value(star), Value(PathTool::getEquipRes("equip_star"))}));
    // Both closing blocks start hidden, and at most one is turned on below, so a look without rows
    // ends with neither.
    max_level->setVisible(false);
    cost_layout->setVisible(false);

    // A look without star rows shows its name, icon and star only.
    if (!rows.isTable() || rows.empty()) return;
    // A row's attributes are the star's whole amount, not a step over the star before: star 3
    // counts row 3 plus base, without rows 1 and 2. Star 0 counts base alone, even if a row 0
    // exists to carry the first cost.
    const Value current = star == 0 ? sumOf(base, Value()) : sumOf(rows[star]["attr"], base);
    const int64_t power = config::attrPower(current);
    power_value->setString(std::to_string(power));
    setCurAttr(folded(current));

    // The top star is recognised by the lack of a following row: with rows up to 5, star 5 finds
    // no row 6. The price of a raise is read from the current row, so going from 3 to 4 costs what
    // row 3 says.
    const Value next = rows[star + 1];
    if (next.isTable()) {
        layoutColumns(true);
        cost_layout->setVisible(true);
        Value lower = rows[star]["attr"];
        // Star 0 has no attributes of its own, and setNextAttr draws only as many rows as the
        // shorter list. Zeros under the next star's keys give it partners, so the first star's
        // full values appear as gains.
        if (star == 0) {
            lower = Value::table();
            if (next["attr"].isTable())
                next["attr"].forEach(
                    [&](const engine::Key& k, const Value&) { lower.set(k, Value(int64_t{0})); });
        }
        // Base goes into both powers, so their difference is the gain of the star itself: 1200 now
        // and 1350 next shows 150.
        const int64_t nextPower = config::attrPower(sumOf(next["attr"], base));
        zhanli_up->setString(std::to_string(nextPower - power));
        setNextAttr(folded(lower), folded(next["attr"]));
        // A star without a row of its own (a hole in the data) shows no cost to pay.
        updateItem(rows[star]["item_bid"].toInt(0), rows[star]["item_num"].toInt(0));
    } else {
        max_level->setVisible(true);
        layoutColumns(false);
    }
}

// The value is placed by the measured width of the name, so the name label must already hold its
// text: at x 0 a name 80 wide puts the value at 92.
std::shared_ptr<base::SizedLabel> StarUpPanel::createLabel(const engine::NodePtr& parent,
                                                           const std::string& name,
                                                           const std::string& value, double x,
                                                           double y) {
    auto title = createLabel2(kRowTextSize, kStarCaption, {}, x, y, name, parent);
    title->setName("name");
    auto label = createLabel2(kRowTextSize, kGain, {},
                              x + title->getContentSize().width + kLabelGap, y, value, parent);
    label->setName("value");
    return label;
}

namespace {

// Fills downwards, then opens a column to the right: index 7 gives 7 / 6 = 1 and 7 % 6 = 1, so
// (276, -32). The division has to stay in integers; the cast comes after it.
engine::Vec2 rowPlace(size_t i) {
    return {StarUpPanel::kColumnStep * static_cast<double>(i / StarUpPanel::kRowsPerColumn),
            -StarUpPanel::kRowStep * static_cast<double>(i % StarUpPanel::kRowsPerColumn)};
}

}  // namespace

void StarUpPanel::setCurAttr(const Value& attrs) {
    // Only the rows are replaced. The holding node stays, because layoutColumns positions it and
    // show may run many times on one panel.
    cur_attr->removeAllChildren();
    const auto rows = sortedAttrRows(attrs);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = engine::Node::create();
        row->setName("row_" + std::to_string(i));
        row->setPosition(rowPlace(i));
        cur_attr->addChild(row);
        createLabel(row, attrRowName(rows[i].key), attrNumber(rows[i].value), 0, 0);
    }
}

void StarUpPanel::setNextAttr(const Value& lower, const Value& upper) {
    next_attr->removeAllChildren();
    const auto from = sortedAttrRows(lower);
    const auto to = sortedAttrRows(upper);
    // Rows are paired by index, not by key, so both maps need the same attributes in the same
    // sorted order. Values 100 and 200 against 150 and 260 show gains of 50 and 60.
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        auto row = engine::Node::create();
        row->setName("row_" + std::to_string(i));
        row->setPosition(rowPlace(i));
        next_attr->addChild(row);
        upArrow(row, 10, 10);
        createLabel2(kRowTextSize, kGain, {}, 30, 0, attrNumber(to[i].value - from[i].value), row)
            ->setName("value");
    }
}

void StarUpPanel::updateItem(int64_t bid, int64_t num) {
    // Cleared first, so an item without a table row leaves 0 and a hidden button instead of the
    // previous look's item.
    need_item = 0;
    const Value row = config::ItemTable::get(bid);
    btn_add_star->setVisible(!row.isNil());
    if (row.isNil()) return;
    item->setData(common::plainItem(bid));
    item_name->setString(row["name"].toText());
    if (auto colour = config::ConfigColor::quality4BColor(row["quality"].toInt(0)))
        item_name->setTextColor(*colour);
    need_item = bid;
    // Without the hook nothing counts as owned. The bar's verdict is kept inverted: 3 owned of 10
    // sets show_item_source, and the next press leads to the item's sources.
    const int64_t owned = hooks_.owned ? hooks_.owned(bid) : 0;
    show_item_source = !showPiecesBar(*progress, *itemNum, owned, num);
}

void StarUpPanel::pressStar() {
    // Uses the verdict stored by the last updateItem and does not count the bag again, so the
    // feature must refresh the panel when the pieces change.
    if (show_item_source && need_item != 0) {
        showGoodsTipsWithSources(need_item);
        message(std::string("请收集更多的碎片来提星"));
        return;
    }
    if (hooks_.starUp) hooks_.starUp();
}

}  // namespace common
