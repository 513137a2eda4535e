#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <random>

namespace base {

// The process's source of 32-bit pseudo-random numbers, as the system's
// random() calls give them: seeded from the machine at first use, or with a
// fixed seed so that a test draws a known sequence. Not for secrets.
class RandomSource {
public:
    // The process's source (made on first use; a fresh one after a reset).
    static RandomSource& shared();

    uint32_t next();
    // From now on the source draws the sequence of `seed`.
    void seed(uint32_t seed);

private:
    std::mutex m_mutex;
    std::mt19937 m_engine { std::random_device {}() };
};

} // namespace base
