/*
 * Draws the cost strip of the equipment tabs and turns a touch of its button into a server
 * request. A fill reads the price row for the shown item and tab, lays out the cells, and records
 * in lev_less what the main bag lacks; the button label, the gold quote and the unit prices all
 * follow from that list. Answers arrive as global events and count when their ticket matches the
 * latest request. A touch runs the rule check, then makeBuy either sends at once or first asks the
 * player to confirm the quoted gold. A quote holds for one item, tab and shortfall, so a change of
 * these voids it.
 */
#include "game/equip/ui/equip_cost_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_view_parts.h"
#include "game/game_events.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
namespace Bag = BackPackConst::Bag_Code;

using equip_view::kCoin;
constexpr int64_t kGold = 1;
// Item id whose table name captions the coin cell; the cell itself is filled with kCoin.
constexpr int64_t kCoinNameItem = 36090;
constexpr int64_t kGuideStone = 36003;
constexpr int64_t kQuoteFreeLev = 28;  // below it the strengthen tab asks no quote
// Role level below which the strengthen tab may hand its first material cell to the guide.
constexpr int64_t kGuideLev = 45;
constexpr double kRowWidth = 500;
// Cell centres lie kCellWidth + kCellGap = 109 apart in the level-up and strengthen rows; the wash
// and quality row uses a gap of 20 instead.
constexpr double kCellWidth = 74;
constexpr double kCellGap = 35;
constexpr double kRowY = 110;
constexpr double kRowCentreX = 270;
constexpr double kMakeRight = 180;  // the make button's left edge, from the strip's right edge
// Seconds for which the button refuses a further touch.
constexpr double kCoolDown = 0.3;
// A tap refused before its price was quoted, and one on a question whose shortfall changed.
constexpr const char* kNotQuoted = ShortfallQuote::kNotQuoted;
constexpr const char* kCountChanged = ShortfallQuote::kMaterialChanged;
constexpr const char* kItemChanged = ShortfallQuote::kItemChanged;
// Count colours: level-up, strengthen and refine; wash and lianshen.
constexpr int64_t kEnough = 5, kShort = 165, kEnough2 = 302, kShort2 = 311;

int64_t roleLev() {
    return common::GameData::getInstance().getRoleVo()["lev"].toInt(0);
}
int64_t roleCoin() {
    return common::GameData::getInstance().getRoleVo()["coin"].toInt(0);
}
// Counts the main bag alone. onBagChanged ignores the other bags for this reason, so a count that
// took in another bag would need that filter widened too.
int64_t held(int64_t bid) {
    return BackPackCtrl::getInstance().getData().getPackItemNumByBid(Bag::BACKPACK, bid);
}
// The level of the item's table row, which is separate from its strengthen, refine and lianshen
// levels.
int64_t itemLevOf(const GoodsVo& vo) {
    return config::ItemTable::get(vo.bid)["lev"].toInt(0);
}

// A material slot of a cost row: [item id, count], or a map by equipment type of such pairs.
std::optional<std::pair<int64_t, int64_t>> slotMaterial(const Value& list, int64_t equipType) {
    // A number at index 1 marks the list as the pair itself; otherwise the equipment type picks
    // the pair. With [501, 3] the result is (501, 3) for every type; with {4: [501, 3]} type 4
    // gives (501, 3) and type 5 gives nothing, so the slot is left out of the row.
    Value pair = list;
    if (!list[1].isNumber()) pair = list[equipType];
    if (!pair[1].isNumber() || !pair[2].isNumber()) return std::nullopt;
    return std::make_pair(pair[1].toInt(), pair[2].toInt());
}

// The career of the wearer: the role's own, or the partner's design career.
int64_t wearerCareer(const GoodsVo& vo) {
    // hero_bid 0 means that the role wears the item. Otherwise hero_bid finds the partner, and the
    // bid inside that partner's record is what keys PartnerBase; the two ids are not
    // interchangeable.
    if (vo.hero_bid == 0) return RoleCtrl::getInstance().getSelfRoleVo()["career"].toInt(0);
    const Value partner = HeroEquipCtrl::getInstance().getPartnerById(vo.hero_bid);
    return base::Config::get("PartnerBase")[partner["bid"].toInt(0)]["career"].toInt(0);
}

}  // namespace

// Construction takes two steps because build calls weak_from_this, which yields an empty pointer
// until a shared_ptr owns the object. Creating the view by its constructor alone leaves it without
// widgets or event bindings.
std::shared_ptr<EquipCostView> EquipCostView::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                  const std::string& tab) {
    auto view = std::make_shared<EquipCostView>(ctrl, parent, tab);
    view->build();
    return view;
}

EquipCostView::EquipCostView(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), type(tab), parent_wnd(parent) {}

// DeleteMe may have run already; it empties what it releases, so this second run finds nothing
// left to do.
EquipCostView::~EquipCostView() {
    DeleteMe();
}

