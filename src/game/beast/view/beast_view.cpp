/*
 * Builds the beast window: a show area on the left with the name, look, equipment slots, skill row
 * and browsing arrows, and a tabbed container on the right whose pages are made when their tab is
 * first chosen. own_state is the stage the model reports as owned and cur_state the stage being
 * looked at; browsing moves just the second, and update() sets them equal again. Model events
 * redraw the window through weak handlers. The slot picked for the 吞噬 page is held twice, as
 * equipCurSelected_ here and as the model's eat vo, so code that changes one has to consider the
 * other. DeleteMe undoes the bindings and removes the root.
 */
#include "game/beast/view/beast_view.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/tab_select_bar.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/intensify_tables.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_eat_panel.h"
#include "game/beast/view/beast_equip_cell.h"
#include "game/beast/view/beast_info_panel.h"
#include "game/beast/view/beast_migration_panel.h"
#include "game/beast/view/beast_skill_cell.h"
#include "game/beast/view/beast_state_panel.h"
#include "game/beast/view/beast_view_consts.h"
#include "game/beast/view/beast_view_util.h"

namespace game {

using engine::Value;

namespace {

constexpr double kContainerW = 520;
constexpr double kContainerH = 517;
constexpr double kContainerX = 520;
using beast_view::kLookX;
constexpr double kViewLookY = 250;
// The skill row: cells centred at this height, their names under them inside the clipped row.
constexpr double kSkillY = 75;
// The clipped row starts at 75 - 60 = 15 and ends at 115 in root coordinates. Cells are placed at
// kSkillRowBelow inside it, which puts their centres back at 75, so the two values move together.
constexpr double kSkillRowBelow = 60, kSkillRowHeight = 100;
// Five cells stand at x = 40, 132, 224, 316 and 408, inside the row's width of 460; a wider step
// or a longer page would run into the clip.
constexpr double kSkillStep = 92;
constexpr int kSkillsPerPage = 5;
// A horizontal drag of this length or less does not turn the skill page.
constexpr double kPageDrag = 10;
// Length of one half of the toggle's flip, so a whole flip takes one second.
constexpr double kFlipSeconds = 0.5;

// One equipment slot: the goods type it is made for and its place in root coordinates.
struct Slot {
    int64_t type;
    double x;
    double y;
};
// Left lower and upper, right lower and upper.
constexpr Slot kSlots[4] = {{162, 70, 200}, {160, 70, 320}, {163, 450, 200}, {161, 450, 320}};
// The browsing arrows stand between the lower and the upper slot of their side, clear of both.
constexpr double kArrowY = (kSlots[0].y + kSlots[1].y) / 2;

// The names bindEvents binds under. DeleteMe clears by these names, so a binding added there needs
// its name here too, or it outlives the window.
constexpr const char* kEventFields[] = {"beast_view_change", "face_change", "onride_change",
                                        "tishi", "beast_select_equip"};
// Further names on the same model that DeleteMe clears; bindEvents does not bind them itself.
constexpr const char* kPageFields[] = {"state_view_change", "state_view_up_state_change",
                                       "info_view_change", "beast_eat_change",
                                       "fashion_view_change"};

// Read as kTabNames[kind - 1], so the order must follow the BeastViewType values from INFO to
// MIGRATION.
constexpr const char* kTabNames[] = {"信息", "进阶", "吞噬", "幻化"};

using beast_view::model;

// The limit is the stage row's grow plus the god soul's add_grow at its level. A grow of 10 and an
// add_grow of 5 give 15; when the soul lookup gives no table, the stage's 10 stands alone. Absent
// numbers count as 0.
int64_t growCap(int64_t stage) {
    int64_t cap = BeastModel::getCfgVo(stage)["grow"].toInt(0);
    const Value soul = base::FeatureLinks::call("GodSoulCtrl.getGodSoulInfoByType",
                                                {Value(BeastConst::kGodSoulType)});
    if (soul.isTable())
        cap += base::Config::get(
                   "ShenHunData")[BeastConst::kGodSoulType][soul["lev"].toInt(0)]["add_grow"]
                   .toInt(0);
    return cap;
}

}  // namespace

std::shared_ptr<BeastView> BeastView::create(const engine::NodePtr& parent, engine::Vec2 position,
                                             const Value& type) {
    // Building is a second step after make_shared because build calls shared_from_this and
    // weak_from_this, which need an owning shared pointer and so cannot work in a constructor.
    auto self = std::make_shared<BeastView>();
    // A type that names no page opens 进阶.
    self->panelType = BeastViewType::fromValue(type).value_or(BeastViewType::STATE);
    self->build(parent, position);
    return self;
}

void BeastView::build(const engine::NodePtr& parent, engine::Vec2 position) {
    root_ = engine::Layout::create();
    root_->setName("beast_view");
    root_->setContentSize({kWidth, kHeight});
    root_->setPosition(position);
    // The handlers made below hold the view weakly and would not keep it alive; handing a strong
    // pointer over together with the root ties the view to that node.
    common::keepAliveWith(root_, shared_from_this());
    if (parent) parent->addChild(root_);
    // Read before the parts are built: renderSkill works out the cells' stages from it, and
    // updateLRBtn needs it for the right arrow.
    max_state = model().getMaxState();

    // Comes first because updateLRBtn below reaches the arrows, and through updateInfo also the
    // name, badge, look, toggle and grow number made here.
    buildShowPart();
    renderSkill();
    updateLRBtn();
    // changeTabBarIndex creates the pages inside this layout, so it has to exist before a tab is
    // selected.
    container_ =
        common::createLayout(root_, kContainerX, 20, engine::Size{kContainerW, kContainerH});
    container_->setName("page_container");

    const std::weak_ptr<BeastView> weak = weak_from_this();
    std::vector<common::TabEntry> tabs;
    for (int64_t kind = BeastViewType::INFO; kind <= BeastViewType::MIGRATION; ++kind) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn2_select");
        e.unselect_path = common::PathTool::getBtnRes("btn2_unselect");
        e.icon_path = common::PathTool::imagePath("common", "tishi", false);
        e.label = kTabNames[kind - 1];
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(302);
        // The kind is the tab's name, by which showTishi finds the tab it marks.
        e.name = Value(kind);
        tabs.push_back(std::move(e));
    }
    // The bar's index is taken as a BeastViewType value without conversion, here and in
    // openSubPanelType, so tab positions and kinds must stay in step.
    tabBar_ = common::TabSelectBar::New(root_, common::TabSelectBarDirection::horizontal, 5,
                                        std::move(tabs), [weak](int index) {
                                            if (const auto self = weak.lock())
                                                self->changeTabBarIndex(index);
                                        });
    tabBar_->setTitleSize(22);
    tabBar_->setPosition(kContainerX + 20, kContainerH + 25);
    showTishi();
    openSubPanelType(panelType);
    checkCircle();
    buildGodSoul();
    // Bound before update(), which may fire SELECTE_EAT_EQUIP and counts on onSelectEquip to
    // answer it.
    bindEvents();
    update();
}

