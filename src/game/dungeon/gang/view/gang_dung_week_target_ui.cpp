/*
 * Builds the week-target box once and then attaches it to or detaches it from the "top" layer.
 * open() binds the missions event and sends the request; the event leads to onListUpdate(), which
 * sorts the model's targets and hands them as a Value table to the scroll view, whose
 * WeekTargetRow objects draw them. isInited limits this to one fill per opening, and close()
 * resets it. The event and touch callbacks hold only weak pointers, so they don't keep the box
 * alive.
 */
#include "game/dungeon/gang/view/gang_dung_week_target_ui.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/scroll_vertical_view.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "services/view_manager.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kListWidth = 300;
// Less than the 270 that three rows of kRowHeight take.
constexpr double kWeekListHeight = 232;
constexpr double kRowHeight = 90;

// One week target: its text, progress against its count, and its rewards.
class WeekTargetRow : public common::ScrollVerticalUnit {
  public:
    // build() needs shared_from_this(), which works only once a shared pointer owns the row, so it
    // can't run in a constructor.
    static std::shared_ptr<WeekTargetRow> create() {
        auto row = engine::Node::make<WeekTargetRow>();
        row->build();
        return row;
    }
    const char* kind() const override { return "GangDungWeekTargetRow"; }
    // Can be called again on the same row: texts are overwritten and reward cells reused. An entry
    // that isn't a table leaves the earlier content in place.
    void setData(int64_t number, const Value& entry) override {
        ScrollVerticalUnit::setData(number, entry);
        if (!entry.isTable()) return;
        const Value& row = entry["row"];
        desc_->setString(row["desc"].isText() ? row["desc"].toText() : "");
        // The needed count is the first of the row's arguments, as Value tables are indexed from 1
        // here; a missing one counts as 0.
        const int64_t count = row["args"][1].toInt(0);
        const int64_t num = entry["num"].toInt(0);
        // Progress is capped at the count, so 7 of 5 reads "5/5".
        progress_->setString(std::to_string(std::min(num, count)) + "/" + std::to_string(count));
        // Hidden up front so that a target with fewer rewards doesn't show cells from the previous
        // one.
        for (auto& c : cells_)
            c->getRoot()->setVisible(false);
        const Value items = row["item_list"];
        for (int64_t i = 1; items.isTable() && i <= items.size(); ++i) {
            // Items count from 1 and cells_ from 0.
            const auto k = static_cast<size_t>(i - 1);
            if (k >= cells_.size()) {
                auto cell = common::AwardItem::New(shared_from_this());
                cell->getRoot()->setScale(0.6);
                cell->addDefaultTip();
                cells_.push_back(cell);
            }
            cells_[k]->getRoot()->setVisible(true);
            // Cells stand 50 apart: x is 30, 80, 130 and so on.
            cells_[k]->getRoot()->setPosition(30 + 50 * static_cast<double>(k), 25);
            cells_[k]->setData(items[i][1].toInt(0), items[i][2].toInt(0));
        }
    }

  private:
    void build() {
        setContentSize({kListWidth, kRowHeight});
        const auto self = shared_from_this();
        desc_ = common::createLabel2(18, 302, {}, 10, 70, std::string(), self);
        desc_->setName("desc");
        progress_ = common::createLabel2(18, 302, {}, kListWidth - 60, 70, std::string(), self);
        progress_->setName("progress");
    }
    std::shared_ptr<base::SizedLabel> desc_, progress_;
    std::vector<std::shared_ptr<common::AwardItem>> cells_;
};

}  // namespace

// build() is kept out of the constructor because weak_from_this() is still empty there, and the
// touch listener would never find the box.
std::shared_ptr<GangDungWeekTargetUI> GangDungWeekTargetUI::New() {
    auto box = std::make_shared<GangDungWeekTargetUI>();
    box->build();
    return box;
}

// Covers a box dropped without close(), whose handle would otherwise stay on the event bus.
GangDungWeekTargetUI::~GangDungWeekTargetUI() {
    unbind();
}

