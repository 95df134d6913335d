/*
 * Draws the body of the plan editor: the career's skills in a scrolling grid, fifteen numbered
 * slots and the action buttons. updateAttackByProject selects a plan and, the first time, copies
 * the stored plan into a working draft; taps on skills and slots change only that draft. After an
 * edit createOrderSkillLists redraws the slots, marks the next free one and refreshes the cooldown
 * display. Saving, using and renaming send requests through the controller, with
 * AutomateAttackRules deciding what is allowed. build must run before the other drawing methods,
 * which use its nodes unchecked.
 */
#include "game/automate/attack/automate_attack_view.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_skill.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/automate/attack/automate_attack_rules.h"
#include "game/automate/automate_ctrl.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;
namespace Rules = AutomateAttackRules;

namespace {

// Skill rows of this type are left out of the grid.
constexpr int64_t kNotOffered = 5;
// A skill of this group for which no learned skill is found still counts as learned once the
// role's career_state is above 0.
constexpr int64_t kStateGroup = 200170;
constexpr double kSlotStep = 100;
// The offered skills scroll in a grid of three columns between the header and the hint.
constexpr double kGridX = 20;
constexpr double kGridY = 45;
constexpr double kGridWidth = 360;
// Leaves 45 below the grid for the hint and 45 above it for the header.
constexpr double kGridHeight = AutomateAttackView::kHeight - 90;
constexpr double kGridColumn = 120;
constexpr double kGridRow = 130;
// Column centres from the grid's left; a row is the 90-high cell and its name under it.
constexpr double kGridFirstX = 60;
constexpr double kGridTopGap = 10;
constexpr double kGridNameBelow = 14;
constexpr double kLongPress = 1;
// Lets onLeftTouch find and stop the pending long-press action on a cell.
constexpr int kLongPressTag = 0x4150;
constexpr const char* kRuleTips =
    "1、战斗中进入自动时，将按照所选方案依次使用技能\n"
    "2、如果轮到的技能无法使用，会自动跳至下一个技能\n"
    "3、方案中所有技能都执行完后，将默认重头开始执行";

// Gives an empty text when the quality has no colour.
std::string qualityColour(int64_t q) {
    const auto c = config::ConfigColor::qualityColor(q);
    return c ? config::ConfigColor::colorText(*c) : std::string();
}

// The linked call may answer with a plain id or with a record; a record's bid is preferred over
// its id. 0 means that no skill of the group was found.
int64_t learnedOfGroup(int64_t group, const Value& skills) {
    const Value found =
        base::FeatureLinks::call("SkillCtrl.findGroup", {Value("group"), Value(group), skills});
    if (found.isInt()) return found.toInt();
    if (found.isTable()) return found["bid"].toInt(found["id"].toInt(0));
    return 0;
}

}  // namespace

// Building is a separate step because it calls shared_from_this, which works only once a
// shared_ptr owns the view; in the constructor it would throw.
std::shared_ptr<AutomateAttackView> AutomateAttackView::New(AutomateCtrl& ctrl,
                                                            const engine::NodePtr& parent) {
    auto view = std::make_shared<AutomateAttackView>(ctrl);
    view->build(parent);
    return view;
}

AutomateAttackView::AutomateAttackView(AutomateCtrl& owner) : ctrl(owner) {}

// Clears the data, not the nodes. A touch that still arrives finds no draft and no offered skill,
// so the click handlers return without acting.
void AutomateAttackView::DeleteMe() {
    attackProjectSkills.clear();
    careerSkillArys.clear();
}

