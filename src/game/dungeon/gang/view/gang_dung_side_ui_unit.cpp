/*
 * Renders one ranking entry at a time for the scroll list. The labels are made once by build and
 * refilled by setData, and a touch is passed on as the row's number to the function given to
 * setTouchFunc.
 */
#include "game/dungeon/gang/view/gang_dung_side_ui_unit.h"
#include "game/dungeon/gang/view/gang_dung_view_consts.h"

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"

namespace game {

using engine::Value;

namespace {

using gang_view::kGreen;
using gang_view::kWhite;

}  // namespace

std::shared_ptr<GangDungSideUIUnit> GangDungSideUIUnit::create() {
    auto unit = engine::Node::make<GangDungSideUIUnit>();
    unit->build();
    return unit;
}

void GangDungSideUIUnit::build() {
    setContentSize({kWidth, kHeight});
    const auto self = shared_from_this();
    select_ = common::createImage(self, common::PathTool::getCommonRes("select_light"), kWidth / 2,
                                  kHeight / 2);
    common::sizeImage(*select_, {kWidth, kHeight});
    select_->setVisible(false);
    rank_ =
        common::createLabel(18, kWhite, {}, 30, kHeight / 2, std::string(), self, 2, {0.5, 0.5});
    rank_->setName("rank");
    name_ =
        common::createLabel(18, kWhite, {}, 130, kHeight / 2, std::string(), self, 2, {0.5, 0.5});
    name_->setName("name");
    val_ =
        common::createLabel(18, kWhite, {}, 235, kHeight / 2, std::string(), self, 2, {0.5, 0.5});
    val_->setName("val");
    setTouchEnabled(true);
    const std::weak_ptr<Node> weak = weak_from_this();
    addTouchEventListener(common::bindAlive(this, [weak, this](engine::Widget*, TouchEventType t) {
        // touch_ is read at the moment of the touch, so a function set after build is used, and
        // with none set the touch does nothing.
        if (t == TouchEventType::ENDED && weak.lock() && touch_) touch_(getNo());
    }));
}

void GangDungSideUIUnit::setData(int64_t number, const Value& entry) {
    ScrollVerticalUnit::setData(number, entry);
    // An entry that is no table blanks the row, so no text of an earlier entry remains.
    if (!entry.isTable()) {
        rank_->setString("");
        name_->setString("");
        val_->setString("");
        return;
    }
    // The place shown is the number passed in; the entry's ord is not read, so the entries have to
    // arrive already sorted.
    rank_->setString(std::to_string(number));
    name_->setString(entry["name"].isText() ? entry["name"].toText() : "");
    const bool own = common::GameData::getInstance().isMyself(
        entry["rid"].toInt(0), entry["srv_id"].isText() ? entry["srv_id"].toText() : "");
    // The colour is written in both cases, so a row that showed the own role before turns white
    // again for another player.
    name_->setTextColor(own ? kGreen : kWhite);
    val_->setString(std::to_string(entry["val"].toInt(0)));
}

void GangDungSideUIUnit::selectUI(bool selected) {
    select_->setVisible(selected);
}

void GangDungSideUIUnit::setTouchFunc(TouchFn fn) {
    touch_ = std::move(fn);
}

}  // namespace game
