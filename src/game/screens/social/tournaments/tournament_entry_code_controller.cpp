/*
 * Sends the typed code with the tournament id given to SetUp, and hides itself once the server
 * answers SUCCESS. Each showing starts with an empty field, and the loading panel stays up while
 * the answer is awaited.
 */
#include "game/screens/social/tournaments/tournament_entry_code_controller.h"

#include "game/screens/shell/back_key.h"
#include "game/screens/social/tournaments/tournament_context.h"

namespace game {

using namespace tournament_screens;

REGISTER_CONTROLLER(TournamentEntryCodeController);

TournamentEntryCodeController::TournamentEntryCodeController() = default;

void TournamentEntryCodeController::OnBind() {
    OnClick("enter", [this] { StartRoutine(EntryCodeEnterPressed()); });
    OnClick("close", &TournamentEntryCodeController::EntryCodeCancelled);
    AnswerBackKey("TournamentEntryCode", node, [this] { EntryCodeCancelled(); });
}

void TournamentEntryCodeController::OnEnable() {
    entryCodeText->SetValue("");
    refusal->SetActive(false);
    loadingPanel->SetActive(false);
}

Routine TournamentEntryCodeController::EntryCodeEnterPressed() {
    loadingPanel->SetActive(true);
    const std::optional<std::string> answer =
        RegistrationIn(co_await CallRegistration(myTournamentId, entryCodeText->Value()));
    loadingPanel->SetActive(false);
    if (answer == SUCCESS) co_return SetActive(false);
    // A call that failed gives no answer at all, which never equals SUCCESS, so it lands here and
    // reads "no connection"; any other answer is shown as the server worded it.
    refusal->SetLiteral("Not registered: " + answer.value_or("no connection"));
    refusal->SetActive(true);
}

}  // namespace game