// Collects the skills to offer, replacing each listed skill by the one the role has learned from
// the same group, if there is one. Skills not yet learned stay in the list, with learned false, so
// that the grid can show them greyed.
std::vector<AutomateAttackView::Offered> AutomateAttackView::getCareerSkillArray() {
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    const Value career = base::Config::get("RoleCareer")[role["career"].toInt(0)];
    const Value list = career["skill_list"];
    const Value born = career["born_skill_list"][1];
    const Value skills = base::Config::get("Skill");
    const Value tianming = base::Config::get("TianmingSkill");
    std::vector<Offered> front, rest;
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const int64_t id = list[i].toInt(0);
        // The first born skill is not offered.
        if (born.isInt() && id == born.toInt()) continue;
        const Value rec = skills[id];
        if (!rec.isTable() || rec["type"].toInt(0) == kNotOffered) continue;
        Offered o;
        const int64_t group = rec["group"].toInt(0);
        if (const int64_t learned = learnedOfGroup(group, role["skill_list"]);
            learned > 0 && skills[learned].isTable()) {
            o.bid = learned;
            o.config = skills[learned];
            o.learned = true;
        } else {
            o.bid = id;
            o.config = rec;
            o.learned = group == kStateGroup && role["career_state"].toInt(0) > 0;
        }
        // The check uses the replaced id, not the listed one. Inserting at the front reverses the
        // order of these skills: a list of T1, A, T2, with T1 and T2 in TianmingSkill, comes out
        // as T2, T1, A.
        if (tianming.isTable() && !tianming[o.bid].isNil())
            front.insert(front.begin(), o);
        else
            rest.push_back(o);
    }
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}

void AutomateAttackView::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{kWidth, kHeight});
    root->setName("attack_view");
    common::createLabel(22, config::ConfigColor::labelColor(301), {}, 200, kHeight - 20,
                        "角色技能选择", root, 2, {0.5, 0.5});
    common::createLabel(18, config::ConfigColor::labelColor(302), {}, 200, 20, "长按可查看技能信息",
                        root, 2, {0.5, 0.5});
    left_grid = common::createScrollView(kGridWidth, kGridHeight, kGridX, kGridY, root);
    left_grid->setName("skill_grid");
    title_label = common::createLabel(22, config::ConfigColor::labelColor(301), {}, 700,
                                      kHeight - 20, "", root, 2, {0.5, 0.5});
    title_label->setName("title");
    // Listeners hold the view weakly, so nodes that outlive it do not keep it alive and their
    // touches are then ignored.
    const std::weak_ptr<AutomateAttackView> weak = shared_from_this();
    // Shared by the three buttons of the bottom row: fn runs when the touch ends, and only while
    // the view still exists.
    const auto button = [&](const char* name, const char* image, const char* label, double x,
                            auto fn) {
        auto btn = common::createButton2(common::PathTool::getBtnRes(image), root, 120, 50, 22, 304,
                                         label, x, 30);
        btn->getRoot()->setName(name);
        btn->addTouchEventListener([weak, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) fn(*self);
        });
        return btn;
    };
    auto rename = common::CustomButton::New(root, common::PathTool::getBgRes("bg_7"));
    rename->setImageLabel(common::PathTool::getCommonRes("bi"));
    rename->setScale(0.8);
    rename->setPosition(840, kHeight - 40);
    rename->getRoot()->setName("rename_btn");
    rename->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->clickRename();
    });
    button("reset_btn", "reflash", "", 440, [](AutomateAttackView& v) { v.clickReset(); });
    button("save_btn", "btn2", "保存", 580, [](AutomateAttackView& v) { v.clickSaveProject(); });
    use_btn =
        button("use_btn", "btn1", "使用", 720, [](AutomateAttackView& v) { v.clickUseProject(); });
    auto tips = common::createImage(root, common::PathTool::getCommonRes("tanhao2"), 940, 30);
    tips->setName("tips_btn");
    tips->setTouchEnabled(true);
    tips->addTouchEventListener([](engine::Widget* sender, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED || !sender) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            kRuleTips, sender->convertToWorldSpace({0, 0}));
    });
    tips_btn = tips;
    for (int64_t slot = 1; slot <= Rules::kSlots; ++slot) {
        auto cell = common::CommonSkill::New(root);
        // Five slots to a row, three rows, counted from the top left. Slot 7 has col 1 and row 1,
        // so its cell is at (570, 300) and its number plate at (570, 240).
        const int64_t col = (slot - 1) % 5, row = (slot - 1) / 5;
        cell->setPosition(
            {470 + static_cast<double>(col) * kSlotStep, 420 - static_cast<double>(row) * 120});
        cell->setSkillIndex(slot);
        cell->getRootWnd()->setName("slot_" + std::to_string(slot));
        cell->addClickCallBack([weak, slot](common::CommonSkill&) {
            if (auto self = weak.lock()) self->clickSlot(slot);
        });
        const double plateX = 470 + static_cast<double>(col) * kSlotStep;
        const double plateY = 360 - static_cast<double>(row) * 120;
        common::createImage(root, common::PathTool::getCommonRes("label_bg"), plateX, plateY);
        common::createLabel(18, config::ConfigColor::labelColor(302), {}, plateX, plateY,
                            std::to_string(slot), root, 2, {0.5, 0.5});
        // Pushed in slot order, so slot s is found at position s - 1.
        rightOrderSkills.push_back(cell);
    }
    select_bg = common::createImage(
        root, common::PathTool::getImage("automate", "automate_attack_selectbg"), 0, 0);
    select_arrow = common::createImage(
        root, common::PathTool::getImage("automate", "automate_attack_selectarrow"), 0, 0);
}

