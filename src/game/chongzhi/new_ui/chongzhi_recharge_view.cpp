/*
 * Draws the accumulated-recharge page and keeps it in step with the recharge model. create builds
 * the fixed nodes and binds two bus events; the data event leads to setDataVo, which builds the
 * tier tabs once, refreshes the total and the marks, and may pick a tier. A picked or clicked tab
 * ends in changeTabBarIndex, which redraws what depends on the tier: missing amount, bar, button,
 * reward cells and showcase. The tier on show is held in cur_key and the meaning of the button in
 * btn_state, and both the click and the claim answer go by them.
 */
#include "game/chongzhi/new_ui/chongzhi_recharge_view.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/tab_select_bar.h"
#include "common/train_aptitude_bar.h"
#include "config/config_color.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/goods_flight.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kViewW = ChongzhiRechargeView::kWidth, kViewH = ChongzhiRechargeView::kHeight;
constexpr double kViewInnerW = 864, kViewInnerH = 566;
constexpr double kTabX = 22, kTabY = 470, kTabSpace = -3, kTabFont = 22;
constexpr double kViewRewardW = 525, kRewardH = 110, kViewCellStep = 84, kCellBottom = 16;
// Item ids under which a tier's coin and coupon amounts join the reward list, so that the cells
// can show them like other items.
constexpr int64_t kCoinCode = 2, kCouponCode = 3;
constexpr double kShowcaseX = 165, kShowcaseY = 260;
constexpr double kShadeH = 16;
constexpr const char* kDigitFont = "num6";
constexpr double kDigitScale = 0.9, kGoldScale = 0.6, kGoldIntoDigits = -10;
constexpr const char* kPageEffect = "E66991";
constexpr double kPageEffectX = 165, kPageEffectY = 100;

ChongzhiModel& viewModel() {
    return ChongzhiCtrl::getInstance().getModel();
}

// Gives the tier's row of ChargeAcc, or nil when no table stands under the key, so callers need
// only test isNil.
Value designOf(int64_t key) {
    const Value row = base::Config::get("ChargeAcc")[key];
    return row.isTable() ? row : Value();
}

int64_t career() {
    return RoleCtrl::getInstance().getSelfRoleVo()["career"].toInt(0);
}

// Finds the model's entry for a tier; null when there is no data yet or no such key. The pointer
// leads into the model's own list, so use it at once and do not keep it across a data update.
const RechargeTier* tierOf(int64_t key) {
    const auto& tiers = viewModel().getRechargeData();
    if (!tiers) return nullptr;
    for (const RechargeTier& t : *tiers)
        if (t.key == key) return &t;
    return nullptr;
}

}  // namespace

// The order matters to callers: showcase falls back to the picture of the first entry, and
// effect_pos counts positions in this list. Parts that are absent or not tables are passed over,
// so a sparse row just gives a shorter list.
std::vector<std::pair<int64_t, int64_t>> rechargeTierRewards(const Value& d, int64_t roleCareer) {
    std::vector<std::pair<int64_t, int64_t>> out;
    const bool byCareer = d["distinguish_career"].toInt(0) > 0;
    const Value& senior = d["senior_item"];
    for (int64_t i = 1; senior.isTable() && i <= senior.size(); ++i) {
        const Value& e = senior[i];
        if (!e.isTable()) continue;
        // With distinguish_career set, the fourth field must be the role's career; otherwise the
        // first table entry is taken. For {101, 1, x, 1} and {102, 1, x, 2} and career 2, the list
        // starts with (102, 1). An entry without a career reads as -1, an unknown role career as
        // 0, so these two do not match.
        if (byCareer && e[4].toInt(-1) != roleCareer) continue;
        out.emplace_back(e[1].toInt(0), e[2].toInt(0));
        break;
    }
    const Value& reward = d["reward"];
    for (int64_t i = 1; reward.isTable() && i <= reward.size(); ++i)
        if (reward[i].isTable()) out.emplace_back(reward[i][1].toInt(0), reward[i][2].toInt(0));
    if (d["coin"].toInt(0) > 0) out.emplace_back(kCoinCode, d["coin"].toInt());
    if (d["coupon"].toInt(0) > 0) out.emplace_back(kCouponCode, d["coupon"].toInt());
    return out;
}

