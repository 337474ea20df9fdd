// Sound objects on the silent backend: volumes from the data and the setting, following the setting while
// playing, random clips from the seeded source, fades under fixed steps, and objects without an audio source.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/SoundData.h"
#include "core/SoundObject.h"
#include "core/SoundSettingVolume.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/null/NullAudioBackend.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Plays sound objects on the null audio backend, which records voices and starts without making a
// sound. The fixture builds the chain the tests rely on: a volume setting, clips, and sound data
// that joins them with a multiplier. A test makes a sound object from such data, calls it, and
// compares the source at once or the backend after a step. Fades need game time to pass, so those
// tests advance the clock to chosen points inside and after the initial wait of a tenth of a
// second.
class SoundObjectTest : public EngineTest {
protected:
    SoundObjectTest() {
        effects =
            &engine.Assets().Add(std::make_unique<SoundSettingVolume>(), "data/sound/SoundEffectVolume");
        for (const char* name : {"a", "b", "c"})
            // 4 s each: long enough that no fade below outlives its clip.
            clips.push_back(&engine.Assets().Add(AudioClip::Create(name, 4 * 22050, 22050),
                                                 std::string("sounds/") + name));
        // Comes last because it needs the setting and the clips made above.
        data = MakeData({clips[0]}, /*loop=*/true, 0.8f);
    }

    // Builds sound data tied to the effects setting and hands its ownership to the asset database.
    // The counter in the path gives each call a path of its own, so a test can hold several data
    // assets side by side.
    SoundData* MakeData(std::vector<AudioClip*> list, bool loop, float multiplier) {
        auto d = std::make_unique<SoundData>();
        for (auto* c : list) d->SoundClipList.emplace_back(c);
        d->SoundSettingVolume = effects;
        d->IsLoop = loop;
        d->Multiplier = multiplier;
        return &engine.Assets().Add(std::move(d), "data/sound/test" + std::to_string(++made));
    }

    // The sound object wakes with its data set; the source plays on wake only when asked.
    SoundObject* MakeSound(SoundData* soundData, bool withSource = true, bool playOnAwake = false) {
        GameObject* go = GameObject::Create("sound");
        // Components added to an inactive object do not wake yet. Switching it on at the end wakes
        // the sound object with its source and data already there.
        go->SetActive(false);
        if (withSource) go->AddComponent<AudioSource>()->SetPlayOnAwake(playOnAwake);
        auto* sound = go->AddComponent<SoundObject>();
        sound->SetSoundData(soundData);
        go->SetActive(true);
        return sound;
    }
    static AudioSource* SourceOf(SoundObject* s) { return s->gameObject().GetComponent<AudioSource>(); }
    // The cast to a reference throws if another backend is in use, so a wrong setup fails here and
    // not in some later check.
    NullAudioBackend& Backend() { return dynamic_cast<NullAudioBackend&>(AudioSystem::Backend()); }

    SoundSettingVolume* effects = nullptr;
    std::vector<AudioClip*> clips;
    SoundData* data = nullptr;
    int made = 0;
};

TEST_F(SoundObjectTest, PlaysAtMultiplierTimesSettingAndFollowsTheSettingAtOnce) {
    effects->SetValue(1);
    SoundObject* sound = MakeSound(data);
    sound->Play();
    AudioSource* source = SourceOf(sound);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);

    effects->SetValue(0.5f);
    // No step is run in between: the change reaches the source inside SetValue, as 0.8 * 0.5 =
    // 0.4. The backend's voice is compared only after a step.
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    engine.Step();
    ASSERT_NE(Backend().FindByClip("a"), nullptr);
    EXPECT_FLOAT_EQ(Backend().FindByClip("a")->volume, 0.4f);
    // Still one start, so the volume changed on the running voice without restarting it.
    EXPECT_EQ(Backend().startCount(), 1);

    // A disabled sound no longer follows.
    sound->SetEnabled(false);
    effects->SetValue(1);
    // Following the setting would have brought the volume back to 0.8.
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
}

TEST_F(SoundObjectTest, ReplacedDataIsFollowedInPlaceOfTheOld) {
    auto& music = engine.Assets().Add(std::make_unique<SoundSettingVolume>(), "data/sound/MusicVolume");
    SoundData* other = MakeData({clips[1]}, true, 0.5f);
    other->SoundSettingVolume = &music;
    SoundObject* sound = MakeSound(data);
    sound->SetSoundData(other);
    sound->Play();
    // If the old data still counted, this would pull the volume down to 0.5 * 0.2 = 0.1.
    effects->SetValue(0.2f);
    EXPECT_FLOAT_EQ(SourceOf(sound)->volume(), 0.5f);
    music.SetValue(0.4f);
    // The new data's own setting counts now: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(SourceOf(sound)->volume(), 0.2f);
}

