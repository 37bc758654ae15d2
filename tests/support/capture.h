// Test helper: collects the diagnostic lines of the calls made while alive.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "pipecorr.h"

namespace pipecorr::test {

// The registered callback holds this object's address, hence no copying. Destruction registers
// null rather than restoring an earlier sink, so captures should not be nested.
class CaptureSink {
public:
    CaptureSink() { pipecorr_set_diagnostic_sink(&CaptureSink::receive, this); }
    ~CaptureSink() { pipecorr_set_diagnostic_sink(nullptr, nullptr); }
    CaptureSink(const CaptureSink&) = delete;
    CaptureSink& operator=(const CaptureSink&) = delete;

    std::vector<std::string> lines() const {
        // Returns a copy made under the lock, so callers can iterate while other threads still
        // report lines.
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }

private:
    static void receive(const char* line, void* user) {
        auto* self = static_cast<CaptureSink*>(user);
        std::lock_guard<std::mutex> lock(self->mutex_);
        // Copies the text, so the pointer need only last for the call.
        self->lines_.emplace_back(line);
    }
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace pipecorr::test
