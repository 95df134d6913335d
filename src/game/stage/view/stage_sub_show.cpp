/*
 * Shows one stage of a feature at a time and lets the interactive panel browse stages, turn skill
 * pages, pick an equipment slot and change the show state. create constructs the panel and then
 * runs build, which lays out the nodes, fills slots and skills and, when isMe is set, goes on to
 * browsing, the god-soul buttons and the touches. Arrow releases move cur_state and redraw through
 * updateLRBtn and updateInfo; checkStage reads the owned stage, skills and equipment from the
 * model again. own_stage is the last owned stage seen and cur_state the one on view, so they can
 * differ.
 */
#include "game/stage/view/stage_sub_show.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "common/common_skill.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/page_view.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/stage/stage_ctrl.h"
#include "game/stage/view/stage_equip_cell.h"
#include "game/stage/view/stage_spine.h"
#include "services/global_event.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// Geometry (520 x 576, origin bottom left).
constexpr double kShowCentreX = 260;
constexpr double kShowTitleY = 540;
constexpr double kSpineY = 200;
constexpr double kArrowY = 300;
constexpr double kSlotLeftX = 86, kSlotColumnGap = 347, kSlotLowY = 190, kSlotRowGap = 152;
constexpr double kGrowY = 470;
constexpr double kSkillsY = 110, kSkillStep = 92, kSkillX = 5;
constexpr double kDotStep = 18;
// A drag this far turns a skill page; the view holds one page of cells.
constexpr double kPageDrag = 10, kPagesHeight = 140;
constexpr double kSkillLineGap = 150, kSkillLineRise = 11;
// The stage text's column stands one step (font 22 and a gap of 2) right of its node; its
// badge rises a little above the first character.
constexpr double kStageTextSize = 22, kStageColumn = kStageTextSize + 2, kStageBadgeRise = 14;
// This comes to (350, 560). The badge hangs by its top centre at (374, 574), one column of 24 to
// the right and 14 up.
constexpr double kStageTextX = kShowCentreX + 90, kStageTextY = kShowTitleY + 20;
constexpr double kStripLeftX = 50, kStripRightX = StageSubShow::kWidth - 50;
// The toggle narrows to a fifth of its width and widens again. Each half lasts 0.5, so a full turn
// lasts 1.
constexpr double kToggleThin = 0.2, kToggleHalf = 0.5;
constexpr int kToggleTag = 0x5157;
constexpr double kPressedScale = 0.92;

// "{0}阶" in one column, reading downwards on its badge.
void writeStageText(const engine::NodePtr& node, int64_t stage) {
    // The node is reused for each browsed stage, so the former label has to go first or the texts
    // would pile up.
    node->removeAllChildren();
    const std::string text = common::StringUtil::numToChinese(stage) + "阶";
    // The length is counted in characters, not bytes: a text of three Chinese characters takes
    // nine bytes in UTF-8, and size() would give 9 instead of 3.
    common::createVLabel(text, 0, 0, node, static_cast<int>(engine::utf8Length(text)),
                         kStageTextSize);
}

// Skill ids that differ but share a group are treated as one skill by updateSkillItem. A row
// without a group counts as group 1.
int64_t skillGroup(int64_t skillId) {
    const Value row = base::Config::get("Skill")[skillId];
    return row["group"].toInt(1);
}

}  // namespace

std::shared_ptr<StageSubShow> StageSubShow::create(StageCtrl& ctrl, bool isMe) {
    // build calls shared_from_this, which works only once a shared_ptr owns the object, so it
    // cannot move into the constructor.
    auto panel = make<StageSubShow>(ctrl, isMe);
    panel->build();
    return panel;
}

StageSubShow::StageSubShow(StageCtrl& ctrl, bool me)
    : ctrl_(ctrl), model_(ctrl.model()), feature_(ctrl.feature()), isMe(me) {
    max_state = model_.getMaxState();
    own_stage = model_.getOwnState();
    // Stages count from 1. With nothing owned the model's 0 stays in own_stage, while the panel
    // still opens on stage 1.
    cur_state = std::max<int64_t>(1, own_stage);
}

