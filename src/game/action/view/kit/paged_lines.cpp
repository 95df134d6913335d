/*
 * Grows one stack of labels page by page inside a scroll view. show() resets the page count and
 * hides the earlier labels, then calls next(), which fills one more page and restacks every line
 * shown so far.
 */
#include "game/action/view/kit/paged_lines.h"

#include <algorithm>

#include "common/node_factories.h"
#include "common/richlabel/rich_label.h"

namespace game::kit {

void PagedLines::show(engine::ScrollViewPtr list, int64_t count,
                      std::function<std::string(int64_t)> text) {
    list_ = std::move(list);
    text_ = std::move(text);
    count_ = std::max<int64_t>(count, 0);
    cur_page_ = 0;
    for (auto& [i, label] : labels_)
        label->setVisible(false);
    next();
}

void PagedLines::next() {
    const int64_t per = std::max<int64_t>(style_.perPage, 1);
    if (cur_page_ * per >= count_ || !engine::isLive(list_) || !text_) return;
    ++cur_page_;
    const int64_t shown = std::min(count_, cur_page_ * per);
    for (int64_t i = (cur_page_ - 1) * per + 1; i <= shown; ++i) {
        auto& label = labels_[i];
        if (!label) {
            label =
                common::createRichLabel(18, 302, style_.anchor, {style_.x, 0}, 0, 0, style_.width);
            label->setName(style_.name + std::to_string(i));
            list_->addChild(label);
        }
        label->setString(text_(i));
        label->setVisible(true);
    }
    const auto step = [this](int64_t i) {
        return std::max(labels_[i]->getContentSize().height, kMinLine) + style_.gap;
    };
    double total = style_.pad;
    for (int64_t i = 1; i <= shown; ++i)
        total += step(i);
    const engine::Size view = list_->getContentSize();
    const double height = std::max(total, view.height);
    // The inner height grows with the pages and y is measured from the bottom, so all shown lines
    // are placed again, not just the new ones.
    list_->setInnerContainerSize({view.width, height});
    double y = height - style_.pad;
    for (int64_t i = 1; i <= shown; ++i) {
        labels_[i]->setPosition(style_.x, y);
        y -= step(i);
    }
}

}  // namespace game::kit
