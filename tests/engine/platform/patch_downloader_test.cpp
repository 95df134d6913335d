/*
 * Runs the patch downloader against a local HTTP server, file URLs and real zip archives, from the
 * version check to files landing in the writable path. Helpers build the archives, and the
 * fixture's run wires the callbacks, starts one operation and pumps frames until its report
 * arrives. Network waits use wall time, while connection timeouts follow the stepped clock, so the
 * two must be kept apart when a test changes. Failure tests snapshot the writable path first and
 * compare it afterwards, because a refused package must leave nothing behind.
 */
#include "engine/platform/patch_downloader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "support/engine_fixture.h"
#include "support/file_bytes.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::PatchDownloader;
using Code = engine::PatchDownloader::ErrorCode;

namespace {

// Tests fill this by position, as name, data, kind, stored, so the field order matters. For a Link
// the data is the target path; for a Folder it is ignored.
struct ZipEntry {
    enum class Kind { File, Folder, Link };
    std::string name;
    std::string data;
    Kind kind = Kind::File;
    bool stored = false;  // no compression, so the bytes show in the archive as they are
};

using testing_support::readFile;

using testing_support::writeFile;

// The digest as the system's own tool computes it.
std::string sha256sum(const fs::path& file) {
    const std::string command = "sha256sum '" + file.string() + "'";
    // Owning the pipe through pclose closes it on every return path below.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return {};
    // Room for 64 hex digits plus a terminator, which the zero fill provides. The file name that
    // the tool prints after the digest is not read.
    char hex[65] = {};
    if (std::fread(hex, 1, 64, pipe.get()) != 64) return {};
    return hex;
}

// Every file and folder below root with its content, for before/after comparisons.
std::map<std::string, std::string> patchTree(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = e.path().lexically_relative(root).generic_string();
        // Links are tested first because is_directory follows them: a link to /etc would otherwise
        // be listed as a plain folder. Folders get an entry too, so a lost empty folder shows up
        // in a comparison.
        if (e.is_symlink())
            out[rel] = "<link>";
        else if (e.is_directory())
            out[rel] = "<folder>";
        else
            out[rel] = readFile(e.path());
    }
    return out;
}