void BeastView::buildShowPart() {
    const std::weak_ptr<BeastView> weak = weak_from_this();
    lvLabel_ =
        common::createLabel(22, config::ConfigColor::labelColor(309), {}, 150, 520, "Lv.0", root_);
    lvLabel_->setName("lv_label");
    nameImage_ = common::createImage(root_, "", 260, 520);
    nameImage_->setName("show_name");
    nameImage_->setTouchEnabled(true);
    nameImage_->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        const auto self = weak.lock();
        if (!self) return;
        // The tip stays up while the name is held: moves are ignored, and the end or the
        // cancelling of the touch hides it.
        if (t == engine::Widget::TouchEventType::BEGAN) {
            common::CommonTipsManager::getInstance().showCommonTipsII(self->levelTipsText(),
                                                                      {414, 526}, 20, 5);
        } else if (t != engine::Widget::TouchEventType::MOVED) {
            common::CommonTipsManager::getInstance().hideTips();
        }
        (void)w;
    });
    badge_ = engine::Node::create();
    badge_->setName("show_badge");
    badge_->setPosition(340, 520);
    root_->addChild(badge_);

    auto grow = common::CustomButton::New(root_, common::PathTool::getBeastRes("cz0"));
    grow->setPosition(60, 470);
    grow->getRoot()->setName("grow_btn");
    growNum_ = common::createLabel(18, config::ConfigColor::labelColor(302), {}, 60, 440, "0",
                                   root_, 2, {0.5, 0.5});
    growNum_->setName("grow_num");
    // CANCELED counts as a tap too, so a press that slides off the button still opens the tip and
    // removes the circle.
    grow->addTouchEventListener([weak](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED &&
            t != common::CustomButton::TouchType::CANCELED)
            return;
        const auto self = weak.lock();
        if (!self) return;
        self->removeCircle();
        common::CommonTipsManager::getInstance().showCommonTipsII(
            self->growTipsText(), b->getTouchBeganPosition(), 20, 5);
    });

    toggle_ = common::createImage(root_, "", 460, 470);
    toggle_->setName("toggle");
    toggle_->setTouchEnabled(true);
    toggle_->addTouchEventListener(common::bindAlive(
        this, [](BeastView& self, engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            common::runMethod({self.weak_from_this(), {}}, "BeastView.pressToggle",
                              [&self] { self.pressToggle(); });
        }));

    leftBtn_ = common::CustomButton::New(root_, common::PathTool::getCommonRes("arrow_left"));
    leftBtn_->setPosition(40, kArrowY);
    leftBtn_->getRoot()->setName("left_btn");
    leftBtn_->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->browse(-1);
    });
    rightBtn_ = common::CustomButton::New(root_, common::PathTool::getCommonRes("arrow_right"));
    rightBtn_->setPosition(480, kArrowY);
    rightBtn_->getRoot()->setName("right_btn");
    rightBtn_->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->browse(1);
    });

    lookHolder_ = engine::Node::create();
    lookHolder_->setName("show_look");
    lookHolder_->setPosition(kLookX, kViewLookY);
    root_->addChild(lookHolder_);

    for (size_t i = 0; i < 4; ++i) {
        const Slot& s = kSlots[i];
        auto cell = BeastEquipCell::create(Value(), root_, {s.x, s.y},
                                           common::GoodsVo::getEquipTypeName(s.type));
        cell->getRoot()->setName("slot_" + std::to_string(i + 1));
        cell->setType(s.type);
        // The hook is set on the slots once, whichever tab is open, so the tab is checked at the
        // time of the pick; outside 吞噬 a pick changes nothing.
        cell->setEquipSelectEnabled(true, [weak](common::GoodsItem& item) {
            const auto self = weak.lock();
            if (self && self->curSelectedIdx_ == BeastViewType::EAT) self->selectEquipHandler(item);
        });
        equipList_[i] = std::move(cell);
    }
    common::createLabel(22, config::ConfigColor::labelColor(301), {}, 220, kSkillY + 55, "仙灵技能",
                        root_);
}

