/*
 * The frame around the four life-skill pages: it holds the shared cost rows and buttons, creates
 * each page when its tab is first opened, and passes taps and events on to the selected one.
 * tag_key holds the open tab, which is also the skill type sent to the server. A level-up is first
 * played through on copies of the player's balances; the resulting plan decides between a toast, a
 * question and a direct request. Bindings follow visibility: they are made on opening or showing
 * and dropped on hiding or closing.
 */
#include "game/build/ui/build_main_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/artifact_tables.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/build/build_const.h"
#include "game/build/build_ctrl.h"
#include "game/build/build_events.h"
#include "game/build/build_help.h"
#include "game/build/ui/build_ui_consts.h"
#include "game/game_events.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

// Asset codes, used alike for the icons, the tips, the exchange rate and the shortage notice.
constexpr int64_t kCoin = 2;
constexpr int64_t kContrib = 8;
constexpr int64_t kVitality = 7;
constexpr double kLeftX = 40;
constexpr double kRightX = 560;
constexpr double kRowTop = 150;
constexpr double kRowGap = 40;
constexpr double kButtonY = 34;
constexpr double kMainButtonWidth = 160;
constexpr double kMainButtonHeight = 56;
constexpr int kControlsZ = 10;
constexpr const char* kCookLabel = "烹  饪";
constexpr const char* kMakeLabel = "制  作";

using build_ui::roleField;

void shortOf(int64_t code, const char* text) {
    common::message(std::string(text));
    BackPackCtrl::showAssetsLess(code);
}

}  // namespace

// Makes just the empty root; the controls come with openCallback(). The root keeps the object
// alive, so whoever holds the root needs no second pointer.
std::shared_ptr<BuildMainUI> BuildMainUI::New() {
    auto self = std::make_shared<BuildMainUI>();
    self->ctrl = &BuildCtrl::getInstance();
    self->root = engine::Layout::create();
    self->root->setName("build_main");
    self->root->setContentSize(kWidth, kHeight);
    common::keepAliveWith(self->root, self);
    return self;
}

// The name serves both as node name and as the label runMethod() gets. The handler holds the page
// weakly, since the button sits under the root that keeps this object alive.
std::shared_ptr<common::CustomButton> BuildMainUI::button(const char* label, const char* name,
                                                          double x, void (BuildMainUI::*onTap)()) {
    auto btn = common::createButton(root, label, x, kButtonY,
                                    engine::Size{kMainButtonWidth, kMainButtonHeight},
                                    common::PathTool::getBtnRes("btn1"), 26);
    btn->getRoot()->setName(name);
    btn->getRoot()->setLocalZOrder(kControlsZ);
    const std::weak_ptr<BuildMainUI> weak = weak_from_this();
    btn->addTouchEventListener(
        [weak, onTap, name](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock())
                common::runMethod({self, {}}, std::string("BuildMainUI.") + name,
                                  [&self, onTap] { ((*self).*onTap)(); });
        });
    return btn;
}

