/*
 * Draws the cost strip of the forge page: a title, a row of material cells with names and optional
 * prices, and the action buttons. One set of nodes serves every tab; setDataVo hides the cells,
 * lets the current tab's update method fill the ones it needs, then centres them and asks for
 * prices if something is short. The drawing helpers record shortages in shared lists while they
 * draw, so the price request has to come after the cells. Callbacks hold the view weakly and check
 * whether it was deleted, because they can fire after the page has closed.
 */
#include "game/equipforge/view/equipforge_cost_view.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_tool.h"
#include "game/equipforge/view/equipforge_cost_view_parts.h"

namespace game {

using engine::Value;
using namespace forge_cost;

namespace {

// Geometry of the strip (its parent's size unless the parent has none).
constexpr double kDefaultWidth = 680;
constexpr double kDefaultHeight = 230;
constexpr double kLineHeight = 16;
constexpr double kTitleBelowTop = 25;
constexpr double kTitleWidth = 480;
constexpr double kTitleHeight = 30;
constexpr double kTallTopShift = 20;  // level-up and recast tops are taller
constexpr double kTallTitleBelowLine = 15;
constexpr double kCellWidth = common::GoodsItem::GOODS_WIDTH;
constexpr double kCellStep = 109;
constexpr double kCellGap = 35;
constexpr double kCellY = 36;
constexpr double kNameY = 22;
constexpr double kPriceY = 2;
constexpr double kPanelX = 10;
constexpr double kPanelBelowTitle = 30;
constexpr double kButtonRightInset = 95;
constexpr double kButtonLowered = 30;
constexpr double kSaveAbove = 70;
constexpr double kLabelSize = 18;
constexpr double kMakeButtonWidth = 140;
constexpr double kMakeButtonHeight = 56;

constexpr const char* kTitleText = "所需材料";
constexpr const char* kResolveTitleText = "返还材料";
constexpr const char* kLuckyDayText = "强化吉日：强化成功率+3%";
constexpr int64_t kLuckyDayActivity = 5026;
constexpr int64_t kLuckyDayActivity2 = 95026;

// Builds node names by cell index, for example "label_" and 2 give "label_2".
std::string cellName(const char* stem, int k) {
    return std::string(stem) + std::to_string(k);
}

}  // namespace

// The default host: its kept materials come from forgeKeptMaterials, and the factory and
// constructor that take a controller both use it.
EquipForgeCostView::Host EquipForgeCostView::forgeHost() {
    Host host;
    host.getCostMatrialData = [] { return forgeKeptMaterials(); };
    return host;
}

std::shared_ptr<EquipForgeCostView> EquipForgeCostView::New(EquipForgeCtrl&,
                                                            const engine::NodePtr& parent) {
    return New(forgeHost(), parent);
}

std::shared_ptr<EquipForgeCostView> EquipForgeCostView::New(Host host,
                                                            const engine::NodePtr& parent) {
    // Events are bound here and not in the constructor, because weak_from_this is still empty
    // until make_shared has finished.
    auto view = std::make_shared<EquipForgeCostView>(Token{}, std::move(host), parent);
    view->ensureBound();
    return view;
}

EquipForgeCostView::EquipForgeCostView(Token, Host host, const engine::NodePtr& parent)
    : ctrl(std::move(host)), parent_wnd(parent), resonance_config(Value::table()) {
    // The lists become empty tables before any other work, so code that reads their size or
    // appends to them finds a table.
    resetRowLists();
    initView();
}

// A view made this way is not bound yet; the first setDataVo binds it, provided a shared_ptr owns
// it by then.
EquipForgeCostView::EquipForgeCostView(EquipForgeCtrl*, const engine::NodePtr& parent)
    : EquipForgeCostView(Token{}, forgeHost(), parent) {}

// Can be called repeatedly: it binds once, and does nothing after deletion or while no shared_ptr
// owns the view. The flag is set before registering so that a nested call cannot bind twice.
void EquipForgeCostView::ensureBound() {
    if (bound_ || deleted_ || weak_from_this().expired()) return;
    bound_ = true;
    registerEvents();
}

EquipForgeCostView::~EquipForgeCostView() {
    DeleteMe();
}

void EquipForgeCostView::initView() {
    const auto parent = parent_wnd.lock();
    engine::Size size{kDefaultWidth, kDefaultHeight};
    // The parent's size is taken only when both sides are positive; otherwise the default of 680
    // by 230 stays.
    if (parent && parent->getContentSize().width > 0 && parent->getContentSize().height > 0)
        size = parent->getContentSize();

    root_wnd = engine::Node::create();
    root_wnd->setName("equipforge_cost");
    root_wnd->setContentSize(size);
    if (parent && engine::isLive(parent)) parent->addChild(root_wnd);

    auto line = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian10"), 0, 0,
                                           engine::TextureResType::LOCAL);
    line->setContentSize({size.width, kLineHeight});
    line->setAnchorPoint(0, 1);
    line->setName("line_top_bg");
    root_wnd->addChild(line);
    line_top_bg = line;

