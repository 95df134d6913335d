/*
 * Builds and runs a popup that lists missing items and offers to go on for a price. show() first
 * asks whether this payment has been silenced for today and then gives back null; otherwise it
 * fills the fields, opens the view and lets initParam() draw the price and the item row.
 * onConfirmTouched() only runs the caller's callback and closes, so the spending happens outside.
 * The tick box and the check in show() both go through payment(), so what is stored and what is
 * compared are built by the same rules. Touch handlers hold the view weakly.
 */
#include "game/backpack/tips/goods_less_view.h"

#include <optional>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "game/backpack/tips/tips_view_consts.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kGoodsW = GoodsLessView::kWidth;
constexpr double kGoodsH = GoodsLessView::kHeight;
constexpr int64_t kTitleColour = 309;
constexpr int64_t kButtonColour = 304;
// Picked for the price on the button when the role holds less than it; otherwise the price takes
// kButtonColour.
constexpr int64_t kShortColour = 311;
constexpr int64_t kAmountColour = 309;
constexpr double kCellWidth = 74;
using tips_view::kCellGap;
constexpr double kNameGap = 20;
// Filled printf style: colour, amount and icon path, in this order and all as C strings.
constexpr const char* kPriceFormat =
    "<div fontsize=24 fontcolor=%s>%s<img src='%s' scale=0.35 />换取</div>";
// {0} takes the line built so far, so formatting one cost after another appends to it; {1} is the
// colour, {2} the amount and {3} the icon path.
constexpr const char* kCostEntry = "{0} <div fontcolor={1}>{2}</div><img src='{3}' scale=0.35 />";

using tips_view::palette;
using tips_view::paletteText;

// The icon of an asset code, through its key.
std::string assetIcon(const Value& code) {
    return common::PathTool::getCommonRes(base::Config::get("CodeToAssets")[code].toText());
}

}  // namespace

std::shared_ptr<GoodsLessView> GoodsLessView::show(const Value& items, const Value& price,
                                                   const std::string& assetKey, Confirm onConfirm,
                                                   const std::string& remindKey, int64_t dayPrice,
                                                   const Value& extraCosts) {
    // With an empty key the check is skipped and the window is shown. The check comes before the
    // view is made, so a silenced call builds nothing.
    if (!remindKey.empty() &&
        common::CommonAlert::countIsToday(remindKey, payment(assetKey, dayPrice, extraCosts)))
        return nullptr;
    // The view must be owned by a shared_ptr: createRootWnd() and close() call shared_from_this(),
    // which throws on an object without such an owner.
    auto view = std::make_shared<GoodsLessView>();
    view->items = items;
    view->price = price;
    view->assetKey = assetKey;
    view->onConfirm = std::move(onConfirm);
    view->remindKey = remindKey;
    view->extraCosts = extraCosts;
    view->dayPrice = dayPrice;
    // Over the dialog it comes from (the rename card and the item dialogs lie on the message
    // layer) as over the screens of the view layer.
    view->view_tag = services::ViewMgrTag::MSG_TAG;
    // Has to come before initParam(), which returns at once while there is no panel and otherwise
    // uses the button and the box that createRootWnd() makes.
    view->open();
    view->initParam();
    common::openAbove(view->root_wnd, nullptr, view->view_tag);
    return view;
}

void GoodsLessView::createRootWnd() {
    const std::weak_ptr<GoodsLessView> weak = weak_from_this();
    // The callback captures the view weakly: frame_ is a member, so a shared capture stored in it
    // would be a cycle.
    frame_ = LessViewFrame::make(kGoodsW, kGoodsH, shared_from_this(), [weak] {
        if (auto self = weak.lock()) self->close();
    });
    layer = frame_.layer;
    panel = frame_.panel;
    root_wnd = layer;
    auto top = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian10"), kGoodsW / 2,
                                          kGoodsH);
    // Anchored at its upper edge, so the strip of height 80 hangs down from 334 to 254. The bottom
    // strip is anchored at its lower edge and covers 0 to 100.
    top->setAnchorPoint(0.5, 1);
    top->setContentSize(kGoodsW, 80);
    panel->addChild(top);
    auto bottom = common::createScale9Sprite(common::PathTool::getBgRes("bg_15"), kGoodsW / 2, 0);
    bottom->setAnchorPoint(0.5, 0);
    bottom->setContentSize(kGoodsW, 100);
    panel->addChild(bottom);

    const std::string closeImage = common::PathTool::getBtnRes("close");
    close_btn = engine::Button::create(closeImage, closeImage, "");
    close_btn->setName("close_btn");
    close_btn->setTouchEnabled(true);
    close_btn->setPosition(kGoodsW - 15, kGoodsH - 15);
    panel->addChild(close_btn);

    auto title = common::createLabel(26, palette(kTitleColour), {}, kGoodsW / 2, kGoodsH - 30,
                                     std::string("材料不足"), panel, 2, {0.5, 0.5});
    title->setName("title");

    check_box = common::RadioButton::create(panel, common::PathTool::getCommonRes("gouxuan1"),
                                            common::PathTool::getCommonRes("gouxuan"),
                                            "今日不再提示", 10, common::RadioButtonDir::RIGHT, 20);
    check_box->setName("check_box");
    check_box->setAnchorPoint(0.5, 0.5);
    // The place for a window without extra costs; initParam() lifts the box to 125 when the cost
    // line takes this height.
    check_box->setPosition(kGoodsW / 2, 100);
    check_box->setSelected(false);

    confirm_btn = common::CustomButton::New(panel, common::PathTool::getBtnRes("btn1"));
    confirm_btn->setSize(174, 56);
    confirm_btn->setLabelSize(24);
    confirm_btn->setBtnLableColor(palette(kButtonColour));
    confirm_btn->setPosition(kGoodsW / 2, 50);
    registerEvents();
}

