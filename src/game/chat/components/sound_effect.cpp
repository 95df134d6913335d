/*
 * Cycles three stacked images while a voice message plays and rests on the third. create() builds
 * the images, play() registers a repeating callback with the global time ticket, and a tick shows
 * the image at next_ and moves next_ on. ticket_ is both the handle for removal and the playing
 * flag, with 0 meaning at rest.
 */
#include "game/chat/components/sound_effect.h"

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "services/global_time_ticket.h"

namespace game {

namespace {
constexpr double kRaise = 2;  // the first two images sit a little higher
}

std::shared_ptr<SoundEffect> SoundEffect::create() {
    auto effect = std::make_shared<SoundEffect>();
    effect->build();
    return effect;
}

SoundEffect::SoundEffect() {
    setName("sound_effect");
}

void SoundEffect::build() {
    auto self = shared_from_this();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "record" + std::to_string(i + 1);
        images_[i] = common::createImage(self, common::PathTool::getCommonRes(name, true), 0,
                                         i < 2 ? kRaise : 0, {0, 0}, true);
        images_[i]->setName(name);
    }
    setContentSize(images_[0]->getContentSize());
    show(2);
}

void SoundEffect::show(int index) {
    for (int i = 0; i < 3; ++i)
        if (images_[i]) images_[i]->setVisible(i == index);
}

int SoundEffect::shown() const {
    for (int i = 0; i < 3; ++i)
        if (images_[i] && images_[i]->isVisible()) return i;
    return -1;
}

void SoundEffect::play() {
    // A second call while playing keeps the running ticket, whose handle would otherwise be
    // overwritten and could no longer be removed.
    if (ticket_ != 0) return;
    next_ = 0;
    ticket_ = services::GlobalTimeTicket::getInstance().add(
        common::bindAlive(this,
                          [](SoundEffect& self) {
                              self.show(self.next_);
                              // Wraps after the third image: 0, 1, 2, then 0 again.
                              self.next_ = (self.next_ + 1) % 3;
                          }),
        kStep);
}

// Leaves the image of the last step showing; over() also goes back to the rest image.
void SoundEffect::stop() {
    if (ticket_ == 0) return;
    services::GlobalTimeTicket::getInstance().remove(ticket_);
    ticket_ = 0;
}

void SoundEffect::over() {
    if (!images_[2]) return;
    show(2);
    stop();
}

void SoundEffect::onExit() {
    stop();
    Widget::onExit();
}

}  // namespace game
