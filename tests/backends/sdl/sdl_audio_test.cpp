// Sound through SDL2_mixer on SDL's dummy output: every clip is made, one-shots of a source
// overlap, a loop replaces the source's previous loop, Stop ends only that source's sounds;
// held channels fall silent and go on when let go.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game_assets.hpp"
#include "assets/catalogue.hpp"
#include "backends/sdl/sdl_audio.hpp"

namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = std::make_unique<backends::sdl::SdlAudio>(app::GameCatalogue());
        ASSERT_TRUE(audio_->IsOpen()) << audio_->Error();
        // The dummy output plays in real time: a clip made while others play would let the
        // short ones end before the counts are read.
        audio_->WaitForClips();
    }
    std::unique_ptr<backends::sdl::SdlAudio> audio_;
};

TEST_F(SdlAudioTest, OneShotsOverlapAndLoopsReplaceEachOther) {
    audio_->Play(1, "Splat", 1.0f, false);
    audio_->Play(1, "Splat", 1.0f, false);
    audio_->Play(2, "Explosion", 0.5f, false);
    EXPECT_EQ(audio_->PlayingChannels(), 3) << "two splats and an explosion at once";
    audio_->Play(3, "MenuMusic", 0.4f, true);
    audio_->Play(3, "ArenaMusic", 0.4f, true);
    EXPECT_EQ(audio_->PlayingChannels(), 4) << "the second loop replaced the first";
    audio_->Stop(1);
    EXPECT_EQ(audio_->PlayingChannels(), 2) << "only source 1's sounds stopped";
    audio_->Stop(3);
    audio_->Stop(2);
    EXPECT_EQ(audio_->PlayingChannels(), 0);
}

TEST_F(SdlAudioTest, UnknownClipsPlayNothingAndManySoundsGetChannels) {
    audio_->Play(1, "splat", 1.0f, false);
    audio_->Play(1, "", 1.0f, false);
    EXPECT_EQ(audio_->PlayingChannels(), 0);
    for (int i = 0; i < 40; ++i) {
        audio_->Play(1, "Wind", 1.0f, false);
    }
    EXPECT_EQ(audio_->PlayingChannels(), 40) << "more channels are made when all are busy";
    audio_->SetVolume(1, 0.0f);
    EXPECT_EQ(audio_->PlayingChannels(), 40) << "a volume change does not stop anything";
}

TEST_F(SdlAudioTest, HeldChannelsFallSilentAndGoOnWhenLetGo) {
    audio_->Play(1, "MenuMusic", 0.4f, true);
    audio_->Play(2, "Splat", 1.0f, false);
    EXPECT_EQ(audio_->SoundingChannels(), 2);
    audio_->SetHeld(true);
    EXPECT_EQ(audio_->SoundingChannels(), 0) << "nothing sounds while held";
    EXPECT_EQ(audio_->PlayingChannels(), 2) << "held, not stopped";
    audio_->Play(3, "Explosion", 1.0f, false);
    audio_->SetHeld(false);
    EXPECT_EQ(audio_->SoundingChannels(), 3) << "both go on, and so does the one started since";
}

}  // namespace
