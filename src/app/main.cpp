// The program: parses the options, picks the front end (a window, or headless), runs the engine.

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "backend_sdl/GlRenderer.h"
#include "backend_sdl/SdlAudio.h"
#include "backend_sdl/SdlInput.h"
#include "backend_sdl/SdlWindow.h"
#include "core/GameConfig.h"
#include "core/LocalizedTextPrinter.h"
#include "engine/Engine.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/assets/SceneRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Time.h"
#include "online/FW_CommonConst.h"
#include "shell/Autoplay.h"
#include "shell/ChoiceScript.h"
#include "testscenes/RenderTestScene.h"
#include "testscenes/UiTestScene.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    double seconds = -1;
    long long seed = -1;
    std::string dataDir;
    std::string testScene;  // empty: none
    std::string scene;      // a scene file, or the name of a scene under resources/scenes; empty: FirstScene
    std::string capture;

    std::string printText;
    std::string language = "English";

    bool offerPersian = false;       // the language choices offer Persian outside its own build
    bool interrogationRoom = false;  // the interrogation room follows every booth day of this run

    std::string webService;  // the web service's base address for this run; empty: the setting holds

    int autoplayDays = 0;        // casual days the automatic player plays; 0: the player plays
    std::string autoplayScript;  // a choice script the automatic player plays a story by
    double stallSeconds = 300;   // an autoplay run fails after this long without a step forward
};

