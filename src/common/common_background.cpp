/*
 * Provides the common window frame: it hides registered scene nodes while windows cover them,
 * builds the panel with its title and buttons, and brings back earlier windows when one closes. A
 * cover count in GlobalConstants decides whether the registered nodes may show; their hooks record
 * what was asked and setSomeLayerVisible() applies it when the count changes. registerCallBack()
 * stores the steps for loading, opening and closing, and loading attaches the listeners before the
 * window's own loadCallBack(). A window closed by CloseOtherPanel pushes an entry on a shared back
 * stack, and close() pops the newest entry and re-opens it through a table of tags. Code that may
 * run after the frame is gone checks a weak lifeToken() before it uses any member.
 */
#include "common/common_background.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "base/feature_links.h"
#include "common/common_asset_item.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {

namespace {

// What a registered node carries: the visibility last asked of it and its own setter, set
// aside (the hook it had before, or the engine's setVisibleBase).
struct HiddenState {
    bool last_visible = true;
    engine::Node::VisibleHook set_visible_base;
};

// The node is held weakly, so registering does not keep it alive. The state is shared with the
// hook installed on the node, which writes last_visible while this list reads it.
struct Registered {
    engine::NodeWeak node;
    std::shared_ptr<HiddenState> state;
};

// The reset hook is added once, with the first use of the list, because a function's static is
// initialised once. The hook calls registry() itself, so it must run only after that
// initialisation has finished.
std::vector<Registered>& registry() {
    static std::vector<Registered> list = [] {
        // Every node and window goes with a director reset, and so do the list and the count.
        engine::Director::getInstance().addResetHook("CommonBackground", [] {
            registry().clear();
            // Windows that vanish in a reset do not uncover the layers; a count left above 0 would
            // keep nodes registered afterwards hidden.
            GlobalConstants::getInstance().backviewnum__ = 0;
        });
        return std::vector<Registered>{};
    }();
    return list;
}

// Changes the visibility by the setter that was in place before registration. Going through the
// installed hook instead would record a forced hide in last_visible and lose what the owner had
// asked for.
void setThroughBase(const HiddenState& state, engine::Node& node, bool visible) {
    if (state.set_visible_base) {
        state.set_visible_base(node, visible);
    } else {
        node.setVisibleBase(visible);
    }
}

// The weak pointer is locked before addresses are compared, so the entry of a destroyed node
// cannot match a newer node that happens to get the same address.
std::shared_ptr<HiddenState> stateOf(const engine::Node* node) {
    for (const Registered& r : registry()) {
        const engine::NodePtr live = r.node.lock();
        if (live && live.get() == node) return r.state;
    }
    return nullptr;
}

// A count rather than a flag, because windows can lie over one another: with two of them open,
// closing one takes 2 to 1 and the nodes stay hidden.
bool covered() {
    return GlobalConstants::getInstance().backviewnum__ > 0;
}

}  // namespace

bool CommonBackground::isRegistered(const engine::Node* node) {
    return node != nullptr && stateOf(node) != nullptr;
}

// Registers a node once. A second registration would set aside the hook installed here as if it
// were the node's own setter, so a registered node is left alone. Registering does not change what
// is shown; setLayVisible() applies the current cover to a node added while windows are open.
void CommonBackground::changeSetVisible(const engine::NodePtr& node) {
    if (!engine::isLive(node) || isRegistered(node.get())) return;
    auto state = std::make_shared<HiddenState>();
    state->last_visible = node->isVisible();
    state->set_visible_base = node->getVisibleHook();
    // While the layers are covered a request is only recorded: setVisible(true) leaves the node
    // hidden and takes effect once the count is back at 0.
    node->setVisibleHook([state](engine::Node& self, bool visible) {
        state->last_visible = visible;
        if (!covered()) setThroughBase(*state, self, visible);
    });
    auto& list = registry();
    // Nodes whose memory is gone can never show again; their entries go.
    std::erase_if(list, [](const Registered& r) { return r.node.expired(); });
    list.push_back({node, std::move(state)});
}

