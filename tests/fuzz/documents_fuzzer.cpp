// The files in the player's folder that a player may edit or a crash may damage, read as the game reads them
// at its start: the preferences, the settings' overrides, the device's identity, and the state files. The
// first byte says which; the rest is the file as it stands, or for a state file the XML inside its cipher.
// What is read must be written out again to read back the same.
#include "base/files.h"
#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/host/settings.h"
#include "fuzz/fuzzer.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/data/career_state_saver.h"
#include "game/records/data/challenge_parcer.h"
#include "game/records/data/prefs_state_saver.h"
#include "services/online/identity.h"

namespace fuzz {
namespace {

using base::Path;

enum class Kind { Preferences, Settings, Identity, Career, Purchases, CoinStore, Challenge, Match, Count };

/// The state that the saver reads from its file, written out and read again.
template <class Saver>
void TryStateFile(const Saver& saver, std::string_view xml, auto load, auto save) {
    game::EncryptAndSerialize(saver.GetFilePath(), xml);
    const auto loaded = load(saver);
    if (!loaded) return;
    const std::string written = base::ToXmlText(*loaded);
    Expect(save(saver, *loaded), "a state that was read to be written again");
    const auto again = load(saver);
    Expect(again && base::ToXmlText(*again) == written, "a state file written out to read back the same");
}

template <class Saver>
void TryStateFile(const Saver& saver, std::string_view xml) {
    TryStateFile(
        saver, xml, [](const Saver& from) { return from.LoadMatchState(); },
        [](const Saver& to, const auto& state) { return to.SaveMatchState(state); });
}

void TryPreferences(const Path& file, std::string_view text) {
    const auto openAndSave = [&] {
        engine::Preferences::Open(file);
        // Changed, so that the whole is written.
        engine::Preferences::DeleteKey("fuzz.written");
        engine::Preferences::SetString("fuzz.written", "so that it saves");
        engine::Preferences::Save();
        return base::ReadFile(file);
    };
    base::WriteFile(file, text);
    const std::optional<std::string> saved = openAndSave();
    Expect(saved && openAndSave() == saved, "preferences written out to read back the same");
}

void TryIdentity(const Path& profile, std::string_view text) {
    base::WriteFile(profile / "identity.json", text);
    const services::Identity identity(profile, "fuzz");
    Expect(base::IsPlainKey(identity.DeviceId()) && !identity.DeviceSecret().empty(), "a sound identity");
    const services::Identity again(profile, "fuzz");
    Expect(again.DeviceId() == identity.DeviceId(), "the same device after a restart");
}

struct Rig {
    Rig() { engine::Application::profileFolder = profile.GetPath(); }

    void Play(std::string_view input) {
        const auto kind = static_cast<Kind>(static_cast<unsigned char>(input[0]) % int(Kind::Count));
        input.remove_prefix(1);
        const Path folder = profile.GetPath();
        switch (kind) {
            case Kind::Preferences: return TryPreferences(folder / "preferences.json", input);
            case Kind::Settings:
                base::WriteFile(folder / "settings.ini", input);
                return engine::Settings::Open(folder / "settings.ini");
            case Kind::Identity: return TryIdentity(folder, input);
            case Kind::Career: return TryStateFile(game::CareerStateSaver(), input);
            case Kind::Purchases: return TryStateFile(game::PrefsStateSaver(), input);
            case Kind::CoinStore: return TryStateFile(game::MyXMLPrefs(), input);
            case Kind::Challenge:
                return TryStateFile(
                    game::ChallengeParcer(), input,
                    [](const game::ChallengeParcer& from) { return from.LoadChallenge(); },
                    [](const game::ChallengeParcer& to, const auto& state) { return to.Save(state); });
            case Kind::Match: return TryStateFile(game::MatchStateSaver(), input);
            case Kind::Count: return;
        }
    }

    const base::TempFolder profile;
};

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    if (!input.empty()) rig.Play(input);
}

}  // namespace fuzz