bool DisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Varkona: a frontier checkpoint booth"};
    Options opt;
    app.add_flag("--headless", opt.headless, "Run without a window, stepping fixed frames");
    app.add_option("--frames", opt.frames, "Stop after this many frames");
    app.add_option("--seconds", opt.seconds, "Stop after this many seconds of game time");
    app.add_option("--seed", opt.seed, "Seed of the random sources");
    app.add_option("--data-dir", opt.dataDir, "Folder for saves and preferences");
    auto* testScene = app.add_option("--test-scene", opt.testScene,
                                     "Open a built-in test scene: render (the default) or ui")
                          ->expected(0, 1)
                          ->check(CLI::IsMember({"render", "ui"}));
    app.add_option(
           "--scene", opt.scene,
           "Open this scene instead of the first one: a scene JSON file, or a name from resources/scenes")
        ->excludes(testScene);
    app.add_option("--capture", opt.capture, "Write a PNG of the last drawn frame here before quitting");

    auto* printText =
        app.add_option("--print-text", opt.printText, "Print the general text of this key and quit");
    app.add_option("--language", opt.language, "Language of --print-text (English, Arabic, ..., PerFa)");
    app.add_flag("--offer-persian", opt.offerPersian,
                 "Offer Persian in the language popup and the settings' language list (otherwise only the "
                 "Persian-market build offers it)");
    app.add_flag("--interrogation-room", opt.interrogationRoom,
                 "Let the interrogation room follow every booth day of this run (the shipped configuration "
                 "leaves it off); nothing of the switch is saved");
    app.add_option("--web-service", opt.webService,
                   "Base address of the web service for this run (https; plain http only to this machine). "
                   "Without it the setting webservice/base_url holds, empty by default: nothing connects");
    app.add_option("--autoplay-days", opt.autoplayDays,
                   "Test mode with the automatic player: play this many casual days from the menu through "
                   "sleep, print a summary and exit non-zero on a stall or a logged error")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--autoplay-script", opt.autoplayScript,
                   "Test mode with the automatic player: play one story from the menu by this choice script "
                   "(tests/stories/<Story>/*.json), print the ending reached and exit 0 only on the one it "
                   "expects, with no error logged and no stall; 2 when the script itself is at fault")
        ->excludes("--autoplay-days");
    app.add_option("--stall-seconds", opt.stallSeconds,
                   "Seconds (of frames) an autoplay run may go without a step forward before it fails")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    if (testScene->count() > 0 && opt.testScene.empty()) opt.testScene = "render";
    // Texts and data come through each engine's asset database, which finds the resources itself.
    vk::SpriteLibrary::SetRoot(vk::ResourceIndex::DefaultRoot().string());

    if (printText->count() > 0 && opt.printText.empty()) {
        vk::Log::Error("--print-text needs a key; an empty one names no text");
        return 2;
    }
    if (!opt.printText.empty()) {
        vk::EngineConfig config;
        config.dataDir = opt.dataDir;
        vk::Engine engine(config);
        // No Quit: printing saves nothing.
        return vk::LocalizedTextPrinter::Print(opt.printText, opt.language, std::cout);
    }

    // A script at fault stops the run before anything starts.
    std::optional<vk::ChoiceScript> script;
    if (!opt.autoplayScript.empty()) {
        std::string error;
        script = vk::ChoiceScript::Load(opt.autoplayScript, error);
        if (!script) {
            std::cerr << "autoplay-script: " << error << "\n";
            return 2;
        }
        if (const std::vector<std::string> unplayed = script->UnplayedSteps(); !unplayed.empty()) {
            for (const std::string& step : unplayed)
                std::cerr << "autoplay-script: " << opt.autoplayScript << ": " << step
                          << ": not played by the automatic player yet\n";
            return 2;
        }
        if (script->seed && opt.seed < 0) opt.seed = static_cast<long long>(*script->seed);
    }

    std::unique_ptr<vk::SdlWindow> window;
    if (!opt.headless) {
        std::string reason;
        if (!DisplayPresent())
            reason = "no display found";
        else
            window = vk::SdlWindow::Open("Varkona", 1280, 720, reason);
        if (!window) {
            vk::Log::Info("No window can be opened ({}); running headless", reason);
            opt.headless = true;
        }
    }
    if (opt.headless && opt.frames < 0 && opt.seconds < 0 && opt.autoplayDays == 0 && !script) {
        vk::Log::Info("Headless without --frames or --seconds: running 600 frames");
        opt.frames = 600;
    }

    vk::EngineConfig config;
    config.headless = opt.headless;
    config.dataDir = opt.dataDir;
    if (opt.seed >= 0) {
        config.seeded = true;
        config.seed = static_cast<std::uint64_t>(opt.seed);
    }
    vk::Engine engine(config);
    // After the engine's start, whose reset clears the run's address.
    if (!opt.webService.empty()) vk::FW_CommonConst::SetRunBaseUrl(opt.webService);
    if (opt.offerPersian)
        if (vk::GameConfig* game = vk::GameConfig::GetInstance()) game->SetOffersPersian(true);
    if (opt.interrogationRoom)
        if (vk::GameConfig* game = vk::GameConfig::GetInstance())
            game->InterrogationRoomIsComingAfterDays = true;
    vk::Autoplay* autoplay = nullptr;
    if (opt.autoplayDays > 0 || script) {
        // The run's switches, never saved: test mode with the automatic player at the booth.
        if (vk::GameConfig* game = vk::GameConfig::GetInstance()) {
            game->IsTestMode = true;
            game->SetIsBot(true);
        }
        autoplay = script ? vk::Autoplay::BeginScript(std::move(*script), opt.stallSeconds)
                          : vk::Autoplay::Begin(opt.autoplayDays, opt.stallSeconds);
    }
    // The game starts in its first scene (or the one asked for by name); it is built in the first frame's
    // scene-activation pass and would replace a test scene. A scene file or a test scene is built below, once
    // the input system exists.
    std::error_code ec;
    bool sceneFile = !opt.scene.empty() && std::filesystem::is_regular_file(opt.scene, ec);
    if (!sceneFile && opt.testScene.empty())
        engine.Scenes().LoadSceneAsync(opt.scene.empty() ? "FirstScene" : opt.scene);

    std::unique_ptr<vk::GlRenderer> gl;
    if (window) {
        gl = vk::GlRenderer::Create(*window);
        if (!gl) vk::Log::Error("The OpenGL renderer cannot start; the window stays empty");
    }
    vk::RenderSystem render(engine, gl.get());
    // A headless run shows nothing and, without a capture, draws nothing either: the atlases keep no pixels.
    if (!window && opt.capture.empty()) {
        render.SetBuildsWithoutBackend(false);
        vk::SpriteAtlas::SetKeepsPixels(false);
    }
    // Windowed runs read the real mouse, keyboard and touch, and play sound; headless runs use the null
    // sources.
    vk::SdlInput sdlInput;
    std::unique_ptr<vk::InputSystem> input;
    vk::ScriptedInput noDevice;
    if (window) {
        sdlInput.SetPointMapper([&window](float x, float y) {
            vk::Vector2 p;
            window->WindowToGamePoint(x, y, p.x, p.y);
            return p;
        });
        input = std::make_unique<vk::InputSystem>(engine, sdlInput);
        vk::AudioSystem::SetBackend(vk::SdlAudio::Create());
    } else if (autoplay) {
        // The automatic player's pointer is the only input of a headless run.
        input = std::make_unique<vk::InputSystem>(engine, noDevice);
    }
    // After the input system, so the UI's event pass follows it in the input phase.
    if (opt.testScene == "render") vk::BuildRenderTestScene();
    if (opt.testScene == "ui") vk::BuildUiTestScene();
    if (sceneFile && !vk::SceneRegistry::BuildFile(opt.scene).empty())
        vk::Log::Warning("The scene '{}' was built with errors (above)", opt.scene);

    std::int64_t frames = 0;
    vk::FramePacer pacer = vk::FramePacer::System();  // the window's frames; headless keeps its fixed step
    for (;;) {
        if (engine.IsQuitting()) break;  // the game asked to end (the back key's quit question)
        if (autoplay && autoplay->Finished()) break;
        if (opt.frames >= 0 && frames >= opt.frames) break;
        if (opt.seconds >= 0 && vk::Time::GameTime() >= opt.seconds) break;
        if (window) {
            if (!window->PumpEvents([&sdlInput](const SDL_Event& e) { sdlInput.HandleEvent(e); })) break;
            engine.Step(window->FrameDelta());
            window->Present();
            pacer.EndFrame(vk::QualitySettings::TargetFrameRate());
        } else {
            engine.Step();
        }
        ++frames;
    }
    if (!opt.capture.empty() && render.CaptureScreenshot(opt.capture))
        vk::Log::Info("Captured the screen to {}", opt.capture);
    if (!engine.IsQuitting()) engine.Quit();
    vk::Log::Info("Ran {} frames, {:.2f} s of game time", frames, vk::Time::GameTime());
    if (autoplay) {
        autoplay->WriteSummary(std::cout);
        return autoplay->ExitCode();
    }
    return 0;
}
