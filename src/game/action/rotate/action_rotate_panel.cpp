/*
 * Builds a prize wheel window with paid draws, a paid refresh, a strip of preview prizes and a
 * capped list of win records. Its state comes from ctrl's turntable data; the events bound in
 * registerEvents redraw the parts that read it. A tap asks drawQuote or refreshQuote for the
 * price, then sends a ticket request directly or goes through a gold confirmation. A single draw
 * sets isRotateTableing, the answering event spins the pointer, and the stop or a close sends
 * 11721 and clears the flag. That flag blocks further draws and refreshes meanwhile. Nodes must
 * exist before registerEvents attaches taps to the buttons.
 */
#include "game/action/rotate/action_rotate_panel.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "config/turntable_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_wheel_events.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/action/view/kit/page_kit.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/back_pack_tool.h"
#include "game/goods_flight.h"

namespace game {

using engine::Value;

namespace {

// Prize cells, pointer, highlight and refresh button are children of one zero-sized layout at this
// point, so their coordinates are offsets from the wheel's centre.
constexpr double kWheelX = 300, kWheelY = 300;
constexpr double kListW = 400, kListH = 120, kListX = 640, kListY = 190;
// A record line takes at least 30 in height even when its text is shorter. The pad applies on both
// sides, leaving 400 - 2 * 20 = 360 for the text.
constexpr double kLineMinH = 30, kLinePad = 20;
constexpr double kStripW = 450, kCellStep = 84;
constexpr double kReflashWordRise = 15;
constexpr double kNotePlatePad = 20, kNotePlateH = 30;
constexpr double kClockGap = 4;

engine::Color4B palette(int64_t i) {
    return config::ConfigColor::labelColor(i);
}

// An item's icon is its row's picture; a row without one names it by the id.
std::string itemIcon(int64_t bid,
                     engine::SourceLocation where = engine::SourceLocation::current()) {
    // Only an existing row with an empty picture field is named by id here. A missing row goes on
    // to getItemResByBid, which receives the caller's source location through the default argument
    // rather than this helper's own.
    const Value row = config::ItemTable::get(bid);
    if (row.isTable() && row["item_res"].toText("").empty())
        return common::PathTool::getItemRes(std::to_string(bid));
    return common::PathTool::getItemResByBid(bid, false, where);
}

Value table() {
    return config::worldTable("LuckyTurnTableConstant");
}

}  // namespace

// The background size is set at construction, ahead of the load step that places children by
// kWidth and kHeight.
ActionRotatePanel::ActionRotatePanel(ActionCtrl* c) : ctrl(c) {
    bgReSize = engine::Size{kWidth, kHeight};
}

// Covers a panel destroyed without closeCallBack having run; after a normal close the handle list
// is already empty and the loop does nothing.
ActionRotatePanel::~ActionRotatePanel() {
    unbindAll();
}

// Keeps the returned handle so that unbindAll can undo the binding. A subscription made around
// this helper would outlive both close and a repeated registerEvents.
void ActionRotatePanel::bind(const char* event,
                             std::function<void(const services::EventArgs&)> fn) {
    handles_.push_back(services::GlobalEvent::getInstance().Bind(event, std::move(fn)));
}

// Clearing the list after unbinding makes repeated calls harmless, which matters because
// registerEvents, closeCallBack and the destructor each call it. The gold watch is not in handles_
// and has to be stopped separately.
void ActionRotatePanel::unbindAll() {
    for (const auto h : handles_)
        services::GlobalEvent::getInstance().UnBind(h);
    handles_.clear();
    goldWatch_.stop();
}

// The order matters: initData sets the cell count and radius that createRotatePart reads, and
// registerEvents needs the three buttons made by the steps before it. These steps are virtual, so
// a derived wheel that replaces one must still leave behind the nodes later steps use.
void ActionRotatePanel::loadCallBack() {
    initData();
    createRotatePart();
    createGoodsItem();
    createRightPartUi();
    registerEvents();
}

void ActionRotatePanel::initData() {
    socres = 10;
    radius = 180;
    rotate_time = 4;
    min_num = 4;
    max_num = 7;
    // At least one line is kept whatever the configuration says. With a cap of 0, takeLine would
    // call back() on an empty deque, and a negative value would turn into a huge size_t.
    recordCap_ = static_cast<size_t>(std::max<int64_t>(1, config::luckyWheelRecordLines()));
    isRotateTableing = false;
    linesMade = 0;
}

// Children are added back to front: wheel picture, prize cells, highlight, pointer, refresh
// button. Changing the order changes what covers what among siblings of equal depth.
void ActionRotatePanel::createRotatePart() {
    const auto panel = getPanelContainer();
    wheel = common::createLayout(panel, kWheelX, kWheelY, engine::Size{0, 0});
    wheel->setName("wheel");
    common::createImage(wheel, common::PathTool::getActionRes("rotate_bg"), 0, 0);
    awards_list.clear();
    for (int64_t i = 1; i <= socres; ++i) {
        // Cell 1 sits at the top and the rest follow clockwise. With 10 cells and radius 180, i =
        // 1 gives 90 degrees and (0, 180), while i = 2 gives 54 degrees and about (106, 146). The
        // pointer's target is worked out from the same cell numbering.
        const double deg = 90.0 - static_cast<double>(i - 1) * 360.0 / static_cast<double>(socres);
        const double rad = deg * M_PI / 180.0;
        auto cell = common::AwardItem::New(wheel);
        cell->setPosition(radius * std::cos(rad), radius * std::sin(rad));
        cell->setAnchorPoint(0.5, 0.5);
        cell->addDefaultTip();
        awards_list.push_back(cell);
    }
    // Anchored at the middle of its bottom edge and placed on the wheel's centre, so a rotation
    // swings it round the centre like a hand. onSpinEnd relies on this to lay it over the winning
    // cell with the pointer's own angle.
    selectBg = common::createImage(wheel, common::PathTool::getActionRes("rotatetable_select"), 0,
                                   0, {0.5, 0});
    selectBg->setName("select");
    selectBg->setVisible(false);
    rotatePoint = common::createImage(wheel, common::PathTool::getActionRes("rotate_point"), 0, 0);
    rotatePoint->setName("pointer");
    reflashBtn = common::createButton(wheel, "", 0, 0, engine::Size{110, 110},
                                      common::PathTool::getActionRes("rotate_reflash_btn"), 20);
    reflashBtn->getRoot()->setName("reflash_btn");
    // The word image sits above the price line.
    reflashBtn->setImageLabel(common::PathTool::getTxtRes("rotate_reflash"));
    // The label is optional, hence the check. It is raised by 15 from where the button put it,
    // leaving room for the price text at y = -20.
    if (auto* word = reflashBtn->getImageLabel()) {
        word->setName("reflash_word");
        word->setPositionY(word->getPositionY() + kReflashWordRise);
    }
    reflashLabel = common::createRichLabel(20, 302, {0.5, 0.5}, {0, -20}, 0, 0, 200);
    reflashLabel->setName("reflash_label");
    wheel->addChild(reflashLabel);
    // The note stands on a name plate 20 wider than its words.
    auto plate =
        common::createSizedImage(wheel, common::PathTool::getBgRes("bg_59"),
                                 engine::Size{kNotePlatePad, kNotePlateH}, 0, -radius - 50);
    plate->setName("note_plate");
    const auto note = common::createLabel(18, palette(302), {}, 0, -radius - 50, "每天0点自动刷新",
                                          wheel, 2, {0.5, 0.5});
    // The plate has to be created first to lie under the note, but its width depends on the note's
    // measured text, so it starts at a token 20 and is resized here. Text 160 wide gives a plate
    // of 180.
    common::sizeImage(*plate,
                      engine::Size{base::shownSize(*note).width + kNotePlatePad, kNotePlateH});
}

// Only the strip and its title are made here. The preview cells are created on demand by
// updateGoodsItem, since their number comes with the server state.
void ActionRotatePanel::createGoodsItem() {
    const auto panel = getPanelContainer();
    bestStrip = common::createLayout(panel, 620, 420, engine::Size{kStripW, 90});
    bestStrip->setName("best_strip");
    const auto bestTitle = common::ornamentTitle("极品预览", 620 + kStripW / 2, 530);
    bestTitle.strip->setName("best_title");
    panel->addChild(bestTitle.strip);
    items_list.clear();
}

void ActionRotatePanel::createRightPartUi() {
    const auto panel = getPanelContainer();
    titleLabel = common::createLabel(30, palette(316), palette(27), kWheelX, kHeight - 40, "",
                                     panel, 2, {0.5, 0.5});
    titleLabel->setName("title");
    // The countdown is a rich label anchored at its left edge, so changing text grows to the right
    // and the clock icon placed from the same position stays clear of it.
    timeLabel =
        common::createRichLabel(20, 302, {0, 0.5}, {kWheelX - 150, kHeight - 80}, 0, 0, 400);
    timeLabel->setName("time_label");
    panel->addChild(timeLabel);
    addClock(timeLabel->getPosition());
    const auto recordTitle =
        common::ornamentTitle("中奖纪录", kListX + kListW / 2, kListY + kListH + 40);
    recordTitle.strip->setName("record_title");
    panel->addChild(recordTitle.strip);
    recordList = common::createScrollView(kListW, kListH, kListX, kListY, panel);
    recordList->setName("record_list");
    emptyLabel = common::createLabel(18, palette(302), {}, kListX + kListW / 2, kListY + kListH / 2,
                                     "暂无记录", panel, 2, {0.5, 0.5});
    emptyLabel->setName("empty_label");
    const auto rules = common::createButton(panel, "", kWidth - 60, kHeight - 60, {},
                                            common::PathTool::getCommonRes("tanhao2"));
    rules->setScale(0.8);
    // The listener lives with the button, so the button's own node is safe to reach.
    engine::Widget* rulesNode = rules->getRoot();
    // The rule text is looked up at tap time, and the lower left corner of the button is converted
    // to world space to place the tip.
    draws::onTap(rules, [rulesNode] {
        common::CommonTipsManager::getInstance().showCommonTipsII(
            table()["holiday_rule"].toText(""), rulesNode->convertToWorldSpace({0, 0}));
    });
    const config::WheelPrice once = config::luckyWheelPrice(false);
    // The two counters stand for the single draw's item and for gold (id 1). updateMatrial
    // refreshes them from the same luckyWheelPrice(false) item, so both places must keep using the
    // same source.
    goodMatrial = createAssetsMatrial(once.item, 640, 150, 0.8);
    goldMatrial = createAssetsMatrial(1, 840, 150, 0.5);

    const config::WheelPrice ten = config::luckyWheelPrice(true);
    const int64_t times = table()["continue_time"].toInt(10);
    oneBtn = common::createButton(panel, "抽一次", 720, 80, engine::Size{189, 56},
                                  common::PathTool::getBtnRes("btn2"), 24, palette(302));
    oneBtn->getRoot()->setName("one_btn");
    tenBtn = common::createButton(
        panel, common::StringFormat("抽{0}次", {Value(common::StringUtil::numToChinese(times))}),
        940, 80, engine::Size{189, 56}, common::PathTool::getBtnRes("btn1"), 24, palette(304));
    tenBtn->getRoot()->setName("ten_btn");
    // Placeholders refer to argument positions, not to their order in the text: 0 is the item
    // count, 1 its colour, 2 its name, 3 the gold price and 4 the gold colour. Reordering the list
    // below silently mixes up the line.
    const auto costLine = [](const config::WheelPrice& p) {
        return common::StringFormat(
            "消耗<div fontcolor={1}>{0}个{2}</div>或<div fontcolor={4}>{3}元宝</div>",
            {Value(p.itemCount), Value(draws::prizeColor(p.item)), Value(draws::prizeName(p.item)),
             Value(p.gold), Value(common::tranformC3bTostr(309))});
    };
    // Both cost lines share the x of their button, 720 for one draw and 940 for several, and sit
    // 40 below it.
    for (const auto& [x, p, name] :
         {std::tuple{720.0, once, "one_cost"}, std::tuple{940.0, ten, "ten_cost"}}) {
        auto line = common::createRichLabel(18, 302, {0.5, 0.5}, {x, 40}, 0, 0, 260);
        line->setName(name);
        line->setString(costLine(p));
        panel->addChild(line);
    }
}

void ActionRotatePanel::addClock(engine::Vec2 lineStart) {
    // Anchored at its right edge, so the icon ends 4 before the start of the countdown line
    // whatever its own width is.
    common::createImage(getPanelContainer(), common::PathTool::getCommonRes("clock"),
                        lineStart.x - kClockGap, lineStart.y, {1, 0.5})
        ->setName("clock");
}

// Builds a framed box with icon, count and plus button, and returns only the count label. The
// panel holds the box through the node tree, so callers keep just the label to update. The count
// starts at "0" until updateMatrial runs.
std::shared_ptr<base::SizedLabel> ActionRotatePanel::createAssetsMatrial(int64_t id, double x,
                                                                         double y,
                                                                         double iconScale) {
    const auto panel = getPanelContainer();
    auto box = common::createLayout(panel, x, y, engine::Size{165, 36});
    common::createSizedImage(box, common::PathTool::getBgRes("bg_59"), engine::Size{165, 36}, 0, 0,
                             {0, 0})
        ->setName("asset_frame");
    auto icon =
        common::createImage(box, draws::isItem(id) ? itemIcon(id) : kit::assetIcon(id), 18, 18);
    icon->setName("asset_icon");
    icon->setScale(iconScale);
    auto label = common::createLabel(20, palette(309), {}, 40, 18, "0", box, 2, {0, 0.5});
    label->setName(id == 1 ? "gold_count" : "item_count");
    const auto plus = common::createButton(box, "+", 150, 18, engine::Size{30, 30},
                                           common::PathTool::getCommonRes("btn5"), 20);
    // The id alone decides what the plus button does: an item opens its tips, anything else fires
    // the recharge view event with that id. Only the id is captured, so the listener does not
    // depend on the panel.
    draws::onTap(plus, [id] {
        if (draws::isItem(id)) {
            BackPackTool::ShowTips(id, true);
        } else {
            services::GlobalEvent::getInstance().Fire("ChongzhiEvent.OPENVIEW", {Value(id)});
        }
    });
    return label;
}

// Drops earlier bindings first, so running it again does not make one event call its handler
// twice. Handlers go through bindAlive because they use this, and an event or tap may arrive when
// the panel is gone. Missing event arguments are read as 0.
void ActionRotatePanel::registerEvents() {
    unbindAll();
    bind(ActionConstants::GET_ROTATETABLE_DATA,
         common::bindAlive(this, [this](const auto&) { updateRotatePanelInfo(); }));
    // The argument is the number of new records at the head of the list; with 0 no line is added
    // and the existing ones are only laid out again.
    bind(ActionConstants::PUSH_ROTATE_RECORDS, common::bindAlive(this, [this](const auto& a) {
             updateAwardList(true, a.empty() ? 0 : a[0].toInt());
         }));
    bind(ActionConstants::ROTATE_TABLE_EVT, common::bindAlive(this, [this](const auto& a) {
             turnPointerByIndex(a.empty() ? 0 : a[0].toInt());
         }));
    bind(ActionConstants::ROTATE_TABLE_REFUSED, common::bindAlive(this, [this](const auto&) {
             // A refused draw never spins: nothing to report, the buttons are free again.
             isRotateTableing = false;
         }));
    // The icon flies from the cell that was won, and the counters are refreshed afterwards because
    // the bag or gold may have changed.
    bind(ActionConstants::GET_ROTATE_REWARDS, common::bindAlive(this, [this](const auto& a) {
             flyToBackPack(a.empty() ? 0 : a[0].toInt());
             updateMatrial();
         }));
    // A refresh changes the prizes and the free count, so those two parts are redrawn; records and
    // preview strip are left alone.
    bind(ActionConstants::REFLASH_ROTATE_EVT, common::bindAlive(this, [this](const auto&) {
             updateReflashTime();
             updateRotateGoods();
         }));
    bind(ActionConstants::GET_TENROTATE_SUCC,
         common::bindAlive(this, [this](const auto&) { updateMatrial(); }));
    // The ticket counter depends on the bag and the gold counter on the role attribute, so both
    // sources are watched; either one refreshes both numbers.
    for (const char* e :
         {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS, BackPackEvent::MODIFY_GOODS_NUM})
        bind(e, common::bindAlive(this, [this](const auto&) { updateMatrial(); }));
    goldWatch_.watch("gold", common::bindAlive(this, [this] { updateMatrial(); }));
    draws::onTap(oneBtn, common::bindAlive(this, [this] { clickOneTimeBtn(); }));
    draws::onTap(tenBtn, common::bindAlive(this, [this] { clickTenTimeBtn(); }));
    draws::onTap(reflashBtn, common::bindAlive(this, [this] { clickReflashBtn(); }));
}

void ActionRotatePanel::openCallBack() {
    updateRotatePanelInfo();
}

void ActionRotatePanel::closeCallBack() {
    // Whatever closed the window (its close, the close-others event): the spin's report goes now.
    reportSpinEnd();
    unbindAll();
    // Cells are released with DeleteMe before the lists are cleared, as clearing alone would only
    // drop this panel's references.
    for (const auto& c : awards_list)
        c->DeleteMe();
    awards_list.clear();
    for (const auto& c : items_list)
        c->DeleteMe();
    items_list.clear();
    txt_list.clear();
    record_server = Value();
    // An empty wheel is the mark of a closed panel: the quotes, the confirmation callbacks and
    // updateRotatePanelInfo test it and then do nothing. This matters when a gold dialog is
    // confirmed after the window has gone.
    wheel.reset();
    rotatePoint.reset();
    selectBg.reset();
    recordList.reset();
}

// Reports the spin before the base class starts closing. closeCallBack calls reportSpinEnd as
// well, which is then a no-op because the flag is already cleared.
void ActionRotatePanel::close() {
    reportSpinEnd();
    common::CommonBackground::close();
}

void ActionRotatePanel::reportSpinEnd() {
    if (!isRotateTableing) return;
    // Cleared before sending, so a second call from close, closeCallBack or the end of the spin
    // cannot report the same spin twice.
    isRotateTableing = false;
    ctrl->sender11721();
}

// Redraws the whole window from the stored state, and does nothing while no state has arrived or
// after a close. It runs both on opening, for data already held, and when new data comes in.
void ActionRotatePanel::updateRotatePanelInfo() {
    const Value& state = ctrl->getData().getRotateTableData();
    if (!state.isTable() || !wheel) return;
    titleLabel->setString(state["holiday_name"].toText(""));
    setLessTime(state["timestamp"].toInt(0));
    updateRotateGoods();
    updateReflashTime();
    updateGoodsItem(state["show_list"]);
    updateAwardList();
    updateMatrial();
}

void ActionRotatePanel::updateRotateGoods() {
    const Value& state = ctrl->getData().getRotateTableData();
    for (const Value& e : state["reward_list"].elements()) {
        const int64_t index = e["index"].toInt(0);
        // Server indexes count from 1. Entries outside the built cells are skipped, and a cell the
        // list does not mention keeps what it showed before.
        if (index < 1 || index > static_cast<int64_t>(awards_list.size())) continue;
        const auto& cell = awards_list[static_cast<size_t>(index - 1)];
        cell->setData(e["item_bid"].toInt(0), e["cnt"].toInt(0));
        // Cells are reused between refreshes, so the effect must be taken off explicitly;
        // otherwise an ordinary prize would keep the glow of the one it replaced.
        if (e["is_effect"].toInt(0) == 1)
            cell->addItemEffect("E60542", true);
        else
            cell->removeItemEffect();
    }
}

void ActionRotatePanel::updateReflashTime() {
    const Value& state = ctrl->getData().getRotateTableData();
    if (!reflashLabel) return;
    // With free refreshes left the button shows their count, otherwise a gold icon with the price.
    // refreshQuote applies the same test, which keeps the shown price and the charged one in step.
    const int64_t free = state["free_time"].toInt(0);
    if (free > 0)
        reflashLabel->setString(
            common::StringFormat("<div fontcolor={1} fontsize=20>免费*{0}</div>",
                                 {Value(free), Value(common::tranformC3bTostr(302))}));
    else
        reflashLabel->setString(common::StringFormat(
            "<div><img src='{0}' scale=0.4 />*{1}</div>",
            {Value(common::PathTool::getItemRes("1")), Value(config::luckyWheelRefreshGold())}));
}

void ActionRotatePanel::updateGoodsItem(const Value& list) {
    if (!bestStrip) return;
    const auto n = static_cast<size_t>(list.isTable() ? list.size() : 0);
    // Cells are only ever added, never removed, so a shorter list later reuses the existing ones.
    while (items_list.size() < n) {
        auto cell = common::AwardItem::New(bestStrip);
        cell->addDefaultTip();
        items_list.push_back(cell);
    }
    // Centres the row in the strip: 5 cells take 420 of 450, so the first starts at 15 and the
    // next at 99. More than 5 make the start negative and the row overhangs equally on both sides.
    const double first = (kStripW - static_cast<double>(n) * kCellStep) / 2;
    size_t i = 0;
    for (const Value& e : list.elements()) {
        const auto& cell = items_list[i];
        cell->setVisible(true);
        cell->setData(e["item_bid"].toInt(0), e["cnt"].toInt(0));
        cell->setPosition(first + static_cast<double>(i) * kCellStep, 0);
        ++i;
    }
    // Cells left over from a longer list are hidden, not deleted.
    for (; i < items_list.size(); ++i)
        items_list[i]->setVisible(false);
}

// Hands out a line that is already at the front of txt_list, so the front is the newest record.
// Below the cap a new node is made; at the cap the oldest line is taken from the back and
// rewritten, which keeps the number of nodes bounded while records are pushed.
std::shared_ptr<common::RichLabel> ActionRotatePanel::takeLine() {
    std::shared_ptr<common::RichLabel> line;
    if (txt_list.size() >= recordCap_) {
        line = txt_list.back();
        txt_list.pop_back();
    } else {
        line = common::createRichLabel(20, 302, {0, 0}, {0, 0}, 0, 0, kListW - 2 * kLinePad);
        line->setName("record_line");
        recordList->getInnerContainer()->addChild(line);
        ++linesMade;
    }
    txt_list.push_front(line);
    return line;
}

void ActionRotatePanel::updateAwardList(bool pushMode, int64_t count) {
    const Value& state = ctrl->getData().getRotateTableData();
    if (!state.isTable() || !recordList) return;
    const Value& records = state["record_server"];
    const int64_t total = records.isTable() ? records.size() : 0;
    emptyLabel->setVisible(total == 0);
    // A full update throws the old lines away and builds new ones. A push keeps them and adds only
    // the new records in front.
    if (!pushMode) {
        for (const auto& l : txt_list)
            l->removeFromParent();
        txt_list.clear();
    }
    // A push is limited by what the list really holds, a full update by the cap as well. With a
    // cap of 20 and 50 records a full update reads 1 to 20; a push of 3 reads only 1 to 3.
    const int64_t from = pushMode ? std::min(count, total)
                                  : std::min<int64_t>(static_cast<int64_t>(recordCap_), total);
    // Records count from 1 with the newest first. Walking down to 1 puts the newest in front last,
    // so txt_list ends up in the same order as the server's list.
    for (int64_t i = from; i >= 1; --i) {
        const Value& r = records[i];
        takeLine()->setString(
            draws::winRecordLine(r["name"].toText(""), r["item_bid"].toInt(0), r["cnt"].toInt(0)));
    }
    layoutRecords(std::min(txt_list.size(), static_cast<size_t>(std::max<int64_t>(total, 0))));
}

void ActionRotatePanel::layoutRecords(size_t shown) {
    double total = 0;
    for (size_t i = 0; i < shown; ++i)
        total += std::max(kLineMinH, txt_list[i]->getSize().height);
    // The inner area is never smaller than the view, so a short list starts at the top instead of
    // the bottom. Three lines of 30 make 90 in an area of 120: the oldest sits at y = 30, the
    // newest at 90 with its upper edge at 120.
    const double inner = std::max(total, kListH);
    recordList->setInnerContainerSize(engine::Size{kListW, inner});
    // From the bottom up: the oldest shown lowest, the newest on top.
    double y = inner - total;
    for (size_t i = shown; i-- > 0;) {
        const auto& l = txt_list[i];
        l->setVisible(true);
        l->setPosition({kLinePad, y});
        // The step must use the same minimum height as the sum above, or the newest line would
        // miss the upper edge.
        y += std::max(kLineMinH, l->getSize().height);
    }
    for (size_t i = shown; i < txt_list.size(); ++i)
        txt_list[i]->setVisible(false);
    recordList->scrollToTop(0.1, false);
}

void ActionRotatePanel::updateMatrial() {
    if (!goodMatrial || !goldMatrial) return;
    goodMatrial->setString(std::to_string(draws::bagCount(config::luckyWheelPrice(false).item)));
    goldMatrial->setString(std::to_string(draws::roleGold()));
}

void ActionRotatePanel::setLessTime(int64_t endTime) {
    if (!timeLabel) return;
    // The callback holds the label weakly, so the countdown does not keep it alive, and a tick
    // that comes after the label is gone does nothing.
    std::weak_ptr<common::RichLabel> weak = timeLabel;
    draws::runCountdown(timeLabel, endTime, true, [weak](int64_t left) {
        if (const auto l = weak.lock()) l->setString(draws::remainText(left));
    });
}

namespace {
// How a draw or a refresh is paid: with the wheel's tickets (or a free refresh), or with gold.
constexpr int64_t kByItems = 1, kByGold = 2;

// A draw paid with tickets or a free refresh: one waits for its answer like a paid one, as the
// last free refresh tapped twice would have the server price the second.
bool byTickets(uint32_t number, const std::function<bool()>& sender) {
    // The result tells the caller whether the request went out; clickOneTimeBtn enters the
    // spinning state only if it did.
    return PaidRequests::getInstance().runFree(number, sender);
}
}  // namespace

// Items go before gold: if the bag covers the draw, the price is 0 and the mode is kByItems,
// otherwise the gold price with kByGold. The mode must remain the last entry of the goods list,
// since the click handlers read it with back().
std::optional<PaidRequests::Quote> ActionRotatePanel::drawQuote(bool ten) const {
    if (!wheel || isRotateTableing) return std::nullopt;
    const config::WheelPrice p = config::luckyWheelPrice(ten);
    if (config::luckyWheelPaysWithItems(p, draws::bagCount(p.item)))
        return PaidRequests::Quote{0, {ten, kByItems}};
    return PaidRequests::Quote{p.gold, {ten, kByGold}};
}

// Follows the same rule with the free refreshes in place of tickets. Its goods list holds the mode
// alone, which back() reads just as well.
std::optional<PaidRequests::Quote> ActionRotatePanel::refreshQuote() const {
    const Value& state = ctrl->getData().getRotateTableData();
    if (!wheel || isRotateTableing || !state.isTable()) return std::nullopt;
    if (state["free_time"].toInt(0) > 0) return PaidRequests::Quote{0, {kByItems}};
    return PaidRequests::Quote{config::luckyWheelRefreshGold(), {kByGold}};
}

// Returns a function that works the quote out afresh when it is called, since bag, free count or
// spin state may change while the dialog is open. It holds the panel weakly and gives no quote
// once the panel is gone.
PaidRequests::Current ActionRotatePanel::quoting(bool refresh, bool ten) const {
    return [weak = common::weakSelf(this), refresh, ten] {
        const auto panel = weak.lock();
        if (!panel) return std::optional<PaidRequests::Quote>();
        return refresh ? panel->refreshQuote() : panel->drawQuote(ten);
    };
}

void ActionRotatePanel::clickOneTimeBtn() {
    if (isRotateTableing) {
        common::message2("正在抽奖中...");
        return;
    }
    // Shared by the ticket path (0) and the confirmed gold path (1). The wheel is tested again
    // because the confirmation can come after the window was closed.
    const auto start = common::bindAlive(this, [this](int64_t payType) {
        if (!wheel) return;
        if (payType == 1 ? !ctrl->buy11718() : !byTickets(11718, [c = ctrl] {
                c->sender11718(0);
                return true;
            }))
            return;
        // Set only after the request was accepted for sending, so a failed one leaves the buttons
        // usable. From here the flag is cleared by the refusal event or by reportSpinEnd.
        isRotateTableing = true;
        if (selectBg) selectBg->setVisible(false);
        if (rotatePoint) rotatePoint->stopAllActions();
    });
    const std::optional<PaidRequests::Quote> shown = drawQuote(false);
    if (!shown) return;
    if (shown->goods.back() == kByItems) {
        start(0);
        return;
    }
    // Too little gold ends the click here, before a confirmation is shown.
    if (!common::isMoneyIn(1, Value(shown->price))) return;
    draws::askGold(
        common::StringFormat(
            "是否花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />抽取<div "
            "fontcolor={0}>1次</div>奖励？",
            {Value(common::tranformC3bTostr(309)), Value(shown->price),
             Value(common::PathTool::getItemRes("1"))}),
        kTipsKey, *shown, quoting(false, false), [start] { start(1); },
        common::bindAlive(this, &ActionRotatePanel::clickOneTimeBtn));
}

void ActionRotatePanel::clickTenTimeBtn() {
    if (isRotateTableing) {
        common::message2("正在抽奖中...");
        return;
    }
    const std::optional<PaidRequests::Quote> shown = drawQuote(true);
    if (!shown) return;
    if (shown->goods.back() == kByItems) {
        // Unlike the single draw, this does not set isRotateTableing or touch the pointer, so the
        // result of byTickets is not needed.
        byTickets(11719, [c = ctrl] {
            c->sender11719(0);
            return true;
        });
        return;
    }
    if (!common::isMoneyIn(1, Value(shown->price))) return;
    const int64_t times = table()["continue_time"].toInt(10);
    draws::askGold(common::StringFormat(
                       "是否花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />抽取<div "
                       "fontcolor={0}>{3}次</div>奖励？",
                       {Value(common::tranformC3bTostr(309)), Value(shown->price),
                        Value(common::PathTool::getItemRes("1")), Value(times)}),
                   kTipsKey, *shown, quoting(false, true),
                   common::bindAlive(this,
                                     [this] {
                                         if (wheel) ctrl->buy11719();
                                     }),
                   common::bindAlive(this, &ActionRotatePanel::clickTenTimeBtn));
}

void ActionRotatePanel::clickReflashBtn() {
    if (isRotateTableing) {
        common::message2("正在抽奖中...");
        return;
    }
    // The refresh is refused during a spin, as new prizes would replace the one the pointer is
    // heading for, and flyToBackPack takes its icon from the cell as it is then shown.
    const std::optional<PaidRequests::Quote> shown = refreshQuote();
    if (!shown) return;
    if (shown->goods.back() == kByItems) {
        byTickets(11720, [c = ctrl] {
            c->sender11720();
            return true;
        });
        return;
    }
    if (!common::isMoneyIn(1, Value(shown->price))) return;
    draws::askGold(common::StringFormat(
                       "是否花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />进行刷新？",
                       {Value(common::tranformC3bTostr(309)), Value(shown->price),
                        Value(common::PathTool::getItemRes("1"))}),
                   kTipsKey, *shown, quoting(true, false),
                   common::bindAlive(this,
                                     [this] {
                                         if (wheel) ctrl->buy11720();
                                     }),
                   common::bindAlive(this, &ActionRotatePanel::clickReflashBtn));
}

void ActionRotatePanel::turnPointerByIndex(int64_t cell) {
    if (!rotatePoint) return;
    // The answer came: the spin holds the in-progress state until its stop is reported.
    isRotateTableing = true;
    // The event's cell counts from 1 and rotationToCell gets it from 0, so cell 3 is passed as 2.
    // The angle is stored because onSpinEnd turns the highlight to the same value.
    pointerTarget = draws::rotationToCell(socres, min_num, max_num, cell - 1, draws::uniform01());
    // Also drops a pending end callback of an earlier spin, which would otherwise report the new
    // one too early.
    rotatePoint->stopAllActions();
    rotatePoint->runAction(engine::Sequence::create(
        {engine::EaseExponentialOut::create(engine::RotateTo::create(rotate_time, pointerTarget)),
         engine::CallFunc::create(common::bindAlive(this, [this] { onSpinEnd(); }))}));
}

// Shows the highlight before reporting, while the pointer rests at pointerTarget.
void ActionRotatePanel::onSpinEnd() {
    if (selectBg) {
        selectBg->setRotation(pointerTarget);
        selectBg->setVisible(true);
    }
    reportSpinEnd();
}

void ActionRotatePanel::flyToBackPack(int64_t cell) {
    // The cell number counts from 1; 0, which also stands for a missing argument, and numbers
    // beyond the built cells are ignored, as after a close, when the list is empty.
    if (cell < 1 || cell > static_cast<int64_t>(awards_list.size())) return;
    const auto& c = awards_list[static_cast<size_t>(cell - 1)];
    fireShowGoods(c->bid, draws::iconOnScreen(*c));
}

}  // namespace game