// Null before a plan is selected and when the controller had no stored plan to copy. The editing
// handlers take that as nothing to edit.
AutomateAttackView::Working* AutomateAttackView::current() {
    if (!select_name) return nullptr;
    const auto it = attackProjectSkills.find(*select_name);
    return it == attackProjectSkills.end() ? nullptr : &it->second;
}

const AutomateAttackView::Working* AutomateAttackView::working(int64_t planId) const {
    const auto it = attackProjectSkills.find(planId);
    return it == attackProjectSkills.end() ? nullptr : &it->second;
}

void AutomateAttackView::updateAttackByProject(int64_t planId) {
    select_name = planId;
    const Value stored = ctrl.getData().getAttackProjectById(planId);
    // An existing draft is kept, so unsaved changes survive a switch to another tab and back.
    if (!attackProjectSkills.contains(planId) && stored.isTable()) {
        Working w;
        w.id = planId;
        w.name = stored["name"].toText("");
        const Value list = stored["skill_list"];
        for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
            // New tables are filled field by field, so edits to the draft do not reach the plan
            // held by the controller.
            Value e = Value::table();
            e.set("index", list[i]["index"].toInt(0));
            e.set("skill_bid", list[i]["skill_bid"].toInt(0));
            w.skill_list.append(e);
        }
        attackProjectSkills[planId] = w;
    }
    updateProjectNameById(planId);
    // The offered skills are gathered once and then reused for every plan until DeleteMe clears
    // them.
    if (careerSkillArys.empty()) careerSkillArys = getCareerSkillArray();
    createLeftCareerSkill();
    // Comes after the grid is filled, because it ends by setting the cooldown on the grid's cells.
    createOrderSkillLists();
    updateUseProjectId(ctrl.getData().getAutomateAttackInfo()["use_id"].toInt(-1));
}

void AutomateAttackView::updateProjectNameById(int64_t planId) {
    // A rename of a plan that is not on screen needs no redraw. With no plan selected the
    // comparison is unequal as well, so the title stays untouched.
    if (planId != select_name) return;
    const Value stored = ctrl.getData().getAttackProjectById(planId);
    title_label->setString(common::StringFormat("{0}执行顺序", {stored["name"]}));
}

// Changes the button's text only; whether a tap is accepted is decided afresh in clickUseProject.
void AutomateAttackView::updateUseProjectId(int64_t planId) {
    use_btn->setBtnLabel(select_name && planId == *select_name ? "使用中" : "使用");
}

std::string AutomateAttackView::title() const {
    return title_label->getString();
}

std::string AutomateAttackView::useLabel() const {
    return use_btn->getLabel() ? use_btn->getLabel()->getString() : std::string();
}

