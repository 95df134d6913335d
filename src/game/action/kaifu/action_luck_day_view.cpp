/*
 * Builds two scrolling event pages on one frame: a list with one row per holiday, and a variant
 * with one row per aim of a single holiday. Answers gather in holiday_list, setDataVo turns the
 * gathered list into a countdown and rows_, and fillRow writes a record into whichever row object
 * the scroll list offers. Since row objects pass between holidays, jumps_ carries each holiday's
 * button from one fill to the next. The variant swaps the list through makeList and lays out
 * pooled rows with drawRows. initView must run first, as the later steps use the nodes it makes.
 */
#include "game/action/kaifu/action_luck_day_view.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kListW = 645, kListH = 316, kListY = 40;
constexpr double kIconX = 90, kDescX = 190, kDescW = 220, kLuckDayViewBtnX = 560;
constexpr int kLuckDayViewCountdownTag = 33112;

// The role panel is reached by a registered name through FeatureLinks, with the tab word as the
// sole argument, so no role header is needed here.
void roleTab(const char* tab) {
    base::FeatureLinks::call("RoleCtrl.openRoleHeroPanel", {Value(tab)});
}

// The lucky activities' jumps.
void luckJump(const std::string& key) {
    // Keys are matched exactly, and one that fits no branch, an empty one included, opens nothing.
    if (key == "qianghua") {
        EquipForgeCtrl::getInstance().openPanelByName(std::string("STRENGTHEN"));
    } else if (key == "xianling") {
        roleTab("beast");
    } else if (key == "guanghuan") {
        roleTab("shinering");
    } else if (key == "zuoqi") {
        roleTab("ride");
    } else if (key == "shenqi") {
        roleTab("artifact");
    } else if (key == "refine") {
        // Opens the panel without an argument, while the next two keys name the sub-panel to land
        // on.
        FateStoneCtrl::getInstance().openMainPanel();
    } else if (key == "shishijinchan") {
        FateStoneCtrl::getInstance().openMainPanel(Value(FateStoneConst::PanelConst::GOLDENCICADA));
    } else if (key == "shiershengxiao") {
        FateStoneCtrl::getInstance().openMainPanel(Value(FateStoneConst::PanelConst::SWEEPMAP));
    }
}

}  // namespace

// ---- rows

ActionLuckDayItem::ActionLuckDayItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                     double buttonW, double buttonH)
    : ctrl(ctrl) {
    // Anchored at the middle of its foot, so setPosition takes the row's centre x and its bottom
    // y.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("luck_item");
    // A thin separator along the row's whole foot.
    auto foot =
        common::createImage(root, common::PathTool::getCommonRes("line"), WIDTH / 2, 0, {0.5, 0});
    foot->setName("row_line");
    // The image's own height is read before resizing, so that only the width is stretched to the
    // row's 645.
    const double thickness = foot->getContentSize().height;
    common::sizeImage(*foot, {WIDTH, thickness});
    icon = common::createImage(root, "", kIconX, HEIGHT / 2);
    icon->setName("icon");
    desc = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kDescX, HEIGHT / 2, "",
                               root, 2, {0, 0.5});
    desc->setName("desc");
    btn = common::createButton(root, "", kLuckDayViewBtnX, HEIGHT / 2,
                               engine::Size{buttonW, buttonH}, common::PathTool::getBtnRes("btn1"),
                               24, config::ConfigColor::labelColor(304));
    btn->getRoot()->setName("luck_btn");
}

std::shared_ptr<ActionLuckDayItem> ActionLuckDayItem::New(ActionCtrl* ctrl,
                                                          const engine::NodePtr& parent,
                                                          double buttonW, double buttonH) {
    // bindTouch waits until make_shared has returned, because shared_from_this has no owner to
    // refer to while the constructor runs.
    auto self = std::make_shared<ActionLuckDayItem>(ctrl, parent, buttonW, buttonH);
    self->bindTouch();
    return self;
}

void ActionLuckDayItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            // The key is read at touch time, not captured when binding, so a reused row jumps by
            // its latest record.
            if (t == common::CustomButton::TouchType::ENDED && has_jump) clickLinkFunc(jump_key);
        }));
}

ActionLuckDayItem::~ActionLuckDayItem() {
    if (btn) btn->DeleteMe();
    // The parent may have torn the root down already, so it is detached only while live.
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionLuckDayItem::setButton(const std::string& label, const std::string& key) {
    btn->setBtnLabel(label);
    jump_key = key;
    has_jump = true;
}

void ActionLuckDayItem::updateInfo(const HolidayDetail& detail) {
    // With no summary for the bid, text and icon stay as they were and only the button can still
    // change.
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(detail.bid)) {
        desc->setString(s->rule_str);
        common::updateImage(icon, kit::bannerImage(s->top_banner));
    }
    const std::vector<std::string> words = kit::splitWords(detail.client_reward, "lucky day");
    // The first piece is the key and the second the label: the pieces ride and Go give a button
    // reading Go that opens the ride tab. With fewer than two pieces the button is left alone,
    // which fillRow relies on to keep an earlier jump.
    if (words.size() >= 2) setButton(words[1], words[0]);
}

