#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one random source; seedable so tests replay the same choices.
class Random {
public:
    static Random* getInstance();
    void seed(uint32_t s) { m_engine.seed(s); }
    // 0 .. 2^31 - 1, so value / 2^31 lies in [0, 1).
    int32_t nextInt() { return int32_t(m_engine() & 0x7fffffffu); }
    double nextDouble() { return double(nextInt()) / 2147483648.0; }
    // Uniform in [lo, hi] (inclusive).
    int32_t range(int32_t lo, int32_t hi) {
        if (hi <= lo) return lo;
        return lo + int32_t(uint32_t(nextInt()) % uint32_t(hi - lo + 1));
    }

private:
    Random() : m_engine(5489u) {}
    std::mt19937 m_engine;
};

}  // namespace eng
