// AES-256-CBC, the random source and Base64 against published vectors.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/platform/base64.h"
#include "engine/platform/crypto.h"

namespace {

std::vector<uint8_t> hex(const std::string& text) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt.
const std::vector<uint8_t> kNistKey = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::vector<uint8_t> kNistIv = hex("000102030405060708090a0b0c0d0e0f");
const std::vector<uint8_t> kNistPlain = hex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const std::vector<uint8_t> kNistCipher = hex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
    "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461"
    "b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(Crypto, AesCbcMatchesNistVectorsPlusOnePaddingBlock) {
    auto out = engine::aesCbcEncrypt(kNistPlain, kNistKey, kNistIv);
    ASSERT_TRUE(out);
    // 64 bytes of plaintext are whole blocks, so PKCS#7 appends a full block of 0x10.
    ASSERT_EQ(out->size(), 80u);
    EXPECT_EQ(std::vector<uint8_t>(out->begin(), out->begin() + 64), kNistCipher);

    // That last block is the encryption of sixteen 0x10 bytes chained on the
    // fourth NIST block, i.e. the first block of encrypting it with that IV.
    std::vector<uint8_t> lastNist(kNistCipher.end() - 16, kNistCipher.end());
    auto pad = engine::aesCbcEncrypt(std::vector<uint8_t>(16, 0x10), kNistKey, lastNist);
    ASSERT_TRUE(pad);
    EXPECT_EQ(std::vector<uint8_t>(out->begin() + 64, out->end()),
              std::vector<uint8_t>(pad->begin(), pad->begin() + 16));

    // The first NIST block alone encrypts to the first NIST ciphertext block.
    auto first = engine::aesCbcEncrypt(std::vector<uint8_t>(kNistPlain.begin(), kNistPlain.begin() + 16),
                                       kNistKey, kNistIv);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::vector<uint8_t>(first->begin(), first->begin() + 16),
              std::vector<uint8_t>(kNistCipher.begin(), kNistCipher.begin() + 16));

    auto back = engine::aesCbcDecrypt(*out, kNistKey, kNistIv);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, kNistPlain);
}

TEST(Crypto, AesRoundTripsEveryLengthAroundABlock) {
    auto key = engine::randomBytes(engine::kAesKeySize);
    auto iv = engine::randomBytes(engine::kAesIvSize);
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1000u}) {
        auto plain = engine::randomBytes(n);
        auto enc = engine::aesCbcEncrypt(plain, key, iv);
        ASSERT_TRUE(enc) << n;
        EXPECT_EQ(enc->size(), (n / 16 + 1) * 16) << n;
        auto dec = engine::aesCbcDecrypt(*enc, key, iv);
        ASSERT_TRUE(dec) << n;
        EXPECT_EQ(*dec, plain) << n;
    }
}

TEST(Crypto, AesRejectsBadInputWithoutLoggingSecrets) {
    const std::string secret = "the witch's secret recipe";
    auto key = engine::randomBytes(32);
    auto iv = engine::randomBytes(16);
    auto enc = engine::aesCbcEncrypt(bytes(secret), key, iv);
    ASSERT_TRUE(enc);

    engine::LogCapture capture;
    struct Case {
        const char* name;
        std::vector<uint8_t> data, key, iv;
        bool decrypt;
    };
    auto otherKey = key;
    otherKey[0] ^= 0x55;
    // In CBC a flipped bit of the second-to-last block flips the same bit of
    // the last plaintext block: the final padding byte 0x07 becomes 0x87,
    // which is never valid padding (flipping a byte of the last block itself
    // scrambles it and passes the padding check about once in 256 keys).
    ASSERT_EQ(enc->size(), 32u);
    std::vector<uint8_t> damaged = *enc;
    damaged[damaged.size() - 17] ^= 0x80;
    std::vector<Case> cases = {
        {"short key", bytes(secret), std::vector<uint8_t>(16), iv, false},
        {"long key", bytes(secret), std::vector<uint8_t>(33), iv, false},
        {"short iv", bytes(secret), key, std::vector<uint8_t>(8), false},
        {"no iv", *enc, key, {}, true},
        {"partial block", std::vector<uint8_t>(enc->begin(), enc->end() - 1), key, iv, true},
        {"empty ciphertext", {}, key, iv, true},
        {"damaged last block", damaged, key, iv, true},
    };
    for (const auto& c : cases) {
        capture.clear();
        auto r = c.decrypt ? engine::aesCbcDecrypt(c.data, c.key, c.iv)
                           : engine::aesCbcEncrypt(c.data, c.key, c.iv);
        EXPECT_FALSE(r) << c.name;
        EXPECT_FALSE(capture.lines().empty()) << c.name << " should log";
    }

    // A wrong key fails the padding check almost always; when it happens to
    // pass, the bytes are still not the plaintext.
    auto wrong = engine::aesCbcDecrypt(*enc, otherKey, iv);
    if (wrong) {
        EXPECT_NE(*wrong, bytes(secret));
    }

    for (const auto& line : capture.lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST(Crypto, RandomBytesHaveTheAskedSizeAndDiffer) {
    EXPECT_TRUE(engine::randomBytes(0).empty());
    auto a = engine::randomBytes(32);
    auto b = engine::randomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);  // a 2^-256 chance of a false failure
}

TEST(Base64, Rfc4648Vectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(engine::base64Encode(bytes(plain)), encoded);
        EXPECT_EQ(engine::base64Encode(std::string_view(plain)), encoded);
        auto decoded = engine::base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, bytes(plain));
    }
}

TEST(Base64, RoundTripsAllByteValues) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(uint8_t(i));
    for (size_t n = 0; n <= all.size(); n += 37) {
        std::vector<uint8_t> part(all.begin(), all.begin() + n);
        EXPECT_EQ(engine::base64Decode(engine::base64Encode(part)), part);
    }
}

TEST(Base64, RejectsInvalidText) {
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Zg==Zg==", "Zm=v", "=Zm9", "Z===", "====", "Zm9v\n", " Zm9v",
                            "Zm9-", "Zm9_", "Zh==", "Zm9=", "Zm8=="}) {
        EXPECT_FALSE(engine::base64Decode(bad)) << bad;
    }
}

}  // namespace