void StageSubShow::build() {
    // The layout comes first because the later steps use its nodes: renderSkill fills pageView_,
    // dots_ and growCount_, and updateLRBtn needs the arrows and statusBtn.
    buildLayout();
    buildSlots();
    renderSkill();
    // A display-only panel ends here: build gives it no browsed stage, god-soul buttons, red point
    // or touch listeners.
    if (!isMe) return;
    updateLRBtn();
    showGodSoul();
    // The role window's decorate panel tells whether the growth area's red point shows.
    showCircle(FeatureLinks::call("RoleCtrl.isCircleEnabled", {Value(feature_.roleTab)}).truthy());
    bindTouches();
    if (!feature_.show.toggles) return;
    // A refused request changed nothing: the toggle shows the state again at once, not at the
    // next browse.
    const std::weak_ptr<StageSubShow> weak =
        std::static_pointer_cast<StageSubShow>(shared_from_this());
    // The controller keeps this hook and may outlive the panel, so the hook holds a weak pointer
    // and does nothing once the panel is gone.
    ctrl_.setShowRefusedHook([weak] {
        const auto panel = weak.lock();
        if (!panel) return;
        // toggleShow flips the name as soon as it sends, so a refusal takes it from the model
        // again. During a turn only the name is stored here; the callback at the turn's thin point
        // loads whichever name stands by then.
        panel->statusBtnRes_ = panel->model_.isOn() ? "hide" : "show";
        if (!panel->isBtnRideAction_) panel->loadStatusImage();
    });
}

void StageSubShow::showCircle(bool show) {
    // Safe to repeat in either direction: hiding without an icon does nothing, and showing twice
    // keeps the one icon.
    if (!show) {
        if (circleIcon_) circleIcon_->removeFromParent();
        circleIcon_.reset();
        return;
    }
    if (circleIcon_) return;
    circleIcon_ = common::createImage(growArea_, common::PathTool::getCommonRes("tishi"),
                                      growArea_->getContentSize().width, 20);
    circleIcon_->setName("circle");
}

void StageSubShow::buildLayout() {
    setContentSize({kWidth, kHeight});
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    // The title strip behind the stage's name, the small badge under its stage text.
    common::createImage(self, common::PathTool::getCommonRes("title_bg"), kShowCentreX, kShowTitleY)
        ->setName("title_strip");
    nameImage_ = common::createImage(self, "", kShowCentreX, kShowTitleY);
    nameImage_->setName("nameImage");
    common::createImage(self, common::PathTool::getCommonRes("jie_bg"), kStageTextX + kStageColumn,
                        kStageTextY + kStageBadgeRise, {0.5, 1})
        ->setName("stage_badge");
    stageText_ = engine::Node::create();
    stageText_->setName("stage_text");
    stageText_->setPosition(kStageTextX, kStageTextY);
    addChild(stageText_);
    // Gives the column a text before a stage has been drawn; updateInfo replaces it with the
    // browsed stage.
    writeStageText(stageText_, 1);
    // Takes one end of the title strip, left or right as the feature asks. showGodSoul puts its
    // button at the other end, so both must read statusAtLeft the same way.
    statusBtn = common::createButton(
        self, "", feature_.show.statusAtLeft ? kStripLeftX : kStripRightX, kShowTitleY,
        engine::Size{80, 40}, common::PathTool::getTxtRes("show"));
    statusBtn->getRoot()->setName("statusBtn");
    // A display-only panel shows the picture but takes no touch; the interactive one shows it
    // for owned stages only.
    statusBtn->setVisible(!isMe);

    growArea_ = common::createImage(self, common::PathTool::getTxtRes(feature_.show.growImage),
                                    kShowCentreX - 30, kGrowY);
    growArea_->setName("grow_area");
    growCount_ = common::createLabel2(22, 310, {}, kShowCentreX + 20, kGrowY - 11, "0", self);
    growCount_->setName("grow_count");

    // The seat stands on its shadow.
    common::createImage(self, common::PathTool::getCommonRes("shadow"), kShowCentreX,
                        kSpineY + feature_.show.spineLift)
        ->setName("seat_shadow");
    spineArea_ = engine::Node::create();
    spineArea_->setName("spine_area");
    spineArea_->setPosition(kShowCentreX, kSpineY + feature_.show.spineLift);
    addChild(spineArea_);
    leftBtn_ = common::createButton(self, "", 30, kArrowY, engine::Size{40, 60},
                                    common::PathTool::getCommonRes("arrow_left"));
    leftBtn_->getRoot()->setName("btn_left");
    rightBtn_ = common::createButton(self, "", kWidth - 30, kArrowY, engine::Size{40, 60},
                                     common::PathTool::getCommonRes("arrow_right"));
    rightBtn_->getRoot()->setName("btn_right");

    for (const double x : {kShowCentreX - kSkillLineGap, kShowCentreX + kSkillLineGap})
        common::createImage(self, common::PathTool::getCommonRes("line"), x,
                            kSkillsY + 50 + kSkillLineRise)
            ->setName("skills_line");
    common::createLabel2(22, 301, {}, kShowCentreX - 44, kSkillsY + 50, feature_.show.skillsTitle,
                         self)
        ->setName("skills_title");
    pageView_ = engine::PageView::create();
    pageView_->setName("skill_pages");
    // A page holds its five cells whole: the last one ends a cell past its step.
    pageView_->setContentSize(
        {(kSkillsPerPage - 1) * kSkillStep + kSkillX + common::CommonSkill::kSize, kPagesHeight});
    pageView_->setPosition({20, kSkillsY - 90});
    pageView_->setCustomScrollThreshold(kPageDrag);
    // A display-only panel shows its first page; the interactive one turns them by touch.
    pageView_->setTouchEnabled(isMe);
    addChild(pageView_);
    dots_ = engine::Node::create();
    dots_->setName("dots");
    dots_->setPosition(kShowCentreX, 10);
    addChild(dots_);
}

