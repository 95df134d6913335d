// The main of every benchmark binary: Google Benchmark's own, except that a benchmark that
// reports an error (SkipWithError) fails the run, named, as a crash does. Without it a benchmark
// that no longer measures anything exits 0 and its figure silently goes missing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Errors {
    std::vector<std::string> lines;
};

// The display reporter the format flag asks for (console or json), noting each run that reported an
// error.
template <class Base>
class Watching : public Base {
  public:
    template <class... Args>
    explicit Watching(Errors& errors, Args... args) : Base(args...), errors_(errors) {}
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred)
                errors_.lines.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        Base::ReportRuns(runs);
    }

  private:
    Errors& errors_;
};

std::string formatOf(int argc, char** argv) {
    std::string format = "console";
    constexpr const char* kFlag = "--benchmark_format=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0)
            format = argv[i] + std::strlen(kFlag);
    }
    return format;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string format = formatOf(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Errors errors;
    if (format == "json") {
        Watching<benchmark::JSONReporter> reporter(errors);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {  // the console (the deprecated csv format is not offered)
        Watching<benchmark::ConsoleReporter> reporter(
            errors, isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                          : benchmark::ConsoleReporter::OO_None);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    for (const std::string& line : errors.lines)
        std::fprintf(stderr, "benchmark error: %s\n", line.c_str());
    if (!errors.lines.empty()) {
        std::fprintf(stderr, "%zu benchmark(s) reported an error and measured nothing\n",
                     errors.lines.size());
        return 1;
    }
    return 0;
}