void CommonBackground::setSomeLayerVisible(bool show) {
    int& count = GlobalConstants::getInstance().backviewnum__;
    // Showing takes one cover away and hiding adds one. The clamp below absorbs a surplus show:
    // from 0 the count goes to -1 and back to 0, so the next hide still makes it 1 and covers the
    // scene.
    count += show ? -1 : 1;
    if (count < 0) count = 0;
    // The loop runs over a fresh list of owning pointers, so a setter that registers another node
    // cannot invalidate the iteration.
    for (const engine::NodePtr& node : control_view_list()) {
        setLayVisible(node);
    }
    // Listeners hear after the nodes have changed. They get this call's argument and not the
    // resulting state: going from 2 covers to 1 sends true while the nodes are still hidden.
    services::GlobalEvent::getInstance().Fire(ChangeVisible, {show});
}

void CommonBackground::setLayVisible(const engine::NodePtr& node) {
    if (!engine::isLive(node)) return;
    const std::shared_ptr<HiddenState> state = stateOf(node.get());
    if (!state) return;  // not registered: it has no setter set aside
    // last_visible is read but not written here, so the owner's wish survives several covers in a
    // row. A node its owner hid meanwhile stays hidden when the last cover goes.
    setThroughBase(*state, *node, covered() ? false : state->last_visible);
}

// Nodes that are no longer live are left out of the result, but their entries stay;
// changeSetVisible() drops entries once the node's memory is gone.
std::vector<engine::NodePtr> CommonBackground::control_view_list() {
    std::vector<engine::NodePtr> out;
    for (const Registered& r : registry()) {
        engine::NodePtr node = r.node.lock();
        if (engine::isLive(node)) out.push_back(std::move(node));
    }
    return out;
}

// ---------------------------------------------------------------- the frame