// Lays the configured skills out in pages of five, one node a page with a dot for each, and leaves
// the first page visible. The config list is counted from 1, the pages from 0.
void BeastView::renderSkill() {
    pager_ = common::createLayout(root_, 40, kSkillY - kSkillRowBelow,
                                  engine::Size{460, kSkillRowHeight}, {}, {}, true);
    pager_->setName("skill_pager");
    const Value ids = base::Config::get("LingshouAllSkill");
    const int64_t n = ids.isTable() ? ids.size() : 0;
    for (int64_t i = 1; i <= n; ++i) {
        // Skills 1 to 5 give page 0; skill 6 gives page 1 and starts again at x = 40.
        const int64_t page = (i - 1) / kSkillsPerPage;
        // i grows by one, so page is at most one past the last page made and a single push is
        // enough before skillPages_[page] is used below.
        if (page >= static_cast<int64_t>(skillPages_.size())) {
            auto node = engine::Node::create();
            node->setName("skill_page_" + std::to_string(page + 1));
            node->setVisible(page == 0);
            pager_->addChild(node);
            skillPages_.push_back(node);
            // The dots hang on the root and not on the pager, so hiding a page or clipping the row
            // leaves them alone. They and the pages are pushed in pairs, which lets one index
            // serve both lists.
            auto dot =
                common::createImage(root_, "", 260 + 20 * static_cast<double>(page), kSkillY - 65);
            dot->setName("skill_dot_" + std::to_string(page + 1));
            dots_.push_back(dot);
        }
        const Value skill = base::Config::get("Skill")[ids[i].toInt(0)];
        const double x = 40 + kSkillStep * static_cast<double>((i - 1) % kSkillsPerPage);
        // The skills belong to the last n stages: with 8 skills and a max_state of 10 the first
        // gets 10 - 8 + 1 = 3 and the last gets 10. A skill without a config row still gets a
        // cell, from an empty table.
        auto cell =
            BeastSkillCell::create(skill.isTable() ? skill : Value::table(), max_state - n + i,
                                   skillPages_[page], {x, kSkillRowBelow});
        cell->getRoot()->setName("skill_cell_" + std::to_string(i));
        // Keyed by group and not by id, so updateSkillItem can put another skill of the same group
        // into this cell. The position stands in when the row has no group.
        skillList_[skill["group"].toInt(i)] = std::move(cell);
    }
    const std::weak_ptr<BeastView> weak = weak_from_this();
    pager_->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        const auto self = weak.lock();
        if (!self || self->skillPages_.empty()) return;
        // Only the distance between the touch's start and end counts. A drag to the left (dx below
        // 0) goes to the next page, one to the right goes back, and the clamp holds the first and
        // last page: with two pages, dragging left on page 1 stays there.
        const double dx = w->getTouchEndPosition().x - w->getTouchBeganPosition().x;
        if (std::abs(dx) <= kPageDrag) return;
        const int last = static_cast<int>(self->skillPages_.size()) - 1;
        self->cur_page = std::clamp(self->cur_page + (dx < 0 ? 1 : -1), 0, last);
        for (size_t p = 0; p < self->skillPages_.size(); ++p) {
            self->skillPages_[p]->setVisible(static_cast<int>(p) == self->cur_page);
            self->dots_[p]->loadTexture(common::PathTool::getCommonRes(
                static_cast<int>(p) == self->cur_page ? "guangdian" : "andian"));
        }
    });
    for (size_t p = 0; p < dots_.size(); ++p)
        dots_[p]->loadTexture(common::PathTool::getCommonRes(p == 0 ? "guangdian" : "andian"));
}

