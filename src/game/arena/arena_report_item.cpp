/*
 * Turns one battle report into a row of rich text with a revenge button. setData drives the work:
 * it copies the record, builds the markup, decides whether the button shows, and sizes the row
 * from the resulting text. A tap goes through the same canRevenge check before the request is
 * sent. Rows must come from create(), because setData and layoutRow use the label and the button
 * without a null check.
 */
#include "game/arena/arena_report_item.h"

#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "game/arena/trophy_arena_ctrl.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kFontSize = 18;
constexpr double kLineSpace = 2;
constexpr double kWrapWidth = 380;
constexpr int64_t kTextColor = 302;
constexpr double kTextX = 25;
constexpr double kButtonRight = 40;
constexpr double kButtonScale = 0.7;
constexpr double kButtonFontSize = 25;
constexpr double kButtonLabelDrop = 20;

// Types are seen from the player reading the row: 1 is a challenge received, 2 a challenge sent.
constexpr int64_t kTypeChallenged = 1;
constexpr int64_t kTypeChallenger = 2;
constexpr int64_t kTypePromotion = 3;
constexpr int64_t kResultWon = 1;
constexpr int64_t kResultLost = 2;

// A result other than 1 or 2 adds no text, and a trophy count of 0 leaves out both the number and
// the cup picture. Result 1 with 1200 trophies gives "你胜利了，奖杯升至1200" followed by the cup.
std::string resultText(int64_t result, int64_t trophy) {
    if (result != kResultWon && result != kResultLost) return {};
    const bool won = result == kResultWon;
    if (trophy == 0) return won ? "<div>你胜利了！</div>" : "<div>你失败了！</div>";
    return std::string(won ? "<div>你胜利了，奖杯升至" : "<div>你失败了，奖杯降至") +
           std::to_string(trophy) + "</div><img src='" +
           common::PathTool::getArenaRes("common_cup") + "' scale=1 rotate=0 visible=true />";
}

}  // namespace

std::shared_ptr<ArenaReportItem> ArenaReportItem::create() {
    auto self = std::make_shared<ArenaReportItem>();
    // build() calls shared_from_this, which needs a shared_ptr already owning the row, so it
    // cannot move into the constructor.
    self->build();
    return self;
}

void ArenaReportItem::build() {
    setAnchorPoint({0.5, 0});
    setContentSize({WIDTH, HEIGHT});
    desc = common::createRichLabel(kFontSize, kTextColor, {0, 0.5}, {kTextX, HEIGHT / 2},
                                   kLineSpace, 0, kWrapWidth);
    desc->setName("desc");
    addChild(desc);

    btn = common::CustomButton::New(shared_from_this(),
                                    common::PathTool::getArenaRes("arena_challenge_btn"));
    btn->setBtnLabel("反击");
    btn->setLabelSize(kButtonFontSize);
    btn->setBtnLableColor(config::ConfigColor::labelColor(kTextColor));
    btn->setOffsetPos(0, -kButtonLabelDrop);
    btn->setScale(kButtonScale);
    btn->getRoot()->setName("btn");
    btn->setVisible(false);
    // The row owns the button and the button its listener, so capturing a shared_ptr here would
    // form a cycle and the row would never be freed.
    const std::weak_ptr<ArenaReportItem> weak =
        std::static_pointer_cast<ArenaReportItem>(shared_from_this());
    btn->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onRevenge();
    });
    layoutRow();
}

std::string ArenaReportItem::reportText(const TrophyReport& record) {
    const int64_t trophy = record.trophy;
    // The name is placed inside markup, so unescaped tag characters in it would change how the
    // label is parsed.
    const std::string name = common::escapeRichText(record.name);
    switch (record.type) {
        case kTypeChallenged:
            return "<div fontcolor=#00ff00>" + name + "</div><div>对你发起了挑战，</div>" +
                   resultText(record.result, trophy);
        case kTypeChallenger:
            return "<div>你对</div><div fontcolor=#00ff00>" + name +
                   "</div><div>发起了挑战，</div>" + resultText(record.result, trophy);
        default:
            return "<div>你的杯数已经达到了" + std::to_string(trophy) +
                   "，可以进行晋级赛，晋级成功每次挑战可获得更多经验和铜币！</div>";
    }
}

// Either side may have started the fight: type 1 or 2 with result 2 and is_counterattack 0 gives
// true.
bool ArenaReportItem::canRevenge(const TrophyReport& record) {
    return record.type != kTypePromotion && record.is_counterattack == 0 &&
           record.result == kResultLost;
}

void ArenaReportItem::setData(const Value&, const TrophyReport* record) {
    data_.reset();
    if (record) data_ = *record;
    desc->setString(data_ ? reportText(*data_) : std::string());
    btn->setVisible(data_ && canRevenge(*data_));
    // Must follow setString, since the row height is taken from the label's measured size.
    layoutRow();
}

void ArenaReportItem::layoutRow() {
    // Only two heights exist: a text 20 high gives a row of 30 with both children centred at y 15,
    // one 44 high gives 58 and y 29.
    const double height = desc->getSize().height < kShortHeight ? kShortHeight : HEIGHT;
    setContentSize({WIDTH, height});
    desc->setPosition(kTextX, height / 2);
    btn->setPosition(WIDTH - kButtonRight, height / 2);
}

void ArenaReportItem::onRevenge() {
    // This method is public and can be called without the button, so an empty or unsuitable record
    // is refused here too.
    if (!data_ || !canRevenge(*data_)) return;
    TrophyArenaCtrl::getInstance().send_11306(data_->rid, data_->srv_id);
}

}  // namespace game