// A zip of one-byte stored entries whose listed (unpacked) sizes are given, written byte by byte:
// libzip would list the true sizes. Sizes from 2^32 - 1 up go into a zip64 extra field.
std::string zipWithListedSizes(const std::vector<std::pair<std::string, uint64_t>>& entries) {
    // Both parts grow together: out takes each local header with its data, while directory
    // collects the matching central headers, which a zip keeps after all the entries.
    std::string out, directory;
    // Writes the low byte first, as zip requires: put(to, 0x031e, 2) appends 1e and then 03.
    const auto put = [](std::string& to, uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    for (const auto& entry : entries) {
        const std::string& name = entry.first;  // the header lambda captures these
        const uint64_t listed = entry.second;
        // Taken before the local header is appended, since the central header must point at that
        // header's first byte. The first entry gets 0.
        const uint64_t offset = out.size();
        // The value 0xffffffff in the 32-bit size field is itself the mark for "see the zip64
        // field", so a size of exactly that has to move there as well.
        const bool big = listed >= 0xffffffffu;
        std::string extra;
        if (big) {
            put(extra, 1, 2);  // zip64 extended information
            // The length of the payload alone, one 8-byte size; with its id and length the whole
            // extra field takes 12 bytes.
            put(extra, 8, 2);
            put(extra, listed, 8);
        }
        const uint32_t crc = 0x8cdc1683;  // of "x"
        // One writer serves both header kinds, which share most of their fields. The central one
        // adds the creator version, the comment, disk and attribute fields, and the offset.
        const auto header = [&](std::string& to, bool central) {
            put(to, central ? 0x02014b50 : 0x04034b50, 4);
            if (central) put(to, 0x031e, 2);  // made by: unix
            put(to, big ? 45 : 20, 2);        // version needed
            put(to, 0, 2);                    // flags
            put(to, 0, 2);                    // stored
            put(to, 0, 4);                    // time and date
            put(to, crc, 4);
            // The data really is one byte, so only the unpacked size listed below is false.
            put(to, 1, 4);  // compressed size
            put(to, big ? 0xffffffffu : listed, 4);
            put(to, name.size(), 2);
            put(to, extra.size(), 2);
            if (central) {
                put(to, 0, 2);  // comment
                put(to, 0, 2);  // disk
                put(to, 0, 2);  // internal attributes
                // Unix permissions sit in the upper 16 bits of the external attributes; 0100644 is
                // a regular file that its owner may write.
                put(to, uint64_t{0100644} << 16, 4);
                put(to, offset, 4);
            }
            to += name;
            to += extra;
        };
        header(out, false);
        out += 'x';
        header(directory, true);
    }
    const uint64_t directoryAt = out.size();
    out += directory;
    put(out, 0x06054b50, 4);
    put(out, 0, 4);  // disks
    // The entry count goes in twice, first for this disk and then for the whole archive; they are
    // equal as there is only one disk.
    put(out, entries.size(), 2);
    put(out, entries.size(), 2);
    put(out, directory.size(), 4);
    put(out, directoryAt, 4);
    put(out, 0, 2);
    return out;
}

class PatchDownloaderTest : public testing_support::EngineTest {
  protected:
    // What the callbacks delivered during one operation. An empty optional means that callback did
    // not fire, so comparing with an empty value also checks that nothing was reported.
    struct Report {
        std::optional<Code> error;
        std::string reason;
        std::optional<int64_t> version;
        std::optional<int64_t> success;
        std::vector<std::pair<int64_t, int64_t>> progress;
        bool progressAfterReport = false;
        bool done() const { return error || version || success; }
    };

    void SetUp() override {
        EngineTest::SetUp();
        // Archives are built apart from the writable path, so snapshots of that path hold only
        // what the downloader and the engine put there.
        packages_ = fs::temp_directory_path() /
                    ("kestrava_packages_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(packages_);
        fs::create_directories(packages_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(packages_);
    }

    // Steps frames of zero length, so real transfers move on while the stepped clock stands still
    // and no connection timeout comes closer. Gives false after 20 seconds of wall time, so a lost
    // report fails the test instead of hanging it.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            step(0);
        }
        return true;
    }

    // Writes the zip into the packages folder and gives its bytes.
    std::string makeZip(const std::string& name, const std::vector<ZipEntry>& entries) {
        const fs::path path = packages_ / name;
        int err = 0;
        // Truncating drops an archive of the same name instead of adding entries to it.
        zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(za, nullptr);
        if (za == nullptr) return {};
        for (const ZipEntry& e : entries) {
            zip_int64_t index = -1;
            if (e.kind == ZipEntry::Kind::Folder) {
                index = zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
            } else {
                // The last argument of 0 leaves the bytes with the caller, and libzip reads them
                // only in zip_close, so entries must stay alive until then.
                zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
                index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
                // A successful add hands the source over to the archive; only after a failed one
                // is it still ours to free.
                if (index < 0) zip_source_free(src);
            }
            EXPECT_GE(index, 0) << e.name << ": " << zip_strerror(za);
            if (index < 0) continue;
            const auto i = static_cast<zip_uint64_t>(index);
            if (e.stored) zip_set_file_compression(za, i, ZIP_CM_STORE, 0);
            // The file type in the Unix mode is what makes this entry a link; without it the entry
            // would unpack as a text file holding the target path.
            if (e.kind == ZipEntry::Kind::Link)
                zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
        // The archive is written to disk here, so its bytes can be read only afterwards.
        EXPECT_EQ(zip_close(za), 0);
        return readFile(path);
    }

    // Wires the callbacks into a report, runs `start` and waits for the one report.
    Report run(PatchDownloader& d, const std::function<bool()>& start) {
        // Shared, because the callbacks stay set on the downloader after this returns and may fire
        // in a later operation that replaces only some of them.
        auto report = std::make_shared<Report>();
        d.setOnError([report](Code c, const std::string& why) {
            report->error = c;
            report->reason = why;
        });
        d.setOnVersion([report](int64_t v) { report->version = v; });
        d.setOnSuccess([report](int64_t n) { report->success = n; });
        d.setOnProgress([report](int64_t bytes, int64_t total) {
            // Progress must not follow the final report, so a late call is marked here for the
            // test to check.
            if (report->done()) report->progressAfterReport = true;
            report->progress.emplace_back(bytes, total);
        });
        EXPECT_TRUE(start());
        EXPECT_TRUE(pumpUntil([&] { return report->done(); }));
        // The downloader has to be idle once its report is out, so that the caller can start the
        // next operation on it straight away.
        EXPECT_FALSE(d.isBusy());
        return *report;
    }

    fs::path packages_;
    testing_support::HttpTestServer server;
};

// The same seed gives the same bytes on every run, because the standard fixes the output of
// mt19937. Such bytes barely compress, so an archive stays about as large as its content.
std::string pseudoRandom(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(gen() & 0xff);
    return s;
}

TEST_F(PatchDownloaderTest, VersionFileTexts) {
    testing_support::LogCapture log;
    struct Case {
        std::string text;
        int status;
        int64_t local;
        std::optional<int64_t> version;
        std::optional<Code> error;
    };
    // Surrounding whitespace and a byte order mark are dropped, but a space inside the number is
    // not. An equal or older number, such as 104 against a local 110, is NoNewVersion. Twenty
    // nines do not fit in 64 bits and count as a bad file. The byte order mark is a separate
    // literal because "\xBF105" would read the digits as part of the escape.
    const std::vector<Case> cases = {
        {"104", 200, -1, 104, {}},
        {" 104\r\n", 200, -1, 104, {}},
        {"\xEF\xBB\xBF"
         "105\n",
         200,
         -1,
         105,
         {}},
        {"104", 200, 103, 104, {}},
        {"104", 200, 104, {}, Code::NoNewVersion},
        {"104", 200, 110, {}, Code::NoNewVersion},
        {"abc", 200, -1, {}, Code::BadVersionFile},
        {"", 200, -1, {}, Code::BadVersionFile},
        {"10 4", 200, -1, {}, Code::BadVersionFile},
        {"1.5", 200, -1, {}, Code::BadVersionFile},
        {"-3", 200, -1, {}, Code::BadVersionFile},
        {"99999999999999999999", 200, -1, {}, Code::BadVersionFile},
        {"<!DOCTYPE html><html>moved</html>", 200, -1, {}, Code::BadVersionFile},
        {std::string(10000, '1'), 200, -1, {}, Code::BadVersionFile},
        {"104", 500, -1, {}, Code::Network},
        {"", 304, -1, {}, Code::Network},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + " / " + std::to_string(c.status));
        server.serve("/update/version2.txt", c.text, c.status);
        // A new downloader for each case, so the remote version of an earlier case cannot carry
        // over into the -1 check.
        PatchDownloader d;
        d.setVersionFileUrl(server.url("/update/version2.txt"));
        d.setLocalVersion(c.local);
        const Report r = run(d, [&] { return d.checkUpdate(); });
        EXPECT_EQ(r.version, c.version);
        EXPECT_EQ(r.error, c.error) << r.reason;
        if (c.version) {
            EXPECT_EQ(d.getRemoteVersion(), *c.version);
        }
        if (c.error == Code::BadVersionFile) {
            EXPECT_EQ(d.getRemoteVersion(), -1);
            EXPECT_TRUE(log.contains("BadVersionFile"));
        }
    }
}

TEST_F(PatchDownloaderTest, OneOperationAtATime) {
    testing_support::LogCapture log;
    // The server accepts the request but does not answer, which holds the check open while the
    // busy refusals are tested.
    server.hang("/version2.txt");
    PatchDownloader d;
    EXPECT_FALSE(d.checkUpdate()) << "no URL";
    EXPECT_FALSE(d.download(101)) << "no URL";
    d.setVersionFileUrl(server.url("/version2.txt"));
    d.setPackageUrlPattern(server.url("/assets{n}.zip"));
    EXPECT_EQ(d.packageUrl(101), server.url("/assets101.zip"));
    EXPECT_TRUE(d.checkUpdate());
    EXPECT_TRUE(d.isBusy());
    EXPECT_FALSE(d.checkUpdate());
    EXPECT_FALSE(d.download(101));
    d.cancel();
    EXPECT_FALSE(d.isBusy());
    // Two refusals for a missing URL and two for being busy; the cancel adds no error of its own.
    EXPECT_EQ(log.errors().size(), 4u);

    // A pattern without {n} is used as it stands, whatever the number.
    d.setPackageUrlPattern("http://127.0.0.1/assets.zip");
    EXPECT_EQ(d.packageUrl(7), "http://127.0.0.1/assets.zip");
}

TEST_F(PatchDownloaderTest, ChainOfTwoPackagesLandsInTheWritablePath) {
    // A shipped copy found first, so the lookup cache must be dropped when patches land.
    const fs::path shipped = packages_ / "shipped";
    writeFile(shipped / "config/a.json", "shipped");
    engine::FileUtils::getInstance().addSearchPath(shipped.string());
    auto& files = engine::FileUtils::getInstance();
    EXPECT_EQ(files.getStringFromFile("config/a.json"), "shipped");

    // 9437184 bytes, stored uncompressed in the second package so that the archive itself is just
    // as large.
    const std::string big = pseudoRandom(9u << 20, 7);  // more than a frame's slice
    makeZip("assets101.zip", {{"config/a.json", "{\"v\":1}"},
                              {"res/ui/", "", ZipEntry::Kind::Folder},
                              {"res/ui/bg.png", "png-101"}});
    // Replaces a.json from package 101 but leaves out bg.png, which must therefore survive from
    // the first package.
    makeZip("assets102.zip", {{"config/a.json", "{\"v\":2}"},
                              {"config/b.json", "{\"new\":true}"},
                              {"res/big.bin", big, ZipEntry::Kind::File, true}});
    server.serveFile("/update/assets101.zip", packages_ / "assets101.zip");
    server.serveFile("/update/assets102.zip", packages_ / "assets102.zip");

    for (const int64_t n : {101, 102}) {
        SCOPED_TRACE(n);
        const fs::path zip = packages_ / ("assets" + std::to_string(n) + ".zip");
        const auto size = static_cast<int64_t>(fs::file_size(zip));
        // The stage lets each downloader go from inside its report.
        auto d = std::make_unique<PatchDownloader>();
        d->setPackageUrlPattern(server.url("/update/assets{n}.zip"));
        d->setConnectionTimeout(10);
        std::optional<int64_t> landed;
        std::vector<std::pair<int64_t, int64_t>> progress;
        d->setOnProgress([&](int64_t b, int64_t t) { progress.emplace_back(b, t); });
        // Destroys the downloader from within its own callback. The reset comes last, since it may
        // destroy this lambda and its captures, and the local version has to be read before it.
        d->setOnSuccess([&](int64_t number) {
            landed = number;
            EXPECT_EQ(d->getLocalVersion(), number);
            d.reset();
        });
        // Resets here as well, so a failure ends the wait below at once rather than after the
        // 20-second limit.
        d->setOnError([&](Code c, const std::string& why) {
            ADD_FAILURE() << PatchDownloader::errorName(c) << ": " << why;
            d.reset();
        });
        ASSERT_TRUE(d->download(n, size, sha256sum(zip)));
        ASSERT_TRUE(pumpUntil([&] { return d == nullptr; }));
        EXPECT_EQ(landed, n);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), std::make_pair(size, size));
        EXPECT_FALSE(fs::exists(writableDir() / PatchDownloader::kStagingFolder));
    }

    EXPECT_EQ(readFile(writableDir() / "config/a.json"), "{\"v\":2}");
    EXPECT_EQ(readFile(writableDir() / "config/b.json"), "{\"new\":true}");
    EXPECT_EQ(readFile(writableDir() / "res/ui/bg.png"), "png-101");
    // Compared inside EXPECT_TRUE so that a mismatch does not print nine megabytes of binary data.
    EXPECT_TRUE(readFile(writableDir() / "res/big.bin") == big);
    EXPECT_EQ(files.getStringFromFile("config/a.json"), "{\"v\":2}");
    EXPECT_EQ(server.requestCount("/update/assets101.zip"), 1);
    EXPECT_EQ(server.requestCount("/update/assets102.zip"), 1);
}