    // root_wnd must exist by now, because createTitleTxt attaches the container to it.
    auto [container, label] = createTitleTxt(kTitleText, 0, 0);
    title_container = container;
    titleLabel = label;

    lev_notice = common::HeroTool::createRichLabel(kLabelSize, kWhite, 0, 0, 0, 0, 400);
    lev_notice->setAnchorPoint({0, 0.5});
    // Placed once, 20 to the right of the default title's text; changing the title later does not
    // move it.
    lev_notice->setPosition(label->getContentSize().width + 20, kTitleHeight / 2);
    lev_notice->setName("lev_notice");
    lev_notice->setVisible(false);
    title_container->addChild(lev_notice);

    material_panel = engine::Node::create();
    material_panel->setName("material_panel");
    material_panel->setContentSize({kPanelWidth, kPanelHeight});
    root_wnd->addChild(material_panel);

    luck_desc = common::HeroTool::createLabel(kLabelSize, kGreen, kPanelX, 0);
    luck_desc->setString(kLuckyDayText);
    luck_desc->setName("luck_desc");
    luck_desc->setVisible(false);
    root_wnd->addChild(luck_desc);

    make_btn = common::CustomButton::New(root_wnd, common::PathTool::getBtnRes("btn1"));
    make_btn->setSize(kMakeButtonWidth, kMakeButtonHeight);
    make_btn->setBtnLabel("");
    make_btn->setBtnLableColor(config::ConfigColor::labelColor(kButtonColour));
    if (make_btn->getRoot()) make_btn->getRoot()->setName("make_btn");

    // Comes last because it positions the line, title, panel and lucky day label, all of which
    // must already exist.
    adjustCostPosition();
}

// Returns the label along with its container so that the caller can change the text later without
// searching the node tree. Without a root the container is simply left unattached.
std::pair<engine::NodePtr, std::shared_ptr<base::SizedLabel>> EquipForgeCostView::createTitleTxt(
    const std::string& text, double x, double y) {
    auto container = engine::Node::create();
    container->setName("title_container");
    container->setContentSize({kTitleWidth, kTitleHeight});
    container->setAnchorPoint(0, 0.5);
    container->setPosition(x, y);
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian9"), 0, 0,
                                         engine::TextureResType::LOCAL);
    bg->setContentSize({kTitleWidth, kTitleHeight});
    bg->setAnchorPoint(0, 0);
    container->addChild(bg);
    common::createSprite(common::PathTool::getBgRes("bg_20"), 10, kTitleHeight / 2, container,
                         engine::Vec2{0, 0.5});
    auto label = common::HeroTool::createLabel(22, kWhite, 30, 0);
    label->setAnchorPoint(0, 0.5);
    label->setPosition(30, kTitleHeight / 2);
    label->setString(text);
    label->setName("titleLabel");
    container->addChild(label);
    if (root_wnd) root_wnd->addChild(container);
    return {container, label};
}