// Gives the close button, the confirm button and the box one wrapper that acts on ENDED alone, so
// the other touch phases do nothing. The weak pointer is locked for the time of the call, which
// keeps the view alive while fn runs and turns a touch after its end into nothing.
void GoodsLessView::registerEvents() {
    const std::weak_ptr<GoodsLessView> weak = weak_from_this();
    auto onRelease = [weak](auto fn) {
        return [weak, fn](auto*, TouchType t) {
            if (t != TouchType::ENDED) return;
            if (auto self = weak.lock()) fn(*self);
        };
    };
    close_btn->addTouchEventListener(onRelease([](GoodsLessView& v) { v.close(); }));
    confirm_btn->addTouchEventListener(onRelease([](GoodsLessView& v) { v.onConfirmTouched(); }));
    check_box->addTouchEventListener(onRelease([](GoodsLessView& v) {
        // The new state is worked out from the old one, so it is read before setSelected() changes
        // it. Unticking is passed on to onCheck() as well.
        const bool ticked = !v.check_box->isSelected();
        v.check_box->setSelected(ticked);
        v.onCheck(ticked);
    }));
}

// Chooses between two layouts. Without extra costs the price stands on the button itself; with
// them all costs go into one line of text above a plainly labelled button, and the items and the
// box move up to make room.
void GoodsLessView::initParam() {
    if (!panel) return;
    const bool withExtra = extraCosts.isTable() && extraCosts.size() > 0;
    if (!withExtra) {
        const Value held = common::GameData::getInstance().getRoleVo()[assetKey];
        // A balance that is not a number does not count as short. With 80 held and a price of 100
        // the amount is drawn in kShortColour; with exactly 100 it is not. Only the colour depends
        // on this: the confirm button is not disabled.
        const bool shortOf = held.isNumber() && held.toNumber() < price.toNumber(0);
        const std::string icon = common::PathTool::getCommonRes(assetKey);
        const std::string markup = engine::formatText(
            kPriceFormat, paletteText(shortOf ? kShortColour : kButtonColour).c_str(),
            price.toText().c_str(), icon.c_str());
        confirm_btn->setRichText(markup, 24);
        // Centred at height 45 of the button (the label's anchor is its top left).
        if (auto* rich = confirm_btn->getRichLabel())
            rich->setPosition(rich->getPosition().x, 45 + rich->getSize().height / 2);
        fillItems(190);
        return;
    }
    fillItems(200);
    check_box->setPosition(kGoodsW / 2, 125);
    // Over a copy: the caller's list stays as it was.
    std::vector<Value> costs(extraCosts.elements().begin(), extraCosts.elements().end());
    Value main = Value::table();
    // The main price is turned from its key into a code to get the same shape as the extra costs;
    // assetIcon() turns the code back into a key in the loop. Being pushed last, it ends the
    // sentence.
    main.set("assets_code", base::Config::get("AssetsEnToCode")[assetKey]);
    main.set("val", price);
    costs.push_back(main);
    std::string line = "还需要消耗";
    // Each pass wraps the whole line so far. An extra cost of 5 and a price of 100 first give
    // "还需要消耗 5" with its icon, then " 和" because one more cost follows, then 100 with its icon and
    // nothing after it.
    for (size_t i = 0; i < costs.size(); ++i) {
        line = common::StringFormat(
            kCostEntry, {Value(line), Value(paletteText(kAmountColour)), costs[i]["val"],
                         Value(assetIcon(costs[i]["assets_code"]))});
        if (i + 1 < costs.size()) line = common::StringFormat("{0} 和", {Value(line)});
    }
    cost_label =
        common::createRichLabel(20, 302, {0.5, 0.5}, {kGoodsW / 2, 100}, 0, 0, kGoodsW - 40);
    cost_label->setName("cost_label");
    cost_label->setString(line);
    panel->addChild(cost_label);
    confirm_btn->setBtnLabel("确定购买");
}