TEST_F(PatchDownloaderTest, OfflineSourceThroughFileUrls) {
    // Must come before makeZip: writeFile creates the update folder, and zip_open would fail
    // without it.
    writeFile(packages_ / "update/version2.txt", "101\n");
    makeZip("update/assets101.zip", {{"config/main.json", "offline"}});
    const std::string base = "file://" + (packages_ / "update").string();

    PatchDownloader d;
    d.setVersionFileUrl(base + "/version2.txt");
    d.setPackageUrlPattern(base + "/assets{n}.zip");
    d.setLocalVersion(100);
    const Report check = run(d, [&] { return d.checkUpdate(); });
    ASSERT_EQ(check.version, 101) << check.reason;

    const Report got = run(d, [&] { return d.download(101); });
    ASSERT_EQ(got.success, 101) << got.reason;
    EXPECT_EQ(readFile(writableDir() / "config/main.json"), "offline");
    // A successful download moves the local version from 100 to 101 by itself, which is why the
    // next check finds nothing new.
    EXPECT_EQ(d.getLocalVersion(), 101);

    // Up to date now.
    const Report again = run(d, [&] { return d.checkUpdate(); });
    EXPECT_EQ(again.error, Code::NoNewVersion);
}

TEST_F(PatchDownloaderTest, BadPackagesFailAndLeaveTheInstalledFilesAsTheyWere) {
    testing_support::LogCapture log;
    makeZip("assets101.zip", {{"config/a.json", "installed"},
                              {"res/empty/", "", ZipEntry::Kind::Folder},
                              {"res/keep.txt", "keep"}});
    server.serveFile("/assets101.zip", packages_ / "assets101.zip");
    PatchDownloader d;
    d.setPackageUrlPattern(server.url("/assets{n}.zip"));
    ASSERT_EQ(run(d, [&] { return d.download(101); }).success, 101);
    const auto installed = patchTree(writableDir());
    ASSERT_EQ(installed.at("config/a.json"), "installed");

    // Overwrites an installed file and comes first in the bad packages, so a package applied only
    // in part would change the tree. It is stored uncompressed so that its text can be found in
    // the archive.
    const ZipEntry replacing{"config/a.json", "CORRUPT-ME-PLEASE-0123456789", {}, true};
    const std::string good = makeZip("good.zip", {replacing, {"data/new.json", "new"}});
    const auto goodSize = static_cast<int64_t>(good.size());
    std::string corrupt = good;
    // Changes one byte of content and leaves the headers intact, so the archive still opens and
    // only the entry's checksum gives the damage away.
    corrupt[corrupt.find("CORRUPT-ME")] = 'X';
    const std::string absolute = "/tmp/kestrava_abs_" + std::to_string(::getpid()) + ".txt";
    const auto withBad = [&](const std::string& name, ZipEntry bad) {
        return makeZip(name + ".zip", {replacing, bad});
    };

    struct Case {
        std::string name;
        std::string bytes;
        int64_t expectedSize;
        std::string sha256;
        Code code;
    };
    // The size cases are off by one byte in each direction. Most of the others pair a good entry
    // with one whose path must be refused, including names that differ from a patch folder only by
    // a letter or by case. The last has an allowed path but collides with the installed folder
    // res/empty, so it fails with CreateFile instead.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), -1, "", Code::Uncompress},
        {"corrupt", corrupt, -1, "", Code::Uncompress},
        {"not a zip", "<!DOCTYPE html><html>gateway</html>", -1, "", Code::Uncompress},
        {"empty", "", -1, "", Code::Uncompress},
        {"smaller than listed", good, goodSize + 1, "", Code::BadSize},
        {"larger than listed", good, goodSize - 1, "", Code::BadSize},
        {"other digest", good, goodSize, PatchDownloader::sha256Hex("other"), Code::BadDigest},
        {"digest not hex", good, -1, "not-a-digest", Code::BadDigest},
        {"climbing entry", withBad("climb", {"../escape.txt", "x"}), -1, "", Code::UnsafeEntry},
        {"nested climb", withBad("nested", {"src/../../up.txt", "x"}), -1, "", Code::UnsafeEntry},
        {"backslash climb", withBad("backslash", {"..\\evil.txt", "x"}), -1, "", Code::UnsafeEntry},
        {"absolute entry", withBad("absolute", {absolute, "x"}), -1, "", Code::UnsafeEntry},
        {"drive letter", withBad("drive", {"C:/win.txt", "x"}), -1, "", Code::UnsafeEntry},
        {"symbolic link", withBad("link", {"res/link", "/etc", ZipEntry::Kind::Link}), -1, "",
         Code::UnsafeEntry},
        {"into staging", withBad("staging", {".patch_staging/files/x", "x"}), -1, "",
         Code::UnsafeEntry},
        // Only the patch folders: every other file in the writable path is the client's own.
        {"the device store", withBad("store", {"UserDefault.sqlite", "x"}), -1, "",
         Code::UnsafeEntry},
        {"the store's journal", withBad("store_journal", {"UserDefault.sqlite-journal", "x"}), -1,
         "", Code::UnsafeEntry},
        {"a top-level file", withBad("top", {"readme.txt", "x"}), -1, "", Code::UnsafeEntry},
        {"a file named like a patch folder", withBad("folder_file", {"res", "x"}), -1, "",
         Code::UnsafeEntry},
        {"native downloads", withBad("native", {"assets/src/url_config.json", "{}"}), -1, "",
         Code::UnsafeEntry},
        {"voice files", withBad("voice", {"voice/v1.amr", "x"}), -1, "", Code::UnsafeEntry},
        {"a folder named alike", withBad("alike", {"configs/a.json", "x"}), -1, "",
         Code::UnsafeEntry},
        {"another case", withBad("case", {"Config/a.json", "x"}), -1, "", Code::UnsafeEntry},
        {"a control byte", withBad("control", {"data/a\nb.txt", "x"}), -1, "", Code::UnsafeEntry},
        {"file over a folder", withBad("conflict", {"res/empty", "x"}), -1, "", Code::CreateFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The error name must come from this case, not from an earlier one with the same code.
        log.clear();
        server.serve("/bad.zip", c.bytes);
        PatchDownloader::Package p;
        p.number = 102;
        p.url = server.url("/bad.zip");
        p.expectedSize = c.expectedSize;
        p.sha256 = c.sha256;
        // One downloader serves all the cases, so each failure must also leave it ready for the
        // next download, with the local version still 101.
        const Report r = run(d, [&] { return d.download(p); });
        EXPECT_EQ(r.error, c.code)
            << (r.error ? PatchDownloader::errorName(*r.error) : "none") << ": " << r.reason;
        EXPECT_FALSE(r.reason.empty());
        EXPECT_TRUE(log.contains(PatchDownloader::errorName(c.code)));
        EXPECT_EQ(patchTree(writableDir()), installed);
        EXPECT_EQ(d.getLocalVersion(), 101);
    }
    // A climbing entry would land here: from the writable path, src/../../up.txt goes into src,
    // back out, and then one level higher.
    const fs::path outside = writableDir().parent_path();
    for (const fs::path& p :
         {outside / "escape.txt", outside / "up.txt", outside / "evil.txt", fs::path(absolute)})
        EXPECT_FALSE(fs::exists(p)) << p;
}

