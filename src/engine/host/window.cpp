/*
 * Opens the SDL window with its GL context and turns SDL's events into calls on Input and
 * Application. PollEvents is the hub: it hands the game's clipboard to the desktop, passes each
 * waiting event to Devices::Handle, then measures the screen again. Devices owns the SDL handles,
 * so they are given back even when the Window constructor throws halfway. The constructor's order
 * matters, since SDL reads hints when video starts and GL attributes when the window and context
 * are made.
 */
#include "engine/host/window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{480, 270};
constexpr float STICK_DEAD_ZONE = 0.18f;

// Letters are not listed, because FeedKeyboard works them out from their codes.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, BACK_KEY},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
};

constexpr std::pair<int, Key> PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
};

bool isOpen = false;

// Looks through the whole table; a code that is not listed feeds nothing.
void FeedListed(const auto& table, int code, bool down) {
    for (const auto& [listed, key] : table) {
        if (listed == code) Input::FeedKey(key, down);
    }
}

void FeedKeyboard(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    // Only rubbing out repeats: a held Escape must not close one screen after another.
    if (event.repeat && code != SDLK_BACKSPACE) return;
    // Input ignores a press of a key it already holds, so a repeat is fed as a release and a new
    // press.
    if (event.repeat) Input::FeedKey(Key::Backspace, false);
    // Needs the letters in one unbroken run in both enums: SDLK_c is SDLK_a + 2 and gives Key::A +
    // 2, which is Key::C.
    if (code >= SDLK_a && code <= SDLK_z) Input::FeedKey(Key(static_cast<int>(Key::A) + code - SDLK_a), down);
    FeedListed(KEYS, code, down);
}

void FeedStick(const SDL_ControllerAxisEvent& event) {
    // SDL numbers the four stick axes first, in the order of Axis, and the triggers after them;
    // the triggers are dropped here.
    if (event.axis >= static_cast<int>(Axis::Count)) return;
    const auto axis = static_cast<Axis>(event.axis);
    // The raw range is -32768..32767, so the lowest value would come out just under -1.
    const float value = std::max(-1.0f, static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX);
    const bool pointsDown = axis == Axis::LeftY || axis == Axis::RightY;
    // SDL's stick y grows downwards and Input's upwards. A raw 3277 is about 0.1, inside the dead
    // zone, and feeds 0, so a stick at rest does not drift.
    Input::FeedAxis(axis, std::abs(value) < STICK_DEAD_ZONE ? 0 : pointsDown ? -value : value);
}

/// Asked before SDL is, whose search for a display has its own things to say about finding none.
bool IsDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool HasDisplay() {
    // Call this only once video has started: before that SDL returns null, from which no
    // string_view can be made. A driver named in the environment is accepted whatever it is.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

}  // namespace

// Built before anything in the Window constructor can fail, so its destructor cleans up after each
// way out. Either handle may still be null then, and the context goes before its window.
struct Window::Devices {
    ~Devices() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    /// On a dense screen the window is measured in points and drawn in more pixels than that.
    void MeasureScreen() {
        glm::ivec2 points, pixels;
        SDL_GetWindowSize(window, &points.x, &points.y);
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
        // Held to at least 1, so a window with no area never gives a screen of size zero or a
        // scale of zero. 1440 pixels over 720 points make 2 pixels per point.
        pixels = glm::max(pixels, 1);
        Application::FitScreenTo(pixels);
        pixelsPerPoint = static_cast<float>(pixels.y) / std::max(points.y, 1);
    }

    void FeedPointer(int x, int y) const {
        // The half aims at the middle of the point: at 2 pixels per point, x = 10 covers pixels 20
        // to 22 and gives 21. SDL counts y from the top, so it is turned over against the screen's
        // height.
        const Vec2 pixel = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
        Input::FeedPointerMove({pixel.x, Application::screenSize.y - pixel.y});
    }

    void ReadClipboard() {
        char* const text = SDL_GetClipboardText();
        // Both copies are set, so the next PollEvents sees no difference and does not send the
        // text back to the desktop.
        Application::clipboard = sharedClipboard = text;
        SDL_free(text);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_KEYDOWN:
            case SDL_KEYUP: return FeedKeyboard(event.key);
            case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
            case SDL_MOUSEMOTION: return FeedPointer(event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: return Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                // The position goes in before the button, so a press is read where it happened
                // even if no motion event came first.
                FeedPointer(event.button.x, event.button.y);
                return Input::FeedPointerButton(event.button.state == SDL_PRESSED);
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                return FeedListed(PAD_BUTTONS, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
            case SDL_CONTROLLERAXISMOTION: return FeedStick(event.caxis);
            // SDL sends buttons and axes only from controllers that have been opened.
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
            case SDL_CLIPBOARDUPDATE: return ReadClipboard();
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ReadClipboard();
                return;
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    float pixelsPerPoint = 1;
    /// What the desktop and the game last agreed on.
    std::string sharedClipboard;
};

Window::Window(const WindowOptions& options) : devices(std::make_unique<Devices>()) {
    if (options.offscreen) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment, which an ordinary
        // hint would yield to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves SIGINT and SIGTERM alone, which SDL would otherwise turn into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // With two games on one desktop, the click that moves the focus is also a shot.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The order of the tests counts: the environment is asked before SDL starts, the driver's name
    // only after. Offscreen skips both.
    if ((!options.offscreen && !IsDisplayNamed()) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (!options.offscreen && !HasDisplay())) {
        throw std::runtime_error(
            "cannot open a window: there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // The result is not checked: without controller support the game still runs.
    if (!options.offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Without a window manager nobody honours the request for full screen, and the window would keep the size
    // it was made with while the game took the desktop's; made as large as the desktop, it is that in any
    // case.
    glm::ivec2 size = options.size;
    glm::ivec2 position(SDL_WINDOWPOS_CENTERED);
    SDL_Rect desktop;
    // If the desktop cannot be measured, the size asked for and the centred position stand.
    if (options.fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
        position = {desktop.x, desktop.y};
    }
    devices->window = SDL_CreateWindow(options.title.c_str(), position.x, position.y, size.x, size.y, flags);
    if (devices->window) devices->context = SDL_GL_CreateContext(devices->window);
    // A failed window leaves the context null too, so one test covers both.
    if (!devices->context)
        throw std::runtime_error(fmt::format("cannot start OpenGL ES 3: {}", SDL_GetError()));

    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(devices->window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
        // Makes Present wait for the display's refresh where the driver allows it. It acts on the
        // current context, so it comes after the context is made.
        SDL_GL_SetSwapInterval(1);
        devices->MeasureScreen();
    } else {
        Application::FitScreenTo(options.size);
    }
    isOpen = true;
}

Window::~Window() {
    // Members are destroyed after this body, so the GL context still exists while the renderer
    // lets go of what it holds.
    Renderer::ReleaseContext();
    isOpen = false;
}

bool Window::IsOpen() {
    return isOpen;
}

void Window::PollEvents() {
    // Text the game has copied goes out before events are handled; a clipboard event read first
    // would overwrite it.
    if (Application::clipboard != devices->sharedClipboard) {
        devices->sharedClipboard = Application::clipboard;
        SDL_SetClipboardText(Application::clipboard.c_str());
    }
    Application::maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    for (SDL_Event event; SDL_PollEvent(&event);) devices->Handle(event);
    // Measured after the events, so a resize among them counts from this frame on.
    devices->MeasureScreen();
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(devices->window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(devices->window);
}

void ShowFailureBox(const std::string& title, const std::string& message) {
    // The box takes the video system's way to the display, which the window may have shut already.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
