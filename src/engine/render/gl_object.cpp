/*
 * Creates and deletes the several kinds of GL object through one table of function pairs, and
 * moves ownership by swapping.
 */
#include "engine/render/gl_object.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

struct Lifecycle {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

const Lifecycle& LifecycleOf(GlObject::Kind kind) {
    // The rows must follow the order of GlObject::Kind, which indexes them. Programs are made and
    // deleted singly, so their wrappers ignore the count.
    static constexpr Lifecycle BY_KIND[] = {
        {glGenTextures, glDeleteTextures},
        {glGenSamplers, glDeleteSamplers},
        {glGenBuffers, glDeleteBuffers},
        {glGenVertexArrays, glDeleteVertexArrays},
        {glGenFramebuffers, glDeleteFramebuffers},
        {glGenRenderbuffers, glDeleteRenderbuffers},
        {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
         [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
    };
    return BY_KIND[static_cast<int>(kind)];
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind) {
    LifecycleOf(kind).create(1, &name);
}

// What this held passes to `other`, whose destructor then deletes it.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

GlObject::~GlObject() {
    // An object of a closed context reads as 0 and is left alone, since its number may name
    // something else in the new one.
    if (*this != 0) LifecycleOf(kind).destroy(1, &name);
}

}  // namespace engine
