// How much of a list or a text from another machine is kept. Past a limit that no honest sender reaches,
// the rest is dropped and the log says so: a broken or hostile sender then costs neither memory nor frames.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "base/log.h"
#include "base/strings.h"

namespace base {

/// The first `most` of a list, or of a map in its order.
template <class List>
void KeepFirst(List& list, size_t most, std::string_view what) {
    if (list.size() <= most) return;
    LogWarning("Kept the first {} of the {} {} that came", most, list.size(), what);
    list.erase(std::next(list.begin(), static_cast<std::ptrdiff_t>(most)), list.end());
}

/// At most `characters` characters of the text.
inline void KeepShort(std::string& text, size_t characters, std::string_view what) {
    constexpr size_t LONGEST_CHARACTER = 4;
    if (text.size() <= characters) return;
    const size_t kept =
        FirstCharacters(std::string_view(text).substr(0, characters * LONGEST_CHARACTER), characters).size();
    if (kept == text.size()) return;
    LogWarning("Kept the first {} characters of a {} of {} bytes", characters, what, text.size());
    text.resize(kept);
}

}  // namespace base
