/*
 * Lets the bowling user set the field from a panel, either by stepping through a list of ready
 * profiles or by dragging markers tied to the fielders. The list and its index arrive through
 * Initialize, and choices go back through the fielder controller.
 * CheckFieldingProfileSelectorClicked swaps the game UI for the panel and hands the view to its
 * own camera, and OnCloseButtonClicked reverses both. The ring counts are read through
 * selectedFieldingProfile, which points at a listed profile or at the controller's manual one,
 * depending on isManualSelection.
 */
#include "game/match/show/hud/fielding_profile_selector.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/transition.h"
#include "engine/ui/widget.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/bowler_camera.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/fielding_profile_camera.h"
#include "game/match/show/hud/fielder_marker.h"

namespace game {

REGISTER_CONTROLLER(FieldingProfileSelector);

void FieldingProfileSelector::OnBind() {
    // The click passes the button's own centre, so it runs through the same checks as a press that
    // arrives with a pointer position, and the hit test still holds.
    OnClick("openSelectorButton", [this] {
        CheckFieldingProfileSelectorClicked(Widget::Of(openSelectorButton->node)->ScreenRect().Center());
    });
    OnClick("close", &FieldingProfileSelector::OnCloseButtonClicked);
    OnClick("leftButton", &FieldingProfileSelector::LeftButtonClicked);
    OnClick("rightButton", &FieldingProfileSelector::RightButtonClicked);
    // Both toggles act only on being switched on, so going from one to the other runs one setup
    // and not two. The isActive test drops changes that arrive while the panel is still opening,
    // since the opening code runs the right setup itself.
    manualToggle->changed.Add(this, [this](bool on) {
        if (on && isActive) OnSelectionToggle(true);
    });
    autoToggle->changed.Add(this, [this](bool on) {
        if (on && isActive) OnSelectionToggle(false);
    });
}

void FieldingProfileSelector::OnUpdate() {
    // This also decides whether a press can open the panel, because
    // CheckFieldingProfileSelectorClicked refuses while the button is inactive.
    openSelectorButton->SetActive(!isActive && IsBowlingScreenUp());
    if (isActive) ShowCounts();
}

bool FieldingProfileSelector::IsBowlingScreenUp() const {
    const BowlingController* bowling = scene.bowlingController.Get();
    return bowling && bowling->parts.bowlingOptionSelector &&
           bowling->parts.bowlingOptionSelector->IsActive() && scene.facts.IsAITeamBatting();
}

const std::vector<Ref<Fielder>>& FieldingProfileSelector::Fielders() const {
    return scene.fielderController->GetAllFielders();
}

bool FieldingProfileSelector::IsStrikerLeftHand() const {
    return scene.battingController->GetStriker()->IsLeftHand();
}

FieldingProfileCamera& FieldingProfileSelector::Camera() const {
    return scene.cameraManager->GetFieldingProfileCamera();
}

void FieldingProfileSelector::Initialize(const FieldingProfiles& profiles, int index, int count) {
    fieldingProfiles = profiles;
    selectedProfileIndex = index;
    totalSelectableProfiles = count;
    // In manual mode the pointer stays on the hand-edited profile, so a fresh list does not change
    // the counts. An index outside the list leaves the earlier selection standing.
    if (!isManualSelection && index >= 0 && index < std::ssize(profiles))
        selectedFieldingProfile = profiles[index];
}

// Callbacks run in the order they were registered. One of them must not register another during
// the call, since growing the vector would invalidate this loop.
void FieldingProfileSelector::NotifyEvent(FPSEvent event) {
    for (const FPS_EVENT_CALLBACK& callback : fpsEventCallbacks) callback(event);
}

// Returns true only when this press opened the panel, so a press while it is already open counts
// as not handled.
bool FieldingProfileSelector::CheckFieldingProfileSelectorClicked(Vec2 pointer) {
    if (isActive || !openSelectorButton->IsActive()) return false;
    if (!Widget::Of(openSelectorButton->node)->ScreenRect().Contains(pointer)) return false;

    scene.matchManager->EnableGameUI(false);
    content->SetActive(true);
    CheckButtons();
    // Must be set before SetupManualSelection, which copies this pointer. It is kept after
    // closing, and FielderChangedPosition does nothing until it has been set once.
    manualFieldingProfile = &scene.fielderController->manualFieldingProfile;

    CameraManager& cameras = *scene.cameraManager;
    // Read before the profile camera is enabled, so that the move starts from the view the player
    // had. With no current camera, the profile camera starts from its own.
    const Ref<engine::Camera> inUse = cameras.CurrentActiveCamera();
    cameras.EnableFieldingProfileCamera();
    Camera().TakeCamera(inUse ? *inUse : *Camera().GetCamera());

    (isManualSelection ? manualToggle : autoToggle)->ShowOn(true);
    (isManualSelection ? autoToggle : manualToggle)->ShowOn(false);
    isManualSelection ? SetupManualSelection() : SetupAutoSelection();
    isActive = true;
    NotifyEvent(FPSEvent::Opened);
    return true;
}

void FieldingProfileSelector::CheckButtons() {
    // With three profiles, index 0 leaves only the right button usable, 1 both, and 2 only the
    // left. With index 0 and a count of 0 or 1, neither can be pressed.
    leftButton->interactable = selectedProfileIndex != 0;
    rightButton->interactable = selectedProfileIndex < totalSelectableProfiles - 1;
}

// Undoes what manual mode shows: the arrows return, the markers go and the minimap layer is drawn
// again. The last call puts the chosen profile back in force.
void FieldingProfileSelector::SetupAutoSelection() {
    if (selectedProfileIndex >= 0 && selectedProfileIndex < std::ssize(fieldingProfiles))
        selectedFieldingProfile = fieldingProfiles[selectedProfileIndex];
    leftButton->SetActive(true);
    rightButton->SetActive(true);
    for (const Ref<FielderMarker>& marker : fielderMarkers) marker->Enable(false);
    ShowMinimap(true);
    scene.fielderController->SelectFieldingProfile(selectedProfileIndex);
}

void FieldingProfileSelector::SetupManualSelection() {
    scene.fielderController->EnableFieldingMarkers(true);
    selectedFieldingProfile = manualFieldingProfile;
    leftButton->SetActive(false);
    rightButton->SetActive(false);
    ShowMinimap(false);
    EnableFielderMasks();
}

/// The hand-edited lists are refilled from where the men stand now, so that the ring's counts always
/// match the field, however often he has crossed it and back.
void FieldingProfileSelector::EnableFielderMasks() {
    scene.fielderController->RefillManualFieldingProfile();
    // Markers are handed out in fielder order, and the bowler and keeper are skipped without using
    // one up. If the markers run out first, the remaining fielders get none.
    auto marker = fielderMarkers.begin();
    for (const Ref<Fielder>& fielder : Fielders()) {
        if (fielder->IsBowler() || fielder->IsKeeper()) continue;
        if (marker == fielderMarkers.end()) break;
        (*marker)->Initialize(Camera().GetCamera(), markerSize, fielder, GetFielderFixedLocation(*fielder),
                              IsStrikerLeftHand());
        (*marker++)->Enable(true);
    }
}

std::optional<FieldingPosition> FieldingProfileSelector::GetFielderFixedLocation(
    const Fielder& fielder) const {
    if (fielderMarkers.empty()) return std::nullopt;
    // The first marker's table serves for all the fielders. Place and angle must both match
    // exactly, otherwise the marker starts without a fixed place.
    for (const FieldingPosition& place : fielderMarkers.front()->GetAllFieldingPositions()) {
        if (place.fieldPos == fielder.GetFieldPosition() && place.angle == fielder.FieldingAngle())
            return place;
    }
    return std::nullopt;
}

void FieldingProfileSelector::LeftButtonClicked() {
    MiscManager::PlayButtonClickSound();
    // Stepping left from 0 gives max(0, -1), so the index stays at 0 even if this is called while
    // the button is disabled.
    selectedProfileIndex = std::max(0, selectedProfileIndex - 1);
    CheckButtons();
    scene.fielderController->SelectFieldingProfile(selectedProfileIndex);
}

void FieldingProfileSelector::RightButtonClicked() {
    MiscManager::PlayButtonClickSound();
    selectedProfileIndex = std::min(totalSelectableProfiles - 1, selectedProfileIndex + 1);
    CheckButtons();
    scene.fielderController->SelectFieldingProfile(selectedProfileIndex);
}

void FieldingProfileSelector::OnSelectionToggle(bool isManual) {
    MiscManager::PlayButtonClickSound();
    // Outlives the panel: closing reads it to decide whether the manual profile is put in force,
    // and the next opening to choose the mode.
    isManualSelection = isManual;
    isManual ? SetupManualSelection() : SetupAutoSelection();
}

void FieldingProfileSelector::OnCloseButtonClicked() {
    scene.fielderController->EnableFieldingMarkers(false);
    MiscManager::PlayButtonClickSound();
    if (isManualSelection) scene.fielderController->SelectManualFieldingProfile();
    for (const Ref<FielderMarker>& marker : fielderMarkers) marker->Enable(false);
    ShowMinimap(false);
    HideNotice();
    CameraManager& cameras = *scene.cameraManager;
    // The switch to the bowler camera is passed as a callback for LeaveCamera to run, so the view
    // can travel there first. It holds the manager by reference, which must therefore outlive the
    // move.
    Camera().LeaveCamera(*cameras.GetBowlerCamera().GetCamera(),
                         [&cameras] { cameras.EnableBowlerCamera(); });
    content->SetActive(false);
    // Lowered before the event goes out, so a callback that asks IsActive sees a closed panel.
    // Opening likewise raises it before its own event.
    isActive = false;
    NotifyEvent(FPSEvent::Closed);
    scene.matchManager->EnableGameUI(true);
}

void FieldingProfileSelector::FielderBeingDragged() {
    Camera().FielderBeingDragged();
}

void FieldingProfileSelector::FielderBeingReleased() {
    Camera().FielderBeingReleased();
}

void FieldingProfileSelector::FielderChangedPosition(const std::optional<FieldingPosition>& location,
                                                     bool isInfield) {
    if (!location || !manualFieldingProfile) return;
    std::vector<FieldingPosition>& target =
        isInfield ? manualFieldingProfile->inFieldLocations : manualFieldingProfile->outFieldLocations;
    std::vector<FieldingPosition>& other =
        isInfield ? manualFieldingProfile->outFieldLocations : manualFieldingProfile->inFieldLocations;
    // Two places are the same when name and angle agree and they lie less than one unit apart.
    // Offsets of 0.6 and 0.6 give 0.72 and match; 0.8 and 0.8 give 1.28 and do not.
    const auto same = [&](const FieldingPosition& place) {
        return place.fieldPos == location->fieldPos && place.angle == location->angle &&
               SqrDistance(place.position, location->position) < 1;
    };
    // A place already listed is not added again, which would inflate the count. One found in the
    // other list is removed there first, so it is not counted on both sides of the ring.
    if (std::ranges::any_of(target, same)) return;
    if (const auto found = std::ranges::find_if(other, same); found != other.end()) other.erase(found);
    target.push_back(*location);
}

void FieldingProfileSelector::ShowMinimap(bool show) {
    // The remainder keeps the shift below 32, the width of the mask; layer 35, say, would use bit
    // 3. Only this bit changes, so the camera's other layers stay as they are.
    const uint32_t bit = 1u << (MINIMAP_LAYER % 32);
    uint32_t& mask = Camera().GetCamera()->layerMask;
    mask = show ? mask | bit : mask & ~bit;
}

void FieldingProfileSelector::ShowCounts() {
    counts->Set(fmt::format("{} IN THE RING  ·  {} OUTSIDE", TotalInfielders(), TotalOutfielders()));
}

void FieldingProfileSelector::ShowNotice(std::string text) {
    // Copied before the move below, which leaves text unspecified. The kept copy also tells
    // HideNotice that a notice is up, so a second hide does not run the closing transition again.
    noticeText = text;
    notificationText->SetLiteral(std::move(text));
    notice->SetActive(true);
    notice->Require<Transition>()->Replay();
}

void FieldingProfileSelector::HideNotice() {
    if (noticeText.empty()) return;
    noticeText.clear();
    notice->Require<Transition>()->CloseAndHide();
}

}  // namespace game