// For the 930 x 650 root the panel's centre lands at (465, 301), 24 under the root's middle. The
// shade is added after the background so that it is drawn over it, and its centre at half its own
// height sets it flush with the bottom edge.
std::shared_ptr<engine::Layout> createRechargeInnerPanel(const engine::NodePtr& root) {
    const double w = ChongzhiRechargeView::kWidth, h = ChongzhiRechargeView::kHeight;
    auto panel = common::createLayout(root, w / 2, h / 2 - 24,
                                      engine::Size{kViewInnerW, kViewInnerH}, 0.5, 0.5);
    auto back = common::createScale9Sprite(common::PathTool::getBgRes("bg_19"), kViewInnerW / 2,
                                           kViewInnerH / 2);
    back->setContentSize({kViewInnerW, kViewInnerH});
    panel->addChild(back);
    auto shade = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian10_ex"),
                                            kViewInnerW / 2, kShadeH / 2);
    shade->setContentSize({kViewInnerW, kShadeH});
    shade->setName("bottom_shade");
    panel->addChild(shade);
    return panel;
}

ChongzhiRechargeView::ChongzhiRechargeView(Token) {}

// Building waits until a shared_ptr owns the view, because build calls weak_from_this; in the
// constructor that would give an empty pointer, and no handler would ever reach the view.
std::shared_ptr<ChongzhiRechargeView> ChongzhiRechargeView::create(const engine::NodePtr& parent) {
    auto view = std::make_shared<ChongzhiRechargeView>(Token{});
    view->build(parent);
    return view;
}

// Covers a view dropped without an explicit DeleteMe; after one, this second pass finds the
// handles zeroed and the lists empty.
ChongzhiRechargeView::~ChongzhiRechargeView() {
    DeleteMe();
}

// Lays out what does not depend on data. The total and the missing amount read "0" until setDataVo
// and changeTabBarIndex fill them; the tabs and the arrow are made in setDataVo.
void ChongzhiRechargeView::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{kViewW, kViewH});
    root->setName("chongzhi_recharge_view");
    inner = createRechargeInnerPanel(root);
    common::createImage(inner, common::PathTool::getChongzhiRes("chongzhi_recharge_bg"),
                        kViewInnerW / 2, kViewInnerH / 2);
    const auto head = common::createImage(inner, common::PathTool::getTxtRes("chongzhi_lcyb"),
                                          kViewInnerW / 2, kViewInnerH - 20, {0.5, 1});
    total_label =
        common::createLabel(22, config::ConfigColor::labelColor(301), {}, kViewInnerW / 2 + 38,
                            kViewInnerH - 25, "0", inner, 2, {0, 1});
    total_label->setName("total");
    bar = std::make_unique<TrainAptitudeBar>(
        inner, common::PathTool::getChongzhiRes("chongzhi_recharge_bg2"), engine::Size{439, 28},
        engine::Size{430, 18});
    bar->setPosition(kViewInnerW / 2 + 120, 390);
    // The design names no fill picture: the common bar fill.
    bar->setBarImage(common::PathTool::getCommonRes("exp_pro"));
    zcz = common::createImage(inner, common::PathTool::getTxtRes("chongzhi_zcz"), 420, 340);
    const engine::Size glyph = common::getNumberSize(kDigitFont);
    // The atlas starts at '.', so by character order '0' is its third glyph, after '.' and '/'.
    digits = engine::TextAtlas::create("0", common::PathTool::getNumberRes(kDigitFont),
                                       static_cast<int>(glyph.width),
                                       static_cast<int>(glyph.height), ".");
    digits->setName("missing");
    digits->setScale(kDigitScale);
    digits->setAnchorPoint({0, 0.5});
    digits->setPosition(480, 340);
    inner->addChild(digits);
    gold = common::createImage(inner, common::PathTool::getCommonRes("gold"), 540, 340);
    gold->setScale(kGoldScale);
    jklq = common::createImage(inner, common::PathTool::getTxtRes("chongzhi_jklq"), 640, 340);
    ydctj = common::createImage(inner, common::PathTool::getTxtRes("cah_ydctj"), 560, 340);
    ydctj->setName("reached");
    ydctj->setVisible(false);
    common::createImage(inner, common::PathTool::getTxtRes("chongzhi_lbjl"), 560, 290);
    reward_area = common::createLayout(inner, 300, 150, engine::Size{kViewRewardW, kRewardH});
    reward_area->setName("reward_area");
    button = common::createButton(inner, "", 560, 80, {}, common::PathTool::getBtnRes("fest_btn"));
    button->getRoot()->setName("recharge_btn");
    auto pageEffect = common::createEffectSpine(kPageEffect, {kPageEffectX, kPageEffectY});
    pageEffect->setName("page_effect");
    inner->addChild(pageEffect);
    // The handlers hold the view weakly. The view owns the button, so a strong pointer in the
    // button's listener would form a cycle and the view would never be freed.
    const std::weak_ptr<ChongzhiRechargeView> weak = weak_from_this();
    button->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->onButton();
    });
    auto& bus = services::GlobalEvent::getInstance();
    // The first argument tells whether setDataVo may choose a tier; a missing one counts as false.
    data_evt_ = bus.Bind(ChongzhiEvent::GET_RECHARGE_DATA, [weak](const services::EventArgs& a) {
        if (const auto self = weak.lock()) self->setDataVo(!a.empty() && a[0].truthy());
    });
    receive_evt_ =
        bus.Bind(ChongzhiEvent::RECEIVE_RECHARGE_EVT, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (self && !a.empty() && a[0].isInt()) self->onReceived(a[0].toInt());
        });
    (void)head;
}