void StageSubShow::buildSlots() {
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    const std::weak_ptr<StageSubShow> weak =
        std::static_pointer_cast<StageSubShow>(shared_from_this());
    for (size_t i = 0; i < feature_.show.slotOrder.size(); ++i) {
        const int64_t type = feature_.show.slotOrder[i];
        // Slots fill a column from the bottom up before moving right. Indices 0 to 3 land at (86,
        // 190), (86, 342), (433, 190) and (433, 342).
        const double x = kSlotLeftX + kSlotColumnGap * static_cast<double>(i / 2);
        const double y = kSlotLowY + kSlotRowGap * static_cast<double>(i % 2);
        auto cell =
            StageEquipCell::create(ctrl_, self, {x, y}, common::GoodsVo::getEquipTypeName(type));
        cell->setType(type);
        // The slots stay touchable on all tabs, but a touch selects a devour target only while the
        // view tag is the devour page's. StageSubTabUI sets that tag when it changes page.
        cell->setEquipSelectEnabled(true, [weak](common::GoodsItem& item) {
            const auto panel = weak.lock();
            if (panel && panel->ctrl_.isViewTag(std::string(StageSubTab::eat)))
                panel->selectEquipHandler(&item);
        });
        equipList.push_back(cell);
        // equipTypes runs parallel to equipList: entry i is the type slot i accepts. checkStage
        // relies on the two having the same length and order.
        equipTypes.push_back(type);
    }
}

void StageSubShow::bindTouches() {
    const std::weak_ptr<StageSubShow> weak =
        std::static_pointer_cast<StageSubShow>(shared_from_this());
    // The panel owns these buttons and they own their listeners, so a strong pointer captured here
    // would form a cycle and the panel would never be freed.
    leftBtn_->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (auto p = weak.lock(); p && type == TouchType::ENDED) p->onLeftReleased();
    });
    rightBtn_->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (auto p = weak.lock(); p && type == TouchType::ENDED) p->onRightReleased();
    });
    // Pressed, the button shrinks a little; only a touch that ends on it acts. The toggle's
    // turn owns the scale while it runs.
    statusBtn->addTouchEventListener([weak](engine::Button*, TouchType type) {
        const auto p = weak.lock();
        if (!p || type == TouchType::MOVED) return;
        if (!p->isBtnRideAction_)
            p->statusBtn->getRoot()->setScale(type == TouchType::BEGAN ? kPressedScale : 1);
        if (type == TouchType::ENDED) p->changeChairStatus();
    });
    pageView_->addEventListener([weak](engine::PageView*, engine::PageView::EventType) {
        if (auto p = weak.lock()) p->onPageTurned();
    });
    growArea_->setTouchEnabled(true);
    growArea_->addTouchEventListener([weak](engine::Widget* w, TouchType type) {
        // The tips get the point where the touch began, not where it was released.
        if (auto p = weak.lock(); p && type == TouchType::ENDED)
            p->onGrowReleased(w->getTouchBeganPosition());
    });
}