void AutomateAttackView::createLeftCareerSkill() {
    const int64_t career = RoleCtrl::getInstance().getSelfRoleVo()["career"].toInt(0);
    const std::weak_ptr<AutomateAttackView> weak = shared_from_this();
    // Seven skills need ceil(7 / 3) = 3 rows, which is 390 of height. The inner area is never
    // lower than the visible one, so a short list still starts at the top.
    const double rows = std::ceil(static_cast<double>(careerSkillArys.size()) / 3);
    const double inner = std::max(rows * kGridRow, kGridHeight);
    left_grid->setInnerContainerSize({kGridWidth, inner});
    for (size_t i = 0; i < careerSkillArys.size(); ++i) {
        const double centreX = kGridFirstX + static_cast<double>(i % 3) * kGridColumn;
        // Rows are laid out downwards from the top of the inner area: i = 4 is column 1, row 1,
        // with its centre at x 180 and its top at inner - 140.
        const double top = inner - kGridTopGap - static_cast<double>(i / 3) * kGridRow;
        const engine::Vec2 at{centreX - common::CommonSkill::kSize / 2,
                              top - common::CommonSkill::kSize};
        // Cells are created on demand and reused on later calls. The listener keeps the index
        // rather than the skill, so it acts on whatever careerSkillArys holds there at the time of
        // the touch.
        if (i >= leftSkillItems.size()) {
            auto cell = common::CommonSkill::New(left_grid);
            cell->getRootWnd()->setName("skill_" + std::to_string(i + 1));
            const auto& cellRoot = cell->getRootWnd();
            cellRoot->setTouchEnabled(true);
            cellRoot->addTouchEventListener(
                [weak, i](engine::Widget* sender, engine::Widget::TouchEventType t) {
                    if (auto self = weak.lock()) self->onLeftTouch(i, sender, t);
                });
            leftSkillItems.push_back(cell);
            auto name = common::createLabel(18, config::ConfigColor::labelColor(302), {}, 0, 0, "",
                                            left_grid, 2, {0.5, 0.5});
            name->setName("skill_name_" + std::to_string(i + 1));
            leftSkillNames.push_back(name);
        }
        leftSkillItems[i]->setPosition(at);
        leftSkillNames[i]->setPosition({centreX, at.y - kGridNameBelow});
        const Offered& o = careerSkillArys[i];
        leftSkillItems[i]->setVisible(true);
        leftSkillItems[i]->setData(o.bid, career);
        // Not learned: greyed, and still touchable (a tap explains why it cannot be placed).
        common::setChildUnEnabled(!o.learned, leftSkillItems[i]->getRootWnd());
        leftSkillNames[i]->setVisible(true);
        leftSkillNames[i]->setString(o.config["name"].isNil() ? std::string()
                                                              : o.config["name"].toText());
    }
    // Cells beyond the present list are hidden, not removed, so that they can be used again.
    for (size_t i = careerSkillArys.size(); i < leftSkillItems.size(); ++i) {
        leftSkillItems[i]->setVisible(false);
        leftSkillNames[i]->setVisible(false);
    }
}

// Without a draft every slot counts as empty and the answer is slot 1.
std::optional<int64_t> AutomateAttackView::freeCellIndex() const {
    const auto* w = select_name ? working(*select_name) : nullptr;
    return Rules::freeSlot(Rules::slotsOf(w ? w->skill_list : Value()));
}

// Redraws all slots from the draft and moves the marker to the lowest free slot, or hides it when
// all are filled. Each change to a draft must end here, since this also brings the cooldown
// display up to date.
void AutomateAttackView::createOrderSkillLists() {
    const auto* w = select_name ? working(*select_name) : nullptr;
    const Rules::Slots slots = Rules::slotsOf(w ? w->skill_list : Value());
    const int64_t career = RoleCtrl::getInstance().getSelfRoleVo()["career"].toInt(0);
    for (int64_t s = 1; s <= Rules::kSlots; ++s) {
        auto& cell = rightOrderSkills[static_cast<size_t>(s - 1)];
        const int64_t skill = slots[static_cast<size_t>(s)];
        if (skill)
            cell->setData(skill, career);
        else
            cell->setFreeCell();
    }
    const auto free = Rules::freeSlot(slots);
    select_bg->setVisible(free.has_value());
    select_arrow->setVisible(free.has_value());
    if (free) {
        const engine::Vec2 p = rightOrderSkills[static_cast<size_t>(*free - 1)]->getPosition();
        select_bg->setPosition(p);
        // The old movement is stopped before the arrow is placed; otherwise each redraw would add
        // another endless action and the arrow would drift from its slot. One cycle goes 5 down
        // and 5 up, so it ends where it began.
        select_arrow->stopAllActions();
        select_arrow->setPosition({p.x, p.y + 60});
        select_arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.5, {0, -5}), engine::MoveBy::create(0.5, {0, 5})})));
    }
    showLeftSkillsCd();
}

// Turns the offered skill at this index must still wait before it may go into the lowest free slot
// of the selected plan; 0 also for an index out of range.
int64_t AutomateAttackView::cooldownOf(size_t index) const {
    if (index >= careerSkillArys.size()) return 0;
    const auto* w = select_name ? working(*select_name) : nullptr;
    const Offered& o = careerSkillArys[index];
    return Rules::cooldownLeft(Rules::slotsOf(w ? w->skill_list : Value()), o.bid,
                               o.config["cd"].toInt(0), &Rules::skillWeight);
}

