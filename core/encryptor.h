#pragma once
// Per-install AES key material, created at a start of the game when the
// store has none yet (every engine the process builds is a start, a headless
// restart included), and string encryption helpers. No stored value of the
// game goes through them today; the key and IV are never logged or shown.
#include <cstdint>
#include <string>
#include <vector>

namespace tavelle {

class Encryptor {
public:
    // Reads "ENC_Key" and "ENC_IV"; creates and stores each one that is empty.
    static void InitKeyAndIV();
    static std::string GenerateKeyString();  // fresh 256-bit key, Base64
    static std::string GenerateIVString();   // fresh 128-bit IV, Base64

    static std::string Encrypt(const std::string& text);
    static std::string Decrypt(const std::string& text);
    static std::vector<uint8_t> EncryptStringToBytes_Aes(const std::string& text,
                                                         const std::vector<uint8_t>& key,
                                                         const std::vector<uint8_t>& iv);
    static std::string DecryptStringFromBytes_Aes(const std::vector<uint8_t>& bytes,
                                                  const std::vector<uint8_t>& key,
                                                  const std::vector<uint8_t>& iv);

    static inline std::vector<uint8_t> key;
    static inline std::vector<uint8_t> iv;
    // Forgets the key material; each start loads it again from the store.
    static void ResetStatics() {
        key.clear();
        iv.clear();
    }
};

}  // namespace tavelle
