// The pop-up that asks for a private tournament's code. Only the server knows whether it is right.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class TournamentEntryCodeController final : public Component {
public:
    TournamentEntryCodeController();

    void SetUp(const std::string& tournamentId) { myTournamentId = tournamentId; }

private:
    void OnBind() override;
    void OnEnable() override;
    Routine EntryCodeEnterPressed();
    void EntryCodeCancelled() { SetActive(false); }

    Bound<InputField> entryCodeText{"code"};
    Bound<Node> loadingPanel{"loading"};
    Bound<Text> refusal{"refusal"};
    std::string myTournamentId;
};

}  // namespace game