void StageSubShow::showGodSoul() {
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    const std::string type = feature_.godSoulType;
    // The two buttons are independent: each has its own config table and either can be absent,
    // leaving its pointer null.
    if (base::Config::get("ShenHunOpen")[type]["is_open"].toInt(0) == 1) {
        godSoulBtn = common::createButton(
            self, "", feature_.show.statusAtLeft ? kStripRightX : kStripLeftX, kShowTitleY,
            engine::Size{60, 60}, common::PathTool::getGodSoulRes("godsoul_btn"));
        godSoulBtn->getRoot()->setName("godSoulBtn");
        godSoulBtn->addTouchEventListener([type](engine::Button*, TouchType t) {
            if (t != TouchType::ENDED) return;
            // The answer is a list read from 1: entry 1 tells whether the panel may open, entry 2
            // holds the text shown when it may not.
            const Value answer = FeatureLinks::call("GodSoulCtrl.isOpenGodSoulFunc", {Value(type)});
            if (answer[1].truthy()) {
                services::GlobalEvent::getInstance().Fire(
                    common::CommonBackground::CloseOtherPanel);
                FeatureLinks::call("GodSoulCtrl.openGodSoulPanel", {Value(type)});
            } else {
                common::message2(answer[2].toText());
            }
        });
    }
    const Value open = base::Config::get("IntensifyOpen2")[type];
    // Besides being open in the config, this entry needs the role's level to have reached
    // show_lev. The test runs once, while building, so a level gained later does not add the
    // button to a standing panel.
    if (open["is_open"].toInt(0) == 1 &&
        open["show_lev"].toInt(0) <= common::GameData::getInstance().getRoleLev()) {
        // Read once and captured by value below, so the effect on the button and the write on
        // release go by the same answer.
        const bool attention =
            FeatureLinks::call("GodSoulCalculate.checkEquipStrengthIsClick", {Value(type)})
                .truthy();
        strengthBtn =
            common::createButton(self, "", kWidth - 50, kShowTitleY - 70, engine::Size{60, 60},
                                 common::PathTool::getGodSoulRes("godsoul_strength"));
        strengthBtn->getRoot()->setName("strengthBtn");
        if (attention) {
            auto effect = AchieveCtrl::startAnimate("E60522", {}, 37, 28);
            if (effect && strengthBtn->getButton()) strengthBtn->getButton()->addChild(effect);
        }
        strengthBtn->addTouchEventListener([type, attention](engine::Button*, TouchType t) {
            if (t != TouchType::ENDED) return;
            if (attention)
                FeatureLinks::call("GodSoulCalculate.writeEquipStrengthIsClick", {Value(type)});
            FeatureLinks::call("GodSoulCalculate.isOpenEquipPanelByName", {Value(type)});
        });
    }
}

// ---- stages

void StageSubShow::onLeftReleased() {
    // At stage 1 the step gives 0, is put back to 1 and returns without a redraw, as nothing has
    // changed.
    if (--cur_state < 1) {
        cur_state = 1;
        return;
    }
    updateLRBtn();
}

void StageSubShow::onRightReleased() {
    // With max_state 6, a step from 6 gives 7 and goes back to 6. The inner max keeps cur_state at
    // 1 or more even when max_state is 0.
    if (++cur_state > max_state) {
        cur_state = std::max<int64_t>(max_state, 1);
        return;
    }
    updateLRBtn();
}

void StageSubShow::updateLRBtn() {
    // Any change to cur_state has to be followed by this call: it works out both arrow states and
    // then redraws the stage through updateInfo.
    leftGrey_ = cur_state == 1;
    rightGrey_ = !leftGrey_ && cur_state == max_state;
    leftBtn_->setChildUnEnabled(leftGrey_, leftBtn_->getButton());
    rightBtn_->setChildUnEnabled(rightGrey_, rightBtn_->getButton());
    updateInfo();
}

