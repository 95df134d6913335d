/*
 * Builds the recovery page and keeps its list in step with the chosen tab. Picking a tab stores
 * the kind and sends a request; the list event then leads to updateData, which reads the entries
 * from the shared sign data, works out the pages and draws rows. Scrolling to the bottom adds a
 * page, and a success event redraws just the row it names. Rows are created on demand, hidden
 * instead of destroyed, and reused by position. The stored kind guards the whole flow: while it is
 * empty, events and taps on the one-key button change nothing.
 */
#include "game/dailysign/assets/daily_sign_return_assets.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/tab_select_bar.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_events.h"

namespace game {

using engine::Value;

namespace {

// The distance from one row's foot to the next: the row height and a gap of 5.
constexpr double kPitch = DailySignReturnAssetsItem::HEIGHT + 5;
// Must match the labels array in build, which is read at k - 1; raising this number alone would
// read past its end.
constexpr int kKinds = 2;
// The list area's top, 50 up from the page's foot: the tabs and the one-key button stand above
// it, clear of the rows.
constexpr double kListTop = 50 + DailySignReturnAssets::kScrollHeight;
constexpr double kOneKeyHeight = 56;
// Four colours fill five places, as {3} marks both percentages. A new placeholder needs a matching
// entry in the argument list of the help button's listener.
constexpr const char* kHelp =
    "<div fontcolor={0} fontsize=24 >资源找回说明：</div>\n1.资源找回分为<div "
    "fontcolor={1}>完美找回</div>和<div "
    "fontcolor={2}>普通找回</div>\n2.完美找回消耗元宝，可找回<div "
    "fontcolor={3}>100%资源</div>\n3.普通找回消耗银两，只能找回<div "
    "fontcolor={3}>60%资源</div>\n4.只能找回前1天的未参加的活动资源\n5."
    "必须达成每个活动的基本条件，才能找回过往资源哦！";

DailySignData& data() {
    return DailySignCtrl::getInstance().getData();
}

}  // namespace

// Building is a separate step because shared_from_this and weak_from_this work only once a
// shared_ptr owns the page, which is not yet so inside the constructor.
std::shared_ptr<DailySignReturnAssets> DailySignReturnAssets::New(const engine::NodePtr& parent) {
    auto page = std::make_shared<DailySignReturnAssets>(Token{});
    page->build(parent);
    return page;
}

engine::NodePtr DailySignReturnAssets::rootWnd() const {
    return root_;
}

void DailySignReturnAssets::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setPosition(185, 15);
    root_->setTouchEnabled(true);
    root_->setName("return_assets");
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    const auto res = [](const char* n) { return common::PathTool::getImage("dailysign", n); };
    common::createImage(root_, res("return_bg"), kWidth / 2, kHeight / 2);
    common::createImage(root_, res("return_banner"), kWidth / 2, kHeight - 60);
    common::createImage(root_, res("return_title1"), kWidth / 2 - 120, kHeight - 40);
    common::createImage(root_, res("return_title2"), kWidth / 2 + 120, kHeight - 40);