// Only stores the wish: the tier opens at the next setDataVo(true), so call this before asking for
// data. A nil key leaves the choice to setDataVo.
void ChongzhiRechargeView::openByType(const Value& key) {
    type = key;
}

// Once the tabs exist, a call without asked refreshes only the total, the tab marks and the arrow;
// the tier on show keeps its bar, button and rewards as drawn. With asked, a tier is chosen and
// opened as well.
void ChongzhiRechargeView::setDataVo(bool asked) {
    if (!engine::isLive(root)) return;
    const int64_t total = viewModel().getSumRechargeVal();
    total_label->setString(std::to_string(total));
    const auto& data = viewModel().getRechargeData();
    // A local copy: target points into it and so stays valid to the end of the method, whatever
    // happens to the model's list meanwhile.
    const std::vector<RechargeTier> tiers = data ? *data : std::vector<RechargeTier>{};
    const RechargeTier* target = nullptr;
    // The target is the first tier above the total, which is the nearest one only if the list runs
    // in rising key order. With tiers 100, 500 and 1000 and a total of 500 it is 1000, since a
    // tier equal to the total is already reached; from 1000 on, the last tier is used.
    for (const RechargeTier& t : tiers)
        if (!target && t.key > total) target = &t;
    if (!target && !tiers.empty()) target = &tiers.back();
    if (tab_bar)
        for (const RechargeTier& t : tiers)
            if (tab_bar->getBtnByName(Value(t.key)))
                tab_bar->setCircleByName(Value(t.key), t.state == 1);
    // The tabs are built once, from the first list that is not empty; later calls only update the
    // marks above.
    if (!tab_bar && !tiers.empty()) {
        tab_bar =
            common::TabSelectBar::New(inner, common::TabSelectBarDirection::horizontal, kTabSpace);
        tab_bar->getRoot()->setName("tier_tabs");
        tab_bar->setTitleSize(kTabFont);
        tab_bar->setAnchorPoint(0, 1);
        tab_bar->setPosition(kTabX, kTabY);
        std::vector<common::TabEntry> entries;
        for (size_t i = 0; i < tiers.size(); ++i) {
            common::TabEntry e;
            const bool first = i == 0;
            e.select_path = common::PathTool::getChongzhiRes(first ? "chongzhi_selected"
                                                                   : "chongzhi_selected1");
            e.unselect_path = common::PathTool::getChongzhiRes(first ? "chongzhi_unselected"
                                                                     : "chongzhi_unselected1");
            e.icon_path = common::PathTool::imagePath("common", "tishi", false);
            e.width = first ? 89 : 93;
            e.height = 38;
            e.label = std::to_string(tiers[i].key);
            e.select_color = e.unselect_color = config::ConfigColor::labelColor(301);
            // The tier key is the tab's name, and later lookups, here and in openByChongzhi, find
            // the tab by it.
            e.name = Value(tiers[i].key);
            entries.push_back(std::move(e));
        }
        // Should setTabArray select a tab by itself, no tier is drawn for it: changeTabBarIndex
        // returns while building_ is set.
        building_ = true;
        tab_bar->setTabArray(std::move(entries));
        building_ = false;
        tab_bar->setTitleOffset(-1, 0);
        for (const RechargeTier& t : tiers) {
            tab_bar->setCircleByName(Value(t.key), t.state == 1);
            const Value d = designOf(t.key);
            const auto btn = tab_bar->getBtnByName(Value(t.key));
            // Only a tier whose vip_lev is a non-empty text gets the extra picture and label above
            // its tab.
            if (!btn || !d["vip_lev"].isText() || d["vip_lev"].textRef().empty()) continue;
            const auto s = btn->getContentSize();
            common::createImage(btn->getRoot(),
                                common::PathTool::getChongzhiRes("chongzhi_recharge_bg1"),
                                s.width / 2, s.height / 2 + 35);
            common::createLabel(18, config::ConfigColor::labelColor(304), {}, s.width / 2,
                                s.height + 20, d["vip_lev"].toText(), btn->getRoot(), 2,
                                {0.5, 0.5});
        }
        const std::weak_ptr<ChongzhiRechargeView> weak = weak_from_this();
        tab_bar->setChangeItemByIndex([weak](int index) {
            if (const auto self = weak.lock()) self->changeTabBarIndex(index);
        });
    }
    if (asked) {
        Value pick;
        // The tier set through openByType comes first, then the first one with state 1, whose
        // reward can be claimed, then the target. With states 2, 1, 0 the second tier opens. The
        // stored key is not cleared here, so it also decides later calls until openByType or
        // DeleteMe changes it.
        if (!type.isNil()) {
            pick = type;
        } else {
            for (const RechargeTier& t : tiers)
                if (pick.isNil() && t.state == 1) pick = Value(t.key);
            if (pick.isNil() && target) pick = Value(target->key);
        }
        if (!pick.isNil()) openByChongzhi(pick);
    }
    if (!arrow_icon) {
        arrow_icon = common::createImage(inner, common::PathTool::getChongzhiRes("chongzhi_arrow"),
                                         0, 0, {0.5, 1});
        arrow_icon->setName("target_arrow");
    }
    if (target && tab_bar)
        if (const auto btn = tab_bar->getBtnByName(Value(target->key))) {
            // The tab and the arrow have different parents, so the middle of the tab's bottom edge
            // goes through world space into the inner panel's coordinates. The arrow is anchored
            // at its top middle and hangs from that point.
            const auto at =
                btn->getRoot()->convertToWorldSpace({btn->getContentSize().width / 2, 0});
            arrow_icon->setPosition(inner->convertToNodeSpace(at));
            arrow_icon->setName("target_arrow_" + std::to_string(target->key));
        }
}