// Creates the parts that the tabs share and binds the events. The make button, the success labels
// and the refine widgets are made later by the first fill that needs them, so other methods test
// those for null.
void EquipCostView::build() {
    const engine::NodePtr parent = parent_wnd.lock();
    // Without a live parent the strip still gets a usable size and is kept by root_wnd alone,
    // attached to nothing.
    const engine::Size size =
        engine::isLive(parent) ? parent->getContentSize() : engine::Size{723, 253};
    root_wnd = engine::Widget::create();
    root_wnd->setName("equip_cost_view");
    root_wnd->setContentSize(size);
    root_wnd->setAnchorPoint(0, 0);
    if (engine::isLive(parent)) parent->addChild(root_wnd);

    auto band = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian10"));
    band->setAnchorPoint(0, 1);
    band->setContentSize({size.width, 40});
    band->setPosition(0, size.height);
    root_wnd->addChild(band);
    common::headingBar("所需材料", 246, 20, size.height - 5, root_wnd);
    lev_notice = common::createRichLabel(18, 302, {0, 0.5}, {130, size.height - 20}, 0, 0, 420);
    lev_notice->setName("lev_notice");
    lev_notice->setVisible(false);
    root_wnd->addChild(lev_notice);

    check_box =
        common::RadioButton::create(root_wnd, common::PathTool::getCommonRes("gouxuan1"),
                                    common::PathTool::getCommonRes("gouxuan"), "材料不足自动购买",
                                    {}, common::RadioButtonDir::LEFT, 20);
    check_box->setTitleColor(config::ConfigColor::labelColor(180));
    check_box->setName("check_box");
    check_box->setPosition(size.width - 60, size.height - 20);
    check_box->setVisible(false);
    check_box->addTouchEventListener(common::bindAlive(
        this, [](EquipCostView& self, engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            // The flag decides whether a shortage needs a price, so the label is worked out again
            // at once; switching it on with something short sends a new quote request.
            self.auto_buy = !self.auto_buy;
            self.check_box->setSelected(self.auto_buy);
            self.showBtnLabel();
        }));

    material_panel = engine::Widget::create();
    material_panel->setName("material_panel");
    material_panel->setContentSize(kRowWidth, 150);
    material_panel->setAnchorPoint(0.5, 0);
    // Left of the make button: a full level-up row (coin and four materials) with its captions
    // and prices ends short of it.
    material_panel->setPosition(kRowCentreX, 50);
    root_wnd->addChild(material_panel);

    goods_item_0 = common::AwardItem::New(material_panel);
    goods_item_0->getRoot()->setName("goods_item_0");
    goods_item_0->addDefaultTip();
    captions[0] = equip_view::label(18, 302, "", 0, 0, material_panel, "caption_0");
    captions[0]->setAnchorPoint(0.5, 1);
    // Index 0 belongs to the coin, which has its own cell goods_item_0 and a caption but no price
    // label. Materials use 1 to 4, so loops that start at 0 must skip goods_items[0] and
    // price_labels[0].
    for (int k = 1; k <= 4; ++k) {
        goods_items[k] = common::GoodsItem::New(material_panel);
        goods_items[k]->getRootWnd()->setName("goods_item_" + std::to_string(k));
        goods_items[k]->addCallBack([](const Value& vo, common::GoodsItem&) {
            BackPackCtrl::openTipsByBid(common::itemBidOf(vo));
        });
        captions[k] =
            equip_view::label(18, 302, "", 0, 0, material_panel, "caption_" + std::to_string(k));
        captions[k]->setAnchorPoint(0.5, 1);
        price_labels[k] = common::createRichLabel(18, 301, {0.5, 1}, {0, 0}, 0, 0, 200);
        price_labels[k]->setName("price_" + std::to_string(k));
        price_labels[k]->setVisible(false);
        material_panel->addChild(price_labels[k]);
    }
    hideCells();

    lev_less.clear();
    auto& events = services::GlobalEvent::getInstance();
    // The handles are kept so that DeleteMe can unbind them. Washing, refining and quality do not
    // recount here; they rely on onBagChanged.
    events_.push_back(events.Bind(BackPackEvent::BUY_BACKPACK_GOODS,
                                  common::bindAlive(this, [](EquipCostView& self) {
                                      if (self.type == EQUIP_OPEN_TYPE::UPDATE_LEV ||
                                          self.type == EQUIP_OPEN_TYPE::STRENGTHEN)
                                          self.updateItemNum();
                                  })));
    // The bag changes under the strip (a push, the bags a relogin brings again), and a question
    // whose shortfall changed comes again at the new price.
    const std::weak_ptr<EquipCostView> weak = weak_from_this();
    // The strip owns this helper, so the hooks get a weak pointer back; a shared one would form a
    // cycle and neither object would be freed.
    shortfall_ = ShortfallQuote::New(
        ShortfallQuote::hooksOf(weak, &EquipCostView::onBagChanged, &EquipCostView::requote,
                                &EquipCostView::makeBuy, &EquipCostView::whyChanged, kItemChanged));
    events_.push_back(events.Bind(EquipEvents::EQUIP_GOLD_MATRIAL,
                                  common::bindAlive(this, &EquipCostView::onGoldQuote)));
    events_.push_back(events.Bind(EquipEvents::GET_GOODS_PRICE,
                                  common::bindAlive(this, &EquipCostView::onPrice)));
}

// Clears the row before a fill, which then shows what it uses. The refine widgets may not exist
// yet, hence the null tests. Setting cell_count_ to 0 also stops updateItemNum from writing into
// cells that the next fill has not laid out.
void EquipCostView::hideCells() {
    if (goods_item_0) goods_item_0->setVisible(false);
    for (int k = 0; k <= 4; ++k) {
        if (k > 0 && goods_items[k]) goods_items[k]->setVisible(false);
        if (captions[k]) captions[k]->setVisible(false);
        if (k > 0 && price_labels[k]) price_labels[k]->setVisible(false);
    }
    if (stone_item) stone_item->setVisible(false);
    if (stone_num) stone_num->setVisible(false);
    if (coin_cost_label) coin_cost_label->setVisible(false);
    common::doSetVisible(coin_icon, false);
    cell_count_ = 0;
}