void BuildMainUI::openCallback() {
    using common::PathTool;
    // Rows are 40 apart from 150 down, so i = 0, 1, 2 give y = 150, 110, 70.
    const auto row = [this](const char* caption, int64_t code, double x, int i, const char* name) {
        auto item = BuildHelp::createCostItem(caption, PathTool::getMoneyIconRes(code));
        item->root->setPosition(x, kRowTop - kRowGap * i);
        item->root->setName(name);
        root->addChild(item->root, kControlsZ);
        return item;
    };
    item_coin = row("升级所需", kCoin, kLeftX, 0, "item_coin");
    contrib_need = row("升级所需", kContrib, kLeftX, 1, "contrib_need");
    contrib_own = row("拥有帮贡", kContrib, kLeftX, 2, "contrib_own");
    cost_huoli = row("所需活力", kVitality, kRightX, 1, "cost_huoli");
    own_huoli = row("当前活力", kVitality, kRightX, 2, "own_huoli");

    btn_upgrade = button("升级一次", "btn_upgrade", 150, &BuildMainUI::onUpgrade);
    btn_learn = button("升级五次", "btn_learn", 340, &BuildMainUI::onLearn);
    btn_build = button(kMakeLabel, "btn_build", 760, &BuildMainUI::onBuild);

    const auto help = [this](const char* name, double x, double y, int64_t code) {
        auto icon = common::createImage(root, PathTool::getCommonRes("tanhao"), x, y);
        icon->setName(name);
        icon->setLocalZOrder(kControlsZ);
        icon->setTouchEnabled(true);
        common::handleTouchEnded(icon, [code](engine::Widget* w) {
            common::TipsHelp::showAssetsTips(code, {}, w->getTouchEndPosition());
        });
        return icon;
    };
    const double helpY = kRowTop - kRowGap * 2 + BuildCostItem::kBoxHeight / 2;
    help_contrib = help("help_contrib", kLeftX + 265, helpY, kContrib);
    help_huoli = help("help_huoli", kRightX + 265, helpY, kVitality);

    // The production buff shows when the page is built; it is not refreshed.
    if (base::FeatureLinks::call("BuffManager.isBuffExist", {Value("shengchan")}).truthy()) {
        const Value icon =
            base::FeatureLinks::call("BuffManager.createBuffIcon", {Value("shengchan")});
        if (auto node = icon.toObject<engine::Node>(); engine::isLive(node)) {
            buff_icon = node;
            node->setPosition(kRightX + 320, kRowTop);
            // The icon may come with a parent already; it is attached here just when it has none.
            if (!node->getParent()) root->addChild(node, kControlsZ);
        }
    }
    // Bound last, when the controls a page may update on an event exist.
    registeNotifer(true);
}

void BuildMainUI::onBuild() {
    if (select_view) select_view->onTouchBuildBtn();
}

// Each tab keeps its page in its own slot, so returning to a tab shows the same page again. The
// old page is hidden first, so two are not visible together.
void BuildMainUI::openTabView(int64_t index) {
    if (select_view) select_view->setVisible(false);
    BuildPagePtr* slot = nullptr;
    switch (index) {
        case 1:
            slot = &mojo_ui;
            break;
        case 2:
            slot = &cook_ui;
            break;
        case 3:
            slot = &cut_ui;
            break;
        case 4:
            slot = &forge_ui;
            break;
        default:
            break;
    }
    // An unknown index changes nothing: the page hidden above is shown again and tag_key stays.
    if (!slot) {
        if (select_view) select_view->setVisible(true);
        return;
    }
    if (!*slot) {
        *slot = makeBuildPage(index, root, *this);
        if (*slot) {
            (*slot)->getRoot()->setPosition(kPageX, kPageY);
            view_list.push_back(*slot);
        }
    }
    // Both are set before the level is requested, so the answer's update event reaches the new
    // page. Until then updateLev() below draws from the level already stored. A page that could
    // not be made leaves select_view empty, which the event handlers and onBuild() check for.
    tag_key = index;
    select_view = *slot;
    ctrl->getSkillLev(tag_key);
    if (btn_build)
        btn_build->setBtnLabel(index == BuildConst::SKILL::COOK ? kCookLabel : kMakeLabel);
    if (select_view) {
        select_view->setVisible(true);
        select_view->updateLev();
    }
}

void BuildMainUI::setVisible(bool flag) {
    root->setVisible(flag);
    registeNotifer(flag);
}

