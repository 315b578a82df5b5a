// Ciphers, hashes and encodings, over OpenSSL. Bytes travel in std::string.
// Whatever takes outside input answers none when that input is bad.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::string Base64Encode(std::string_view bytes);
/// Blanks and line breaks are skipped.
std::optional<std::string> Base64Decode(std::string_view text);
std::string ToHex(std::string_view bytes);

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// A deliberately slow hash, for storing passwords.
std::string HashPassword(std::string_view password, std::string_view salt);

/// Takes the same time wherever the first difference lies.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Unpredictable, and untouched by the game's seed.
std::string SecureRandomBytes(size_t count);
std::string SecureRandomId(size_t lettersAndDigits);

enum class Padding { Pkcs7, None };

/// `cipher` is OpenSSL's name for it, such as "AES-128-CBC" or "DES3-WRAP". None when the key or the
/// initialisation vector has the wrong length, or the data does not decipher.
std::optional<std::string> Encipher(const char* cipher, std::string_view key, std::string_view iv,
                                    std::string_view plain, Padding padding = Padding::Pkcs7);
std::optional<std::string> Decipher(const char* cipher, std::string_view key, std::string_view iv,
                                    std::string_view secret, Padding padding = Padding::Pkcs7);

}  // namespace base
