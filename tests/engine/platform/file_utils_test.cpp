/*
 * Checks how FileUtils turns names into paths and how it reads, writes and removes files, against
 * real folders on disk. The fixture points the shared FileUtils instance at a writable folder and
 * two asset folders under one temporary root, and sets its paths back afterwards. Tests either go
 * through FileUtils or place files directly on disk, and the gap between the two shows what its
 * look-up cache holds and which events empty it. Because that cache lives in the shared instance,
 * a look-up made early in a test can decide what a later line sees.
 */
#include "engine/platform/file_utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

// FileUtils is a singleton that outlives each fixture object, so whatever SetUp changes in it has
// to be set back by hand. Every test starts from an empty root, which lets the listings below be
// compared whole.
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep parallel runs out of each other's folders. Ids are
        // reused, so a folder left by a run that was killed can still be there and is cleared
        // first.
        root_ = fs::temp_directory_path() /
                ("kestrava_fu_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(root_);
        writable_ = root_ / "writable";
        assetsA_ = root_ / "assets_a";
        assetsB_ = root_ / "assets_b";
        fs::create_directories(writable_);
        fs::create_directories(assetsA_);
        fs::create_directories(assetsB_);
        // Read before the setters below: afterwards it would give the test's own folders, and
        // TearDown would restore those.
        savedSearchPaths_ = fu().getSearchPaths();
        fu().setWritablePath(writable_.string());
        fu().setSearchPaths({assetsA_.string(), assetsB_.string()});
    }
    void TearDown() override {
        // An empty path makes FileUtils choose its default again, so the instance stops pointing
        // into the root that is about to be deleted.
        fu().setWritablePath("");
        fu().setSearchPaths(savedSearchPaths_);
        fs::remove_all(root_);
    }

    static FileUtils& fu() { return FileUtils::getInstance(); }
    // Behind FileUtils' back, so its cache does not hear of it.
    static void put(const fs::path& p, const std::string& content) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    static std::vector<std::string> listing(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename());
        // directory_iterator gives entries in no fixed order; sorting makes the result comparable
        // with a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_, writable_, assetsA_, assetsB_;
    std::vector<std::string> savedSearchPaths_;
};

TEST_F(FileUtilsTest, WritablePathFirstThenSearchPathsInOrder) {
    put(assetsA_ / "x", "A");
    put(assetsB_ / "x", "B");
    put(assetsB_ / "y", "BY");
    put(writable_ / "x", "W");

    // Paths are set without a trailing slash and come back with one, so callers can append a name
    // directly. The same holds for the search paths.
    EXPECT_EQ(fu().getWritablePath(), writable_.string() + "/");
    EXPECT_EQ(fu().getSearchPaths(),
              (std::vector<std::string>{assetsA_.string() + "/", assetsB_.string() + "/"}));
    EXPECT_EQ(fu().fullPathForFilename("x"), (writable_ / "x").string());
    EXPECT_EQ(fu().getStringFromFile("x"), "W");
    EXPECT_EQ(fu().fullPathForFilename("y"), (assetsB_ / "y").string());
    EXPECT_EQ(fu().fullPathForFilename("none"), "");

    // Removing "x" takes away the writable copy and leaves the packaged ones. The next read must
    // then fall through to assets_a, which also shows that the cached path to the writable file
    // was dropped.
    ASSERT_TRUE(fu().removeFile("x"));
    EXPECT_EQ(fu().getStringFromFile("x"), "A");

    const fs::path front = root_ / "front";
    put(front / "x", "F");
    // With true the folder goes ahead of assets_a, so "F" wins over "A". The writable copy is gone
    // by now and does not take part.
    fu().addSearchPath(front.string(), true);
    EXPECT_EQ(fu().getStringFromFile("x"), "F");
    fu().addSearchPath(front.string());  // already there: stays first
    EXPECT_EQ(fu().getSearchPaths().front(), front.string() + "/");
    // Two folders from SetUp plus the front one make 3; adding the front one twice gives no second
    // entry.
    EXPECT_EQ(fu().getSearchPaths().size(), 3u);
}

// Names that climb out of their base, also through '\\' or after a folder made of backslashes.
const std::vector<std::string> kEscaping = {
    "../secret",          "a/../../secret",      "..",
    "./../secret",        "sub/../../secret",    "sub/./../../secret",
    "..\\secret",         "sub\\..\\..\\secret", "a\\b\\c/../../secret",
    "sub/..\\..\\secret",
};

