#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_image.h>
#include <malloc.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "base/log.h"
#include "engine/host/resources.h"
#include "engine/render/shaders.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int CHANNELS = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const bool isKnownKind = IMG_isPNG(stream) || IMG_isJPG(stream);
    Surface decoded(isKnownKind ? IMG_Load_RW(stream, 0) : nullptr, SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;

    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!decoded) return std::nullopt;
    const auto* pixels = static_cast<const uint8_t*>(decoded->pixels);
    return Bitmap{decoded->w, decoded->h, {pixels, pixels + decoded->h * decoded->pitch}};
}

Bitmap ReadBitmap(const Path& file) {
    if (std::optional<Bitmap> decoded = DecodeBitmap(ReadFile(file).value_or(""))) return std::move(*decoded);
    ReportFault(fmt::format("cannot read the picture {}", file.string()));
    return {1, 1, std::vector<uint8_t>(CHANNELS)};
}

uint32_t BigEndianAt(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t each = 0; each < length; ++each) value = value << 8 | static_cast<uint8_t>(bytes[at + each]);
    return value;
}

/// The width and height that a PNG or JPEG says it has, read before anything is decoded.
std::optional<std::pair<uint32_t, uint32_t>> ClaimedSize(std::string_view bytes) {
    constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n", IMAGE_HEAD = "IHDR";
    constexpr size_t PNG_SIZE_AT = 16;
    if (bytes.starts_with(PNG_SIGNATURE)) {
        if (bytes.size() < PNG_SIZE_AT + 8 || bytes.substr(12, 4) != IMAGE_HEAD) return std::nullopt;
        return std::pair(BigEndianAt(bytes, PNG_SIZE_AT, 4), BigEndianAt(bytes, PNG_SIZE_AT + 4, 4));
    }
    // A JPEG's segments, up to the frame that gives its size.
    constexpr unsigned char MARKER = 0xFF, START = 0xD8, SCAN = 0xDA, END = 0xD9;
    if (bytes.size() < 2 || static_cast<uint8_t>(bytes[0]) != MARKER ||
        static_cast<uint8_t>(bytes[1]) != START)
        return std::nullopt;
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (static_cast<uint8_t>(bytes[at]) != MARKER) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == MARKER) {
            ++at;
            continue;
        }
        if (marker == SCAN || marker == END) return std::nullopt;
        // Markers without a length: restarts, and the one for temporary use.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return std::pair(BigEndianAt(bytes, at + 7, 2), BigEndianAt(bytes, at + 5, 2));
        }
        at += 2 + BigEndianAt(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// A bitmap of the PNG's size with no pixels, read from the file's first bytes.
Bitmap MeasurePng(const Path& file) {
    constexpr int SIZE_OFFSET = 16;
    uint32_t size[2] = {};
    std::ifstream(file, std::ios::binary).seekg(SIZE_OFFSET).read(reinterpret_cast<char*>(size), sizeof size);
    return {static_cast<int>(SDL_SwapBE32(size[0])), static_cast<int>(SDL_SwapBE32(size[1]))};
}

/// Filtering straight alpha would drag the colour of clear pixels into every edge.
std::vector<uint8_t> Premultiplied(std::vector<uint8_t> pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += CHANNELS) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return pixels;
}

/// Premultiplied white: every channel of a pixel is its alpha.
bool IsWhite(const std::vector<uint8_t>& pixels) {
    for (const uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += CHANNELS) {
        if (pixel[0] != pixel[3] || pixel[1] != pixel[3] || pixel[2] != pixel[3]) return false;
    }
    return !pixels.empty();
}

bool LetsNothingThrough(const std::vector<uint8_t>& pixels) {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += CHANNELS) {
        if (pixels[alpha] != 255) return false;
    }
    return !pixels.empty();
}

/// The textures that hold a GL copy or pixels that they could make again.
std::unordered_set<const Texture*>& Holders() {
    static std::unordered_set<const Texture*> holders;
    return holders;
}

