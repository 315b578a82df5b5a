// The player's own page: nickname, flag, record and user id, and a second page of avatars to choose from.
// It opens on the first page, with everything read afresh.
#pragma once

#include "engine/ui/widgets.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/screens/setup/flag_picker.h"
#include "game/screens/shell/pop_up.h"

namespace game {

/// True for the empty text too.
bool IsEmptyOrAllSpaces(std::string_view text);
/// At least two characters, and not only blanks.
bool IsAcceptableNickName(std::string_view name);

class PlayerProfilePanelManager final : public Component {
public:
    void ClosePanel();

private:
    enum Page { INFO_PAGE, AVATAR_PAGE };

    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;
    void FillUpData();
    void ShowPage(int page);
    void PlayerNickNameChanged(const std::string& newNickName);
    void OpenFlagSelection() { flagSelectionPanel->SetActive(true); }
    void CloseFlagPanel() { flagSelectionPanel->SetActive(false); }
    void FlagChanged(const std::string& flagId);
    void OnProfilePicChanged();
    void CopyToClipBoard();
    void ShowToastMsg(const std::string& msg) { toast->Show(msg); }

    Bound<Transition> myAnimator{""};
    Bound<InputField> nickNameText{"nickname"};
    Bound<Image> flagImg{"flag/picture"};
    Bound<FlagPicker> flagSelectionPanel{"flagPicker"};
    Bound<Text> userIdText{"userId"};
    Bound<PopUp> toast{"toast"};
    Bound<Node> avatarTemplate{"avatars/choice"};
    Bound<ProfilePicLoadingManager> obj_MainProfilePic{"portrait"};
    BoundList<Toggle> tabs{"tabs"};
    BoundList<Node> pages{"pages"};
    /// By avatar id; absent where an id names no avatar.
    std::vector<Ref<Toggle>> obj_Avatars;
};

}  // namespace game
