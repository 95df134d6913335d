/*
 * Fills the promotion page from a promotion record and the config tables. New builds the tree and
 * build() resolves the node names into members once; each setData then looks up the grade's row
 * and hands it to the helpers for the reward panels, the cards and the fight area. Nodes added to
 * a card are remembered in `cards`, so the next refresh can remove them before adding new ones.
 * Card locks, the trophy colour and the button also depend on the controller's state at that
 * moment, so a change there shows only after another setData.
 */
#include "game/arena/upgrade_view.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "base/lazy_loader.h"
#include "common/base_role.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text.h"
#include "game/arena/trophy_arena_ctrl.h"

namespace game {

using common::PathTool;
using engine::NodePtr;
using engine::Value;

namespace {

constexpr const char* kTopNote = "您已经达到最高段位";
constexpr const char* kGoal = "依次击败以上3人可进阶到";
// The row of "Mon" used when a guardian's id has no row of its own.
constexpr int64_t kFallbackMonster = 10000;
// Must match the width of right_layout in upgrade_cs; half of it centres the top-grade note.
constexpr double kRightWidth = 730;
constexpr double kNoteY = 70;
const engine::Vec2 kRisePos{500, 280};
const engine::Vec2 kModelPos{121, 78};

// A child by a path of names from `from`; null as soon as one is missing.
NodePtr findUpgradeView(const NodePtr& from, std::initializer_list<const char*> path) {
    NodePtr node = from;
    for (const char* name : path) {
        if (!node) return nullptr;
        node = node->getChildByName(name);
    }
    return node;
}

// Gives null both for a missing node and for one of another type, so callers need a single check.
template <class T>
std::shared_ptr<T> findAs(const NodePtr& from, std::initializer_list<const char*> path) {
    return std::dynamic_pointer_cast<T>(findUpgradeView(from, path));
}

void setTextUpgradeView(const std::shared_ptr<engine::Text>& t, const std::string& s) {
    if (t) t->setString(s);
}

// A value that is not a number becomes empty text, not "0".
std::string numberText(const Value& v) {
    return v.isNumber() ? std::to_string(v.toInt()) : std::string();
}

// The rows are indexed by grade, and setData takes the table's size as the highest grade.
Value riseTable() {
    return base::Config::get("TrophyArenaRise");
}

// Accepts an empty slot. Clearing the pointer as well keeps the card from holding on to a node
// that has left the tree.
void removeAdded(NodePtr& node) {
    if (node) common::doRemoveFromParent(node);
    node.reset();
}

// The caller must store the result in one of the card's slots, or the next refresh cannot remove
// it.
NodePtr overlay(const NodePtr& card, const std::string& path, double w, double h, int z,
                const char* name) {
    auto s = common::createScale9Sprite(path, UpgradeView::kCardCentreX, UpgradeView::kCardCentreY);
    s->setContentSize(w, h);
    s->setName(name);
    card->addChild(s, z);
    return s;
}

}  // namespace

UpgradeView::UpgradeView() = default;

std::shared_ptr<UpgradeView> UpgradeView::New(const NodePtr& parent, std::optional<double> x,
                                              std::optional<double> y) {
    auto self = std::make_shared<UpgradeView>();
    self->build();
    // Needs the root that build() makes and a `self` already owned by a shared_ptr, which is why
    // this is not done in the constructor.
    common::keepAliveWith(self->root, self);
    if (parent) parent->addChild(self->root);
    if (x && y) self->root->setPosition(*x, *y);
    return self;
}

std::string UpgradeView::badgeName(int64_t grade) {
    // Keeps three digits for grades 0 to 99.
    return (grade < 10 ? "HZ00" : "HZ0") + std::to_string(grade);
}

void UpgradeView::build() {
    view = upgrade_cs::create();
    root = view.root;
    const NodePtr page = findUpgradeView(root, {"container_bg_layout"});
    const auto panel = [&page](const char* name, const std::string& suffix) {
        Panel p;
        p.layout = findUpgradeView(page, {"reward_layout", name});
        const std::string down = "down_sp" + suffix;
        // Captures p by reference and searches from p.layout, so the layout must be found before
        // the first call.
        const auto text = [&](const std::string& n) {
            return findAs<engine::Text>(p.layout, {down.c_str(), n.c_str()});
        };
        p.grade = text("grade_txt" + suffix);
        p.exp = text("exp_val_txt" + suffix);
        p.coin = text("coin_val_txt" + suffix);
        const std::string light = "icon_light" + suffix;
        const std::string icon = "icon" + suffix;
        p.icon = findAs<engine::Widget>(p.layout, {light.c_str(), icon.c_str()});
        return p;
    };
    current_ = panel("current_reward_layout", "");
    next_ = panel("current_reward_layout_0", "_0");
    rightLayout_ = findUpgradeView(page, {"right_layout"});
    const NodePtr fight = findUpgradeView(rightLayout_, {"fight_layout"});
    desc1_ = findAs<engine::Text>(fight, {"desc1"});
    desc2_ = findAs<engine::Text>(fight, {"desc2"});
    cupVal_ = findAs<engine::Text>(fight, {"cup_val"});
    cupImage_ = findUpgradeView(fight, {"Image_29"});
    fightBtn_ = findAs<engine::Button>(fight, {"fight_btn"});
    const NodePtr enemies = findUpgradeView(rightLayout_, {"enemy_layout"});
    // Node names count from 1 and the arrays from 0: "enemy1" goes to cards[0]. A node that is not
    // found stays null, and the fill methods skip it.
    for (int k = 1; k <= kCards; ++k) {
        const std::string n = std::to_string(k);
        const std::string card = "enemy" + n, base = "enemy_base" + n, name = "enemy_name" + n,
                          power = "zhanli" + n;
        cards[k - 1].node = findUpgradeView(enemies, {card.c_str()});
        names_[k - 1] = findAs<engine::Text>(cards[k - 1].node, {base.c_str(), name.c_str()});
        powers_[k - 1] = findAs<engine::Text>(cards[k - 1].node, {power.c_str()});
    }
}

void UpgradeView::setData(const TrophyRiseInfoPtr& record) {
    if (!record) return;
    const int64_t lev = record->lev;
    const int64_t num = record->num;
    // Runs before the row lookup, so the effect plays even when the new grade has no row.
    if (record->code == 1 && num == 0) playRise(lev);

    const Value table = riseTable();
    const int64_t n = table.isTable() ? table.size() : 0;
    // Without a row, fillPanel and fillFight return early and leave their earlier contents on the
    // page.
    const Value row = table.isTable() ? table[lev] : Value();
    if (!row.isTable())
        engine::logWarning("UpgradeView: grade %lld has no row", static_cast<long long>(lev));
    // With 20 rows, grade 19 still shows row 20 as next, while grade 20 is the top. A missing
    // table gives n = 0, so grades from 0 up count as top and lev + 1 is not looked up.
    const bool top = lev >= n;

    fillPanel(current_, row, lev);
    if (next_.layout) next_.layout->setVisible(!top);
    if (!top) fillPanel(next_, table[lev + 1], lev + 1);

    // The helpTxt check keeps repeated refreshes at the top grade from stacking notes. A later
    // record below the top removes the note again.
    if (top && !helpTxt && rightLayout_) {
        helpTxt = common::createLabel(22, engine::Color4B{0, 255, 0}, {}, kRightWidth / 2, kNoteY,
                                      std::string(kTopNote), rightLayout_, 2, {0.5, 0});
        helpTxt->setAlignment(engine::TextHAlignment::CENTER);
        helpTxt->setName("top_note");
    } else if (!top && helpTxt) {
        common::doRemoveFromParent(helpTxt);
        helpTxt.reset();
    }
    for (const NodePtr& node :
         {NodePtr(desc1_), NodePtr(desc2_), NodePtr(cupVal_), cupImage_, NodePtr(fightBtn_)}) {
        if (node) node->setVisible(!top);
    }

    fillCards(row, num, top);
    // The clamp keeps the index on an existing row: with n = 20, grade 20 reads row 20 instead of
    // 21. The resulting text is hidden at the top grade anyway.
    const Value goal = n > 0 ? table[std::min(lev + 1, n)] : Value();
    setTextUpgradeView(desc1_, kGoal + goal["name"].toText(""));
    fillFight(row);
}

void UpgradeView::playRise(int64_t lev) {
    const PathTool::SpineFiles files = PathTool::getSpineByName("E60407");
    const engine::SkeletonAnimationPtr effect =
        common::spSkeletonAnimationCreate(files.json, files.atlas);
    effect->setName("rise_effect");
    effect->setPosition(kRisePos.x, kRisePos.y);
    root->addChild(effect);
    // The badge is a child of the effect, so it moves and disappears with it. It starts at a tenth
    // of its size and grows to full size in 0.3 seconds.
    auto badge = common::createSprite(PathTool::getArenaRes(badgeName(lev)), 0, 0, effect);
    badge->setScale(0.1);
    badge->setName("badge");
    badge->runAction(engine::ScaleTo::create(0.3, 1));
    // The effect stores this listener, so a strong pointer inside it would make the effect keep
    // itself alive. The lock in the callback holds the node until its removal is done.
    const engine::NodeWeak weak = effect;
    effect->setCompleteListener([weak](const auto&...) {
        const NodePtr node = weak.lock();
        if (!node) return;
        node->removeAllChildren();
        common::doRemoveFromParent(node);
    });
    // Started last, with the listener already in place, and without looping, so that the effect
    // ends and is taken away.
    effect->setAnimation(0, "E60407", false);
}

void UpgradeView::fillPanel(Panel& panel, const Value& row, int64_t grade) {
    if (!row.isTable()) return;
    setTextUpgradeView(panel.grade, row["name"].toText(""));
    setTextUpgradeView(panel.exp, numberText(row["assets"]["exp"]));
    setTextUpgradeView(panel.coin, numberText(row["assets"]["coin"]));
    // The icon is held as a plain Widget; the badge is loaded only if it really is an ImageView.
    if (const auto image = std::dynamic_pointer_cast<engine::ImageView>(panel.icon))
        image->loadTexture(PathTool::getArenaRes(badgeName(grade)));
}

// num is how many guardians are beaten, in order from the first card. Each card is cleared and
// rebuilt on every call.
void UpgradeView::fillCards(const Value& row, int64_t num, bool top) {
    const bool enabled = TrophyArenaCtrl::getInstance().checkUpgradeEnable();
    const Value guardians = row["mon_list"];
    const Value powers = row["show_power"];
    const Value monsters = base::Config::get("Mon");
    for (int k = 1; k <= kCards; ++k) {
        Card& card = cards[k - 1];
        if (!card.node) continue;
        // Clearing comes before the id check, so the empty-card branch also starts without
        // leftovers from the previous grade.
        removeAdded(card.spine);
        removeAdded(card.shadow);
        removeAdded(card.win);
        removeAdded(card.select);
        const Value id = guardians.isTable() ? guardians[k] : Value();
        if (!id.isNumber()) {
            // A grade with fewer guardians: the card stays empty and locked.
            setTextUpgradeView(names_[k - 1], "");
            setTextUpgradeView(powers_[k - 1], "");
            card.shadow = overlay(card.node, PathTool::getBgRes("bg_25"), 214, 332, 2, "shadow");
            card.win = common::createSprite(PathTool::getCommonRes("arena_lock"), kCardCentreX,
                                            kCardCentreY, card.node, std::nullopt, {}, 3);
            card.win->setName("win");
            continue;
        }
        Value mon = monsters[id.toInt()];
        // An unknown id still gets a name and a model, taken from the fallback row.
        if (!mon.isTable()) mon = monsters[kFallbackMonster];
        setTextUpgradeView(names_[k - 1], mon["name"].toText(""));
        setTextUpgradeView(powers_[k - 1], numberText(powers[k]));

        auto model = common::BaseRole::create(mon["res_id"].toText(""));
        model->setAnimation(0, "stand", true);
        // A time scale of 0 freezes beaten guardians; the others keep moving, even under a lock.
        model->setTimeScale(k <= num ? 0 : 1);
        model->setPosition(kModelPos.x, kModelPos.y);
        model->setName("spine");
        // Layers inside a card: the model at 1, the shadow or selection frame at 2, the mark at 3.
        card.node->addChild(model, 1);
        card.spine = model;

        // With num = 1, promotion enabled and the grade below the top, card 1 gets the beaten
        // mark, card 2 the selection frame and card 3 the lock. When promotion is disabled or the
        // grade is the top, all cards get the lock, beaten ones included, because `locked` decides
        // the mark first.
        const bool locked = k > num + 1 || !enabled || top;
        if (locked || k <= num) {
            card.shadow = overlay(card.node, PathTool::getBgRes("bg_25"), 214, 332, 2, "shadow");
            const std::string mark =
                locked ? PathTool::getCommonRes("arena_lock") : PathTool::getTxtRes("jibai");
            card.win = common::createSprite(mark, kCardCentreX, kCardCentreY, card.node,
                                            std::nullopt, {}, 3);
            card.win->setName("win");
        } else {
            // Reached only for k == num + 1, so at most one card is framed, and none once num is
            // 3.
            card.select = overlay(card.node, PathTool::getBgRes("bg_32"), 232, 350, 2, "select");
        }
    }
}

void UpgradeView::fillFight(const Value& row) {
    if (!row.isTable()) return;
    // A missing trophy value counts as a need of 0, while the label stays blank.
    const int64_t need = row["trophy"].toInt(0);
    setTextUpgradeView(cupVal_, numberText(row["trophy"]));
    const TrophyArenaInfoPtr arena = TrophyArenaCtrl::getInstance().getArenaInfo();
    // Without arena info the needed count is already written, but the colour and the button keep
    // their previous state.
    if (!arena || !fightBtn_) return;
    // Reaching the number exactly is enough: for a need of 500, 500 passes and 499 does not.
    const bool enough = arena->trophy >= need;
    if (cupVal_) {
        if (const auto c = config::ConfigColor::color3(enough ? 164 : 165))
            cupVal_->setTextColor(engine::Color4B(*c));
    }
    if (enough) {
        // The request goes out when the touch ends, not when it begins. The handler captures
        // nothing and reaches the controller through its singleton, so it does not depend on this
        // view's lifetime.
        fightBtn_->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED)
                TrophyArenaCtrl::getInstance().send_11303();
        });
        fightBtn_->setTouchEnabled(true);
        common::setChildUnEnabled(false, fightBtn_);
    } else {
        // A listener from an earlier refresh may still be attached, so switching touch off is what
        // stops the request. The flag of setChildUnEnabled is inverted: true goes with the
        // disabled state.
        fightBtn_->setTouchEnabled(false);
        common::setChildUnEnabled(true, fightBtn_);
    }
}

}  // namespace game