void GangDungWeekTargetUI::build() {
    const auto& g = common::GlobalConstants::getInstance();
    root_wnd = engine::Layout::create();
    root_wnd->setName("gang_week");
    root_wnd->setContentSize(
        {static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)});
    root_wnd->setTouchEnabled(true);
    root_wnd->setSwallowTouches(false);
    // The box owns root_wnd, which owns the listener; a strong pointer in it would form a cycle
    // and neither would be freed.
    const std::weak_ptr<GangDungWeekTargetUI> weak = weak_from_this();
    root_wnd->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        // The locked pointer keeps the box alive until close() returns, even if the open callback
        // drops the last other owner.
        if (auto self = weak.lock()) self->close();
    });
    main_container = engine::Layout::create();
    main_container->setName("week_box");
    main_container->setContentSize({kWidth, kHeight});
    main_container->setScale(g.SCALE_RATE);
    main_container->setTouchEnabled(true);  // touches inside stay in the box
    root_wnd->addChild(main_container);
    const auto box = main_container;
    auto bg = common::createImage(box, PathTool::getBgRes("bg_13"), kWidth / 2, kHeight / 2);
    bg->setName("box_bg");
    common::sizeImage(*bg, {kWidth, kHeight});
    common::createLabel2(22, 302, {}, 20, kHeight - 35, std::string("每周目标："), box);
    for (const double y : {kHeight - 50, 50.0}) {
        auto line = common::createImage(box, PathTool::getCommonRes("line1"), kWidth / 2, y);
        // With kHeight 366 the two lines lie at y 316 and 50, and the middle, 183, tells which
        // name each gets.
        line->setName(y > kHeight / 2 ? "line_top" : "line_bottom");
        common::sizeImage(*line, {kWidth - 20, 2});
    }
    common::ScrollVerticalParams params;
    params.size = {kListWidth, kWeekListHeight};
    params.height = kRowHeight;
    params.gap = 7;
    params.count = 3;
    params.delay = 0.05;
    params.bounced = 1;
    params.message = "暂无任务数据";
    list_ = common::ScrollVerticalView::create([] { return WeekTargetRow::create(); }, params);
    list_->setName("week_list");
    list_->setPosition((kWidth - kListWidth) / 2, 60);
    box->addChild(list_);
    common::createLabel2(18, 302, {}, 20, 20, std::string("奖励通过邮件发放"), box);
}

// Being attached to a parent is the open state itself, so no separate flag can drift from it.
bool GangDungWeekTargetUI::isOpen() const {
    return root_wnd && root_wnd->getParent() != nullptr;
}

// Does nothing when already open. Without a "top" layer it also returns before binding, requesting
// or calling back.
void GangDungWeekTargetUI::open(const Value&) {
    if (isOpen()) return;
    auto top = services::ViewManager::getInstance().getLayerByName("top");
    if (!top) return;
    top->addChild(root_wnd);
    // Releases any handle still held before mission_evt is overwritten, since a lost handle
    // couldn't be unbound.
    unbind();
    const std::weak_ptr<GangDungWeekTargetUI> weak = weak_from_this();
    mission_evt =
        services::GlobalEvent::getInstance().Bind(GangDungEvents::Missions, [weak](const auto&) {
            if (auto self = weak.lock()) self->onListUpdate();
        });
    // Sent after attaching and binding: onListUpdate() ignores events while the box is closed, and
    // an answer needs a listener.
    GangDungCtrl::self().send21107();
    if (open_callback) open_callback(true);
}

void GangDungWeekTargetUI::close() {
    if (isOpen()) {
        root_wnd->removeFromParent();
        // Lets the next opening fill the list again.
        isInited = false;
        unbind();
        if (open_callback) open_callback(false);
    }
    // Also runs when the box wasn't open, for instance after its root was detached from elsewhere
    // while the binding remained.
    unbind();
}

void GangDungWeekTargetUI::unbind() {
    // A handle of 0 means not bound. It is zeroed as it is taken, so repeated calls from close(),
    // open() and the destructor do nothing more.
    if (mission_evt) services::GlobalEvent::getInstance().UnBind(std::exchange(mission_evt, 0));
}

// Fills the list from the model on the first event of an opening. An empty target list counts as a
// fill too, so later events are ignored until the box is reopened.
void GangDungWeekTargetUI::onListUpdate() {
    if (isInited || !isOpen()) return;
    std::vector<config::ShownTarget> targets = GangDungModel::getInstance().getWeekTargetList();
    // Lower states come first and equal ones keep the model's order: states 2, 0, 1, 0 become 0,
    // 0, 1, 2.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return a.report.state < b.report.state; });
    Value list = Value::table();
    for (const auto& t : targets) {
        Value e = Value::table();
        e.set("id", Value(t.report.id));
        // WeekTargetRow::setData() reads back "num" and "row", so these keys must match on both
        // sides.
        e.set("num", Value(t.report.progress));
        e.set("state", Value(t.report.state));
        e.set("client_id", Value("guild_dungeon"));
        e.set("row", t.row);
        list.append(e);
    }
    isInited = true;
    list_->initView(list);
}

}  // namespace game
