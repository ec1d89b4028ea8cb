#pragma once
// Cryptographic helpers backed by OpenSSL: a secure random source and
// AES-256-CBC with PKCS#7 padding. Keys, IVs and plaintexts are never logged.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

constexpr size_t kAesKeySize = 32;  // AES-256
constexpr size_t kAesIvSize = 16;   // one AES block

// n bytes from OpenSSL's cryptographic generator. Returns an empty vector
// (and logs) if the generator fails, which only happens without entropy.
std::vector<uint8_t> randomBytes(size_t n);

// AES-256-CBC with PKCS#7 padding; the result is always a whole number of
// blocks, at least one. nullopt (logged) for a key that is not 32 bytes or an
// IV that is not 16 bytes.
std::optional<std::vector<uint8_t>> aesCbcEncrypt(const std::vector<uint8_t>& plaintext,
                                                  const std::vector<uint8_t>& key,
                                                  const std::vector<uint8_t>& iv);

// The reverse. nullopt (logged) for wrong sizes, a ciphertext that is not a
// whole number of blocks, or bad padding (which is what a wrong key gives in
// all but about 1 in 256 cases).
std::optional<std::vector<uint8_t>> aesCbcDecrypt(const std::vector<uint8_t>& ciphertext,
                                                  const std::vector<uint8_t>& key,
                                                  const std::vector<uint8_t>& iv);

}  // namespace engine
