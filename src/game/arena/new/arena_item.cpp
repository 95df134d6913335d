/*
 * Builds one opponent row from a rank record and handles its challenge button. New copies the
 * record and runs build(), which creates the root, the place mark, the head, the labels and the
 * button, and attaches the finished row to its parent last. Content is fixed at that point, so
 * changed data needs a new row. A press goes through dispatch to onChallenge, which reads the
 * model's current cooldown and remaining attempts before sending.
 */
#include "game/arena/new/arena_item.h"

#include <string>

#include "common/common_head.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/talk_ui.h"
#include "common/toasts.h"
#include "config/arena_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "game/arena/new/arena_dispatch.h"

namespace game {

namespace {

constexpr double kPlaceX = 50;
constexpr double kMedalScale = 1.1;
// Added to the row's centre height: 43.5 - 30 puts the title at y 13.5.
constexpr double kTitleDy = -30;
constexpr double kHeadX = 130;
constexpr double kHeadScale = 0.9;
constexpr double kTextX = 190;
constexpr double kNameY = 52;
constexpr double kPowerY = 22;
constexpr double kTextFont = 20;
constexpr int64_t kMarkedColour = 310;
constexpr int64_t kNameColour = 315;
constexpr int64_t kPowerColour = 302;
constexpr double kBigPlaceFont = 38;
constexpr int64_t kBigPlaceColour = 309;
constexpr double kPlaceFont = 30;
constexpr int64_t kPlaceColour = 302;
constexpr double kBtnX = 470;
constexpr double kBtnFont = 22;

}  // namespace

std::shared_ptr<ArenaItem> ArenaItem::New(const engine::NodePtr& parent, double x, double y,
                                          const ArenaRankRow& record) {
    auto self = std::make_shared<ArenaItem>(Key{});
    self->data = record;
    // Kept out of the constructor because build() uses shared_from_this, which needs the
    // shared_ptr made above.
    self->build(parent, x, y);
    return self;
}

// Takes off one marker at most: "Li#" gives "Li" and true, "Li##" gives "Li#" and true, "Li" stays
// with false. The empty check comes first because back() on an empty string is undefined.
std::pair<std::string, bool> ArenaItem::shownName(const std::string& name) {
    if (!name.empty() && name.back() == '#') return {name.substr(0, name.size() - 1), true};
    return {name, false};
}

void ArenaItem::build(const engine::NodePtr& parent, double x, double y) {
    root = engine::Layout::create();
    root->setName("arena_item_" + std::to_string(data.rank));
    root->setContentSize({kWidth, kHeight});
    root->setPosition(x, y);
    // From here the root keeps the row alive, so the button's weak pointer still finds it after
    // the caller drops its own.
    common::keepAliveWith(root, shared_from_this());

    auto bg =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_16_1"), kWidth / 2, kHeight / 2);
    bg->setContentSize({kWidth, kHeight});
    // The order -1 keeps the background behind the children added with the default order.
    root->addChild(bg, -1);

    buildPlace();

    auto head = common::CommonHead::create();
    head->setName("head");
    engine::Value role = engine::Value::table();
    role.set("career", engine::Value(data.career));
    role.set("sex", engine::Value(data.sex));
    head->setHeadByCareer(role);
    head->setLev(std::to_string(data.lev));
    head->setScale(kHeadScale);
    head->setPosition(kHeadX, kHeight / 2);
    root->addChild(head);

    auto power = common::HeroTool::createLabel(kTextFont, kPowerColour, kTextX, kPowerY);
    power->setName("power");
    power->setString("战斗力 " + std::to_string(data.power));
    root->addChild(power);

    const auto [name, marked] = shownName(data.name);
    // The marker is not drawn; it shows only as a different name colour.
    auto label = common::HeroTool::createLabel(kTextFont, marked ? kMarkedColour : kNameColour,
                                               kTextX, kNameY);
    label->setName("name");
    label->setString(name);  // a plain label: the name shows as typed
    root->addChild(label);

    btn = common::CustomButton::New(root, common::PathTool::getBgRes("bg_21"));
    btn->getRoot()->setName("challenge_btn");
    btn->setBtnLabel("挑战");
    btn->setLabelSize(kBtnFont);
    btn->setPosition(kBtnX, kHeight / 2);
    // The own rank is compared once, while building; a later rank change does not show or hide the
    // button of an existing row.
    btn->setVisible(data.rank != ArenaModel::getInstance().getOwerRank());
    // A weak pointer avoids a cycle from row to button to listener and back; dispatch ignores the
    // press once the row is gone.
    const std::weak_ptr<ArenaItem> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType type) {
        if (type != common::CustomButton::TouchType::ENDED) return;
        arena_parts::dispatch(weak, "onChallenge", [](ArenaItem& row) { row.onChallenge(); });
    });

    if (parent) parent->addChild(root);
}