void StageSubShow::updateInfo() {
    // A stage without a config row leaves the former name, text and skeleton standing; the ride
    // button below is still brought up to date.
    const Value row = model_.getCfgVo(cur_state);
    if (row.isTable()) {
        const std::string res = row["res"].toText();
        common::updateImage(nameImage_, feature_.nameImage(res), kShowCentreX, kShowTitleY);
        writeStageText(stageText_, cur_state);
        showSpine(res);
    }
    if (!isMe) return;
    // With stage 3 owned the button shows on stages 1 to 3 and disappears on 4. The owned stage is
    // read from the model here, not from the own_stage snapshot.
    statusBtn->setVisible(model_.getOwnState() >= cur_state);
    if (!feature_.show.toggles) return;
    // The picture names the action on offer, so a feature that is on offers "hide". While the
    // button turns, the name alone is set and the turn loads the picture.
    statusBtnRes_ = model_.isOn() ? "hide" : "show";
    if (!isBtnRideAction_) loadStatusImage();
}

void StageSubShow::loadStatusImage() {
    // No pressed picture of its own: an absent one would leave the old picture in place.
    statusBtn->setBtnStateImg(common::PathTool::getTxtRes(statusBtnRes_), std::string());
}

void StageSubShow::showSpine(const std::string& res) {
    // Redrawing the same stage keeps the running skeleton; without this test each updateInfo would
    // build it again and restart its animation.
    if (res == spine) return;
    spine = res;
    if (armature) armature->removeFromParent();
    armature.reset();
    // A stage without a skeleton still clears the old one, and its name is remembered so that the
    // next real one counts as a change.
    if (res.empty()) return;
    armature = makeStageSpine(feature_, res, spineArea_);
    ++spineBuilds_;
}

void StageSubShow::checkStage() {
    const int64_t owned = model_.getOwnState();
    // The view jumps to the owned stage only when that stage has changed. A plain refresh leaves
    // the user on the stage being browsed.
    if (owned != own_stage) {
        own_stage = owned;
        // own_stage has been stored by now even if the view stays put, so the skill greying below
        // follows the new stage in a display-only panel too.
        if (owned <= max_state && isMe) {
            cur_state = std::max<int64_t>(1, owned);
            updateLRBtn();
        }
    }
    // Must come after own_stage is stored, because the grey state of each skill is worked out from
    // it.
    updateSkillItem();
    // All slots are emptied before the worn items go in, so a piece taken off since the last call
    // does not linger.
    for (const auto& cell : equipList)
        cell->update(nullptr);
    for (const auto& worn : model_.getEquip()) {
        const Value row = config::ItemTable::get(worn->bid);
        // An item without a config row has no type to match, so no slot shows it.
        if (row.isNil()) continue;
        const int64_t type = row["type"].toInt(-1);
        for (size_t i = 0; i < equipList.size(); ++i) {
            // The item goes to the first slot of its type; an item whose type has no slot is left
            // out.
            if (equipTypes[i] != type) continue;
            // The slot gets its own copy, so the cell does not share the object held in the
            // model's list.
            auto copy = common::GoodsVo::New();
            copy->assignFrom(*worn);
            equipList[i]->update(copy);
            const int64_t lev = model_.equipLevel(*copy);
            equipList[i]->setLabel(lev != 0 ? "Lv." + std::to_string(lev) : std::string());
            break;
        }
    }
    // Runs after the refill, since only then is it known which slots stayed empty. A selected slot
    // that lost its item drops its mark and, if it was the current one, is also forgotten by the
    // controller, so no empty cell remains the devour target's cell.
    for (const auto& cell : equipList) {
        common::GoodsItem* item = cell->getItem().get();
        if (!item->getSelected() || !cell->isEmpty()) continue;
        item->setSelected(false);
        if (item == equipCurSelected) {
            equipCurSelected = nullptr;
            ctrl_.setViewCell({});
        }
    }
}

// ---- the devour target

