// The music manager on the silent backend: tracks at the music setting, surviving scene changes, switching
// with fades, the linear fade-out, and values that name no track.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PersistentMusicManager.h"
#include "core/SoundSettingVolume.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/null/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

constexpr PersistentMusic Main = PersistentMusic::Main;
constexpr PersistentMusic ResultPage = PersistentMusic::ResultPage;
constexpr PersistentMusic Room2Finished = PersistentMusic::Room2Finished;

class PersistentMusicManagerTest : public EngineTest {
protected:
    PersistentMusicManagerTest() {
        // The volume setting has to exist before MakeManager runs, because that hands it to the
        // manager.
        musicVolume = &engine.Assets().Add(std::make_unique<SoundSettingVolume>(), "data/sound/MusicVolume");
        manager = MakeManager();
    }

    // The music object as every scene holds it: the manager and one child source per track.
    PersistentMusicManager* MakeManager() {
        GameObject* go = GameObject::Create("Music");
        // The object stays inactive while its sources and setting are attached, so the manager
        // finds them all in place when it becomes active.
        go->SetActive(false);
        auto* m = go->AddComponent<PersistentMusicManager>();
        for (auto [track, name] : {std::pair{Main, "music_main"}, std::pair{ResultPage, "music_result_page"},
                                   std::pair{Room2Finished, "music_room_finished"}}) {
            // A second music object finds the clips registered by the first and shares them; only
            // the first call creates them.
            auto* clip = engine.Assets().Find(std::string("sounds/") + name);
            if (!clip)
                clip = &engine.Assets().Add(AudioClip::Create(name, 10 * 22050, 22050),
                                            std::string("sounds/") + name);
            auto* source = GameObject::Create(name, &go->transform())->AddComponent<AudioSource>();
            source->SetClip(static_cast<AudioClip*>(clip));
            source->SetLoop(true);
            source->SetPlayOnAwake(false);
            m->SetSource(track, source);
        }
        m->SetMusicSettingVolume(musicVolume);
        go->SetActive(true);
        return m;
    }
    // InitAudioClip writes its result into the reference and leaves it alone for an unknown track,
    // so the pointer starts as null.
    AudioSource* SourceOf(PersistentMusic track) const {
        AudioSource* source = nullptr;
        manager->InitAudioClip(track, source);
        return source;
    }
    // The cast is on a reference, so running with another backend throws std::bad_cast instead of
    // giving a null pointer.
    NullAudioBackend& Backend() { return dynamic_cast<NullAudioBackend&>(AudioSystem::Backend()); }

    SoundSettingVolume* musicVolume = nullptr;
    PersistentMusicManager* manager = nullptr;
};

TEST_F(PersistentMusicManagerTest, PlayAfterADelayAtTheMusicSettingTimesMultiplier) {
    musicVolume->SetValue(0.5f);
    manager->Multiplier = 0.8f;
    manager->Play(Main, 0.5f);
    // The setting of 0.5 times the multiplier of 0.8 gives 0.4, already set while the start is
    // still pending.
    EXPECT_FLOAT_EQ(SourceOf(Main)->volume(), 0.4f);
    EXPECT_TRUE(manager->IsPlaying(Main));  // counts from the call, as a delayed start does
    // At 0.4 seconds the delay of 0.5 is still running; the next 0.2 seconds carry it past the
    // start.
    engine.RunGameSeconds(0.4);
    EXPECT_EQ(Backend().FindByClip("music_main"), nullptr);
    engine.RunGameSeconds(0.2);
    EXPECT_NE(Backend().FindByClip("music_main"), nullptr);
    EXPECT_FALSE(manager->IsPlaying(ResultPage));

    manager->Pause(Main);
    EXPECT_FALSE(manager->IsPlaying(Main));
    manager->Stop(Main);
    // The backend is asked after one more step, not straight after the stop.
    engine.Step();
    EXPECT_EQ(Backend().FindByClip("music_main"), nullptr);
}

TEST_F(PersistentMusicManagerTest, SettingChangeSetsEveryTrack) {
    manager->Multiplier = 0.5f;
    manager->Play(Main, 0);
    musicVolume->SetValue(0.6f);
    // The result is 0.6 times 0.5 for the two tracks that are not playing as well, so they have
    // the right volume whenever they start.
    for (auto track : {Main, ResultPage, Room2Finished}) EXPECT_FLOAT_EQ(SourceOf(track)->volume(), 0.3f);
}

TEST_F(PersistentMusicManagerTest, MusicGoesOnAcrossASceneChangeAndTheNewSceneCopyGoesAway) {
    manager->Play(Main, 0);
    engine.RunGameSeconds(1);
    // The position is noted so that the check after the scene change can tell music that went on
    // from music that began again.
    double at = SourceOf(Main)->time();

    engine.Scenes().CreateAndActivate("booth");
    // The Ref turns false once its object is destroyed, so it can be tested afterwards where a raw
    // pointer would dangle.
    Ref<PersistentMusicManager> copy(MakeManager());
    engine.RunFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(PersistentMusicManager::GetInstance(), manager);
    EXPECT_TRUE(manager->IsPlaying(Main));
    EXPECT_GT(SourceOf(Main)->time(), at);
    // A single start in all means that the track was not restarted and that the copy played
    // nothing.
    EXPECT_EQ(Backend().startCount(), 1);

    // The manager still answers its volume setting after the change.
    musicVolume->SetValue(0.25f);
    EXPECT_FLOAT_EQ(SourceOf(Main)->volume(), 0.25f);
}

