#include "backend_sdl/GlShaders.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"

namespace vk {
namespace {

// A program's fragment body (after its header) and the values its parameters take when a draw gives none.
struct ProgramSource {
    const char* name;
    const char* body;
    MaterialProperties defaults;
};

constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vGrey;
void main() {
    vUv = aUv;
    vColor = aColor;
    vGrey = aGrey;
    gl_Position = uViewProjection * vec4(aPos, 1.0);
}
)";

// What every quad program starts from: the tinted texel, in shades of grey when the item asks (vGrey 1).
constexpr const char* kQuadHeader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vGrey;
uniform sampler2D uTexture;
out vec4 fragColor;
vec4 QuadColor() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(c.rgb, vec3(l), vGrey), c.a);
}
)";

constexpr const char* kSpriteBody = R"(uniform float uAlphaCutoff;
void main() {
    vec4 c = QuadColor();
    if (c.a <= uAlphaCutoff && uAlphaCutoff > 0.0) discard;
    fragColor = c;
}
)";

// Programs an item's material names instead of the plain one. uUvRect is the item's texture range (min
// xy, max zw), so a program can tell where in the picture a texel lies.
const ProgramSource kQuadPrograms[] = {
    // A bright diagonal band sweeping once across the picture in 1 / _Speed seconds from _StartTime (game
    // time) while _ActiveFlag is 1; with the flag down the picture is plain.
    {"Shine",
     R"(uniform vec4 uUvRect;
uniform vec4 _Time;
uniform float _StartTime;
uniform float _Speed;
uniform int _ActiveFlag;
void main() {
    vec4 c = QuadColor();
    if (_ActiveFlag == 1) {
        vec2 local = (vUv - uUvRect.xy) / max(uUvRect.zw - uUvRect.xy, vec2(1e-6));
        float p = clamp((_Time.y - _StartTime) * _Speed, 0.0, 1.0);
        float along = local.x + 0.5 * local.y;
        float band = 1.0 - smoothstep(0.0, 0.18, abs(along - mix(-0.25, 1.75, p)));
        c.rgb = min(c.rgb + vec3(0.55 * band * c.a), vec3(1.0));
    }
    fragColor = c;
})",
     {.floats = {{"_Speed", 1.f}}}},
};

// One triangle covering the screen; no vertex buffer needed.
constexpr const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kPostHeader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexelSize;
out vec4 fragColor;
)";

// The centre and two bilinear taps a side of a 9-tap Gaussian along `d`, from `weights` and `offsets`.
#define VK_NINE_TAPS                                                      \
    "    vec4 c = texture(uSource, vUv) * weights[0];\n"                  \
    "    for (int i = 1; i < 3; ++i) {\n"                                 \
    "        c += texture(uSource, vUv + d * offsets[i]) * weights[i];\n" \
    "        c += texture(uSource, vUv - d * offsets[i]) * weights[i];\n" \
    "    }\n"                                                             \
    "    fragColor = c;\n"                                                \
    "}\n"

