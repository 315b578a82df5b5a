// The field-setting panel of a player who bowls: a view from above the ground where he steps through the
// settings allowed in this over, or drags his nine fielders about himself. The fielding side keeps its
// choices up to date.
#pragma once

#include <functional>

#include "engine/ui/widgets.h"
#include "game/match/play/fielding/field_panel.h"
#include "game/match/play/fielding/fielding_profile.h"
#include "game/match/play/fielding/fielding_zones.h"
#include "game/match/show/core/match_show.h"

namespace game {

class Fielder;
class FielderMarker;
class FieldingProfileCamera;

class FieldingProfileSelector final : public Component, public FieldPanel {
public:
    enum class FPSEvent { Opened, Closed };
    using FPS_EVENT_CALLBACK = std::function<void(FPSEvent)>;

    /// Opens the panel when the press lies on its button on the bowling screen.
    bool CheckFieldingProfileSelectorClicked(Vec2 pointer);
    void OnCloseButtonClicked();
    void LeftButtonClicked();
    void RightButtonClicked();
    void OnSelectionToggle(bool isManual);

    void Initialize(const FieldingProfiles& profiles, int index, int count) override;
    void SetMinMaxOutFields(int min, int max) override {
        minOutField = min;
        maxOutField = max;
    }
    void InningsReset() override { isManualSelection = false; }
    void RegisterFPSEventCallback(FPS_EVENT_CALLBACK callback) {
        fpsEventCallbacks.push_back(std::move(callback));
    }
    void NotifyEvent(FPSEvent event);

    // For the markers.
    void FielderBeingDragged();
    void FielderBeingReleased();
    /// Moves his place to the ring's in-field or out-field list of the hand-edited setting.
    void FielderChangedPosition(const std::optional<FieldingPosition>& location, bool isInfield);
    void ShowNotice(std::string text);
    void HideNotice();
    const std::vector<Ref<Fielder>>& Fielders() const;

    bool IsManualSelection() const override { return isManualSelection; }
    bool IsActive() const override { return isActive; }
    int MinOutField() const { return minOutField; }
    int MaxOutField() const { return maxOutField; }
    int TotalInfielders() const {
        return selectedFieldingProfile ? selectedFieldingProfile->InFieldCount() : 0;
    }
    int TotalOutfielders() const {
        return selectedFieldingProfile ? selectedFieldingProfile->OutFieldCount() : 0;
    }
    bool IsStrikerLeftHand() const;
    const std::string& NoticeText() const { return noticeText; }

    /// The settings allowed in this over, and the one that stands.
    FieldingProfiles fieldingProfiles;
    int selectedProfileIndex = 0;
    int totalSelectableProfiles = 0;
    /// How many men he may have in the deep.
    int minOutField = 0;
    int maxOutField = 0;
    /// His fielders are placed by hand, and stay where they are from ball to ball, for the innings.
    bool isManualSelection = false;
    float markerSize = 30;
    /// One for each fielder but bowler and keeper.
    std::vector<Ref<FielderMarker>> fielderMarkers;
    std::string minimapMaskName = MINIMAP_MASK_NAME;

private:
    void OnBind() override;
    void OnUpdate() override;
    void CheckButtons();
    void SetupAutoSelection();
    void SetupManualSelection();
    void EnableFielderMasks();
    std::optional<FieldingPosition> GetFielderFixedLocation(const Fielder& fielder) const;
    void ShowMinimap(bool show);
    void ShowCounts();
    FieldingProfileCamera& Camera() const;
    /// The option picker of the player's own bowling is up, and the button goes with it.
    bool IsBowlingScreenUp() const;

    const MatchShow& scene = CurrentShow();
    Bound<Button> openSelectorButton{"openSelectorButton"};
    Bound<Button> leftButton{"leftButton"};
    Bound<Button> rightButton{"rightButton"};
    Bound<Node> content{"content"};
    Bound<Toggle> manualToggle{"modes/manual"};
    Bound<Toggle> autoToggle{"modes/auto"};
    Bound<Text> counts{"counts"};
    Bound<Node> notice{"notice"};
    Bound<Text> notificationText{"notice/text"};
    FieldingProfile* manualFieldingProfile = nullptr;
    const FieldingProfile* selectedFieldingProfile = nullptr;
    bool isActive = false;
    std::vector<FPS_EVENT_CALLBACK> fpsEventCallbacks;
    std::string noticeText;
};

}  // namespace game
