#include "game/daily/daily_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/automate_num_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/item_buttons.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/automate/automate.h"
#include "game/daily/daily_const.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_events.h"
#include "game/daily/daily_helpers.h"
#include "game/goods_flight.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kTimerName = "DailyPanel";

// Geometry of the content panel (1053 x 575).
constexpr double kTabX = 0;
constexpr double kTabTop = 560;
constexpr double kListX = 210;
constexpr double kListY = 128;
constexpr double kListAreaHeight = 426;
constexpr double kClockX = 218;
constexpr double kTopRowY = 567;
constexpr double kCalendarX = 1020;
constexpr double kDoubleX = 640;
constexpr double kExplainDoubleX = 910;
constexpr double kHuoliLineX = 218;
constexpr double kHuoliLineY = 108;
constexpr double kSkillBtnX = 990;
constexpr double kSkillBtnWidth = 105;
constexpr double kSkillBtnHeight = 46;
constexpr double kTrackX = 218;
constexpr double kTrackY = 24;
constexpr double kStepY = 12;
constexpr double kBarHeight = 20;
constexpr double kCellColumn = 414;
constexpr double kCellRow = 104;
constexpr double kCellRowInner = 106;
constexpr double kMinInner = 416;

// Vitality and cap before the first step list ("????/????", written apart from trigraphs).
constexpr const char* kUnknownHuoli = "\?\?\?\?/\?\?\?\?";

using daily_helpers::img;

std::string fmtClock(const services::CalendarTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

using daily_helpers::roleLevel;

std::string capText() {
    const Value cap = base::Config::get("HuoliClearVal2")[roleLevel()];
    return cap.isNumber() ? cap.toText() : "0";
}

}  // namespace

std::shared_ptr<DailyPanel> DailyPanel::New(DailyCtrl& ctrl) {
    return std::make_shared<DailyPanel>(ctrl);
}

DailyPanel::DailyPanel(DailyCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("daily_title");
}

DailyPanel::~DailyPanel() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto* h : {&step_eventId, &daily_data_change, &houli_data_change, &houli_step_change,
                    &can_double_evt})
        if (*h) bus.UnBind(std::exchange(*h, 0));
    services::GlobalTimeTicket::getInstance().remove(kTimerName);
}

void DailyPanel::loadCallBack() {}

void DailyPanel::openCallBack() {
    model = &ctrl.getData();
    curType = model->openTab() >= DailyType::RCHD && model->openTab() <= DailyType::JJKQ
                  ? model->openTab()
                  : DailyType::RCHD;
    selectedId = model->selectedId();
    views.clear();
    hasUpdateTypes.clear();
    activityData.clear();
    dailyData.clear();
    isDailyCalled = isHuoliCalled = false;
    isCompleted = false;
    cells_.clear();
    filling.clear();
    reward_list.clear();
    huili_list.clear();

    layoutBase();
    auto& timers = services::GlobalTimeTicket::getInstance();
    timers.remove(kTimerName);
    updateClock();
    timers.add(common::bindAlive(this, &DailyPanel::updateClock), 1, 0, kTimerName);
    bindEvents();

    tab_bar->selecteCallBack(common::bindAlive(this, [](DailyPanel& self, const Value& id) {
        common::runMethod(common::methodOwnerOf(self), "DailyPanel.cacheData",
                          [&] { self.cacheData(id.toInt(DailyType::RCHD)); });
    }));
    tab_bar->selecteItemById(Value(curType));
    ctrl.huoli();
    ctrl.richang();
    isCompleted = true;
    hasSelected = false;
}

void DailyPanel::closeCallBack() {
    isCompleted = false;
    isDailyCalled = isHuoliCalled = false;
    hasUpdateTypes.clear();
    services::GlobalTimeTicket::getInstance().remove(kTimerName);
    for (auto* h : {&step_eventId, &daily_data_change, &houli_data_change, &houli_step_change,
                    &can_double_evt})
        clearEvent(*h);
    ++fillSerial_;
    filling_ = false;
    for (const auto& step : reward_list)
        step->DeleteMe();
    reward_list.clear();
    for (const auto& [tab, list] : cells_)
        for (const auto& cell : list)
            cell->destroy();
    cells_.clear();
    views.clear();
    curView.reset();
    if (content) common::doRemoveFromParent(content);
    content.reset();
    listArea.reset();
    tab_bar.reset();
    double_item.reset();
    services::GlobalEvent::getInstance().Fire(DailyOuterEvent::GUIDER_CLEAR, {Value("richang")});
    hasSelected = false;
}