TEST_F(PatchDownloaderTest, APackageHoldingTheStoreIsRefusedAndTheStoreStaysIntact) {
    testing_support::LogCapture log;
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setInt64ForKey("local_version", 101);
    // Flushed so that the bytes read next already hold the value; a later write would make the
    // comparison fail for the wrong reason.
    store.flush();
    ASSERT_TRUE(store.isPersistent());
    const fs::path file = writableDir() / "UserDefault.sqlite";
    const std::string before = readFile(file);

    // A replacement store beside a harmless entry: nothing of the package lands.
    makeZip("assets102.zip",
            {{"config/a.json", "{}"}, {"UserDefault.sqlite", "SQLite format 3 but not really"}});
    server.serveFile("/assets102.zip", packages_ / "assets102.zip");
    PatchDownloader d;
    d.setPackageUrlPattern(server.url("/assets{n}.zip"));
    const Report r = run(d, [&] { return d.download(102); });
    EXPECT_EQ(r.error, Code::UnsafeEntry) << r.reason;
    // The reason must name the refused entry, since the error code alone does not tell which file
    // in the package was at fault.
    EXPECT_NE(r.reason.find("UserDefault.sqlite"), std::string::npos) << r.reason;

    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(fs::exists(writableDir() / "config/a.json"));
    EXPECT_EQ(store.getInt64ForKey("local_version", 0), 101);
    // The open store must also still accept writes. Reading 102 after the close shows that the new
    // value reached the disk.
    store.setInt64ForKey("local_version", 102);
    store.flush();
    store.close();
    EXPECT_EQ(store.getInt64ForKey("local_version", 0), 102);
    EXPECT_TRUE(store.isPersistent());
}

