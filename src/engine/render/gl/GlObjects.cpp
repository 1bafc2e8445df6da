/*
 * Makes and deletes GL objects through one table of driver functions, indexed by the kind's value.
 * A name of zero means that no object is held, which is what lets Get generate late and Reset run
 * twice.
 */
#include "engine/render/gl/GlObjects.h"

#include <GLES3/gl3.h>

namespace {

struct Functions {
    void (*generate)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of GlName::Kind.
constexpr Functions k_functions[] = {{glGenBuffers, glDeleteBuffers},
                                     {glGenFramebuffers, glDeleteFramebuffers},
                                     {glGenRenderbuffers, glDeleteRenderbuffers},
                                     {glGenSamplers, glDeleteSamplers},
                                     {glGenTextures, glDeleteTextures},
                                     {glGenVertexArrays, glDeleteVertexArrays}};

}  // namespace

GlName::~GlName() {
    Reset();
}

void GlName::Reset() {
    // The name is cleared after deletion, so the destructor never deletes it again.
    if (m_name != 0) k_functions[static_cast<int>(m_kind)].destroy(1, &m_name);
    m_name = 0;
}

unsigned GlName::Get() {
    if (m_name == 0) k_functions[static_cast<int>(m_kind)].generate(1, &m_name);
    return m_name;
}