// Works downwards from the strip's top edge. At a height of 230 the line sits at 230 and the title
// at 205; on the level-up and recast tabs they move to 210 and 195. The panel then follows 30
// below the title, less its own height.
void EquipForgeCostView::adjustCostPosition() {
    if (!root_wnd) return;
    const double height = root_wnd->getContentSize().height;
    const bool tall = type == tabUpdateLev() || type == tabRecast();
    const double lineY = tall ? height - kTallTopShift : height;
    const double titleY = tall ? lineY - kTallTitleBelowLine : height - kTitleBelowTop;
    line_top_bg->setPosition(0, lineY);
    title_container->setPosition(kPanelX, titleY);
    material_panel->setPosition(kPanelX, titleY - kPanelBelowTitle - kPanelHeight);
    // Sits 24 below the panel's lower edge, but never below the strip's own bottom.
    luck_desc->setPosition(kPanelX, std::max(0.0, titleY - kPanelBelowTitle - kPanelHeight - 24));
}

// ---- cells

EquipForgeCostView::Cell& EquipForgeCostView::ensureCell(int k, bool withPrice) {
    // The index is used directly, so k has to lie between 1 and kMaxCells; the loops over cells
    // start at 1 as well.
    Cell& cell = cells_[k];
    // A cell is created on first use and then kept. Later refills only show it again and reset its
    // texts, so the click callback is added once.
    if (!cell.item) {
        cell.item = common::GoodsItem::New(material_panel);
        cell.item->setAnchorPoint(0, 0);
        if (cell.item->getRootWnd()) cell.item->getRootWnd()->setName(cellName("goods_item_", k));
        // The view owns the cell and the cell owns the callback, so a strong pointer here would
        // form a cycle and keep the view alive.
        std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
        cell.item->addCallBack([weak](const Value& vo, common::GoodsItem& item) {
            auto self = weak.lock();
            if (!self || self->deleted_) return;
            // The tab is read at the moment of the click, not when the cell was made, because the
            // same cell is reused after a tab change.
            const std::string& tab = self->type;
            if (tab == tabStrengthen())
                self->clickStrengthCellFunc(vo, item);
            else if (tab == tabUpdateLev())
                self->clickLevCellFunc(vo, item);
            else if (tab == tabResonance())
                self->clickResonanceCellFunc(vo, item);
            else if (tab == tabArtifactStrength())
                self->clickPartnerStrengthCellFunc(vo, item);
            else if (!vo.isNil())
                self->showTipsWithSources(common::itemBidOf(vo));
        });
        cell.label = common::HeroTool::createLabel(kLabelSize, kWhite, 0, 0);
        cell.label->setAnchorPoint(0.5, 0.5);
        cell.label->setName(cellName("label_", k));
        material_panel->addChild(cell.label);
    }
    // The price label exists only once some caller has asked for it. From then on it stays with
    // the cell and is hidden when withPrice is false.
    if (withPrice && !cell.price) {
        cell.price = common::HeroTool::createRichLabel(kLabelSize, kPriceColour, 0, 0);
        cell.price->setAnchorPoint({0.5, 0.5});
        cell.price->setName(cellName("price_", k));
        material_panel->addChild(cell.price);
    }
    cell.item->setVisible(true);
    cell.label->setVisible(true);
    // Clears the name and colour left from the previous use, so a caller that sets neither gets an
    // empty white label.
    cell.label->setString("");
    cell.label->setTextColor(config::ConfigColor::labelColor(kWhite));
    if (cell.price) {
        cell.price->setString("");
        cell.price->setVisible(withPrice);
    }
    // Keeps the highest index used since the last clear, whatever the drawing order; setDataVo
    // passes it on as the number of cells to centre.
    shown_cells_ = std::max(shown_cells_, k);
    return cell;
}

void EquipForgeCostView::layoutCells(int count) {
    // Centres the row: count steps of 109 less one trailing gap of 35. Three cells take 327 - 35 =
    // 292, so the first starts at half of what the panel width leaves over.
    const double first = (kPanelWidth - kCellStep * count + kCellGap) / 2;
    for (int k = 1; k <= count && k <= kMaxCells; ++k) {
        Cell& cell = cells_[k];
        // An index below the highest one may never have been drawn; its place in the row stays
        // empty.
        if (!cell.item) continue;
        const double x = first + kCellStep * (k - 1);
        cell.item->setPosition(x, kCellY);
        cell.label->setPosition(x + kCellWidth / 2, kNameY);
        if (cell.price) cell.price->setPosition({x + kCellWidth / 2, kPriceY});
    }
}