// Adds up to two buttons, each under its own condition: the first follows the config's is_open,
// the second the role's level. Both are read once, while the window is built.
void BeastView::buildGodSoul() {
    const std::weak_ptr<BeastView> weak = weak_from_this();
    // Static, so the handlers below can use it without capturing it.
    static constexpr int64_t type = BeastConst::kGodSoulType;
    if (base::Config::get("ShenHunOpen")[type]["is_open"].toInt(0) == 1) {
        godSoulBtn_ =
            common::CustomButton::New(root_, common::PathTool::getGodSoulRes("godsoul_btn"));
        godSoulBtn_->setPosition(40, 540);
        godSoulBtn_->getRoot()->setName("godsoul_btn");
        godSoulBtn_->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            const Value answer =
                base::FeatureLinks::call("GodSoulCtrl.isOpenGodSoulFunc", {Value(type)});
            // The answer is a list: entry 1 tells whether the feature is open, and entry 2 is the
            // text shown when it is not.
            if (answer[1].truthy()) {
                // Fired before the new panel is opened, so that panel is not yet there when others
                // are told to close.
                services::GlobalEvent::getInstance().Fire(
                    common::CommonBackground::CloseOtherPanel);
                base::FeatureLinks::call("GodSoulCtrl.openGodSoulPanel", {Value(type)});
            } else {
                common::message2(answer[2].toText());
            }
        });
    }
    if (config::IntensifyTables::godSoulButtonShown(type,
                                                    common::GameData::getInstance().getRoleLev())) {
        strengthBtn_ =
            common::CustomButton::New(root_, common::PathTool::getGodSoulRes("godsoul_strength"));
        strengthBtn_->setPosition(40, 480);
        strengthBtn_->getRoot()->setName("godsoul_strength");
        // Asked once and captured by value, so the effect shown now and the write made at a tap
        // follow the same answer.
        const bool attention =
            base::FeatureLinks::call("GodSoulCalculate.checkEquipStrengthIsClick", {Value(type)})
                .truthy();
        if (attention) {
            auto fx = AchieveCtrl::startAnimate("E60522", {}, 37, 28);
            fx->setName("strength_effect");
            strengthBtn_->getRoot()->addChild(fx);
        }
        strengthBtn_->addTouchEventListener(
            [attention](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                if (attention)
                    base::FeatureLinks::call("GodSoulCalculate.writeEquipStrengthIsClick",
                                             {Value(type)});
                base::FeatureLinks::call("GodSoulCalculate.isOpenEquipPanelByName", {Value(type)});
            });
    }
    (void)weak;
}

// Puts a mark by the grow button, provided the role's decorate panel exists and still has the
// "beast" circle enabled. Without that panel there is no mark.
void BeastView::checkCircle() {
    const Value panel = base::FeatureLinks::call("RoleCtrl.getRoleDecoratePanel");
    if (panel.isNil()) return;
    if (!base::FeatureLinks::call("RoleDecoratePanel.isCircleEnabled", {panel, Value("beast")})
             .truthy())
        return;
    circle_ = common::createImage(root_, common::PathTool::getCommonRes("tishi"), 85, 490);
    circle_->setName("circle");
}

// Runs at each tap on the grow button. The panel is told even when no mark is up here; circle_ is
// reset after removal, so a later tap finds nothing to remove.
void BeastView::removeCircle() {
    const Value panel = base::FeatureLinks::call("RoleCtrl.getRoleDecoratePanel");
    if (!panel.isNil())
        base::FeatureLinks::call("RoleDecoratePanel.setCircleUsed", {panel, Value("beast")});
    if (circle_) common::doRemoveFromParent(circle_);
    circle_.reset();
}