/// Draws each level of a texture from the one above it, each pixel sampled at its centre with the linear
/// filter: what GL's own generation does on the software rasteriser here, to the bit. That one builds a
/// program of its own for each kind of picture (its format, and whether each side is a power of two), anew
/// in every run, at about 0.1 s each; the shader cache keeps ours from one run to the next.
class MipmapPainter {
public:
    void Paint(GLuint texture, glm::ivec2 size, int levels) {
        if (!framebuffer) {
            framebuffer = GlObject(GlObject::Kind::Framebuffer);
            vertices = GlObject(GlObject::Kind::VertexArray);
            shader.emplace(
                "void main() {"
                "    gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 0, 1);"
                "}",
                "uniform sampler2D above; uniform highp vec3 size; out vec4 result;"
                "void main() { result = textureLod(above, gl_FragCoord.xy / size.xy, 0.0); }");
        }
        GLint drawFramebuffer = 0, readFramebuffer = 0, program = 0, vertexArray = 0, activeUnit = 0;
        GLint sampler = 0, viewport[4] = {};
        GLboolean colorMask[4] = {};
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
        constexpr GLenum CAPABILITIES[] = {
            GL_SCISSOR_TEST,        GL_BLEND,  GL_DEPTH_TEST,        GL_STENCIL_TEST, GL_CULL_FACE,
            GL_POLYGON_OFFSET_FILL, GL_DITHER, GL_RASTERIZER_DISCARD};
        bool enabled[std::size(CAPABILITIES)] = {};
        for (size_t i = 0; i < std::size(CAPABILITIES); ++i) {
            enabled[i] = glIsEnabled(CAPABILITIES[i]) == GL_TRUE;
            glDisable(CAPABILITIES[i]);
        }
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        glBindSampler(0, 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindVertexArray(vertices);
        shader->Use();
        // No call of a frame being written down.
        const auto noted = std::exchange(Shader::noted, nullptr);
        shader->Set("above", 0);
        for (int level = 1; level < levels; ++level) {
            const glm::ivec2 below = glm::max(size >> level, 1);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
            glViewport(0, 0, below.x, below.y);
            shader->Set("size", Vec3(Vec2(below), 0));
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        Shader::noted = noted;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);

        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glBindSampler(0, sampler);
        glActiveTexture(activeUnit);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
        for (size_t i = 0; i < std::size(CAPABILITIES); ++i) SetEnabled(CAPABILITIES[i], enabled[i]);
    }

private:
    static void SetEnabled(GLenum capability, bool enabled) {
        enabled ? glEnable(capability) : glDisable(capability);
    }

    GlObject framebuffer;
    GlObject vertices;
    std::optional<Shader> shader;
};

/// Not destroyed at exit, when the context may already have gone.
MipmapPainter& Mipmaps() {
    static auto* painter = new MipmapPainter;
    return *painter;
}

uint64_t NextVersion() {
    static uint64_t versions = 0;
    return ++versions;
}

std::vector<uint8_t> OneChannel(const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> channel(pixels.size() / CHANNELS);
    for (size_t i = 0; i < channel.size(); ++i) channel[i] = pixels[i * CHANNELS + 3];
    return channel;
}

}  // namespace

TexturePtr Texture::Load(std::string_view path) {
    TexturePtr texture = TryLoad(path);
    if (!texture) ReportFault(fmt::format("missing picture \"{}\"", path));
    return texture;
}

