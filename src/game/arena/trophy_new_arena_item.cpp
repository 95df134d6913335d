/*
 * Shows one offered opponent as a row whose fixed nodes are built once and then refilled. build
 * ends in the empty state of clear, and updateData fills the row from a TrophyOpponent. Texts are
 * set before anything is placed, because the cup, the head and the star souls are positioned from
 * measured widths. Partner cells are made anew on each update and appear one by one, while soul
 * icons are kept and reused. The button leads to onChallenge, which may ask first and then sends
 * the request through the controller.
 */
#include "game/arena/trophy_new_arena_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/hero_photo_cell.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "common/resource_names.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "game/arena/trophy_arena_ctrl.h"

namespace game {

namespace {

using TouchType = engine::Widget::TouchEventType;

constexpr double kMidY = 40;
constexpr double kMiddleWidth = 330;
constexpr double kNameX = 10;
constexpr double kNameY = 84;
constexpr double kTrophyX = 345;
constexpr double kNewArenaItemFontSize = 20;
constexpr int64_t kNameColor = 302;
constexpr int64_t kTrophyColor = 301;
constexpr double kCupScale = 0.4;
constexpr double kPartnerScale = 0.6;
// 74 scaled by 0.6 is 44.4, and the gap of 8 makes a step of 52.4. showPartnerList takes the last
// gap off again.
constexpr double kPartnerStep = 74 * kPartnerScale + 8;
constexpr double kPartnerLeft = 5;
constexpr size_t kMinPartnerSlots = 4;
constexpr double kSecretScale = 0.7;
constexpr double kRevealStep = 0.1;
constexpr double kHeadGap = 6;
constexpr double kNewArenaItemSoulScale = 0.45;
constexpr double kSoulMinX = 380;
constexpr double kSoulStep = 50;
constexpr double kSoulY = 80;
constexpr double kNewArenaItemButtonRight = 60;
constexpr double kButtonY = 50;
constexpr double kButtonFont = 18;
constexpr int64_t kButtonColor = 308;
constexpr double kNewArenaItemButtonLabelDrop = 30;

// Reads as 0 when the constant is missing, which onChallenge treats as no cap.
int64_t soulCap() {
    return base::Config::get("TrophyArenaConstant")["max_arena_soul_daily"].toInt(0);
}

}  // namespace

std::shared_ptr<TrophyNewArenaItem> TrophyNewArenaItem::create() {
    auto self = std::make_shared<TrophyNewArenaItem>();
    self->build();
    return self;
}

void TrophyNewArenaItem::build() {
    setAnchorPoint({0.5, 0});
    setContentSize({WIDTH, HEIGHT});
    const engine::NodePtr me = shared_from_this();
    // The handlers below are stored on nodes this row owns, so they hold it weakly; a strong
    // pointer would form a cycle and the row would never be freed.
    const std::weak_ptr<TrophyNewArenaItem> weak = std::static_pointer_cast<TrophyNewArenaItem>(me);

    name_label = common::HeroTool::createLabel(kNewArenaItemFontSize, kNameColor, kNameX, kNameY);
    name_label->setName("name_label");
    name_label->setAnchorPoint({0, 0.5});
    addChild(name_label);
    trophy_label =
        common::HeroTool::createLabel(kNewArenaItemFontSize, kTrophyColor, kTrophyX, kMidY);
    trophy_label->setName("trophy_label");
    trophy_label->setAnchorPoint({0, 0.5});
    addChild(trophy_label);
    cup_icon = common::createSpriteII(common::PathTool::getCommonRes("trophy"));
    cup_icon->setName("cup_icon");
    cup_icon->setScale(kCupScale);
    addChild(cup_icon);

    head = common::PlayerHead::create();
    // The qualifier makes sure the node's own name is set, whatever setName PlayerHead may have
    // itself.
    head->engine::Node::setName("head");
    head->setAnchorPoint({0, 0.5});
    head->setTouchEnabled(true);
    head->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        const auto self = weak.lock();
        // A tap does nothing while the row is empty or no head handler is set.
        if (!self || type != TouchType::ENDED || !self->data || !self->head_fn_) return;
        self->head_fn_(*self->data);
    });
    addChild(head);
    partner_strip = engine::Node::create();
    partner_strip->setName("partner_strip");
    addChild(partner_strip);

    btn = common::CustomButton::New(me, common::PathTool::getArenaRes("arena_challenge_btn"));
    btn->setBtnLabel("挑战");
    btn->setLabelSize(kButtonFont);
    btn->setBtnLableColor(config::ConfigColor::labelColor(kButtonColor));
    btn->setOffsetPos(0, -kNewArenaItemButtonLabelDrop);
    btn->setPosition(WIDTH - kNewArenaItemButtonRight, kButtonY);
    btn->getRoot()->setName("btn");
    btn->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onChallenge();
    });
    // Has to come last, since clear uses every node made above without testing for null.
    clear();
}

