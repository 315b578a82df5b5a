// The bytes of a picture that the game fetched or was shared: read first for the size that its head claims,
// then decoded. Nothing it decodes may be larger than the limit, whatever the head said.
#include "engine/render/texture.h"
#include "fuzz/fuzzer.h"

namespace fuzz {

void Try(std::string_view input) {
    const engine::TexturePtr picture = engine::Texture::Decode(input);
    if (!picture) return;
    const engine::Bitmap& bitmap = picture->Pixels();
    Expect(bitmap.width > 0 && bitmap.height > 0, "a picture of some size");
    Expect(int64_t{bitmap.width} * bitmap.height <= engine::MOST_DECODED_PIXELS,
           "no more pixels than the limit");
    Expect(bitmap.pixels.size() == size_t(bitmap.width) * bitmap.height * 4, "four bytes to each pixel");
}

}  // namespace fuzz
