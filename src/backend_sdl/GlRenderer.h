#pragma once
// Draws the draw list with OpenGL 3.3 core: the scene into an off-screen picture of the game's size (colour +
// stencil), quads batched while texture and stencil state stay the same (a quad whose material names a
// program of its own is drawn alone through it), masks as stencil increments and decrements, each camera's
// post effects as full-screen passes, then the picture letterboxed onto the window.
// The last picture stays readable for screen captures.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace vk {

class SdlWindow;
class GlShaders;
class GlyphAtlas;
struct GlProgram;

class GlRenderer : public RenderBackend {
public:
    // Needs the window's GL context current. Null, with the reason logged, without OpenGL 3.3. The shaders
    // are built by the first frame a camera draws; when they do not build, that is logged once and the
    // window stays black.
    static std::unique_ptr<GlRenderer> Create(SdlWindow& window);
    // Only Create makes renderers; the key keeps the constructor out of other hands.
    struct CreateKey {
        explicit CreateKey() = default;
    };
    GlRenderer(CreateKey, SdlWindow& window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Submit(const DrawList& list) override { _list = &list; }
    void Render() override;
    bool Capture(const PixelArea& area, PixelImage& out) override;
    const GlyphAtlas& glyphAtlas() const { return *_glyphs; }

    struct Target {
        unsigned fbo = 0, color = 0, depthStencil = 0;
        int width = 0, height = 0;
        bool inUse = false;
    };

private:
    bool Init();
    bool ProgramsReady();
    // The window's whole surface to black.
    void ClearWindow();
    // The off-screen picture, of the screen's size, to black with a clear stencil.
    void ClearScene();
    void EnsureScene(int width, int height);
    unsigned TextureFor(TextureId id);
    void DrawItems(const DrawList& list, const struct CameraPass& pass);
    void Flush();
    void ApplyPostEffects(const std::vector<PostEffect>& effects);
    void DrawFullScreen(unsigned sourceTexture, int sourceW, int sourceH, const Target* dest,
                        unsigned program, const MaterialProperties* defaults,
                        const MaterialProperties* params);
    Target* AcquireTarget(int width, int height);
    static void DestroyTarget(Target& t);
    // Draws a text run's glyphs from the glyph atlas, rasterized at the size they take on screen in this
    // pass.
    void DrawGlyphRun(const DrawList& list, const struct DrawItem& item, const struct CameraPass& pass);
    void Quad(const DrawItem& item);
    void Quad(unsigned texture, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs,
              Color color, bool grey = false);
    // One quad drawn alone through the program its material names, with the material's values.
    void QuadWithProgram(const DrawItem& item, const GlProgram& program, const MaterialSnapshot& material,
                         const CameraPass& pass);
    void WarnOnce(const std::string& message);

    SdlWindow& _window;
    std::unique_ptr<GlShaders> _shaders;
    std::unique_ptr<GlyphAtlas> _glyphs;
    std::uint64_t _fontGeneration = 0;
    const DrawList* _list = nullptr;
    unsigned _vao = 0, _vbo = 0, _emptyVao = 0;
    Target _scene;
    std::vector<std::unique_ptr<Target>> _pool;
    std::unordered_map<TextureId, unsigned> _textures;
    std::vector<float> _vertices;
    unsigned _batchTexture = 0;
    std::set<std::string> _warned;
    bool _drewOnce = false;
    bool _sceneStale = false;  // the last frame was black and left the off-screen picture as it was
    bool _programsTried = false, _programsReady = false;
};

}  // namespace vk