void StageSubShow::selectEquipHandler(common::GoodsItem* item) {
    // A slot that is already selected returns here, so the event is not fired twice for it.
    if (!item || item->getSelected()) return;
    // At most one slot carries the mark. equipCurSelected may be this same item, unmarked by a
    // change of tab, in which case there is nothing else to clear.
    if (equipCurSelected && equipCurSelected != item) equipCurSelected->setSelected(false);
    item->setSelected(true);
    equipCurSelected = item;
    // The controller holds the cell weakly. StageSubTabUI uses this handle to take the mark off
    // when another page opens.
    ctrl_.setViewCell(item->weak_from_this());
    // The target is set before the event goes out, so a listener that asks the model for it finds
    // the new one.
    model_.setEatVo(common::GoodsVo::ptrOf(item->getGoodsVo()));
    services::GlobalEvent::getInstance().Fire(feature_.events.SELECTE_EAT_EQUIP,
                                              {Value::object(item->getRootWnd())});
}

void StageSubShow::cellAutoSelect() {
    // With a target, the first filled slot holding the same bid is chosen; without one, the first
    // filled slot. If the target is no longer worn, nothing is selected.
    const common::GoodsVoPtr target = model_.getEatVoII();
    for (const auto& cell : equipList) {
        if (cell->isEmpty()) continue;
        if (target && cell->getData()->bid != target->bid) continue;
        selectEquipHandler(cell->getItem().get());
        return;
    }
}

// ---- skills

void StageSubShow::renderSkill() {
    // Pages, cells and the current page index start over together. Pages left in place would no
    // longer match skills_ or the dots.
    pageView_->removeAllPages();
    pages_.clear();
    skills_.clear();
    cur_page = 0;
    const int64_t career = common::GameData::getInstance().getRoleVo()["career"].toInt(1);
    const auto& list = model_.getSkillList();
    for (size_t i = 0; i < list.size(); ++i) {
        // A new page starts at each fifth skill. With seven skills, indices 0 to 4 fill page 0,
        // while 5 and 6 stand on page 1 at x 5 and 97.
        const size_t column = i % kSkillsPerPage;
        if (column == 0) {
            auto page = engine::Layout::create();
            page->setContentSize(pageView_->getContentSize());
            page->setName("page_" + std::to_string(pages_.size()));
            pageView_->addPage(page);
            pages_.push_back(page);
        }
        auto cell = common::CommonSkill::New(pages_.back());
        cell->setPosition({static_cast<double>(column) * kSkillStep + kSkillX, 45});
        cell->setData(list[i].skillId, career);
        // The stage kept here is the one that unlocks the skill; updateSkillItem compares it with
        // own_stage to grey the cell.
        skills_.push_back({list[i].skillId, list[i].stage, cell, false});
    }
    updateDian(cur_page, pageCount());
    // Comes last because it works on the cells just made: it greys the locked ones and puts in the
    // skills owned.
    updateSkillItem();
}

void StageSubShow::updateDian(int page, int count) {
    dots_->removeAllChildren();
    if (count <= 1) return;
    // Centres the row on the dots node. Three pages give -18, 0 and 18; two give -9 and 9.
    const double left = -kDotStep * (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        auto dot = common::createImage(
            dots_, common::PathTool::getCommonRes(page == i ? "guangdian" : "andian"),
            left + kDotStep * i, 0);
        dot->setName(page == i ? "dot_lit" : "dot");
    }
}

void StageSubShow::onPageTurned() {
    const int page = pageView_->getCurrentPageIndex();
    // The view can report the page already shown; the dots are rebuilt only for a real turn.
    if (page == cur_page) return;
    cur_page = page;
    updateDian(cur_page, pageCount());
}

void StageSubShow::updateSkillItem(std::optional<Value> skills) {
    // A caller may pass the skills it already has; without them the model's present ones are used.
    const Value owned = skills ? *skills : model_.getSkill();
    for (SkillCell& s : skills_) {
        // Greying and the growth count are renewed on each call, ahead of the comparison below,
        // because stage and growth can change while the skills stay the same.
        s.grey = own_stage < s.stage;
        if (s.cell && s.cell->getRootWnd()) common::setChildUnEnabled(s.grey, s.cell->getRootWnd());
    }
    growCount_->setString(std::to_string(model_.getGrow()));
    // Cells are loaded again only when the owned skills differ from the last set applied. vSkillD
    // is empty at first, so the first call always goes through.
    if (vSkillD && StageModel::isSkillSame(*vSkillD, owned)) return;
    vSkillD = owned;
    const int64_t career = common::GameData::getInstance().getRoleVo()["career"].toInt(1);
    // The skills form a table counted from 1, hence the loop from 1 up to and including size().
    for (int64_t i = 1; i <= owned.size(); ++i) {
        const int64_t bid = owned[i]["skill_bid"].toInt();
        const int64_t group = skillGroup(bid);
        for (SkillCell& s : skills_) {
            // An owned skill replaces the listed one of the same group in its cell. s.skillId
            // keeps the listed id, which still gives the group when a later id of that group
            // arrives.
            if (skillGroup(s.skillId) != group) continue;
            s.cell->setData(bid, career);
            break;
        }
    }
}

