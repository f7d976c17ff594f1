#include "line_reader.h"

#include <algorithm>

namespace {

constexpr int64_t kLineCost = 1000;  // a line in the bucket's thousandths

}  // namespace

TLineReader::TLineReader(TLineLimits limits)
    : limits_(limits), bucket_(static_cast<int64_t>(limits.BurstLines) * kLineCost) {}

bool TLineReader::TakeLine(int64_t nowMs) {
    const int64_t capacity = static_cast<int64_t>(limits_.BurstLines) * kLineCost;
    if (!bucketStarted_) {
        bucketStarted_ = true;
        bucketTimeMs_ = nowMs;
    }
    if (nowMs > bucketTimeMs_) {
        // Lines a second are thousandths of a line a millisecond.
        const int64_t refill = (nowMs - bucketTimeMs_) * limits_.LinesPerSecond;
        bucket_ = std::min(capacity, bucket_ + refill);
        bucketTimeMs_ = nowMs;
    }
    if (bucket_ < kLineCost) {
        return false;
    }
    bucket_ -= kLineCost;
    return true;
}

ELineFault TLineReader::Feed(std::string_view bytes, int64_t nowMs,
                             std::vector<std::string>& lines) {
    while (fault_ == ELineFault::None && !bytes.empty()) {
        const size_t end = bytes.find('\n');
        const size_t piece = end == std::string_view::npos ? bytes.size() : end;
        // Checked before anything is copied: a long line costs no memory.
        if (partial_.size() + piece > limits_.MaxLineBytes) {
            partial_.clear();
            partial_.shrink_to_fit();
            fault_ = ELineFault::TooLong;
            break;
        }
        partial_.append(bytes.substr(0, piece));
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
        if (!TakeLine(nowMs)) {
            partial_.clear();
            fault_ = ELineFault::Flood;
            break;
        }
        if (!partial_.empty() && partial_.back() == '\r') {
            partial_.pop_back();
        }
        lines.push_back(std::move(partial_));
        partial_.clear();
    }
    return fault_;
}