void BeastView::bindEvents() {
    const std::weak_ptr<BeastView> weak = weak_from_this();
    // Wraps a handler so that it does nothing once the view is gone; the model's bindings
    // therefore never hold the view.
    auto with = [weak](auto fn) {
        return [weak, fn](const services::EventArgs& a) {
            if (const auto self = weak.lock()) fn(*self, a);
        };
    };
    model().bindEvent("beast_view_change", BeastEvent::INFO_CHANGE,
                      with([](BeastView& v, const services::EventArgs&) { v.update(); }));
    model().bindEvent("face_change", BeastEvent::FACE_CHANGE,
                      with([](BeastView& v, const services::EventArgs&) { v.updateInfo(); }));
    model().bindEvent("onride_change", BeastEvent::ONRIDE_CHANGE,
                      with([](BeastView& v, const services::EventArgs&) {
                          // Tells a flip still in its first half that the answer is in, so the
                          // swap in pressToggle leaves alone the image updateInfo loads next.
                          v.flipAnswered_ = true;
                          v.updateInfo();
                      }));
    model().bindEvent("tishi", BeastEvent::SHOW_TISHI,
                      with([](BeastView& v, const services::EventArgs&) { v.showTishi(); }));
    model().bindEvent("beast_select_equip", BeastEvent::SELECTE_EAT_EQUIP,
                      with([](BeastView& v, const services::EventArgs& a) {
                          // Arguments the sender left out become nil values, which match no slot
                          // in onSelectEquip.
                          v.onSelectEquip(a.size() > 0 ? a[0] : Value(),
                                          a.size() > 1 ? a[1] : Value());
                      }));
}

// Goes through the tab bar instead of calling changeTabBarIndex, so that the bar's own selection
// follows the page.
void BeastView::openSubPanelType(int64_t kind) {
    tabBar_->setSelectByIndex(static_cast<int>(kind));
}

// Makes the chosen page if it is new, shows it, hides the others and then refreshes it. The pages
// are kept, so coming back to a tab reuses its page.
void BeastView::changeTabBarIndex(int64_t kind) {
    model().setCurViewIdx(kind);
    curSelectedIdx_ = kind;
    if (kind == BeastViewType::INFO && !info_) info_ = BeastInfoPanel::create(container_);
    if (kind == BeastViewType::STATE && !statePanel_)
        statePanel_ = BeastStatePanel::create(container_);
    if (kind == BeastViewType::EAT && !eat_) eat_ = BeastEatPanel::create(container_);
    if (kind == BeastViewType::MIGRATION && !migration_)
        migration_ = BeastMigrationPanel::create(container_);
    if (info_) info_->show(kind == BeastViewType::INFO);
    // Choosing another tab passes false here, which also ends a running automatic advance.
    if (statePanel_) statePanel_->show(kind == BeastViewType::STATE);
    if (eat_) eat_->show(kind == BeastViewType::EAT);
    if (migration_) migration_->show(kind == BeastViewType::MIGRATION);
    switch (kind) {
        case BeastViewType::INFO:
            info_->update();
            break;
        case BeastViewType::STATE:
            statePanel_->update();
            break;
        case BeastViewType::EAT:
            eat_->update();
            break;
        case BeastViewType::MIGRATION:
            migration_->update();
            break;
        default:
            break;
    }
    // Leaving 吞噬 drops the pick on both sides, the model's eat vo and the slot's highlight. With
    // no slot selected the eat vo is left as it is.
    if (kind != BeastViewType::EAT && equipCurSelected_) {
        model().setEatVo(nullptr);
        clearSelection();
    }
    // Runs after the page's update() above, so it works on refreshed costs.
    if (kind == BeastViewType::STATE) {
        statePanel_->stupidAutoUse();
    } else {
        base::FeatureLinks::call("GuiderCtrl.cleanGuider");
    }
}

// Clears the view's side alone; a caller that also wants the eat vo gone sets it to null itself.
// equipCurSelected_ points into a cell of equipList_ without owning it.
void BeastView::clearSelection() {
    if (equipCurSelected_) equipCurSelected_->setSelected(false);
    equipCurSelected_ = nullptr;
}