namespace {

using engine::Value;

constexpr int kCloseButtonZ = 3;
constexpr int kDecorateZ = 10;
constexpr const char* kDecorateName = "CommonBackground.decorate";

using module_helpers::link;

bool newWayClose() {
    return GlobalConstants::getInstance().IS_USE_NEWWAY_CLOSEVIEW;
}

bool eventOpen(int64_t number) {
    return link("ActionCtrl.isActOpenStatus", {Value(number)}).truthy();
}

// A field of the entry's custom data; nil without custom data.
Value customField(const BackStackEntry& e, const char* field) {
    return e.custom_data.isTable() ? e.custom_data[field] : Value();
}
Value customAt(const BackStackEntry& e, int64_t i) {
    return e.custom_data.isTable() ? e.custom_data[i] : Value();
}

// The re-open table: each tag opens its window through the owner's link with the entry's
// fields; "none" of a place is a nil argument. True asks the closing frame to stay (video).
using Reopen = std::function<bool(const BackStackEntry&)>;

bool videoHolds() {
    return link("VideoCtrl.getEnterVideoState").truthy();
}

// The table is searched from the front with an exact, case-sensitive comparison, so a tag must be
// spelled just as the window's panel_tag. A row returns false unless the closing frame may have to
// stay, which the video state decides.
const std::vector<std::pair<std::string, Reopen>>& reopenTable() {
    static const std::vector<std::pair<std::string, Reopen>> table = {
        {"role",
         [](const BackStackEntry& e) {
             link("RoleCtrl.openRoleHeroPanel", {e.cur_tab, Value(), e.cur_partner_bid});
             return false;
         }},
        {"role_decorate",
         [](const BackStackEntry& e) {
             link("RoleCtrl.openRoleDecoratePanel", {e.cur_tab});
             return false;
         }},
        {"role_appear",
         [](const BackStackEntry& e) {
             link("RoleCtrl.openAppearPanel", {e.cur_tab});
             return false;
         }},
        {"equip",
         [](const BackStackEntry& e) {
             link("EquipForgeCtrl.setCostMatrialData", {e.custom_data});
             link("EquipCtrl.openPanelByName", {e.cur_tab, e.cur_equip_id});
             return false;
         }},
        {"alchemy",
         [](const BackStackEntry&) {
             link("AlchemyCrtl.openAlchemyAction");
             return false;
         }},
        {"partner",
         [](const BackStackEntry& e) {
             link("HeroEquipCtrl.openMainPanel", {e.cur_tab, Value(), e.cur_partner_bid});
             return false;
         }},
        {"partnerArtifact",
         [](const BackStackEntry& e) {
             link("EquipForgeCtrl.setCostMatrialData", {e.custom_data});
             link("HeroEquipCtrl.openArtifactPanel", {e.cur_tab, e.cur_equip_id});
             return false;
         }},
        {"partnerFetter",
         [](const BackStackEntry&) {
             link("HeroEquipCtrl.openFetterPanel");
             return false;
         }},
        {"partnerFetterPut",
         [](const BackStackEntry& e) {
             link("HeroEquipCtrl.openRunePanel",
                  {customField(e, "formType"), customField(e, "pos")});
             return false;
         }},
        {"partnerFetterCloth",
         [](const BackStackEntry& e) {
             link("HeroEquipCtrl.openFetterPutPanel",
                  {customField(e, "formType"), customField(e, "pos")});
             return false;
         }},
        {"skill",
         [](const BackStackEntry&) {
             link("SkillCtrl.openPanel");
             return false;
         }},
        {"guild",
         [](const BackStackEntry& e) {
             link("GuildCtrl.openGuildUnionPanel", {e.cur_tab});
             return false;
         }},
        {"guildCave",
         [](const BackStackEntry& e) {
             link("GuildCaveCtrl.openMainPanel", {e.cur_tab});
             return false;
         }},
        {"weapon",
         [](const BackStackEntry& e) {
             link("WeaponCtrl.openMainPanel", {e.cur_tab});
             return false;
         }},
        {"market",
         [](const BackStackEntry& e) {
             link("MarketCtrl.openView", {e.cur_tab, e.cur_subTab, e.cur_equip_id});
             return false;
         }},
        {"yuanshen",
         [](const BackStackEntry& e) {
             link("YuanShenCtrl.openPanelByName", {e.cur_tab, Value(), e.cur_partner_bid});
             return false;
         }},
        {"dailygoal",
         [](const BackStackEntry& e) {
             link("GoalCtrl.openGoalPanel", {Value(true), e.cur_tab, e.cur_subTab, e.custom_data});
             return false;
         }},
        {"promote",
         [](const BackStackEntry& e) {
             link("AdvanceCtrl.openAdvancePanel", {Value(true), e.cur_tab});
             return false;
         }},
        {"peakwar",
         [](const BackStackEntry& e) {
             link("PeakWarCtrl.openMainPanel", {Value(true), e.cur_tab});
             return false;
         }},
        {"actionPanel",
         [](const BackStackEntry& e) {
             // The action id is asked for at the moment of re-opening, so it is the current one
             // and not the one from when the entry was pushed.
             link("ActionCtrl.openMainPanel",
                  {link("ActionData.getCurActionId"), Value(), e.cur_tab});
             return false;
         }},
        {"action_discount",
         [](const BackStackEntry&) {
             // Without the activity nothing opens, yet the tag counts as found, and close() has
             // already taken the entry off the stack.
             if (link("ActivityCtrl.getActivityItem", {Value("action_discount")}).truthy()) {
                 link("ActionCtrl.openDiscountPanel");
             }
             return false;
         }},
        {"new_recharge",
         [](const BackStackEntry&) {
             // 97043 has precedence: if both events are open the panel gets 97043, if only 7043 is
             // open it gets 7043, and if neither is open nothing is opened.
             if (eventOpen(97043)) {
                 link("ActionCtrl.openRankActionRecharge", {Value(true), Value(97043)});
             } else if (eventOpen(7043)) {
                 link("ActionCtrl.openRankActionRecharge", {Value(true), Value(7043)});
             }
             return false;
         }},
        {"new_consume",
         [](const BackStackEntry&) {
             // The same precedence as for new_recharge, with 97044 ahead of 7044.
             if (eventOpen(97044)) {
                 link("ActionCtrl.openRankActionConsume", {Value(true), Value(97044)});
             } else if (eventOpen(7044)) {
                 link("ActionCtrl.openRankActionConsume", {Value(true), Value(7044)});
             }
             return false;
         }},
        {"first_charge",
         [](const BackStackEntry&) {
             // 91020 is the fallback and is not checked, so this row opens the panel in either
             // case.
             link("ActionCtrl.openFirstChargePanel", {Value(eventOpen(1020) ? 1020 : 91020)});
             return false;
         }},
        {"luckycat",
         [](const BackStackEntry&) {
             link("ActionCtrl.openCatRotatePanel");
             return false;
         }},
        {"breakeggs",
         [](const BackStackEntry&) {
             link("ActionCtrl.openBreakEggsPanel", {Value(true)});
             return false;
         }},
        {"partnercoming",
         [](const BackStackEntry&) {
             link("ActionCtrl.openPartnerComingPanel", {link("ActionData.getPartnerComingType")});
             return false;
         }},
        {"video",
         [](const BackStackEntry& e) {
             link("VideoCtrl.openTagView", {e.cur_tab, e.cur_subTab});
             return videoHolds();
         }},
        {"circle",
         [](const BackStackEntry& e) {
             // This row reads its custom data by position, 1 and 2, and not by field name. Without
             // a table no panel opens, but the video state is still reported.
             if (e.custom_data.isTable()) {
                 link("CircleCtrl.openCirclePanel", {Value(true), customAt(e, 1), customAt(e, 2)});
             }
             return videoHolds();
         }},
        {"MineFormTag",
         [](const BackStackEntry& e) {
             link("MineFormCtrl.openFormPanel",
                  {link("MineFormConst.FORM_TYPE.MINE_TYPE"), e.cur_tab});
             return false;
         }},
        {"mine",
         [](const BackStackEntry& e) {
             link("MineCtrl.openPanelByName", {e.cur_tab});
             return false;
         }},
        {"automate",
         [](const BackStackEntry&) {
             link("AutomateCtrl.openAutomatePanel");
             return false;
         }},
        {"soulStar",
         [](const BackStackEntry& e) {
             link("SoulStarCtrl.openMainPanel", {e.cur_tab, customField(e, "hero_id")});
             return false;
         }},
        {"SoulStarViewStarPanel",
         [](const BackStackEntry&) {
             link("SoulStarCtrl.openStarPanel", {Value(true)});
             return false;
         }},
        {"flyup",
         [](const BackStackEntry&) {
             link("FlyUpCtrl.openMainPanel");
             return false;
         }},
        {"sutra",
         [](const BackStackEntry&) {
             link("SutraDepositoryCtrl.openSutraDepositoryPanel", {Value(true)});
             return false;
         }},
        {"pourExp",
         [](const BackStackEntry&) {
             link("PourExpCtrl.openExpPanel");
             return false;
         }},
        {"becomevip",
         [](const BackStackEntry&) {
             link("JewelVipCtrl.openJewelVipBecomingPanel", {Value(true)});
             return false;
         }},
        {"jewelvip",
         [](const BackStackEntry&) {
             link("JewelVipCtrl.openJewelVipPanel");
             return false;
         }},
        {"vipshop",
         [](const BackStackEntry&) {
             link("JewelVipCtrl.openJewelVipShopPanel", {Value(true)});
             return false;
         }},
        {"jewelviprebate",
         [](const BackStackEntry&) {
             link("JewelVipCtrl.openJewelVipRebatePanel", {Value(true)});
             return false;
         }},
        {"godSoul",
         [](const BackStackEntry& e) {
             link("GodSoulCtrl.openGodSoulPanel", {e.cur_tab});
             return false;
         }},
        {"godSoulEquip",
         [](const BackStackEntry& e) {
             link("GodSoulCtrl.setCostMatrialData", {e.custom_data});
             link("GodSoulCtrl.openEquipPanel", {e.cur_tab, e.cur_equip_id});
             return false;
         }},
        {"deviltrain",
         [](const BackStackEntry&) {
             link("DevilTrainCtrl.openPanelByNameII");
             return false;
         }},
        {"goldencicade",
         [](const BackStackEntry&) {
             link("GoldenCicadeCtrl.openMainUI", {Value(true)});
             return false;
         }},
        {"fateStone",
         [](const BackStackEntry& e) {
             link("FateStoneCtrl.openMainPanel", {e.cur_tab, customField(e, "hero_id")});
             return false;
         }},
    };
    return table;
}

// The stack is shared by the windows built on this frame. A director reset empties it, so that a
// window closed afterwards does not bring back one from before the reset.
std::vector<BackStackEntry>& backStack() {
    static std::vector<BackStackEntry> stack = [] {
        engine::Director::getInstance().addResetHook("CommonBackground.view_tag_list",
                                                     [] { backStack().clear(); });
        return std::vector<BackStackEntry>{};
    }();
    return stack;
}

}  // namespace

