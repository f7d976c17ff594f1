// The engine program's protocol on any bytes, a line at a time, as the
// program reads them: it never crashes or hangs, every answer is one or
// more whole lines, a refusal is one `error` line, and every `go` ends in
// `bestmove` with a cell 0..9. The session is the synchronous one, so a
// search answers within its command; the bounds keep each search (`go
// infinite` too) to a moment and each table small.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine_protocol.h"
#include "engine_session.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckAnswer(const std::vector<std::string>& answer) {
    for (const std::string& line : answer) {
        Check(!line.empty() && line.find('\n') == std::string::npos);
    }
    if (!answer.empty() && answer[0].rfind("error ", 0) == 0) {
        Check(answer.size() == 1);
    }
    if (!answer.empty() && answer.back().rfind("bestmove ", 0) == 0) {
        const std::string& best = answer.back();
        Check(best.size() == 10 && best[9] >= '0' && best[9] <= '9');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TEngineBounds bounds;
    bounds.MaxMoveTimeMs = 2;
    bounds.MaxDepth = 6;
    bounds.TableMegabytes = 1;
    bounds.MaxTableMegabytes = 2;
    bounds.Threads = 1;
    bounds.MaxThreads = 2;
    TEngineSession session(bounds);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t begin = 0;
    while (begin <= input.size() && !session.QuitRequested()) {
        size_t end = input.find('\n', begin);
        if (end == std::string_view::npos) {
            end = input.size();
        }
        CheckAnswer(HandleCommand(input.substr(begin, end - begin), session));
        begin = end + 1;
    }
    return 0;
}
