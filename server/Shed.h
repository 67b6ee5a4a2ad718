#pragma once
#include <cstddef>
#include <vector>

namespace ddzserver {

// A list that a burst made long is let go of once it is drained, instead of being kept at its longest
// for the process's lifetime: clients that sent without reading leave none of it behind.
template <class T>
void shed(std::vector<T>& v) {
    constexpr size_t kKeptBytes = 64 * 1024;
    if (v.empty() && v.capacity() * sizeof(T) > kKeptBytes) std::vector<T>().swap(v);
}

}  // namespace ddzserver
