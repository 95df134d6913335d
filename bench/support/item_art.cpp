/*
 * Fills a resource folder from one image: plain copies under each expected name, then a digit
 * strip whose header is patched to claim another size.
 */
#include "support/item_art.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace bench_support {

void provideItemArt(const fs::path& writable, const fs::path& image, int kinds) {
    auto provide = [&](const std::string& folder, const std::string& name) {
        const fs::path to = writable / "resource" / folder / (name + ".png");
        fs::create_directories(to.parent_path());
        // Without overwrite_existing a second call on the same folder would throw.
        fs::copy_file(image, to, fs::copy_options::overwrite_existing);
    };
    for (int q = 1; q <= 6; ++q)
        provide("item", "qualitycell" + std::to_string(q));
    for (int k = 0; k < kinds; ++k)
        provide("item", std::to_string(36000 + k));
    for (const char* bg : {"bg_2", "bg_5"})
        provide("bg", bg);
    std::ifstream in(image, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stores v high byte first, as PNG does: 336 becomes 00 00 01 50. The image must hold at least
    // 24 bytes, as nothing checks `at`.
    const auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            png[at + static_cast<size_t>(k)] = static_cast<char>(v >> (24 - 8 * k));
    };
    // Width sits at byte 16, after the 8-byte signature and the chunk's length and type, and
    // height at 20.
    put32(16, 12 * 28);
    put32(20, 36);
    const fs::path digits = writable / "resource/num/num7.png";
    fs::create_directories(digits.parent_path());
    std::ofstream(digits, std::ios::binary) << png;
}

}  // namespace bench_support