void TrophyNewArenaItem::clear() {
    // Without data, both the head tap and onChallenge return early.
    data.reset();
    // Cancels reveals still waiting from the last update: their serial no longer matches.
    ++reveal_;
    name_label->setString("");
    trophy_label->setString("");
    cup_icon->setVisible(false);
    head->setVisible(false);
    partner_strip->removeAllChildren();
    partner_strip->setPosition(0, 0);
    partners.clear();
    showSouls(0);
    btn->setVisible(false);
}

void TrophyNewArenaItem::updateData(const TrophyOpponent& opponent, int64_t state) {
    // A copy, so later taps do not depend on the caller's list still being there.
    data = opponent;
    const bool masked = state == 1;
    std::string picture;
    if (masked) {
        // Masked, the picture is chosen by career and sex alone, leaving out the server and role
        // ids that would point to the player. The level, the star souls and the challenge button
        // are shown either way.
        picture = common::PathTool::getHeadResPro(opponent.career, opponent.sex);
        name_label->setString("神秘高手");
        trophy_label->setString("????");
    } else {
        // srv_id names the role only; a value that is no plain name is left out of the path.
        const std::string srv =
            common::checkOutsideResourceName(opponent.srv_id, "arena opponent srv_id").value_or("");
        picture = common::PathTool::getHeadResPro(opponent.career, opponent.sex, srv, opponent.rid);
        name_label->setString(opponent.name.empty()
                                  ? common::GameData::getCareerName(opponent.career)
                                  : opponent.name);
        trophy_label->setString(std::to_string(opponent.trophy));
    }
    head->setVisible(true);
    head->setHeadRes(picture);
    head->setLev(std::to_string(opponent.lev));
    cup_icon->setVisible(true);
    // Must be measured after the text is set. With a text 60 wide and a cup 100 wide, the cup's
    // centre lies at 345 + 60 + 20 = 425, just right of the number.
    const engine::Size trophySize = trophy_label->getContentSize();
    cup_icon->setPosition(
        kTrophyX + trophySize.width + cup_icon->getContentSize().width * kCupScale / 2, kMidY);

    const double stripWidth = showPartnerList(opponent.partner_list, state);
    const double headWidth = head->getContentSize().width;
    // Centres head and strip together in the 330 wide middle part. A head 80 wide with a strip of
    // 206.6 gives (330 - 80 - 206.6 + 8) / 2 = 25.7, floored to 25; the strip then starts at 25 +
    // 80 + 6 = 111.
    const double headX = std::floor((kMiddleWidth - headWidth - stripWidth + 8) / 2);
    head->setPosition(headX, kMidY);
    partner_strip->setPosition(headX + headWidth + kHeadGap, kMidY);
    // Comes after the name is set, because the souls are placed to the right of the name's
    // measured end.
    showSouls(opponent.arena_soul);
    btn->setVisible(true);
}

