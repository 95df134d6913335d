/*
 * Builds each tab's page the first time it is opened and fills the pages from one stored server
 * payload. loadCallBack makes the tab bar, binds the LOTTERY event and then sends the request; the
 * event's first argument is kept in data, and onViewUpdate writes it into the pages that exist.
 * Tab changes go through changeTabBarIndex, which builds the page, shows it alone and calls
 * onViewUpdate again, so a page opened after the data came is filled from the stored copy.
 * closeCallBack drops the binding, the pages and the data.
 */
#include "game/action/lottery/action_lottery_panel.h"

#include <algorithm>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_wheel_events.h"
#include "game/action/rotate/draw_helpers.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPageX = 200, kPageW = 860, kPageH = 560;
constexpr double kCodeTitleY = 240;
constexpr engine::Size kSectionSize{358, 30};
// Between the first section's text and the second section's title.
constexpr double kRuleLineY = 260;
constexpr double kColumnW = 170, kColumnH = 550, kTabSpace = 5, kFallbackTabH = 92;
// The cash page starts with these two texts; onViewUpdate replaces both once the data carries a
// hongbao_desc.
constexpr const char* kCashFirst =
    "一、  开服7天内角色等级达到42级，可以领取2元红包；\n二、  "
    "开服7天内角色等级达到50级，可以领取10元红包；\n三、  "
    "开服7天内，人物角色战力达到35000，可以领取100元红包；领取奖励";
constexpr const char* kCashSecond =
    "1、一个账号最多只能领取三次奖励，即42级、50级、2."
    "5W战力奖励；\n2、符合领取要求的玩家，若在3个工作日内未领奖，视为放弃奖励；";

engine::Color4B green() {
    return engine::Color4B{0, 255, 0, 255};
}

}  // namespace

// The controller is kept as given and loadCallBack uses it without a test, so it must not be null.
ActionLotteryPanel::ActionLotteryPanel(ActionCtrl* c) : ctrl(c) {
    bgReSize = engine::Size{1085, 659};
    title_assets = common::PathTool::getActionRes("choujiangma");
    is_full_screen = true;
}

ActionLotteryPanel::~ActionLotteryPanel() {
    // closeCallBack zeroes the handle, so this unbinds only when the panel is destroyed with the
    // binding still in place.
    if (lotteryEvt_) services::GlobalEvent::getInstance().UnBind(lotteryEvt_);
}

void ActionLotteryPanel::loadCallBack() {
    data = Value();
    selected = 0;
    pages.clear();
    const auto panel = getPanelContainer();
    tab_scroll = common::createScrollView(kColumnW, kColumnH, 10, 5, panel);
    tab_scroll->setName("tab_scroll");
    tab_scroll->setBounceEnabled(false);
    tab_bar =
        common::TabSelectBar::New(tab_scroll, common::TabSelectBarDirection::vertical, kTabSpace);
    tab_bar->setTitleSize(21);
    struct TabLook {
        int64_t tag;
        const char* icon;
        const char* text;
    };
    std::vector<common::TabEntry> entries;
    for (const TabLook& t :
         {TabLook{TAG::CODE, "ico_1003", "choujianma_s"},
          TabLook{TAG::HELP, "lingjianintr", "lingjiangshuoming"},
          TabLook{TAG::CASH, "million_cash_package_icon", "million_cash_package"}}) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn37_select");
        e.unselect_path = common::PathTool::getBtnRes("btn37_unselect");
        e.select_icon = e.unselect_icon = common::PathTool::getActionRes(t.icon);
        e.txt_icon = common::PathTool::getActionRes(t.text);
        // The tags 1, 2, 3 follow the order of the tabs. openTagByName relies on this: it finds a
        // button by this name and then passes the same number to the bar as an index.
        e.name = Value(t.tag);
        entries.push_back(std::move(e));
    }
    tab_bar->setTabArray(std::move(entries));
    // Hidden until the data's hongbao_flag is 1; the array has to be set first so that there is a
    // button to hide.
    tab_bar->setTabButtonVisible({static_cast<int>(TAG::CASH)}, false);
    const auto& built = tab_bar->getBtnTabel();
    // Room for three tabs and their gaps, but never less than the visible column: with the
    // fallback height, (92 + 5) * 3 + 5 = 296, so 550 is used. Tabs taller than about 176 would
    // make the column scroll.
    const double tabH = built.empty() ? kFallbackTabH : built.front()->getContentSize().height;
    tab_scroll->setInnerContainerSize(
        {kColumnW, std::max(kColumnH, (tabH + kTabSpace) * 3 + kTabSpace)});
    // Bound after the array is set, so building reports no change.
    tab_bar->setChangeItemByIndex(
        common::bindAlive(this, [this](int index) { changeTabBarIndex(index); }));
    const std::string portal = base::FeatureLinks::call("DengluPlatForm.portalHost").toText("");
    // Shown until the first data table arrives; onViewUpdate then puts time_desc in its place.
    dateLabel = common::createLabel(18, green(), {}, kPageX, 20,
                                    "活动时间：7月20-8月1日（官网查看抽奖主播" + portal + ")",
                                    panel, 2, {0, 0.5});
    dateLabel->setName("date");
    // A second load without a close would otherwise leave the earlier binding active, and each
    // event would be handled twice.
    if (lotteryEvt_) services::GlobalEvent::getInstance().UnBind(lotteryEvt_);
    lotteryEvt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::LOTTERY, common::bindAlive(this, [this](const auto& a) {
            // An event without arguments stores a nil Value, which onViewUpdate ignores, so the
            // texts already on screen stay.
            data = a.empty() ? Value() : a[0];
            onViewUpdate();
        }));
    // Sent last, so that the handler is bound and the tab bar exists before an answer can arrive.
    ctrl->sender16905();
}

