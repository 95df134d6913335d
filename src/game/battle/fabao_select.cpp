/*
 * Offers the player's worn fabaos as battle skills: a draggable button with a lingli bar on the
 * battle screen, and the window it opens to pick one. activeFabaoSkills supplies the list twice,
 * once when a tap decides whether the window has anything to show and again when the window loads.
 * loadCallBack builds the rows and the blank right-hand nodes, showSelect then finds those nodes
 * by name and fills them, and onUse hands the chosen skill id to Battle. Touch and event callbacks
 * hold weak references, so they do nothing once their button, row or window is gone.
 */
#include "game/battle/fabao_select.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_skill.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/scroll_vertical_view.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/director.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/battle/battle.h"
#include "game/battle/battle_helpers.h"
#include "game/battle/battle_view.h"
#include "game/game_events.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

// Shared by the button's bar and the window's two rows of marks, so a change here rescales them
// together.
constexpr int64_t kLingliSteps = 8;
constexpr double kDragAfter = 0.3;  // seconds of the engine clock before a touch drags
constexpr engine::Vec2 kDefaultPos{800, 130};
constexpr int64_t kRoleTabWeapon = 44000;  // the fabao item the role window opens on

Value weaponData(const char* op, std::vector<Value> args = {}) {
    return FeatureLinks::call(std::string("RoleWeaponData.") + op, args);
}

using battle_helpers::skillRow;

int64_t highestStage() {
    return base::Config::get("FabaoConstant")[2]["value"].toInt(0);
}

double now() {
    return engine::Director::getInstance().getTime();
}

}  // namespace

