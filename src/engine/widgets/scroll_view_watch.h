#pragma once

#include <functional>

namespace engine {

class ScrollView;

// What a screen check may hook on scroll views (all unset in the game). `leaving`: told once
// just before a view of the running scene leaves it (removed with an ancestor, or the scene
// taken down), while it and what it holds still stand and take touches as the player last saw
// them. Not told while a call is under way (a view that leaves inside it leaves unheard).
struct ScrollViewServices {
    std::function<void(ScrollView& view)> leaving;
};
void setScrollViewServices(ScrollViewServices services);
const ScrollViewServices& getScrollViewServices();

namespace detail {
// Called by the widget's exit before anything of the view exits; gives false when the view
// left the scene (or was released) during the call, so its exit has nothing left to do.
bool tellScrollViewLeaving(ScrollView& view);
}  // namespace detail

}  // namespace engine
