/*
 * Draws a frame's draw list with OpenGL: each camera pass goes into an off-screen scene target,
 * post effects run through pooled targets and return there, and the finished picture is copied
 * into the window's letterboxed area. Quads wait in _vertices under one _batchTexture until Flush
 * draws them with whatever state is current, so a change of texture, stencil, scissor, colour mask
 * or program has to flush first. Textures are uploaded when first drawn, and the shaders are built
 * on the first frame that has a camera. Init must succeed before anything is rendered, and Capture
 * reads the scene target that Render leaves.
 */
#include "backend_sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "backend_sdl/GlShaders.h"
#include "backend_sdl/GlyphAtlas.h"
#include "backend_sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/text/TextFonts.h"

namespace vk {
namespace {

// Init's attribute pointers, the values Quad appends and the vertex count in Flush all follow this
// layout, so they change together. A vertex takes 40 bytes, with its attributes at bytes 0, 12, 20
// and 36.
constexpr int kFloatsPerVertex = 10;  // position 3, uv 2, colour 4, grey 1

// How an ordinary item is tested against the stencil buffer, which counts the masks covering each
// pixel.
enum class StencilMode { Off, Inside, Outside };

void SetStencil(StencilMode mode) {
    if (mode == StencilMode::Off) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Ordinary items read the mask count and must not change it. Drawing a mask leaves an
    // increment or decrement set, so the operations are put back here as well as the test.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Inside: some mask covers the pixel (0 < stencil). Outside: none does.
    glStencilFunc(mode == StencilMode::Inside ? GL_LESS : GL_EQUAL, 0, 0xFF);
}

StencilMode ModeOf(SpriteMaskInteraction m) {
    switch (m) {
        case SpriteMaskInteraction::VisibleInsideMask:
            return StencilMode::Inside;
        case SpriteMaskInteraction::VisibleOutsideMask:
            return StencilMode::Outside;
        default:
            return StencilMode::Off;
    }
}

// The program must be the current one, since glUniform writes to that. A name the program lacks
// gives location -1, which GL ignores, so properties the shader has no use for do no harm.
void SetUniforms(unsigned program, const MaterialProperties& p) {
    for (auto& [k, v] : p.floats) glUniform1f(glGetUniformLocation(program, k.c_str()), v);
    for (auto& [k, v] : p.ints) glUniform1i(glGetUniformLocation(program, k.c_str()), v);
    for (auto& [k, v] : p.vectors) glUniform4f(glGetUniformLocation(program, k.c_str()), v.x, v.y, v.z, v.w);
    for (auto& [k, v] : p.colors) glUniform4f(glGetUniformLocation(program, k.c_str()), v.r, v.g, v.b, v.a);
}

// The scissor box of the UI overlay: a RectMask2D's rectangle in screen pixels, which are the scene
// target's pixels.
struct OverlayClip {
    bool clipped = false;
    Vector4 rect;
    // Two unclipped items count as equal whatever their rectangles hold, which saves a needless
    // flush.
    bool Differs(const DrawItem& item) const {
        return item.clipped != clipped || (item.clipped && !(item.clipRect == rect));
    }
    void Apply(const DrawItem& item) {
        clipped = item.clipped;
        rect = item.clipRect;
        if (!clipped) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        // The edges are rounded outwards so a partly covered pixel is kept: x 10.4 with width 5.2
        // runs from 10 to 16, a box 6 wide.
        auto x0 = static_cast<GLint>(std::floor(rect.x)), y0 = static_cast<GLint>(std::floor(rect.y));
        auto x1 = static_cast<GLint>(std::ceil(rect.x + rect.z)),
             y1 = static_cast<GLint>(std::ceil(rect.y + rect.w));
        glEnable(GL_SCISSOR_TEST);
        // GL refuses a negative size, so a reversed rectangle becomes an empty box, which clips
        // everything away.
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
};

}  // namespace

// Gives null when Init refuses the context. The window is held by reference and has to outlive the
// renderer.
std::unique_ptr<GlRenderer> GlRenderer::Create(SdlWindow& window) {
    auto r = std::make_unique<GlRenderer>(CreateKey{}, window);
    if (!r->Init()) return nullptr;
    return r;
}

GlRenderer::GlRenderer(CreateKey, SdlWindow& window)
    : _window(window), _shaders(std::make_unique<GlShaders>()), _glyphs(std::make_unique<GlyphAtlas>()) {}

// The GL context must still be current here, as every delete goes to it. In main the renderer is
// declared after the window and is therefore destroyed before it.
GlRenderer::~GlRenderer() {
    _glyphs.reset();
    DestroyTarget(_scene);
    for (auto& t : _pool) DestroyTarget(*t);
    for (auto& [id, tex] : _textures) glDeleteTextures(1, &tex);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_emptyVao) glDeleteVertexArrays(1, &_emptyVao);
    _shaders->Release();
}

bool GlRenderer::Init() {
    // The version comes as major * 10 + minor, so 3.3 is 33, and the message splits it again with
    // / 10 and % 10.
    if (epoxy_gl_version() < 33) {
        Log::Error("OpenGL 3.3 is needed; this context offers {}.{}", epoxy_gl_version() / 10,
                   epoxy_gl_version() % 10);
        return false;
    }
    glGenVertexArrays(1, &_vao);
    // A core profile draws nothing without a bound vertex array, even when no attributes are read;
    // DrawFullScreen binds this empty one.
    glGenVertexArrays(1, &_emptyVao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    // Each attribute pointer records the buffer bound at the time of the call, so _vbo is bound
    // first. Flush later refills the same buffer, and the pointers stay valid.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(9 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void GlRenderer::DestroyTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depthStencil) glDeleteRenderbuffers(1, &t.depthStencil);
    // The deleted names are forgotten, so destroying the target again cannot delete names GL has
    // since given to something else.
    t = Target{};
}

// Fills a target that holds no GL objects yet, since the old names are overwritten without being
// deleted. The new framebuffer stays bound, so callers bind the one they mean to draw into. An
// incomplete target is logged and kept.
static void MakeTarget(GlRenderer::Target& t, int w, int h, bool stencil) {
    t.width = w;
    t.height = h;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // Masks are drawn only into the scene target; post-effect targets do without a stencil buffer.
    if (stencil) {
        glGenRenderbuffers(1, &t.depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  t.depthStencil);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render target {}x{} is incomplete", w, h);
}

// Does nothing while the size holds. On a change it also empties the pool, which ends every
// pointer AcquireTarget gave out, so it must not run in the middle of a post-effect chain.
void GlRenderer::EnsureScene(int w, int h) {
    if (_scene.fbo && _scene.width == w && _scene.height == h) return;
    DestroyTarget(_scene);
    MakeTarget(_scene, w, h, true);
    // Post-effect targets of the old size are no use any more.
    for (auto& t : _pool) DestroyTarget(*t);
    _pool.clear();
}

// Lends a free target of exactly this size, or makes one. The caller gives it back by clearing
// inUse. The pointer survives growth of the pool, because the vector moves only the owning
// pointers. A reused target still holds its old picture.
GlRenderer::Target* GlRenderer::AcquireTarget(int w, int h) {
    for (auto& t : _pool)
        if (!t->inUse && t->width == w && t->height == h) {
            t->inUse = true;
            return t.get();
        }
    auto t = std::make_unique<Target>();
    MakeTarget(*t, w, h, false);
    t->inUse = true;
    _pool.push_back(std::move(t));
    return _pool.back().get();
}

unsigned GlRenderer::TextureFor(TextureId id) {
    auto it = _textures.find(id);
    if (it != _textures.end()) return it->second;
    // An image needs width * height * 4 bytes, so 16x8 needs 512; with fewer, the upload would
    // read past the end of the buffer. Texture 0 stands in for an unknown or short image, and the
    // result is cached under the id that was asked for.
    const Texture* tex = TextureRegistry::Find(id);
    if (!tex) {
        WarnOnce("Texture " + std::to_string(id) + " is unknown; drawn white");
        tex = TextureRegistry::Find(0);
    } else if (tex->image.rgba.size() < static_cast<std::size_t>(tex->image.width) * tex->image.height * 4) {
        WarnOnce("Texture " + std::to_string(id) + " holds no pixels; drawn white");
        tex = TextureRegistry::Find(0);
    }
    GLuint gl = 0;
    glGenTextures(1, &gl);
    // This may replace the texture bound for quads that are still waiting; Flush binds
    // _batchTexture again before it draws them.
    glBindTexture(GL_TEXTURE_2D, gl);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top row first, so texture coordinate v = 0 is the image's top, as the draw list counts it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->image.width, tex->image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, tex->image.rgba.data());
    // Pixel art: no smoothing between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _textures[id] = gl;
    // GL keeps its own copy; a file's pixels are decoded again should they be asked for once more.
    TextureRegistry::ReleasePixels(tex->id);
    return gl;
}

// The whole text is the key, so a problem met every frame is logged once, provided its message
// stays the same.
void GlRenderer::WarnOnce(const std::string& message) {
    if (_warned.insert(message).second) Log::Warning("{}", message);
}

// Draws the waiting quads with the program, stencil, scissor and blend state current at this
// moment. With nothing waiting it leaves the GL state alone, so callers can flush freely before a
// change.
void GlRenderer::Flush() {
    if (_vertices.empty()) return;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The whole store is replaced, so the driver need not wait for an earlier draw that still
    // reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _batchTexture);
    // A quad is 60 floats, which divided by 10 gives its 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size() / kFloatsPerVertex));
    _vertices.clear();
}

void GlRenderer::Quad(const DrawItem& item) {
    Quad(TextureFor(item.texture), item.corners, item.uvs, item.color, item.greyscale);
}

void GlRenderer::Quad(unsigned texture, const std::array<Vector3, 4>& corners,
                      const std::array<Vector2, 4>& uvs, Color color, bool grey) {
    // A batch has one texture, so quads that wait under the old one are drawn before the switch.
    if (texture != _batchTexture) {
        Flush();
        _batchTexture = texture;
    }
    // The corners go round the quad, and the two triangles share the diagonal from corner 0 to
    // corner 2.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) {
        const Vector3& p = corners[static_cast<std::size_t>(i)];
        const Vector2& uv = uvs[static_cast<std::size_t>(i)];
        _vertices.insert(_vertices.end(),
                         {p.x, p.y, p.z, uv.x, uv.y, color.r, color.g, color.b, color.a, grey ? 1.f : 0.f});
    }
}

void GlRenderer::DrawGlyphRun(const DrawList& list, const DrawItem& item, const CameraPass& pass) {
    if (item.text < 0) return;
    const TextRun& run = list.texts[static_cast<std::size_t>(item.text)];
    if (run.glyphs.empty()) return;
    // Screen pixels per text pixel: how long the run's up axis is on screen in this pass. Glyphs are
    // rasterized at that size, so text stays sharp whatever the camera's zoom.
    Vector3 up = pass.viewProjection.MultiplyVector(run.up);
    // Clip space spans 2 units across the target, hence the halves. If up becomes (0, 0.01) on a
    // target 720 high, the scale is 3.6, and a glyph of size 10 is rasterized at 36 pixels.
    float sx = up.x * static_cast<float>(_scene.width) / 2, sy = up.y * static_cast<float>(_scene.height) / 2;
    float scale = std::sqrt(sx * sx + sy * sy);
    // Written as a negation so that a NaN scale is turned away along with zero.
    if (!(scale > 0)) return;
    FontLibrary& fonts = TextFonts::Library();
    for (const TextGlyph& g : run.glyphs) {
        int pixels = static_cast<int>(std::lround(g.size * scale));
        if (pixels < 1) continue;  // smaller than a pixel: nothing would show
        // Above the cap the bitmap is stretched instead: k below divides by the capped size, so
        // the glyph keeps its size on screen.
        pixels = std::min(pixels, GlyphAtlas::kMaxPixelSize);
        const AtlasGlyph& a = _glyphs->Get(fonts, g.font, g.glyphId, pixels, g.bold, g.italic);
        if (!a.texture) continue;
        // Text pixels per bitmap pixel.
        float k = g.size / static_cast<float>(pixels);
        // The box is measured from the glyph's origin with y upwards. With bearingY 20, height 25
        // and k 0.5 it reaches from -2.5 to 10, so part of it hangs below the baseline.
        float x0 = static_cast<float>(a.bearingX) * k, x1 = static_cast<float>(a.bearingX + a.width) * k;
        float y1 = static_cast<float>(a.bearingY) * k, y0 = static_cast<float>(a.bearingY - a.height) * k;
        auto at = [&](float x, float y) { return g.position + run.right * x + run.up * y; };
        // Corners run bottom left, bottom right, top right, top left. Texture v grows downwards,
        // so the two bottom corners take the v of uvBottomRight.
        Quad(a.texture, {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)},
             {Vector2{a.uvTopLeft.x, a.uvBottomRight.y}, a.uvBottomRight,
              Vector2{a.uvBottomRight.x, a.uvTopLeft.y}, a.uvTopLeft},
             g.color);
    }
}

// Draws one pass in list order, later items over earlier ones. Render must have bound the scene
// target and its viewport. The sprite program stays current throughout, except inside
// QuadWithProgram, which puts it back.
void GlRenderer::DrawItems(const DrawList& list, const CameraPass& pass) {
    glUseProgram(_shaders->sprite());
    glUniformMatrix4fv(glGetUniformLocation(_shaders->sprite(), "uViewProjection"), 1, GL_FALSE,
                       pass.viewProjection.m.data());
    glUniform1i(glGetUniformLocation(_shaders->sprite(), "uTexture"), 0);
    GLint cutoff = glGetUniformLocation(_shaders->sprite(), "uAlphaCutoff");
    glUniform1f(cutoff, 0);
    glEnable(GL_BLEND);
    // Colour mixes by the source's alpha, while alpha itself builds up: 0.5 drawn over 0.5 gives
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Each pass starts with a mask count of zero, the clear value set in ClearScene.
    glClear(GL_STENCIL_BUFFER_BIT);
    StencilMode mode = StencilMode::Off;
    SetStencil(mode);
    _batchTexture = 0;

    // Starts unclipped, which matches the scissor test being off at the end of the previous pass.
    OverlayClip clip;
    for (const DrawItem& item : list.items) {
        // World passes leave the UI out; the overlay pass draws only the UI, clipped to its masks' rects.
        if (item.overlay != pass.overlay) continue;
        // Waiting quads belong to the old rectangle, so they are drawn before the scissor box
        // moves.
        if (pass.overlay && clip.Differs(item)) {
            Flush();
            clip.Apply(item);
        }
        // Layers 0 to 31 each have a bit in the culling mask. A layer outside that range has none,
        // so the camera's mask does not hide its items.
        bool isMask = item.kind == DrawItemKind::MaskPush || item.kind == DrawItemKind::MaskPop;
        // Masks always run, so pushes and pops stay paired whatever the camera shows.
        if (!isMask && item.layer >= 0 && item.layer < 32 && !(pass.cullingMask & (1u << item.layer)))
            continue;
        if (isMask) {
            Flush();
            // A mask writes only the stencil: a push adds one wherever its quad is drawn, and a
            // pop takes one away. Where two masks overlap the count is 2, and popping one leaves
            // 1, still inside.
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_ALWAYS, 0, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, item.kind == DrawItemKind::MaskPush ? GL_INCR : GL_DECR);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            // A mask's cutoff is at least 0.001, even when the item asks for 0, and ordinary quads
            // get 0 again afterwards. The flush between the two keeps the mask's own value with
            // its quad.
            glUniform1f(cutoff, std::max(item.alphaCutoff, 0.001f));
            Quad(item);
            Flush();
            glUniform1f(cutoff, 0);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // The mask replaced both the stencil test and its operations. The mode variable did
            // not change, so the comparison further down would not bring them back.
            SetStencil(mode);
            continue;
        }
        const GlProgram* program = nullptr;
        if (item.material >= 0) {
            const std::string& shader = list.materials[static_cast<std::size_t>(item.material)].shader;
            // Only quads can take a material's own program. A text run with such a material gets
            // the warning and is drawn with the sprite shader.
            if (item.kind == DrawItemKind::Quad && !shader.empty() && shader != "Sprite")
                program = _shaders->QuadProgram(shader);
            if (!program && !shader.empty() && shader != "Sprite")
                WarnOnce("Material shader \"" + shader + "\" is not built in; drawn with the sprite shader");
        }
        StencilMode wanted = ModeOf(item.maskInteraction);
        // Neighbouring items with the same mask interaction stay in one batch; only a change costs
        // a flush.
        if (wanted != mode) {
            Flush();
            mode = wanted;
            SetStencil(mode);
        }
        if (program)
            QuadWithProgram(item, *program, list.materials[static_cast<std::size_t>(item.material)], pass);
        else if (item.kind == DrawItemKind::TextRun)
            DrawGlyphRun(list, item, pass);
        else
            Quad(item);
    }
    // The last quads still need the stencil and scissor tests they were queued under, so they are
    // drawn before both are switched off.
    Flush();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

// Draws a single quad in a draw call of its own. The first flush keeps waiting sprites out of this
// program, and the second draws the quad before the sprite program returns.
void GlRenderer::QuadWithProgram(const DrawItem& item, const GlProgram& program,
                                 const MaterialSnapshot& material, const CameraPass& pass) {
    Flush();
    glUseProgram(program.id);
    glUniformMatrix4fv(glGetUniformLocation(program.id, "uViewProjection"), 1, GL_FALSE,
                       pass.viewProjection.m.data());
    glUniform1i(glGetUniformLocation(program.id, "uTexture"), 0);
    // The smallest and largest coordinates are searched for because a flipped sprite has them
    // reversed: u running from 0.5 to 0.25 still gives 0.25 as low and 0.5 as high.
    Vector2 lo = item.uvs[0], hi = item.uvs[0];
    for (const Vector2& uv : item.uvs) {
        lo = {std::min(lo.x, uv.x), std::min(lo.y, uv.y)};
        hi = {std::max(hi.x, uv.x), std::max(hi.y, uv.y)};
    }
    glUniform4f(glGetUniformLocation(program.id, "uUvRect"), lo.x, lo.y, hi.x, hi.y);
    const Vector4 time = ShaderGlobals::TimeVector();
    glUniform4f(glGetUniformLocation(program.id, "_Time"), time.x, time.y, time.z, time.w);
    // A program keeps its uniform values between draws. Setting the defaults first clears what the
    // previous material left, and the material's own values then override them.
    SetUniforms(program.id, program.defaults);
    SetUniforms(program.id, material.properties);
    Quad(item);
    Flush();
    glUseProgram(_shaders->sprite());
}

// Runs a program over the whole current viewport; a null dest means the window. The caller sets
// viewport and blending. The source must not be the destination's own colour texture, since GL
// leaves reading and writing the same texture undefined.
void GlRenderer::DrawFullScreen(unsigned sourceTexture, int sourceW, int sourceH, const Target* dest,
                                unsigned program, const MaterialProperties* defaults,
                                const MaterialProperties* params) {
    glBindFramebuffer(GL_FRAMEBUFFER, dest ? dest->fbo : 0);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uSource"), 0);
    glUniform2f(glGetUniformLocation(program, "uTexelSize"), 1.f / static_cast<float>(sourceW),
                1.f / static_cast<float>(sourceH));
    const Vector4 time = ShaderGlobals::TimeVector();
    glUniform4f(glGetUniformLocation(program, "_Time"), time.x, time.y, time.z, time.w);
    for (const auto& [name, values] : ShaderGlobals::FloatArrays())
        glUniform1fv(glGetUniformLocation(program, name.c_str()), static_cast<GLsizei>(values.size()),
                     values.data());
    if (defaults) SetUniforms(program, *defaults);
    if (params) SetUniforms(program, *params);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    glBindVertexArray(_emptyVao);
    // No vertex data is supplied, so the program has to place the three vertices itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Chains the effects, each reading the output of the one before, the first reading the scene. One
// without a program is skipped, and the chain goes on from the last good output.
void GlRenderer::ApplyPostEffects(const std::vector<PostEffect>& effects) {
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    unsigned source = _scene.color;
    int sw = _scene.width, sh = _scene.height;
    Target* held = nullptr;
    for (const PostEffect& e : effects) {
        const GlProgram* prog = _shaders->PostEffect(e.name);
        if (!prog) {
            WarnOnce("Post effect \"" + e.name + "\" has no shader program; skipped");
            continue;
        }
        float scale = std::clamp(e.targetScale, 0.01f, 1.f);
        int w = std::max(1, static_cast<int>(static_cast<float>(_scene.width) * scale));
        int h = std::max(1, static_cast<int>(static_cast<float>(_scene.height) * scale));
        // An explicit size wins over the scale when both sides are given, and each side is capped
        // by the scene's: 2000x500 on a 1280x720 scene becomes 1280x500. A scale of 0.25 there
        // gives 320x180.
        if (e.targetWidth > 0 && e.targetHeight > 0) {
            w = std::min(e.targetWidth, _scene.width);
            h = std::min(e.targetHeight, _scene.height);
        }
        Target* out = AcquireTarget(w, h);
        glViewport(0, 0, w, h);
        DrawFullScreen(source, sw, sh, out, prog->id, &prog->defaults, &e.params);
        // The previous target is freed only after this draw has read it, or it could be handed out
        // as its own destination. A chain of equal sizes therefore needs just two targets.
        if (held) held->inUse = false;
        held = out;
        source = out->color;
        sw = w;
        sh = h;
    }
    // Null when no effect ran; the picture is then still in the scene target and needs no copy.
    if (held) {
        // The picture goes back into the scene target, full size, so captures and the next camera see it.
        glViewport(0, 0, _scene.width, _scene.height);
        DrawFullScreen(source, sw, sh, &_scene, _shaders->PostEffect("Copy")->id, nullptr, nullptr);
        held->inUse = false;
    }
    glEnable(GL_BLEND);
}

// Builds the shaders once and remembers the outcome, so a failure is not retried and logged again
// every frame.
bool GlRenderer::ProgramsReady() {
    if (!_programsTried) {
        _programsTried = true;
        _programsReady = _shaders->Build();
        if (!_programsReady) Log::Error("The OpenGL shaders do not build (above); the window stays black");
    }
    return _programsReady;
}

// Leaves the window's framebuffer bound with a viewport over its whole drawable area, which Render
// then narrows to the game area.
void GlRenderer::ClearWindow() {
    int dw = 0, dh = 0;
    _window.DrawableSize(dw, dh);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    glDisable(GL_STENCIL_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::ClearScene() {
    // A change of screen size makes a new framebuffer, so this comes before the bind.
    EnsureScene(Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.fbo);
    glViewport(0, 0, _scene.width, _scene.height);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// ProgramsReady stands last in the test, so the shaders are built only once there is a camera to
// draw.
void GlRenderer::Render() {
    // Until a camera draws (the frames before the first scene is built) the picture is plain black: the
    // window is cleared, and the shaders and the off-screen picture wait for the first frame that uses them.
    if (!_list || _list->cameras.empty() || !ProgramsReady()) {
        ClearWindow();
        _drewOnce = true;
        _sceneStale = true;
        return;
    }
    ClearScene();
    _sceneStale = false;
    if (_fontGeneration != TextFonts::Generation()) {
        // New fonts: the cached glyphs belong to faces that are gone.
        _glyphs->Clear();
        _fontGeneration = TextFonts::Generation();
    }
    for (const CameraPass& pass : _list->cameras) {
        // Post effects of the previous pass leave other bindings behind, so each pass binds the
        // scene again. A pass that does not clear draws over the earlier cameras, and its effects
        // then apply to everything drawn so far.
        glBindFramebuffer(GL_FRAMEBUFFER, _scene.fbo);
        glViewport(0, 0, _scene.width, _scene.height);
        if (pass.clear) {
            glClearColor(pass.background.r, pass.background.g, pass.background.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        DrawItems(*_list, pass);
        if (!pass.postEffects.empty()) ApplyPostEffects(pass.postEffects);
    }
    // Onto the window: black bars, the picture in the letterboxed area.
    ClearWindow();
    PixelArea a = _window.GameArea();
    glViewport(a.x, a.y, a.width, a.height);
    // The copy replaces the window's pixels outright; with blending on, the scene's alpha would
    // mix the picture with the black beneath.
    glDisable(GL_BLEND);
    DrawFullScreen(_scene.color, _scene.width, _scene.height, nullptr, _shaders->PostEffect("Copy")->id,
                   nullptr, nullptr);
    _drewOnce = true;
}

// Copies part of the scene target into out, with the area's y counted from the bottom as GL does.
// An area without width or height means the whole scene. Gives false before the first Render, or
// when nothing of the area lies on the screen.
bool GlRenderer::Capture(const PixelArea& area, PixelImage& out) {
    if (!_drewOnce) return false;
    // A black frame was shown without the off-screen picture: the capture reads a cleared one.
    if (_sceneStale) {
        ClearScene();
        _sceneStale = false;
    }
    PixelArea a = area;
    if (a.width <= 0 || a.height <= 0) a = {0, 0, _scene.width, _scene.height};
    // Both edges are clamped, so an area that sticks out is trimmed: on a scene 1280 wide, x 1200
    // with width 200 gives 80 columns.
    int x0 = std::clamp(a.x, 0, _scene.width), y0 = std::clamp(a.y, 0, _scene.height);
    int x1 = std::clamp(a.x + a.width, 0, _scene.width), y1 = std::clamp(a.y + a.height, 0, _scene.height);
    if (x1 <= x0 || y1 <= y0) {
        Log::Warning("Screen capture: the area {}x{} at ({}, {}) lies outside the screen", a.width, a.height,
                     a.x, a.y);
        return false;
    }
    int w = x1 - x0, h = y1 - y0;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads bottom row first; images keep the top row first. The picture is opaque.
    out.Resize(w, h);
    // With three rows, image row 0 takes GL row 2, row 1 stays in the middle and row 2 takes GL
    // row 0.
    std::size_t stride = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(h - 1 - y) * stride], stride, &out.rgba[y * stride]);
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

}  // namespace vk