// Switches the strip to an item and, if given, a tab, then refills it. The order matters: the old
// question and quote are dropped first, the fill then rebuilds the shortfall, and the label, guide
// and price requests read it last. A null item leaves an empty row, since the fills return early.
void EquipCostView::setDataVo(const common::GoodsVoPtr& item,
                              const std::optional<std::string>& tab) {
    // A question asked again belongs to the item and tab it was asked on.
    if ((item != equip_vo || (tab && *tab != type)) && shortfall_) shortfall_->cancelAgain();
    // Assigned after the test above, which compares the old tab and item with the new ones, and
    // before the quote test below, which needs the new tab.
    if (tab) type = *tab;
    equip_vo = item;
    if (!engine::isLive(root_wnd)) return;
    // A quote belongs to the item and tab it was asked for.
    if (quote_ && (!item || quote_->item_id != item->id || quote_->tab != type)) quote_.reset();
    hideCells();

    const engine::Size size = root_wnd->getContentSize();
    // The success labels are made on the first strengthen fill and kept. equipLevCost writes
    // success_label without a null test, so this block has to run before it.
    if (type == EQUIP_OPEN_TYPE::STRENGTHEN) {
        if (!success_title) {
            success_title = equip_view::label(18, 302, "成功率：", size.width - 260, 30, root_wnd,
                                              "success_title");
            success_label = equip_view::label(18, 309, "", 0, 30, root_wnd, "success_label");
            common::appendToTarget(success_title, success_label);
        }
        success_title->setVisible(true);
        success_label->setVisible(true);
    } else if (type != EQUIP_OPEN_TYPE::REFINE && success_title) {
        success_title->setVisible(false);
        success_label->setVisible(false);
    }
    // Made once and kept for later fills. The label starts empty and is written by showBtnLabel
    // or, when a price is needed, by the quote's answer.
    if (!make_btn) {
        make_btn = common::createButton2(common::PathTool::getBtnRes("btn1"), root_wnd, 174, 56, 24,
                                         304, "", size.width - kMakeRight, 60);
        make_btn->getRoot()->setName("make_btn");
        make_btn->addTouchEventListener(common::bindAlive(
            this, [](EquipCostView& self, engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                if (self.is_cooling) {
                    common::message2("少侠稍事休息，操作太过频繁");
                } else {
                    // Raised before the touch is handled, so a second touch within the pause gets
                    // the message and does not send the operation twice.
                    self.is_cooling = true;
                    self.onMakeBtnTouch();
                }
                if (self.make_btn && self.make_btn->getButton()) {
                    const engine::NodePtr node = self.make_btn->getButton()->shared_from_this();
                    // The release goes through bindAlive because the strip may be gone when the
                    // delay of 0.3 seconds ends.
                    common::delayRun(
                        node, kCoolDown,
                        common::bindAlive(&self, [](EquipCostView& v) { v.is_cooling = false; }));
                }
            }));
    }
    // Reset on every fill, so a choice made in the check box lasts until the next one. It has to
    // be set before showBtnLabel, which reads it to decide whether to ask for a quote.
    auto_buy = type != EQUIP_OPEN_TYPE::QUALITY;
    check_box->setSelected(auto_buy);

    lev_notice->setVisible(false);
    if (type == EQUIP_OPEN_TYPE::UPDATE_LEV || type == EQUIP_OPEN_TYPE::STRENGTHEN) {
        equipLevCost();
    } else if (type == EQUIP_OPEN_TYPE::REFINE) {
        equipRefineUpdate();
    } else if (type == EQUIP_OPEN_TYPE::XI_LIAN || type == EQUIP_OPEN_TYPE::QUALITY) {
        equipUpdateStar();
    }
    // These three calls use what the fill has just counted: showBtnLabel prices lev_less in gold,
    // analyseNovice looks at its first entry, and requirePriceProtocal sends the ids in
    // cost_goods_list. Called before the fill, they would work on the previous item.
    showBtnLabel();
    analyseNovice();
    requirePriceProtocal();
}

// Shows the coin cost at the given centre, coloured by whether the role can pay it. Missing coin
// is not entered in lev_less, so the gold quote covers materials alone and a coin shortage is
// refused by the rule check.
void EquipCostView::placeCoin(int64_t coin, double x) {
    goods_item_0->setData(kCoin, coin);
    goods_item_0->setNumLabelColor(
        config::ConfigColor::labelColor(roleCoin() >= coin ? kEnough2 : kShort2));
    goods_item_0->setAnchorPoint(0.5, 0.5);
    goods_item_0->setPosition(x, kRowY);
    goods_item_0->setVisible(true);
    captions[0]->setString(config::ItemTable::get(kCoinNameItem)["name"].toText());
    captions[0]->setPosition(x, kRowY - 45);
    captions[0]->setVisible(true);
}

// Fills material cell k, from 1 to 4, around centre x. The caption hangs from y 65 and the price
// from y 40, under a cell centred at 110. The price label is placed here but not shown, since its
// text comes with onPrice; the callers write the count.
void EquipCostView::placeMaterial(int k, int64_t bid, double x) {
    const auto& cell = goods_items[static_cast<size_t>(k)];
    const auto& caption = captions[static_cast<size_t>(k)];
    cell->setData(common::plainItem(bid));
    cell->setAnchorPoint(0.5, 0.5);
    cell->setPosition(x, kRowY);
    cell->setVisible(true);
    const Value row = config::ItemTable::get(bid);
    caption->setString(row["name"].toText());
    equip_view::setQualityColor(caption, row["quality"].toInt(1));
    caption->setPosition(x, kRowY - 45);
    caption->setVisible(true);
    price_labels[static_cast<size_t>(k)]->setPosition(x, kRowY - 70);
}

