// The desktop window with its GL context. It feeds Input and keeps Application's screen size and clipboard
// true.
#pragma once

#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Draws without a display.
    bool offscreen = false;
};

/// Tells a player who started the game from the desktop, with no terminal to read, why it could not go on.
/// Waits until the box is closed; does nothing where there is no display.
void ShowFailureBox(const std::string& title, const std::string& message);

class Window {
public:
    /// Throws std::runtime_error, in one clear line, when there is no display or no GL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static bool IsOpen();

    /// Closing the window calls Application::Quit.
    void PollEvents();
    bool IsMinimised() const;
    void Present();

private:
    struct Devices;

    std::unique_ptr<Devices> devices;
};

}  // namespace engine