std::vector<BackStackEntry>& CommonBackground::view_tag_list() {
    return backStack();
}

// The result tells whether the tag is in the table, not whether a window really opened. The stop
// flag is cleared first, so an unknown tag lets the caller go on closing as usual; passing null
// for it is allowed.
bool CommonBackground::reopenByTag(const BackStackEntry& entry, bool* stop) {
    if (stop != nullptr) *stop = false;
    for (const auto& [tag, reopen] : reopenTable()) {
        if (tag != entry.tag_id) continue;
        const bool holds = reopen(entry);
        if (stop != nullptr) *stop = holds;
        return true;
    }
    engine::logWarning("CommonBackground: no window re-opens for the tag '%s'",
                       entry.tag_id.c_str());
    return false;
}

std::vector<std::string> CommonBackground::reopenTags() {
    std::vector<std::string> tags;
    for (const auto& [tag, reopen] : reopenTable())
        tags.push_back(tag);
    return tags;
}

CommonBackground::CommonBackground() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    isAutoSize = true;
    registerCallBack();
}

// Repeats the unbinding of frameCloseCallBack(), because that one runs only for CLOSE_DESTROY.
// Both reset the handles, so whichever comes second finds nothing left to unbind.
CommonBackground::~CommonBackground() {
    if (common_close_evt != 0) services::GlobalEvent::getInstance().UnBind(common_close_evt);
    common_close_evt = 0;
    unbindAssets();
}

