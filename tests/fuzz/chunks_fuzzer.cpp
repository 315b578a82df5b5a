// A form's body sent in chunks, as the listener reads it. The first byte says where the bytes are cut in two,
// as they may be cut anywhere on their way.
#include <string>

#include "fuzz/fuzzer.h"
#include "wire/chunked_body.h"

namespace fuzz {

void Try(std::string_view input) {
    if (input.empty()) return;
    const size_t cut = static_cast<unsigned char>(input[0]) % input.size();
    input.remove_prefix(1);

    std::string whole, pieces;
    const wire::ChunkedBody::Progress once = wire::ChunkedBody().Read(input, whole);
    wire::ChunkedBody reader;
    wire::ChunkedBody::Progress twice = reader.Read(input.substr(0, cut), pieces);
    if (twice == wire::ChunkedBody::Progress::Reading) twice = reader.Read(input.substr(cut), pieces);

    Expect(once == twice, "the same progress however the bytes are cut");
    Expect(whole == pieces, "the same body however the bytes are cut");
    Expect(whole.size() <= input.size(), "no more body than bytes");
}

}  // namespace fuzz
