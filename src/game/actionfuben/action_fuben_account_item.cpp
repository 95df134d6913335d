/*
 * Builds the fixed parts of a ranking row once and then refills them with data. create makes the
 * node and init adds the background, the head and two labels; showRankData writes a record into
 * them and hands the place to showRankNo, which swaps between a picture and a number. The rank
 * stored there is also what a tap passes to the callback. Selection is separate from the data, so
 * refilling a row leaves its highlight as it was.
 */
#include "game/actionfuben/action_fuben_account_item.h"

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "engine/widgets/image_view.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr engine::Color4B kOwnColour{0, 255, 0, 255};
constexpr engine::Color4B kOtherColour{162, 223, 254, 255};
constexpr double kRankX = 45;
constexpr double kHeadX = 130;
constexpr double kNameX = 185;
constexpr double kScoreX = 340;

}  // namespace

std::shared_ptr<ActionFuBenAccountItem> ActionFuBenAccountItem::create() {
    auto item = engine::Node::make<ActionFuBenAccountItem>();
    // init calls shared_from_this, which needs a shared_ptr that already owns the object, so this
    // cannot move into the constructor.
    item->init();
    return item;
}

void ActionFuBenAccountItem::init() {
    setName("rank_row");
    setContentSize({kWidth, kHeight});
    const engine::NodePtr self = shared_from_this();
    auto bg = common::createSizedImage(self, PathTool::getBgRes("bg_jianbian22"), {kWidth, kHeight},
                                       kWidth / 2, kHeight / 2);
    bg->setTouchEnabled(true);
    bg->setSwallowTouches(false);
    bg->setName("row_bg");
    // The row holds the background and the background holds this listener, so a strong pointer
    // here would close a cycle and keep the row from being freed.
    const std::weak_ptr<ActionFuBenAccountItem> weak =
        std::static_pointer_cast<ActionFuBenAccountItem>(self);
    bg->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        const auto row = weak.lock();
        // The number is read at the moment of the tap, so a refilled row reports its present rank.
        if (row && row->touch_fn) row->touch_fn(row->no);
    });
    head = common::PlayerHead::create();
    head->setScale(0.95);
    head->setPosition(kHeadX, kHeight / 2);
    head->setName("head");
    addChild(head, 1);
    name_label =
        common::createLabel(20, kOtherColour, {}, kNameX, kHeight / 2, std::string(), self);
    name_label->setAnchorPoint({0, 0.5});
    name_label->setName("name");
    score_label =
        common::createLabel(20, kOtherColour, {}, kScoreX, kHeight / 2, std::string(), self);
    score_label->setAnchorPoint({0.5, 0.5});
    score_label->setName("score");
}

void ActionFuBenAccountItem::showRankData(const Value& row, bool isOwn) {
    showRankNo(row["rank"].toInt(0));
    const std::string srv = row["srv_id"].toText();
    head->setLev(std::to_string(row["lev"].toInt(0)));
    head->setHeadRes(PathTool::getHeadResPro(row["career"].toInt(0), row["sex"].toInt(0), srv,
                                             row["rid"].toInt(0)));
    name_label->setString(common::transformNameByServ(row["name"].toText(), srv));
    score_label->setString(std::to_string(row["score"].toInt(0)));
    const engine::Color4B colour = isOwn ? kOwnColour : kOtherColour;
    common::setLabelColor(name_label, colour);
    common::setLabelColor(score_label, colour);
}

void ActionFuBenAccountItem::showRankNo(int64_t rank) {
    no = rank;
    const engine::NodePtr self = shared_from_this();
    // The node of the other kind is removed first so the two never overlap: rank 2 loads "r2" and
    // drops the label, rank 4 drops the picture and writes "4". Zero and negative ranks take the
    // number path too.
    if (rank >= 1 && rank <= 3) {
        if (rank_label) rank_label->removeFromParent();
        rank_label.reset();
        const std::string path =
            PathTool::getRankRes(std::string("r").append(std::to_string(rank)));
        if (!rank_img) {
            rank_img = common::createImage(self, path, kRankX, kHeight / 2, {0.5, 0.5}, false, 1);
            rank_img->setName("medal");
        } else {
            common::updateImage(rank_img, path, kRankX, kHeight / 2);
        }
        return;
    }
    if (rank_img) rank_img->removeFromParent();
    rank_img.reset();
    if (!rank_label) {
        rank_label = common::createLabel2(30, 5, {}, kRankX, kHeight / 2, std::string(), self);
        rank_label->setAnchorPoint({0.5, 0.5});
        rank_label->setName("rank_no");
    }
    rank_label->setString(std::to_string(rank));
}

void ActionFuBenAccountItem::selectRank(bool on) {
    selected = on;
    // The bars are made at the first selection and later only shown or hidden. Each is 16 high, so
    // centres at 94 - 8 = 86 and at 8 put them flush with the row's edges.
    if (on && !top_bar) {
        const engine::NodePtr self = shared_from_this();
        for (auto* bar : {&top_bar, &bottom_bar}) {
            const bool top = bar == &top_bar;
            *bar = common::createSizedImage(self, PathTool::getBgRes("bg_jianbian10"), {398, 16},
                                            kWidth / 2, top ? kHeight - 8 : 8, {0.5, 0.5},
                                            common::SizedFill::NineSlice, false, 2);
            (*bar)->setName(top ? "select_top" : "select_bottom");
        }
        // Mirrors the shared picture vertically for the lower edge.
        bottom_bar->setScaleY(-1);
    }
    if (top_bar) top_bar->setVisible(on);
    if (bottom_bar) bottom_bar->setVisible(on);
}

}  // namespace game