void DailyPanel::clearEvent(services::GlobalEvent::Handle& handle) {
    if (handle) services::GlobalEvent::getInstance().UnBind(std::exchange(handle, 0));
}

// ---- content

void DailyPanel::layoutBase() {
    const auto container = getPanelContainer();
    const engine::Size size = container->getContentSize();
    content = common::createLayout(container, (size.width - kContentWidth) / 2,
                                   (size.height - kContentHeight) / 2,
                                   engine::Size{kContentWidth, kContentHeight});
    content->setName("daily_content");
    createButtonItems(content);

    listArea =
        common::createLayout(content, kListX, kListY, engine::Size{kListWidth, kListAreaHeight});
    listArea->setName("list_area");

    clockLabel = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kClockX,
                                     kTopRowY, "", content, 2, {0, 0.5});
    clockLabel->setName("clock");

    auto calendar = common::CustomButton::New(content, img("calendar_btn"));
    calendar->setPosition(kCalendarX, kTopRowY);
    calendar->getRoot()->setName("calendar");
    calendar->addTouchEventListener(common::bindAlive(
        this, [](DailyPanel& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            common::runMethod(common::methodOwnerOf(self), "DailyPanel.calendar",
                              [&self] { self.ctrl.openCalendarPanel(); });
        }));

    double_item = AutomateNumItem::create();
    double_item->setItemLabel("双倍点数", "领取");
    // Not known yet (nil): no number.
    const auto canDouble = AutomateCtrl::getInstance().getData().getCanDoubleNum();
    double_item->setNumLabel(canDouble ? std::to_string(*canDouble) : std::string());
    double_item->addCallBack([] { AutomateCtrl::getInstance().sender10930(); });
    double_item->setPosition(kDoubleX, kTopRowY + AutomateNumItem::kHeight / 2);
    double_item->getRoot()->setName("double");
    content->addChild(double_item->getRoot());

    const auto explain = [this](double x, double y, bool vitality, const char* name) {
        auto btn = common::CustomButton::New(content, common::PathTool::getCommonRes("explain"));
        btn->setPosition(x, y);
        btn->getRoot()->setName(name);
        std::weak_ptr<engine::Node> node = btn->getButton()->shared_from_this();
        btn->addTouchEventListener(
            common::bindAlive(this, [node, vitality](DailyPanel& self, engine::Button* b,
                                                     common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::BEGAN) return;
                const auto n = node.lock();
                if (!n) return;
                // The double points explain at the button's centre, the vitality where the
                // finger landed.
                const engine::Size s = n->getContentSize();
                const engine::Vec2 at = vitality && b
                                            ? b->getTouchBeganPosition()
                                            : n->convertToWorldSpace({s.width / 2, s.height / 2});
                self.showExplain(at, vitality);
            }));
    };
    explain(kExplainDoubleX, kTopRowY, false, "explain_double");

    common::createLabel(20, config::ConfigColor::labelColor(303), {}, kHuoliLineX, kHuoliLineY,
                        "拥有活力:", content, 2, {0, 0.5});
    huoliValue = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kHuoliLineX + 96,
                                     kHuoliLineY, kUnknownHuoli, content, 2, {0, 0.5});
    huoliValue->setName("huoli_value");
    explain(kHuoliLineX + 240, kHuoliLineY, true, "explain_huoli");

    auto skill = common::CustomButton::New(content, common::PathTool::getBtnRes("btn_2"));
    skill->setSize(kSkillBtnWidth, kSkillBtnHeight);
    skill->setBtnLabel("生产技能");
    skill->setLabelSize(20);
    skill->setPosition(kSkillBtnX, kHuoliLineY);
    skill->getRoot()->setName("skill");
    skill->addTouchEventListener(common::bindAlive(
        this, [](DailyPanel& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            common::runMethod(common::methodOwnerOf(self), "DailyPanel.skill", [&self] {
                self.ctrl.closeView();
                base::FeatureLinks::call("SkillCtrl.openPanel", {Value(3)});
            });
        }));

    track = common::createLayout(content, kTrackX, kTrackY, engine::Size{kBarWidth, 70});
    track->setName("track");
    bar = engine::LoadingBar::create(img("huoli_bar"), 1);
    bar->setName("bar");
    // Stretched to the track: a bar image of any width spans the 817 the steps are placed on.
    common::sizeBar(*bar, {kBarWidth, kBarHeight});
    bar->setAnchorPoint(0, 0.5);
    bar->setPosition(0, 0);
    track->addChild(bar);
    marker = common::createLayout(track, 0, 0, engine::Size{40, 24}, 0.5, 0.5);
    marker->setName("marker");
    markerLabel = common::createLabel(16, config::ConfigColor::labelColor(1), {}, 20, 12, "0",
                                      marker, 2, {0.5, 0.5});
    markerLabel->setName("value");
    common::createLabel(16, config::ConfigColor::labelColor(302), {}, 0, -22, "活力", track, 2,
                        {0.5, 0.5});
}