void ActionLotteryPanel::closeCallBack() {
    // Unbound first, so no event can reach the panel once its pages and tab bar are gone.
    if (lotteryEvt_) services::GlobalEvent::getInstance().UnBind(lotteryEvt_);
    lotteryEvt_ = 0;
    if (tab_bar) tab_bar->DeleteMe();
    tab_bar.reset();
    tab_scroll.reset();
    pages.clear();
    data = Value();
    selected = 0;
}

// Anything other than a number opens CODE, and so does a number that no tab carries, such as 7.
void ActionLotteryPanel::openTagByName(const Value& name) {
    const Value tag = name.isNumber() ? Value(name.toInt()) : Value(TAG::CODE);
    const auto tab = tab_bar ? tab_bar->getBtnByName(tag) : nullptr;
    if (!tab) {
        changeTabBarIndex(TAG::CODE);
        return;
    }
    const int index = static_cast<int>(tag.toInt());
    // When the tab is already selected there is no change for the bar to report, so the page is
    // built and refreshed directly.
    if (tab_bar->getSelectIndex() == index) {
        changeTabBarIndex(index);
    } else {
        tab_bar->setSelectByIndex(index);
    }
}

ActionLotteryPanel::Page& ActionLotteryPanel::buildPage(int64_t tag) {
    // Indexing adds an empty Page on first use, and a set root marks it as built. References into
    // a std::map survive later insertions, so the returned one stays valid until pages is cleared.
    Page& p = pages[tag];
    if (p.root) return p;
    p.root = common::createLayout(getPanelContainer(), kPageX, 40, engine::Size{kPageW, kPageH});
    p.root->setName("page" + std::to_string(tag));
    if (tag == TAG::CODE)
        common::createImage(p.root, common::PathTool::getActionRes("choujiangma_bg"), kPageW / 2,
                            kPageH / 2)
            ->setName("code_bg");
    const auto white = engine::Color4B{255, 255, 255, 255};
    // A section title: its white label on a 358 x 30 strip, centred on `y`.
    const auto section = [&](const char* title, double y) {
        auto strip =
            common::createSizedImage(p.root, common::PathTool::getBgRes("bg_jianbian9"),
                                     kSectionSize, 20, y, {0, 0.5}, common::SizedFill::Stretch);
        strip->setName("section");
        common::createLabel(20, white, {}, 10, kSectionSize.height / 2, title, strip, 2, {0, 0.5})
            ->setName("label");
    };
    // The rule line between a page's two sections.
    const auto ruleLine = [&](double y) {
        common::createSizedImage(p.root, common::PathTool::getCommonRes("line"),
                                 engine::Size{kPageW - 40, 2}, kPageW / 2, y, {0.5, 0.5},
                                 common::SizedFill::Stretch)
            ->setName("rule_line");
    };
    // Both texts are anchored at the top and grow downwards. This one starts at 560 - 60 = 500;
    // the title strip centred on 530 is 30 high and ends at 515, leaving a gap of 15. The second
    // text at 200 keeps the same gap below a title at 230.
    p.first = common::createRichLabel(20, 302, {0, 1}, {20, kPageH - 60}, 0, 0, 700);
    p.first->setName("first");
    p.root->addChild(p.first);
    p.second = common::createRichLabel(20, 302, {0, 1}, {20, 200}, 0, 0, 700);
    p.second->setName("second");
    p.root->addChild(p.second);
    if (tag == TAG::CODE) {
        section("奖励说明", kPageH - 30);
        common::createImage(p.root, common::PathTool::getActionRes("choujiangma_big"), kPageW / 2,
                            kCodeTitleY)
            ->setName("code_title");
        common::createLabel(20, white, {}, 20, 180,
                            "抽奖码用于合作主播抽取参与玩家发送弹幕的抽奖凭证", p.root, 2,
                            {0, 0.5});
        // The code and hint labels are made for this tab alone and stay null on the other pages,
        // so onViewUpdate touches them only on the CODE page.
        p.code = common::createLabel(37, green(), {}, kPageW / 2, 120, "********", p.root, 2,
                                     {0.5, 0.5});
        p.code->setName("code");
        p.hint = common::createLabel(20, white, {}, kPageW / 2, 80, "（角色等级达到10级后显示）",
                                     p.root, 2, {0.5, 0.5});
        p.hint->setName("hint");
        p.hint->setVisible(false);
    } else if (tag == TAG::HELP) {
        section("领奖规则", kPageH - 30);
        ruleLine(kRuleLineY);
        section("发奖说明", 230);
        const auto find = common::createButton(p.root, "", kPageW / 2, 40, {},
                                               common::PathTool::getActionRes("find_award"));
        draws::onTap(find, [] { base::FeatureLinks::call("DengluPlatForm.openOstraUrl"); });
    } else {
        section("活动说明", kPageH - 30);
        ruleLine(kRuleLineY);
        section("备注", 230);
        // Setting these does not mark the page as filled, so the server's texts can still replace
        // them.
        p.first->setString(kCashFirst);
        p.second->setString(kCashSecond);
        const auto take =
            common::createButton(p.root, "领取奖励", kPageW / 2, 40, engine::Size{145, 56},
                                 common::PathTool::getBtnRes("btn1"), 24);
        draws::onTap(take, [] { base::FeatureLinks::call("DengluPlatForm.openOstraHongbao"); });
    }
    return p;
}

