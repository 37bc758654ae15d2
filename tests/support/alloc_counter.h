// Counts heap allocations made by the current thread while a Counting scope
// is alive. The test binary that includes alloc_counter.cpp interposes
// malloc/calloc/realloc/aligned allocation (operator new goes through them).
#pragma once

#include <cstddef>

namespace pipecorr::test {

std::size_t allocations_on_this_thread() noexcept;
void start_counting() noexcept;
void stop_counting() noexcept;

class Counting {
public:
    Counting() noexcept { start_counting(); }
    ~Counting() { stop_counting(); }
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
    std::size_t count() const noexcept { return allocations_on_this_thread(); }
};

}  // namespace pipecorr::test
