// The stadium screen: a list of the stadiums to unlock for good or rent for a match, the pitch and the time
// of day. It leaves for the squad through its loader, and its back key returns to the format's set-up.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/recycled_list.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/screens/offline/arrow_picker.h"

namespace game {

class SelectStadiumManager;

// One row of the list, copied into the cell that shows it. A change to the row reaches a cell only
// through another SetData.
struct StadiumCellData {
    std::string stadiumId;
    std::string stadiumName;  ///< Upper case.
    bool isUnlocked = false;
    // The folder and the table's own name of the stadium, not the title shown.
    std::string spritePath;
};

// A reusable cell of the list. SetData must have run before a click or a refresh, since both go by
// stadiumId.
class StadiumCellView final : public ListCell {
public:
    void SetData(const StadiumCellData& data);
    void RefreshCellView() override;
    void CellButton_OnClick();

    std::string stadiumId;
    bool isUnlocked = false;
    // Receives the stadium's id on a click. CellFor sets it each time it hands out the cell.
    std::function<void(const std::string&)> cellButtonClicked;

private:
    void OnBind() override;

    Bound<Image> stadiumPic{"picture"};
    Bound<Text> stadiumName{"name"};
    Bound<Node> buttonUnlock{"lock"}, NewLabel{"new"};
    StadiumCellData _data;
};

class StadiumScrollController final : public Component, public ListSource {
public:
    void InitData();
    void CellViewSelected(const std::string& stadiumId);
    std::string GetStadiumIdFromIndex(int index) const;
    /// The list's own tests know no unlocks; the screen's and the cell's do.
    bool IsStadiumUnlocked(const std::string& /*stadiumId*/) const { return false; }
    bool IsStadiumUnlocked(int /*index*/) const { return false; }
    // Changes the rows only; the visible cells need RefreshVisibleCells as well, and the
    // preferences are written by the screen.
    void UpdateUnlockStatusToList(const std::string& stadiumId);
    void SnapCells() { myScroller->Snap(); }
    int Count() const { return static_cast<int>(_data.size()); }

    int CellCount() override { return Count(); }
    float CellLength(int /*dataIndex*/) override { return CELL_LENGTH; }
    Ref<ListCell> CellFor(RecycledList& list, int dataIndex, int cellIndex) override;

    // Both the length of a cell and the padding at each end of the list. The screen's reading
    // point is measured against it, so the two have to be changed together.
    static constexpr float CELL_LENGTH = 325;
    // Not owned: the screen sets it to itself when it binds, and it is null before that.
    SelectStadiumManager* selStadiumManager = nullptr;
    std::string resourcesPath = "UI/Stadiums/";
    Bound<RecycledList> myScroller{"list"};

private:
    void OnBind() override;
    void OnStart() override;
    void OnDestroy() override;

    Bound<Node> stadiumCellViewPrefab{"cell"};
    // Filled by InitData; Count, the ids by index and the rents depend on its order.
    std::vector<StadiumCellData> _data;
    int matchFormat = 1;
};

/// The coin panel of the screen: it opens over a not-enough message; nothing can be bought here.
class StadiumStoreManager final : public Component {
public:
    void OpenCoinsPanel();
    void CloseCoinsPanel();
    void OnFreeCoinsWatchVideoClicked() {}
    void OnPurchaseCoins(const std::string& /*sku*/) {}
    void UpdateCost() {}

private:
    void OnBind() override;

    // The same two nodes that the screen binds, so either component can show or hide them and both
    // see the result.
    Bound<Node> PanelCoins{"coinPanel"}, PanelNotEnough{"notEnough"};
};

// Tells the centred stadium, which can be rented, from the clicked one, which can be selected or
// unlocked. The two need not be the same.
class SelectStadiumManager final : public Component {
public:
    void OnStadiumSelected(const std::string& stadiumId);
    static bool IsStadiumUnlocked(const std::string& stadiumId);
    // Despite returning nothing, it decides which popup follows: the unlock question or the
    // message about coins.
    void CheckIfCoinsAvailable(const std::string& stadiumId);
    void ShowUnlockStadiumPopup(const std::string& stadiumId);
    void ShowCoinsNotEnoughtPopup(const std::string& msg);
    void ShowRentStadiumPopup();
    void OnUnlockYesClicked();
    void UpdateUnlockedStadiumInPrefs(const std::string& stadiumId);
    void RentStadium();
    void OnRentYesSelected();
    void CloseUnlockStadiumPopup();
    void CloseRentStadiumPopup();
    void CloseNotEnoughPopup();
    void OnPitchTypeNextClicked() { StepPitch(true); }
    void OnPitchTypePrevClicked() { StepPitch(false); }
    void OnMatchTimeNextClicked() { StepTime(true); }
    void OnMatchTimePrevClicked() { StepTime(false); }
    void ShowTimeSprite(int index);
    void LoadSquadManagement();
    void LoadPreviousScene();
    void PrintUnlockedStadiums() const;

    // Empty until a stadium has first come to rest in the middle.
    const std::string& CentredStadium() const { return curStadiumId; }

private:
    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void ReadCentredStadium();
    void StepPitch(bool next);
    void StepTime(bool next);
    void UpdateTopBar();

    Bound<StadiumScrollController> stadiumScrollController{"stadiums"};
    Bound<Node> PanelStadiums{"page"};
    Bound<Node> PanelUnlockStadiumPopup{"unlock"}, PanelNotEnoughCoinsPopup{"notEnough"};
    Bound<Node> PanelRentStadium{"rent"}, PanelCoins{"coinPanel"};
    Bound<Node> NextButton{"page/next"}, RentButton{"page/rent"};
    Bound<Text> rentAmount{"page/rentPrice/amount"}, txtNotEnoughCoinsMsg{"notEnough/message"};
    Bound<Text> unlockMessage{"unlock/message"}, rentMessage{"rent/message"};
    // Both start at the first entry; OnStart then moves the pitch to the stored type.
    offline::ArrowPicker pitchType{"pitch", 0}, matchTime{"time", 0};
    Bound<Image> PitchSprite{"pitch/picture"};
    // In the order of ODI_TIME, because ShowTimeSprite compares its places with the time's
    // position.
    BoundList<Node> matchTimeON{"time/pictures"};
    Bound<Text> coins{"page/coins/amount"};

    int stadiumIndex = -1;
    std::string curStadiumId;
    // The stadium of the open unlock question, used when the answer is yes.
    std::string curUnlockStadiumId;
    // Not a constant: ReadCentredStadium replaces it with the rent of each newly centred stadium,
    // and both the test and the deduction use it.
    int RENT_COINS = 2500;
    // The index last acted on. It starts at -1 so that the first stadium, at 0, counts as newly
    // centred.
    int oldIndex = -1;
};

}  // namespace game
