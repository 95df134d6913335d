#pragma once

#include <string>
#include <vector>

namespace engine {
class ScrollView;
}

namespace testing_support {

// The rows of a list as the player sees them, read from the drawn boxes of the screen tree: each
// row hung in the list's content must begin at its left edge and stand wholly inside it, and the
// lowest row, once a finger has dragged the list to its end, wholly inside the view (with the
// place check's tolerance). One line per
// row that does not; empty when every row stands where the list puts it. `dragToEnd` drags the
// list to its end from its cells first.
std::vector<std::string> rowsOutOfPlace(engine::ScrollView& list, bool dragToEnd = true);

}  // namespace testing_support
