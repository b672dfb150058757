// A plain main for a fuzz target: runs the target once on every file given and
// on every file in every folder given (folders that do not exist are passed
// over), so the committed inputs replay under the normal compiler. Fails when
// no input was found; a target that finds a fault aborts.
//
//   replay_<target> [--timed] FILE-OR-FOLDER...
//
// With --timed each input's line ends with what running the target on it
// took, in wall time and in processor time of the whole process (every
// thread's): "<path> <wall ms> <processor ms>".
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The processor time of the process so far, in milliseconds.
double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    bool timed = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--timed") {
            timed = true;
            continue;
        }
        const std::filesystem::path given(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(given, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(given))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else if (std::filesystem::is_regular_file(given, error)) {
            inputs.push_back(given);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto& path : inputs) {
        const std::vector<std::uint8_t> bytes = FileBytes(path);
        if (!timed) {
            std::printf("%s\n", path.string().c_str());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const double processor = ProcessorMs();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
        std::printf("%s %.0f %.0f\n", path.string().c_str(), wall.count(), ProcessorMs() - processor);
        std::fflush(stdout);
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
