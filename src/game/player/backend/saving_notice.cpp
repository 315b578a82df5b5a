// Tells the player, whatever screen he is on, when his progress stops being saved, and again when it is saved
// once more. It stands in the layout that outlives every scene.
#include "base/files.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {
namespace {

struct Words {
    const char* title;
    const char* text;
};

constexpr Words DISK_FULL = {
    "PROGRESS NOT SAVED",
    "This device is full, so your progress cannot be saved. Free some space: it is saved as soon as there is "
    "room.",
};
constexpr Words CANNOT_WRITE = {
    "PROGRESS NOT SAVED",
    "Your progress cannot be saved on this device just now. Play on: it is saved as soon as it can be.",
};
constexpr Words SAVED_AGAIN = {"PROGRESS SAVED",
                               "There is room again, and everything you did has been saved."};

class SavingNotice final : public Component {
    /// Long enough to read, and no longer: it stands over the top of whatever screen is up.
    static constexpr float STOPPED_SHOWN_FOR = 8;
    static constexpr float SAVED_AGAIN_SHOWN_FOR = 5;

    void OnUpdate() override {
        const base::WriteTrouble trouble = base::CurrentWriteTrouble();
        const bool isStopped = trouble.failingFiles > 0;
        if (isStopped != std::exchange(wasStopped, isStopped)) {
            Say(isStopped ? (trouble.isForWantOfRoom ? DISK_FULL : CANNOT_WRITE) : SAVED_AGAIN);
            hideAt = Time::RealNow() + (isStopped ? STOPPED_SHOWN_FOR : SAVED_AGAIN_SHOWN_FOR);
        }
        if (hideAt && Time::RealNow() >= *hideAt) {
            hideAt.reset();
            banner->CloseAndHide();
        }
    }

    void Say(const Words& words) {
        title->SetLiteral(words.title);
        text->SetLiteral(words.text);
        banner->SetActive(true);
    }

    Bound<Transition> banner{"banner"};
    Bound<Text> title{"title"}, text{"text"};
    bool wasStopped = false;
    std::optional<float> hideAt;
};

}  // namespace

REGISTER_CONTROLLER(SavingNotice);

}  // namespace game