// Rereads everything from the model. A stage being browsed is given up for the owned one, so each
// INFO_CHANGE brings the look back to it.
void BeastView::update() {
    own_state = model().getOwnState();
    cur_state = own_state;
    // Taken before the loop below empties the cells; afterwards the selected item could no longer
    // tell which piece it held.
    const common::GoodsVoPtr selectedVo =
        equipCurSelected_ ? equipCurSelected_->getGoodsVo().toObject<common::GoodsVo>() : nullptr;
    const int64_t selectedType = selectedVo ? selectedVo->getType() : -1;
    // Emptied first, so a slot whose piece was taken off does not go on showing it.
    for (auto& cell : equipList_) {
        cell->update(Value());
        cell->setLabel("");
    }
    for (const common::GoodsVoPtr& vo : model().getEquip()) {
        const int64_t type = vo->getType();
        for (auto& cell : equipList_) {
            // A slot takes a piece of its own type or of its partner type, and the break below
            // gives a piece to the first such slot alone.
            if (cell->getType() != type && BeastConst::partnerType(cell->getType()) != type)
                continue;
            cell->update(common::GoodsVo::wrap(vo));
            const int64_t lev = vo->getAttrExtByCode(common::GoodsVo::AttrExt::beast_lev);
            if (lev != 0) cell->setLabel("Lv." + std::to_string(lev));
            // The selected slot was filled again with the same kind of piece, perhaps a new
            // object, so the model's eat vo is moved to it and does not stay on the old one.
            if (equipCurSelected_ == cell->goodsItem().get() && selectedVo &&
                (type == selectedType || BeastConst::partnerType(type) == selectedType))
                model().setEatVo(vo);
            break;
        }
    }
    // Must follow the filling: before it every slot is empty and the selection would always be
    // lost.
    for (auto& cell : equipList_)
        if (cell->isEmpty() && equipCurSelected_ == cell->goodsItem().get()) clearSelection();
    lvLabel_->setString("Lv." + std::to_string(model().getCurLev()));
    updateInfo();
    updateLRBtn();
    updateSkillItem();
    // The model has a piece to feed but no slot is highlighted, so the selection event is fired
    // and onSelectEquip finds the slot.
    if (curSelectedIdx_ == BeastViewType::EAT && !equipCurSelected_) {
        if (const common::GoodsVoPtr vo = model().getEatVo())
            services::GlobalEvent::getInstance().Fire(BeastEvent::SELECTE_EAT_EQUIP,
                                                      {Value(vo->id), Value(vo->getType())});
    }
}

void BeastView::updateInfo() {
    const std::string stage = std::to_string(cur_state);
    nameImage_->loadTexture(common::PathTool::getBeastRes("beast_name_" + stage));
    beast_view::writeStageBadge(badge_, cur_state);
    std::string res = base::Config::get("LingshouRes")[cur_state].toText();
    // A stage without a configured look gets this one.
    if (res.empty()) res = "Z10000";
    // The skeleton is rebuilt just when its resource changes; other refreshes, such as the
    // toggle's answer, leave the running animation undisturbed.
    if (res != spineRes_ || !spine_) {
        if (spine_) common::doRemoveFromParent(spine_);
        spine_ = common::createSpine("role", res, "show", lookHolder_).node;
        spine_->setName("show_spine");
        spine_->setAnimation(0, "show", true);
        spine_->setAnchorPoint({0.5, 0});
        spineRes_ = res;
    }
    // The toggle is for stages already reached: with stage 5 owned it shows while browsing 3 and
    // is hidden at 6.
    toggle_->setVisible(own_state >= cur_state);
    // The name is kept so that pressToggle can swap the image without asking the model.
    toggleImage_ = model().isOn() ? "xiuxi" : "chenzou";
    toggle_->loadTexture(common::PathTool::getBeastRes(toggleImage_));
    growNum_->setString(std::to_string(model().getGrow()));
}

// Stages run from 1 to max_state, and a step outside is ignored. Stages above the owned one may be
// looked at; own_state is not touched.
void BeastView::browse(int delta) {
    const int64_t next = cur_state + delta;
    if (next < 1 || next > max_state) return;
    cur_state = next;
    updateLRBtn();
}

// Also the place where the browsed stage reaches the model, so a change of cur_state has to be
// followed by this call.
void BeastView::updateLRBtn() {
    model().setCurState(cur_state);
    // Greyed arrows stay touchable: the step is refused in browse.
    common::setChildUnEnabled(cur_state <= 1, leftBtn_->getRoot()->shared_from_this());
    common::setChildUnEnabled(cur_state >= max_state, rightBtn_->getRoot()->shared_from_this());
    updateInfo();
}

// Greys the cells whose stage is above the owned one, then gives each skill the model lists to the
// cell of its group. Skills without a config row or a cell are passed over.
void BeastView::updateSkillItem() {
    for (auto& [group, cell] : skillList_)
        cell->setGray(own_state < cell->state());
    for (const Value& s : model().getSkill().elements()) {
        const Value skill = base::Config::get("Skill")[s["skill_bid_bid"].toInt(0)];
        if (!skill.isTable()) continue;
        const auto it = skillList_.find(skill["group"].toInt(0));
        if (it != skillList_.end()) it->second->update(skill);
    }
}

