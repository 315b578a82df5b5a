// An enciphered XML document that ships with the app and is then kept as a copy in the player's folder:
// the team documents, and the shot-consequence table ("batting_conseq_kvr2_v170a").
#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "base/files.h"

namespace game {

/// Reads the saved copy, or the built-in document when there is no readable copy, and writes the copy anew.
/// False, with the document empty, when neither can be read.
bool LoadStoredXml(pugi::xml_document& document, std::string_view builtInName, const base::Path& savedCopy);

bool SaveStoredXml(const pugi::xml_document& document, const base::Path& savedCopy);

}  // namespace game
