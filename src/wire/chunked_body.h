// The body of an HTTP request sent in chunks, read as it arrives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wire {

/// Gives back the bytes without their framing. Everything about it comes from outside, so any line longer
/// than framing needs, or any size that is not plain hexadecimal, makes it malformed.
class ChunkedBody {
public:
    enum class Progress { Reading, Whole, Malformed };

    /// Appends what `data` carries to `body`. Once whole or malformed, reads no further.
    Progress Read(std::string_view data, std::string& body);

private:
    enum class State { Size, Data, DataEnd, Trailer };

    void EndLine(std::string_view text);

    State state = State::Size;
    Progress progress = Progress::Reading;
    size_t remaining = 0;
    std::string line;
};

}  // namespace wire
