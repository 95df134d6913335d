#pragma once

#include <memory>

#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"

namespace game {

// Binds a paged tab's page turns and its two arrows (one page back, one on) through a weak
// reference, then sets the arrows' state. Tab is a RoleBaseTab with pageViewTurning, turnTo
// and cur_page.
template <class Tab>
void bindTabPaging(const std::shared_ptr<Tab>& tab) {
    const std::weak_ptr<Tab> weak = tab;
    tab->page_view->addEventListener([weak](engine::PageView*, engine::PageView::EventType) {
        if (const auto self = weak.lock()) self->pageViewTurning();
    });
    const auto arrow = [weak](int step) {
        return [weak, step](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type != engine::Widget::TouchEventType::ENDED) return;
            if (const auto self = weak.lock()) self->turnTo(self->cur_page + step);
        };
    };
    tab->left_btn->setTouchEnabled(true);
    tab->right_btn->setTouchEnabled(true);
    tab->left_btn->addTouchEventListener(arrow(-1));
    tab->right_btn->addTouchEventListener(arrow(1));
    tab->checkBtnStatus();
}

}  // namespace game
