#pragma once

#include <filesystem>

namespace bench_support {

// The frames and icons item cells load, as a shipped client has them, written under
// `writable`/resource from a small test image: the six quality frames, the icons 36000 ..
// 36000 + kinds - 1, the two backgrounds of the bag window and the digits of the strength
// level (twelve 28 x 36 items from '.'; the texture cache reads only the size from the header).
void provideItemArt(const std::filesystem::path& writable, const std::filesystem::path& image,
                    int kinds);

}  // namespace bench_support
