// Arrays for a batch call of one export, laid out from the export table: one
// contiguous buffer per argument (stride = items per element), addressed by
// argument name. Shared by the batch, allocation and benchmark suites.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pipecorr.h"

namespace pipecorr::test {

inline std::size_t batch_item_bytes(int32_t type) {
    switch (type) {
        case PIPECORR_TYPE_INT32: return 4;
        case PIPECORR_TYPE_DOUBLE: return 8;
        case PIPECORR_TYPE_MAPIN: return sizeof(MAPIN);
        case PIPECORR_TYPE_MAPDIM: return sizeof(MAPDIM);
        case PIPECORR_TYPE_POINT: return sizeof(PIPECORR_POINT);
        case PIPECORR_TYPE_DERIVED: return sizeof(PIPECORR_DERIVED);
        case PIPECORR_TYPE_SETTINGS: return sizeof(PIPECORR_SETTINGS);
        case PIPECORR_TYPE_GRADIENT: return sizeof(PIPECORR_GRADIENT);
        default: return 0;
    }
}

class BatchColumns {
public:
    // Every argument gets n elements of its items; arguments with an extent
    // get `extent_items` items per element. The print flag and unread
    // arguments start absent (null), as the batch form allows.
    BatchColumns(const char* name, int64_t n, int64_t extent_items = 0)
        : index_(pipecorr_export_index(name)), n_(n) {
        if (index_ < 0) throw std::invalid_argument(std::string("no export ") + name);
        ex_ = &pipecorr_exports(nullptr)[index_];
        for (int32_t k = 0; k < ex_->nargs; ++k) {
            const PIPECORR_ARG& a = ex_->args[k];
            const int64_t items = a.extent[0] >= 0 ? extent_items : a.items;
            data_.emplace_back(static_cast<std::size_t>(items * n) * batch_item_bytes(a.type) + 8,
                               0);
            stride_.push_back(items);
            given_.push_back(a.role != PIPECORR_ROLE_FLAG && a.role != PIPECORR_ROLE_UNUSED);
        }
    }

    const PIPECORR_EXPORT& ex() const { return *ex_; }
    int32_t index() const { return index_; }
    int64_t n() const { return n_; }

    int32_t arg(std::string_view name) const {
        for (int32_t k = 0; k < ex_->nargs; ++k)
            if (name == ex_->args[k].name) return k;
        throw std::invalid_argument("no argument " + std::string(name));
    }
    bool has(std::string_view name) const {
        for (int32_t k = 0; k < ex_->nargs; ++k)
            if (name == ex_->args[k].name) return true;
        return false;
    }

    // Item j of element i of an argument (by its contiguous layout).
    template <class T>
    T& at(std::string_view name, int64_t i, int64_t j = 0) {
        const int32_t k = arg(name);
        given_[k] = true;
        return reinterpret_cast<T*>(data_[k].data())[i * stride_[k] + j];
    }
    // Fills every item of every element of an argument.
    template <class T>
    void fill(std::string_view name, T v) {
        const int32_t k = arg(name);
        auto* p = reinterpret_cast<T*>(data_[k].data());
        for (int64_t q = 0; q < stride_[k] * n_; ++q) p[q] = v;
    }
    // Fills every output (double and int32) with a marker.
    void fill_outputs(double d, int32_t i) {
        for (int32_t k = 0; k < ex_->nargs; ++k) {
            const PIPECORR_ARG& a = ex_->args[k];
            if (a.role != PIPECORR_ROLE_OUT && a.role != PIPECORR_ROLE_STATUS) continue;
            if (a.type == PIPECORR_TYPE_DOUBLE) fill<double>(a.name, d);
            if (a.type == PIPECORR_TYPE_INT32) fill<int32_t>(a.name, i);
        }
    }

    void set_stride(std::string_view name, int64_t s) { stride_[arg(name)] = s; }
    void omit(std::string_view name) { given_[arg(name)] = false; }
    void give(std::string_view name) { given_[arg(name)] = true; }

    // The batch call itself (the pointer list on the stack: no allocation here).
    int32_t run(int32_t threads, int32_t* bad = nullptr) {
        void* p[64];
        for (int32_t k = 0; k < ex_->nargs && k < 64; ++k)
            p[k] = given_[k] ? data_[k].data() : nullptr;
        return pipecorr_batch(index_, n_, threads, p, stride_.data(), bad);
    }

    const std::vector<unsigned char>& bytes(std::string_view name) const {
        return data_[arg(name)];
    }

private:
    int32_t index_;
    const PIPECORR_EXPORT* ex_;
    int64_t n_;
    std::vector<std::vector<unsigned char>> data_;
    std::vector<int64_t> stride_;
    std::vector<bool> given_;
};

// Bytes of a value, for bitwise comparison (NaNs compare equal by pattern).
template <class T>
bool same_bits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace pipecorr::test
