#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>

// What the server's benchmarks read off the machine: the process's resident memory, and how idle the
// machine's cores were meanwhile (other work on a shared machine makes every figure worse).
namespace servertest {

inline double residentMb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The share of the machine's core time spent idle since it was made, in percent.
class IdleShare {
public:
    IdleShare() { read(m_idle, m_total); }
    double percent() const {
        uint64_t idle = 0, total = 0;
        read(idle, total);
        return total > m_total ? 100.0 * double(idle - m_idle) / double(total - m_total) : 0.0;
    }

private:
    static void read(uint64_t& idle, uint64_t& total) {
        idle = total = 0;
        FILE* f = std::fopen("/proc/stat", "r");
        if (!f) return;
        unsigned long long v[8] = {};
        if (std::fscanf(f, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                        &v[6], &v[7]) == 8) {
            idle = v[3] + v[4];  // idle and waiting for the disk
            for (unsigned long long x : v) total += x;
        }
        std::fclose(f);
    }
    uint64_t m_idle = 0, m_total = 0;
};

}  // namespace servertest
