/*
 * Strips the framing from a chunked body, whatever pieces it arrives in. Read copies chunk data
 * straight to the output and gathers everything else into lines, which EndLine uses to move from
 * one state to the next. So 5, hello, 0 and an empty line, each ended by CRLF, give "hello" and
 * then Whole. State is kept between calls, so one object reads one body.
 */
#include "wire/chunked_body.h"

#include <algorithm>
#include <charconv>

namespace wire {
namespace {

/// The longest line of chunk framing: a size, and whatever extension or trailer comes with it.
constexpr size_t LONGEST_CHUNK_LINE = 256;
constexpr size_t MOST_CHUNK_SIZE_DIGITS = 8;

}  // namespace

ChunkedBody::Progress ChunkedBody::Read(std::string_view data, std::string& body) {
    for (size_t at = 0; at < data.size() && progress == Progress::Reading;) {
        if (state == State::Data) {
            // A chunk may go on past this piece of data, and the piece may go on past the chunk,
            // so the smaller of the two is taken.
            const size_t taken = std::min(remaining, data.size() - at);
            body.append(data.substr(at, taken));
            at += taken;
            remaining -= taken;
            if (remaining == 0) state = State::DataEnd;
            continue;
        }
        // The unfinished line is a member, so a CRLF split between two calls is still found.
        line += data[at++];
        if (line.size() > LONGEST_CHUNK_LINE) progress = Progress::Malformed;
        if (line.ends_with("\r\n")) EndLine(line.substr(0, line.size() - 2));
    }
    return progress;
}

void ChunkedBody::EndLine(std::string_view text) {
    switch (state) {
        case State::Size: {
            // An extension after the semicolon is ignored: "1a;x=y" is a chunk of 26 bytes.
            const std::string_view digits = text.substr(0, text.find(';'));
            const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), remaining, 16);
            // Parsing has to use up every digit, so "0x5" fails at the x. The limit on digits
            // keeps the size within 32 bits and counts leading zeros too.
            if (digits.empty() || digits.size() > MOST_CHUNK_SIZE_DIGITS ||
                parsed.ptr != digits.data() + digits.size()) {
                progress = Progress::Malformed;
            }
            // Size 0 marks the last chunk, after which only trailer lines follow.
            state = remaining == 0 ? State::Trailer : State::Data;
            break;
        }
        case State::DataEnd:
            // Nothing may stand between a chunk's last byte and its CRLF; otherwise the size was
            // wrong.
            if (!text.empty()) progress = Progress::Malformed;
            state = State::Size;
            break;
        // Trailer fields are dropped, and the first empty line ends the body.
        case State::Trailer:
            if (text.empty()) progress = Progress::Whole;
            break;
        case State::Data: break;
    }
    line.clear();
}

}  // namespace wire
