// One second of the home music mixed as the audio device asks for it (2048-frame blocks):
// streamed from its Ogg file, decoded while it plays, beside the whole track decoded up front
// and only mixed (the baseline). CPU time per iteration over one second is the share of a core
// that playing music takes; C++ allocations per second of music are counted too.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_decoders.h"

namespace {

constexpr int kBlock = 2048;

std::vector<std::uint8_t> HomeMusic() {
    std::ifstream in(std::string(PLAYPACKS_CONTENT_DIR) + "/music/music_home.ogg",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void MixOneSecondEach(benchmark::State& state, const engine::ClipPtr& clip) {
    if (!clip) return state.SkipWithError("no music");
    engine::AudioMixer mixer;
    engine::AudioSource source = mixer.CreateSource();
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    std::vector<float> block(2 * kBlock);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench::allocations.load();
        for (int done = 0; done < engine::kMixRate; done += kBlock) {
            mixer.Mix(block.data(), kBlock);
            benchmark::DoNotOptimize(block.data());
        }
        allocations += bench::allocations.load() - before;
    }
    state.counters["allocations_per_second_of_music"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_MusicStreamed(benchmark::State& state) {
    auto clip = engine::OpenOggStream("music_home", HomeMusic());
    MixOneSecondEach(state, clip ? *clip : nullptr);
}
BENCHMARK(BM_MusicStreamed)->Unit(benchmark::kMillisecond);

void BM_MusicDecodedWhole(benchmark::State& state) {
    auto clip = engine::DecodeOgg("music_home", HomeMusic());
    MixOneSecondEach(state, clip ? *clip : nullptr);
}
BENCHMARK(BM_MusicDecodedWhole)->Unit(benchmark::kMillisecond);

}  // namespace
