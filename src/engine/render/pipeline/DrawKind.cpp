#include "engine/render/pipeline/DrawKind.h"

void TextureKind::Describe(Fields<TextureKind>& a_fields) {
    a_fields.FIELD(name).FIELD(cube).FIELD(gray).FIELD(wideByPowerOfTwo).FIELD(highByPowerOfTwo).FIELD(levels);
    a_fields.FIELD(linear).FIELD(repeats).FIELD(samplesLevels);
}

void DrawKind::Describe(Fields<DrawKind>& a_fields) {
    a_fields.FIELD(shader).FIELD(pass).FIELD(keywords).FIELD(textured).FIELD(window).FIELD(depthBits).FIELD(samples);
    a_fields.FIELD(levels).FIELD(depthOnly).FIELD(textures);
}