// A handle of 0 means not bound, so repeated calls with true bind each event once, and calls with
// false may be repeated too.
void BuildMainUI::registeNotifer(bool flag) {
    auto& bus = services::GlobalEvent::getInstance();
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (!flag) {
        bus.UnBind(std::exchange(update_lev_evt, 0));
        bus.UnBind(std::exchange(succces_evt, 0));
        // The role record may have been made again since the binding.
        if (bound_role && bound_role == role) {
            bound_role->UnBind(assets_evt);
            bound_role->UnBind(buff_evt);
        }
        assets_evt = 0;
        buff_evt = 0;
        bound_role = nullptr;
        return;
    }
    const std::weak_ptr<BuildMainUI> weak = weak_from_this();
    // Wraps a page call as an event handler. The page is looked up when the event fires, so one
    // binding serves whichever tab is open, and the local pointer keeps that page alive through
    // the call.
    const auto onPage = [weak](const char* name, auto fn) {
        return [weak, name, fn](const auto& args) {
            const auto self = weak.lock();
            if (!self || !self->select_view) return;
            const BuildPagePtr page = self->select_view;
            common::runMethod({page, {}}, name, [&] { fn(*page, args); });
        };
    };
    if (!update_lev_evt)
        update_lev_evt = bus.Bind(EventId::BUILD_SKILL_UPDATE,
                                  onPage("BuildPage.updateLev", [](BuildPage& p, const auto&) {
                                      p.updateLev();
                                      p.checkLevelUp();
                                  }));
    if (!succces_evt)
        succces_evt = bus.Bind(EventId::BUILD_RESULT_FLAG,
                               onPage("BuildPage.updateResult", [](BuildPage& p, const auto& a) {
                                   // Missing arguments read as 0: a result without a food item
                                   // arrives as (type, code, 0).
                                   const auto arg = [&a](size_t i) {
                                       return i < a.size() ? a[i].toInt(0) : 0;
                                   };
                                   p.updateResult(arg(0), arg(1), arg(2));
                               }));
    // Without a role record the two global events stay bound; the role's events wait for a later
    // call.
    if (!role) return;
    // The handles belong to a former role record, so they are forgotten and both events are bound
    // anew on the current one.
    if (bound_role && bound_role != role) {
        assets_evt = 0;
        buff_evt = 0;
    }
    bound_role = role;
    if (!assets_evt)
        assets_evt = role->Bind(
            RoleRpgEvents::UPDATE_ROLE_ASSETS,
            onPage("BuildPage.updateAssets", [](BuildPage& p, const auto&) { p.updateAssets(); }));
    if (!buff_evt)
        buff_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE,
                              onPage("BuildPage.updateLev", [](BuildPage& p, const auto& a) {
                                  // Other attribute changes are ignored; this one redraws the
                                  // level for a changed buff.
                                  if (!a.empty() && a[0].toText() == "buffs") p.updateLev();
                              }));
}

// Unbinds first, so no event can reach a page being deleted. The root goes last because it keeps
// this object alive: after its removal no member may be touched.
void BuildMainUI::closeCallBack() {
    registeNotifer(false);
    for (const auto& page : view_list)
        page->DeleteMe();
    view_list.clear();
    tag_key = 0;
    select_view.reset();
    mojo_ui.reset();
    cook_ui.reset();
    cut_ui.reset();
    forge_ui.reset();
    common::doRemoveFromParent(root);
}

// Walks up from the current level on copies of the balances, so nothing is spent. Plain levels are
// paid in full; covered ones replace missing contribution with coin and don't enter the quoted
// costs. With a rate of 10, 1000 coin, 50 contribution, five levels asked and 100 coin plus 30
// contribution per level: the first is plain (900 and 20 left), the next two are covered (700,
// then 300 coin left), the fourth would need 400 coin and sets shortFlag.
BuildMainUI::LevelUpPlan BuildMainUI::planLevelUp(int64_t times) const {
    LevelUpPlan plan;
    const int64_t maxLev = config::liveMaxLevel(tag_key);
    const int64_t cur = ctrl->getSkillLevByType(tag_key);
    plan.atTop = cur == maxLev;
    if (plan.atTop) return plan;
    const int64_t rate = common::getRate(kContrib, kCoin, 1);
    int64_t coin = roleField("coin");
    int64_t contrib = roleField("guild_contrib");
    for (int64_t lev = cur; lev <= maxLev && plan.plain + plan.covered < times; ++lev) {
        const Value row = config::liveLearnRecord(tag_key, lev);
        // A level without its row has no price to show: nothing from it on is bought.
        if (!row.isTable()) break;
        const int64_t needCoin = row["learn_coin"].toInt(0);
        const int64_t needContrib = row["learn_guild_contrib"].toInt(0);
        if (needContrib <= contrib) {
            if (needCoin > coin) {
                plan.shortFlag = true;
                break;
            }
            coin -= needCoin;
            contrib -= needContrib;
            plan.coin += needCoin;
            plan.contrib += needContrib;
            ++plan.plain;
        } else if (needCoin <= coin) {
            // A balance of zero or below covers nothing, so the whole need counts as missing.
            const int64_t missing = contrib > 0 ? needContrib - contrib : needContrib;
            // The substitute coin must fit into what remains after the level's own coin price.
            if (missing * rate > coin - needCoin) {
                plan.shortFlag = true;
                break;
            }
            coin -= needCoin + missing * rate;
            contrib = 0;
            ++plan.covered;
            plan.coveredFlag = true;
        } else {
            plan.shortFlag = true;
            break;
        }
    }
    // What one tap buys: this skill from this level, the levels counted, at these costs.
    plan.quote = {plan.contrib, {tag_key, cur, times, plan.plain, plan.coin}};
    return plan;
}

