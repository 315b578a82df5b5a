// A picture. It lives in memory and reaches the graphics card only when it is first drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"

namespace engine {

/// RGBA bytes with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class Texture {
public:
    /// Shared by path, and decoded only when needed. Missing is a fault, and gives null.
    static TexturePtr Load(std::string_view path);
    /// Missing is just null.
    static TexturePtr TryLoad(std::string_view path);
    /// From the bytes of a PNG or JPEG; null when they are neither.
    static TexturePtr Decode(std::string_view bytes);
    static TexturePtr FromBitmap(Bitmap bitmap);

    /// The resource path, if it has one.
    const std::string& Name() const;
    int Width() const;
    int Height() const;
    const Bitmap& Pixels() const;
    /// The changes show the next time it is drawn.
    Bitmap& EditPixels();

    /// Its GL name, with premultiplied alpha and the top row at v = 0. Uploads it if need be.
    unsigned Handle() const;
};

}  // namespace engine
