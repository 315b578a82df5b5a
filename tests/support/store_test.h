// The fixture for tests that spend and earn: a returning player's home page, with scripted stand-ins.
#pragma once

#include "engine/host/settings.h"
#include "game/player/platform/my_plugin_manager.h"
#include "services/phone/phone.h"
#include "support/menu_test.h"

namespace support {

class StoreTest : public MenuTest {
protected:
    /// Long enough for a stand-in to answer and for any cover to lift.
    static constexpr float ANSWER_TIME = 2;

    void SetUp() override {
        ReachHome();
        // The first match, which was skipped, is what records it. Without it there are no combo offers.
        Deck().firstInstallVersion = game::GameData::APP_VERSION;
        ReenterMenu();
        CloseGreetings();
    }

    static game::MyPluginManager& Hub() { return *game::MyPluginManager::instance; }

    /// "pass/buy": each id lies somewhere below the one before, in the menu or on the phone's sheets.
    static base::Ref<engine::Node> At(const std::string& path) {
        const auto inMenu = Menu().node->TryFind(path);
        return inMenu ? inMenu : Hub().node->Find(path);
    }

    static std::string Says(const std::string& path) {
        return At(path)->GetInChildren<engine::Text>()->Value();
    }

    void Touch(base::Ref<engine::Node> target) {
        ASSERT_TRUE(target->IsActive()) << target->FullName() << " is not on screen";
        if (const auto scroll = target->GetInParent<engine::ScrollView>()) scroll->CentreOn(target);
        TapAt(target->Require<engine::Widget>()->ScreenRect().Center());
        RunFor(SETTLING_TIME);
    }
    void Touch(const std::string& path) { Touch(At(path)); }

    /// Presses a button that asks the phone's store, and answers its sheet.
    void Purchase(base::Ref<engine::Node> button, const char* answer = "buy") {
        Touch(button);
        RunFor(ANSWER_TIME);
        Touch(Hub().node->Find("purchase")->Find(answer));
        RunFor(ANSWER_TIME);
        EXPECT_FALSE(Hub().obj_CommonLoadingPopUp->IsActive());
    }

    void Watch(const std::string& button, const char* script = "succeed") {
        engine::Settings::Set("ads_stand_in", script);
        Touch(button);
        RunFor(ANSWER_TIME);
    }

    /// The game is closed for that long.
    void ComeBackAfter(double hours) {
        session.reset();
        base::WallClock().Skip(base::TimeSpan::FromHours(hours));
        Launch();
    }

    static int Reported(const std::string& name) {
        return std::ranges::count_if(
            services::ThePhone().analytics.Latest(), [&](const services::Report& report) {
                return report.name == name && report.destination != services::Destination::Social;
            });
    }
};

}  // namespace support
