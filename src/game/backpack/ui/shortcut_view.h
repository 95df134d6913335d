#pragma once

#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace game {

// A second quick-use singleton: an empty full-screen layout on the top layer that keeps the
// data it is shown with and draws nothing.
class ShortcutView {
    struct Key {};

  public:
    explicit ShortcutView(Key);
    ~ShortcutView();
    ShortcutView(const ShortcutView&) = delete;
    ShortcutView& operator=(const ShortcutView&) = delete;

    static ShortcutView& getInstance();

    void show(const engine::Value& data);
    void close();

    engine::Value data;
    engine::LayoutPtr root_wnd;

  private:
    void redraw() {}
};

}  // namespace game