// Walks the worn list from 1, as Value tables count from 1. Cooldowns are read from Battle's
// cooldown_info at the time of the call, so the returned entries are a snapshot that does not
// count down by itself.
std::vector<FabaoEntry> activeFabaoSkills() {
    std::vector<FabaoEntry> out;
    const Value worn = weaponData("getClotheWeapons");
    const Value& info = Battle::getInstance().cooldown_info;
    const Value& cooldown = info["cooldown"];
    const int64_t round = info["round"].toInt(0);
    for (int64_t i = 1; i <= worn.size(); ++i) {
        const Value skill = weaponData("getLevelSkillByVo", {worn[i]});
        // A fabao whose level gives no skill, or whose skill has no config row, is left out of the
        // list.
        if (!skill.isNumber() || skillRow(skill.toInt()).isNil()) continue;
        const Value row = skillRow(skill.toInt());
        if (row["type"].toInt(0) != 2) continue;
        // The defaults mean ready: 0 rounds left and a full sweep of 360, which FaBaoItem turns
        // into a shade of 0 percent. They stay when no cooldown entry names this skill.
        FabaoEntry entry{worn[i], skill.toInt(), 0, 360};
        for (int64_t k = 1; k <= cooldown.size(); ++k) {
            // A cooldown entry without a bid reads as -1 and so does not match a real skill id.
            // The loop runs on after a match, so with two entries for one skill the later one
            // counts.
            if (cooldown[k]["bid"].toInt(-1) != entry.skill_id) continue;
            const auto [left, sweep] = skillCooldown(cooldown[k], round, row);
            entry.remaining = left;
            entry.sweep = sweep;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// ---- the button on the battle screen

FabaoSetter createFabaoButton(BattleView& view) {
    auto layout = engine::Layout::create();
    layout->setContentSize(160, 64);
    layout->setAnchorPoint(0.5, 0.5);
    layout->setTouchEnabled(true);
    // The drag handler below writes fabao_last_pos, so a button built again for the view returns
    // to where it was dropped.
    layout->setPosition(view.fabao_last_pos.value_or(kDefaultPos));
    layout->setName("fabao_btn");
    view.addChild(layout, BATTLE_VIEW_TOP);

    common::createSprite(PathTool::getBattleRes("fabao"), 20, 32, layout)->setName("fabao");
    auto glow = common::createEffectSpine("E67243", {96, 32});
    layout->addChild(glow);
    auto head = common::createEffectSpine("E67244", {50, 32});
    head->setName("bar_head");
    layout->addChild(head, 2);
    auto cover = common::createScale9Sprite(PathTool::getBattleRes("partner_bar_bg8"), 141, 32);
    // Anchoring at the right edge keeps x 141 fixed, so narrowing the cover reveals the bar from
    // left to right.
    cover->setAnchorPoint(1, 0.5);
    cover->setName("bar_cover");
    layout->addChild(cover, 1);
    auto count = common::createLabel2(18, 5, 6, 96, 32, "0", layout, 2);
    count->setAnchorPoint({0.5, 0.5});
    count->setName("lingli");
    auto icon = common::createSprite("", 140, 40, layout, {}, {}, 3);
    icon->setScale(0.4);
    // Icon and mark start hidden and appear through the setter, once it gets a skill id together
    // with a true show.
    icon->setVisible(false);
    icon->setName("skill_icon");
    auto mark = common::createEffectSpine("E60500", {140, 40});
    mark->setScale(0.4);
    mark->setVisible(false);
    mark->setName("skill_mark");
    layout->addChild(mark, 4);

    struct Drag {
        double began = 0;
        bool dragging = false;
    };
    // The touch events of one press share this state; the shared_ptr keeps it alive as long as the
    // listener and lets copies of the listener see the same press.
    auto drag = std::make_shared<Drag>();
    std::weak_ptr<engine::Layout> weak = layout;
    // The raw pointer is used only after weakView has been found live in the same call, so it
    // needs no ownership of the view.
    BattleView* owner = &view;
    std::weak_ptr<engine::Node> weakView = view.shared_from_this();
    layout->addTouchEventListener([weak, drag, owner, weakView](engine::Widget*,
                                                                engine::Widget::TouchEventType t) {
        auto self = weak.lock();
        if (!engine::isLive(self) || !engine::isLive(weakView.lock())) return;
        using T = engine::Widget::TouchEventType;
        if (t == T::BEGAN) {
            drag->began = now();
            drag->dragging = false;
            return;
        }
        if (t == T::MOVED) {
            // Moves in the first 0.3 s are ignored, so a slightly shaky tap still opens the
            // picker. Once dragging has begun the time is no longer looked at.
            if (!drag->dragging && now() - drag->began <= kDragAfter) return;
            drag->dragging = true;
            const engine::Vec2 p = self->getTouchMovePosition();
            // Keeps the button inside a fixed area of the screen: a touch at (1200, 50) places it
            // at (1000, 100).
            const engine::Vec2 to{std::clamp(p.x, 600.0, 1000.0), std::clamp(p.y, 100.0, 300.0)};
            self->setPosition(to);
            owner->fabao_last_pos = to;
            return;
        }
        // The event that ends a drag is used up here; without this, letting go of the button would
        // also open the picker.
        if (drag->dragging) {
            drag->dragging = false;
            return;
        }
        // A cancelled touch that was no drag opens nothing.
        if (t != T::ENDED) return;
        // With no active skill the picker would be empty, so the player is asked whether to open
        // the role window at its weapon tab instead.
        if (activeFabaoSkills().empty()) {
            common::CommonAlert::showLeftApply(
                "你还没有主动法宝技能，是否去获得主动技能法宝？", std::string("取消"),
                [](common::CommonAlert&) {
                    FeatureLinks::call("RoleCtrl.openRoleHeroPanel",
                                       {Value("weapon"), Value(kRoleTabWeapon)});
                },
                std::string("确定"));
            return;
        }
        // The view owns the picker through this shared_ptr; the window's own callbacks keep weak
        // references and would not hold it alive.
        owner->fabao_picker = FabaoSelect::New();
        Battle::getInstance().setAuto(false);
        owner->fabao_picker->open();
    });

    // The setter may outlive the button. It holds the child nodes strongly but touches them only
    // while the layout is live.
    return [weak, head, cover, count, icon, mark](int64_t lingli, std::optional<bool> show,
                                                  std::optional<int64_t> skillId) {
        if (!engine::isLive(weak.lock())) return;
        // An absent skill id leaves icon and mark as they are, while an id of 0 still enters here.
        // With an id but no show, both are hidden.
        if (skillId) {
            const bool on = show.value_or(false);
            // The texture is looked up only when the icon will be visible, so hiding it with id 0
            // needs no skill row.
            if (on) icon->setTexture(PathTool::getSkillRes(skillRow(*skillId)["icon"].toText("")));
            icon->setVisible(on);
            mark->setVisible(on);
        }
        count->setString(std::to_string(lingli));
        cover->setVisible(lingli < kLingliSteps);
        // The cover shrinks as lingli grows: at 0 it is 90 * 8 / 8 + 9 = 99 wide, at 4 it is 54,
        // and from 8 on it is hidden.
        if (lingli < kLingliSteps)
            cover->setContentSize(
                90.0 * static_cast<double>(kLingliSteps - lingli) / kLingliSteps + 9, 22);
        // The head marks the front of the filled part: x is 50 at 0, 96 at 4 and 142 at 8. Above 8
        // it is hidden, so it does not run past the bar.
        head->setVisible(lingli <= kLingliSteps);
        head->setPositionX(50 + static_cast<double>(lingli) / kLingliSteps * 92);
    };
}

// ---- a row

std::shared_ptr<FaBaoItem> FaBaoItem::New(const engine::NodePtr& parent, int64_t skillId,
                                          double sweep, int64_t remaining, int64_t) {
    auto item = std::make_shared<FaBaoItem>();
    item->skill_id = skillId;
    item->root = engine::Layout::create();
    item->root->setContentSize(266, 99);
    item->root->setTouchEnabled(true);
    // Lets touches pass on to the scroll view beneath, so the list can still be dragged with the
    // finger on a row.
    item->root->setSwallowTouches(false);
    item->root->setName("row" + std::to_string(skillId));
    // Without a live parent the row is still built and returned, just not attached.
    if (engine::isLive(parent)) parent->addChild(item->root);
    auto bg = common::createScale9Sprite(PathTool::getBgRes("bg_16"), 133, 49.5);
    bg->setContentSize(266, 99);
    item->root->addChild(bg);
    item->select_frame =
        common::createSprite(PathTool::getBgRes("cell_select2"), 133, 49.5, item->root, {}, {}, 5);
    item->select_frame->setVisible(false);
    item->select_frame->setName("select");

    auto skill = common::CommonSkill::New(item->root);
    skill->setData(skillId, 0);
    skill->setAnchorPoint({0.5, 0.5});  // placed by its centre
    skill->setPosition({55, 49.5});
    const Value row = skillRow(skillId);
    common::createLabel2(20, 309, {}, 110, 60, row["name"].toText(""), item->root)->setName("name");
    common::createLabel2(18, 306, {}, 110, 25, row["attr_desc2"].toText(""), item->root);

    auto shadeSprite = engine::Sprite::create(PathTool::getBattleRes("zd_jineng_di_black"));
    item->shade = engine::ProgressTimer::create(shadeSprite);
    item->shade->setReverseDirection(true);
    // The sweep is the part already recovered, in degrees, and the shade covers the rest: 360
    // gives 0 percent, 90 gives 75 and 0 gives 100.
    item->shade->setPercentage((1 - sweep / 360) * 100);
    item->shade->setPosition(55, 49.5);
    item->shade->setName("shade");
    item->root->addChild(item->shade, 3);
    item->cd_label =
        common::createLabel2(40, {}, 6, 55, 49.5, std::to_string(remaining), item->root, 2);
    item->cd_label->setAnchorPoint({0.5, 0.5});
    item->cd_label->setVisible(remaining != 0);
    item->cd_label->setName("cd");
    // Lifts the number above the shade, which was added at 3 and would otherwise darken it.
    item->root->reorderChild(item->cd_label, 4);

    // The row owns root and root owns this listener, so a strong capture would form a cycle and
    // the row would not be freed.
    std::weak_ptr<FaBaoItem> weak = item;
    item->root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        auto self = weak.lock();
        if (t == engine::Widget::TouchEventType::ENDED && self && self->callback_)
            self->callback_(*self);
    });
    return item;
}

void FaBaoItem::setPosition(engine::Vec2 point) {
    if (engine::isLive(root)) root->setPosition(point);
}

void FaBaoItem::setSelect(bool flag) {
    selected_ = flag;
    if (engine::isLive(select_frame)) select_frame->setVisible(flag);
}

// ---- a skill cell

std::shared_ptr<FabaoSkillCell> FabaoSkillCell::New(const Value& data, int64_t state,
                                                    const engine::NodePtr& parent,
                                                    engine::Vec2 position,
                                                    const std::string& kind) {
    // Builds the cell from whatever data holds; an empty table is fine and gives quality 1, no
    // icon and an empty name. The window relies on this to create blank cells that showSelect
    // fills later.
    auto cell = std::make_shared<FabaoSkillCell>();
    cell->state = state;
    cell->skill_type = kind;
    int64_t quality = data["lev"].toInt(1);
    // A positive level is moved up by two and capped at 5: level 1 gives quality 3, level 2 gives
    // 4, and level 3 or more gives 5.
    if (data["lev"].toInt(0) > 0) quality = std::min<int64_t>(data["lev"].toInt(0) + 2, 5);
    cell->root = engine::Node::create();
    cell->root->setContentSize(68, 68);
    cell->root->setPosition(position);
    if (engine::isLive(parent)) parent->addChild(cell->root);
    cell->bgImage = common::createSprite(
        PathTool::getCommonRes("partner_skill_bg" + std::to_string(quality)), 34, 34, cell->root);
    cell->bgImage->setName("bg");
    cell->icon = common::createSprite(data["icon"].isText() ? data["icon"].toText() : "", 34, 34,
                                      cell->root, {}, {}, 1);
    cell->icon->setScale(0.6);
    cell->icon->setName("icon");
    cell->label = common::createLabel(18, config::ConfigColor::quality4BColor(quality), {}, 34, -12,
                                      data["name"].toText(""), cell->root, 2, {0.5, 0.5});
    cell->label->setName("label");
    return cell;
}

// ---- the picker window

std::shared_ptr<FabaoSelect> FabaoSelect::New() {
    // The window has to be owned by a shared_ptr, because loadCallBack takes weak_from_this for
    // its callbacks.
    return std::make_shared<FabaoSelect>();
}

FabaoSelect::FabaoSelect() {
    bgReSize = engine::Size{kWidth, kHeight};
    title_assets = PathTool::getTxtRes("fabao_title");
    panel_tag = "fabao";
}

FabaoSelect::~FabaoSelect() {
    unbind();
}

// Runs both on closing and on destruction. Zeroing the handles makes the second run a no-op, and
// the destructor covers a window dropped without being closed.
void FabaoSelect::unbind() {
    auto& events = services::GlobalEvent::getInstance();
    if (exit_evt_ != 0) events.UnBind(exit_evt_);
    if (select_evt_ != 0) events.UnBind(select_evt_);
    exit_evt_ = select_evt_ = 0;
}

// With a highest stage of 3, stage 2 opens cells 1 and 2, while stage 3 opens all four. The
// equality test is what opens a cell whose number lies above the highest stage.
bool FabaoSelect::isCellUnlocked(int64_t i, int64_t stage, int64_t highest) {
    return stage == highest || i <= stage;
}

// Runs in a fixed order: bind the closing events, build the rows, build the named nodes on the
// right, then preselect. showSelect returns at once while right is unset, so the preselection has
// to come last.
void FabaoSelect::loadCallBack() {
    auto& events = services::GlobalEvent::getInstance();
    const std::weak_ptr<FabaoSelect> weak = weak_from_this();
    const auto closer = [weak](const services::EventArgs&) {
        if (auto self = weak.lock()) self->close();
    };
    exit_evt_ = events.Bind(SceneEvent::EXIT_FIGHT, closer);
    select_evt_ = events.Bind(EventId::BATTLE_SELECT_SKILL, closer);

    const engine::LayoutPtr& panel = getPanelContainer();
    if (!engine::isLive(panel)) return;
    entries = activeFabaoSkills();
    auto scroll = common::createScrollView(280, 450, 20, 30, panel);
    scroll->setName("list");
    // The content is at least as tall as the 450 view, so a short list still hangs from the top.
    // Two rows keep 450 and five rows need 525.
    const double inner = std::max(450.0, kRowGap * static_cast<double>(entries.size()));
    scroll->setInnerContainerSize(engine::Size{280, inner});
    for (size_t i = 0; i < entries.size(); ++i) {
        const FabaoEntry& e = entries[i];
        auto row = FaBaoItem::New(scroll, e.skill_id, e.sweep, e.remaining,
                                  skillRow(e.skill_id)["cd"].toInt(0));
        // Counts y down from the top of the content: with five rows the first sits at 525 - 105 =
        // 420 and the fifth at 0.
        row->setPosition({0, inner - kRowGap * static_cast<double>(i + 1)});
        // The captured index serves both rows and entries, which are filled in the same order and
        // must stay parallel.
        row->setCallBack([weak, i](FaBaoItem&) {
            if (auto self = weak.lock()) self->showSelect(i);
        });
        rows.push_back(row);
    }
    scroll->jumpToTop();

    right = engine::Node::create();
    right->setPosition(320, 0);
    right->setName("right");
    panel->addChild(right);
    common::createLabel2(22, 309, {}, 20, 450, "", right)->setName("fabao_name");
    common::createLabel2(20, 302, {}, 20, 415, "等级:", right)->setName("fabao_lev");
    common::createLabel2(20, 309, {}, 110, 360, "", right)->setName("skill_name");
    common::createSprite("", 60, 360, right)->setName("skill_icon");
    common::createLabel2(20, 302, {}, 20, 300, "附加效果:", right);
    auto desc = common::createRichLabel(18, 302, {0, 1}, {20, 290}, 0, 0, 440);
    desc->setName("skill_desc");
    right->addChild(desc);
    for (int i = 1; i <= 3; ++i) {
        common::createSprite(PathTool::getCommonRes("common_star2"), 300 + 30.0 * i, 450, right)
            ->setName("star" + std::to_string(i));
    }
    for (int i = 1; i <= 4; ++i) {
        // Starts as a blank cell; the four stand at x 20, 130, 240 and 350.
        auto cell = FabaoSkillCell::New(Value::table(), 0, right, {20 + 110.0 * (i - 1), 150},
                                        "weapon_jie_skill");
        cell->root->setScale(0.8);
        cell->root->setName("cell" + std::to_string(i));
        cells.push_back(cell);
    }
    common::createLabel2(20, 302, {}, 20, 95, "消耗灵力：", right);
    common::createLabel2(20, 302, {}, 20, 60, "当前灵力：", right);
    const int64_t lingli = std::min<int64_t>(Battle::getInstance().lingli, kLingliSteps);
    // Two rows of marks share the same x positions. The cost marks all carry the effect and are
    // shown or hidden per skill by showSelect; the current marks stay visible and carry the effect
    // only up to the lingli held when the window loaded.
    for (int64_t i = 1; i <= kLingliSteps; ++i) {
        const double x = 130 + 28.0 * static_cast<double>(i - 1);
        auto cost = common::createSprite(PathTool::getCommonRes("gouxuan1"), x, 95, right);
        cost->setName("cost" + std::to_string(i));
        cost->addChild(common::createEffectSpine("E62942"));
        cost->setVisible(false);
        auto cur = common::createSprite(PathTool::getCommonRes("gouxuan1"), x, 60, right);
        cur->setName("cur" + std::to_string(i));
        if (i <= lingli) cur->addChild(common::createEffectSpine("E62942"));
        cur->setVisible(true);
    }
    auto use = common::CustomButton::New(right, PathTool::getBtnRes("btn31"));
    use->setBtnLabel("使用");
    use->setPosition(400, 40);
    use->getRoot()->setName("use");
    use->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onUse();
    });

    // Preselects the first skill that is off cooldown, or the first entry when all are cooling
    // down. With no entries nothing is selected, and onUse then asks for a choice.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].remaining == 0) {
            showSelect(i);
            return;
        }
    }
    if (!entries.empty()) showSelect(0);
}

