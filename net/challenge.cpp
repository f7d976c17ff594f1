#include "challenge.h"

#include <random>

#include "net_message.h"

std::string SystemRandomBytes(size_t count) {
    std::random_device device;
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(device() & 0xFF);
    }
    return bytes;
}

std::string HexOf(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        hex += kDigits[value >> 4];
        hex += kDigits[value & 0x0F];
    }
    return hex;
}

std::string MakeNonce(const TRandomBytes& random) {
    std::string bytes = random(kNonceHexChars / 2);
    bytes.resize(kNonceHexChars / 2, '\0');  // a short source cannot shorten the word
    return HexOf(bytes);
}

std::string ChallengeAnswer(const TKeyedHash& hash, std::string_view code, EProver prover,
                            std::string_view hostNonce, std::string_view joinerNonce) {
    std::string message(kNetProtocolName);
    message += prover == EProver::Joiner ? " joiner " : " host ";
    message.append(hostNonce);
    message += ' ';
    message.append(joinerNonce);
    return HexOf(hash(code, message));
}

bool SameAnswer(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}