TEST_F(FileUtilsTest, NamesThatEscapeAreRefusedWithAnError) {
    // Each of them would land on this file if it were followed.
    put(root_ / "secret", "do not read");
    // Here the backslashes are part of one folder's name. Counted as separators,
    // "a\b\c/../../secret" would go three levels down and two up and seem to stay inside. The file
    // system sees one level down and two up, which ends at root_/secret. The folder has to exist
    // for that path to resolve.
    put(writable_ / "a\\b\\c" / "keep", "");
    for (const auto& name : kEscaping) {
        SCOPED_TRACE(name);
        testing_support::LogCapture cap;
        EXPECT_EQ(fu().fullPathForFilename(name), "");
        EXPECT_EQ(fu().getStringFromFile(name), "");
        // The content comes first and the name second. If the name were followed, this call would
        // overwrite the secret, which the size check after the loop would reveal.
        EXPECT_FALSE(fu().writeStringToFile("x", name));
        EXPECT_FALSE(fu().createDirectory(name));
        EXPECT_FALSE(FileUtils::isPathInside(writable_.string(), name));
        // An ASSERT, because the next line reads the first element. The message must quote the
        // refused name, so a log line can be matched to the bad call.
        ASSERT_FALSE(cap.errors().empty());
        EXPECT_NE(cap.errors()[0].find("'" + name + "'"), std::string::npos) << cap.errors()[0];
    }
    // "do not read" is 11 bytes long, so an overwrite with the single "x" would show as size 1.
    // The listing then catches new files or folders made beside the writable one.
    EXPECT_EQ(fs::file_size(root_ / "secret"), 11u);
    EXPECT_EQ(listing(root_),
              (std::vector<std::string>{"assets_a", "assets_b", "secret", "writable"}));
}

TEST_F(FileUtilsTest, OrdinaryRelativeNamesAreAccepted) {
    put(writable_ / "ok.txt", "top");
    put(writable_ / "sub" / "ok.txt", "sub");
    put(writable_ / "..dots", "dots");
    put(writable_ / "sub" / "a..b", "mid");
    struct Case {
        std::string name;
        fs::path expected;
    };
    // Expected paths are in cleaned form: "." and doubled slashes vanish and "sub/.." cancels out.
    // "..dots" and "a..b" contain two dots but have no ".." component, so a plain search for ".."
    // in the text would wrongly refuse them.
    const std::vector<Case> cases = {
        {"ok.txt", writable_ / "ok.txt"},           {"./ok.txt", writable_ / "ok.txt"},
        {"sub/../ok.txt", writable_ / "ok.txt"},    {"sub//ok.txt", writable_ / "sub/ok.txt"},
        {"sub/./ok.txt", writable_ / "sub/ok.txt"}, {"..dots", writable_ / "..dots"},
        {"sub/a..b", writable_ / "sub/a..b"},
    };
    testing_support::LogCapture cap;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fu().fullPathForFilename(c.name), c.expected.string());
        EXPECT_TRUE(FileUtils::isPathInside(writable_.string(), c.name));
    }
    // The way through "sub/.." ends in the writable folder itself. Reading back by absolute path
    // proves where the file landed without relying on the same name handling.
    EXPECT_TRUE(fu().writeStringToFile("new", "sub/../fresh.txt"));
    EXPECT_EQ(fu().getStringFromFile((writable_ / "fresh.txt").string()), "new");
    EXPECT_TRUE(cap.errors().empty());
}

TEST_F(FileUtilsTest, IsPathInsideRefusesAbsoluteAndOddNames) {
    // The check works on the text alone; "/base" need not exist. "a/b/../../.." goes to depth 1,
    // 2, 1, 0 and then -1, so it leaves the base. The last name is built with its length of 10,
    // because without it the string would end at the zero byte and be the acceptable "a".
    for (const auto& name :
         std::vector<std::string>{"/etc/passwd", "\\etc\\passwd", "C:\\x", "c:x", "",
                                  "a/b/../../..", std::string("a\0/../../x", 10)}) {
        EXPECT_FALSE(FileUtils::isPathInside("/base", name)) << name;
    }
    // "a/b/../c" rises only to depth 1 and stays inside, and "..." is an ordinary name. The answer
    // must not depend on whether the base is absolute or ends in a slash.
    for (const auto& name :
         std::vector<std::string>{"a", "a/b/c", "a/./b", "a/b/../c", "...", "a/"}) {
        EXPECT_TRUE(FileUtils::isPathInside("/base", name)) << name;
        EXPECT_TRUE(FileUtils::isPathInside("relative/base/", name)) << name;
    }
}

