// talvoro-engine: the master and the three levels behind a line protocol
// on standard input and output (see engine_protocol.h).
#include <cstdio>
#include <iostream>
#include <string>

#include "engine_protocol.h"
#include "engine_session.h"

namespace {

// Reads one line without its line end. A line longer than
// kMaxCommandLength is read to its end but kept only that long plus one
// byte, so that any input costs bounded memory and is still refused.
// False at the end of the input with nothing read.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    bool any = false;
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            return any;
        }
        any = true;
        if (c == '\n') {
            return true;
        }
        if (line.size() <= kMaxCommandLength) {
            line += static_cast<char>(c);
        }
    }
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    TEngineSession session;
    std::string line;
    while (!session.QuitRequested() && ReadLine(std::cin, line)) {
        for (const std::string& answer : HandleCommand(line, session)) {
            std::cout << answer << '\n';
        }
        std::cout.flush();
    }
    return 0;
}
