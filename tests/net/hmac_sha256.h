// HMAC-SHA-256, written for the tests only: the keyed hash the window
// hands the network session, so that the handshake is tried with the real
// thing and not only with a stand-in.
#pragma once

#include <string>
#include <string_view>

std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view message);
