// The reader behind the figures' two little languages: words and numbers parted by blanks, `//` to the line's
// end. Every complaint names the file and the line.
#pragma once

#include <glm/vec3.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Words {
public:
    Words() = default;
    Words(std::string_view text, std::string_view fileName);
    static Words FromFile(const std::filesystem::path& file);

    bool AtEnd() const { return next == words.size(); }
    bool AtNumber() const;
    /// The next word, left unread; empty at the end.
    std::string_view Peek() const;

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return AtNumber() ? Number() : fallback; }
    glm::vec3 Vector();
    /// Reads the next word only if it is this one.
    bool Accept(std::string_view word);
    /// Reads on to the next of those words, and returns what came before it.
    Words Until(std::initializer_list<std::string_view> stops);

    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    struct Entry {
        std::string text;
        std::string place;
    };
    std::vector<Entry> words;
    size_t next = 0;
};

}  // namespace bake
