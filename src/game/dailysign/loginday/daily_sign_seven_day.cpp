/*
 * Builds the seven-day login page, either as a tab with a horizontal scroll row or as one fixed
 * row, and keeps it in step with DayLoginModel. Building makes one cell per day of the model's
 * record, then the detail area, then picks a day to select. A tap on a cell goes through
 * selectHandler to update, which refills the detail from that cell's data. A claim goes out
 * through the model, and the model's events come back to dayGotChange, which refreshes cells and
 * button. The event slots live in the model, so DeleteMe must clear them.
 */
#include "game/dailysign/loginday/daily_sign_seven_day.h"

#include <cmath>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dailysign/daily_sign_helpers.h"
#include "game/dailysign/loginday/day_login_model.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCellGap = 18;  // ceil((792 - 137 * 5) / 6)
constexpr double kRowStep = 143;
// Day 1 stands at 143 * 1 - 114 = 29 and day 7 at 143 * 7 - 114 = 887.
constexpr double kRowStart = -114;
constexpr double kGoodsStep = 96;
constexpr double kScrollY = 250;
constexpr double kDetailY = 150;
constexpr double kButtonWidth = 144;
constexpr double kButtonHeight = 56;
constexpr int64_t kButtonColour = 304;
constexpr int64_t kVipColour = 316;
// Compared with a strict greater-than, so an item needs quality 4 or more to get the effect.
constexpr int64_t kHighQuality = 3;

using daily_sign_helpers::welfareRes;

}  // namespace

std::shared_ptr<DailySignSevenDay> DailySignSevenDay::New(const engine::NodePtr& parent,
                                                          Style style) {
    // The page must already be owned by a shared_ptr when build runs, because build calls
    // shared_from_this and weak_from_this.
    auto page = std::make_shared<DailySignSevenDay>(Token{}, style);
    page->build(parent);
    return page;
}

engine::NodePtr DailySignSevenDay::rootWnd() const {
    return root_;
}

bool DailySignSevenDay::vipShown() const {
    return vipPart_ && vipPart_->isVisible();
}