    auto holder = common::createLayout(root_, 20, kListTop, engine::Size{260, 45});
    tab_bar = common::TabSelectBar::New(holder, common::TabSelectBarDirection::horizontal, 10);
    tab_bar->setTitleSize(21);
    std::vector<common::TabEntry> tabs;
    // The visible label comes from the array, while the tab's name is the kind as text, "1" or
    // "2". selectByName compares against the same text, so the two must change together.
    const char* labels[] = {"完美找回", "普通找回"};
    for (int k = 1; k <= kKinds; ++k) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn_tab_select");
        e.unselect_path = common::PathTool::getBtnRes("btn_tab_unselect");
        e.icon_path = common::PathTool::imagePath("common", "tishi", false);
        e.width = 113;
        e.height = 45;
        e.label = labels[k - 1];
        e.name = Value(std::to_string(k));
        tabs.push_back(std::move(e));
    }
    // Set before the callback: a new page asks for nothing until the window names a tab.
    tab_bar->setTabArray(std::move(tabs));
    // The page owns the tab bar, the button and the scroll view, so a strong pointer in their
    // callbacks would form a cycle and keep the page alive. Each callback locks the weak pointer
    // and does nothing once the page is gone.
    const std::weak_ptr<DailySignReturnAssets> weak = weak_from_this();
    tab_bar->setChangeItemByIndex([weak](int i) {
        if (const auto self = weak.lock()) self->changeTabBarIndex(i);
    });

    one_key_btn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn2"));
    one_key_btn->setSize(144, kOneKeyHeight);
    one_key_btn->setLabelSize(24);
    one_key_btn->setBtnLabel("一键找回");
    one_key_btn->setPosition(kWidth - 150, kListTop + kOneKeyHeight / 2);
    one_key_btn->getRoot()->setName("one_key_btn");
    one_key_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->oneKey();
    });
    auto help = common::CustomButton::New(root_, common::PathTool::getCommonRes("tanhao"));
    help->setScale(0.8);
    help->setPosition(kWidth - 30, kHeight - 30);
    help->getRoot()->setName("help_btn");
    // Captures nothing of the page; the button is checked for null because its touch end position
    // places the tip.
    help->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        const std::string text = common::StringFormat(
            kHelp, {Value(common::tranformC3bTostr(309)), Value(common::tranformC3bTostr(315)),
                    Value(common::tranformC3bTostr(312)), Value(common::tranformC3bTostr(310))});
        common::CommonTipsManager::getInstance().showCommonTipsII(text, b->getTouchEndPosition(),
                                                                  20, 10);
    });

    scroll_ =
        common::createScrollView(kScrollWidth, kScrollHeight, 0, kListTop - kScrollHeight, root_);
    scroll_->setBounceEnabled(false);
    scroll_->setName("assets_scroll");
    scroll_->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        if (type != engine::ScrollView::EventType::SCROLL_TO_BOTTOM) return;
        const auto self = weak.lock();
        // createOnePageItem has no upper limit of its own, so the page count is checked here. With
        // 9 entries there are 3 pages, and reaching the bottom on page 3 adds nothing.
        if (self && self->cur_page && *self->cur_page < self->pages_num) self->createOnePageItem();
    });
    // Centred over the list area: 50 + 340 / 2 puts it at height 220.
    hint = common::createLabel(22, config::ConfigColor::labelColor(302), {}, kWidth / 2,
                               50 + kScrollHeight / 2, "暂无可找回资源", root_, 2, {0.5, 0.5});
    hint->setVisible(false);
    common::createImage(root_, common::PathTool::getCommonRes("btn_jiantou1"), kWidth / 2, 35)
        ->setRotation(90);

    auto& bus = services::GlobalEvent::getInstance();
    list_evt = bus.Bind(DailySignEvent::ASSETS_FINDBACK_LIST, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (self && !a.empty()) self->updateData(a[0].toInt(0));
    });
    succ_evt = bus.Bind(DailySignEvent::ASSETS_FINDBACK_SUCC, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (self && a.size() >= 2) self->onFindBackSucc(a[0].toInt(0), a[1].toInt(0));
    });
}

bool DailySignReturnAssets::hintShown() const {
    return hint->isVisible();
}

// Falls back to tab 1 for an unknown name or a value that is not text, so a numeric 2 also opens
// tab 1. If the tab is already selected, the change handler is called directly so that the list is
// requested again; otherwise the choice goes through the bar, whose change callback leads to the
// same handler.
void DailySignReturnAssets::selectByName(const Value& name) {
    int index = 1;
    for (int k = 1; k <= kKinds; ++k)
        if (name.isText() && name.toText() == std::to_string(k)) index = k;
    if (tab_bar->getSelectIndex() == index)
        changeTabBarIndex(index);
    else
        tab_bar->setSelectByIndex(index);
}

bool DailySignReturnAssets::updateSecondArgsName(const Value& subName) {
    selectByName(subName);
    return true;
}

bool DailySignReturnAssets::openTabBarByName() {
    // An empty Value is not text, so this opens tab 1.
    selectByName(Value());
    return true;
}

void DailySignReturnAssets::changeTabBarIndex(int index) {
    if (index < 1 || index > kKinds) return;
    // Stored before the request goes out, because updateData drops a list whose kind differs from
    // this one.
    curSelectType_ = index;
    DailySignCtrl::getInstance().sender19600(index);
}

int64_t DailySignReturnAssets::listSize() const {
    return assetsList.isTable() ? static_cast<int64_t>(assetsList.elements().size()) : 0;
}