double TrophyNewArenaItem::showPartnerList(const std::vector<TrophyPartner>& list, int64_t state) {
    const uint64_t serial = ++reveal_;
    partner_strip->removeAllChildren();
    partners.clear();
    size_t count = list.size();
    if (count > kMaxPartners) {
        engine::logWarning("TrophyNewArenaItem: %zu partners, %zu shown", count, kMaxPartners);
        count = kMaxPartners;
    }
    // Two partners still give four cells, the last two left open.
    const size_t slots = std::max(count, kMinPartnerSlots);
    for (size_t i = 0; i < slots; ++i) {
        auto cell = common::HeroPhotoCell::create();
        cell->setName("partner_" + std::to_string(i + 1));
        cell->setScale(kPartnerScale);
        cell->setAnchorPoint({0, 0.5});
        cell->setPosition(kPartnerLeft + static_cast<double>(i) * kPartnerStep, 0);
        // Every cell gets the secret picture, the spare ones included, so a masked row does not
        // tell how many partners there are as long as they number four or fewer.
        if (state == 1) {
            cell->openState();
            if (cell->head_icon) {
                common::loadSpriteTexture(cell->head_icon, common::PathTool::getHeadRes("secret1"));
                cell->head_icon->setScale(kSecretScale);
                cell->head_icon->setVisible(true);
            }
        } else if (i < count) {
            const TrophyPartner& p = list[i];
            // A colour of 0, which is also how an absent one reads, is shown as 1.
            cell->setHeroVo(common::PartnerVo::New(p.bid, p.color > 0 ? p.color : 1, p.rebirth));
            cell->showPartnerRebirth();
        } else {
            cell->openState();
        }
        // Each cell starts hidden and is shown by its own timer, at 0.1 s for the first and 0.4 s
        // for the fourth.
        cell->setVisible(false);
        partner_strip->addChild(cell);
        partners.push_back(cell);
        const std::weak_ptr<TrophyNewArenaItem> weak =
            std::static_pointer_cast<TrophyNewArenaItem>(shared_from_this());
        const std::weak_ptr<common::HeroPhotoCell> weakCell = cell;
        common::delayRun(cell, kRevealStep * static_cast<double>(i + 1), [weak, weakCell, serial] {
            const auto self = weak.lock();
            const auto at = weakCell.lock();
            // The serial stops timers set by an earlier updateData or cancelled by clear.
            if (self && at && serial == self->reveal_) at->setVisible(true);
        });
    }
    // The strip's width, used by updateData for centring: four cells give 5 + 4 * 52.4 - 8 =
    // 206.6.
    return kPartnerLeft + static_cast<double>(slots) * kPartnerStep - 8;
}

void TrophyNewArenaItem::showSouls(int64_t count) {
    // All icons are hidden first, so going from 3 souls to 1 leaves no extra ones showing. A count
    // of 0 or less then shows none.
    for (const auto& s : souls)
        s->setVisible(false);
    if (count > kMaxSouls) {
        engine::logWarning("TrophyNewArenaItem: %lld star souls, %lld shown",
                           static_cast<long long>(count), static_cast<long long>(kMaxSouls));
        count = kMaxSouls;
    }
    for (int64_t i = 0; i < count; ++i) {
        // Icons are made only when first needed and stay in souls, so icon i is always at index i.
        if (static_cast<size_t>(i) >= souls.size()) {
            auto icon = common::createSpriteII(common::PathTool::getCommonRes("arena_soul"));
            icon->setName("soul_" + std::to_string(i + 1));
            icon->setScale(kNewArenaItemSoulScale);
            addChild(icon);
            souls.push_back(icon);
        }
        const auto& icon = souls[static_cast<size_t>(i)];
        const double nameRight = name_label->getPositionX() + name_label->getContentSize().width;
        // The first soul sits at 380 unless the name reaches further. A name 100 wide ends at 110,
        // so the souls go to 380, 430, 480; one 400 wide ends at 410 and pushes the first to 410
        // plus half the scaled icon.
        const double x = std::max(
            nameRight + icon->getContentSize().width * kNewArenaItemSoulScale / 2, kSoulMinX);
        icon->setPosition(x + kSoulStep * static_cast<double>(i), kSoulY);
        icon->setVisible(true);
    }
}

void TrophyNewArenaItem::onChallenge() {
    // An id of 0 is what fromMessage gives for a missing one, so there is no slot to send.
    if (!data || data->id == 0) return;
    const int64_t id = data->id;
    const int64_t cap = soulCap();
    // This is the role's own star soul count; the local name hides the member souls, which holds
    // the icons.
    const int64_t souls = common::GameData::getInstance().getRoleVo()["arena_soul"].toInt(0);
    if (cap > 0 && souls >= cap) {
        // The callback captures only the id, so the challenge goes to the opponent that was asked
        // about even if the row is refilled while the dialog is open.
        const auto dialog = common::CommonAlert::showUnpaidCheckApply(
            "您当前的星魂已满，继续挑战则无法获得星魂！", "取消", {}, "确定",
            [id](common::CommonAlert& alert) {
                if (alert.answer() == common::CommonAlert::Answer::ok)
                    TrophyArenaCtrl::getInstance().send_11302(id);
            },
            {}, {}, kSoulAlertKey);
        // Ticked "今日不再提示" today: no question, the challenge goes at once.
        soul_alert = dialog;
        // An open dialog now decides. Going on would send the challenge before the answer, and a
        // second time on ok.
        if (dialog) return;
    }
    TrophyArenaCtrl::getInstance().send_11302(id);
}

}  // namespace game