void DailySignSevenDay::build(const engine::NodePtr& parent) {
    const bool tab = style_ == Style::Tab;
    const double w = tab ? kTabWidth : kRowWidth;
    const double h = tab ? kTabHeight : kRowHeight;
    root_ = engine::Layout::create();
    root_->setContentSize(w, h);
    root_->setName("seven_day");
    if (tab) root_->setPosition(185, 15);
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());

    // Cells are added to this node: the root in Row style, the scroll view in Tab style. The x and
    // y worked out for each cell below are therefore relative to different parents.
    engine::NodePtr row = root_;
    if (tab) {
        common::createImage(root_, welfareRes("7day_bg"), w / 2, h / 2);
        common::createImage(root_, welfareRes("7day_label"), w / 2, h - 40);
        scroll_ =
            common::createScrollView(kScrollWidth, kScrollHeight, (w - kScrollWidth) / 2, kScrollY,
                                     root_, engine::ScrollView::Direction::HORIZONTAL);
        scroll_->setName("day_scroll");
        common::createImage(root_, common::PathTool::getCommonRes("btn_jiantou1"),
                            (w - kScrollWidth) / 2 - 20, kScrollY + kScrollHeight / 2);
        common::createImage(root_, common::PathTool::getCommonRes("btn_jiantou1"),
                            (w + kScrollWidth) / 2 + 20, kScrollY + kScrollHeight / 2)
            ->setScaleX(-1);
        row = scroll_;
    }

    DayLoginModel& model = DayLoginModel::getInstance();
    // Callbacks hold the page weakly and do nothing once it is gone, so neither the event bus nor
    // a widget keeps it alive.
    const std::weak_ptr<DailySignSevenDay> weak = weak_from_this();
    // Both events lead to the same refresh. The handle is stored in the model under the slot name,
    // and storing a new one unbinds whatever that slot held before.
    const auto bind = [&](const char* event, const char* slot) {
        model.setViewEventId(slot, services::GlobalEvent::getInstance().Bind(
                                       event, [weak](const services::EventArgs&) {
                                           if (const auto self = weak.lock()) self->dayGotChange();
                                       }));
    };
    bind(DailySignEvent::SEVEN_DATA_CHANGE, "seven_data_change");
    bind(DailySignEvent::SEVEN_SUCCESS_GET_GIFT, "got_data_change");

    const int64_t count = model.dayCount();
    if (!model.getSevenLoginData().isTable() || count == 0) return;

    const Value rows = base::Config::get("SevenLogin");
    if (tab) {
        // Seven cells of width 137 need 18 + 155 * 7 = 1103. A short list, such as two days with
        // 328, is widened to the 792 of the view, so the inner area is never narrower than the
        // viewport.
        const double inner = std::max(kScrollWidth, kCellGap + (SevenDayCell::kWidth + kCellGap) *
                                                                   static_cast<double>(count));
        scroll_->setInnerContainerSize({inner, kScrollHeight});
    }
    // Days count from 1 and serve as the key in the configuration rows, in the model and in
    // dayList_. In Tab style day 1 starts at x 18 and day 2 at 18 + 155 = 173.
    for (int64_t day = 1; day <= count; ++day) {
        const double x =
            tab ? kCellGap + static_cast<double>(day - 1) * (SevenDayCell::kWidth + kCellGap)
                : kRowStep * static_cast<double>(day) + kRowStart;
        const double y = tab ? (kScrollHeight - SevenDayCell::kHeight) / 2 : 300;
        auto cell = SevenDayCell::New(row, x, y, rows[day], day, model.dayType(day));
        cell->addCallBack([weak](SevenDayCell& c) {
            if (const auto self = weak.lock()) self->selectHandler(&c);
        });
        dayList_[day] = cell;
    }
    buildDetail();
    // Set only when the cells and the detail widgets exist. Until then dayGotChange returns early,
    // so an event cannot reach a half-built page.
    isCompleted = true;

    // The lowest claimable day is preferred, then the first day not yet reached. With 3 days
    // reached and all claimed, day 4 is selected. With all 7 reached and claimed there is no day
    // 8, so nothing is selected and the detail stays empty with its button hidden.
    std::optional<int64_t> first = model.checkSevenCanGet();
    if (!first && dayList_.contains(model.reachedDays() + 1)) first = model.reachedDays() + 1;
    if (first) {
        selectHandler(dayList_[*first].get());
        // Five cells fit in view, so a selected day 6 or 7 would start out of sight without this
        // scroll to the right end.
        if (tab && *first > kInView) scroll_->scrollToPercentHorizontal(100, 0.1, true);
    }
}

// Creates the detail widgets once, empty. The VIP part and the button stay hidden until a
// selection makes update fill them, and update does nothing while dayLabel_ is missing, so this
// has to run before the first selectHandler call.
void DailySignSevenDay::buildDetail() {
    const double w = root_->getContentSize().width;
    dayLabel_ = common::createLabel(20, {}, {}, 60, kDetailY + 60, std::string(""), root_);
    dayLabel_->setName("detail_day");
    goodsRow_ = common::createLayout(root_, 60, kDetailY - 50, engine::Size{600, 90});
    goodsRow_->setName("goods_row");
    vipPart_ = common::createLayout(root_, w - 330, kDetailY - 50, engine::Size{200, 120});
    vipPart_->setName("vip_part");
    vipLabel_ = common::createLabel(24, config::ConfigColor::labelColor(kVipColour), {}, 0, 100,
                                    std::string(""), vipPart_);
    common::createLabel(18, config::ConfigColor::labelColor(kVipColour), {}, 90, 100,
                        std::string("可领取"), vipPart_);
    common::createImage(vipPart_, welfareRes("vip_decorate"), 60, 40);
    vipCell_ = common::AwardItem::New(vipPart_);
    vipCell_->setPosition(60, 40);
    vipCell_->setAnchorPoint(0.5, 0.5);
    vipCell_->addDefaultTip();
    vipPart_->setVisible(false);
    button_ = common::createButton(
        root_, "领取", w - 110, kDetailY - 10, engine::Size{kButtonWidth, kButtonHeight},
        common::PathTool::getBtnRes("btn1"), 24, config::ConfigColor::labelColor(kButtonColour));
    button_->getRoot()->setName("claim");
    button_->setVisible(false);
    const std::weak_ptr<DailySignSevenDay> weak = weak_from_this();
    // The page owns the button and the button owns this listener, so a strong pointer here would
    // form a cycle.
    button_->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->onClaim();
    });
}