TexturePtr Texture::TryLoad(std::string_view path) {
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) {
        if (TexturePtr texture = known->second.lock()) return texture;
    }
    const std::optional<Path> file = Resources::Locate(path, {".png"});
    if (!file) return nullptr;

    TexturePtr texture = FromBitmap(MeasurePng(*file));
    texture->name = path;
    texture->source = [file] { return ReadBitmap(*file); };
    texture->file = file;
    loaded[texture->name] = texture;
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes) {
    const auto size = ClaimedSize(bytes);
    // Each side may claim four billion, so the product is reckoned in unsigned 64 bits, where it fits.
    if (!size || uint64_t{size->first} * size->second > uint64_t{MOST_DECODED_PIXELS}) return nullptr;
    std::optional<Bitmap> bitmap = DecodeBitmap(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    TexturePtr texture(new Texture);
    texture->bitmap = std::move(bitmap);
    return texture;
}

TexturePtr Texture::PaintedBy(std::function<Bitmap()> paint) {
    TexturePtr texture(new Texture);
    texture->source = std::move(paint);
    return texture;
}

Texture::Texture() : version(NextVersion()) {}

Texture::~Texture() {
    Holders().erase(this);
}

void Texture::Hold() const {
    lastUsed = Time::PreciseRealNow();
    Holders().insert(this);
}

bool Texture::ReleaseUnused(double seconds) {
    const double now = Time::PreciseRealNow();
    return std::erase_if(Holders(), [&](const Texture* texture) {
               if (now - texture->lastUsed < seconds) return false;
               texture->uploaded = {};
               texture->isStale = true;
               // Its size stays known.
               if (texture->source) texture->bitmap.pixels = {};
               return true;
           }) > 0;
}

void Texture::Prepare(const std::vector<const Texture*>& textures) {
    std::vector<const Texture*> wanted;
    for (const Texture* texture : textures) {
        if (texture && (!texture->uploaded || texture->isStale) &&
            std::ranges::find(wanted, texture) == wanted.end())
            wanted.push_back(texture);
    }
    std::vector<const Texture*> unread;
    for (const Texture* texture : wanted) {
        if (texture->file && texture->bitmap.pixels.empty()) unread.push_back(texture);
    }
    // A few threads, a few pictures ahead of the uploads, which GL takes on this thread alone: the rasteriser
    // has threads of its own, and what waits to go to the card is memory.
    constexpr size_t THREADS = 3, MOST_AHEAD = 6;
    std::vector<std::optional<Bitmap>> decoded(unread.size());
    std::vector<bool> isDone(unread.size(), false);
    size_t next = 0, uploaded = 0;
    std::mutex mutex;
    std::condition_variable changed;
    const auto decode = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return next >= unread.size() || next < uploaded + MOST_AHEAD; });
            if (next >= unread.size()) return;
            const size_t i = next++;
            lock.unlock();
            std::optional<Bitmap> bitmap = DecodeBitmap(ReadFile(*unread[i]->file).value_or(""));
            lock.lock();
            decoded[i] = std::move(bitmap);
            isDone[i] = true;
            changed.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < std::min(THREADS, unread.size()); ++i) threads.emplace_back(decode);
    // One that could not be read is left for its source to report, as it would be without this. What was
    // read for the card is not kept, as with a picture read when first drawn.
    for (size_t i = 0; i < unread.size(); ++i) {
        std::optional<Bitmap> bitmap;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return bool(isDone[i]); });
            bitmap = std::move(decoded[i]);
            uploaded = i + 1;
            changed.notify_all();
        }
        if (!bitmap) continue;
        const Texture& texture = *unread[i];
        texture.Hold();
        texture.bitmap.width = bitmap->width;
        texture.bitmap.height = bitmap->height;
        texture.UploadPixels(Premultiplied(std::move(bitmap->pixels)));
    }
    threads.clear();
    // What the threads read into came from heaps of their own, which the allocator would otherwise keep.
    if (!unread.empty()) malloc_trim(0);
    for (const Texture* texture : wanted) texture->Handle();
}

Bitmap Texture::ReadPixels() const {
    return bitmap.pixels.empty() && source ? source() : bitmap;
}

const Bitmap& Texture::Pixels() const {
    if (bitmap.pixels.empty() && source) bitmap = source();
    if (source) Hold();
    return bitmap;
}

Bitmap& Texture::EditPixels() {
    Pixels();
    source = nullptr;
    file.reset();
    isStale = true;
    version = NextVersion();
    return bitmap;
}

unsigned Texture::Handle() const {
    Hold();
    if (uploaded && !isStale) return uploaded;

    const bool wasDecoded = !bitmap.pixels.empty();
    Pixels();
    UploadPixels(Premultiplied(wasDecoded ? bitmap.pixels : std::exchange(bitmap.pixels, {})));
    return uploaded;
}

void Texture::UploadPixels(const std::vector<uint8_t>& pixels) const {
    uploaded = GlObject(GlObject::Kind::Texture);
    isStale = false;
    glBindTexture(GL_TEXTURE_2D, uploaded);
    isOpaque = LetsNothingThrough(pixels);
    static uint64_t uploads = 0;
    upload = ++uploads;
    int levels = 1;
    while ((std::max(bitmap.width, bitmap.height) >> levels) > 0) ++levels;
    const glm::ivec2 size(bitmap.width, bitmap.height);
    if (IsWhite(pixels)) {
        // Lettering and text are white over clear, so one channel holds them in a quarter of the memory.
        const std::vector<uint8_t> coverage = OneChannel(pixels);
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_R8, size.x, size.y);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, CHANNELS);
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Mipmaps().Paint(uploaded, size, levels);
    glBindTexture(GL_TEXTURE_2D, uploaded);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

std::string EncodePng(const Bitmap& bitmap) {
    // Room for a picture that does not compress at all.
    constexpr size_t HEADERS = 4096;
    const size_t room = bitmap.pixels.size() * 3 / 2 + HEADERS;
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()),
                                                             bitmap.width, bitmap.height, CHANNELS * 8,
                                                             bitmap.width * CHANNELS, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    SDL_RWops* stream = SDL_RWFromMem(buffer.get(), static_cast<int>(room));
    const bool isSaved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    std::string png(buffer.get(), SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!isSaved) throw std::runtime_error(fmt::format("cannot encode a picture: {}", IMG_GetError()));
    return png;
}

}  // namespace engine