// Fills the row for level-up and strengthen. It also runs again from onMakeBtnTouch, without
// hideCells before it, so it must stay repeatable on a row that is already showing.
void EquipCostView::equipLevCost() {
    // A fill that lays out no cells must not leave the previous item's shortfall behind.
    lev_less.clear();
    cost_goods_list.clear();
    has_cost_list = true;
    if (!equip_vo) return;
    const bool levUp = type == EQUIP_OPEN_TYPE::UPDATE_LEV;
    const equip_view::Preview next = equip_view::preview(type, equip_vo);
    const Value row = config::ItemTable::get(equip_vo->bid);
    const int64_t equipType = row["type"].toInt(0);
    Value cost;
    if (levUp) {
        const GoodsVo* nextVo = GoodsVo::of(next.result);
        // A level-up is priced by the item it leads to: the next item's type and level choose the
        // row. When the preview holds no item, the current type and level are used.
        const int64_t nextLev = nextVo ? itemLevOf(*nextVo) : row["lev"].toInt(0);
        cost = config::EquipRuleTables::levUpCost(nextVo ? nextVo->getType() : equipType, nextLev);
        // The preview can hold an item the role is still too low for. With role level 38 and a
        // next item of level 40, the notice names 40 and the row is still filled.
        if (nextVo && roleLev() < nextLev) {
            lev_notice->setString(common::StringFormat(
                "（角色达到<div fontcolor={0}>{1}级</div>可升级装备！）",
                {Value(config::ConfigColor::tranformC3bTostr(310)), Value(nextLev)}));
            lev_notice->setVisible(true);
        }
    } else {
        cost = config::EquipRuleTables::intensifyBand(row["lev"].toInt(0));
    }
    // Stops before any cell is laid out. The shortfall was cleared above, so nothing is quoted for
    // an item that has no cost to show.
    if (next.isCode(EquipCalculate_const::LEV_DOWN) || !cost.isTable()) return;

    // Slots from the highest down; slot 3 of the level-up is by the wearer's career.
    std::vector<std::pair<int64_t, int64_t>> materials;
    // Level-up reads slots 4 to 1, strengthen 2 and 1. A slot without a pair is skipped and the
    // row closes up: if only slots 4 and 2 are filled, they become cells 1 and 2, so a cell's
    // index is not its slot number.
    for (int slot = levUp ? 4 : 2; slot >= 1; --slot) {
        Value list = cost["item_list_" + std::to_string(slot)];
        if (slot == 3) {
            list = config::EquipRuleTables::levUpCareerItem(
                cost, wearerCareer(*equip_vo), config::EquipRuleTables::CareerRead::Prefix);
        }
        if (auto m = slotMaterial(list, equipType)) materials.push_back(*m);
    }

    // Centres the coin and the materials as one row. Two materials make three cells: 3 * 74 + 2 *
    // 35 = 292, so the first centre is (500 - 292) / 2 + 37 = 141 and the next are 250 and 359.
    // Four materials make 510, which passes the panel by 5 on both sides.
    const int cells = 1 + static_cast<int>(materials.size());
    const double width = cells * kCellWidth + (cells - 1) * kCellGap;
    double x = (kRowWidth - width) / 2 + kCellWidth / 2;
    placeCoin(next.isRecord() ? cost["coin"].toInt(0) : 0, x);

    if (!levUp) {
        // The chance is that of the next strengthen level and is stored in tenths of a percent:
        // 855 becomes 85.5. Without the cast the integer division would drop the half and give 85.
        const double rate = static_cast<double>(config::EquipRuleTables::intensifyRate(
                                equip_vo->intensify_lev + 1)) /
                            10;
        success_label->setString(common::StringFormat("{0}", {Value(rate)}) + "%");
    }
    for (size_t i = 0; i < materials.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        x += kCellWidth + kCellGap;
        placeMaterial(k, materials[i].first, x);
    }
    // Kept so that updateItemNum can recount after a bag change without a new preview or table
    // lookup. They must be set before the call below, which returns at once while cell_count_ is
    // 0.
    cell_count_ = static_cast<int>(materials.size());
    needs_ = materials;
    next_is_record_ = next.isRecord();
    updateItemNum();
}

// Recounts the laid-out cells against the bag. Needing 5 and holding 3 shows "3/5" in the short
// colour and adds a shortage of 2; holding 7 adds none and records -2 in cost_goods_list. No quote
// is asked here: an old one stops matching once lev_less differs.
void EquipCostView::updateItemNum() {
    if (!equip_vo || cell_count_ == 0) return;
    if (type != EQUIP_OPEN_TYPE::UPDATE_LEV && type != EQUIP_OPEN_TYPE::STRENGTHEN) return;
    lev_less.clear();
    cost_goods_list.clear();
    for (int k = 1; k <= cell_count_ && k <= static_cast<int>(needs_.size()); ++k) {
        const auto [bid, need] = needs_[static_cast<size_t>(k - 1)];
        const int64_t have = held(bid);
        if (need > have) lev_less.push_back({bid, need - have});
        goods_items[k]->setNum(
            next_is_record_ ? Value(std::to_string(have) + "/" + std::to_string(need)) : Value(""));
        goods_items[k]->setNumLabelFontType({}, need <= have ? kEnough : kShort);
        // Added even when nothing is missing, because onPrice takes an entry's position as its
        // cell number. Leaving out a covered material would shift later prices onto the wrong
        // cells.
        cost_goods_list.push_back({bid, need - have});
    }
}

// Fills the two-cell row, coin and one material, for the wash and quality tabs. needs_ is cleared
// first, so an early return leaves recount nothing to compare.
void EquipCostView::equipUpdateStar() {
    lev_less.clear();
    cost_goods_list.clear();
    needs_.clear();
    has_cost_list = true;
    if (!equip_vo) return;
    const int64_t itemLev = itemLevOf(*equip_vo);
    Value cost;
    if (type == EQUIP_OPEN_TYPE::XI_LIAN) {
        const int64_t opens = config::EquipRuleTables::miscConstant("xilian_srv").toInt(0);
        // Below the opening level the cost stays unset, and the fill ends with an empty row and no
        // shortfall.
        if (itemLev >= opens) cost = config::EquipRuleTables::refineCost(itemLev);
    } else {
        const equip_view::Preview next = equip_view::preview(type, equip_vo);
        const Value grades = base::Config::get("EqmGradeCost");
        // With a next item the grade cost is read at that item's lianshen level. For a result code
        // other than LEV_DOWN the current level's row is shown instead.
        if (const GoodsVo* nextVo = GoodsVo::of(next.result)) {
            cost = grades[nextVo->getAttrExtByCode(GoodsVo::AttrExt::lianshen_lev)];
        } else if (next.isCode(EquipCalculate_const::LEV_DOWN)) {
            if (make_btn) make_btn->setBtnLabel("炼神");
        } else {
            cost = grades[equip_vo->getAttrExtByCode(GoodsVo::AttrExt::lianshen_lev)];
        }
    }
    if (!cost.isTable()) return;

    // Two cells with a gap of 20: the centres are 250 - 47 = 203 and 203 + 94 = 297, which lie
    // evenly around the panel's middle at 250.
    const double x0 = kRowWidth / 2 - (kCellWidth + 20) / 2;
    placeCoin(cost["coin"].toInt(0), x0);

    const int64_t bid = cost["item_bid"].toInt(0);
    const int64_t need = cost["count"].toInt(0);
    const double x1 = x0 + kCellWidth + 20;
    placeMaterial(1, bid, x1);
    if (type == EQUIP_OPEN_TYPE::XI_LIAN) {
        // Shown at once, empty until the price answer for this fill writes it.
        price_labels[1]->setString("");
        price_labels[1]->setVisible(true);
    }

    const int64_t have = held(bid);
    if (need > have) lev_less.push_back({bid, need - have});
    needs_ = {{bid, need}};
    goods_items[1]->setNum(Value(std::to_string(have) + "/" + std::to_string(need)));
    goods_items[1]->setNumLabelFontType({}, need <= have ? kEnough2 : kShort2);
    // The wash tab alone shows a price under its material. On the quality tab the list stays
    // empty, so its price request names no ids.
    if (type == EQUIP_OPEN_TYPE::XI_LIAN) cost_goods_list.push_back({bid, need - have});
}

