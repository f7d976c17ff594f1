#include "remote_resume.h"

#include <map>

#include "decimal_word.h"
#include "peer_text.h"

namespace {

constexpr char kResumeHeader[] = "talvoro-network-game 1";

// A host name or an address, as a person types it: letters, digits, dots,
// dashes and the colons of IPv6, nothing that a resolver would take as more.
bool IsAddress(std::string_view text) {
    if (text.empty() || text.size() > kMaxResumeAddressChars) {
        return false;
    }
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// "key value" lines after the header; nothing when a line has no key or a
// key comes twice.
std::optional<std::map<std::string, std::string>> ResumeFields(std::string_view text) {
    std::map<std::string, std::string> fields;
    bool header = true;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (header) {
            if (line != kResumeHeader) {
                return std::nullopt;
            }
            header = false;
            continue;
        }
        const size_t space = line.find(' ');
        if (space == 0 || space == std::string_view::npos) {
            return std::nullopt;
        }
        if (!fields.emplace(std::string(line.substr(0, space)), std::string(line.substr(space + 1)))
                 .second) {
            return std::nullopt;
        }
    }
    if (header) {
        return std::nullopt;
    }
    return fields;
}

}  // namespace

std::string RemoteResumeText(const TRemoteResume& resume) {
    std::string text = std::string(kResumeHeader) + "\n";
    text += std::string("role ") + (resume.Host ? "host" : "joiner") + "\n";
    if (!resume.Host) {
        text += "address " + resume.Address + "\n";
    }
    text += "port " + std::to_string(resume.Port) + "\n";
    text += "side " + std::to_string(resume.Side) + "\n";
    text += "friend " + resume.Friend + "\n";
    return text;
}

std::optional<TRemoteResume> ReadRemoteResume(std::string_view text) {
    if (text.size() > kMaxResumeBytes) {
        return std::nullopt;
    }
    const std::optional<std::map<std::string, std::string>> read = ResumeFields(text);
    if (!read) {
        return std::nullopt;
    }
    const std::map<std::string, std::string>& fields = *read;
    const auto field = [&fields](const char* key) {
        const auto found = fields.find(key);
        return found != fields.end() ? found->second : std::string();
    };
    TRemoteResume resume;
    const std::string role = field("role");
    const std::optional<int64_t> port = DecimalWord(field("port"), 65535);
    const std::optional<int64_t> side = DecimalWord(field("side"), 2);
    if ((role != "host" && role != "joiner") || !port || *port == 0 || !side || *side == 0 ||
        fields.count("friend") == 0) {
        return std::nullopt;
    }
    resume.Host = role == "host";
    resume.Port = static_cast<int32_t>(*port);
    resume.Side = static_cast<int32_t>(*side);
    if (!resume.Host) {
        resume.Address = field("address");
        if (!IsAddress(resume.Address)) {
            return std::nullopt;
        }
    } else if (fields.count("address") != 0) {
        return std::nullopt;
    }
    resume.Friend = PeerPlainText(field("friend"), kMaxNameChars);
    const size_t known = 4 + (resume.Host ? 0 : 1);
    if (fields.size() != known) {
        return std::nullopt;  // a key of another kind
    }
    return resume;
}
