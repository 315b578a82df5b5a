#include "game/screens/shell/back_key.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace game {
namespace {

class BackKey : public support::EngineTest {};

// The order of layers is a list of names: a press still ends at the topmost one showing, as far down as
// asked.
TEST_F(BackKey, ClosesTheTopmostLayerShowingDownToTheDeepestAsked) {
    std::vector<std::string> closed;
    const Ref<Node> store = Node::Create("store");
    const Ref<Node> settings = Node::Create("settings");
    const Ref<Node> quit = Node::Create("quit");
    AnswerBackKey("Store", store, [&] { closed.push_back("store"); });
    AnswerBackKey("Settings", settings, [&] { closed.push_back("settings"); });
    AnswerBackKey("Quit", quit, [&] { closed.push_back("quit"); });
    quit->SetActive(false);

    PressBackKey();
    PressBackKey("Profile");
    settings->SetActive(false);
    PressBackKey();
    EXPECT_EQ(closed, (std::vector<std::string>{"settings", "store"}));
    PressBackKey("Settings");
    EXPECT_EQ(closed.size(), 2u) << "the store stands below the settings";
}

TEST_F(BackKey, RefusesALayerOutsideTheOrder) {
    const Ref<Node> tips = Node::Create("tips");
    EXPECT_THROW(AnswerBackKey("Tips", tips), std::invalid_argument);
    EXPECT_THROW(PressBackKey("Tips"), std::invalid_argument);
}

}  // namespace
}  // namespace game