// Fills the refine tab, which uses its own coin line and a smaller stone cell instead of the
// shared row. cost_goods_list stays empty, so no price appears under the stone; a shortage still
// reaches lev_less and is quoted in gold.
void EquipCostView::equipRefineUpdate() {
    lev_less.clear();
    cost_goods_list.clear();
    needs_.clear();
    has_cost_list = true;
    if (!equip_vo) return;
    const int64_t colour =
        std::max<int64_t>(equip_vo->getAttrExtByCode(GoodsVo::AttrExt::refine_quality), 1);
    const int64_t step = equip_vo->getAttrExtByCode(GoodsVo::AttrExt::refine_lev);
    const equip_view::Preview next = equip_view::preview(type, equip_vo);
    const GoodsVo* nextVo = GoodsVo::of(next.result);
    const Value refine = base::Config::get("EqmRefine");
    Value cost;
    if (nextVo) {
        cost = refine[std::max<int64_t>(nextVo->getAttrExtByCode(GoodsVo::AttrExt::refine_quality),
                                        1)][nextVo->getAttrExtByCode(GoodsVo::AttrExt::refine_lev)];
    } else {
        cost = refine[colour][step];
    }
    // The refine widgets are made together on the first fill and reused, so this one test stands
    // for all of them.
    if (!coin_cost_label) {
        coin_cost_label = equip_view::label(20, 302, "", kRowWidth / 2 + 60, kRowY + 20,
                                            material_panel, "coin_cost_label");
        coin_icon = common::createSprite(common::PathTool::getItemRes("2"), 0, kRowY + 30,
                                         material_panel, engine::Vec2{0, 0.5});
        stone_item = common::GoodsItem::New(material_panel);
        stone_item->getRootWnd()->setName("stone_item");
        stone_item->setScale(0.6);
        stone_item->setAnchorPoint(0.5, 0.5);
        stone_item->setPosition(kRowWidth / 2 - 60, kRowY);
        stone_item->enableOutline(kEnough, 1);
        stone_item->addCallBack([](const Value& vo, common::GoodsItem&) {
            BackPackCtrl::openTipsByBid(common::itemBidOf(vo));
        });
        stone_num = equip_view::label(18, kEnough, "", kRowWidth / 2 - 20, kRowY - 10,
                                      material_panel, "stone_num");
    }
    coin_cost_label->setString(std::to_string(nextVo ? cost["coin"].toInt(0) : 0));
    coin_cost_label->setVisible(true);
    common::appendToTarget(coin_cost_label, coin_icon, 4, 10);
    common::doSetVisible(coin_icon, true);
    if (success_label) {
        success_label->setString(std::to_string(nextVo ? cost["rate"].toInt(0) : 0) + "%");
    }
    const int64_t bid = cost["item_bid"].toInt(0);
    // Without a stone in the cost row the cell stays hidden, as hideCells left it.
    if (bid > 0) {
        stone_item->setData(common::plainItem(bid));
        stone_item->setVisible(true);
    }
    stone_num->setVisible(true);
    // With no next stage the count is blank and both lev_less and needs_ stay empty, so no quote
    // is asked and recount sees no change.
    if (!nextVo) {
        stone_num->setString("");
        return;
    }
    const int64_t need = cost["count"].toInt(0);
    const int64_t have = held(bid);
    equip_view::setPaletteColor(stone_num, need <= have ? kEnough : kShort);
    if (need > have) lev_less.push_back({bid, need - have});
    needs_ = {{bid, need}};
    stone_num->setString(std::to_string(have) + "/" + std::to_string(need));
}

// Writes the tab's verb on the button, or an empty label for a tab not listed here. When a
// shortage has to be priced, this waits until the quote has arrived.
void EquipCostView::setVerb() {
    if (!make_btn) return;
    const char* verb = "";
    if (type == EQUIP_OPEN_TYPE::UPDATE_LEV) verb = "升级";
    if (type == EQUIP_OPEN_TYPE::STRENGTHEN) verb = "强化";
    if (type == EQUIP_OPEN_TYPE::XI_LIAN) verb = "洗练";
    if (type == EQUIP_OPEN_TYPE::QUALITY) verb = "炼神";
    make_btn->setBtnLabel(verb);
}

// Asks the gold price of the current shortfall. A copy of lev_less goes with the ticket, so the
// answer is tied to the counts it was asked for even if the bag changes before it arrives.
void EquipCostView::askQuote() {
    if (!equip_vo) return;
    // Whatever was quoted before no longer prices what is short now.
    quote_.reset();
    asked_.reset();
    // A request that did not go out gets no answer to wait for.
    if (const auto ticket = EquipCtrl::getInstance().sender_10532(Value(type), equip_vo->id))
        asked_ = Asked{*ticket, equip_vo->id, type, lev_less};
}

// Decides whether the verb can be shown now. A strengthen below the free level and a fill with
// nothing to buy write it at once; an automatic purchase asks for its price first and leaves the
// label to onGoldQuote.
void EquipCostView::showBtnLabel() {
    if (type == EQUIP_OPEN_TYPE::STRENGTHEN && roleLev() < kQuoteFreeLev) {
        if (make_btn) make_btn->setBtnLabel("强化");
        return;
    }
    if (auto_buy && !lev_less.empty()) {
        askQuote();
        return;
    }
    setVerb();
}

