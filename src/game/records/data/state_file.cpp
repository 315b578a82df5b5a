/*
 * Enciphers the XML of a match state into a file and deciphers it again. The root element is
 * checked on reading, so one kind of state is not taken for another. The request to continue is a
 * preference, stored apart from the file.
 */
#include "game/records/data/state_file.h"

#include "base/crypto.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "game/records/data/passwords.h"
#include "game/records/data/xml_encryption.h"
#include "game/records/fwd.h"

namespace game {
namespace {

constexpr const char* CIPHER = "AES-128-CBC";

/// The file format uses the same bytes as the initialisation vector.
std::string Key() {
    return XmlEncryption::WideBytes(GameData::ENCRYPT_KEY());
}

}  // namespace

std::optional<std::string> DecryptAndDeserialize(const Path& file, std::string_view root) {
    const auto secret = ReadFile(file);
    auto xml = secret ? Decipher(CIPHER, Key(), Key(), *secret) : std::nullopt;
    pugi::xml_document document;
    // The parse is just a check; the caller gets the text and `LoadMatchState` turns it into a
    // record.
    const bool isSound =
        xml && document.load_buffer(xml->data(), xml->size()) && document.document_element().name() == root;
    return isSound ? xml : std::nullopt;
}

bool EncryptAndSerialize(const Path& file, std::string_view xml) {
    const auto secret = Encipher(CIPHER, Key(), Key(), xml);
    return secret && WriteFile(file, *secret);
}

Path StateFileBase::GetFilePath() const {
    return Application::profileFolder / fileName;
}
void StateFileBase::SetLoadMatch(bool load) const {
    // Stored as 1 or 0. `DeleteFile` does not clear it, so a set flag does not prove that the file
    // exists.
    Preferences::SetInt(flagKey, load);
}
bool StateFileBase::IsLoadMatchEnabled() const {
    return Preferences::GetInt(flagKey) == 1;
}

}  // namespace game
