// talvoro-engine: the master and the three levels behind a line protocol
// on standard input and output (see engine_protocol.h). The master thinks
// on a worker thread, so `stop` and `isready` are read while it does.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>

#include "built_in_book.h"
#include "engine_protocol.h"
#include "engine_session.h"
#include "engine_tables.h"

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
    // The search's lines and the commands' answers, one whole line at a time.
    std::mutex output;
    auto write = [&output](const std::string& line) {
        std::lock_guard<std::mutex> hold(output);
        std::cout << line << '\n';
        std::cout.flush();
    };
    TEngineSession session({}, write);
    session.SetBook(BuiltInBook());
    // The tables the window built, when there are any; quietly none else.
    std::error_code unreadable;
    if (const std::string folder = DefaultTablesFolder();
        !folder.empty() && std::filesystem::is_directory(folder, unreadable)) {
        for (const std::string& answer : LoadTables(folder, session)) {
            if (answer.rfind("error ", 0) == 0) {
                write(answer);
            }
        }
    }
    // The table is made before the first command, so that not even a
    // `go` without `isready` before it spends its time on that.
    session.PrepareMaster();
    std::string line;
    while (!session.QuitRequested() && ReadLine(std::cin, line)) {
        for (const std::string& answer : HandleCommand(line, session)) {
            write(answer);
        }
    }
    // At the end of the input a search under way still answers, as a
    // script that ends with `go` expects; after `quit` it has been stopped.
    session.FinishSearch();
    return 0;
}