void EquipCostView::onGoldQuote(const services::EventArgs& args) {
    // (gold, tab asked, asset list, item id asked, ticket)
    if (args.size() < 5 || !asked_ || args[4].toInt(0) != static_cast<int64_t>(asked_->ticket))
        return;
    // Only the answer to the latest request counts, and only while its item and tab are shown.
    const Quote answered{asked_->item_id, asked_->tab, args[0].toInt(0), asked_->less};
    // Taken off before the item test, so an answer is used up even when the player has moved on,
    // and a repeat with the same ticket is ignored.
    asked_.reset();
    if (!equip_vo || equip_vo->id != answered.item_id || type != answered.tab) return;
    quote_ = answered;
    setVerb();
    // Tests that a price is present, not its size, so a quote of 0 counts too. If the shortfall
    // changed while the answer was on its way, goldValue is empty and no question is shown again.
    if (goldValue() && shortfall_) shortfall_->quoted();
}

// Gives the quoted gold while it still fits what is shown. A quote asked for 2 missing stones is
// refused once 1 is missing, though item and tab are unchanged. An empty result means no valid
// price, which callers must keep apart from a price of 0.
std::optional<int64_t> EquipCostView::goldValue() const {
    if (!quote_ || !equip_vo || quote_->item_id != equip_vo->id || quote_->tab != type ||
        quote_->less != lev_less)
        return {};
    return quote_->val;
}

void EquipCostView::onBagChanged(int64_t bag) {
    // Only the main bag holds the materials.
    if (bag != Bag::BACKPACK) return;
    recount();
}

// Brings the counts up to date after a change in the main bag. Level-up and strengthen rewrite
// their cells in place, while the other tabs refill.
void EquipCostView::recount() {
    if (!equip_vo || !engine::isLive(root_wnd)) return;
    if (type == EQUIP_OPEN_TYPE::UPDATE_LEV || type == EQUIP_OPEN_TYPE::STRENGTHEN) {
        updateItemNum();
        return;
    }
    // The other tabs count as they fill, and a fill asks its quote again: refilled when the
    // shortfall changed.
    std::vector<LessEntry> now;
    // Built in the order of needs_ and in the same form as the fills build lev_less, because the
    // vectors are compared entry by entry. Refilling without this test would send new quote and
    // price requests on every bag change.
    for (const auto& [bid, need] : needs_)
        if (const int64_t have = held(bid); need > have) now.push_back({bid, need - have});
    if (now != lev_less) setDataVo(equip_vo);
}

// Compares the item pointers, so another object for the same item id also counts as a changed
// item.
const char* EquipCostView::whyChanged() const {
    return equip_vo != question_item_ || type != question_tab_ ? kItemChanged : kCountChanged;
}

// Called when a question's shortfall no longer matches. True means that a new quote is being asked
// for and the question may return with it; false means that it belongs to another item or tab, or
// that there is nothing left to buy.
bool EquipCostView::requote() {
    if (equip_vo != question_item_ || type != question_tab_) return false;
    // Nothing short any more: the next touch of the button goes without buying.
    if (lev_less.empty() || !auto_buy) {
        setVerb();
        return false;
    }
    askQuote();
    return true;
}

// Joins the valid gold price to the goods it pays for, so that a later comparison covers both.
// Without a valid price there is no quote at all.
std::optional<PaidRequests::Quote> EquipCostView::paidQuote() const {
    const std::optional<int64_t> gold = goldValue();
    if (!gold) return std::nullopt;
    return PaidRequests::Quote{*gold, purchaseGoods()};
}

// Flattens the purchase into one list: the equipment id first, then pairs of material and missing
// count. Item 7001 lacking 2 of 501 and 1 of 502 gives 7001, 501, 2, 502, 1. The order follows
// lev_less, so equal shortfalls give equal lists.
PaidRequests::Goods EquipCostView::purchaseGoods() const {
    PaidRequests::Goods goods{equip_vo ? equip_vo->id : 0};
    for (const LessEntry& e : lev_less) {
        goods.push_back(e.item_bid);
        goods.push_back(e.count);
    }
    return goods;
}

// Tells whether the role's gold covers the shortfall. Without a valid quote the price counts as 0,
// so true does not mean that a price is known; goldValue answers that.
bool EquipCostView::checkAssetsBuy() const {
    if (lev_less.empty()) return true;
    const int64_t gold = common::GameData::getInstance().getRoleVo()["gold"].toInt(0);
    return gold >= goldValue().value_or(0);
}

// Asks for unit prices by id alone; onPrice multiplies them by the missing counts. A new ticket
// replaces the old one, so answers to earlier fills are ignored.
void EquipCostView::requirePriceProtocal() {
    if (!has_cost_list) return;
    const Value args = Value::table();
    for (const CostEntry& e : cost_goods_list) {
        const Value one = Value::table();
        one.set("id", e.bid);
        args.append(one);
    }
    price_ticket_ = EquipCtrl::getInstance().sender_10560(args);
}

void EquipCostView::onPrice(const services::EventArgs& args) {
    // (prices, ids asked, ticket): only the answer to our latest request.
    if (args.size() < 3 || !price_ticket_ ||
        args[2].toInt(0) != static_cast<int64_t>(*price_ticket_))
        return;
    price_ticket_.reset();
    const Value& list = args[0];
    // Each price is the cost entry's of its id (the server lists them from the last entry).
    std::vector<bool> priced(cost_goods_list.size(), false);
    for (const Value& price : list.elements()) {
        size_t at = 0;
        // Finds the entry by id, not by the answer's order. With entries 501 and 502 and an answer
        // that lists 502 first, the search stops at index 1 and writes label 2; 501 then goes to
        // label 1. An id that matches no open entry is skipped.
        while (at < cost_goods_list.size() &&
               (priced[at] || cost_goods_list[at].bid != price["id"].toInt(0)))
            ++at;
        if (at == cost_goods_list.size()) continue;
        priced[at] = true;
        const size_t k = at + 1;
        if (k > 4 || !price_labels[k]) continue;
        const auto& label = price_labels[k];
        const CostEntry& entry = cost_goods_list[at];
        const int64_t unit = price["num"].toInt(0);
        // Shows the price of what is missing, not of the whole need: 2 short at 30 each gives 60.
        // A material that is covered has a count of 0 or less and gets an empty text.
        if (entry.num > 0 && unit > 0) {
            const Value asset = base::Config::get("CodeToAssets")[price["type"].toInt(0)];
            label->setString(common::StringFormat(
                "<div>{0}<img src='{1}' scale=0.35 /></div>",
                {Value(unit * entry.num), Value(common::PathTool::getCommonRes(asset.toText()))}));
            label->setVisible(true);
        } else {
            label->setString("");
        }
    }
}