// Takes the key as a number or as text, so 500 and "500" open the same tier; text that is no
// number reads as 0. A key without a tab, or of another kind, shows the first tier. Before the
// tabs exist the call does nothing.
void ChongzhiRechargeView::openByChongzhi(const Value& key) {
    if (!tab_bar) return;
    const auto& list = tab_bar->getBtnTabel();
    const std::optional<int64_t> wanted =
        key.isInt() ? std::optional<int64_t>(key.toInt())
                    : (key.isText() ? std::optional<int64_t>(std::atoll(key.textRef().c_str()))
                                    : std::nullopt);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!wanted || list[i]->getName().toInt(-1) != *wanted) continue;
        const int index = static_cast<int>(i) + 1;
        // A tab that is already selected is redrawn directly, so that new data shows although the
        // selection does not change. Tab indexes start at 1, hence the + 1 above.
        if (tab_bar->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            tab_bar->setSelectByIndex(index);
        return;
    }
    changeTabBarIndex(1);
}

// Redraws the page for the tab at a 1-based index. With a total of 300 and a tier of 500 the
// digits read 200 and the bar 300/500; with a total of 700 the tier is reached, the missing amount
// gives way to the "reached" picture and the bar stops at 500/500.
void ChongzhiRechargeView::changeTabBarIndex(int index) {
    if (building_ || !tab_bar) return;
    const auto btn = tab_bar->getBtnByIndex(index);
    if (!btn || btn->getName().isNil()) return;
    const int64_t key = btn->getName().toInt(0);
    const int64_t total = viewModel().getSumRechargeVal();
    const bool reached = key <= total;
    for (const auto& n : std::initializer_list<engine::NodePtr>{zcz, gold, jklq})
        n->setVisible(!reached);
    digits->setVisible(!reached);
    ydctj->setVisible(reached);
    digits->setString(std::to_string(reached ? 0 : key - total));
    bar->updateExpBar(static_cast<double>(reached ? key : total), static_cast<double>(key));
    bar->setBarLabel(std::to_string(std::min(total, key)) + "/" + std::to_string(key));
    // Must follow setString: the width of the digits changes with their text, and the gold picture
    // is placed against them.
    common::appendToTarget(digits, gold, kGoldIntoDigits);
    updateBtnState(key);
    const Value design = designOf(key);
    std::vector<std::pair<int64_t, int64_t>> list;
    if (!design.isNil()) {
        list = rechargeTierRewards(design, career());
        updateGoodsItem(list, design["effect_pos"]);
    }
    showcase(design, list);
}

