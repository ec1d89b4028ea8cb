/*
 * Encrypts and decrypts text with AES in CBC mode and carries the encrypted bytes as Base64.
 * InitKeyAndIV() has to run first, because Encrypt() and Decrypt() work with the `key` and `iv` it
 * fills. A step that yields no value gives an empty result, so callers receive a string in either
 * case.
 */
#include "core/encryptor.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/platform/base64.h"
#include "engine/platform/crypto.h"

namespace tavelle {

// 32 random bytes make a 256-bit AES key; the 16 of the IV below match the AES block size.
std::string Encryptor::GenerateKeyString() { return engine::base64Encode(engine::randomBytes(32)); }
std::string Encryptor::GenerateIVString() { return engine::base64Encode(engine::randomBytes(16)); }

void Encryptor::InitKeyAndIV() {
    auto& p = Game::prefs();
    std::string k = p.getString("ENC_Key");
    std::string v = p.getString("ENC_IV");
    // Generated only when nothing is stored. A new key on each start would make text encrypted
    // earlier unreadable.
    if (k.empty()) {
        k = GenerateKeyString();
        p.setString("ENC_Key", k);
    }
    if (v.empty()) {
        v = GenerateIVString();
        p.setString("ENC_IV", v);
    }
    key = engine::base64Decode(k).value_or(std::vector<uint8_t>{});
    iv = engine::base64Decode(v).value_or(std::vector<uint8_t>{});
}

std::vector<uint8_t> Encryptor::EncryptStringToBytes_Aes(const std::string& text,
                                                         const std::vector<uint8_t>& k,
                                                         const std::vector<uint8_t>& v) {
    return engine::aesCbcEncrypt(std::vector<uint8_t>(text.begin(), text.end()), k, v)
        .value_or(std::vector<uint8_t>{});
}

std::string Encryptor::DecryptStringFromBytes_Aes(const std::vector<uint8_t>& bytes,
                                                  const std::vector<uint8_t>& k,
                                                  const std::vector<uint8_t>& v) {
    auto plain = engine::aesCbcDecrypt(bytes, k, v);
    return plain ? std::string(plain->begin(), plain->end()) : std::string();
}

std::string Encryptor::Encrypt(const std::string& text) {
    return engine::base64Encode(EncryptStringToBytes_Aes(text, key, iv));
}

std::string Encryptor::Decrypt(const std::string& text) {
    auto bytes = engine::base64Decode(text);
    // Text that is not valid Base64 returns empty here, before decryption is tried.
    return bytes ? DecryptStringFromBytes_Aes(*bytes, key, iv) : std::string();
}

}  // namespace tavelle

TAVELLE_CLASS_RESET(tavelle::Encryptor, &tavelle::Encryptor::ResetStatics)
