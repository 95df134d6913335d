#include "debug/devtools.h"

#include "common/debug_layer.h"
#include "common/gm_cmd.h"

namespace debug {

void installDevtools() {
    common::DebugLayer::getInstance().installTools(
        [](const engine::NodePtr& layer) { common::GmCmd::getInstance().add_gm_button(layer); });
}

}  // namespace debug