void CommonBackground::setMainLayersVisible(bool show) {
    setSomeLayerVisible(show);
}

engine::Size CommonBackground::panelSize() const {
    return bgReSize.value_or(engine::Size{kDefaultWidth, kDefaultHeight});
}

void CommonBackground::registerCallBack() {
    // loadCallBack() comes last, so it finds the listeners attached and the title set, and may
    // replace them.
    load_callback = [this] {
        coverMainLayers(true);
        backgroundInitView();
        initTitle();
        loadCallBack();
    };
    auto_callback = [this] { viewAutoSize(); };
    open_callback = [this] { openCallBack(); };
    close_callback = [this] {
        // closeCallBack() may end the life of this view, so the token is taken beforehand and
        // checked before a member is used again.
        const std::weak_ptr<int> alive = lifeToken();
        // With another close mode the event bindings stay in place, as the window object is kept.
        if (close_mode == base::CloseMode::CLOSE_DESTROY) frameCloseCallBack();
        closeCallBack();
        if (alive.expired()) return;
        // In the new way, close() and onCloseOtherPanel() do the uncovering themselves for windows
        // that are not full screen; doing it here too would lower the count twice.
        if (!newWayClose()) coverMainLayers(false);
    };
    action_callback = [this] { actionCallBack(); };
}