void DailyPanel::createButtonItems(const engine::NodePtr& parent) {
    std::vector<common::ItemButtonEntry> items;
    for (const auto& [id, label] :
         std::vector<std::pair<int64_t, const char*>>{{DailyType::RCHD, "日常活动"},
                                                      {DailyType::XSHD, "限时活动"},
                                                      {DailyType::JJKQ, "即将开启"},
                                                      {DailyType::ZL, "周历"}}) {
        common::ItemButtonEntry e;
        e.id = Value(id);
        e.label = label;
        e.fontSize = 22;
        items.push_back(std::move(e));
    }
    tab_bar = common::ItemButtons::create(parent, items, common::ItemButtonsDirection::vertical);
    tab_bar->setName("tabs");
    tab_bar->setPosition(kTabX, kTabTop);
}

void DailyPanel::updateClock() {
    if (clockLabel) clockLabel->setString(fmtClock(DailyCtrl::serverClock()));
}

void DailyPanel::showExplain(const engine::Vec2& at, bool vitality) {
    auto& tips = common::CommonTipsManager::getInstance();
    if (vitality) {
        tips.showCommonTipsII(
            "1.当前活力最多达到活力上限的2倍\n2.每天24点时，如果当前活力超过了活力上限，超过部分"
            "会清零\n3.活力可在生产技能使用\n4.当日完成所有活力可获得<div "
            "fontcolor=#00ff00>4次</div>掷骰子机会",
            at, 20, 5);
        return;
    }
    const std::string c212 = common::tranformC3bTostr(212);
    const std::string c310 = common::tranformC3bTostr(310);
    const std::string vip = common::GlobalConstants::getInstance().GVIP2;
    tips.showCommonTipsII("<div fontcolor=" + c212 +
                              " fontsize=24>双倍点数说明：</div>\n<div fontcolor=" + c310 +
                              ">1.升级" + vip +
                              "可增加每周双倍点数</div>\n2.挂机战斗与捉妖任务可以使用双倍点数；\n3."
                              "挂机场景每场战斗有50%的几率消耗1点双倍点数；\n4.挂机场景使用双倍，"
                              "可以遇到伙伴战魂并获得双倍经验；\n5.捉妖任务使用双倍，可以获得道具"
                              "并获得双倍的经验和铜钱奖励；\n6.每天最多可领取50点双倍点数，每周最"
                              "多280点双倍点数；\n7.已领取的双倍点数可以冻结，不扣除任何点数；\n8."
                              "野外挂机有高几率遇到伙伴宝宝",
                          at, 20, 8);
}

// ---- events

