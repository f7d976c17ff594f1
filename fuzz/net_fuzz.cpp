// The network game's reader on any bytes, as a peer could send them, to
// a host or a joiner, before the code is proven or after: it never
// crashes or hangs, every line it sends is one whole line of the protocol
// that reads back, a closed session sends nothing more, and the game
// never holds other than the 162 balls. Bytes 0x01 start a line of this
// side's own actions (a move, an offer, an answer, a tick of the clock)
// mixed in, so that the fuzzer reaches every state of the game.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "challenge.h"
#include "net_parse.h"
#include "net_session.h"
#include "position_text.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Anything the fuzzer cannot work out: the session's own check is what is fuzzed.
std::string FuzzHash(std::string_view key, std::string_view message) {
    const size_t hash = std::hash<std::string>()(std::string(key) + '|' + std::string(message));
    std::string digest;
    for (int i = 0; i < 16; ++i) {
        digest += static_cast<char>((hash >> (i % 8 * 8)) & 0xFF);
    }
    return digest;
}

constexpr char kCode[] = "2718";

TNetConfig Config(ENetRole role) {
    TNetConfig config;
    config.Role = role;
    config.Code = kCode;
    config.Hash = FuzzHash;
    config.Random = [](size_t count) { return std::string(count, '\x5a'); };
    config.Name = "fuzz";
    config.Setup.Rules = "program";
    config.Lines.MaxLineBytes = 1024;  // within reach of the fuzzer's inputs
    return config;
}

class TFuzzedSide {
public:
    explicit TFuzzedSide(ENetRole role) : session_(Config(role)) {}

    void Take(const TNetOutput& out) {
        Check(!closed_ || (out.Lines.empty() && out.Events.empty()));
        for (const std::string& line : out.Lines) {
            Check(line.size() >= 2 && line.back() == '\n');
            Check(line.find('\n') == line.size() - 1 && line.find('\r') == std::string::npos);
            const std::string_view text(line.data(), line.size() - 1);
            Check(ParseNetLine(text).Fault == ENetFault::None);
        }
        closed_ = closed_ || out.Close;
        Check(closed_ == (session_.Phase() == ENetPhase::Closed));
        const TGameState& position = session_.Game().Position();
        int32_t balls = position.Bases[1] + position.Bases[2];
        for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
            Check(position.Cells[cell] >= 0);
            balls += position.Cells[cell];
        }
        Check(balls == kTotalBalls);
    }

    // The host proven and ready, or the joiner welcomed, as an honest peer
    // would have them.
    void ComeToPlay(ENetRole role) {
        const std::string peerNonce(32, '1');
        if (role == ENetRole::Host) {
            const TNetOutput greeting = session_.Start(nowMs_);
            const std::string& line = greeting.Lines.at(0);
            const std::string hostNonce = line.substr(line.size() - 33, 32);
            Feed("talvoro-net 1 answer " +
                 ChallengeAnswer(FuzzHash, kCode, EProver::Joiner, hostNonce, peerNonce) +
                 " challenge " + peerNonce + "\nready 0 " + PositionText(TGameState::Start()) +
                 "\n");
        } else {
            Take(session_.Start(nowMs_));
            const TNetOutput answer =
                session_.Feed("talvoro-net 1 challenge " + peerNonce + "\n", nowMs_);
            const std::string& line = answer.Lines.at(0);
            const std::string joinerNonce = line.substr(line.size() - 33, 32);
            Feed("welcome " +
                 ChallengeAnswer(FuzzHash, kCode, EProver::Host, peerNonce, joinerNonce) + "\n");
        }
    }

    void Begin() { Take(session_.Start(nowMs_)); }

    void Feed(std::string_view bytes) { Take(session_.Feed(bytes, nowMs_)); }

    // One of this side's actions, chosen by `code`, with `argument`.
    void Act(unsigned char code, unsigned char argument) {
        switch (code % 10) {
            case 0:
                Take(session_.PlayMove(argument % 11, argument));
                break;
            case 1:
                Take(session_.AskTakeBack());
                break;
            case 2:
                Take(session_.AnswerTakeBack(argument % 2 == 0));
                break;
            case 3:
                Take(session_.OfferDraw());
                break;
            case 4:
                Take(session_.AnswerDraw(argument % 2 == 0));
                break;
            case 5:
                Take(session_.Resign());
                break;
            case 6:
                Take(session_.Chat(std::string(argument % 4, static_cast<char>(argument))));
                break;
            case 7:
                Take(session_.ClaimFlag(argument % 3));
                break;
            case 8:
                nowMs_ += int64_t{argument} * 500;
                Take(session_.Tick(nowMs_));
                break;
            default:
                Take(session_.ReportClock(argument * 1000, argument));
                break;
        }
    }

private:
    TNetSession session_;
    int64_t nowMs_ = 0;
    bool closed_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte: which side, and whether the peer proved the code first.
    const ENetRole role = data[0] % 2 == 0 ? ENetRole::Host : ENetRole::Joiner;
    TFuzzedSide side(role);
    if (data[0] % 4 >= 2) {
        side.ComeToPlay(role);
    } else {
        side.Begin();
    }
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!input.empty()) {
        if (input[0] == '\x01' && input.size() >= 3) {
            side.Act(static_cast<unsigned char>(input[1]), static_cast<unsigned char>(input[2]));
            input.remove_prefix(3);
            continue;
        }
        // The peer's bytes up to the next action, in one piece.
        const size_t end = std::min(input.find('\x01', 1), input.size());
        side.Feed(input.substr(0, end));
        input.remove_prefix(end);
    }
    return 0;
}
