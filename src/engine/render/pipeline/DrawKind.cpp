#include "engine/render/pipeline/DrawKind.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/shading/Shader.h"

void TextureKind::Describe(Fields<TextureKind>& a_fields) {
    a_fields.FIELD(name).FIELD(cube).FIELD(gray).FIELD(wideByPowerOfTwo).FIELD(highByPowerOfTwo).FIELD(levels);
    a_fields.FIELD(linear).FIELD(repeats).FIELD(samplesLevels);
}

void DrawKind::Describe(Fields<DrawKind>& a_fields) {
    a_fields.FIELD(shader).FIELD(pass).FIELD(keywords).FIELD(textured).FIELD(window).FIELD(depthBits).FIELD(samples);
    a_fields.FIELD(levels).FIELD(depthOnly).FIELD(textures);
    // A list kept from earlier races goes stale as shaders change; a kind that no longer exists would be left out
    // without a word, and then built at its first draw.
    a_fields.AfterRead([](const DrawKind& a_kind) {
        const Asset<Shader> shader = Shader::Find(a_kind.shader);
        if (!shader) throw DataError(Format("there is no shader \"{0}\"", a_kind.shader));
        if (a_kind.pass < 0 || a_kind.pass >= std::ssize(shader->Passes())) {
            throw DataError(Format("\"{0}\" has no pass {1}", a_kind.shader, a_kind.pass));
        }
        for (const std::string& keyword : a_kind.keywords) {
            if (std::ranges::find(shader->Keywords(), PropertyId(keyword)) == shader->Keywords().end()) {
                throw DataError(Format("\"{0}\" has no keyword \"{1}\"", a_kind.shader, keyword));
            }
        }
    });
}