void DailyPanel::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    using Args = services::EventArgs;
    step_eventId = bus.Bind(DailyEvent::GIFT_DATA_CHANGE,
                            common::bindAlive(this, [](DailyPanel& self, const Args& a) {
                                if (!self.isCompleted || a.empty()) return;
                                const int64_t huoli = a[0].toInt(-1);
                                for (const auto& step : self.reward_list)
                                    if (step->getData() && step->getData()->huoli == huoli)
                                        step->updateIcon(true);
                            }));
    daily_data_change = bus.Bind(DailyEvent::DAILY_DATA_CHANGE,
                                 common::bindAlive(this, [](DailyPanel& self, const Args& a) {
                                     if (!self.isCompleted || a.size() < 2) return;
                                     self.activityData = listOf<DailyEntry>(a[0]);
                                     self.dailyData = listOf<DailyEntry>(a[1]);
                                     self.isDailyCalled = true;
                                     if (self.isHuoliCalled) {
                                         self.clearEvent(self.daily_data_change);
                                         self.update();
                                     }
                                 }));
    houli_data_change =
        bus.Bind(DailyEvent::HOULI_DATA_CHANGE, common::bindAlive(this, [](DailyPanel& self) {
                     if (!self.isCompleted) return;
                     self.isHuoliCalled = true;
                     if (self.isDailyCalled) {
                         self.clearEvent(self.houli_data_change);
                         self.update();
                     }
                 }));
    houli_step_change = bus.Bind(DailyEvent::HUOLI_STEP_CHANGE,
                                 common::bindAlive(this, [](DailyPanel& self, const Args& a) {
                                     if (!self.isCompleted || a.empty()) return;
                                     self.setRewardData(listOf<HuoliStep>(a[0]));
                                 }));
    can_double_evt = bus.Bind(DailyOuterEvent::CAN_DOUBLE_NUM,
                              common::bindAlive(this, [](DailyPanel& self, const Args& a) {
                                  if (!self.isCompleted || a.empty() || !self.double_item) return;
                                  self.double_item->setNumLabel(a[0].toText());
                              }));
}

// ---- tabs and cells

void DailyPanel::cacheData(int64_t tab) {
    if (!listArea) return;
    if (!views.contains(tab)) {
        auto list = common::createScrollView(kListWidth, kListHeight, 0, 5, listArea);
        list->setName("list_" + std::to_string(tab));
        views[tab] = list;
    }
    for (const auto& [t, v] : views)
        v->setVisible(t == tab);
    if (tab == DailyType::ZL) {
        ctrl.openCalendarPanel();
        // The calendar tab never stays selected: the previous tab comes back next frame.
        const int64_t back = curType;
        common::delayRun(content, 1.0 / common::GlobalConstants::getInstance().DEFAULT_FPS,
                         common::bindAlive(this, [back](DailyPanel& self) {
                             if (self.tab_bar) self.tab_bar->selecteItemById(Value(back));
                         }));
        return;
    }
    curType = tab;
    curView = views[tab];
    if (hasUpdateTypes.contains(tab)) return;
    hasUpdateTypes.insert(tab);
    if (isDailyCalled && isHuoliCalled) update();
}

const std::vector<DailyCellPtr>& DailyPanel::cells() const {
    static const std::vector<DailyCellPtr> none;
    const auto it = cells_.find(curType);
    return it == cells_.end() ? none : it->second;
}

std::vector<DailyEntryPtr> DailyPanel::getDataList() {
    const DailyTabLists lists = buildLists(context());
    if (tab_bar) {
        tab_bar->showTishi(Value(DailyType::XSHD), lists.limitedDot);
        tab_bar->showTishi(Value(DailyType::RCHD), lists.dailyDot);
        tab_bar->setTabVisible(Value(DailyType::JJKQ), !lists.coming.empty());
    }
    switch (curType) {
        case DailyType::XSHD:
            return lists.limited;
        case DailyType::JJKQ:
            return lists.coming;
        default:
            return lists.daily;
    }
}

void DailyPanel::update() {
    if (!curView || !listArea) return;
    filling = getDataList();
    ++fillSerial_;
    listArea->stopAllActions();
    // Only this tab's cells go; the other tabs keep theirs.
    for (const auto& cell : cells_[curType]) {
        cell->destroy();
        common::doRemoveFromParent(cell->getRoot());
    }
    cells_[curType].clear();
    curView->getInnerContainer()->removeAllChildren();
    curView->jumpToTop();
    curSelectedCell.reset();
    filling_ = false;
    if (filling.empty()) return;
    const size_t n = filling.size();
    innerHeight_ = std::max(std::ceil(static_cast<double>(n) / 2) * kCellRowInner, kMinInner);
    curView->setInnerContainerSize({kListWidth, innerHeight_});
    curView->jumpToTop();
    tab_bar->setEnabled(false);
    filling_ = true;
    const uint64_t serial = fillSerial_;
    common::delayRun(listArea, kCellStep, common::bindAlive(this, [serial](DailyPanel& self) {
                         self.fillCell(0, serial);
                     }));
}

