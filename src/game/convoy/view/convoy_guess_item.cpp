/*
 * Draws one player's result in the guessing game as a cell with a hand picture, a win or fail mark
 * and a name. create builds the children once, and the three setters then refill them, so a cell
 * can be reused from round to round.
 */
#include "game/convoy/view/convoy_guess_item.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/convoy/convoy_constants.h"

namespace game {

std::string guessHandRes(int64_t finger) {
    switch (finger) {
        case GuessConstants::shitou:
            return common::PathTool::getConvoyRes("shitou");
        case GuessConstants::jiandao:
            return common::PathTool::getConvoyRes("jiandao");
        case GuessConstants::bu:
            return common::PathTool::getConvoyRes("bu");
        default:
            // An unknown hand yields an empty path, which updateGuess passes on to the image as it
            // is.
            return {};
    }
}

std::shared_ptr<ConvoyGuessItem> ConvoyGuessItem::create() {
    auto item = engine::Node::make<ConvoyGuessItem>();
    // init hands shared_from_this to the label factory, so it must run after make has given the
    // item its owner, not in a constructor.
    item->init();
    return item;
}

void ConvoyGuessItem::init() {
    setContentSize({kWidth, kHeight});
    hand = engine::ImageView::create();
    hand->setName("hand");
    hand->setScale(0.8);
    hand->setPosition({kWidth / 2, kHeight / 2 + 6});
    addChild(hand);
    mark = engine::ImageView::create();
    mark->setName("mark");
    mark->setPosition({kWidth - 10, kHeight - 10});
    addChild(mark);
    name = common::createLabel(16, config::ConfigColor::labelColor(302), {}, kWidth / 2, 0, "",
                               shared_from_this(), 2, {0.5, 0});
    name->setName("name");
}

void ConvoyGuessItem::updateGuess(int64_t finger) {
    hand->loadTexture(guessHandRes(finger));
}

void ConvoyGuessItem::setGuessState(bool win) {
    win_ = win;
    mark->loadTexture(common::PathTool::getConvoyRes(win ? "win" : "fail"));
    // A lost round greys the whole cell: its hand, mark and name.
    common::setChildUnEnabled(!win, shared_from_this());
}

void ConvoyGuessItem::setName(const std::string& text) {
    name->setString(text);
}

}  // namespace game