// The wait depends on the free slot and the skills around it, so one edit can change it for
// several cells and all are recomputed.
void AutomateAttackView::showLeftSkillsCd() {
    for (size_t i = 0; i < careerSkillArys.size() && i < leftSkillItems.size(); ++i) {
        const int64_t left = cooldownOf(i);
        const double cd = static_cast<double>(careerSkillArys[i].config["cd"].toInt(0));
        leftSkillItems[i]->setCDTime(left > 0, static_cast<double>(left), cd);
    }
}

// Tells a tap from a long press. The start of a touch sets a one-second timer on the cell; if it
// runs out, showSkillTips sets dalayClickState to 1, and the release then hides the tips instead
// of placing the skill.
void AutomateAttackView::onLeftTouch(size_t index, engine::Widget* sender,
                                     engine::Widget::TouchEventType type) {
    using T = engine::Widget::TouchEventType;
    // Moves are ignored before the timer is touched, so a finger shifting slightly does not end a
    // long press.
    if (!sender || type == T::MOVED) return;
    // Any start, end or cancel stops a waiting timer, so a quick tap does not bring up the tips a
    // second later.
    sender->stopActionByTag(kLongPressTag);
    if (type == T::BEGAN) {
        dalayClickState = 0;
        const std::weak_ptr<AutomateAttackView> weak = shared_from_this();
        const engine::Vec2 at = sender->getTouchBeganPosition();
        // The waiting action does not keep the cell alive; if the cell is gone by then,
        // showSkillTips receives null.
        const std::weak_ptr<engine::Node> cell = sender->shared_from_this();
        auto press =
            engine::Sequence::create({engine::DelayTime::create(kLongPress),
                                      engine::CallFunc::create([weak, index, at, cell] {
                                          if (auto self = weak.lock())
                                              self->showSkillTips(index, at, cell.lock().get());
                                      })});
        press->setTag(kLongPressTag);
        sender->runAction(press);
        return;
    }
    // Read before the reset on the next line, which would otherwise turn every long press into a
    // tap.
    const bool held = dalayClickState == 1;
    dalayClickState = 0;
    if (type == T::CANCELED || held) {
        // The release after a long press only closes the tips.
        common::CommonTipsManager::getInstance().hideTips();
        return;
    }
    clickLeftSkill(index);
}

void AutomateAttackView::showSkillTips(size_t index, engine::Vec2 at, const engine::Node* cell) {
    if (index >= careerSkillArys.size()) return;
    dalayClickState = 1;
    const int64_t career = RoleCtrl::getInstance().getSelfRoleVo()["career"].toInt(0);
    common::CommonTipsManager::getInstance().showSkillTips(
        careerSkillArys[index].config, base::Config::get("RoleCareerSkill")[career], at, cell);
}

// Places the tapped skill in the lowest free slot. The checks run in order, each with its own
// message: learned, a draft to edit, a free slot, no cooldown left. Only after the last one is the
// draft changed.
void AutomateAttackView::clickLeftSkill(size_t index) {
    if (index >= careerSkillArys.size()) return;
    const Offered& o = careerSkillArys[index];
    const std::string name = o.config["name"].toText("");
    if (!o.learned) {
        // The callback holds the controller instead of the view, so it does not depend on the view
        // still existing when the button is pressed.
        AutomateCtrl* owner = &ctrl;
        learn_alert = common::CommonAlert::showLeftApply(
            common::StringFormat(
                "您尚未学习 <div fontcolor={0}>{1}</div>，暂时不能设置为自动出招技能！",
                {Value(qualityColour(4)), Value(name)}),
            "取消",
            [owner](common::CommonAlert&) {
                owner->closeAttackPanel();
                base::FeatureLinks::call("SkillCtrl.openPanelByName", {Value("SKILL")});
            },
            "前往学习", {}, common::CommonAlert::type::rich);
        return;
    }
    Working* w = current();
    if (!w) return;
    const auto free = freeCellIndex();
    if (!free) {
        common::message("暂无空闲格子可置入！");
        return;
    }
    if (cooldownOf(index) > 0) {
        common::message(
            common::StringFormat("您选择的 <div fontcolor={0}>{1}</div> "
                                 "仍处于冷却时间，不能在该回合使用，请重新选择其他技能！",
                                 {Value(qualityColour(4)), Value(name)}));
        return;
    }
    w->isChange = true;
    Value kept = Value::table();
    // A slot whose entry has skill_bid 0 counts as free, so its old entry is dropped before the
    // new one is added. With A in slot 1 and 0 in slot 2, tapping B gives A in 1 and B in 2, and
    // no second entry for slot 2.
    for (int64_t i = 1; i <= w->skill_list.size(); ++i)
        if (w->skill_list[i]["index"].toInt(0) != *free) kept.append(w->skill_list[i]);
    Value e = Value::table();
    e.set("index", *free);
    e.set("skill_bid", o.bid);
    kept.append(e);
    w->skill_list = kept;
    createOrderSkillLists();
}

