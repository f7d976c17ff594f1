// The code of a network game proven without sending it. The host sends a
// random challenge; the joiner answers with a keyed hash of it under the
// code and sends a challenge of its own, which the host answers in the
// same way: each side learns that the other knows the code, and the
// network carries only random words and hashes. Each answer names its
// role and both challenges, so an answer is never good for the other role
// or for another connection.
//
// The hash is handed in: the window passes HMAC-SHA-256 from its library,
// so that this layer needs none.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The keyed hash of `message` under `key`, as bytes (not hex).
using TKeyedHash = std::function<std::string(std::string_view key, std::string_view message)>;
// `count` random bytes; tests hand in a fixed source.
using TRandomBytes = std::function<std::string(size_t count)>;

// Random bytes from the system's source.
std::string SystemRandomBytes(size_t count);

std::string HexOf(std::string_view bytes);

// A fresh challenge: 16 bytes from `random`, in hex.
std::string MakeNonce(const TRandomBytes& random);

enum class EProver { Joiner, Host };

// The answer, in hex, that `prover` gives to the two challenges under `code`.
std::string ChallengeAnswer(const TKeyedHash& hash, std::string_view code, EProver prover,
                            std::string_view hostNonce, std::string_view joinerNonce);

// Whether two answers are the same, in a time that does not tell where
// they first differ.
bool SameAnswer(std::string_view a, std::string_view b);
