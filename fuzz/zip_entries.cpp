// Entry names and kinds of patch packages, through the real downloader: each input is a list of
// entries ('\n' between them; the first byte of each picks its kind, the rest is its name),
// written as a zip, fetched from a file address and installed. Whatever the names, nothing may
// land outside the patch folders of the storage folder, no link or special file may appear,
// and a refused package leaves nothing behind.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/patch_downloader.h"
#include "quiet_log.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
    uint32_t mode;  // unix type and permissions; 0: no unix attributes
    std::string name;
};

void put(std::string& to, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        to += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A zip of stored entries, each holding "x" (a directory nothing), written byte by byte so that
// any name and any kind can be given.
std::string zipOf(const std::vector<Entry>& entries) {
    constexpr uint32_t kCrcOfX = 0x8cdc1683;
    std::string out, directory;
    for (const Entry& e : entries) {
        const bool folder = (e.mode & S_IFMT) == S_IFDIR;
        const uint32_t size = folder ? 0 : 1;
        const uint32_t crc = folder ? 0 : kCrcOfX;
        const uint64_t offset = out.size();
        for (const bool central : {false, true}) {
            std::string& to = central ? directory : out;
            put(to, central ? 0x02014b50 : 0x04034b50, 4);
            if (central) put(to, e.mode != 0 ? 0x0314 : 0x0014, 2);  // made by: unix or DOS
            put(to, 20, 2);                                          // version needed
            put(to, 0, 2);                                           // flags
            put(to, 0, 2);                                           // stored
            put(to, 0, 4);                                           // time and date
            put(to, crc, 4);
            put(to, size, 4);
            put(to, size, 4);
            put(to, e.name.size(), 2);
            put(to, 0, 2);  // extra
            if (central) {
                put(to, 0, 2);  // comment
                put(to, 0, 2);  // disk
                put(to, 0, 2);  // internal attributes
                put(to, uint64_t{e.mode} << 16, 4);
                put(to, offset, 4);
            }
            to += e.name;
            if (!central && !folder) to += 'x';
        }
    }
    const uint64_t directoryOffset = out.size();
    out += directory;
    put(out, 0x06054b50, 4);
    put(out, 0, 4);  // disks
    put(out, entries.size(), 2);
    put(out, entries.size(), 2);
    put(out, directory.size(), 4);
    put(out, directoryOffset, 4);
    put(out, 0, 2);
    return out;
}

std::vector<Entry> entriesOf(std::string_view input) {
    static constexpr uint32_t kModes[] = {
        S_IFREG | 0644, S_IFDIR | 0755, S_IFLNK | 0777, S_IFIFO | 0644, 0, S_IFREG | 04755};
    std::vector<Entry> out;
    while (!input.empty() && out.size() < 16) {
        const size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        if (!line.empty()) {
            const auto kind = static_cast<unsigned char>(line[0]);
            out.push_back({kModes[kind % std::size(kModes)], std::string(line.substr(1, 255))});
        }
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return out;
}

struct Sandbox {
    fs::path root;
    fs::path store;
    fs::path package;

    Sandbox() {
        root = fs::temp_directory_path() / ("kestrava_fuzz_zip_" + std::to_string(::getpid()));
        store = root / "store";
        package = root / "package.zip";
        fs::remove_all(root);
        fs::create_directories(store);
        fuzz::quietLog();
        engine::FileUtils::getInstance().setWritablePath(store.string());
        engine::Director::getInstance().runWithScene(engine::Scene::create());
    }
    ~Sandbox() {
        std::error_code ec;
        fs::remove_all(root, ec);
        // How many inputs got as far as an install.
        std::fprintf(stderr, "zip_entries: %d of %d packages landed\n", landed, runs);
    }
    int runs = 0;
    int landed = 0;
};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "zip_entries: %s\n", why.c_str());
    std::abort();
}

// Everything in the sandbox after an install: only the store and the package at the top, no
// link or special file anywhere, no file but the staging folder's after a refused package, and
// every file that landed inside a patch folder.
void checkSandbox(const Sandbox& box, bool landed) {
    for (const auto& top : fs::directory_iterator(box.root)) {
        if (top.path() != box.store && top.path() != box.package)
            fail("written outside the storage folder: " + top.path().string());
    }
    const std::string staging = engine::PatchDownloader::kStagingFolder;
    for (auto it = fs::recursive_directory_iterator(box.store);
         it != fs::recursive_directory_iterator(); ++it) {
        const fs::file_status st = it->symlink_status();
        const std::string rel = fs::relative(it->path(), box.store).generic_string();
        if (fs::is_symlink(st)) fail("a link landed: " + rel);
        if (!fs::is_regular_file(st) && !fs::is_directory(st))
            fail("a special file landed: " + rel);
        const bool inStaging = rel == staging || rel.rfind(staging + "/", 0) == 0;
        if (inStaging || !fs::is_regular_file(st)) continue;
        if (!landed) fail("a refused package left " + rel);
        if (!engine::PatchDownloader::isPatchPath(rel))
            fail("landed outside the patch folders: " + rel);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Sandbox box;
    const std::vector<Entry> entries =
        entriesOf(std::string_view(reinterpret_cast<const char*>(data), size));
    std::ofstream(box.package, std::ios::binary | std::ios::trunc) << zipOf(entries);

    bool done = false;
    bool landed = false;
    {
        engine::PatchDownloader d;
        d.setStoragePath(box.store.string());
        d.setPackageUrlPattern("file://" + box.package.string());
        d.setOnError([&](engine::PatchDownloader::ErrorCode, const std::string&) { done = true; });
        d.setOnSuccess([&](int64_t) { done = landed = true; });
        if (!d.download(1)) fail("the download did not start");
        int frames = 0;
        while (!done) {
            if (++frames > 100000) fail("no report after 100000 frames");
            engine::Director::getInstance().step(0);
        }
    }
    checkSandbox(box, landed);
    ++box.runs;
    box.landed += landed ? 1 : 0;
    for (const auto& e : fs::directory_iterator(box.store))
        fs::remove_all(e.path());
    return 0;
}
