// The save file. An input is tried as the file itself, and as the document inside a sound envelope.
#include "fuzz/fuzzer.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/records/data/passwords.h"
#include "game/records/data/qrvn_encrypt.h"
#include "game/records/data/save_file.h"
#include "support/menu_test.h"

namespace fuzz {
namespace {

using namespace game;

/// A launch takes as long as a great many loads, so only some inputs get one; always the same ones.
constexpr size_t INPUTS_PER_LAUNCH = 16;

class Rig : support::MenuTest {
public:
    Rig() { ReachHome(); }

    void Play(std::string_view input) {
        const Path file = SaveFilePath();
        WriteFile(file, input);
        ReadSaveFile();

        const std::string sealed = QrvnEncrypt::Seal(input, QrvnEncrypt::SAVE_SEPARATOR, EnvelopePassword());
        WriteFile(file, sealed);
        if (!ReadSaveFile()) return;
        UserSaveLoadManager& saves = *UserSaveLoadManager::Instance;
        saves.LoadDataFromLocal();
        Expect(Deck().MyPlayerCards.empty() || Deck().HasSquad(), "a whole squad or no cards");
        WriteSaveFile(saves.ConvertSaveDataToObject());
        Expect(ReadSaveFile().has_value(), "what was loaded to be saved again");

        if (isReplay || std::hash<std::string_view>{}(input) % INPUTS_PER_LAUNCH == 0)
            LookAround(file, sealed);
    }

private:
    void TestBody() override {}

    void LookAround(const Path& file, const std::string& save) {
        Preferences::SetInt(GameData::PLAYER_PRESENT, GameData::PAST_FIRST_RUN);
        session.reset();
        WriteFile(file, save);
        Start();
        frameTime = 0.1f;
        // The save of a social account is turned away, since nobody is logged in. The next input needs a
        // game.
        if (!RunUntil([] { return bool(UiManager::Find()); }, 15)) return StartAfresh();
        for (const char* page : {"home/squad", "home/store", "home/profile", "rail/objectives",
                                 "rail/dailyReward", "home/play"}) {
            for (int presses = 0; presses < 4 && (RunFor(0.5f), !CanTap(page)); ++presses) PressBack();
            if (CanTap(page)) Tap(page);
        }
        RunFor(0.5f);
        if (CanTap("modes/franchise")) Tap("modes/franchise");
        RunFor(0.5f);
    }

    void StartAfresh() {
        session.reset();
        std::filesystem::remove_all(profile.GetPath());
        ReachHome();
    }

    const bool isReplay = std::getenv("LAUNCH_EVERY_SAVE") != nullptr;
};

}  // namespace

void Try(std::string_view input) {
    static Rig rig;
    rig.Play(input);
}

}  // namespace fuzz
