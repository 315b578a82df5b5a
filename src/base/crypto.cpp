/*
 * Wraps OpenSSL's digests, ciphers and random bytes, and does the text encodings around them.
 * Calls that are expected to work go through Require, which throws, while badly sized or malformed
 * input makes Base64Decode and RunCipher answer none. Encipher and Decipher are one path through
 * RunCipher, told apart by a flag.
 */
#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace base {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t SHA256_SIZE = 32;

const unsigned char* In(std::string_view bytes) {
    // An empty view may hold a null pointer, so it is swapped for a valid one.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("OpenSSL failed at {}", what));
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr), "a digest");
    return digest;
}

std::optional<std::string> RunCipher(const char* name, std::string_view key, std::string_view iv,
                                     std::string_view input, Padding padding, bool encipher) {
    // A name that OpenSSL does not know gives null here, and Require then throws with that name.
    const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, name, nullptr), &EVP_CIPHER_free);
    Require(cipher != nullptr, name);
    // OpenSSL takes bare pointers and reads as many bytes as the cipher needs, so both lengths
    // must be right before it sees them.
    if (Size(key) != EVP_CIPHER_get_key_length(cipher.get())) return std::nullopt;
    if (Size(iv) != EVP_CIPHER_get_iv_length(cipher.get())) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // OpenSSL refuses key-wrap ciphers unless this flag is set before the context is initialised.
    EVP_CIPHER_CTX_set_flags(context.get(), EVP_CIPHER_CTX_FLAG_WRAP_ALLOW);
    const unsigned char* vector = iv.empty() ? nullptr : In(iv);
    Require(EVP_CipherInit_ex2(context.get(), cipher.get(), In(key), vector, encipher, nullptr), name);
    // Without padding, a block mode such as CBC needs whole blocks; other lengths fail at the
    // final step and give none.
    if (padding == Padding::None) EVP_CIPHER_CTX_set_padding(context.get(), 0);

    // The output can outgrow the input: 16 bytes under AES-128-CBC with padding become 32.
    std::string output(input.size() + 2 * EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) != 1 || body < 0 ||
        EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) {
        return std::nullopt;
    }
    // Cuts the spare room off. Five bytes under padded AES-128-CBC give a body of 0 and a tail of
    // 16.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four digits for every three bytes begun, and one place for the zero that EVP_EncodeBlock
    // writes at the end. Four bytes reserve 9 places, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string bytes;
    uint32_t pending = 0;
    int bits = 0;
    int digits = 0;
    int padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        ++digits;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t value = BASE64_DIGITS.find(c);
        if (value == std::string_view::npos || padding > 0) return std::nullopt;
        // Each digit brings six bits, and a byte leaves once eight are waiting. In "TWE=", T and W
        // give "M" with 4 bits over, E gives "a" with 2 over, and those last bits are dropped.
        pending = pending << 6 | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast keeps the low eight bits; anything above them has already been written out.
            bytes += static_cast<char>(pending >> bits);
        }
    }
    // Padding counts as digits, so "TWE=" passes and "TWE" does not. Empty text decodes to an
    // empty string.
    if (digits % 4 != 0 || padding > 2) return std::nullopt;
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}
std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string code(SHA256_SIZE, '\0');
    Require(HMAC(EVP_sha256(), In(key), Size(key), In(bytes), bytes.size(), Out(code), nullptr), "HMAC");
    return code;
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    // The cost and block size make each hash use about 128 * 16384 * 8 bytes, or 16 MiB. Changing
    // either changes every hash, so stored ones would no longer match.
    constexpr uint64_t COST = 1 << 14;
    constexpr uint64_t BLOCK_SIZE = 8;
    std::string hash(SHA256_SIZE, '\0');
    Require(EVP_PBE_scrypt(password.data(), password.size(), In(salt), salt.size(), COST, BLOCK_SIZE, 1, 0,
                           Out(hash), hash.size()),
            "scrypt");
    return hash;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same count from both sides, so the sizes must be compared first.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "random bytes");
    return bytes;
}

std::string SecureRandomId(size_t lettersAndDigits) {
    constexpr size_t LETTERS_AND_DIGITS = 62;
    std::string id;
    while (id.size() < lettersAndDigits) {
        // Draws past the alphabet are dropped, not wrapped, so that no character is likelier than another.
        for (char byte : SecureRandomBytes(lettersAndDigits - id.size())) {
            // 256 is a multiple of 64, so the remainder favours no digit. A byte of 190 gives 62,
            // which is "+", and is dropped; the outer loop then draws again for what is still
            // lacking.
            const size_t draw = static_cast<unsigned char>(byte) % BASE64_DIGITS.size();
            if (draw < LETTERS_AND_DIGITS) id += BASE64_DIGITS[draw];
        }
    }
    return id;
}

std::optional<std::string> Encipher(const char* cipher, std::string_view key, std::string_view iv,
                                    std::string_view plain, Padding padding) {
    return RunCipher(cipher, key, iv, plain, padding, true);
}

std::optional<std::string> Decipher(const char* cipher, std::string_view key, std::string_view iv,
                                    std::string_view secret, Padding padding) {
    return RunCipher(cipher, key, iv, secret, padding, false);
}

}  // namespace base
