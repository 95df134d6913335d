/*
 * Builds a showcase page whose cards, selection frame, skill row and buy button all hang on one
 * background picture. build() makes the background and the button, then queues one delayed card
 * build per slot. The leftmost card selects itself once built, and a touch on a card takes the
 * same path: selectPartner() moves the frame and has showSkills() refill the skill row. The
 * selection is also what the buy button passes on to the redeem window. Timers and touch handlers
 * are bound to the page's life, because they can fire after it is gone.
 */
#include "game/action/view/action_hero_view.h"

#include <string>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_background.h"
#include "common/common_skill.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/action_panel_type_view.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCardW = 180, kCardH = 250;
constexpr double kFirstCardX = 142, kHeroViewCardY = 330;
// The frame is 12 larger than the card each way, so it shows as a border of 6 on every side.
constexpr double kFrameW = 192, kFrameH = 262;
constexpr double kFirstSkillX = 70, kSkillY = 80;
constexpr double kSkillScale = 0.8;

// Callers have to allow for a result that is not a table. buildCard() checks for it, and
// showSkills() is reached only for a partner whose card passed that check.
Value partnerRecord(int64_t bid) {
    return base::Config::get("PartnerBase")[bid];
}

}  // namespace

void ActionHeroView::registerPanelTypes() {
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>&) {
            return ActionPage::create<ActionHeroView>(ctrl, area, bid);
        });
}

ActionHeroView::ActionHeroView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holiday_bid)
    : ctrl(ctrl), parent_wnd(std::move(parent)), holiday_bid(holiday_bid) {}

void ActionHeroView::build() {
    const engine::Size size = engine::isLive(parent_wnd)
                                  ? parent_wnd->getContentSize()
                                  : engine::Size{ActionBaseView::kWidth, ActionBaseView::kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_hero_view");
    root_wnd = root;
    picture = common::createImage(root, common::PathTool::getActionRes("panel_bg_2"), 0, 0, {0, 0});
    picture->setName("picture");
    common::createImage(picture, common::PathTool::getCommonRes("shade_top"), size.width / 2,
                        size.height, {0.5, 1});
    common::createImage(picture, common::PathTool::getCommonRes("shade_bottom"), size.width / 2, 0,
                        {0.5, 0});
    common::createImage(picture, common::PathTool::getActionRes("txt_cn_sj_title1"), 30,
                        size.height - 20, {0, 1});
    common::createImage(picture, common::PathTool::getActionRes("txt_cn_sj_title2"), 30,
                        size.height - 80, {0, 1});

    // Each card carries a skeleton model: one card per 0.1 s rather than all in this frame.
    cards.resize(kPartners.size());
    // The delays come to 0, 0.1, 0.2 and 0.3 s. The cards vector already has its full size, so a
    // build fills its own slot and never moves the others. k is captured by value because the loop
    // has ended by the time the later callbacks run.
    for (size_t k = 0; k < kPartners.size(); ++k)
        common::delayRun(picture, kCardDelay * static_cast<double>(k),
                         common::bindAlive(this, [k](ActionHeroView& self) { self.buildCard(k); }));

    buy_btn = common::CustomButton::New(picture, common::PathTool::getActionRes("fest_btn"));
    buy_btn->setImageLabel(common::PathTool::getActionRes("lijiqianggou"));
    buy_btn->setPosition(size.width - 140, 70);
    buy_btn->getRoot()->setName("buy_btn");
    // Only the end of a touch buys; the other touch phases also arrive here and are ignored.
    buy_btn->addTouchEventListener(common::bindAlive(
        this, [](ActionHeroView& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) self.onBuy();
        }));
}

// The nodes go with the window's tree; the pending card builds find no page.
ActionHeroView::~ActionHeroView() = default;

void ActionHeroView::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

void ActionHeroView::setPosition(const engine::Vec2& point) {
    if (engine::isLive(root_wnd)) root_wnd->setPosition(point);
}