const ProgramSource kPostEffects[] = {
    {"Copy", "void main() { fragColor = texture(uSource, vUv); }", {}},
    // _GrayValue 0 leaves the picture, 1 makes it fully grey.
    {"Greyscale",
     R"(uniform float _GrayValue;
void main() {
    vec4 c = texture(uSource, vUv);
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c.rgb, vec3(l), clamp(_GrayValue, 0.0, 1.0)), c.a);
})",
     {.floats = {{"_GrayValue", 1.f}}}},
    {"ColorGrade",
     R"(uniform float _Saturation;
uniform float _Contrast;
uniform float _Brightness;
uniform vec4 _Tint;
void main() {
    vec4 c = texture(uSource, vUv);
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec3 g = mix(vec3(l), c.rgb, _Saturation);
    g = (g - 0.5) * _Contrast + 0.5 + _Brightness;
    fragColor = vec4(clamp(g * _Tint.rgb, 0.0, 1.0), c.a);
})",
     {.floats = {{"_Saturation", 1.f}, {"_Contrast", 1.f}, {"_Brightness", 0.f}},
      .vectors = {{"_Tint", Vector4{1, 1, 1, 1}}}}},
    // _Amount 0 leaves the picture, 1 is black.
    {"FadeToBlack",
     R"(uniform float _Amount;
void main() {
    vec4 c = texture(uSource, vUv);
    fragColor = vec4(c.rgb * (1.0 - clamp(_Amount, 0.0, 1.0)), c.a);
})",
     {.floats = {{"_Amount", 1.f}}}},
    // One direction of a 9-tap Gaussian: the centre and two bilinear taps per side.
    {"Blur",
     R"(uniform vec4 _Direction;
void main() {
    const float weights[3] = float[](0.22702703, 0.31621623, 0.07027027);
    const float offsets[3] = float[](0.0, 1.3846154, 3.2307692);
    vec2 d = _Direction.xy * uTexelSize;
)" VK_NINE_TAPS,
     {.vectors = {{"_Direction", Vector4{1, 0, 0, 0}}}}},
    // Eyelids closing from the top and the bottom and opening again, one blink per 2 pi / _Speed seconds
    // from _InitialTime, while _BlinkFlag is 1; with the flag down the eyes stay shut (the effect is on
    // without a blink running: a sequence holding them closed).
    {"BlinkEye",
     R"(uniform float _Speed;
uniform int _BlinkFlag;
uniform float _InitialTime;
uniform vec4 _Time;
void main() {
    vec4 c = texture(uSource, vUv);
    if (_BlinkFlag == 0) { fragColor = vec4(0.0, 0.0, 0.0, c.a); return; }
    float shut = 0.5 - 0.5 * cos((_Time.y - _InitialTime) * _Speed);
    float fromMiddle = abs(vUv.y - 0.5) * 2.0;
    float lid = smoothstep(1.0 - shut * 1.1, 1.0 - shut * 1.1 + 0.08, fromMiddle);
    fragColor = vec4(mix(c.rgb, vec3(0.0), lid), c.a);
})",
     {.floats = {{"_Speed", 15.f}}}},
    // The picture sways: _Displacement.xy are the sway in pixels, .zw the waves across the screen;
    // _Speed.xy their speeds.
    {"Dizziness",
     R"(uniform vec4 _Speed;
uniform vec4 _Displacement;
uniform vec4 _Time;
void main() {
    float t = _Time.y;
    vec2 sway = vec2(sin(t * _Speed.x + vUv.y * _Displacement.z), cos(t * _Speed.y + vUv.x * _Displacement.w));
    fragColor = texture(uSource, vUv + sway * _Displacement.xy * uTexelSize);
})",
     {}},
    // The sway and a second, slower picture over it (_Speed.zw), as double vision.
    {"ComplexDizziness",
     R"(uniform vec4 _Speed;
uniform vec4 _Displacement;
uniform vec4 _Time;
void main() {
    float t = _Time.y;
    vec2 sway = vec2(sin(t * _Speed.x + vUv.y * _Displacement.z), cos(t * _Speed.y + vUv.x * _Displacement.w));
    vec2 ghost = vec2(sin(t * _Speed.z), cos(t * _Speed.w)) * _Displacement.xy;
    vec4 a = texture(uSource, vUv + sway * _Displacement.xy * uTexelSize);
    vec4 b = texture(uSource, vUv + ghost * uTexelSize);
    fragColor = mix(a, b, 0.35);
})",
     {}},
    // A slow wobble with a faint second picture.
    {"Drunk",
     R"(uniform vec4 _Time;
void main() {
    float t = _Time.y;
    vec2 wobble = vec2(sin(t * 1.3 + vUv.y * 4.0), cos(t * 0.9 + vUv.x * 3.0)) * 6.0 * uTexelSize;
    vec4 a = texture(uSource, vUv + wobble);
    vec4 b = texture(uSource, vUv - wobble * 2.0);
    fragColor = mix(a, b, 0.3);
})",
     {}},
    // The two halves of a blur step: across into a smaller picture, then down back to full size. The
    // kernel comes from the global arrays "weights" and "offsets" (centre and two bilinear taps a side).
    {"FastBlurDown",
     R"(uniform float weights[3];
uniform float offsets[3];
void main() {
    vec2 d = vec2(uTexelSize.x, 0.0);
)" VK_NINE_TAPS,
     {}},
    {"FastBlurUp",
     R"(uniform float weights[3];
uniform float offsets[3];
void main() {
    vec2 d = vec2(0.0, uTexelSize.y);
)" VK_NINE_TAPS,
     {}},
};

unsigned Compile(GLenum kind, const std::string& source, const char* what) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char msg[1024] = {};
        glGetShaderInfoLog(s, sizeof msg, nullptr, msg);
        Log::Error("Shader {} does not compile: {}", what, msg);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const std::string& vertex, const std::string& fragment, const char* what) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, what);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char msg[1024] = {};
        glGetProgramInfoLog(p, sizeof msg, nullptr, msg);
        Log::Error("Shader {} does not link: {}", what, msg);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// The program of that name in `built`, linked from `sources` the first time it is asked for; a program that
// fails stays failed (its message was logged). Null for a name the sources lack.
template <std::size_t N>
const GlProgram* Find(std::map<std::string, GlProgram, std::less<>>& built, const ProgramSource (&sources)[N],
                      std::string_view name, const char* vertex, const char* header) {
    auto it = built.find(name);
    if (it == built.end()) {
        auto src = std::find_if(std::begin(sources), std::end(sources),
                                [&](const ProgramSource& s) { return name == s.name; });
        if (src == std::end(sources)) return nullptr;
        unsigned id = Link(vertex, std::string(header) + src->body, src->name);
        it = built.emplace(std::string(name), GlProgram{id, src->defaults}).first;
    }
    return it->second.id ? &it->second : nullptr;
}

}  // namespace

bool GlShaders::Build() {
    _sprite = Link(kSpriteVertex, std::string(kQuadHeader) + kSpriteBody, "Sprite");
    return _sprite != 0 && PostEffect("Copy") != nullptr;
}

void GlShaders::Release() {
    if (_sprite) glDeleteProgram(_sprite);
    _sprite = 0;
    for (auto* programs : {&_post, &_quad}) {
        for (auto& [name, p] : *programs)
            if (p.id) glDeleteProgram(p.id);
        programs->clear();
    }
}

const GlProgram* GlShaders::QuadProgram(std::string_view name) {
    return Find(_quad, kQuadPrograms, name, kSpriteVertex, kQuadHeader);
}

const GlProgram* GlShaders::PostEffect(std::string_view name) {
    return Find(_post, kPostEffects, name, kFullScreenVertex, kPostHeader);
}

}  // namespace vk
