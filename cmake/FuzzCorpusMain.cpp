// Runs a fuzz target over files instead of under libFuzzer: every file of the
// folders (or the files) named on the command line goes once through
// LLVMFuzzerTestOneInput, in name order. A broken promise aborts the target,
// which fails the test; a folder without a single file fails it too, so that a
// misplaced corpus is not taken for a passing one.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> filesOf(const std::filesystem::path& place)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_regular_file(place))
        files.push_back(place);
    else if (std::filesystem::is_directory(place))
        for (const auto& entry : std::filesystem::directory_iterator(place))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> contentsOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER-OR-FILE...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const auto files = filesOf(argv[i]);
        if (files.empty()) {
            std::fprintf(stderr, "no input files in %s\n", argv[i]);
            return 1;
        }
        for (const auto& file : files) {
            std::fprintf(stderr, "running %s\n", file.c_str());
            const auto bytes = contentsOf(file);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
        std::fprintf(stderr, "%zu inputs of %s passed\n", files.size(), argv[i]);
    }
    return 0;
}
