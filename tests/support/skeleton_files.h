#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// One animation of a skeleton fixture: its length and its events (time, name).
struct FixtureAnimation {
    std::string name;
    double duration = 1;
    std::vector<std::pair<double, std::string>> events;
};

// Writes spine/<name>/<sheet>.json, .atlas and .png under `root` (a test's writable path), as
// the resource-path service names a skeleton's files; the sheet defaults to the name.
void writeSkeleton(const std::filesystem::path& root, const std::string& name,
                   const std::vector<FixtureAnimation>& animations, const std::string& sheet = "");

// Writes a 1 x 1 PNG image at `file`, making its folders.
void writePng(const std::filesystem::path& file);
// Writes the signature and header of a PNG of that size at `file` (what the texture cache reads
// a size from), making its folders.
void writePng(const std::filesystem::path& file, uint32_t width, uint32_t height);

}  // namespace testing_support