// Builds the node tree from the outside in: the dim layer, the panel centred on it, then the
// pictures, title, close button and content area. The parts are placed from the panel's width and
// height, so a size set in bgReSize moves them along. Listeners are not attached here but in
// backgroundInitView().
void CommonBackground::createRootWnd() {
    const engine::Size size = panelSize();
    const double w = size.width;
    const double h = size.height;

    // The dim layer is the whole visible area, however wide the screen: a tap anywhere off the
    // panel closes (the view centres its root on the visible area).
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    root_layout = engine::Layout::create();
    root_layout->setContentSize(screen);
    root_layout->setTouchEnabled(true);
    showLayoutRect(root_layout, 128);
    // Both names refer to one node, so hiding root_wnd in close() takes the dim layer away
    // together with the panel.
    root_wnd = root_layout;

    root_panel =
        createLayout(root_layout, screen.width / 2.0, screen.height / 2.0, size, 0.5, 0.5, true);
    setCascadeEnabled(root_panel, true);
    open_actionUi = root_panel;

    const FrameSkin& skin = frame_skin;
    const auto picture = [](const FramePicture& p) {
        return p.name.empty() ? std::string() : PathTool::getImage(p.folder, p.name);
    };
    // A picture the skin leaves out is not made at all.
    const auto band = [&](const FramePicture& p, double y, const engine::Size& bandSize) {
        std::shared_ptr<engine::Scale9Sprite> sprite;
        if (p.name.empty()) return sprite;
        sprite = createScale9Sprite(picture(p), w / 2, y);
        sprite->setContentSize(bandSize);
        root_panel->addChild(sprite);
        return sprite;
    };
    // center_bg, circle_bg, top_light_bg and bottom_light_bg stay null when the skin names no
    // picture for them, so code that uses them must check first.
    center_bg = band(skin.background, h / 2, size);
    circle_bg = nullptr;
    if (!skin.corner.name.empty())
        circle_bg = createImage(root_panel, picture(skin.corner), 5, h - 6, {0, 1});
    // For a panel of 1000 by 600 without a size in the skin, the upper band is 990 by 53 at y 568,
    // and the lower one 980 by 17 at y 12.
    top_light_bg =
        band(skin.top_light, h - 32, skin.top_light_size.value_or(engine::Size{w - 10, 53}));
    bottom_light_bg =
        band(skin.bottom_light, 12, skin.bottom_light_size.value_or(engine::Size{w - 20, 17}));

    // The title starts without a picture; initTitle() or updateTitle() supplies it later and keeps
    // the same top-left anchor.
    module_title = createImage(root_panel, "", 20, h - 10, {0, 1});

    close_btn = CustomButton::New(root_panel, picture(skin.close));
    close_btn->setPosition(w - 15, h - 16);
    // The order puts the button above siblings of a lower order but below the decoration at 10,
    // which is not touch-enabled and so does not take its taps.
    close_btn->setLocalZOrder(kCloseButtonZ);

    // The content area is 20 narrower and 60 lower than the panel, for example 980 by 540 in a
    // panel of 1000 by 600, which leaves room for the title.
    main_panel = createLayout(root_panel, 10, 10, engine::Size{w - 20, h - 60});
    setCascadeEnabled(main_panel, true);

    if (showDecorate) useDecorate(root_panel, size);
}

void CommonBackground::backgroundInitView() {
    const std::weak_ptr<int> alive = lifeToken();
    if (close_btn) {
        close_btn->addTouchEventListener([this, alive](engine::Button*, CustomButton::TouchType t) {
            if (!alive.expired() && t == CustomButton::TouchType::ENDED) close();
        });
    }
    if (root_layout) {
        // Touches inside the panel stay with the panel: it takes them first.
        handleTouchEnded(root_layout, [this, alive](engine::Widget*) {
            // need_close governs only taps outside the panel; the close button works whatever its
            // value.
            if (!alive.expired() && need_close) close();
        });
    }
    auto& bus = services::GlobalEvent::getInstance();
    // Unbinding first keeps a repeated load from leaving two subscriptions, which would handle one
    // CloseOtherPanel twice.
    if (common_close_evt != 0) bus.UnBind(common_close_evt);
    common_close_evt = bus.Bind(CloseOtherPanel, [this, alive](const services::EventArgs&) {
        if (!alive.expired()) onCloseOtherPanel();
    });
}

void CommonBackground::initTitle() {
    if (!title_assets.empty() && module_title)
        updateImage(module_title, title_assets, {}, {}, {0, 1});
}

void CommonBackground::updateTitle(const std::string& image) {
    // An empty argument falls back to the window's own title. If that is empty too, the picture
    // now shown stays.
    const std::string& path = image.empty() ? title_assets : image;
    if (module_title && !path.empty()) updateImage(module_title, path, {}, {}, {0, 1});
}

// Gives nil when there is no tab bar, no selection or no button at the selected index.
// pushViewTagByList() stores the result as cur_tab, which many re-open rows pass on so that the
// window returns to the same tab.
engine::Value CommonBackground::getCurTabbarName() const {
    if (!tabBar) return {};
    const std::optional<int> index = tabBar->getSelectIndex();
    if (!index) return {};
    const TabSelectBtnPtr tab = tabBar->getBtnByIndex(*index);
    return tab ? tab->getName() : Value();
}

// Lets opacity and colour set on the node carry over to its children, so that fading the panel
// fades its contents with it.
void CommonBackground::setCascadeEnabled(const engine::NodePtr& node, bool on) {
    if (!engine::isLive(node)) return;
    node->setCascadeOpacityEnabled(on);
    node->setCascadeColorEnabled(on);
}

// ---- the currency bar