// Hides the cells without destroying them, and resets the count so that the next refill is centred
// on its own cells alone.
void EquipForgeCostView::clearGoodsItem() {
    for (int k = 1; k <= kMaxCells; ++k) {
        Cell& cell = cells_[k];
        if (cell.item) cell.item->setVisible(false);
        if (cell.label) cell.label->setVisible(false);
        if (cell.price) {
            cell.price->setString("");
            cell.price->setVisible(false);
        }
    }
    shown_cells_ = 0;
}

void EquipForgeCostView::drawItemName(int k, int64_t bid) {
    Cell& cell = cells_[k];
    if (!cell.label) return;
    const Value row = itemRow(bid);
    cell.label->setString(row["name"].toText(""));
    // A missing quality counts as 1, and a quality without a colour falls back to white.
    const auto colour = config::ConfigColor::quality4BColor(row["quality"].toInt(1));
    cell.label->setTextColor(colour.value_or(config::ConfigColor::labelColor(kWhite)));
}

void EquipForgeCostView::drawAssetCell(int k, int64_t showBid, int64_t amount, int64_t balance,
                                       bool withPrice) {
    Cell& cell = ensureCell(k, withPrice);
    cell.item->setData(common::plainItem(showBid));
    cell.item->setNum(Value(amount));
    // Red only when the amount exceeds the balance; having exactly enough stays white.
    if (cell.item->num_label)
        cell.item->num_label->setTextColor(
            config::ConfigColor::labelColor(amount > balance ? kRed : kWhite));
    drawItemName(k, showBid);
}

void EquipForgeCostView::drawCountedCell(int k, int64_t bid, int64_t need, int64_t owned,
                                         bool withPrice, bool showCount, bool countInCostList) {
    Cell& cell = ensureCell(k, withPrice);
    cell.item->setData(common::plainItem(bid));
    if (showCount) {
        // With 3 owned and 5 needed the cell reads "3/5" in red, and a shortage of 2 goes into
        // lev_less.
        cell.item->setNum(Value(common::tipsFormat("%s/%s", {Value(owned), Value(need)})));
    } else {
        cell.item->setNum(Value(""));
    }
    if (cell.item->num_label)
        cell.item->num_label->setTextColor(
            config::ConfigColor::labelColor(owned < need ? kRed : kWhite));
    drawItemName(k, bid);
    if (owned < need)
        lev_less.append(record({{"item_bid", Value(bid)}, {"count", Value(need - owned)}}));
    // The difference is stored even when nothing is missing: 7 owned and 5 needed gives -2.
    // requirePriceProtocal therefore looks for a positive number, not just for an entry.
    if (countInCostList)
        cost_goods_list.append(record({{"bid", Value(bid)}, {"num", Value(need - owned)}}));
}

// Turns a cell that may have shown an item before into a slot to be filled: the old data, images,
// marking and number go, then the add icon and the prompt appear.
void EquipForgeCostView::drawEmptyCell(int k, const std::string& prompt, bool withPrice) {
    Cell& cell = ensureCell(k, withPrice);
    cell.item->setData(Value());
    cell.item->forgetImages();
    cell.item->showArtifactJie(std::nullopt);
    cell.item->setBackgroundRes(common::PathTool::getItemRes("qualitycell1"));
    if (cell.item->item_icon) {
        common::loadSpriteTexture(cell.item->item_icon, common::PathTool::getBgRes("bg_add"),
                                  engine::TextureResType::LOCAL);
        cell.item->item_icon->setVisible(true);
    }
    cell.item->setNum(Value(""));
    cell.label->setString(prompt);
    cell.label->setTextColor(config::ConfigColor::labelColor(kWhite));
}

// The format must take the colour first and the level second, since that is the order of the
// arguments.
void EquipForgeCostView::setNotice(const char* format, int64_t level) {
    lev_notice->setString(common::tipsFormat(format, {Value(colourText(kGreen)), Value(level)}));
    lev_notice->setVisible(true);
}

void EquipForgeCostView::showTipsWithSources(int64_t bid) {
    BackPackTool::ShowTips(bid, true);
}