void DailySignReturnAssets::updateData(int64_t kind) {
    // Only the kind shown: a row drawn from another kind's list would send its order.
    if (!curSelectType_ || kind != *curSelectType_) return;
    const Value list = data().getAssetsData(kind);
    if (!list.isTable()) return;
    assetsList = list;
    // Rows of an earlier, longer list would otherwise stay visible; drawRow shows again the ones
    // still needed.
    for (auto& [i, row] : items_)
        row->root()->setVisible(false);
    const int64_t n = listSize();
    hint->setVisible(n == 0);
    if (!cur_page) cur_page = 0;
    // Rounds up to whole pages: 4 entries give (4 - 1) / 4 + 1 = 1 page and 5 give 2. Zero needs
    // its own case, as integer division turns (0 - 1) / 4 into 0 and the result would be 1.
    pages_num = n == 0 ? 0 : (n - 1) / one_page_num + 1;
    if (*cur_page + 1 <= pages_num) createOnePageItem();
    // createOnePageItem draws only its own page, so the earlier rows hidden above are redrawn
    // here. The minimum covers a list that has shrunk: with cur_page at 3 and 5 entries, it stops
    // at 5 instead of 12.
    for (int64_t i = 1; i <= std::min(n, *cur_page * one_page_num); ++i)
        drawRow(i);
    adjustPagesPos();
}

// The index counts from 1 and must not exceed listSize, and a kind must be chosen, since neither
// is checked here. The row for a position is created at its first use and refilled later.
void DailySignReturnAssets::drawRow(int64_t index) {
    auto& row = items_[index];
    if (!row) {
        row = DailySignReturnAssetsItem::New();
        scroll_->addChild(row->root());
    }
    row->root()->setVisible(true);
    row->updateDataVo(assetsList.elements()[static_cast<size_t>(index - 1)], *curSelectType_);
}

void DailySignReturnAssets::createOnePageItem() {
    if (!cur_page || !curSelectType_) return;
    cur_page = *cur_page + 1;
    const int64_t n = listSize();
    // The last page may be short: page 3 of 9 entries runs from 9 to min(9, 12), which is one row.
    for (int64_t i = (*cur_page - 1) * one_page_num + 1; i <= std::min(n, *cur_page * one_page_num);
         ++i)
        drawRow(i);
    adjustPagesPos();
}

// Runs after each change in the number of rows, because positions are measured from the top of the
// inner container and shift with its height.
void DailySignReturnAssets::adjustPagesPos() {
    const int64_t shown = std::min(listSize(), cur_page.value_or(0) * one_page_num);
    // Never lower than the view, so a short list hangs from the top instead of the foot. The extra
    // 5 leaves a gap under the last row once the list is taller than the view.
    const double height = std::max(kPitch * static_cast<double>(shown) + 5, kScrollHeight);
    scroll_->setInnerContainerSize({kScrollWidth, height});
    // Rows are anchored at their foot, so row i stands i pitches below the top.
    for (int64_t i = 1; i <= shown; ++i)
        if (const auto it = items_.find(i); it != items_.end())
            it->second->root()->setPosition(kScrollWidth / 2,
                                            height - kPitch * static_cast<double>(i));
}

void DailySignReturnAssets::onFindBackSucc(int64_t kind, int64_t id) {
    if (!curSelectType_ || kind != *curSelectType_) return;
    const Value entry = data().getAssetsInfoById(kind, id);
    if (!entry.isTable()) return;
    // Hidden rows are passed over, as they may still hold entries of an earlier list. An entry
    // without an id reads as -1.
    for (auto& [i, row] : items_)
        if (row->root()->isVisible() && row->getDataVo()["id"].toInt(-1) == id)
            row->updateDataVo(entry, *curSelectType_);
}

void DailySignReturnAssets::oneKey() {
    if (!curSelectType_) return;
    int64_t open = 0;
    const Value list = data().getAssetsData(*curSelectType_);
    // An entry without a status counts as 1, already recovered. Statuses 0, 1, 0 give two open
    // entries and one request for the whole kind; 1, 1 or a missing list give only the message.
    if (list.isTable())
        for (const Value& e : list.elements())
            open += e["status"].toInt(1) == 0 ? 1 : 0;
    if (open == 0) {
        common::message2("资源已全部找回！");
        return;
    }
    DailySignCtrl::getInstance().sender19603(*curSelectType_);
}

void DailySignReturnAssets::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    if (list_evt) bus.UnBind(list_evt);
    if (succ_evt) bus.UnBind(succ_evt);
    // Zeroed so that a second call does not unbind the same handles again.
    list_evt = succ_evt = 0;
    for (auto& [i, row] : items_)
        row->DeleteMe();
    items_.clear();
    if (tab_bar) tab_bar->DeleteMe();
    // With no kind set, a late tap, scroll or list event returns before it touches the cleared
    // rows.
    curSelectType_.reset();
    assetsList = Value();
}

}  // namespace game
