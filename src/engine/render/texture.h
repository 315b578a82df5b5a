// A picture. It lives in memory and reaches the graphics card only when it is first drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "engine/fwd.h"
#include "engine/render/gl_object.h"

namespace engine {

/// RGBA bytes with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// Four times what any picture that the game fetches or shares needs.
constexpr int64_t MOST_DECODED_PIXELS = int64_t{4096} * 4096;

class Texture {
public:
    /// Shared by path, and decoded only when needed. Missing is a fault, and gives null.
    static TexturePtr Load(std::string_view path);
    /// Missing is just null.
    static TexturePtr TryLoad(std::string_view path);
    /// From the bytes of a PNG or JPEG; null when they are neither, or when their head claims more than
    /// MOST_DECODED_PIXELS: a few bytes from outside could otherwise ask for gigabytes.
    static TexturePtr Decode(std::string_view bytes);
    static TexturePtr FromBitmap(Bitmap bitmap);
    /// Painted when it is first drawn or its pixels are asked for, and of no size until then.
    static TexturePtr PaintedBy(std::function<Bitmap()> paint);

    /// The resource path, if it has one.
    const std::string& Name() const { return name; }
    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    const Bitmap& Pixels() const;
    /// The same, for painting another picture with: what was read from a file or painted is not kept.
    Bitmap ReadPixels() const;
    /// The changes show the next time it is drawn.
    Bitmap& EditPixels();

    /// Its GL name: premultiplied, with mipmaps, clamped at the edges. Needs a current context.
    unsigned Handle() const;
    /// Whether no pixel lets anything through, as far as the last upload knows.
    bool IsOpaque() const { return isOpaque; }
    /// Which upload the GL name holds: no two uploads of any texture share one, as GL names may.
    uint64_t Upload() const { return upload; }
    /// Which picture it holds, whether or not it is on the card: no two textures share one, and it changes
    /// with every edit of the pixels. Asking reads nothing and uploads nothing.
    uint64_t Version() const { return version; }

    /// Puts on the card those of these that are not there yet, before a frame draws with them: those read
    /// from files are decoded side by side on a few threads, and uploading between a frame's draws would
    /// make a software rasteriser finish what it had queued first. Needs a current context.
    static void Prepare(const std::vector<const Texture*>& textures);

    /// Lets go of the GL copies, and the pixels read from a file or painted, of the textures that have not
    /// been drawn or read for that long in real time: a hidden page keeps its pictures, but not their memory.
    /// Each comes back when it is next needed. Needs a current context. Gives whether any let go.
    static bool ReleaseUnused(double seconds);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

private:
    Texture();
    /// It holds memory that it could make again.
    void Hold() const;
    /// Premultiplied, of the bitmap's size.
    void UploadPixels(const std::vector<uint8_t>& pixels) const;

    std::string name;
    std::function<Bitmap()> source;
    /// Read from this file, which any thread may do; a painter's source may touch the game's state.
    std::optional<Path> file;
    /// With a source to ask, the pixels are empty while nothing needs them.
    mutable Bitmap bitmap;
    mutable GlObject uploaded;
    mutable bool isStale = true;
    mutable bool isOpaque = false;
    mutable uint64_t upload = 0;
    uint64_t version = 0;
    mutable double lastUsed = 0;
};

std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine
