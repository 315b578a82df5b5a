// The two enveloped JSON files in the player's folder: the save document and the catalogue's copy.
// A missing, damaged or wrongly keyed file reads as none; a failed write leaves the old file whole.
#pragma once

#include <optional>
#include <string_view>

#include "base/files.h"
#include "game/records/data/save_document.h"

namespace game {

base::Path SaveFilePath();
std::optional<UserPlayerCardSaveDataV2> ReadSaveFile();
bool WriteSaveFile(const UserPlayerCardSaveDataV2& document);

/// "adp.kvr".
base::Path CatalogueCopyPath();
std::optional<AllDataPack> ReadCatalogueCopy();
bool WriteCatalogueCopy(const AllDataPack& catalogue);

/// For `BuiltIn::EnvelopedCatalogue()`, which has the same stored form.
std::optional<AllDataPack> OpenCatalogue(std::string_view stored);

}  // namespace game