std::optional<ActionLuckDayItem::Jump> ActionLuckDayItem::jump() const {
    if (!has_jump) return std::nullopt;
    // The text is read back from the button itself, so what is kept is what the row shows. A
    // button without a label gives an empty text.
    return Jump{btn->getLabel() ? btn->getLabel()->getString() : std::string(), jump_key};
}

void ActionLuckDayItem::showJump(const std::optional<Jump>& jump) {
    if (jump) {
        setButton(jump->label, jump->key);
        return;
    }
    // Label, key and flag are cleared together, or a reused row would still show or follow the
    // jump of its former holiday.
    btn->setBtnLabel("");
    jump_key.clear();
    has_jump = false;
}

void ActionLuckDayItem::clickLinkFunc(const std::string& key) {
    // The jump comes before the close: on a touch, key refers to this row's own jump_key, which
    // may go away with the row once the panel closes.
    luckJump(key);
    ctrl->closePanel();
}

void ActionLuckDayItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionLuckDayItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

ActionLuckDropItem::ActionLuckDropItem(ActionCtrl* ctrl, const engine::NodePtr& parent)
    : ActionLuckDayItem(ctrl, parent, 160, 56) {}

void ActionLuckDropItem::updateInfo(const HolidayAim& a) {
    aim = a;
    // Each piece is used only if present, so a record of two pieces sets icon and text and leaves
    // the label as it was. The key differs: without a fourth piece it becomes empty, which
    // luckJump matches to no page.
    const std::vector<std::string> words = kit::splitWords(a.aim_str, "lucky drop");
    if (words.size() >= 2) {
        desc->setString(words[1]);
        // A width of 220 with height 0 wraps the text and lets it grow in height, so it spans x
        // 190 to 410 and stays short of the button placed at 560.
        desc->setDimensions(kDescW, 0);
    }
    if (!words.empty()) common::updateImage(icon, kit::actionImage("", words[0]));
    if (words.size() >= 3) btn->setBtnLabel(words[2]);
    jump_key = words.size() >= 4 ? words[3] : std::string();
    has_jump = true;
}

// ---- the page

void ActionLuckDayView::registerPanelTypes() {
    ActionPanelTypeView::add(
        EventPageTypes::LuckDay,
        [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
           const std::vector<HolidaySummary>& s) -> std::shared_ptr<ActionPage> {
            return ActionPage::create<ActionLuckDayView>(ctrl, area, bid, s);
        });
    ActionPanelTypeView::add(
        EventPageTypes::LuckDrop,
        [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
           const std::vector<HolidaySummary>& s) -> std::shared_ptr<ActionPage> {
            return ActionPage::create<ActionLuckDropView>(ctrl, area, bid, s);
        });
}

ActionLuckDayView::~ActionLuckDayView() {
    // Named with its class, since a virtual call in a destructor does not reach an overriding
    // class. DeleteMe can therefore run more than once on one page, and its steps must bear
    // repeating.
    ActionLuckDayView::DeleteMe();
}

void ActionLuckDayView::initView() {
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    // Set before overrideView, which measures the page and hangs its widgets on root_wnd.
    root_wnd = root;
    createPageBackground(root, size);
    common::createImage(root, common::PathTool::getActionRes("panel_bg_1"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2,
                        size.height, {0.5, 1});
    // Mirrored about its top edge, so that it lies inside the page along the bottom.
    auto foot = common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"),
                                    size.width / 2, 0, {0.5, 1});
    foot->setScaleY(-1);
    overrideView();
}

void ActionLuckDayView::overrideView() {
    const engine::Size size = root_wnd->getContentSize();
    title = common::createImage(root_wnd, "", size.width / 2, size.height - 50);
    title->setName("title");
    // Centres the 645-wide list. The call is virtual, and this is where the lucky-drop page puts
    // its plain scroll view instead.
    makeList((size.width - kListW) / 2, kListY);
    arrow = common::createImage(root_wnd, common::PathTool::getCommonRes("arrow"), size.width / 2,
                                kListY - 10);
    arrow->setName("arrow");
    arrow->setVisible(false);
    time_rich = common::createRichLabel(20, 302, {0.5, 0.5}, {size.width / 2, size.height - 110}, 0,
                                        0, 600);
    time_rich->setName("time_rich");
    root_wnd->addChild(time_rich);
    updateDescLabel();
}

void ActionLuckDayView::makeList(double x, double y) {
    // The row maker captures ctrl alone, while the filler goes through bindAlive, so a fill that
    // comes after the page is gone does nothing.
    scroll_view = item_list.create(
        root_wnd, x, y, engine::Size{kListW, kListH},
        engine::Size{ActionLuckDayItem::WIDTH, ActionLuckDayItem::HEIGHT}, 0,
        [ctrl = ctrl](const engine::NodePtr& item) {
            auto row = ActionLuckDayItem::New(ctrl, item);
            row->setPosition(ActionLuckDayItem::WIDTH / 2, 0);
            return row;
        },
        common::bindAlive(this, &ActionLuckDayView::fillRow));
    scroll_view->setName("scroll_view");
}