// Takes the skill out of a slot; a tap on an empty slot does nothing. The other skills keep their
// slot numbers, so the gap becomes the next free slot and has to be filled before the plan can be
// saved.
void AutomateAttackView::clickSlot(int64_t slot) {
    Working* w = current();
    if (!w) return;
    const Rules::Slots slots = Rules::slotsOf(w->skill_list);
    const int64_t skill = slot >= 1 && slot <= Rules::kSlots ? slots[static_cast<size_t>(slot)] : 0;
    if (skill == 0) return;
    Value kept = Value::table();
    bool removed = false;
    // Searches from the end because slotsOf lets the last entry for a slot win, and removes one
    // entry only.
    for (int64_t i = w->skill_list.size(); i >= 1; --i) {
        const Value e = w->skill_list[i];
        if (!removed && e["index"].toInt(0) == slot && e["skill_bid"].toInt(0) == skill) {
            removed = true;
            continue;
        }
        kept.append(e);
    }
    // The backward pass left the entries reversed, so they are turned round again: from A, B, C
    // without B it made C, A, and this gives A, C.
    Value ordered = Value::table();
    for (int64_t i = kept.size(); i >= 1; --i)
        ordered.append(kept[i]);
    w->skill_list = ordered;
    w->isChange = true;
    createOrderSkillLists();
}

// Only sends the draft; the result comes back through the controller.
void AutomateAttackView::clickSaveProject() {
    Working* w = current();
    if (!w) return;
    const std::string why = Rules::saveRefusal(w->isChange, w->skill_list);
    if (!why.empty()) {
        common::message(why);
        return;
    }
    ctrl.sender10643(w->id, w->skill_list);
}

void AutomateAttackView::clickUseProject() {
    Working* w = current();
    if (!w) return;
    // A missing use_id becomes -1, which equals no plan id, so no plan is then taken for the one
    // in use.
    const auto act = Rules::useAction(ctrl.getData().getAutomateAttackInfo()["use_id"].toInt(-1),
                                      w->id, w->isChange, w->skill_list);
    if (act.kind == "refuse")
        common::message(act.why);
    else if (act.kind == "use")
        ctrl.sender10645(w->id);
    else
        ctrl.sender10646(w->id, w->skill_list);
}

// Empties the draft without telling the server. Saving straight away is refused, because an empty
// plan has fewer than the three skills required.
void AutomateAttackView::clickReset() {
    Working* w = current();
    if (!w) return;
    w->skill_list = Value::table();
    w->isChange = true;
    createLeftCareerSkill();
    createOrderSkillLists();
}

void AutomateAttackView::clickRename() {
    if (!current()) return;
    const std::weak_ptr<AutomateAttackView> weak = shared_from_this();
    BackPackCtrl::openNamePrompt(
        "方案更名", "请输入方案名",
        [weak](const std::optional<std::string>& text, const std::function<void()>& close) {
            auto self = weak.lock();
            if (!self) return;
            // The prompt closes only for an accepted name. Otherwise it stays open for another
            // try, while renameWith shows the reason.
            if (text && Rules::nameAccepted(*text)) close();
            self->renameWith(text);
        });
}

// Applies to the plan selected at the moment of confirming, and checks the name itself, so it does
// not rely on the prompt's check. The title is not changed here; it follows when
// updateProjectNameById runs.
void AutomateAttackView::renameWith(const std::optional<std::string>& text) {
    Working* w = current();
    if (!w) return;
    if (!text || !Rules::nameAccepted(*text)) {
        common::message("请至少输入2个以上字符");
        return;
    }
    // The popup caps its input at 18 characters.
    ctrl.sender10644(w->id, *text);
}

}  // namespace game