TEST_F(PatchDownloaderTest, BrokenTransfersFailAsNetworkOrTimeOut) {
    testing_support::LogCapture log;
    const std::string good = makeZip("assets102.zip", {{"data/a.json", "a"}});
    const auto installed = patchTree(writableDir());
    PatchDownloader d;
    d.setPackageUrlPattern(server.url("/assets{n}.zip"));
    d.setConnectionTimeout(10);

    server.cut("/assets102.zip", good, good.size() / 2);
    EXPECT_EQ(run(d, [&] { return d.download(102); }).error, Code::Network);
    server.answer("/assets102.zip", 500);
    EXPECT_EQ(run(d, [&] { return d.download(102); }).error, Code::Network);
    // No route was set up for package 103, so the server itself answers that it is not found.
    EXPECT_EQ(run(d, [&] { return d.download(103); }).error, Code::Network) << "404";
    EXPECT_EQ(patchTree(writableDir()), installed);

    server.hang("/assets102.zip");
    std::optional<Code> error;
    // Set by hand because run steps only frames of zero length, on which a timeout would not come
    // due.
    d.setOnError([&](Code c, const std::string&) { error = c; });
    ASSERT_TRUE(d.download(102));
    // The count includes the cut transfer and the 500 answer, so the third request is the hanging
    // one. Time moves on only once it has reached the server.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount("/assets102.zip") == 3; }));
    // 9.5 seconds is inside the limit of 10; the next second makes 10.5 and passes it.
    step(9.5);
    EXPECT_FALSE(error);
    step(1);
    EXPECT_EQ(error, Code::TimedOut);
    EXPECT_EQ(patchTree(writableDir()), installed);

    // A director reset cuts the transfer off; the downloader is free again afterwards.
    server.hang("/assets104.zip");
    ASSERT_TRUE(d.download(104));
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount("/assets104.zip") == 1; }));
    director().reset();
    EXPECT_FALSE(d.isBusy());

    // After all that the same downloader still lands a package.
    server.serveFile("/assets102.zip", packages_ / "assets102.zip");
    EXPECT_EQ(run(d, [&] { return d.download(102); }).success, 102);
    EXPECT_EQ(readFile(writableDir() / "data/a.json"), "a");
    EXPECT_FALSE(fs::exists(writableDir() / PatchDownloader::kStagingFolder));
}

