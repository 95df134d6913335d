#pragma once

#include <cstdint>

namespace base {
class SizedLabel;
}
namespace engine {
class LoadingBar;
}

namespace common {

// A bar of the pieces held against those a step needs, as the growth pages draw it: the fill
// shows held / need per cent (a need of 0 counts as 1, at most 100) and hides while none is
// held; it takes the progress image `enoughFill` once the need is covered, else `shortFill`;
// the text reads "held/need". Gives whether the need is covered.
bool showPiecesBar(engine::LoadingBar& fill, base::SizedLabel& text, int64_t held, int64_t need,
                   const char* shortFill = "bg_loading1", const char* enoughFill = "green1");

}  // namespace common
