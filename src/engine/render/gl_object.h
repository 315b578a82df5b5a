// Owns one object of the GL context. It may outlive the context, and then simply reads as empty.
// This header leaves GL out, so that anything may hold one.
#pragma once

#include <utility>

namespace engine {

class GlObject {
public:
    enum class Kind { Texture, Sampler, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// 0 when it is empty.
    operator unsigned() const { return context == currentContext ? name : 0; }

    /// The context is closing, and takes every object with it.
    static void ForgetAll() { ++currentContext; }

private:
    static inline int currentContext = 0;

    Kind kind = Kind::Texture;
    unsigned name = 0;
    int context = currentContext;
};

}  // namespace engine