TEST_F(SoundObjectTest, SettingValueIsStoredUnclampedAndAnnouncedInOrderWithItsSender) {
    std::vector<std::string> calls;
    Connection first = effects->OnValueChanged.Connect([&](Object* sender, const EventArgs&) {
        EXPECT_EQ(sender, effects);
        calls.push_back("first");
    });
    Connection second =
        effects->OnValueChanged.Connect([&](Object*, const EventArgs&) { calls.push_back("second"); });
    effects->SetValue(1.5f);
    // A value above 1 comes back as it was given, so a reader cannot count on a range of 0 to 1.
    EXPECT_FLOAT_EQ(effects->Value(), 1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SoundObjectTest, EachPlayDrawsAClipFromTheSeededSource) {
    SoundObject* sound = MakeSound(MakeData(clips, false, 1));
    Random::InitState(99);
    std::vector<int> expected;
    // The expected indexes come from the same seed with one Range(0, 3) per play, the upper bound
    // excluded. Play must therefore draw exactly once: one more or one fewer would shift the rest
    // of the sequence.
    for (int i = 0; i < 30; ++i) expected.push_back(Random::Range(0, 3));
    Random::InitState(99);
    std::vector<int> drawn;
    for (int i = 0; i < 30; ++i) {
        sound->Play();
        AudioClip* clip = SourceOf(sound)->clip();
        // A clip from outside the list would give index 3, which matches no expected value.
        drawn.push_back(static_cast<int>(std::find(clips.begin(), clips.end(), clip) - clips.begin()));
    }
    EXPECT_EQ(drawn, expected);
    // Every clip comes up, none outside the list.
    for (int index : {0, 1, 2}) EXPECT_NE(std::find(drawn.begin(), drawn.end(), index), drawn.end()) << index;
}

TEST_F(SoundObjectTest, DataWithoutClipsPlaysNothing) {
    SoundObject* sound = MakeSound(MakeData({}, false, 1));
    sound->Play();
    sound->FadeIn(0.5f);
    // Longer than the wait and the fade together (0.1 + 0.5), so a late start would be caught too.
    engine.RunGameSeconds(1);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(Backend().startCount(), 0);
}

TEST_F(SoundObjectTest, SourceSetToPlayOnWakeStartsTheSoundWhenItWakes) {
    SoundObject* sound = MakeSound(data, true, /*playOnAwake=*/true);
    // Nothing has called Play: waking alone picked the clip, set the volume and started it.
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(SourceOf(sound)->clip(), clips[0]);
    EXPECT_FLOAT_EQ(SourceOf(sound)->volume(), 0.8f);
}

TEST_F(SoundObjectTest, FadeInWaitsATenthOfASecondThenRisesFromSilenceToFullVolume) {
    SoundObject* sound = MakeSound(data);
    AudioSource* source = SourceOf(sound);
    sound->FadeIn(1);
    // 0.08 s lies inside the wait and the next 0.04 s takes the total to 0.12, just past it. The
    // sound has then begun but is still close to silent.
    engine.RunGameSeconds(0.08);
    EXPECT_FALSE(sound->IsPlaying());
    engine.RunGameSeconds(0.04);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_LT(source->volume(), 0.1f);
    // At 0.62 s about half of the one-second rise is done, so the volume must lie strictly between
    // its ends.
    engine.RunGameSeconds(0.5);
    EXPECT_GT(source->volume(), 0.1f);
    EXPECT_LT(source->volume(), 0.8f);
    // The total of 1.22 s is past the 1.1 s that wait and fade need, and the volume must end at
    // exactly 0.8, not just near it.
    engine.RunGameSeconds(0.6);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(SoundObjectTest, FadeOutKeepsThePlayingClipThenStopsAndRestoresTheVolume) {
    // With three clips to draw from, a fade that started the sound afresh could switch to another
    // one; the clip and the start count below rule that out.
    SoundObject* sound = MakeSound(MakeData(clips, true, 0.8f));
    AudioSource* source = SourceOf(sound);
    sound->Play();
    AudioClip* playing = source->clip();
    engine.RunGameSeconds(0.5);
    sound->FadeOut(1);
    engine.RunGameSeconds(0.08);
    // Still within the wait, so the fade has not touched the volume yet.
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    engine.RunGameSeconds(0.5);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(source->clip(), playing);
    // 0.5 + 0.08 + 0.5 = 1.08 s have been played in one go; a restart at the fade would leave
    // about 0.58.
    EXPECT_GT(source->time(), 1.0);  // not restarted
    EXPECT_LT(source->volume(), 0.8f);
    EXPECT_EQ(Backend().startCount(), 1);
    engine.RunGameSeconds(0.6);
    EXPECT_FALSE(sound->IsPlaying());
    // The volume goes back up once the sound has stopped, or the next Play would be silent.
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);

    sound->Play();
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(SoundObjectTest, FadingOutASilentSoundDoesNotStartIt) {
    SoundObject* sound = MakeSound(data);
    sound->FadeOut(0.5f);
    // Looks at each frame, because a sound that started briefly and stopped again would pass a
    // single check at the end.
    for (int frame = 0; frame < 90; ++frame) {
        engine.Step();
        ASSERT_FALSE(sound->IsPlaying()) << "frame " << frame;
    }
    EXPECT_EQ(Backend().startCount(), 0);
    EXPECT_FLOAT_EQ(SourceOf(sound)->volume(), 0.8f);
}

TEST_F(SoundObjectTest, FadeInRightAfterFadeOutEndsPlayingAtFullVolume) {
    SoundObject* sound = MakeSound(data);
    sound->Play();
    sound->FadeOut(0.5f);
    // No frame passes between the two calls, so the later one has to replace a fade that has not
    // begun to act. If both ran on, the fade-out would stop the sound.
    sound->FadeIn(0.5f);
    engine.RunGameSeconds(1.5);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(sound)->volume(), 0.8f);
}

TEST_F(SoundObjectTest, FadeInDuringAFadeOutStopsItWhereItIsAndStartsFromSilence) {
    SoundObject* sound = MakeSound(data);
    AudioSource* source = SourceOf(sound);
    sound->Play();
    sound->FadeOut(1);
    // Wait plus half of the fade: the volume is now clearly below 0.8 and above 0, as the two
    // asserts make sure.
    engine.RunGameSeconds(0.6);
    float reached = source->volume();
    ASSERT_LT(reached, 0.8f);
    ASSERT_GT(reached, 0.f);
    sound->FadeIn(1);
    // Falls within the new fade's own wait, where the volume should hold still.
    engine.RunGameSeconds(0.05);
    EXPECT_FLOAT_EQ(source->volume(), reached);  // the fade-out no longer moves it
    engine.RunGameSeconds(0.07);
    // 0.12 s after the call the wait is over, and the rise begins near zero and not at the volume
    // reached before.
    EXPECT_LT(source->volume(), 0.1f);
    engine.RunGameSeconds(1.2);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(SoundObjectTest, WithoutAnAudioSourcePlayIsAOneShotAndTheRestDoesNothing) {
    SoundObject* sound = MakeSound(data, /*withSource=*/false);
    sound->Play();
    ASSERT_EQ(Backend().voices().size(), 1u);
    // The data asks for looping, but a one-shot ignores that; a looping voice without a source
    // could never be stopped.
    EXPECT_FALSE(Backend().FindByClip("a")->loop);
    EXPECT_FLOAT_EQ(Backend().FindByClip("a")->volume, 0.8f);
    // The sound object reports on its own source, so a one-shot does not count as playing even
    // while its voice is heard.
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(sound->AudioIsPlaying());

    sound->Stop();
    sound->Pause();
    effects->SetValue(0.5f);
    engine.Step();
    ASSERT_NE(Backend().FindByClip("a"), nullptr);  // nobody can stop a one-shot
    EXPECT_FALSE(Backend().FindByClip("a")->paused);

    sound->FadeOut(0.5f);
    sound->FadeIn(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio source to fade out"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio source to fade in"));
    engine.RunGameSeconds(1);
    // The only start is the one from Play: the two fades warned and started nothing.
    EXPECT_EQ(Backend().startCount(), 1);
}

TEST_F(SoundObjectTest, FadeInFindsASourceAddedAfterWaking) {
    SoundObject* sound = MakeSound(data, /*withSource=*/false);
    // Added after the sound object woke, so the fade has to look for the source when it is called.
    // Play on wake is off so that the playing checked below is the fade's doing.
    sound->gameObject().AddComponent<AudioSource>()->SetPlayOnAwake(false);
    sound->FadeIn(0.5f);
    engine.RunGameSeconds(1);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(sound)->volume(), 0.8f);
}

TEST_F(SoundObjectTest, SoundWithoutDataIsAnError) {
    SoundObject* sound = MakeSound(nullptr);
    sound->Play();
    // Missing data is reported as an error, unlike data with an empty clip list, which is expected
    // to play nothing.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no sound data to play"));
    EXPECT_FALSE(sound->IsPlaying());
}

}  // namespace
}  // namespace vk::test