// Runs after each fill, once lev_less is known. The link is called with the first material's cell
// and item id when the guide applies, and without arguments otherwise.
void EquipCostView::analyseNovice() {
    if (type == EQUIP_OPEN_TYPE::STRENGTHEN && roleLev() < kGuideLev && !lev_less.empty() &&
        held(lev_less.front().item_bid) < lev_less.front().count && goods_items[1] &&
        engine::isLive(goods_items[1]->getRootWnd())) {
        base::FeatureLinks::call(
            "GuiderCtrl.analyseBuyStone",
            {Value(true),
             Value::object(std::static_pointer_cast<engine::Node>(goods_items[1]->getRootWnd())),
             Value(lev_less.front().item_bid)});
        return;
    }
    base::FeatureLinks::call("GuiderCtrl.analyseBuyStone");
}

// True on the level-up tab alone; the strengthen tab gives false.
bool EquipCostView::isStrength() const {
    return type == EQUIP_OPEN_TYPE::UPDATE_LEV;
}

// Checks the rules before anything is sent. A result that is not an integer passes straight to
// makeBuy; an integer is a refusal code, which ends in a message, a dialog or, for missing items
// that may be bought, makeBuy after all.
void EquipCostView::onMakeBtnTouch() {
    if (!equip_vo) return;
    // Recounts the strengthen cost at the moment of the touch, so that makeBuy sees the bag as it
    // is now. If the shortfall differs from the quoted one, the old price no longer applies.
    if (type == EQUIP_OPEN_TYPE::STRENGTHEN) equipLevCost();
    const equip_view::Preview check = equip_view::ruleCheck(type, equip_vo);
    const Value& result = check.result;
    if (!result.isInt()) {
        makeBuy();
        return;
    }
    namespace C = EquipCalculate_const;
    const int64_t code = result.toInt();
    auto strengthenDialog = [](const char* text, const char* levKey) {
        common::CommonAlert::showLeftApply(
            common::StringFormat(text, {config::EquipRuleTables::miscConstant(levKey)}), "取消",
            [](common::CommonAlert&) {
                EquipCtrl::getInstance().openPanelByName(Value(EQUIP_OPEN_TYPE::STRENGTHEN));
            },
            "确定");
    };
    // Captures check by reference, which holds because it is called within this method; storing it
    // for later would leave the reference dangling. The check's detail is the missing item's id,
    // and an id without a table row shows nothing.
    auto itemsLessToast = [&check] {
        const Value row = config::ItemTable::get(check.detail.toInt(0));
        if (!row.isTable()) return;
        const auto colour = config::ConfigColor::qualityColor(row["quality"].toInt(1));
        common::showRichMsg(common::StringFormat(
            "<div fontcolor={0}>{1}</div>不足！",
            {Value(colour ? config::ConfigColor::colorText(*colour) : std::string()),
             row["name"]}));
    };
    if (code == C::LEV_DOWN) {
        if (type == EQUIP_OPEN_TYPE::QUALITY) {
            strengthenDialog("炼神需{0}级以上装备，请先升级装备", "tipin_srv");
        } else if (type == EQUIP_OPEN_TYPE::XI_LIAN) {
            strengthenDialog("洗练需{0}级以上装备，请先升级装备", "xilian_srv");
        } else if (type == EQUIP_OPEN_TYPE::UPDATE_LEV) {
            // Without a role level the item itself is below the level at which the level-up
            // starts (the tab's own row).
            const Value need =
                check.detail.isNumber()
                    ? check.detail
                    : config::EquipRuleTables::miscConstant(EQUIP_OPEN_TYPE::UPDATE_LEV);
            common::message2(
                common::StringFormat("角色达到<div fontcolor={0}>{1}级</div>可升级装备",
                                     {Value(config::ConfigColor::tranformC3bTostr(310)), need}));
        }
    } else if (code == C::CHANGE_CAREER) {
        common::message2("请转职！");
    } else if (code == C::FULL_LEV) {
        common::message2(type == EQUIP_OPEN_TYPE::REFINE ? "已满级，请提升装备等级"
                         : type == EQUIP_OPEN_TYPE::QUALITY ? "已达到当前装备的最大限制炼神等级"
                                                            : "已满级！");
    } else if (code == C::NEED_STRENGTH) {
        common::message2("强化尚未达到上限，不可升级！");
    } else if (code == C::LEV_LIMIT) {
        common::message2("装备已达到升级的等级限制！");
    } else if (code == C::ASSETS_LESS) {
        common::message2("铜钱不足！");
        BackPackCtrl::showAssetsLess(kCoin);
    } else if (code == C::ITEMS_LESS && !auto_buy) {
        itemsLessToast();
    } else if (code == C::ITEMS_LESS && type == EQUIP_OPEN_TYPE::STRENGTHEN &&
               roleLev() < kQuoteFreeLev) {
        common::TipsHelp::showGoodsTips(kGuideStone);
        BackPackCtrl::openHeldGoodsSource(common::TipsHelp::tips());
        itemsLessToast();
    } else {
        makeBuy();
    }
}

