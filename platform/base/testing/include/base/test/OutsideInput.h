#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Test support for decoders of outside input.
namespace base::test {

// The bytes of a file, such as an input that once broke a decoder (kept in the
// tests' fuzz-cases folder); a missing file fails the test that asked.
std::string fileContents(const std::filesystem::path& file);

// The folder of those inputs for the test binary that asks (defined for each
// test binary whose component keeps such a folder).
std::filesystem::path fuzzCasesDir();

// How many times longer `decode` takes on input(10 * copies) than on
// input(copies), in the processor time of the calling thread, timing the best
// of a few runs at each size, the sizes taking
// turns, so that a busy machine counts for little; a round that does not look
// linear is measured again (three rounds at most, the smallest ratio counts).
// A decoder linear in its input gives about 10 (less where a fixed cost
// weighs), a quadratic one about 100. Choose `copies` so that
// the smaller input already takes milliseconds and passes the processor's
// caches: below that, the larger input pays for memory the smaller never did.
double timeRatioOfTenfoldInput(const std::function<std::string(size_t copies)>& input,
                               const std::function<void(std::string_view)>& decode, size_t copies);

} // namespace base::test