void ActionLotteryPanel::changeTabBarIndex(int64_t index) {
    // Out-of-range numbers fall back to the first tab: 0 and 4 both become 1.
    if (index < TAG::CODE || index > TAG::CASH) index = TAG::CODE;
    // Has to precede the loop below, which uses the root of every entry in pages without a test.
    buildPage(index);
    selected = index;
    for (auto& [tag, page] : pages)
        page.root->setVisible(tag == index);
    // The date belongs to the lottery, so the cash page hides it.
    if (dateLabel) dateLabel->setVisible(index != TAG::CASH);
    onViewUpdate();
}

void ActionLotteryPanel::onViewUpdate() {
    // Runs on each event and on each tab change, possibly before any data has come; until then the
    // pages keep their initial texts.
    if (!data.isTable()) return;
    if (auto it = pages.find(TAG::CODE); it != pages.end()) {
        Page& p = it->second;
        if (!p.filled) {
            p.filled = true;
            p.first->setString(data["bonus_desc"].toText(""));
        }
        // Evaluated on every call, unlike the description, which is written once: a role that
        // rises from level 9 to 10 sees the code at the next event or tab change. A missing
        // luck_num shows as 0.
        const bool shown = common::GameData::getInstance().getRoleLev() >= 10;
        p.code->setString(shown ? std::to_string(data["luck_num"].toInt(0)) : "******");
        p.hint->setVisible(!shown);
    }
    if (auto it = pages.find(TAG::HELP); it != pages.end() && !it->second.filled) {
        it->second.filled = true;
        it->second.first->setString(data["rule_desc"].toText(""));
        it->second.second->setString(data["award_desc"].toText(""));
    }
    // Filled only when hongbao_desc is present. Otherwise the built-in texts stay and the flag
    // remains false, so later data can still fill the page.
    if (auto it = pages.find(TAG::CASH);
        it != pages.end() && !it->second.filled && !data["hongbao_desc"].isNil()) {
        it->second.filled = true;
        it->second.first->setString(data["hongbao_desc"].toText(""));
        it->second.second->setString(data["hongbao_desc2"].toText(""));
    }
    if (dateLabel) dateLabel->setString(data["time_desc"].toText(""));
    // A missing flag counts as 0 and hides the tab, so the server has to enable it explicitly with
    // 1.
    if (tab_bar)
        tab_bar->setTabButtonVisible({static_cast<int>(TAG::CASH)},
                                     data["hongbao_flag"].toInt(0) == 1);
}

}  // namespace game
