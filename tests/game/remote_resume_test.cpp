// The resume record of a network game: written and read back with nothing
// of the code in it, and whatever else a file on the disk may hold refused.
#include <gtest/gtest.h>

#include <string>

#include "peer_text.h"
#include "remote_resume.h"

namespace {

TRemoteResume JoinerResume() {
    TRemoteResume resume;
    resume.Host = false;
    resume.Address = "192.168.1.20";
    resume.Port = 53891;
    resume.Side = 2;
    resume.Friend = "Аскар Б.";
    return resume;
}

bool Same(const TRemoteResume& a, const TRemoteResume& b) {
    return a.Host == b.Host && a.Address == b.Address && a.Port == b.Port && a.Side == b.Side &&
           a.Friend == b.Friend;
}

// The joiner's record with the line that starts with `key` put in place
// of its own (appended when it has none; "" drops it).
std::string WithLine(const std::string& key, const std::string& line) {
    std::string text = RemoteResumeText(JoinerResume());
    const size_t at = text.find("\n" + key + " ");
    if (at == std::string::npos) {
        return text + line + (line.empty() ? "" : "\n");
    }
    const size_t end = text.find('\n', at + 1);
    return text.substr(0, at + 1) + line + (line.empty() ? "" : "\n") + text.substr(end + 1);
}

}  // namespace

TEST(RemoteResume, TheRecordComesBackAsItWasWritten) {
    TRemoteResume host;
    host.Port = 6000;
    host.Side = 1;
    for (const TRemoteResume& kept : {JoinerResume(), host}) {
        SCOPED_TRACE(kept.Host ? "host" : "joiner");
        const std::optional<TRemoteResume> read = ReadRemoteResume(RemoteResumeText(kept));
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(Same(*read, kept));
    }
}

TEST(RemoteResume, AnythingElseOnTheDiskIsNoRecord) {
    struct TCase {
        const char* name;
        std::string text;
    };
    const TCase cases[] = {
        {"empty", ""},
        {"another header", "talvoro-network-game 2\nrole host\n"},
        {"no header", WithLine("role", "role joiner").substr(23)},
        {"a role of another kind", WithLine("role", "role guest")},
        {"no role", WithLine("role", "")},
        {"a key twice", WithLine("side", "side 2\nside 1")},
        {"an unknown key", WithLine("path", "path /etc/passwd")},
        {"a line with no value", WithLine("side", "side")},
        {"port 0", WithLine("port", "port 0")},
        {"port out of range", WithLine("port", "port 65536")},
        {"port not a number", WithLine("port", "port 12a")},
        {"port with a sign", WithLine("port", "port +53")},
        {"side 3", WithLine("side", "side 3")},
        {"an address with a space", WithLine("address", "address evil host")},
        {"an address with a slash", WithLine("address", "address ../../x")},
        {"an address too long", WithLine("address", "address " + std::string(254, 'a'))},
        {"the joiner without an address", WithLine("address", "")},
        {"no friend line", WithLine("friend", "")},
        {"a check of the code", WithLine("check", "check ab cd")},
        {"too long a file", WithLine("friend", "friend " + std::string(kMaxResumeBytes, 'x'))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadRemoteResume(c.text).has_value());
    }
    // The host's record names no address of its own.
    TRemoteResume host = JoinerResume();
    host.Host = true;
    std::string text = RemoteResumeText(host);
    text.insert(text.find("port "), "address 10.0.0.1\n");
    EXPECT_FALSE(ReadRemoteResume(text).has_value());
}

TEST(RemoteResume, TheFriendsNameComesBackAsPlainText) {
    // A name edited on the disk is shown as plain text only, cut to a name's length.
    const std::string name = "Ann\x1b[31m\xe2\x80\xae\x01 " + std::string(100, 'b');
    const std::optional<TRemoteResume> read =
        ReadRemoteResume(WithLine("friend", "friend " + name));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Friend.find('\x1b'), std::string::npos);
    EXPECT_EQ(read->Friend.find("\xe2\x80\xae"), std::string::npos);
    EXPECT_EQ(read->Friend.rfind("Ann", 0), 0u);
    EXPECT_LE(read->Friend.size(), kMaxNameChars * 4);
}