void ActionLuckDayView::fillRow(ActionLuckDayItem& row, size_t pos) {
    // Positions count from 1, so position 1 reads rows_[0]. A position outside the list, or a null
    // record, leaves the row untouched.
    if (pos < 1 || pos > rows_.size() || !rows_[pos - 1]) return;
    const HolidayDetailPtr& detail = rows_[pos - 1];
    // A row handed over from another holiday shows this one's button as its last record left
    // it, or none.
    const auto kept = jumps_.find(detail->bid);
    row.showJump(kept != jumps_.end() ? kept->second : std::nullopt);
    row.holidayVo = detail;
    row.updateInfo(*detail);
    // Saved after updateInfo, so a record that names a jump replaces the kept one, and a record
    // that names none carries it on.
    jumps_[detail->bid] = row.jump();
}

void ActionLuckDayView::updateDescLabel() {
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid))
        common::updateImage(title, kit::titleImage(s->title2));
}

void ActionLuckDayView::updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& detail,
                                            bool asked) {
    // The rows are drawn only when add returns true; until then an answer is handed to
    // holiday_list and the page stays as it is.
    if (holiday_list.add(detail, panelType, ctrl->getData())) setDataVo(holiday_list.list(), asked);
}

template <class Row, class Fill>
void ActionLuckDayView::drawRows(kit::RowPool<Row>& pool, size_t n, Fill&& fill) {
    // The list is 316 high and a row 155: two rows take 310 and fit, a third needs 465 and must be
    // scrolled to.
    arrow->setVisible(n > 2);
    // Pooled rows are hidden first, since a list shorter than the last one would leave the surplus
    // rows showing.
    pool.hideAll();
    const engine::Size view = scroll_view->getContentSize();
    // Held at the view's height or more, so a short list starts at the top: one row gives 316 and
    // stands at y 161, three give 465 and stand at 310, 155 and 0.
    const double inner = std::max(static_cast<double>(n) * ActionLuckDayItem::HEIGHT, view.height);
    scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
    for (size_t i = 1; i <= n; ++i) {
        // Pool slots count from 1 while fill gets an index from 0, hence the i - 1 below.
        Row& row = pool.at(i, [this] { return std::make_unique<Row>(ctrl, scroll_view); });
        row.setPosition(view.width / 2, inner - static_cast<double>(i) * ActionLuckDayItem::HEIGHT);
        row.setVisible(true);
        fill(row, i - 1);
    }
}

void ActionLuckDayView::setDataVo(const std::vector<HolidayDetailPtr>& list, bool) {
    if (!engine::isLive(root_wnd)) return;
    // The countdown follows the holiday that ends last: with 100 and 5000 seconds left it runs for
    // 5000. Null records are skipped, and an empty list gives 0.
    int64_t remain = 0;
    for (const HolidayDetailPtr& d : list)
        if (d) remain = std::max(remain, d->secondsLeft());
    setLessTime(remain);
    arrow->setVisible(list.size() > 2);
    // Replaced before show, because fillRow reads its records from rows_.
    rows_ = list;
    item_list.show(rows_.size(), false);
}

void ActionLuckDayView::setLessTime(int64_t seconds) {
    if (!engine::isLive(time_rich)) return;
    common::RichLabel* const label = time_rich.get();
    // The seconds left become an end time on the server's clock. The callbacks hold the label by
    // raw pointer and so do not prolong its life; DeleteMe stops the countdown before the base
    // class tears the page down.
    time_rich_count.run(
        time_rich, kLuckDayViewCountdownTag, common::TimeTool::serverNow() + seconds,
        [label](int64_t left) { label->setString(kit::remainingLine(left)); },
        [label] { label->setString("活动已结束"); });
}

void ActionLuckDayView::DeleteMe() {
    time_rich_count.stop();
    item_list.clear();
    holiday_list.clear();
    rows_.clear();
    // Dropped along with the records, so a page filled again after this starts with no kept
    // buttons.
    jumps_.clear();
    ActionBaseView::DeleteMe();
}

// ---- the lucky-drop page

ActionLuckDropView::ActionLuckDropView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                       int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionLuckDayView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionLuckDropView::~ActionLuckDropView() {
    ActionLuckDropView::DeleteMe();
}

void ActionLuckDropView::makeList(double x, double y) {
    // item_list is not created on this page: its rows come from drop_list through drawRows and
    // stand straight in this scroll view.
    scroll_view = common::createScrollView(kListW, kListH, x, y, root_wnd);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
}

void ActionLuckDropView::setDataVo(const HolidayDetailPtr& detail, bool) {
    if (!detail || !engine::isLive(root_wnd)) return;
    holiday_vo = detail;
    setLessTime(detail->secondsLeft());
    // The fill runs inside drawRows, before it returns, so the captured reference to detail
    // outlives its use.
    drawRows(drop_list, detail->aim_list.size(),
             [&](ActionLuckDropItem& row, size_t i) { row.updateInfo(detail->aim_list[i]); });
}

void ActionLuckDropView::DeleteMe() {
    // The rows go first, before the base class tears down the page they stand in.
    drop_list.clear();
    ActionLuckDayView::DeleteMe();
}

}  // namespace game
