#include "game/screens/shell/back_key.h"

#include <map>

#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"

namespace game {
namespace {

struct Answer {
    Ref<Node> shown;
    std::function<void()> action;
};

std::multimap<BackLayer, Answer> answers;

/// A layer that stands for the pop-up itself, or for a part of it, knows best what a press there undoes; one
/// for the page beneath does not, and the pop-up's own way out comes first.
bool IsAnsweredHere(const Node& popUp) {
    for (const auto& [layer, answer] : answers) {
        if (!answer.shown || !answer.shown->IsActive()) continue;
        for (const Node* up = answer.shown.Get(); up; up = up->Parent().Get()) {
            if (up == &popUp) return true;
        }
    }
    return false;
}

[[maybe_unused]] const bool ANSWERS_HOOKED = (engine::UiSystem::isBackKeyAnsweredFor = &IsAnsweredHere, true);

}  // namespace

void AnswerBackKey(BackLayer layer, Ref<Node> shown, std::function<void()> action) {
    std::erase_if(answers, [](const auto& entry) { return !entry.second.shown; });
    answers.emplace(layer, Answer{shown, std::move(action)});
}

void PressBackKey(BackLayer deepest) {
    for (const auto& [layer, answer] : answers) {
        if (layer > deepest) return;
        if (!answer.shown || !answer.shown->IsActive()) continue;
        if (const auto action = answer.action) action();
        return;
    }
}

}  // namespace game
