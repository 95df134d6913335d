#pragma once

#include <memory>

#include "engine/widgets/layout.h"

namespace common {

// The full-screen layer under a modal dialog: dimmed black at opacity 128 and touch enabled, so
// the screens beneath get no touches while the dialog is open.
std::shared_ptr<engine::Layout> createModalLayer();

// Takes a dialog's layer off its screen layer. The life hook, which holds an open dialog, is
// cleared first: the caller keeps the dialog alive through its own close.
void removeModalLayer(const std::shared_ptr<engine::Layout>& layer);

}  // namespace common