// Asks for the opposite state and flips the button meanwhile. Taps are ignored until the flip
// ends, so one flip sends one request.
void BeastView::pressToggle() {
    if (flipping_) return;
    model().requestOn(model().isOn() ? 0 : 1);
    flipping_ = true;
    flipAnswered_ = false;
    const std::weak_ptr<BeastView> weak = weak_from_this();
    // Runs when the button is narrowest, half a second in. If it showed xiuxi and no answer has
    // come, it now turns to chenzou ahead of the answer. Had the answer come at 0.2 seconds,
    // updateInfo would already show chenzou, and swapping again would bring back xiuxi.
    auto swap = engine::CallFunc::create([weak] {
        const auto self = weak.lock();
        // An answer that came meanwhile has set the image from the stored flag.
        if (!self || self->flipAnswered_) return;
        self->toggleImage_ = self->toggleImage_ == "xiuxi" ? "chenzou" : "xiuxi";
        self->toggle_->loadTexture(common::PathTool::getBeastRes(self->toggleImage_));
    });
    auto done = engine::CallFunc::create([weak] {
        if (const auto self = weak.lock()) self->flipping_ = false;
    });
    toggle_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(kFlipSeconds, 0.2, 1), swap,
                                  engine::ScaleTo::create(kFlipSeconds, 1, 1), done}));
}

// Answers SELECTE_EAT_EQUIP. On another tab the eat vo is dropped, since no pick can be shown
// there. On 吞噬 a slot matches by id or by type, and the loop runs through all slots, so with
// several matches the last one stays selected.
void BeastView::onSelectEquip(const Value& id, const Value& type) {
    if (curSelectedIdx_ != BeastViewType::EAT) {
        model().setEatVo(nullptr);
        return;
    }
    for (auto& cell : equipList_) {
        const auto vo = cell->getData().toObject<common::GoodsVo>();
        if (!vo) continue;
        if ((id.isNumber() && vo->id == id.toInt()) ||
            (type.isNumber() && vo->getType() == type.toInt()))
            selectEquipHandler(*cell->goodsItem());
    }
}

void BeastView::selectEquipHandler(common::GoodsItem& item) {
    // Picking the selected item again neither deselects it nor redraws the page.
    if (equipCurSelected_ == &item) return;
    if (equipCurSelected_) equipCurSelected_->setSelected(false);
    item.setSelected(true);
    equipCurSelected_ = &item;
    const auto vo = item.getGoodsVo().toObject<common::GoodsVo>();
    // Set before eat_->update() below, so the page is refreshed with the new piece already in the
    // model.
    model().setEatVo(vo);
    if (eat_) {
        eat_->update();
        // A piece of an old type is still selected; the player is just told that it cannot be fed,
        // and only while the page is in view.
        if (eat_->getRoot()->isVisible() && vo && BeastModel::isOldType(vo->getType()))
            common::message("旧装备不能吞噬，可卸下来替换新装备");
    }
}

void BeastView::showTishi() {
    tabBar_->setCircleByName(Value(BeastViewType::INFO), model().hasGift());
}

std::string BeastView::levelTipsText() const {
    const std::string text =
        "<div fontcolor=#ffc602>{0}\n</div>"
        "<div >等级</div><div fontcolor=#00ff00>：{1}/{2}\n</div>"
        "<div fontcolor=#c66fff>最大可提升至{2}级\n\n</div>"
        "<div "
        "fontcolor=#00ff00>"
        "仙灵等级会随着主角等级的提升自动提升\n仙灵等级越高则给主角的加成属性也越多\n</div>"
        "<div fontcolor=#116cac>仙灵进阶到更高级的仙灵后才可以继续升级\n</div>"
        "<div fontcolor=#116cac>仙灵在升至满级后将无法继续升级\n</div>"
        "<div fontcolor=#116cac>仙灵品阶越高则加成属性也越多\n</div>";
    return common::StringFormat(text, {Value(model().getCurName()), Value(model().getCurLev()),
                                       Value(model().getCurMaxLev())});
}