// Fills one slot from the partner's config record. It runs from a timer, so the picture is checked
// again before anything is attached to it.
void ActionHeroView::buildCard(size_t slot) {
    if (!engine::isLive(picture) || slot >= kPartners.size()) return;
    const int64_t bid = kPartners[slot];
    const Value row = partnerRecord(bid);
    // An unknown partner leaves its slot with bid 0 and no root, which selectPartner() passes
    // over. The other slots still build; if slot 0 is the one that fails, nothing is selected
    // until a card is touched.
    if (!row.isTable()) {
        engine::logError("ActionHeroView: no partner %lld", static_cast<long long>(bid));
        return;
    }
    Card& card = cards[slot];
    card.bid = bid;
    // Card centres fall at x = 142, 343, 544 and 745; with cards 180 wide, a step of 201 leaves a
    // gap of 21 between neighbours.
    const double x = kFirstCardX + kCardStep * static_cast<double>(slot);
    card.root = common::createLayout(picture, x, kHeroViewCardY, engine::Size{kCardW, kCardH}, 0.5,
                                     0.5, true);
    card.root->setName("card_" + std::to_string(bid));
    common::createImage(card.root, common::PathTool::getActionRes("kf_sj_bg"), kCardW / 2,
                        kCardH / 2);
    common::createImage(card.root, common::PathTool::getActionRes("partner_shenjiang"), kCardW - 6,
                        kCardH - 6, {1, 1}, false, 2);
    auto career = common::createImage(
        card.root, common::PathTool::getIconRes("zhiye_" + row["career"].toText()), 8, 8, {0, 0},
        false, 2);
    career->setScale(0.65);
    common::createLabel(22, engine::Color4B{255, 255, 255, 255}, {}, kCardW / 2, 14,
                        row["name"].toText(), card.root, 2, {0.5, 0});
    card.model = common::createSpineByName(row["resource"].toText());
    card.model->setPosition(kCardW / 2, 50);
    card.root->addChild(card.model, 1);
    card.model->setAnimation(0, "stand", true);
    // The handler keeps the bid, not the card, and selectPartner() looks the card up again on each
    // touch.
    common::handleTouchEnded(card.root, common::bindAlive(this, [bid](ActionHeroView& self) {
                                 self.selectPartner(bid);
                             }));
    // This has to stay last: selectPartner() accepts only a card whose root is already set.
    if (slot == 0) selectPartner(bid);
}

// Makes a partner the current one if its card is built. Selecting the current partner again does
// nothing, while an empty select_bid equals no bid, so the first selection always goes on.
void ActionHeroView::selectPartner(int64_t bid) {
    if (select_bid == bid) return;
    const Card* card = nullptr;
    for (const Card& c : cards)
        if (c.bid == bid && c.root) card = &c;
    if (!card || !engine::isLive(picture)) return;
    // Stored only after the checks, so a call refused for an unbuilt card leaves the old selection
    // and can succeed later.
    select_bid = bid;
    // One frame serves all cards: it is made at the first selection and afterwards only moved. It
    // is a child of the picture, as the cards are, so a card's position can be used for it
    // unchanged.
    if (!select_cell) {
        select_cell = engine::Node::create();
        select_cell->setName("select_cell");
        auto frame = common::createScale9Sprite(common::PathTool::getCommonRes("select_frame"));
        frame->setPreferredSize(engine::Size{kFrameW, kFrameH});
        select_cell->addChild(frame);
        common::createSprite(common::PathTool::getCommonRes("select_arrow"), 0, -kFrameH / 2 - 12,
                             select_cell);
        picture->addChild(select_cell, 10);
    }
    select_cell->setPosition(card->root->getPosition());
    showSkills(bid);
}

// Lists the innate skill first and then the random ones, reusing cells by position. An innate
// skill that is absent from the record still takes the first cell, with bid 0.
void ActionHeroView::showSkills(int64_t bid) {
    const Value row = partnerRecord(bid);
    std::vector<std::pair<int64_t, int64_t>> list;  // skill bid, kind
    list.emplace_back(row["innate_skill"].toInt(0), INNATE_SKILL);
    if (const Value random = row["random_skill"]; random.isTable())
        for (const Value& s : random.elements())
            list.emplace_back(s.toInt(0), COMMON_SKILL);
    // Hide everything first, since the new list may be shorter: going from four skills to two must
    // leave cells three and four hidden.
    for (const SkillSlot& s : skills) {
        s.cell->setVisible(false);
        s.name->setVisible(false);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const double x = kFirstSkillX + kSkillStep * static_cast<double>(i);
        // Cells are added one at a time, so i equals skills.size() here and the push makes
        // skills[i] valid. The reference s is taken only afterwards, because push_back may move
        // the vector's elements.
        if (i >= skills.size()) {
            SkillSlot slot;
            slot.cell = common::CommonSkill::New(picture, "", 0, 0, kSkillScale);
            slot.cell->setAnchorPoint({0.5, 0.5});
            slot.name = common::createLabel(18, {}, {}, 0, 0, "", picture, 2, {0.5, 1});
            skills.push_back(std::move(slot));
        }
        SkillSlot& s = skills[i];
        s.skill_bid = list[i].first;
        s.kind = list[i].second;
        s.cell->setVisible(true);
        s.cell->setData(s.skill_bid, 0);
        s.cell->setPosition({x, kSkillY});
        s.cell->addListener();
        // The label's top edge sits 4 below the scaled cell, whose centre is at kSkillY.
        s.name->setPosition(x, kSkillY - common::CommonSkill::kSize * kSkillScale / 2 - 4);
        s.name->setVisible(true);
        // A reused label still holds the previous partner's skill name, so a skill without a
        // config record must clear it.
        if (const Value skill = base::Config::get("Skill")[s.skill_bid]; skill.isTable())
            s.name->setString(skill["name"].toText());
        else
            s.name->setString("");
    }
}

// Closing the windows may delete this page: nothing of it is read after the firing.
void ActionHeroView::onBuy() {
    // Copied into a local so that it outlives the page; with no card selected an empty value is
    // passed on.
    const Value partner = select_bid ? Value(*select_bid) : Value();
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    base::FeatureLinks::call("GodRedeemCtrl.openGodRedeemPanel", {Value("GodPartner"), partner});
}

}  // namespace game