void CommonBackground::createAsset() {
    // The strip and the bars have fixed coordinates that do not follow panelSize(); a window with
    // another size has to take this into account before it sets need_asset.
    if (!need_asset || !engine::isLive(root_panel)) return;
    auto strip = createScale9Sprite(PathTool::getBgRes("bg_9"));
    strip->setContentSize(620, 42);
    strip->setAnchorPoint(0, 1);
    strip->setPosition(370, 646);
    root_panel->addChild(strip);

    assets_.clear();
    // Each pair is an asset type and the left edge of its bar. A bar is 201 wide by default and
    // the step is 210, so the first runs from 400 to 601 and the next begins at 610, a gap of 9.
    const std::pair<int64_t, double> bars[] = {{1, 400}, {3, 610}, {2, 820}};
    for (const auto& [type, x] : bars) {
        auto item = CommonAssetItem::New(root_panel, type);
        // The strip created above serves as the background of the three bars, so their own is
        // hidden.
        item->setBackVisible(false);
        item->setPosition({x, 624});
        assets_.push_back(std::move(item));
    }
    refreshAssets();

    // Drops the subscription of an earlier call before assets_role_ and assets_event are
    // overwritten; afterwards it could no longer be unbound.
    unbindAssets();
    const Value role = GameData::getInstance().getRoleVo();
    // Without a role table there is nothing to subscribe to; the bars stay, but no event refreshes
    // them.
    if (!role.isTable()) return;
    auto handler = std::make_shared<base::FeatureLinks::Fn>(
        [this, alive = lifeToken()](const std::vector<Value>&) -> Value {
            if (!alive.expired()) refreshAssets();
            return {};
        });
    // The role is kept because unbinding must name the one that was bound, even if GameData
    // returns another by then.
    assets_role_ = role;
    assets_event =
        link("RoleVo.Bind", {role, Value(kUpdateRoleAssets), Value::object(std::move(handler))});
}

void CommonBackground::refreshAssets() {
    const Value role = GameData::getInstance().getRoleVo();
    for (const auto& item : assets_) {
        // Type 1 reads gold and type 3 coupon; the remaining case, type 2 in createAsset(), reads
        // coin. A new type in that list needs its own branch here or it would show the coin
        // amount. A field that is nil is shown as 0.
        const char* field = item->getType() == 1   ? "gold"
                            : item->getType() == 3 ? "coupon"
                                                   : "coin";
        item->setValue(role[field].isNil() ? Value(0) : role[field]);
    }
}

void CommonBackground::unbindAssets() {
    // A nil event means nothing is bound. Both values are reset below, so the calls from
    // createAsset(), frameCloseCallBack() and the destructor may follow each other in any order.
    if (!assets_event.isNil()) link("RoleVo.UnBind", {assets_role_, assets_event});
    assets_event = Value();
    assets_role_ = Value();
}

void CommonBackground::frameCloseCallBack() {
    unbindAssets();
    if (common_close_evt != 0) services::GlobalEvent::getInstance().UnBind(common_close_evt);
    common_close_evt = 0;
}

// ---- decoration

engine::NodePtr CommonBackground::useDecorate(const engine::NodePtr& panel,
                                              const engine::Size& size) {
    // Null comes back when decoration is switched off, the panel is not live or a side is not
    // positive, and also when the panel already has its decoration. The caller therefore cannot
    // take null as a sign that the panel is undecorated.
    if (!DecorateOpen || !engine::isLive(panel) || size.width <= 0 || size.height <= 0) {
        return nullptr;
    }
    // The fixed child name marks a decorated panel, so a second call does not stack another set of
    // pictures on it.
    if (panel->getChildByName(kDecorateName)) return nullptr;
    const double w = size.width;
    const double h = size.height;
    auto layer = engine::Layout::create();  // not touch-enabled: touches go through
    layer->setContentSize(size);
    layer->setName(kDecorateName);
    panel->addChild(layer, kDecorateZ);
    const auto image = [&](const char* name, double x, double y, engine::Vec2 anchor, int z) {
        createImage(layer, PathTool::getViewDecorateRes(name), x, y, anchor, false, z);
    };
    // The offsets let the pictures reach beyond the panel's edges: on a panel of 1000 by 600 the
    // top left one has its upper left corner at (-74, 613). The two bottom pictures get order 1
    // and so lie over the top ones.
    image("top_left", -74, h + 13, {0, 1}, 0);
    image("top_right", w + 62, h + 29, {1, 1}, 0);
    image("top_mid", w / 2 + 24, h + 25, {0.5, 1}, 0);
    image("bottom_left", -48, -14, {0, 0}, 1);
    image("bottom_right", w + 27, -14, {1, 0}, 1);
    return layer;
}

