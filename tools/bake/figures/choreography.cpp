#include "choreography.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/common/files.h"

namespace bake {
namespace {

/// Every clip starts from this pose, so it must give every control a sensible value.
constexpr std::string_view FIRST_POSE = "stand";
/// A batsman's `turn` swings him about his hips in the stance by this share; the bat's face does the rest.
constexpr glm::vec3 TURN_PIVOT{-3, 0, 0};
constexpr float BODY_SHARE_OF_TURN = 0.55f;

/// Performs the text of one clip, statement by statement.
class Performer {
public:
    Performer(const Choreography& book, Motion& motion) : book(book), motion(motion) {
        if (const auto first = book.poses.find(FIRST_POSE); first != book.poses.end()) pose = first->second;
    }

    void Perform(Words words) {
        while (!words.AtEnd()) Statement(words);
    }

private:
    std::string Swapped(const std::string& name) const {
        const auto swap = swaps.find(name);
        return swap == swaps.end() ? name : swap->second;
    }

    const Words& Phrase(Words& words) const {
        const std::string name = Swapped(words.Word());
        const auto phrase = book.phrases.find(name);
        if (phrase == book.phrases.end()) words.Fail("no phrase or clip is called \"" + name + "\"");
        return phrase->second;
    }

    KeyPose ReadPose(Words& words) const {
        KeyPose read;
        while (true) {
            if (read.ReadControl(words)) continue;
            const auto named = book.poses.find(Swapped(std::string(words.Peek())));
            if (named == book.poses.end()) return read;
            words.Word();
            read.Overlay(named->second);
        }
    }

    void Statement(Words& words) {
        const std::string word = words.Word();
        if (word == "key" || word == "pass") {
            Key(words, word == "key");
        } else if (word == "event") {
            motion.events.push_back({time, words.Word()});
        } else if (word == "do") {
            Perform(Phrase(words));
        } else if (word == "repeat") {
            const Words& phrase = Phrase(words);
            for (int count = int(words.Number()); count > 0; --count) Perform(phrase);
        } else if (word == "steps") {
            Steps(words);
        } else if (word == "swap") {
            const std::string old = words.Word();
            swaps.emplace(old, words.Word());
        } else if (word == "with") {
            overlay = ReadPose(words);
        } else {
            Setting(word, words);
        }
    }

    void Setting(const std::string& word, Words& words) {
        if (word == "loop") {
            motion.loops = true;
        } else if (word == "moves" || word == "on_the_spot") {
            motion.travel = word == "moves" ? Travel::Moves : Travel::OnTheSpot;
        } else if (word == "then") {
            motion.next = words.Word();
        } else if (word == "table") {
            motion.table = words.Word();
        } else if (word == "mirror") {
            mirrored = !mirrored;
        } else if (word == "turn") {
            turn += words.Number();
        } else if (word == "face") {
            heading += words.Number();
        } else if (word == "tempo") {
            tempo = words.Number();
        } else if (word == "advance") {
            covered += words.Number();
        } else {
            words.Fail("\"" + word + "\" is neither a statement, a control nor a pose");
        }
    }

    /// A `key` holds every control where it was unless told otherwise; a `pass` keys only what it names.
    void Key(Words& words, bool holdsTheRest) {
        const bool relative = words.Peek().starts_with('+');
        const float when = words.Number() / tempo + (relative ? time : 0);
        if (started && when <= time) words.Fail("keys must follow one another in time");
        time = when;
        started = true;

        const KeyPose change = ReadPose(words);
        pose.Overlay(change);
        KeyPose key = pose;
        key.given = holdsTheRest ? key.given.set() : change.given;
        motion.AddKey(time, Staged(key));
    }

    /// A gait is a phrase of one step, from the left foot's landing to the right's, that ends with `advance`.
    void Steps(Words& words) {
        const Words& gait = Phrase(words);
        const int count = int(words.Number());
        if (!started) OpenOnLanding(gait);
        for (int step = 0; step < count; ++step) {
            Perform(gait);
            otherFoot = !otherFoot;
        }
    }