TEST_F(PatchDownloaderTest, ProgressWithAndWithoutAKnownSize) {
    // Noise keeps the archive near 60000 bytes, which leaves something to send in each of the four
    // pieces.
    const std::string zip = makeZip("assets101.zip", {{"res/noise.bin", pseudoRandom(60000, 3)}});
    const auto size = static_cast<int64_t>(zip.size());
    struct Case {
        std::string name;
        bool serverSendsLength;
        int64_t expectedSize;
        int64_t shownTotal;  // total reported before the end
    };
    // The total comes from the package's listed size or from the server's length header. With
    // neither it is shown as -1 until the end, when the received size becomes the total.
    const std::vector<Case> cases = {
        {"listed size only", false, size, size},
        {"server's length only", true, -1, size},
        {"no size at all", false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::HttpTestServer::Route slow;
        slow.body = zip;
        slow.sendLength = c.serverSendsLength;
        // The pauses between pieces let frames run in between, so several growing counts are
        // reported instead of one jump to the end.
        slow.pieces = 4;
        slow.pause = 0.02;
        server.route("/assets101.zip", slow);
        PatchDownloader d;
        d.setPackageUrlPattern(server.url("/assets{n}.zip"));
        const Report r = run(d, [&] { return d.download(101, c.expectedSize); });
        ASSERT_EQ(r.success, 101) << r.reason;
        EXPECT_FALSE(r.progressAfterReport);
        ASSERT_GE(r.progress.size(), 3u);
        // Before the end: growing counts of the shown total; at the end bytes == total, which
        // for an unknown size repeats the last count.
        const size_t last = r.progress.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            EXPECT_EQ(r.progress[i].second, c.shownTotal);
            if (i > 0) {
                EXPECT_LT(r.progress[i - 1].first, r.progress[i].first);
            }
        }
        EXPECT_LE(r.progress[last - 1].first, size);
        EXPECT_EQ(r.progress.back(), std::make_pair(size, size));
    }
}

