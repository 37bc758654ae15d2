// What the generated named batch forms (named.cpp) call.
#pragma once

#include <cstdint>

#include "pipecorr.h"

namespace pipecorr::batch {

// pipecorr_batch: checks the arguments, then evaluates every element.
int32_t evaluate(int32_t index, int64_t n, int32_t threads, void* const* arrays,
                 const int64_t* strides, int32_t* badarg) noexcept;

// The generic form takes one pointer type for inputs and outputs; it never
// writes through an input's pointer.
template <class T>
void* mutable_(const T* p) noexcept {
    return const_cast<T*>(p);
}

}  // namespace pipecorr::batch
