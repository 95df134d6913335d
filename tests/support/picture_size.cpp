/*
 * Puts small PNG files where the size tests' pictures are looked up, and measures what a node
 * draws from its renderer or content. A node whose picture is missing measures zero, so its layout
 * size cannot pass for a drawn picture.
 */
#include "support/picture_size.h"

#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "support/skeleton_files.h"

namespace testing_support {

void writeSmallPictures(const std::filesystem::path& writable,
                        std::initializer_list<std::string> pictures) {
    for (const std::string& p : pictures)
        writePng(writable / "resource" / (p + ".png"), static_cast<uint32_t>(kSmallPicture.width),
                 static_cast<uint32_t>(kSmallPicture.height));
    // A lookup made before the files were there is not kept.
    engine::FileUtils::getInstance().purgeCachedEntries();
}

engine::Size drawnSize(const engine::Node& node) {
    if (const auto* image = dynamic_cast<const engine::ImageView*>(&node)) {
        const engine::Scale9Sprite* r = image->getVirtualRenderer();
        return r != nullptr && r->hasImage() ? r->getContentSize() : engine::Size{};
    }
    if (const auto* bar = dynamic_cast<const engine::LoadingBar*>(&node)) {
        const engine::Scale9Sprite* r = bar->getVirtualRenderer();
        // The renderer is only the filled part, so the bar's own size stands for the full length:
        // a bar 200 wide with its renderer at 100 gives 200 here and 100 from drawnFill().
        return r != nullptr && r->hasImage() ? bar->getContentSize() : engine::Size{};
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        return sprite->hasImage() ? sprite->getContentSize() : engine::Size{};
    return {};
}

double drawnFill(const engine::Node& bar) {
    if (const auto* b = dynamic_cast<const engine::LoadingBar*>(&bar)) {
        const engine::Scale9Sprite* r = b->getVirtualRenderer();
        return r != nullptr && r->hasImage() ? r->getContentSize().width : 0;
    }
    // A node that is no bar gives 0, the same as a bar without a picture.
    return 0;
}

}  // namespace testing_support