    /// Keys the end of the step before the first, so that a cycle closes on itself.
    void OpenOnLanding(const Words& gait) {
        Motion unused;
        Performer rehearsal(book, unused);
        rehearsal.Perform(gait);
        KeyPose landing = rehearsal.pose;
        landing.Mirror();
        landing.Move(0, {}, {0, 0, -rehearsal.covered});
        landing.given.set();
        motion.AddKey(0, Staged(landing));
        started = true;
    }

    /// The key as it stands in the clip, after everything that the clip's settings do to it.
    KeyPose Staged(KeyPose key) const {
        if (otherFoot) key.Mirror();
        const auto given = key.given;
        key.Overlay(overlay);
        key.given = given;

        TurnStroke(key);
        key.Move(key[PLACE + 2], {}, {key[PLACE], 0, key[PLACE + 1] + covered});
        key.Move(heading, {}, {});
        if (mirrored) key.Mirror();

        // A target that is not in use must not drag the hand about on the way to one that is.
        for (int axis = 0; axis < 3; ++axis) {
            for (const Side side : {LEFT, RIGHT}) {
                if (key[On(side, REACH)] == 0) key.given.reset(On(side, HAND) + axis);
            }
            if (key[On(LEFT, GRIP)] == 0) key.given.reset(BAT_AT + axis);
        }
        return key;
    }

    /// Sends a stroke further round to the off (+) or the leg (-). The back foot only swivels.
    void TurnStroke(KeyPose& key) const {
        const float degrees = turn * key[COMMIT];
        const glm::vec3 backFoot = key.Vector(On(RIGHT, FOOT));
        key.Move(degrees * BODY_SHARE_OF_TURN, TURN_PIVOT, {});
        key[BLADE + 2] += degrees * (1 - BODY_SHARE_OF_TURN);
        key.SetVector(On(RIGHT, FOOT), backFoot);
    }

    const Choreography& book;
    Motion& motion;
    KeyPose pose;
    KeyPose overlay;
    std::map<std::string, std::string> swaps;
    float time = 0;
    float tempo = 1;
    float turn = 0;
    float heading = 0;
    float covered = 0;
    bool started = false;
    bool mirrored = false;
    bool otherFoot = false;
};

KeyPose ReadNamedPose(const Choreography& book, Words words) {
    KeyPose pose;
    while (!words.AtEnd()) {
        if (pose.ReadControl(words)) continue;
        const std::string name = words.Word();
        const auto named = book.poses.find(name);
        if (named == book.poses.end()) words.Fail("\"" + name + "\" is neither a control nor a pose");
        pose.Overlay(named->second);
    }
    return pose;
}

}  // namespace

void Choreography::Read(Words words) {
    while (!words.AtEnd()) {
        const std::string kind = words.Word();
        const std::string name = words.Word();
        if (kind == "pose" ? poses.contains(name) : phrases.contains(name)) {
            words.Fail("\"" + name + "\" is there twice");
        }
        Words body = words.Until({"pose", "phrase", "clip", "alias", "numbered"});

        if (kind == "pose") {
            poses[name] = ReadNamedPose(*this, body);
        } else if (kind == "phrase") {
            phrases[name] = body;
        } else if (kind == "clip") {
            Motion& motion = motions.emplace_back();
            motion.name = name;
            Performer(*this, motion).Perform(body);
            if (motion.Length() <= 0) body.Fail("\"" + name + "\" needs two keys");
            phrases[name] = body;
        } else if (kind == "alias") {
            aliases[name] = body.Word();
        } else if (kind == "numbered") {
            const int count = int(body.Number());
            std::vector<std::string> clips{body.Word()};
            while (!body.AtEnd()) clips.push_back(body.Word());
            for (int i = 0; i < count; ++i)
                aliases[fmt::format("{}_{:02}", name, i + 1)] = clips[i % clips.size()];
        } else {
            words.Fail("\"" + kind + "\" opens nothing");
        }
    }
}

Choreography Choreography::FromFolder(const std::filesystem::path& folder) {
    Choreography book;
    for (const auto& file : FilesIn(folder, ".txt")) book.Read(Words::FromFile(file));
    return book;
}

}  // namespace bake
