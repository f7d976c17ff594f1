// What the network game takes from Qt: the keyed hash of its handshake
// (HMAC-SHA-256), random bytes from the system's source, and the short
// code a host gives his friend.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

std::string NetKeyedHash(std::string_view key, std::string_view message);
std::string NetRandomBytes(size_t count);
// A fresh code of six digits.
QString NewGameCode();