// Draws the items as one centred row at height rowY, each with its name below. A value that is not
// a table counts as an empty list and draws nothing. The list is read from index 1.
void GoodsLessView::fillItems(double rowY) {
    const int64_t n = items.isTable() ? items.size() : 0;
    // n cells have only n - 1 gaps between them, so one gap is added back before the rest is
    // halved. Two cells leave 444 - 148 - kCellGap, and half of that is the left margin.
    const double left = (kGoodsW - (kCellWidth + kCellGap) * static_cast<double>(n) + kCellGap) / 2;
    for (int64_t i = 1; i <= n; ++i) {
        const Value entry = items[i];
        auto cell = common::GoodsItem::New(panel);
        // A missing count is passed on as no count at all, which is kept apart from a count of 0.
        const Value count = entry["count"];
        cell->setData(common::plainItem(
            entry["item_bid"].toInt(0),
            count.isNil() ? std::nullopt : std::optional<int64_t>(count.toInt(0))));
        cell->setDefaultTip();
        const double x = left + static_cast<double>(i - 1) * (kCellWidth + kCellGap);
        // The anchor is the middle of the left edge, so x is where the cell begins, and the name
        // is centred 37 further right.
        cell->setAnchorPoint(0, 0.5);
        cell->setPosition(x, rowY);
        const Value row = config::ItemTable::get(entry["item_bid"].toInt(0));
        // A missing row is logged without leaving the loop, so the cell made above stays.
        if (row.isNil())
            engine::logError("GoodsLessView: item %s has no design row",
                             entry["item_bid"].toText().c_str());
        const auto colour = config::ConfigColor::quality4BColor(row["quality"].toInt(0));
        // The name's centre lies half a cell, 37, and the gap of 20 below the middle of the row:
        // at 133 for a rowY of 190, at 143 for 200.
        auto name = common::createLabel(18, colour, {}, x + kCellWidth / 2,
                                        rowY - kCellWidth / 2 - kNameGap, row["name"].toText(),
                                        panel, 2, {0.5, 0.5});
        name->setName("item_name_" + std::to_string(i));
        item_cells.push_back(cell);
    }
}

void GoodsLessView::onConfirmTouched() {
    // The callback may drop the last outside reference to this view, so keep holds it until
    // close() is done.
    const auto keep = shared_from_this();
    // Calling a copy keeps the function alive even if the callback changes onConfirm. An empty
    // callback is skipped and the window just closes.
    if (const Confirm fn = onConfirm) fn();
    close();
}

void GoodsLessView::onCheck(bool ticked) const {
    // Without a key there is nothing to remember the tick under.
    if (remindKey.empty()) return;
    common::CommonAlert::saveToday(remindKey, ticked, payment(assetKey, dayPrice, extraCosts));
}

common::DayPayment GoodsLessView::payment(const std::string& assetKey, int64_t dayPrice,
                                          const Value& extraCosts) {
    common::DayPayment paying{assetKey, dayPrice, {}, {}};
    if (!extraCosts.isTable()) return paying;
    for (const Value& cost : extraCosts.elements()) {
        const std::string key = config::EnumsTables::assetKey(cost["assets_code"].toInt(0));
        // A missing amount reads as -1 and is rejected below, while an amount of 0 is accepted.
        const int64_t val = cost["val"].toInt(-1);
        if (key.empty() || val < 0) {
            // Not a payment a tick can hold: the window asks whatever was ticked.
            engine::logError("shortage window: an extra cost without an asset or amount");
            // One bad cost marks the whole payment; the loop still goes on to add up the others.
            paying.amount = -1;
            continue;
        }
        // Costs that share an asset are added together: 100 and 50 of one asset become 150. The
        // main price stays in its own field even if an extra cost uses the same asset.
        paying.extra[key] += val;
    }
    return paying;
}

void GoodsLessView::close() {
    // A way or a confirm closes the popup after the close-others event may already have.
    if (!root_wnd) return;
    // Holds the view to the end of this method, in case closing lets go of the last other
    // reference.
    const auto keep = shared_from_this();
    frame_.unbind();
    BaseView::close();
}

}  // namespace game
