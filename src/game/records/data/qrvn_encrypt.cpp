/*
 * Enciphers texts with AES-256-CBC and carries the results as Base64. Seal joins the vector and
 * cipher text that Encrypt makes, and Open splits them again for Decrypt; Encryptor works with its
 * own Key and IV instead. Both ways read through DecipherBase64, which gives nothing when the
 * Base64 cannot be decoded.
 */
#include "game/records/data/qrvn_encrypt.h"

#include "base/crypto.h"
#include "base/strings.h"

namespace game {
namespace {

constexpr const char* CIPHER = "AES-256-CBC";
constexpr size_t KEY_BYTES = 32;
constexpr size_t BLOCK_BYTES = 16;

std::optional<std::string> DecipherBase64(std::string_view key, std::string_view iv, std::string_view text) {
    const auto secret = base::Base64Decode(text);
    return secret ? base::Decipher(CIPHER, key, iv, *secret) : std::nullopt;
}

}  // namespace

namespace QrvnEncrypt {

std::string ConvertToKeyBytes(std::string_view password) {
    std::string key(password);
    // An 8-character password gets 24 zero bytes. Another padding would make another key, and
    // files already written could not be read.
    key.resize(KEY_BYTES, '\0');
    return key;
}

AESEncryptedText Encrypt(std::string_view plainText, std::string_view password) {
    // A new vector for each call makes equal texts encipher differently; reading needs the same
    // vector, so it is returned too.
    const std::string iv = base::SecureRandomBytes(BLOCK_BYTES);
    // value() throws if enciphering fails, whereas Encryptor::Encrypt returns nothing.
    const std::string secret = base::Encipher(CIPHER, ConvertToKeyBytes(password), iv, plainText).value();
    return {base::Base64Encode(iv), base::Base64Encode(secret)};
}

std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view iv,
                                   std::string_view password) {
    const auto ivBytes = base::Base64Decode(iv);
    return ivBytes ? DecipherBase64(ConvertToKeyBytes(password), *ivBytes, encryptedText) : std::nullopt;
}

std::optional<std::string> Decrypt(const AESEncryptedText& encryptedText, std::string_view password) {
    return Decrypt(encryptedText.EncryptedText, encryptedText.IV, password);
}

std::string Seal(std::string_view plainText, std::string_view separator, std::string_view password) {
    const auto [iv, secret] = Encrypt(plainText, password);
    return iv + std::string(separator) + secret;
}

std::optional<std::string> Open(std::string_view stored, std::string_view separator,
                                std::string_view password) {
    const std::vector<std::string> pieces = base::Split(stored, separator);
    // Base64 has no "@" or "$", so neither separator of the header can occur inside a piece.
    return pieces.size() >= 2 ? Decrypt(pieces[1], pieces[0], password) : std::nullopt;
}

}  // namespace QrvnEncrypt

std::optional<std::string> Encryptor::Encrypt(std::string_view decrypted) const {
    const auto secret = base::Encipher(CIPHER, Key, IV, decrypted);
    return secret ? std::optional(base::Base64Encode(*secret)) : std::nullopt;
}

std::optional<std::string> Encryptor::Decrypted(std::string_view encrypted) const {
    return DecipherBase64(Key, IV, encrypted);
}

}  // namespace game
