// The passwords of the stored files. Both are settings, and the baker enciphers the built-in documents with
// the same values: what was written under one value cannot be read under another.
#pragma once

#include <string>

#include "engine/host/settings.h"

namespace game {

/// The save file and the catalogue's copies.
inline std::string EnvelopePassword() {
    return engine::Settings::Get("envelope_password");
}

namespace GameData {

/// The team documents, the shot table and the state files. It has 8 ASCII characters.
inline std::string ENCRYPT_KEY() {
    return engine::Settings::Get("xml_data_password");
}

}  // namespace GameData

}  // namespace game