// Order decides here. One covered level is enough to report the contribution shortage and buy
// nothing, even if plain levels came before it. Otherwise any plain levels go ahead, also when
// fewer than asked: three affordable out of five leads to a question about three.
void BuildMainUI::upgrade(int64_t times) {
    const LevelUpPlan plan = planLevelUp(times);
    if (plan.atTop) {
        common::message(std::string("已经达到满级"));
        return;
    }
    if (plan.coveredFlag) {
        shortOf(kContrib, "您的帮派贡献不足");
    } else if (plan.plain > 0) {
        askLevelUp(times, plan);
    } else if (plan.shortFlag) {
        // Not even the first level was affordable. The contribution for the whole request decides
        // which shortage is named: at 30 per level and 50 owned, one level needs 30, so coin is
        // named; five need 150, so contribution is.
        const int64_t cur = ctrl->getSkillLevByType(tag_key);
        const int64_t maxLev = config::liveMaxLevel(tag_key);
        int64_t sum = 0;
        for (int64_t lev = cur; lev < cur + times && lev <= maxLev; ++lev)
            sum += config::liveLearnRecord(tag_key, lev)["learn_guild_contrib"].toInt(0);
        if (roleField("guild_contrib") < sum)
            shortOf(kContrib, "您的帮派贡献不足");
        else
            shortOf(kCoin, "您的铜币不足");
    } else {
        // Nothing was counted and nothing was short, as when the current level has no price row.
        common::message(std::string("学习失败"));
    }
}

void BuildMainUI::askLevelUp(int64_t times, const LevelUpPlan& plan) {
    // Levels that cost coin alone ask nothing; the guild contribution is asked for.
    if (plan.contrib <= 0) {
        analyseLevelUp(times, 0);
        return;
    }
    // Closes an earlier question first, so two with different prices don't stand side by side.
    if (question) question->close();
    const std::weak_ptr<BuildMainUI> weak = weak_from_this();
    const std::string colour = common::tranformC3bTostr(301);
    question = common::CommonAlert::showLeftApply(
        common::StringFormat(
            "是否消耗<div fontcolor={0}>{1}</div>帮派贡献和<div "
            "fontcolor={0}>{2}</div>铜币，升级<div fontcolor={0}>{3}</div>次？",
            {Value(colour), Value(plan.contrib), Value(plan.coin), Value(plan.plain)}),
        "取消",
        PaidRequests::onTap(
            plan.quote,
            [weak, times]() -> std::optional<PaidRequests::Quote> {
                const auto self = weak.lock();
                if (!self || !self->root || !self->ctrl) return std::nullopt;
                const LevelUpPlan now = self->planLevelUp(times);
                if (now.atTop || now.coveredFlag || now.plain <= 0) return std::nullopt;
                return now.quote;
            },
            [weak, times](const PaidRequests::Quote&) {
                if (const auto self = weak.lock()) self->analyseLevelUp(times, 0);
            },
            [weak, times] {
                if (const auto self = weak.lock()) self->upgrade(times);
            }),
        "确定", {}, common::CommonAlert::type::rich);
}

void BuildMainUI::analyseLevelUp(int64_t times, int64_t flag) {
    // A single level has its own request, which takes no flag. The batch request carries skill and
    // flag but not the count.
    if (times == 1)
        ctrl->levelUp(tag_key);
    else
        ctrl->batchLevelUp(tag_key, flag);
}

}  // namespace game