TEST_F(FileUtilsTest, AbsolutePathsAreUsedAsGiven) {
    const fs::path outside = root_ / "elsewhere" / "f.txt";
    // An absolute path outside the base folders is allowed, but still gives an empty result while
    // no file is there. The write then creates the missing parent folder and clears that kept
    // miss, so the same look-up succeeds.
    EXPECT_EQ(fu().fullPathForFilename(outside.string()), "");
    ASSERT_TRUE(fu().writeStringToFile("abs", outside.string()));
    EXPECT_EQ(fu().fullPathForFilename(outside.string()), outside.string());
    EXPECT_EQ(fu().getStringFromFile(outside.string()), "abs");
    EXPECT_TRUE(fu().isFileExist(outside.string()));
    EXPECT_TRUE(fu().isDirectoryExist(outside.parent_path().string()));
}

TEST_F(FileUtilsTest, BinaryDataRoundTripsWithZeroBytes) {
    // Zero bytes at the start, middle and end would expose code that treats the data as a C
    // string; line ends and 0x1a would expose text-mode conversion. With the 256 values and one
    // more zero this makes 9 + 256 + 1 = 266 bytes.
    std::vector<uint8_t> data = {0, 0, 1, 0, '\n', '\r', 0x1a, 0xff, 0};
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int i = 0; i < 256; ++i)
        data.push_back(static_cast<uint8_t>(i));
    data.push_back(0);

    ASSERT_TRUE(fu().writeDataToFile(data, "bin/deep/data.bin"));
    EXPECT_EQ(fu().getDataFromFile("bin/deep/data.bin"), data);
    const std::string text = fu().getStringFromFile("bin/deep/data.bin");
    EXPECT_EQ(text, std::string(data.begin(), data.end()));

    ASSERT_TRUE(fu().writeDataToFile({}, "bin/empty.bin"));
    // A failed read also gives an empty vector, so the existence of the empty file is checked
    // separately.
    EXPECT_TRUE(fu().isFileExist("bin/empty.bin"));
    EXPECT_TRUE(fu().getDataFromFile("bin/empty.bin").empty());
}

TEST_F(FileUtilsTest, WritesAndRemovalsInvalidateTheCache) {
    put(assetsA_ / "conf.json", "packaged");
    // This look-up fills the cache with the packaged path. Without it the write below would have
    // nothing to invalidate and the test would prove little.
    EXPECT_EQ(fu().fullPathForFilename("conf.json"), (assetsA_ / "conf.json").string());

    ASSERT_TRUE(fu().writeStringToFile("patched", "conf.json"));
    EXPECT_EQ(fu().fullPathForFilename("conf.json"), (writable_ / "conf.json").string());
    EXPECT_EQ(fu().getStringFromFile("conf.json"), "patched");

    ASSERT_TRUE(fu().removeFile("conf.json"));
    EXPECT_EQ(fu().getStringFromFile("conf.json"), "packaged");

    // A file placed behind FileUtils' back is seen only after a purge.
    put(writable_ / "conf.json", "outside");
    EXPECT_EQ(fu().getStringFromFile("conf.json"), "packaged");
    fu().purgeCachedEntries();
    EXPECT_EQ(fu().getStringFromFile("conf.json"), "outside");
}