// Sends the tab's request for the shown item; state 1 lets the server buy what is missing, state 0
// does not. It reads the strip as it is now, so a call from the confirmation dialog goes through
// these checks again.
void EquipCostView::sendOperation(int64_t state) {
    if (!equip_vo) return;
    // With nothing counted short the server is not let buy: the count may be stale (an earlier
    // attempt's stones not yet taken off), and what it would buy was never priced.
    if (state == 1 && lev_less.empty()) state = 0;
    // The request names the bag that holds the worn item: the partners' when hero_bid is set, the
    // role's otherwise.
    const int64_t bag = equip_vo->hero_bid > 0 ? Bag::HERO_EQUIP : Bag::ROLE_EQUIP;
    // The gold is tested again at sending, since it may have been spent while the question was
    // open.
    if (state == 1 && !lev_less.empty() &&
        !common::isMoneyIn(kGold, Value(goldValue().value_or(0))))
        return;
    EquipCtrl& c = EquipCtrl::getInstance();
    const int64_t id = equip_vo->id;
    const std::string tab = type;
    // Captures copies of the tab, bag, id and state and no pointer to the strip, so the request
    // stays the same if the strip changes item or is deleted before it runs.
    const auto send = [&c, tab, bag, id, state] {
        if (tab == EQUIP_OPEN_TYPE::UPDATE_LEV)
            BackPackCtrl::getInstance().sender_10513(bag, id, state);
        if (tab == EQUIP_OPEN_TYPE::STRENGTHEN) c.sender10519(bag, id, state);
        if (tab == EQUIP_OPEN_TYPE::REFINE) c.sender10520(bag, id, 0, state);
        if (tab == EQUIP_OPEN_TYPE::XI_LIAN) c.sender_10529(bag, id, state);
        if (tab == EQUIP_OPEN_TYPE::QUALITY) c.sender_10541(bag, id, state);
        return true;
    };
    // State 1 buys the missing materials with ingots. The quality tab buys nothing (its auto-buy
    // box is never shown).
    const uint32_t number = tab == EQUIP_OPEN_TYPE::UPDATE_LEV   ? 10513
                            : tab == EQUIP_OPEN_TYPE::STRENGTHEN ? 10519
                            : tab == EQUIP_OPEN_TYPE::REFINE     ? 10520
                            : tab == EQUIP_OPEN_TYPE::XI_LIAN    ? 10529
                                                                 : 0;
    if (state == 1 && number == 0) {
        engine::logError("equip cost: %s buys no materials; nothing is sent", tab.c_str());
        return;
    }
    // State 1 lets the server buy whatever is short when the attempt arrives: it goes only from
    // the tap that showed the shortfall's price, and waits for its answer per item and what it
    // buys. State 0 buys nothing and goes again after the button's own guard.
    if (state == 1)
        PaidRequests::getInstance().run(number, purchaseGoods(), send);
    else if (number != 0)
        PaidRequests::getInstance().runUnpaid(number, send);
    else
        send();
}

// Chooses between sending at once and asking first. With nothing to buy, state 0 goes out
// directly. Otherwise a valid quote is needed: if there is none, the player is told, a new quote
// is asked for, and another touch is required.
void EquipCostView::makeBuy() {
    // Automatic buying buys only what is counted short, at the price shown.
    const int64_t state = auto_buy && !lev_less.empty() ? 1 : 0;
    if (state == 0 || lev_less.empty()) {
        sendOperation(state);
        return;
    }
    // Gold is spent only at a price the player was shown: without a quote for this item and
    // tab, ask for it again and send nothing.
    const std::optional<int64_t> gold = goldValue();
    if (!gold) {
        engine::logInfo("equip cost: no gold quote for item %lld on %s yet",
                        static_cast<long long>(equip_vo ? equip_vo->id : 0), type.c_str());
        common::message(kNotQuoted);
        askQuote();
        return;
    }
    // The helper is gone once DeleteMe has run, and no purchase is made without its question.
    if (!shortfall_) return;
    const common::GoodsVoPtr item = equip_vo;
    const std::string tab = type;
    const PaidRequests::Quote shown = paidQuote().value_or(PaidRequests::Quote{*gold, {}});
    // The dialog may outlive the strip, a change of its item or tab, or of the bag; its tap
    // buys only the shortfall it priced at the gold it showed, else it says why and asks again.
    const std::weak_ptr<EquipCostView> weak = weak_from_this();
    // Works out the price again when the question is answered, for comparison with the one shown.
    // It holds the strip weakly, so an open dialog does not keep it alive.
    const auto now = [weak, item, tab]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        // Gone, or showing something else: no price, which no question showed.
        if (!self || self->equip_vo != item || self->type != tab) return std::nullopt;
        // The strip still shows the item but has no valid quote: -1 differs from any price of 0 or
        // more, and the goods still tell what is missing now.
        return self->paidQuote().value_or(PaidRequests::Quote{-1, self->purchaseGoods()});
    };
    const Value items = Value::table();
    for (const LessEntry& e : lev_less) {
        const Value one = Value::table();
        one.set("item_bid", e.item_bid);
        one.set("count", e.count);
        items.append(one);
    }
    // Remembered before asking, because whyChanged and requote compare the strip with them to tell
    // a changed item from a changed count.
    question_item_ = item;
    question_tab_ = tab;
    shortfall_->ask({items, {}, kRemindKey, shown}, now, [weak, state](const PaidRequests::Quote&) {
        if (const auto self = weak.lock()) self->sendOperation(state);
    });
}

void EquipCostView::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

// Gives a default size once DeleteMe has released the root widget.
engine::Size EquipCostView::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

// Releases the strip and can be called more than once. The events are unbound first, so no answer
// reaches a strip that is half taken down; the cells and the button are deleted while their parent
// still exists, and the root widget goes last.
void EquipCostView::DeleteMe() {
    auto& events = services::GlobalEvent::getInstance();
    for (const auto h : events_)
        events.UnBind(h);
    events_.clear();
    shortfall_.reset();
    is_cooling = false;
    if (make_btn) make_btn->DeleteMe();
    make_btn.reset();
    if (goods_item_0) goods_item_0->DeleteMe();
    goods_item_0.reset();
    for (auto& cell : goods_items) {
        if (cell) cell->DeleteMe();
        cell.reset();
    }
    if (stone_item) stone_item->DeleteMe();
    stone_item.reset();
    common::doRemoveFromParent(root_wnd);
    root_wnd.reset();
}

}  // namespace game
