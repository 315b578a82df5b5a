/*
 * Loads an XML document from the player's copy or, failing that, from the built-in one, and seals
 * it again under the same password.
 */
#include "game/records/data/stored_xml.h"

#include "base/log.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/passwords.h"
#include "game/records/data/xml_encryption.h"

namespace game {

bool LoadStoredXml(pugi::xml_document& document, std::string_view builtInName, const base::Path& savedCopy) {
    const std::string password = GameData::ENCRYPT_KEY();
    const auto stored = base::ReadFile(savedCopy);
    if (!stored || !XmlEncryption::Open(document, *stored, password)) {
        // Logged just for a copy that exists; before the first start there is none, which is no
        // error.
        if (stored) base::LogError("{} is damaged; using the built-in document", savedCopy.string());
        if (!XmlEncryption::Open(document, BuiltIn::Text(builtInName), password)) {
            base::LogError("The built-in document {} is missing or damaged", builtInName);
            return false;
        }
    }
    // Creates the first copy and replaces a damaged one. The result is ignored because the
    // document is already in memory, and a failed write is logged by the callee.
    SaveStoredXml(document, savedCopy);
    return true;
}

bool SaveStoredXml(const pugi::xml_document& document, const base::Path& savedCopy) {
    const auto stored = XmlEncryption::Seal(document, GameData::ENCRYPT_KEY());
    if (stored && base::WriteFile(savedCopy, *stored)) return true;
    base::LogError("XML Error:{} could not be written", savedCopy.string());
    return false;
}

}  // namespace game