// ---- the back stack

void CommonBackground::pushViewTagByList(const std::string& tag) {
    // A tag appears at most once in the stack, at its latest place: pushing role onto role, skill,
    // guild leaves skill, guild, role. Without this, going back could open the same window twice.
    std::vector<BackStackEntry>& stack = view_tag_list();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->tag_id == tag) {
            // A reverse iterator's base() points one element past the one it refers to, so it is
            // advanced first to erase the match itself. Erasing invalidates the iterators, hence
            // the break right after.
            stack.erase(std::next(it).base());
            break;
        }
    }
    BackStackEntry entry;
    entry.tag_id = tag;
    entry.cur_tab = getCurTabbarName();
    entry.cur_subTab = getCurSubTabIndex();
    // For market the id comes from the model and not from the selection in the window; it returns
    // as the third argument of MarketCtrl.openView.
    entry.cur_equip_id =
        tag == "market" ? link("MarketModel.getDefaultYinBiBid") : getSelectedEquipId();
    entry.cur_partner_bid = getAtlasSelectedBid();
    entry.custom_data = getCustomData();
    stack.push_back(std::move(entry));
}

// Closes this window in favour of another one and saves it for the way back. Windows without
// control_mode ignore the event, and one without a panel_tag closes but cannot be returned to.
void CommonBackground::onCloseOtherPanel() {
    if (!control_mode || frame_closing_) return;
    // The entry is recorded before the base close, while the tab bar and the selection it reads
    // still exist.
    if (!panel_tag.empty()) pushViewTagByList(panel_tag);
    if (newWayClose() && is_opening && !is_full_screen) coverMainLayers(false);
    // Calls the base directly: this class's close() would pop the entry just pushed and open the
    // window again.
    BaseView::close();
}

// Leaves this window and returns to the one before it. The newest stack entry is re-opened first,
// and only then does this frame close: at once in the old way, one frame later in the new way.
void CommonBackground::close() {
    close_asked_ = true;  // the close may end a frame later
    // A root gone meanwhile (a scene change) took the delayed close with it: close anew.
    if (frame_closing_ && engine::isLive(root_wnd)) return;
    frame_closing_ = false;
    const std::weak_ptr<int> alive = lifeToken();
    const bool newWay = newWayClose();
    // In the new way a full-screen window is not hidden here; it stays visible until the base
    // close.
    if (root_wnd && (!newWay || !is_full_screen)) root_wnd->setVisible(false);

    std::vector<BackStackEntry>& stack = view_tag_list();
    if (!stack.empty()) {
        // The entry is moved out and popped before re-opening, because the window being opened may
        // change the same stack, and a reference into the vector could then dangle.
        const BackStackEntry entry = std::move(stack.back());
        stack.pop_back();
        // The window opened now may close others; this one is leaving already.
        frame_closing_ = true;
        bool stop = false;
        reopenByTag(entry, &stop);
        // Opening the other window can destroy this one, so no member may be touched before this
        // check.
        if (alive.expired()) return;
        frame_closing_ = false;
        if (stop) return;  // the video window keeps this frame hidden and open
    }

    // In the old way the layers are uncovered by close_callback, so nothing is done about them
    // here.
    if (!newWay) {
        BaseView::close();
        return;
    }
    if (is_opening && !is_full_screen) coverMainLayers(false);
    if (engine::isLive(root_wnd)) {
        // Stays set during the delay, so another close() in that time returns early and does not
        // pop a second entry.
        frame_closing_ = true;
        // The lower bound of 1 avoids a division by zero: a rate of 30 waits a thirtieth of a
        // second, a rate of 0 a full second.
        const double frame = 1.0 / std::max(1, GlobalConstants::getInstance().DEFAULT_FPS);
        root_wnd->runAction(engine::Sequence::create(
            {engine::DelayTime::create(frame), engine::CallFunc::create([this, alive] {
                 if (alive.expired()) return;
                 frame_closing_ = false;
                 BaseView::close();
             })}));
    } else if (is_opening) {
        // Without a live root there is no node to run the delay on, so an open window closes at
        // once.
        BaseView::close();
    }
}

}  // namespace common
