// kestrava-test-peer: a frame server for trying the client by hand.
//   kestrava-test-peer --port N [--script file]
// Prints each received frame as "<number> <hex body>". The script holds lines
// "<number> <hex body>" ('#' starts a comment); they are sent to every client on connect.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_peer/test_peer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

struct ScriptFrame {
    uint16_t number;
    std::vector<uint8_t> body;
};

bool parseHex(const std::string& text, std::vector<uint8_t>& out) {
    if (text.size() % 2 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = text.substr(i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

bool loadScript(const std::string& path, std::vector<ScriptFrame>& frames) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        long number = -1;
        std::string body;
        if (!(fields >> number)) continue;  // blank or comment
        fields >> body;
        ScriptFrame f{static_cast<uint16_t>(number), {}};
        if (number < 0 || number > 65535 || !parseHex(body, f.body)) {
            std::fprintf(stderr, "%s:%d: expected '<number> <hex body>'\n", path.c_str(), lineNo);
            return false;
        }
        frames.push_back(std::move(f));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long port = -1;
    std::string script;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--port") {
            port = std::strtol(argv[i + 1], nullptr, 10);
        } else if (flag == "--script") {
            script = argv[i + 1];
        }
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "usage: %s --port N [--script file]\n", argv[0]);
        return 2;
    }
    std::vector<ScriptFrame> frames;
    if (!script.empty() && !loadScript(script, frames)) return 1;

    test_peer::TestPeer peer(static_cast<uint16_t>(port));
    if (!peer.listening()) return 1;
    std::printf("listening on 127.0.0.1:%u\n", peer.port());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });

    int greeted = 0;
    while (!stopRequested) {
        peer.waitForActivity(200);
        peer.poll();
        if (peer.accepted() != greeted) {
            greeted = peer.accepted();
            std::printf("client %d connected\n", greeted);
            for (const auto& f : frames)
                peer.send(f.number, f.body);
        }
        for (const auto& f : peer.received())
            std::printf("%u %s\n", f.number, test_peer::hex(f.body).c_str());
        peer.clearReceived();
        std::fflush(stdout);
    }
    return 0;
}
