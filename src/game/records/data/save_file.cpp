/*
 * Reads and writes two JSON documents in sealed form, each with its own separator. Reading goes
 * from file to sealed text to JSON to record, and a failure at any step gives an empty optional.
 * Writing takes the same path backwards, so both directions must use the same separator and
 * `EnvelopePassword()`.
 */
#include "game/records/data/save_file.h"

#include "base/log.h"
#include "engine/host/application.h"
#include "game/records/data/passwords.h"
#include "game/records/data/qrvn_encrypt.h"
#include "game/records/fwd.h"

namespace game {
namespace {

using QrvnEncrypt::CATALOGUE_SEPARATOR;
using QrvnEncrypt::SAVE_SEPARATOR;

// Kept apart from `Read` because `OpenCatalogue` has its sealed text in memory already.
template <class Document>
std::optional<Document> Open(std::string_view stored, std::string_view separator) {
    const auto text = QrvnEncrypt::Open(stored, separator, EnvelopePassword());
    return text ? FromJsonText<Document>(*text) : std::nullopt;
}

template <class Document>
std::optional<Document> Read(const Path& file, std::string_view separator) {
    const auto stored = ReadFile(file);
    // A missing file is normal before the first save, so it is not logged; one that exists but
    // cannot be opened is.
    if (!stored) return std::nullopt;
    auto document = Open<Document>(*stored, separator);
    if (!document) LogError("{} is damaged", file.string());
    return document;
}

bool Write(const Path& file, std::string_view separator, const auto& document) {
    return WriteFile(file, QrvnEncrypt::Seal(ToJsonText(document), separator, EnvelopePassword()),
                     FileAccess::OwnerOnly);
}

}  // namespace

Path SaveFilePath() {
    // The name comes from the settings, so both they and `profileFolder` must be set up before the
    // first call.
    return Application::profileFolder / Settings::Get("save_file_name");
}
std::optional<UserPlayerCardSaveDataV2> ReadSaveFile() {
    return Read<UserPlayerCardSaveDataV2>(SaveFilePath(), SAVE_SEPARATOR);
}
bool WriteSaveFile(const UserPlayerCardSaveDataV2& document) {
    return Write(SaveFilePath(), SAVE_SEPARATOR, document);
}

Path CatalogueCopyPath() {
    return Application::profileFolder / "adp.kvr";
}
std::optional<AllDataPack> ReadCatalogueCopy() {
    return Read<AllDataPack>(CatalogueCopyPath(), CATALOGUE_SEPARATOR);
}
bool WriteCatalogueCopy(const AllDataPack& catalogue) {
    return Write(CatalogueCopyPath(), CATALOGUE_SEPARATOR, catalogue);
}
std::optional<AllDataPack> OpenCatalogue(std::string_view stored) {
    return Open<AllDataPack>(stored, CATALOGUE_SEPARATOR);
}

}  // namespace game
