// The mechanism of the five local state files: one record as XML, enciphered, in the player's folder.
// Nothing is cached, so an instance may be made wherever the file is needed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/record.h"

namespace game {

/// The XML of a state file. None when the file is missing or damaged, or its root element is another.
std::optional<std::string> DecryptAndDeserialize(const base::Path& file, std::string_view root);
/// False, with the old file whole, when it cannot be written.
bool EncryptAndSerialize(const base::Path& file, std::string_view xml);

class StateFileBase {
public:
    base::Path GetFilePath() const;
    void DeleteFile() const { base::RemoveFile(GetFilePath()); }

    /// Whether the player asked to continue from this file.
    void SetLoadMatch(bool load) const;
    bool IsLoadMatchEnabled() const;

protected:
    StateFileBase(const char* fileName, const char* root, const char* flagKey)
        : fileName(fileName), root(root), flagKey(flagKey) {}

    const char* fileName;
    const char* root;
    const char* flagKey;
};

template <class State>
class StateFile : public StateFileBase {
public:
    std::optional<State> LoadMatchState() const {
        const auto xml = DecryptAndDeserialize(GetFilePath(), root);
        return xml ? base::FromXmlText<State>(*xml) : std::nullopt;
    }

    /// No state leaves the file as it is.
    bool SaveMatchState(const std::optional<State>& state) const {
        return !state || EncryptAndSerialize(GetFilePath(), GetXML(*state));
    }
    /// No state writes an empty one.
    bool SaveMyPrefs(const std::optional<State>& state) const {
        return SaveMatchState(state.value_or(State{}));
    }

    std::string GetXML(const State& state) const { return base::ToXmlText(state, root); }

protected:
    using StateFileBase::StateFileBase;
};

}  // namespace game
