#include "base/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "gallery.h"

namespace gallery {
namespace {

constexpr glm::ivec2 SCREEN{1920, 1080};
constexpr float SETTLING_TIME = 0.5f;

}  // namespace

GALLERY_SHEET(kit) {
    constexpr const char* GRADES[] = {"common", "rare", "epic", "legendary"};
    constexpr const char* SHIRTS[] = {"IND", "AUS", "ENG", "WI"};

    const Ref<Node> sheet = LoadLayout("kit_sheet");
    for (int i = 0; i < 4; ++i) {
        const Ref<Node> card = sheet->Find(fmt::format("card{}", i));
        Restyle(card->Find("frame"), GRADES[i]);
        card->Find<Image>("picture")->SetPicture(fmt::format("UI/Cards/Players/Unlocked/{}", SHIRTS[i]));
        card->Find<Image>("role")->SetPicture("UI/Cards/Roles/batsman");
        card->Find<Slider>("progress")->SetValue(float(i + 1) / 4);
        card->Find<Text>("progress/label")->Set(fmt::format("{} / 4", i + 1));
    }
    studio.RunFor(SETTLING_TIME);
    const Bitmap page = studio.Shoot(SCREEN);
    sheet->Find("popUp")->SetActive(true);
    studio.RunFor(SETTLING_TIME);
    studio.Save("kit", {page, studio.Shoot(SCREEN)});
}

/// `gallery layout NAME [IDS...]` draws a layout as its file has it, without its controllers, at the
/// narrowest and the usual width. The ids are shown; those that start with '-' are hidden.
GALLERY_SHEET(layout) {
    if (studio.arguments.empty()) return;
    const Ref<Node> root = PreviewLayout(studio.arguments[0]);
    root->SetActive(true);
    for (const std::string& id : std::span(studio.arguments).subspan(1)) {
        const bool hidden = id.starts_with('-');
        root->Find(id.substr(hidden))->SetActive(!hidden);
    }
    studio.RunFor(SETTLING_TIME);
    studio.Save("layout", {studio.Shoot(SCREEN)});
    studio.Save("layout_narrow", {studio.Shoot({1440, 1080})});
}

}  // namespace gallery
