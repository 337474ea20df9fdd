// Audio on the silent backend: clips end after their length in frames, pauses hold time, delayed starts,
// loops, and the master volume reaching what would be heard.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/null/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Each test gets a new fixture, so clips, speaker and backend voices don't carry over. The source
// starts with the one-second clip set and nothing playing; tests that need the short clip set it
// themselves.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // 1 s and 0.5 s at 22050 Hz: 60 and 30 frames of 1/60 s.
        second = &engine.Assets().Add(AudioClip::Create("tick", 22050, 22050), "sounds/tick");
        half = &engine.Assets().Add(AudioClip::Create("click", 11025, 22050), "sounds/click");
        GameObject* go = GameObject::Create("speaker");
        source = go->AddComponent<AudioSource>();
        source->SetClip(second);
    }
    // The cast is to a reference, so a run on some other backend throws std::bad_cast here instead
    // of handing back a null to dereference.
    NullAudioBackend& Backend() { return dynamic_cast<NullAudioBackend&>(AudioSystem::Backend()); }

    // Plain pointers to objects the engine side holds; the fixture frees none of them.
    AudioClip* second = nullptr;
    AudioClip* half = nullptr;
    AudioSource* source = nullptr;
};

// Both sides of the boundary are checked: after 59 frames the time is 59/60 s and the voice lives,
// and the 60th frame ends it. An ended source reads time 0, not the clip's length, and its voice
// is gone from the backend.
TEST_F(AudioTest, ClipEndsAfterItsLengthInFrames) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(Backend().FindByClip("tick"), nullptr);
    engine.RunFrames(59);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 59.0 / 60.0, 1e-4);
    engine.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(Backend().FindByClip("tick"), nullptr);
}

// The clip needs 60 frames, so the limit of 61 leaves one to spare. If sounds followed the scaled
// time, the source would still be playing at the limit.
TEST_F(AudioTest, SoundsGoOnWhileGameTimeIsStopped) {
    Time::SetTimeScale(0);
    source->Play();
    EXPECT_TRUE(engine.RunUntil([&] { return !source->isPlaying(); }, 61));
}

// Only unpaused frames count towards the end: 30 before the pause, then 29 and 1 after it, make
// the clip's 60. The 100 frames in between add nothing.
TEST_F(AudioTest, PauseHoldsTheTimeAndUnpauseGoesOn) {
    source->Play();
    engine.RunFrames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // A paused voice stays in the backend with its flag set, unlike a stopped or ended one, which
    // is removed.
    EXPECT_TRUE(Backend().FindByClip("tick")->paused);
    double at = source->time();
    engine.RunFrames(100);
    EXPECT_EQ(source->time(), at);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(Backend().FindByClip("tick")->paused);
    engine.RunFrames(29);
    EXPECT_TRUE(source->isPlaying());
    engine.Step();
    EXPECT_FALSE(source->isPlaying());
}

// A delay of 0.5 s is 30 frames. The source reports playing from the call on, but the backend gets
// no voice until the 30th frame.
TEST_F(AudioTest, PlayDelayedStartsAfterTheDelayAndCountsAsPlayingMeanwhile) {
    source->SetClip(half);
    source->PlayDelayed(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Backend().voices().size(), 0u);
    engine.RunFrames(29);
    EXPECT_EQ(Backend().voices().size(), 0u);
    engine.Step();
    ASSERT_NE(Backend().FindByClip("click"), nullptr);
    // The frame that starts the voice doesn't use up any of the clip, so the half-second clip
    // still needs 30 full frames after it.
    EXPECT_NEAR(source->time(), 0, 1e-4);
    engine.RunFrames(30);
    EXPECT_FALSE(source->isPlaying());
}

// 90 frames are 1.5 s, which wraps to 0.5 s in a one-second clip. The start count stays at 1
// because a wrap goes on with the same voice rather than starting another.
TEST_F(AudioTest, LoopingClipWrapsAndStopEndsIt) {
    source->SetLoop(true);
    source->Play();
    engine.RunFrames(90);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    EXPECT_EQ(Backend().startCount(), 1);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Backend().voices().empty());
}

// By the end 40 + 59 = 99 frames have passed since the first call, well over the clip's 60, so the
// source can only still be playing if the second call began anew. The voice count of 1 shows that
// the old voice was replaced, not layered under the new one.
TEST_F(AudioTest, PlayAgainRestartsFromTheBeginning) {
    source->Play();
    engine.RunFrames(40);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(Backend().voices().size(), 1u);
    engine.RunFrames(59);
    EXPECT_TRUE(source->isPlaying());
}

// What the backend holds is the product of both volumes: 0.8 * 0.5 = 0.4, then 0.2 * 0.5 = 0.1.
// Each change is read after a frame has run. A master volume above 1 is held to 1.
TEST_F(AudioTest, MasterVolumeScalesEveryVoice) {
    source->SetVolume(0.8f);
    source->Play();
    EXPECT_FLOAT_EQ(Backend().FindByClip("tick")->volume, 0.8f);
    AudioListener::SetVolume(0.5f);
    engine.Step();
    EXPECT_FLOAT_EQ(Backend().FindByClip("tick")->volume, 0.4f);
    source->SetVolume(0.2f);
    engine.Step();
    EXPECT_FLOAT_EQ(Backend().FindByClip("tick")->volume, 0.1f);
    AudioListener::SetVolume(3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
}

// No frame runs in this test: disabling, enabling and destroying act on the voices within the call
// itself.
TEST_F(AudioTest, DisablingTheSourceStopsItAndEnablingPlaysOnAwake) {
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Backend().voices().empty());
    source->gameObject().SetActive(true);  // play-on-awake is on by default
    EXPECT_TRUE(source->isPlaying());
    source->SetPlayOnAwake(false);
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    // The source goes with its object, so after this line only the backend may be asked; the
    // fixture's pointer no longer leads anywhere.
    Object::DestroyImmediate(&source->gameObject());
    EXPECT_TRUE(Backend().voices().empty());
}

// The call hands back no source, so the voice is followed through the backend by its clip name:
// present for 29 frames and gone with the 30th.
TEST_F(AudioTest, OneShotAtAPointPlaysToItsEnd) {
    AudioSource::PlayClipAtPoint(*half, {3, 4, 0}, 0.6f);
    ASSERT_NE(Backend().FindByClip("click"), nullptr);
    EXPECT_FLOAT_EQ(Backend().FindByClip("click")->volume, 0.6f);
    engine.RunFrames(29);
    EXPECT_NE(Backend().FindByClip("click"), nullptr);
    engine.Step();
    EXPECT_EQ(Backend().FindByClip("click"), nullptr);
}

TEST_F(AudioTest, SourceWithoutAClipPlaysNothing) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Backend().voices().empty());
}

}  // namespace
}  // namespace vk::test