// Ranks 1 to 3 get pictures, every other rank a text. Ranks 4 and 5 use the larger font, and 0 is
// drawn as "--".
void ArenaItem::buildPlace() {
    const int64_t rank = data.rank;
    if (rank >= 1 && rank <= 3) {
        std::string medal = "r";
        medal += std::to_string(rank);
        const int64_t title = config::arenaTitleOfRank(rank);
        // Without a configured title the medal stands alone, with neither backing nor title
        // picture.
        if (title == 0) {
            common::createSprite(common::PathTool::getRankRes(medal), kPlaceX, kHeight / 2, root,
                                 engine::Vec2{0.5, 0.5})
                ->setName("medal");
            return;
        }
        // Rank 2 uses "r2_bg" for the backing and "r2" for the medal. The pieces are made back to
        // front: backing, medal, title.
        auto back = common::createSprite(common::PathTool::getRankRes(medal + "_bg"), kPlaceX,
                                         kHeight / 2, root, engine::Vec2{0.5, 0.5});
        back->setName("medal_bg");
        back->setScale(kMedalScale);
        common::createSprite(common::PathTool::getRankRes(medal), kPlaceX, kHeight / 2, root,
                             engine::Vec2{0.5, 0.5})
            ->setName("medal");
        common::createSprite(common::PathTool::getTitleRes(std::to_string(title)), kPlaceX,
                             kHeight / 2 + kTitleDy, root, engine::Vec2{0.5, 0.5})
            ->setName("title");
        return;
    }
    const bool big = rank == 4 || rank == 5;
    auto place = common::HeroTool::createLabel(big ? kBigPlaceFont : kPlaceFont,
                                               big ? kBigPlaceColour : kPlaceColour);
    place->setName("place");
    place->setString(rank == 0 ? "--" : std::to_string(rank));
    place->setAnchorPoint({0.5, 0.5});
    place->setPosition(kPlaceX, kHeight / 2);
    root->addChild(place);
}

// The cooldown is tested first, so a player who is both cooling down and out of attempts sees only
// the cooldown toast. The request carries the rank and bid stored when the row was built.
void ArenaItem::onChallenge() const {
    const ArenaModel& model = ArenaModel::getInstance();
    if (model.getCDTime() > 0) {
        common::message("冷却时间未过");
        return;
    }
    if (model.getLeftTimes() == 0) {
        common::message("您的挑战次数已经用完！");
        return;
    }
    model.request17904(data.rank, data.bid);
}

void ArenaItem::talk(double seconds, const std::shared_ptr<common::TalkUI>& bubble,
                     std::function<void()> done) {
    // With no root nothing is scheduled, and `done` is not called either.
    if (!root) return;
    // The timer does not keep the bubble alive. If the bubble is gone when the delay ends, its
    // removal is skipped but `done` still runs.
    const std::weak_ptr<common::TalkUI> weakBubble = bubble;
    common::delayRun(root, seconds > 0 ? seconds : 1, [weakBubble, done = std::move(done)] {
        if (const auto b = weakBubble.lock(); b && engine::isLive(b)) b->removeFromParent();
        if (done) done();
    });
}

void ArenaItem::destroy() {
    // The root is not detached here; taking it out of its parent is left to the caller.
    if (root) root->stopAllActions();
}

}  // namespace game
