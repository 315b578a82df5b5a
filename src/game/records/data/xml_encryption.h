// W3C XML Encryption as the team documents and the shot table use it: an element under a fresh
// AES-256-CBC key, and that key wrapped by a named TripleDES key made from a password.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace game::XmlEncryption {

inline constexpr std::string_view KEY_NAME = "kOLKOsp";

/// The UTF-16LE bytes of an ASCII text, from which the XML ciphers take their keys.
std::string WideBytes(std::string_view text);

/// The key-encryption key for a password.
std::string CreateDES(std::string_view password);

/// Replaces the first element of that name. False, with the document unchanged, when there is none.
bool Encrypt(pugi::xml_document& document, std::string_view tagName, std::string_view key,
             std::string_view keyName);

/// Restores every enciphered element; a plain document stays as it is. False when one does not decipher.
bool Decrypt(pugi::xml_document& document, std::string_view key, std::string_view keyName);

/// The stored text of a whole document, which itself stays plain.
std::optional<std::string> Seal(const pugi::xml_document& document, std::string_view password);

/// Parses and deciphers a stored text. On failure the document is left empty.
bool Open(pugi::xml_document& document, std::string_view stored, std::string_view password);

}  // namespace game::XmlEncryption