// ---- touches

void StageSubShow::onGrowReleased(engine::Vec2 at) {
    // The red point is marked as used before it is hidden, so the role window learns of it as well
    // as this panel.
    FeatureLinks::call("RoleCtrl.setCircleUsed", {Value(feature_.roleTab)});
    showCircle(false);
    ctrl_.showGrowTips(true, at, model_.getOwnState(), model_.getGrow());
}

void StageSubShow::changeChairStatus() {
    // Features with toggles switch on and off through toggleShow. The rest below can only be
    // switched on from here, and being on already ends in a message.
    if (feature_.show.toggles) {
        toggleShow();
        return;
    }
    if (FeatureLinks::call("SceneModel.isSwinStatus").truthy()) {
        common::message(std::string(feature_.show.swinRefusal));
        return;
    }
    if (model_.isOn()) {
        common::message(std::string(feature_.show.alreadyOn));
        return;
    }
    // Nothing on the button changes here; the request is sent and the panel waits for the model to
    // change.
    if (!model_.isUseEnable(true)) return;
    ctrl_.sendShow(1);
}

}  // namespace game

namespace game {

// The show/hide toggle: one request and one turn of the button at a time.
void StageSubShow::toggleShow() {
    // Set before any check so that a second touch is ignored. Each path that sends nothing must
    // clear it again, or the button would stay dead; after a request the end of the turn clears
    // it.
    if (isBtnRideAction_) return;
    isBtnRideAction_ = true;
    if (FeatureLinks::call("SceneModel.isSwinStatus").truthy()) {
        common::message(std::string(feature_.show.swinRefusal));
        isBtnRideAction_ = false;
        return;
    }
    // Switching off needs no isUseEnable check; only switching on does.
    if (model_.isOn()) {
        ctrl_.sendShow(0);
    } else if (!model_.isUseEnable(true)) {
        isBtnRideAction_ = false;
        return;
    } else {
        ctrl_.sendShow(1);
    }
    // Flipped without waiting for an answer, so the turn has the new picture's name ready. A
    // refusal puts it right through the hook set in build.
    statusBtnRes_ = statusBtnRes_ == "show" ? "hide" : "show";
    engine::Widget* root = statusBtn->getRoot();
    const std::weak_ptr<StageSubShow> weak =
        std::static_pointer_cast<StageSubShow>(shared_from_this());
    // The touch listener has set the scale back to 1 before this runs, so the pressed scale is not
    // carried into the turn. The height keeps this value throughout.
    const double scaleY = root->getScaleY();
    // The width shrinks from 1 to 0.2, the picture is swapped at its thinnest, where the change
    // shows least, and the width grows back to 1. The callbacks hold the panel weakly because it
    // may be gone before the turn ends.
    auto turn = engine::Sequence::create({engine::ScaleTo::create(kToggleHalf, kToggleThin, scaleY),
                                          engine::CallFunc::create([weak] {
                                              const auto panel = weak.lock();
                                              if (!panel || !panel->statusBtn) return;
                                              panel->loadStatusImage();
                                          }),
                                          engine::ScaleTo::create(kToggleHalf, 1, scaleY),
                                          engine::CallFunc::create([weak] {
                                              if (const auto panel = weak.lock())
                                                  panel->isBtnRideAction_ = false;
                                          })});
    turn->setTag(kToggleTag);
    // An earlier turn is stopped first, so two turns never pull at the same scale.
    root->stopActionByTag(kToggleTag);
    root->runAction(turn);
}

}  // namespace game