void DailyPanel::fillCell(size_t index, uint64_t serial) {
    if (serial != fillSerial_ || index >= filling.size() || !curView) return;
    const size_t n = filling.size();
    const DailyEntryPtr& entry = filling[index];
    const int column = static_cast<int>(index % 2);
    const int row = static_cast<int>(index / 2) + 1;
    const engine::Vec2 pos{kCellColumn * column + 6, innerHeight_ - kCellRow * row + 4};
    auto cell = DailyCell::create(curView->getInnerContainer(), pos);
    cell->setData(entry);
    cell->addCallBack(common::bindAlive(this, &DailyPanel::selectedCellHandler));
    cells_[curType].push_back(cell);

    const int64_t g = model->getGuilderID();
    const bool isSelected = selectedId && entry->id == *selectedId;
    const bool isNew = model->getNewList(entry->id).has_value();
    if (isSelected || isNew) {
        if (!hasSelected) {
            if (pos.y < innerHeight_ / 2)
                curView->jumpToPercentVertical(
                    std::min(row / (static_cast<double>(n) / 2) * 100, 100.0));
            cell->showAction();
        }
        if (isNew) model->removeNew(entry->id);
    }
    if (isSelected) {
        if (g > 0) {
            if (entry->id == g) {
                selectedCellHandler(*cell);
                hasSelected = true;
                cell->showGuild();
            }
        } else {
            selectedCellHandler(*cell);
            hasSelected = true;
        }
    }
    if (index + 1 < n) {
        common::delayRun(listArea, kCellStep,
                         common::bindAlive(this, [serial, next = index + 1](DailyPanel& self) {
                             self.fillCell(next, serial);
                         }));
    } else {
        filling_ = false;
        tab_bar->setEnabled(true);
    }
}

void DailyPanel::selectedCellHandler(DailyCell& cell) {
    if (const auto prev = curSelectedCell.lock()) prev->setSelected(false);
    cell.setSelected(true);
    curSelectedCell = cell.shared_from_this();
    ctrl.openTip(cell.getData());
}

// ---- the vitality track

void DailyPanel::setRewardData(const std::vector<HuoliStepPtr>& steps) {
    if (!track || steps.empty()) return;
    const int64_t top = steps.back()->huoli;
    huoliValue->setString(std::to_string(model->getTotalHuoli()) + "/" + capText());
    const int64_t cur = model->getCurHuoli();
    markerLabel->setString(std::to_string(cur));
    // All thresholds 0: every step is met at once, the bar is full.
    const double ratio = top > 0 ? static_cast<double>(cur) / static_cast<double>(top) : 1.0;
    bar->setPercent(std::min(std::max(ratio * 100, 1.0), 100.0));
    marker->setPosition(std::min(ratio * kBarWidth, kBarWidth), 0);
    for (const auto& s : reward_list)
        s->setVisible(false);
    huili_list.clear();
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i >= reward_list.size()) {
            auto step = DailyHuoliStep::New(track, static_cast<int>(i) + 1);
            reward_list.push_back(step);
        }
        const auto& step = reward_list[i];
        const double place =
            top > 0 ? static_cast<double>(steps[i]->huoli) / static_cast<double>(top) : 1.0;
        const double x = place * kBarWidth - (i + 1 == steps.size() ? 40 : 22);
        step->setPosition({x, kStepY});
        step->setData(steps[i]);
        step->setVisible(true);
        step->setCallFun([](DailyHuoliStep&) {});
        huili_list.push_back(steps[i]->huoli);
    }
}

void DailyPanel::updateReward(const std::vector<int64_t>& claimed) {
    for (const int64_t huoli : claimed) {
        for (const auto& step : reward_list) {
            const HuoliStepPtr& data = step->getData();
            if (!data || data->huoli != huoli || !step->getRoot()->isVisible()) continue;
            step->updateIcon(true);
            if (data->item_list.empty()) continue;
            const engine::Vec2 local = step->getPosition();
            const engine::Vec2 world = track->convertToWorldSpace(local);
            fireShowGoods(data->item_list.front().first, world);
        }
    }
}

}  // namespace game