std::string BeastView::growTipsText() const {
    const int64_t used = model().getGrow();
    // Below stage 4 the limit of stage 4 is shown, the first at which the pills can be used.
    const int64_t cap = growCap(own_state < 4 ? 4 : own_state);
    std::string text = "<div fontcolor=#ffff00>仙灵成长丹\n\n</div>";
    text += "<div fontcolor=#00ff00>当前已使用：" + std::to_string(used) + "/" +
            std::to_string(cap) + "\n\n</div>";
    text += "<div >仙灵达到4阶即可使用。\n</div>";
    text += "<div fontcolor=#ffff00>每阶使用上限为：\n</div>";
    // Lists the stage before, the stage itself and the one after, starting no lower than 4. Owning
    // stage 2 lists 4, 5 and 6, and owning 7 lists 6, 7 and 8; at a max_state of 10, owning 10
    // lists 9 and 10.
    const int64_t s = std::max<int64_t>(own_state, 5);
    std::vector<int64_t> stages = {s - 1, s};
    if (s + 1 <= max_state) stages.push_back(s + 1);
    for (const int64_t stage : stages)
        text += "<div fontcolor=#ffff00>" + common::StringUtil::numToChinese(stage) + "阶仙灵" +
                std::to_string(growCap(stage)) + "个\n</div>";
    text += "<div >\n永久增加仙灵属性：\n</div>";
    std::string lines;
    // The bonus is each attribute's value times the pills used: a value of 20 with 3 used reads
    // +60. With none used the list stays empty.
    if (used > 0) {
        base::Config::get("LingshouGrow").forEach([&](const engine::Key& k, const Value& v) {
            if (!k.isText()) return;
            lines +=
                common::StringFormat("<div fontcolor=#00ff00>{0}+{1}\n</div>",
                                     {config::attrNameOfKey(k.asText()), Value(v.toInt(0) * used)});
        });
    }
    text += lines + "\n";
    text += "<div >仙灵成长丹可通过爬塔、活动产出</div>";
    return text;
}

void BeastView::stopAutoUpStateAction() {
    if (statePanel_) statePanel_->stopAutoUpState();
}

engine::NodePtr BeastView::getTab() const {
    const auto btn = tabBar_->getBtnByIndex(static_cast<int>(BeastViewType::STATE));
    return btn ? btn->getRoot() : nullptr;
}

// Null until the 进阶 tab has been opened once, as its page does not exist before that.
engine::NodePtr BeastView::getBtn() const {
    return statePanel_ ? statePanel_->getDoBtn() : nullptr;
}

// Registers the view's entry points by name, so other features can reach it without its header.
// The value BeastView.new returns is what the other links expect as their first argument.
void BeastView::fillLinks() {
    using base::FeatureLinks;
    using Args = std::vector<Value>;
    const auto arg = [](const Args& a, size_t i) { return i < a.size() ? a[i] : Value(); };
    FeatureLinks::fill("BeastView.new", [arg](const Args& a) {
        const auto parent = arg(a, 0).toObject<engine::Node>();
        const Value pos = arg(a, 1);
        const engine::Vec2 at{pos["x"].toNumber(0), pos["y"].toNumber(0)};
        return Value::object(create(parent, at, arg(a, 2)));
    });
    // Takes a plain function pointer, so the lambdas passed in cannot capture. A first argument
    // that holds no BeastView makes the call do nothing and return nil.
    const auto onView = [arg](void (*fn)(BeastView&)) {
        return [arg, fn](const Args& a) {
            if (const auto view = arg(a, 0).toObject<BeastView>()) fn(*view);
            return Value();
        };
    };
    FeatureLinks::fill("BeastView.stopAutoUpStateAction",
                       onView([](BeastView& v) { v.stopAutoUpStateAction(); }));
    FeatureLinks::fill("BeastView.DeleteMe", onView([](BeastView& v) { v.DeleteMe(); }));
    FeatureLinks::fill("BeastView.getTab", [arg](const Args& a) {
        const auto view = arg(a, 0).toObject<BeastView>();
        return view ? Value::object(view->getTab()) : Value();
    });
    FeatureLinks::fill("BeastView.getBtn", [arg](const Args& a) {
        const auto view = arg(a, 0).toObject<BeastView>();
        return view && view->getBtn() ? Value::object(view->getBtn()) : Value();
    });
}

// The bindings go first, so the model changes below no longer reach this view's handlers. The
// selection is cleared while the slots still stand, and the root goes last because the view's life
// is tied to it.
void BeastView::DeleteMe() {
    for (const char* field : kEventFields)
        model().clearEvent(field);
    for (const char* field : kPageFields)
        model().clearEvent(field);
    stopAutoUpStateAction();
    model().setEatVo(nullptr);
    clearSelection();
    godSoulBtn_.reset();
    strengthBtn_.reset();
    common::doRemoveFromParent(root_);
}

}  // namespace game
