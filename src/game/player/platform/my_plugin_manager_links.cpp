// Whatever leaves the game: shared texts and screenshots, support, the rating dialog, mail and links.
#include <cmath>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/render/renderer.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/platform_keys.h"
#include "game/player/platform/platform_setting.h"
#include "game/records/data/game_data.h"
#include "services/backend.h"
#include "services/device.h"

namespace game {
namespace {

using services::TheDevice;

// Each share passes this subject along with its text, with or without a picture.
constexpr const char* SHARE_SUBJECT = "DXN MULTIPLAYER";
constexpr const char* INVITATION = "Hey! Let's Play 1v1 Cricket now.";
constexpr const char* FIXTURES_BOAST = "Hey! Check out my tournament results! Come join me now.";

// In pixels, unlike the shares of the screen below, so the strip keeps its height on any screen.
// At 1080 pixels high, a room screenshot covers y from 75 to 1080.
constexpr float UNSHARED_FOOT = 75;
/// Where the bracket stands, as shares of the screen.
constexpr float FIXTURES_BOTTOM = 0.08f, FIXTURES_WIDTH = 0.7f, FIXTURES_HEIGHT = 0.73f;
constexpr int FEEDBACK_LINES = 18;

// The link comes last with nothing after it, so no following text can be taken for part of it. On
// iOS one more space goes in front of it.
std::string ShareMessage(const char* opening, const std::string& link) {
    return fmt::format("{} Download DXN: {} and challenge me a match. Here is the link: {}{}", opening,
                       Settings::Get("store_subtitle"), IsIos() ? " " : "", link);
}

// Used where no room is involved; the room shares send RoomInvitationLink instead.
const char* StoreLink() {
    return IsIos() ? GameData::URL_APPSTORE : GameData::URL_PLAYSTORE;
}

// Encoded because the number lands inside a URL, where a plus sign, for one, can be read as a
// space.
std::string SupportNumber() {
    return PercentEncode(UserDeckManager::Instance->storeCardData.accountPhoneNumber);
}

// Builds plain text with real line breaks; SendEmail encodes the whole of it afterwards.
std::string FeedbackBody() {
    const services::DeviceInfo device = TheDevice().Info();
    std::string body = "ENTER FEEDBACK BELOW..";
    // Leaves room to type above the details, one line break and a space at a time.
    for (int line = 0; line < FEEDBACK_LINES; ++line) body += "\n ";
    body += "Dont delete below details, these details will help to serve you better..\n ";
    // The strings in this list live until the loop ends, so the reference stays valid throughout.
    for (const std::string& detail :
         {device.model, device.operatingSystem, Application::version, MyPluginManager::UserId(), device.name,
          device.operatingSystem, std::to_string(device.memoryMegabytes),
          "**** DEVICE ID :" + services::TheBackend().DeviceId()}) {
        body += detail + " \n ";
    }
    return body;
}

}  // namespace

// Puts the room id, as given, between the two fixed parts of the deep link.
std::string RoomInvitationLink(const std::string& roomId) {
    const std::string link =
        GameData::DEEPLINKING_ROOMID_SHARE_PART1 + roomId + GameData::DEEPLINKING_ROOMID_SHARE_PART2;
    LogInfo("Deep linking >>>>{}", link);
    return link;
}

void MyPluginManager::ShareGame() {
    TheDevice().Share({SHARE_SUBJECT, ShareMessage(INVITATION, StoreLink())});
}

// The message is built now, while the picture is taken later, at the end of the frame.
void MyPluginManager::ShareWithScreenshot(const std::string& roomId) {
    LogInfo("Room Id: << >> {}", roomId);
    const Vec2 screen = Application::screenSize;
    StartRoutine(
        ShareScreen({{0, UNSHARED_FOOT}, screen}, ShareMessage(INVITATION, RoomInvitationLink(roomId))));
}

// Sends only the opening and the link, without the store text that ShareMessage adds.
void MyPluginManager::ShareWithScreenshot(const std::string& roomId, const std::string& opening) {
    LogInfo("Room Id: << >> {}", roomId);
    const Vec2 screen = Application::screenSize;
    StartRoutine(
        ShareScreen({{0, UNSHARED_FOOT}, screen}, fmt::format("{} {}", opening, RoomInvitationLink(roomId))));
}

void MyPluginManager::ShareWithScreenshotFixtures() {
    const Vec2 screen = Application::screenSize;
    // Rounded to whole pixels. On a 1920 by 1080 screen the corner is (0, 86) and the size 1344 by
    // 788, so the capture ends at (1344, 874).
    const Vec2 corner{0, std::rint(FIXTURES_BOTTOM * screen.y)};
    const Vec2 size{std::rint(FIXTURES_WIDTH * screen.x), std::rint(FIXTURES_HEIGHT * screen.y)};
    StartRoutine(ShareScreen({corner, corner + size}, ShareMessage(FIXTURES_BOAST, StoreLink())));
}

// Takes its arguments by value because it goes on after the caller has returned; references to the
// caller's temporaries would dangle after the first wait.
Routine MyPluginManager::ShareScreen(Rect pixels, std::string text) {
    // Waits until the frame is drawn, so that the capture holds the finished picture.
    co_await EndOfFrame();
    const Path file = Application::CacheFolder() / "dxn.png";
    // The name is fixed, so each screenshot takes the place of the last one. If writing fails, the
    // text is still shared, with an empty path for the picture.
    const bool isWritten = WriteFile(file, EncodePng(Renderer::Capture(pixels)));
    TheDevice().Share({SHARE_SUBJECT, text, isWritten ? file : Path()});
}

// The fixed text is already percent-encoded, so only the inserted values are encoded. Encoding the
// finished string would turn each %20 into %2520.
void MyPluginManager::ShareText() {
    TheDevice().OpenUrl(fmt::format(
        "{}{}?text=Hey,%20This%20is%20my%20User%20ID%20:%20{}%20.Send%20me%20some%20best%20offers%20"
        "Username,%20{}%20Version%20:%20V_{}",
        Settings::Get("link_support_chat"), SupportNumber(), PercentEncode(UserId()),
        PercentEncode(UserDeckManager::Instance->NickName), Application::version));
}

// The text is joined with an ampersand, so this setting has to open the query itself; ShareText
// adds its own question mark.
void MyPluginManager::ShareTextToWhatsContact() {
    TheDevice().OpenUrl(fmt::format("{}{}&text=Hi%20My%20UserId%20:%20{}", Settings::Get("link_support_send"),
                                    SupportNumber(), PercentEncode(UserId())));
}

void MyPluginManager::ShowNativeRatePopup(const std::string& message) {
    if (Preferences::GetInt(PREFS_RATED) == 1) return;
    const Task<std::string> dialog =
        TheDevice().AskForRating({"RATE US!", message, "RATE NOW!", "REMIND LATER", "NO THANKS"});
    // The choice arrives through the task, so nothing after this call can count on an answer.
    dialog.Then(this, [this](const Task<std::string>& answer) { RatingResult(answer.Result()); });
}

// RATE_NOW sets the preference and opens the store, RATE_NEVER only sets it. Any other answer
// leaves it unset, so the next ShowNativeRatePopup asks again.
void MyPluginManager::RatingResult(const std::string& result) {
    if (result == services::RATE_NOW || result == services::RATE_NEVER) Preferences::SetInt(PREFS_RATED, 1);
    if (result == services::RATE_NOW) OpenPlayStore();
}

void MyPluginManager::SendEmail(const std::string& subject) {
    // Subject "Help" in version 1.2 for user 77 becomes "Help(V 1.2)  77".
    const std::string fullSubject = fmt::format("{}(V {})  {}", subject, Application::version, UserId());
    // Spaces, line breaks and ampersands in the subject or body would break up the link, hence the
    // encoding.
    TheDevice().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::Get("feedback_mail"),
                                    PercentEncode(fullSubject), PercentEncode(FeedbackBody())));
}

void MyPluginManager::OpenPlayStore() {
    TheDevice().OpenUrl(GameData::ANDROID_RATING_URL);
}

// Takes the name of a setting, not an address.
void MyPluginManager::OpenLink(const char* setting) {
    TheDevice().OpenUrl(Settings::Get(setting));
}

void MyPluginManager::QuitApplication() {
    Application::Quit();
}

}  // namespace game