// Misses are kept as hits are: a file that appears behind FileUtils' back is seen after any of
// the events that start the look-ups afresh.
TEST_F(FileUtilsTest, AMissIsKeptUntilTheLookUpsStartAfresh) {
    struct Case {
        const char* what;
        std::function<void()> afresh;
        fs::path folder;  // where the file appears
    };
    const fs::path added = root_ / "assets_c";
    // The last case writes an unrelated file, "other.txt", so a write has to drop the kept misses
    // for other names too, not just the entry of the name written.
    const Case cases[] = {
        {"a patch installed", [] { fu().purgeCachedEntries(); }, assetsB_},
        {"the director reset", [] { engine::Director::getInstance().reset(); }, assetsB_},
        {"the search paths set",
         [this] {
             fu().setSearchPaths({assetsA_.string(), assetsB_.string()});
         },
         assetsB_},
        {"a search path added", [&] { fu().addSearchPath(added.string()); }, added},
        {"a file written", [] { ASSERT_TRUE(fu().writeStringToFile("x", "other.txt")); }, assetsB_},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name for each case: a file placed by an earlier case would otherwise be found at
        // once and there would be no miss to keep.
        const std::string name = "late/icon" + std::to_string(k++) + ".png";
        EXPECT_EQ(fu().fullPathForFilename(name), "");
        EXPECT_FALSE(fu().isFileExist(name));
        put(c.folder / name, "png");
        EXPECT_FALSE(fu().isFileExist(name));  // kept
        c.afresh();
        EXPECT_TRUE(fu().isFileExist(name));
        EXPECT_EQ(fu().fullPathForFilename(name), (c.folder / name).string());
    }
    // A folder is found but is no file.
    fs::create_directories(assetsA_ / "folder");
    fu().purgeCachedEntries();
    EXPECT_EQ(fu().fullPathForFilename("folder"), (assetsA_ / "folder").string());
    EXPECT_FALSE(fu().isFileExist("folder"));
}

TEST_F(FileUtilsTest, DerivedPathsAreWorkedOutOnceAndForgottenWithTheLookUps) {
    // Counts how often a callback really runs, which tells a kept result from one worked out again
    // with the same value.
    int works = 0;
    const auto icon = [&] {
        ++works;
        return fu().fullPathForFilename("item/1.png");
    };
    EXPECT_EQ(fu().derivedPath("item/1", icon), "");
    put(assetsA_ / "item/1.png", "png");
    EXPECT_EQ(fu().derivedPath("item/1", icon), "");  // kept, as the miss below it is
    EXPECT_EQ(works, 1);
    fu().purgeCachedEntries();
    EXPECT_EQ(fu().derivedPath("item/1", icon), (assetsA_ / "item/1.png").string());
    EXPECT_EQ(fu().derivedPath("item/1", icon), (assetsA_ / "item/1.png").string());
    EXPECT_EQ(works, 2);
    // Worked out while the files changed under it: given, not kept.
    const auto writing = [&] {
        ++works;
        // The write empties the look-ups while the result is still being worked out. Storing it
        // afterwards could keep a path based on the old files, so both calls below run the
        // callback and the count goes from 2 to 4.
        EXPECT_TRUE(fu().writeStringToFile("x", "w.txt"));
        return std::string("w");
    };
    EXPECT_EQ(fu().derivedPath("w", writing), "w");
    EXPECT_EQ(fu().derivedPath("w", writing), "w");
    EXPECT_EQ(works, 4);
}

TEST_F(FileUtilsTest, WritesReplaceWholeAndAFailedWriteLeavesNothing) {
    ASSERT_TRUE(fu().writeStringToFile("a long first version", "f.txt"));
    // The second text is shorter on purpose: writing over the old bytes without cutting the file
    // would leave the tail of the first version.
    ASSERT_TRUE(fu().writeStringToFile("short", "f.txt"));
    EXPECT_EQ(fu().getStringFromFile("f.txt"), "short");

    ASSERT_TRUE(fu().createDirectory("taken"));
    put(writable_ / "taken" / "inner", "x");
    testing_support::LogCapture cap;
    EXPECT_FALSE(fu().writeStringToFile("data", "taken"));
    EXPECT_FALSE(fu().writeStringToFile("data", "taken/"));
    EXPECT_EQ(cap.errors().size(), 2u);
    // Neither failed write may leave a partial or temporary file, beside the folder or inside it.
    EXPECT_EQ(listing(writable_), (std::vector<std::string>{"f.txt", "taken"}));
    EXPECT_EQ(listing(writable_ / "taken"), (std::vector<std::string>{"inner"}));
}

TEST_F(FileUtilsTest, ReadErrorsGiveEmptyAndAreLogged) {
    ASSERT_TRUE(fu().createDirectory("folder"));
    testing_support::LogCapture cap;
    EXPECT_EQ(fu().getStringFromFile("missing.txt"), "");
    EXPECT_TRUE(fu().getDataFromFile("folder").empty());
    EXPECT_EQ(fu().getStringFromFile(""), "");
    // One error for each of the three reads. The empty result alone cannot tell a failed read from
    // an empty file, so the log is what separates them.
    ASSERT_EQ(cap.errors().size(), 3u);
    EXPECT_TRUE(cap.contains("missing.txt"));
}