// Shows the tier's spine figure if the design names one, otherwise a swinging picture of the first
// reward. The old showcase goes first, so there is never more than one, and none is left over from
// the previous tier when the new one has nothing to show.
void ChongzhiRechargeView::showcase(const Value& design,
                                    const std::vector<std::pair<int64_t, int64_t>>& list) {
    if (effect) common::doRemoveFromParent(effect);
    effect.reset();
    const Value& res = design["res"];
    if (!design.isNil() && res.isTable() && !res.empty()) {
        std::string name, action;
        // res has two shapes: {name, action} for everyone, or a list of {name, action, career}
        // when the tier differs by career.
        if (design["distinguish_career"].toInt(0) > 0) {
            for (int64_t i = 1; i <= res.size(); ++i)
                if (res[i].isTable() && res[i][3].toInt(-1) == career()) {
                    name = res[i][1].toText();
                    action = res[i][2].toText();
                    break;
                }
        } else {
            name = res[1].toText();
            action = res[2].toText();
        }
        // Without an entry for the role's career the name stays empty and the place stays bare;
        // the reward picture below serves only designs without res.
        if (name.empty()) return;
        const auto spine = common::createSpine("role", name, action, inner);
        if (!spine.node) return;
        spine.node->setName("showcase");
        const Value& pos = design["pos"];
        spine.node->setPosition(pos[1].toNumber(kShowcaseX), pos[2].toNumber(kShowcaseY));
        spine.node->setAnimation(0, action, true);
        effect = spine.node;
        return;
    }
    if (list.empty()) return;
    auto icon = common::createImage(inner, common::PathTool::getItemResByBid(list.front().first),
                                    kShowcaseX, kShowcaseY);
    icon->setName("showcase");
    icon->setScale(1.5);
    // The picture starts at y 260, rises to 280, then swings between 240 and 280, one second each
    // way, until the node is removed.
    icon->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveTo::create(1, {kShowcaseX, 280}),
                                  engine::MoveTo::create(1, {kShowcaseX, 240})})));
    effect = icon;
}