// Gives every listed row list its own new table; the constructor uses it, and so does a refill
// without an item.
void EquipForgeCostView::resetRowLists() {
    for (Value* list :
         {&strength_matrials, &lev_matrials, &recast_matrials, &star_matrials, &breach_matrials,
          &artifact_breach_matrials, &resonance_matrials, &lianshen_matrials,
          &hero_strength_matrials, &hero_updateLev_matrials, &hero_extends_matrials,
          &hero_resolve_matrials, &lev_less, &cost_goods_list})
        *list = Value::table();
}

int EquipForgeCostView::indexOfCell(const common::GoodsItem& cell) const {
    // Compares addresses, so only the view's own cells match. Zero means not found and cannot
    // clash with a real index, as those start at 1.
    for (int k = 1; k <= kMaxCells; ++k)
        if (cells_[k].item.get() == &cell) return k;
    return 0;
}

std::shared_ptr<common::GoodsItem> EquipForgeCostView::goodsItem(int k) const {
    // Null for an index out of range and also for a cell that has not been drawn yet.
    return k >= 1 && k <= kMaxCells ? cells_[k].item : nullptr;
}

std::shared_ptr<base::SizedLabel> EquipForgeCostView::nameLabel(int k) const {
    return k >= 1 && k <= kMaxCells ? cells_[k].label : nullptr;
}

std::shared_ptr<common::RichLabel> EquipForgeCostView::priceLabel(int k) const {
    return k >= 1 && k <= kMaxCells ? cells_[k].price : nullptr;
}

// ---- refill

void EquipForgeCostView::setDataVo(const common::GoodsVoPtr& vo,
                                   const std::optional<std::string>& tab) {
    if (deleted_) return;
    ensureBound();
    is_cooling = false;
    equip_vo = vo;
    // Without a tab argument the current tab stays, so the same tab can be refilled with fresh
    // item data.
    if (tab) type = *tab;
    // Each refill gets a new number, which requirePriceProtocal stores with its request to tie
    // that quote to this refill.
    ++refill_serial_;
    // Quotes belong to the refill that asked for them.
    gold_value.reset();
    use_coin_goods = Value::table();
    use_coupon_goods = Value::table();
    use_gold_goods = Value::table();
    allotment_ready_ = false;
    priced_ = Value();

    // Must run before the update methods, because the cells they draw raise shown_cells_ again
    // from zero.
    clearGoodsItem();
    lev_notice->setVisible(false);
    showRecastSaveBtn(false);
    luck_desc->setVisible(false);
    titleLabel->setString(kTitleText);
    const double width = root_wnd->getContentSize().width;
    const double height = root_wnd->getContentSize().height;
    // Back to mid-height on every refill; only the recast and resonance tabs lower it afterwards
    // to make room for the save button.
    make_btn->setPosition(width - kButtonRightInset, height / 2);

    if (vo) {
        const auto lower = [&] {
            make_btn->setPosition(width - kButtonRightInset, height / 2 - kButtonLowered);
        };
        const auto luckyDay = [&] {
            // Either of the two activities being open is enough to show the line.
            const bool open =
                base::FeatureLinks::call("ActionCtrl.isActOpenStatus", {Value(kLuckyDayActivity)})
                    .truthy() ||
                base::FeatureLinks::call("ActionCtrl.isActOpenStatus", {Value(kLuckyDayActivity2)})
                    .truthy();
            luck_desc->setVisible(open);
        };
        using common::GoodsVo;
        if (type == tabStrengthen()) {
            updateStrengthVo(vo);
            luckyDay();
        } else if (type == tabUpdateLev()) {
            updateEquipLevVo(vo);
        } else if (type == tabRecast()) {
            updateEquipRecastVo(vo);
            lower();
            // One cached value is enough here: a rate, a skill or a non-empty attribute list.
            const bool unsaved =
                vo->getAttrExtByCode(GoodsVo::AttrExt::extract_rate_cache) != 0 ||
                vo->getAttrExtByCode(GoodsVo::AttrExt::xilian_skill_cache) != 0 ||
                vo->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr_cache).size() > 0;
            showRecastSaveBtn(unsaved);
        } else if (type == tabQuality()) {
            updateLianShenVo(vo);
        } else if (type == tabStar()) {
            updateStarVo(vo);
        } else if (type == tabResonance()) {
            updateEquipResonanceVo(vo);
            lower();
            // Unlike recast, all three values must be positive before saving is offered.
            const bool unsaved =
                vo->getAttrExtByCode(GoodsVo::AttrExt::unsave_red_effectId) > 0 &&
                vo->getAttrExtByCode(GoodsVo::AttrExt::unsave_red_effectArgs) > 0 &&
                vo->getAttrExtByCode(GoodsVo::AttrExt::unsave_red_prefixId) > 0;
            showRecastSaveBtn(unsaved);
        } else if (type == tabBreach()) {
            updateBreachVo(vo);
        } else if (type == tabArtifactBreach()) {
            updateArtifactBreachVo(vo);
        } else if (type == tabArtifactUpdateLev()) {
            updatePartnerUpdateLev(vo);
        } else if (type == tabArtifactStrength()) {
            updatePartnerStrength(vo);
            luckyDay();
        } else if (type == tabArtifactExtends()) {
            updatePartnerExtendVo(vo);
        } else if (type == tabArtifactResolve()) {
            titleLabel->setString(kResolveTitleText);
            updatePartnerResolve(vo);
        }
    } else {
        // Without an item no update method runs, so the lists are emptied here; the cells were
        // already hidden above.
        resetRowLists();
    }
    // The number of cells is known only after the tab's update method has run. With no cells drawn
    // it is 0 and nothing moves.
    layoutCells(shown_cells_);

    showBtnLabel();
    showDownLevAlert();
    requirePriceProtocal();
    adjustCostPosition();
    analyseGuide();
}

