/*
 * Seals an XML document under a password and opens it again. Encrypt puts an envelope in the place
 * of one element: the content goes under a fresh random key, and that key is wrapped by the one
 * CreateDES makes from the password. Decrypt reverses this for every envelope it finds. Seal and
 * Open are the pair for whole documents, and both must be given the same password.
 */
#include "game/records/data/xml_encryption.h"

#include <sstream>

#include "base/crypto.h"
#include "base/log.h"

namespace game::XmlEncryption {
namespace {

constexpr const char* CONTENT_CIPHER = "AES-256-CBC";
constexpr const char* KEY_WRAP = "DES3-WRAP";
constexpr size_t CONTENT_KEY_BYTES = 32;
// The AES block, and so also the length of the initialisation vector.
constexpr size_t BLOCK_BYTES = 16;
constexpr size_t DES_KEY_BYTES = 8;

// The envelope that Encrypt fills in: a key name and two cipher values. DecipherContent goes by
// the constants above and not by the algorithms named here, so the two must change together.
constexpr const char* ENCRYPTED_DATA =
    R"(<EncryptedData Type="http://www.w3.org/2001/04/xmlenc#Element" xmlns="http://www.w3.org/2001/04/xmlenc#">
  <EncryptionMethod Algorithm="http://www.w3.org/2001/04/xmlenc#aes256-cbc"/>
  <KeyInfo xmlns="http://www.w3.org/2000/09/xmldsig#">
    <EncryptedKey xmlns="http://www.w3.org/2001/04/xmlenc#">
      <EncryptionMethod Algorithm="http://www.w3.org/2001/04/xmlenc#kw-tripledes"/>
      <KeyInfo xmlns="http://www.w3.org/2000/09/xmldsig#"><KeyName/></KeyInfo>
      <CipherData><CipherValue/></CipherData>
    </EncryptedKey>
  </KeyInfo>
  <CipherData><CipherValue/></CipherData>
</EncryptedData>)";

/// Other writers put namespace prefixes on these elements.
bool HasLocalName(pugi::xml_node node, std::string_view localName) {
    const std::string_view name = node.name();
    // Without a colon, find gives npos, and adding 1 wraps it to 0, so the whole name is compared.
    // "xenc:CipherData" becomes "CipherData".
    return name.substr(name.find(':') + 1) == localName;
}

// Follows one child per name. A missing step gives a null node, on which pugixml's further
// searches also find nothing, so callers end with an empty text and need no checks on the way.
pugi::xml_node Descend(pugi::xml_node node, std::initializer_list<std::string_view> localNames) {
    for (std::string_view name : localNames) {
        node = node.find_child([&](pugi::xml_node child) { return HasLocalName(child, name); });
    }
    return node;
}

pugi::xml_text CipherValueOf(pugi::xml_node node) {
    return Descend(node, {"CipherData", "CipherValue"}).text();
}
// The content's and the wrapped key's CipherValue lie under the same element names; starting from
// this node or from the data node tells them apart.
pugi::xml_node EncryptedKeyOf(pugi::xml_node data) {
    return Descend(data, {"KeyInfo", "EncryptedKey"});
}
pugi::xml_text KeyNameOf(pugi::xml_node data) {
    return Descend(EncryptedKeyOf(data), {"KeyInfo", "KeyName"}).text();
}

std::string TextOf(pugi::xml_node node) {
    std::ostringstream text;
    // The raw format adds no indentation or line breaks, so no white space slips into the
    // enciphered content.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// Unwraps the content key with the caller's key, then deciphers the content with it. Bad Base64, a
// key that does not unwrap and bad padding all give nullopt.
std::optional<std::string> DecipherContent(pugi::xml_node data, std::string_view key) {
    const auto wrappedKey = base::Base64Decode(CipherValueOf(EncryptedKeyOf(data)).get());
    const auto secret = base::Base64Decode(CipherValueOf(data).get());
    // One block for the vector and at least one of content, which also ensures that there is a
    // last byte to read the padding from.
    if (!wrappedKey || !secret || secret->size() < 2 * BLOCK_BYTES) return std::nullopt;

    const auto contentKey = base::Decipher(KEY_WRAP, key, "", *wrappedKey);
    if (!contentKey) return std::nullopt;

    // The standard fixes only the last padding byte, so the stricter PKCS#7 check would refuse good
    // documents.
    const std::string_view bytes = *secret;
    auto plain = base::Decipher(CONTENT_CIPHER, *contentKey, bytes.substr(0, BLOCK_BYTES),
                                bytes.substr(BLOCK_BYTES), base::Padding::None);
    if (!plain) return std::nullopt;
    // The last byte says how many bytes to drop, itself included: 48 stored bytes are 16 of vector
    // and 32 of content, and a last byte of 5 leaves 27.
    const size_t padding = static_cast<unsigned char>(plain->back());
    if (padding == 0 || padding > BLOCK_BYTES) return std::nullopt;
    plain->resize(plain->size() - padding);
    return plain;
}

// The copy goes in first, because `old` marks the place. It has to be a copy, since the
// replacement belongs to another document that its caller soon destroys.
void Replace(pugi::xml_node old, pugi::xml_node replacement) {
    old.parent().insert_copy_before(replacement, old);
    old.parent().remove_child(old);
}

// A missing argument is told, and the step goes on to fail where it must.
void CheckArguments(const pugi::xml_document& document, std::string_view key) {
    if (!document.first_child()) base::LogError("XML Document is null");
    if (key.empty()) base::LogError("Algorithm to encrypt xml is null");
}

}  // namespace

std::string WideBytes(std::string_view text) {
    std::string wide;
    // "ab" becomes the bytes 61 00 62 00. The pair is a list of characters because a C string
    // would end at the zero.
    for (char letter : text) wide += {letter, '\0'};
    return wide;
}

std::string CreateDES(std::string_view password) {
    // Two-key TripleDES: the first key serves again as the third.
    const std::string digest = base::Md5(WideBytes(password));
    // The digest's 16 bytes are two keys of 8; repeating the first makes the 24 that TripleDES
    // takes.
    return digest + digest.substr(0, DES_KEY_BYTES);
}

bool Encrypt(pugi::xml_document& document, std::string_view tagName, std::string_view key,
             std::string_view keyName) {
    CheckArguments(document, key);
    if (tagName.empty()) base::LogError("XML Element to encrypt is null");
    // Compares the full name, prefix included, unlike the searches on the way back.
    const pugi::xml_node element = document.find_node(
        [&](pugi::xml_node node) { return node.type() == pugi::node_element && node.name() == tagName; });
    if (!element) {
        base::LogError("The specified element was not found");
        return false;
    }

    // Drawn anew on each call, so sealing the same element twice gives different texts.
    const std::string contentKey = base::SecureRandomBytes(CONTENT_KEY_BYTES);
    const std::string iv = base::SecureRandomBytes(BLOCK_BYTES);
    const auto secret = base::Encipher(CONTENT_CIPHER, contentKey, iv, TextOf(element));
    const auto wrappedKey = base::Encipher(KEY_WRAP, key, "", contentKey);
    // Both results are needed before the document is touched, so a failure here leaves it as it
    // was.
    if (!secret || !wrappedKey) return false;

    pugi::xml_document envelope;
    envelope.load_string(ENCRYPTED_DATA);
    const pugi::xml_node data = envelope.document_element();
    KeyNameOf(data).set(std::string(keyName).c_str());
    CipherValueOf(EncryptedKeyOf(data)).set(base::Base64Encode(*wrappedKey).c_str());
    // The vector travels in front of the content, where DecipherContent cuts it off again.
    CipherValueOf(data).set(base::Base64Encode(iv + *secret).c_str());
    Replace(element, data);
    return true;
}

bool Decrypt(pugi::xml_document& document, std::string_view key, std::string_view keyName) {
    CheckArguments(document, key);
    const auto isEnciphered = [](pugi::xml_node node) { return HasLocalName(node, "EncryptedData"); };
    // Searches from the top each time, because the replacement changed the tree; envelopes inside
    // restored content are found this way too.
    while (const pugi::xml_node data = document.find_node(isEnciphered)) {
        // A missing name reads as empty text and is compared like any other. On a failure,
        // elements restored in earlier rounds stay restored.
        if (KeyNameOf(data).get() != keyName) return false;
        const auto plain = DecipherContent(data, key);
        pugi::xml_document content;
        if (!plain || !content.load_buffer(plain->data(), plain->size())) return false;
        Replace(data, content.document_element());
    }
    return true;
}

std::optional<std::string> Seal(const pugi::xml_document& document, std::string_view password) {
    pugi::xml_document copy;
    copy.reset(document);
    // The search meets the root before anything inside it, so naming the root enciphers the whole
    // content. A document without a root gives nullopt.
    if (!Encrypt(copy, document.document_element().name(), CreateDES(password), KEY_NAME))
        return std::nullopt;
    return TextOf(copy);
}

bool Open(pugi::xml_document& document, std::string_view stored, std::string_view password) {
    if (document.load_buffer(stored.data(), stored.size()) &&
        Decrypt(document, CreateDES(password), KEY_NAME))
        return true;
    // Drops whatever was parsed or partly deciphered, so a caller cannot mistake it for a good
    // document.
    document.reset();
    return false;
}

}  // namespace game::XmlEncryption