TEST_F(PatchDownloaderTest, ListedSizesThatWrapAroundStillCountAsTooLarge) {
    // 1 + (2^64 - 1) wraps to 0 in 64 bits; the limit on the unpacked size must still hold.
    server.serve("/wrap.zip",
                 zipWithListedSizes({{"data/a.txt", 1}, {"data/b.txt", ~uint64_t{0}}}));
    testing_support::LogCapture log;
    PatchDownloader d;
    // Neither size nor digest is set, so those checks cannot reject the package before its listed
    // sizes are looked at.
    PatchDownloader::Package p;
    p.number = 102;
    p.url = server.url("/wrap.zip");
    const Report r = run(d, [&] { return d.download(p); });
    EXPECT_EQ(r.error, Code::Uncompress);
    EXPECT_NE(r.reason.find("too large"), std::string::npos) << r.reason;
    // The first entry is harmless by itself, so its absence shows that the limit holds for the
    // package as a whole.
    EXPECT_FALSE(fs::exists(writableDir() / "data/a.txt"));
}

// Padding takes at least 9 bytes, a marker and an 8-byte length. 55 bytes therefore just fill one
// block, while 56 need a second; 119 and 120 do the same one block further on.
TEST_F(PatchDownloaderTest, Sha256MatchesTheSystemTool) {
    // Lengths around the padding boundaries of a 64-byte block.
    for (const size_t n : {0, 1, 55, 56, 63, 64, 65, 119, 120, 1000, 100000}) {
        SCOPED_TRACE(n);
        // Seeding with the length gives each size its own content, and the run stays repeatable.
        const std::string bytes = pseudoRandom(n, static_cast<unsigned>(n));
        const fs::path file = packages_ / "digest.bin";
        writeFile(file, bytes);
        EXPECT_EQ(PatchDownloader::sha256Hex(bytes), sha256sum(file));
    }
}

}  // namespace