void EquipForgeCostView::showDownLevAlert() {
    if (!equip_vo) return;
    const Value row = itemRow(equip_vo->bid);
    if (!row.isTable()) return;
    const auto floor = levelFloor(type);
    // Stops when the tab has no level floor or the item meets it; an item exactly at the floor
    // gets no alert.
    if (!floor || row["lev"].toInt(0) >= floor->first) return;
    const std::string text =
        common::tipsFormat("装备达到<div fontcolor=%s>%s级</div>方可%s装备，请先升级装备？",
                           {Value(colourText(kGreen)), Value(floor->first), Value(floor->second)});
    // Copied by value so that the confirm button opens the item this alert was about, even if the
    // view shows another one by then.
    const int64_t id = equip_vo->id;
    common::CommonAlert::showLeftApply(
        text, std::nullopt, [id](common::CommonAlert&) { openForge(tabUpdateLev(), id); },
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

// Needs cost_goods_list as the update method left it. The listed tabs never ask for prices, and
// partner strengthening asks only when the item's hero_bid is positive.
void EquipForgeCostView::requirePriceProtocal() {
    if (!equip_vo || cost_goods_list.size() == 0) return;
    if (type == tabBreach() || type == tabArtifactUpdateLev() || type == tabArtifactExtends() ||
        type == tabArtifactResolve() || type == tabArtifactBreach())
        return;
    if (type == tabArtifactStrength() && equip_vo->hero_bid <= 0) return;
    bool anyShort = false;
    Value ids = Value::table();
    for (const Value& entry : cost_goods_list.elements()) {
        if (entry["num"].toInt(0) > 0) anyShort = true;
        // Every listed id is collected, not only the missing ones: entries with -2 and 3 lead to
        // one request for both, while -2 and 0 lead to none.
        ids.append(record({{"id", entry["bid"]}}));
    }
    if (!anyShort) return;
    // Cleared before sending, so a request that returns no ticket leaves no earlier one standing
    // as the current one.
    price_asked_.reset();
    if (const auto ticket = sendPriceQuote(ids))
        price_asked_ = Asked{*ticket, refill_serial_, type, equip_vo->id};
}

// ---- save button, pulse, visibility

void EquipForgeCostView::showRecastSaveBtn(bool show) {
    // Hiding never creates the button; it is built the first time it has to be shown.
    if (!show) {
        if (recast_btn) recast_btn->setVisible(false);
        return;
    }
    if (!recast_btn) {
        recast_btn = common::CustomButton::New(root_wnd, common::PathTool::getBtnRes("btn2"));
        recast_btn->setSize(kMakeButtonWidth, kMakeButtonHeight);
        recast_btn->setBtnLabel("保存");
        recast_btn->setBtnLableColor(config::ConfigColor::labelColor(kButtonColour));
        if (recast_btn->getRoot()) recast_btn->getRoot()->setName("recast_btn");
        std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
        recast_btn->addTouchEventListener(
            [weak](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                auto self = weak.lock();
                if (!self || self->deleted_ || !self->equip_vo) return;
                // One button serves both tabs, so the tab at the moment of the touch decides which
                // save request goes out.
                if (self->type == tabRecast())
                    sendSaveRecast(BackPackConst::Bag_Code::ROLE_EQUIP, self->equip_vo->id);
                else if (self->type == tabResonance())
                    sendSaveResonance(self->equip_vo->id);
            });
    }
    const double width = root_wnd->getContentSize().width;
    const double height = root_wnd->getContentSize().height;
    // The save button sits 70 above the lowered make button: at a height of 230 that is 155
    // against 85, which leaves 14 between two buttons of height 56.
    recast_btn->setPosition(width - kButtonRightInset, height / 2 - kButtonLowered + kSaveAbove);
    recast_btn->setVisible(true);
}

void EquipForgeCostView::playEffect(common::GoodsItem& cell, bool silent) {
    auto icon = cell.item_icon;
    if (!engine::isLive(icon)) return;
    // The icon jumps to 1.4, shrinks to 0.7 in 0.15 seconds and settles at 1 in another 0.2.
    // Unless silent, the effect starts at the smallest point.
    icon->setScale(1.4);
    std::vector<engine::FiniteActionPtr> steps;
    steps.push_back(engine::ScaleTo::create(0.15, 0.7));
    if (!silent) {
        const engine::NodePtr host = cell.getRootWnd();
        const engine::Vec2 at = icon->getPosition();
        steps.push_back(engine::CallFunc::create([host, at] {
            // Checked again because this runs later, when the cell may already have been removed.
            if (engine::isLive(host)) common::playEffectOnce("E60510", at.x, at.y, host);
        }));
    }
    steps.push_back(engine::ScaleTo::create(0.2, 1));
    icon->runAction(engine::Sequence::create(std::move(steps)));
}

void EquipForgeCostView::analyseGuide() {
    // Only the strengthening tab reports to the guide, and only with an item and a button node to
    // hand over.
    if (!equip_vo || type != tabStrengthen() || !make_btn || !make_btn->getRoot()) return;
    base::FeatureLinks::call(
        "GuiderCtrl.analyseStrengthBtnRoll",
        {Value(equip_vo->id), Value::object(make_btn->getRoot()->shared_from_this())});
}

void EquipForgeCostView::setVisible(bool visible) {
    if (root_wnd) root_wnd->setVisible(visible);
}

bool EquipForgeCostView::isVisible() const {
    return root_wnd && root_wnd->isVisible();
}

engine::Size EquipForgeCostView::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

bool EquipForgeCostView::isStrength() const {
    return type == tabStrengthen();
}

// Runs once, whether called directly or by the destructor. The flag is set first, so callbacks
// arriving during teardown return early and ensureBound cannot bind again.
void EquipForgeCostView::DeleteMe() {
    if (deleted_) return;
    deleted_ = true;
    is_cooling = false;
    auto& bus = services::GlobalEvent::getInstance();
    if (get_gold_evt) bus.UnBind(get_gold_evt);
    if (get_goods_price) bus.UnBind(get_goods_price);
    get_gold_evt = get_goods_price = 0;
    for (const auto handle : make_events_)
        bus.UnBind(handle);
    make_events_.clear();
    shortfall_.reset();
    for (Cell& cell : cells_) {
        if (cell.item) cell.item->DeleteMe();
        // Resetting the slot also drops the view's references to its labels, so the getters return
        // null from here on.
        cell = Cell{};
    }
    if (make_btn) make_btn->DeleteMe();
    if (recast_btn) recast_btn->DeleteMe();
    // Comes after the cells and buttons have been told to clean up, because removing the root
    // takes the whole strip off its parent.
    if (root_wnd && engine::isLive(root_wnd)) root_wnd->removeFromParent();
}

}  // namespace game
