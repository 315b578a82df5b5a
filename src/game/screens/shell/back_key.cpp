#include "game/screens/shell/back_key.h"

#include <map>

#include "engine/scene/node.h"

namespace game {
namespace {

struct Answer {
    Ref<Node> shown;
    std::function<void()> action;
};

std::multimap<BackLayer, Answer> answers;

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
