// The AES envelope around the save file and the catalogue's copies.
// The unsalted key is part of the file format: it keeps out casual editing, not a determined owner.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {
namespace QrvnEncrypt {

inline constexpr std::string_view SAVE_SEPARATOR = "@@@@@";
inline constexpr std::string_view CATALOGUE_SEPARATOR = "@$@$@";

/// Both in Base64.
struct AESEncryptedText {
    std::string IV;
    std::string EncryptedText;
};

AESEncryptedText Encrypt(std::string_view plainText, std::string_view password);
std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view iv,
                                   std::string_view password);
std::optional<std::string> Decrypt(const AESEncryptedText& encryptedText, std::string_view password);

/// The password cut, or padded with zero bytes, to the key's 32.
std::string ConvertToKeyBytes(std::string_view password);

/// The stored form: initialisation vector, separator, cipher text.
std::string Seal(std::string_view plainText, std::string_view separator, std::string_view password);
std::optional<std::string> Open(std::string_view stored, std::string_view separator,
                                std::string_view password);

}  // namespace QrvnEncrypt

/// A text cipher with a fixed initialisation vector, so that equal texts encipher alike.
struct Encryptor {
    std::string IV;   ///< 16 characters.
    std::string Key;  ///< 32 characters.

    std::optional<std::string> Encrypt(std::string_view decrypted) const;
    std::optional<std::string> Decrypted(std::string_view encrypted) const;
};

}  // namespace game