TEST_F(FileUtilsTest, DirectoriesAreCreatedFoundAndRemoved) {
    ASSERT_TRUE(fu().createDirectory("d/e/f"));
    // Creating a folder that already exists counts as success, so callers need not check first.
    EXPECT_TRUE(fu().createDirectory("d/e/f"));
    EXPECT_TRUE(fu().isDirectoryExist("d/e/f"));
    EXPECT_FALSE(fu().isFileExist("d/e/f"));
    ASSERT_TRUE(fu().writeStringToFile("x", "d/e/f/file"));
    EXPECT_TRUE(fu().isFileExist("d/e/f/file"));
    EXPECT_FALSE(fu().isDirectoryExist("d/e/f/file"));

    fs::create_directories(assetsB_ / "packaged_dir");
    EXPECT_TRUE(fu().isDirectoryExist("packaged_dir"));

    EXPECT_FALSE(fu().removeFile("d"));  // a folder, not a file
    ASSERT_TRUE(fu().removeDirectory("d"));
    EXPECT_FALSE(fu().isDirectoryExist("d"));
    // This name was found a few lines up. Removing a folder must also forget the cached paths of
    // the files below it.
    EXPECT_FALSE(fu().isFileExist("d/e/f/file"));
    EXPECT_FALSE(fu().removeDirectory("d"));
    EXPECT_FALSE(fu().removeFile("never_there"));
    EXPECT_TRUE(fs::is_directory(writable_));
}

TEST_F(FileUtilsTest, DefaultWritablePathComesFromTheEnvironment) {
    const fs::path fromEnv = root_ / "env" / "w";
    // The variable is unset at the end of the test because TearDown passes an empty path too,
    // which would read it again.
    ASSERT_EQ(::setenv("KESTRAVA_WRITABLE_PATH", fromEnv.c_str(), 1), 0);
    fu().setWritablePath("");
    EXPECT_EQ(fu().getWritablePath(), fromEnv.string() + "/");
    EXPECT_TRUE(fs::is_directory(fromEnv));
    ::unsetenv("KESTRAVA_WRITABLE_PATH");
}

TEST_F(FileUtilsTest, WithoutHomeTheWritablePathIsAFolderOfTheUsersOwnOrNone) {
    const fs::path own = root_ / "own";
    const fs::path runtime = root_ / "run";
    const fs::path open = root_ / "open";
    const fs::path theirs = root_ / "theirs";
    for (const fs::path& p : {own, runtime, open, theirs})
        fs::create_directories(p);
    // Modes are set outright because the umask decides what create_directories gives. The private
    // folders are open to their owner alone, and the one named open to everyone.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    fs::permissions(theirs, fs::perms::owner_all, fs::perm_options::replace);
    fs::permissions(open, fs::perms::all, fs::perm_options::replace);
    fs::create_directory_symlink(runtime, root_ / "link");
    // Giving a folder to another user takes root rights. Without them other is empty, and the last
    // case repeats the one with nothing set.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(theirs.c_str(), 4242, 4242), 0);
    }
    const std::string other = root ? theirs.string() : "";

    // The four sources stand in order of preference: the setting, HOME, the user's home folder,
    // the runtime folder. The first usable one wins, and an empty result means that none was fit
    // to use.
    struct Case {
        const char* what;
        FileUtils::WritableSources in;
        std::string want;
    };
    const std::string home = own.string() + "/.local/share/kestrava/";
    const Case cases[] = {
        {"the setting", {"/x/w", "/h", "", ""}, "/x/w/"},
        {"HOME", {"", "/h", own.string(), runtime.string()}, "/h/.local/share/kestrava/"},
        {"the user's home", {"", "", own.string(), runtime.string()}, home},
        {"a private runtime folder",
         {"", "", "/nonexistent", runtime.string()},
         runtime.string() + "/kestrava/"},
        {"a runtime folder others may enter", {"", "", "", open.string()}, ""},
        {"a link to a runtime folder", {"", "", "", (root_ / "link").string()}, ""},
        {"nothing", {"", "", "", ""}, ""},
        {"another user's folders", {"", "", other, other}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileUtils::chooseWritablePath(c.in), c.want) << c.what;
}

}  // namespace