void FabaoSelect::closeCallBack() {
    unbind();
}

// Moves the selection to one entry and refills the right side. It can run any number of times,
// since it reuses the nodes built by loadCallBack.
void FabaoSelect::showSelect(size_t index) {
    if (index >= entries.size() || !engine::isLive(right)) return;
    const FabaoEntry& e = entries[index];
    const Value item = config::ItemTable::get(e.fabao["bid"].toInt(0));
    const Value skill = skillRow(e.skill_id);
    // Checked before anything changes, so an entry lacking its item or skill row leaves the
    // previous selection and its details in place.
    if (!item.isTable() || !skill.isTable()) return;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->setSelect(i == index);
    selected = index;

    // The names must match those set in loadCallBack; a node that is not found, or is of another
    // type, is skipped silently.
    const auto label = [this](const char* name) {
        return std::dynamic_pointer_cast<base::SizedLabel>(right->getChildByName(name));
    };
    if (auto l = label("fabao_name")) l->setString(item["name"].toText(""));
    if (auto l = label("fabao_lev")) l->setString("等级:" + e.fabao["level"].toText("0"));
    if (auto l = label("skill_name")) l->setString(skill["name"].toText(""));
    if (auto s = std::dynamic_pointer_cast<engine::Sprite>(right->getChildByName("skill_icon")))
        s->setTexture(PathTool::getSkillRes(skill["icon"].toText("")));
    if (auto d =
            std::dynamic_pointer_cast<common::RichLabel>(right->getChildByName("skill_desc"))) {
        const Value converted = FeatureLinks::call(
            "SkillUtil.analyzeDesc", {skill["desc"], Value(302), Value(), Value(164)});
        // Falls back to the raw description when the conversion gives no text.
        d->setString(converted.isText() ? converted.toText() : skill["desc"].toText(""));
    }
    const int64_t stage = e.fabao["stage"].toInt(0);
    for (int i = 1; i <= 3; ++i) {
        if (auto star = std::dynamic_pointer_cast<engine::Sprite>(
                right->getChildByName("star" + std::to_string(i))))
            star->setTexture(PathTool::getCommonRes(
                i <= std::min<int64_t>(stage, 3) ? "common_star1" : "common_star2"));
    }
    // A missing, zero or negative cost counts as 1 and anything above 8 as 8, so between one and
    // eight marks light up.
    const int64_t cost = std::clamp<int64_t>(
        skill["cost_anger"].toInt(0) > 0 ? skill["cost_anger"].toInt(0) : 1, 1, kLingliSteps);
    for (int64_t i = 1; i <= kLingliSteps; ++i) {
        if (auto slot = right->getChildByName("cost" + std::to_string(i)))
            slot->setVisible(i <= cost);
    }
    const int64_t highest = highestStage();
    for (int64_t i = 1; i <= static_cast<int64_t>(cells.size()); ++i) {
        FabaoSkillCell& cell = *cells[i - 1];
        const bool unlocked = isCellUnlocked(i, stage, highest);
        cell.root->setName("cell" + std::to_string(i) + (unlocked ? "" : "_locked"));
        if (!unlocked) {
            cell.bgImage->setTexture(PathTool::getCommonRes("partner_skill_bg1"));
            cell.icon->setTexture(PathTool::getCommonRes("arena_lock"));
            cell.label->setString("");
            // The text node is created on the first need and found by name afterwards. The locked
            // and unlocked branches share it, so switching between fabaos replaces the text
            // instead of stacking labels.
            auto text =
                std::dynamic_pointer_cast<common::RichLabel>(cell.root->getChildByName("text"));
            if (!text) {
                text = common::createRichLabel(16, 302, {0.5, 1}, {34, -4}, 0, 0, 120);
                text->setName("text");
                cell.root->addChild(text);
            }
            // The stage named is capped at the highest one: with a highest stage of 3, cell 4 asks
            // for stage 3, which is when isCellUnlocked opens it.
            text->setString(common::StringFormat(
                "进阶至<div fontcolor={0}>{1}</div>阶解锁",
                {Value(common::tranformC3bTostr(310)), Value(std::min<int64_t>(i, highest))}));
            continue;
        }
        Value record;
        // The first three cells take two lookups: the fabao's effect number i, then the record for
        // its bid and that effect's yinyang. The fourth gets its record in one call.
        if (i <= 3) {
            const Value effect = weaponData("getEffectByWeaponVo", {e.fabao, Value(i)});
            if (effect.isTable())
                record = weaponData("getSingleEffectPower", {e.fabao["bid"], effect["yinyang"]});
        } else {
            record = weaponData("getSiXiangSkillBid", {e.fabao});
        }
        if (!record.isTable()) continue;  // keeps what it showed
        cell.icon->setTexture(PathTool::imagePath("role", record["pic_id"].toText("")));
        cell.label->setString("");
        auto text = std::dynamic_pointer_cast<common::RichLabel>(cell.root->getChildByName("text"));
        if (!text) {
            text = common::createRichLabel(16, 302, {0.5, 1}, {34, -4}, 0, 0, 120);
            text->setName("text");
            cell.root->addChild(text);
        }
        text->setString(record["desc"].toText(""));
    }
}

// The checks run in order and the first that fails shows its message and stops: no selection, a
// skill already chosen, then a cooldown. The cooldown is the one read when the window loaded.
void FabaoSelect::onUse() {
    Battle& battle = Battle::getInstance();
    if (!selected || *selected >= entries.size()) {
        common::message(std::string("请选择技能"));
        return;
    }
    if (battle.isSelectSkill()) {
        common::message(std::string("一回合只能使用1个技能"));
        return;
    }
    if (entries[*selected].remaining != 0) {
        common::message(std::string("该技能还在冷却中，无法选择该技能"));
        return;
    }
    // Outside a fight the press does nothing. The window is not closed here; the
    // BATTLE_SELECT_SKILL event bound in loadCallBack does that.
    if (battle.inFight()) battle.selectFabaoSkill(entries[*selected].skill_id);
}

}  // namespace game