// Sets the button from the tier's state in the model: 0 recharge, 1 claim, 2 claimed. btn_state is
// cleared first, so for a claimed or unknown tier onButton finds no action to take.
void ChongzhiRechargeView::updateBtnState(int64_t key) {
    btn_state.clear();
    cur_key = key;
    const RechargeTier* t = tierOf(key);
    if (!t) return;
    if (t->state == 0) {
        btn_state = "chongzhi";
        button->setImageLabel(common::PathTool::getTxtRes("likechongzhi"));
        button->setGrayAndUnClick(false);
    } else if (t->state == 1) {
        btn_state = "lingqu";
        button->setImageLabel(common::PathTool::getTxtRes("recharge_lqjl"));
        button->setGrayAndUnClick(false);
    } else if (t->state == 2) {
        button->setImageLabel(common::PathTool::getTxtRes("yilingqu"));
        button->setGrayAndUnClick(true);
    }
}

void ChongzhiRechargeView::onButton() {
    if (!cur_key) return;
    if (btn_state == "chongzhi")
        ChongzhiCtrl::getInstance().openView();
    else if (btn_state == "lingqu")
        ChongzhiCtrl::getInstance().sender16901(*cur_key);
}

// Cells are reused from tier to tier: all are hidden and stripped of effects, then as many as
// needed are filled, and new ones are made only when the list outgrows them.
void ChongzhiRechargeView::updateGoodsItem(const std::vector<std::pair<int64_t, int64_t>>& list,
                                           const Value& effectPos) {
    for (const auto& c : items_list) {
        c->removeItemEffect();
        c->setVisible(false);
    }
    const double n = static_cast<double>(list.size());
    // Centres the row: three rewards take 252 of 525, so the cells start at 136.5, 220.5 and
    // 304.5.
    const double start = (kViewRewardW - n * kViewCellStep) / 2;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= items_list.size()) {
            auto c = common::AwardItem::New(reward_area);
            c->addDefaultTip();
            c->setAnchorPoint(0, 0);
            items_list.push_back(std::move(c));
        }
        const auto& c = items_list[i];
        c->setPosition(start + kViewCellStep * static_cast<double>(i), kCellBottom);
        c->setData(list[i].first, list[i].second);
        c->setVisible(true);
    }
    // items_list keeps its hidden cells, so this count tells flyToBackPack which ones belong to
    // the current tier.
    shown_cells_ = list.size();
    for (int64_t i = 1; effectPos.isTable() && i <= effectPos.size(); ++i) {
        const int64_t p = effectPos[i].toInt(0);
        // effect_pos counts from 1; positions outside the list are ignored, which matters when the
        // list is shorter for some roles.
        if (p >= 1 && static_cast<size_t>(p) <= list.size())
            items_list[static_cast<size_t>(p - 1)]->addItemEffect("E60542", true);
    }
}

// Starts one flight per shown cell from its icon's place on the screen. Cells without an item id
// or an icon are skipped.
void ChongzhiRechargeView::flyToBackPack() {
    for (size_t i = 0; i < shown_cells_ && i < items_list.size(); ++i) {
        const auto& cell = items_list[i];
        if (cell->bid <= 0 || !cell->icon) continue;
        const engine::Vec2 at = cell->icon->convertToWorldSpaceAR({0, 0});
        fireShowGoods(cell->bid, at);
    }
}

// Acts only when the answer is for the tier on show, because the flight starts from that tier's
// cells. The button is then set from the model, so the model must hold the new state before this
// event is fired.
void ChongzhiRechargeView::onReceived(int64_t key) {
    if (!cur_key || *cur_key != key) return;
    flyToBackPack();
    updateBtnState(key);
    if (tab_bar && tab_bar->getBtnByName(Value(key))) tab_bar->setCircleByName(Value(key), false);
}

// May run twice, from the owner and from the destructor, so whatever it releases is also zeroed or
// emptied. The cells get their own DeleteMe before the list lets go of them.
void ChongzhiRechargeView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(data_evt_);
    bus.UnBind(receive_evt_);
    data_evt_ = receive_evt_ = 0;
    if (tab_bar) tab_bar->DeleteMe();
    tab_bar.reset();
    for (const auto& c : items_list)
        c->DeleteMe();
    items_list.clear();
    shown_cells_ = 0;
    effect.reset();
    arrow_icon.reset();
    type = Value();
}

}  // namespace game