// The first check falls inside the short wait before a fade, the second about halfway through both
// fades, and the third, at 2.2 seconds, after wait and fade are over.
TEST_F(PersistentMusicManagerTest, SwitchingTracksWithFades) {
    manager->Play(Main, 0);
    manager->FadeOut(Main, 2);
    manager->FadeIn(ResultPage, 2);
    engine.RunGameSeconds(0.05);
    EXPECT_FLOAT_EQ(SourceOf(Main)->volume(), 1.f);  // both wait before they begin
    EXPECT_FALSE(manager->IsPlaying(ResultPage));
    engine.RunGameSeconds(1.05);
    EXPECT_TRUE(manager->IsPlaying(Main));
    EXPECT_TRUE(manager->IsPlaying(ResultPage));
    EXPECT_LT(SourceOf(Main)->volume(), 1.f);
    EXPECT_GT(SourceOf(ResultPage)->volume(), 0.f);
    engine.RunGameSeconds(1.1);
    EXPECT_FALSE(manager->IsPlaying(Main));
    // Once faded out, the track is stopped and its volume goes back to the setting; otherwise the
    // next Play would be silent.
    EXPECT_FLOAT_EQ(SourceOf(Main)->volume(), 1.f);
    EXPECT_TRUE(manager->IsPlaying(ResultPage));
    EXPECT_FLOAT_EQ(SourceOf(ResultPage)->volume(), 1.f);
}

TEST_F(PersistentMusicManagerTest, FadeOutIsLinearFromTheCurrentVolume) {
    musicVolume->SetValue(0.6f);
    manager->Play(Main, 0);
    manager->FadeOut(Main, 3);
    // This covers the wait before the fade plus one frame, so the whole seconds below count from
    // the start of the fade.
    engine.RunGameSeconds(0.1 + 1.0 / 60);
    EXPECT_NEAR(SourceOf(Main)->volume(), 0.6f, 0.01f);
    engine.RunGameSeconds(1);
    // Falling from 0.6 to 0 in 3 seconds takes off 0.2 a second, which gives 0.4 here and 0.2 a
    // second later.
    EXPECT_NEAR(SourceOf(Main)->volume(), 0.4f, 0.01f);
    engine.RunGameSeconds(1);
    EXPECT_NEAR(SourceOf(Main)->volume(), 0.2f, 0.01f);
    EXPECT_TRUE(manager->IsPlaying(Main));
    // The extra 0.05 seconds make sure that the last frame of the fade has passed before the stop
    // is checked.
    engine.RunGameSeconds(1.05);
    EXPECT_FALSE(manager->IsPlaying(Main));
    EXPECT_FLOAT_EQ(SourceOf(Main)->volume(), 0.6f);
}

TEST_F(PersistentMusicManagerTest, FadingOutASilentTrackDoesNotStartIt) {
    manager->FadeOut(ResultPage, 1);
    // Each frame is checked, because a track started and stopped again within the fade would look
    // right at the end.
    for (int frame = 0; frame < 90; ++frame) {
        engine.Step();
        ASSERT_FALSE(manager->IsPlaying(ResultPage)) << "frame " << frame;
    }
    EXPECT_EQ(Backend().startCount(), 0);
}

// Both fades are asked for before any frame runs, and the later request must win. If the fade-out
// still ran to its end, it would stop the track that the fade-in had started.
TEST_F(PersistentMusicManagerTest, FadeInRightAfterFadeOutEndsPlaying) {
    manager->Play(ResultPage, 0);
    manager->FadeOut(ResultPage, 1);
    manager->FadeIn(ResultPage, 1);
    engine.RunGameSeconds(2);
    EXPECT_TRUE(manager->IsPlaying(ResultPage));
    EXPECT_FLOAT_EQ(SourceOf(ResultPage)->volume(), 1.f);
}

TEST_F(PersistentMusicManagerTest, ValueThatNamesNoTrackDoesNothing) {
    const auto unknown = static_cast<PersistentMusic>(7);
    manager->Play(unknown, 0);
    manager->FadeIn(unknown, 1);
    manager->FadeOut(unknown, 1);
    manager->Stop(unknown);
    EXPECT_FALSE(manager->IsPlaying(unknown));
    // The pointer is filled with a real source first, so the check below shows that an unknown
    // track leaves it untouched and does not set it to null.
    AudioSource* source = SourceOf(Main);
    manager->InitAudioClip(unknown, source);
    EXPECT_EQ(source, SourceOf(Main));
    // The run outlasts the one-second fades, so a start that came late would still be counted.
    engine.RunGameSeconds(1.5);
    EXPECT_EQ(Backend().startCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no such track"));
}

}  // namespace
}  // namespace vk::test
