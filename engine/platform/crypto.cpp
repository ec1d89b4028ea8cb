/*
 * Wraps OpenSSL's EVP interface for AES-256 in CBC mode and its random generator. Encryption and
 * decryption share one routine, which checks sizes first, then runs the init, update and final
 * steps on a context freed on every return path. Failures are logged and reported as an empty
 * result, never as partial output.
 */
#include "engine/platform/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Lets the unique_ptr release the context through OpenSSL, which also clears the key data held in
// it.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// The text of OpenSSL's oldest queued error (it never contains key material),
// and clears the queue so later calls start clean.
std::string takeOpensslError() {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    // Zero means the queue was empty, as when a caller rejects a size before calling OpenSSL.
    if (code == 0) return "no OpenSSL error queued";
    char buf[256];
    ERR_error_string_n(code, buf, sizeof buf);
    return buf;
}

// EVP takes the key and IV as bare pointers and reads as many bytes as the cipher needs, so a
// short vector would be read past its end. Only sizes are logged, not contents.
bool checkSizes(const char* what, const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv) {
    if (key.size() != kAesKeySize) {
        log(std::string("crypto: ") + what + ": key must be " + std::to_string(kAesKeySize) + " bytes, got " +
            std::to_string(key.size()));
        return false;
    }
    if (iv.size() != kAesIvSize) {
        log(std::string("crypto: ") + what + ": IV must be " + std::to_string(kAesIvSize) + " bytes, got " +
            std::to_string(iv.size()));
        return false;
    }
    return true;
}

// Runs one whole encryption or decryption through EVP.
std::optional<std::vector<uint8_t>> runCipher(bool encrypt, const std::vector<uint8_t>& input,
                                              const std::vector<uint8_t>& key,
                                              const std::vector<uint8_t>& iv) {
    const char* what = encrypt ? "aesCbcEncrypt" : "aesCbcDecrypt";
    if (!checkSizes(what, key, iv)) return std::nullopt;
    // EVP lengths are ints. Leaving room for one more block keeps the padded output length within
    // an int too.
    if (input.size() > size_t(INT_MAX) - kAesIvSize) {
        log(std::string("crypto: ") + what + ": input of " + std::to_string(input.size()) +
            " bytes is too large");
        return std::nullopt;
    }
    // The IV size equals the AES block size, so it serves as the divisor: 16 and 32 bytes pass, 0
    // and 20 do not. Empty ciphertext is refused because padding makes even an empty plaintext one
    // full block.
    if (!encrypt && (input.empty() || input.size() % kAesIvSize != 0)) {
        log(std::string("crypto: aesCbcDecrypt: ciphertext of ") + std::to_string(input.size()) +
            " bytes is not a whole number of 16-byte blocks");
        return std::nullopt;
    }

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1) {
        logFailure(std::string("crypto: ") + what + ": cipher setup failed: " + takeOpensslError());
        return std::nullopt;
    }
    // Padding is on by default (PKCS#7); one extra block is the most it adds.
    std::vector<uint8_t> out(input.size() + kAesIvSize);
    int written = 0;
    int finalWritten = 0;
    // Encrypting 20 bytes writes 16 here and 16 in the final step. Decrypting those 32 writes 16
    // here, because the last block is held back until its padding can be checked, and 4 in the
    // final step.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), int(input.size())) != 1) {
        logFailure(std::string("crypto: ") + what + ": cipher update failed: " + takeOpensslError());
        return std::nullopt;
    }
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalWritten) != 1) {
        // This message does not use the OpenSSL error text, so the queue is emptied here to keep
        // it out of later reports.
        ERR_clear_error();
        OPENSSL_cleanse(out.data(), out.size());  // a failed decryption may leave plaintext behind
        log(std::string("crypto: ") + what +
            (encrypt ? ": finishing failed" : ": bad padding (wrong key, IV or damaged data)"));
        return std::nullopt;
    }
    // Trims the spare block to the bytes really produced.
    out.resize(size_t(written) + size_t(finalWritten));
    return out;
}

}  // namespace

// An empty result for a nonzero n means failure, so callers must check the size before using the
// bytes.
std::vector<uint8_t> randomBytes(size_t n) {
    std::vector<uint8_t> out(n);
    if (n == 0) return out;
    // The size test comes first so that the cast to int cannot overflow.
    if (n > size_t(INT_MAX) || RAND_bytes(out.data(), int(n)) != 1) {
        logFailure("crypto: randomBytes: the random generator failed for " + std::to_string(n) +
                   " bytes: " + takeOpensslError());
        return {};
    }
    return out;
}

std::optional<std::vector<uint8_t>> aesCbcEncrypt(const std::vector<uint8_t>& plaintext,
                                                  const std::vector<uint8_t>& key,
                                                  const std::vector<uint8_t>& iv) {
    return runCipher(true, plaintext, key, iv);
}

std::optional<std::vector<uint8_t>> aesCbcDecrypt(const std::vector<uint8_t>& ciphertext,
                                                  const std::vector<uint8_t>& key,
                                                  const std::vector<uint8_t>& iv) {
    return runCipher(false, ciphertext, key, iv);
}

}  // namespace engine