// Selecting the current cell again is ignored, which spares rebuilding the reward items. The old
// cell is unmarked before the new one is marked, so one cell at most is highlighted. selected_ is
// a plain pointer into dayList_, so a cell must not leave that map while it is selected.
void DailySignSevenDay::selectHandler(SevenDayCell* cell) {
    if (!cell || cell == selected_) return;
    if (selected_) selected_->setSelected(false);
    cell->setSelected(true);
    selected_ = cell;
    update();
}

// Each item is told to delete itself before the list lets go of it. Used before every refill and
// again when the page is deleted.
void DailySignSevenDay::releaseGoods() {
    for (const auto& g : goodsList_)
        g->DeleteMe();
    goodsList_.clear();
}

void DailySignSevenDay::update() {
    if (!selected_ || !dayLabel_) return;
    const Value record = selected_->getData();
    dayLabel_->setString(common::StringFormat("第{0}天奖励:", {Value(selected_->getDay())}));
    releaseGoods();
    double x = 0;
    // Appends one reward and moves x on by 96, so the third item is offset by 192. Listed items
    // and assets share this x and form a single row.
    const auto add = [&](int64_t bid, int64_t count, bool effect) {
        auto cell = common::AwardItem::New(goodsRow_);
        cell->setData(bid, count);
        cell->setPosition(x + common::AwardItem::kWidth / 2, 45);
        cell->setAnchorPoint(0.5, 0.5);
        cell->addDefaultTip();
        if (effect) cell->addItemEffect("E60542", true);
        goodsList_.push_back(cell);
        x += kGoodsStep;
    };
    // This list was stored by the cell while it was built and is already filtered by career. In an
    // entry, field 1 is the item id and field 2 the count, taken as 1 when unreadable.
    const Value items = record["careerList"];
    if (items.isTable())
        for (const Value& e : items.elements()) {
            const int64_t bid = e[1].toInt(0);
            add(bid, e[2].toInt(1), config::ItemTable::get(bid)["quality"].toInt(0) > kHighQuality);
        }
    // Assets are stored in the day's record under their own names, such as gold. Each name in the
    // table is looked up there and turned into an item code; absent or zero amounts add nothing.
    base::Config::get("AssetsEnToCode").forEach([&](const engine::Key& key, const Value& code) {
        const int64_t amount = record[key].toInt(0);
        if (amount != 0 && code.isInt())
            add(code.toInt(), amount, common::getCostQuality(code.toInt()) > kHighQuality);
    });
    const auto& g = common::GlobalConstants::getInstance();
    vipLabel_->setString(common::StringFormat("{0}{1}", {Value(g.GVIP2), record["vip_lev"]}));
    const Value vip = record["vip_award"];
    if (vip.isTable() && vip.size() > 0) {
        vipCell_->setData(vip[1][1].toInt(0), vip[1][2].toInt(1));
        vipCell_->addItemEffect("E60542", true);
    }
    vipPart_->setVisible(true);
    // Brings the cells up to date with the model before the button asks the selected one whether
    // it is claimed.
    dayGotChange();
    // Needed as well, since dayGotChange can return before it reaches its own showButton call, for
    // instance when the record has no days.
    showButton();
}

void DailySignSevenDay::showButton() {
    // Depends on the claimed state alone, so a day that is not reached yet shows the button too.
    if (button_ && selected_) button_->setVisible(!selected_->isGot());
}

void DailySignSevenDay::dayGotChange() {
    DayLoginModel& model = DayLoginModel::getInstance();
    if (!isCompleted || model.dayCount() == 0 || dayList_.empty()) return;
    for (auto& [day, cell] : dayList_)
        if (day <= model.dayCount()) cell->update(model.dayType(day));
    showButton();
}

void DailySignSevenDay::onClaim() {
    if (!selected_ || selected_->isGot()) return;
    // The server decides whether the day is reached.
    DayLoginModel::getInstance().getSevenGift(selected_->getDay());
}

// Unbinds both events first, then clears isCompleted so that a direct call to dayGotChange has no
// effect either. The root node is not detached here.
void DailySignSevenDay::DeleteMe() {
    DayLoginModel& model = DayLoginModel::getInstance();
    model.clearViewEventId("seven_data_change");
    model.clearViewEventId("got_data_change");
    isCompleted = false;
    releaseGoods();
}

}  // namespace game
