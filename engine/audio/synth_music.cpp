// Music themes: every track walks its note list (repeating it when it is
// shorter than the theme) and plays each note on its instrument's layers.
// Notes are mixed circularly, so a note ringing over the end of the theme
// continues at its start and the theme loops without a seam.
#include <cmath>

#include "engine/audio/synth_render.h"
#include "engine/audio/synth_voice.h"

namespace engine {

SampleBuffer renderMusic(const MusicDesc& m) {
    const double rate = kAudioSampleRate;
    const long frames = std::max(1L, static_cast<long>(std::lround(m.seconds() * rate)));
    std::vector<float> mix(static_cast<size_t>(2 * frames), 0.0f);
    const double secondsPerBeat = 60.0 / m.tempo;
    std::vector<float> voice;

    for (size_t ti = 0; ti < m.tracks.size(); ++ti) {
        const MusicTrack& track = m.tracks[ti];
        const InstrumentDesc* inst = m.instrument(track.instrument);
        if (!inst) continue;  // the parser refuses unknown instruments
        // A small, seeded variation of loudness per note keeps repeated
        // phrases from sounding mechanical.
        SynthRandom human(m.seed ^ (0x51ed27u + ti * 0x9e3779b97f4a7c15ull));
        const double transpose = std::exp2(track.transpose / 12.0);
        double beat = 0.0;
        for (size_t k = 0; beat < m.lengthBeats - 1e-9; ++k) {
            const MusicNote& note = track.notes[k % track.notes.size()];
            const double velocity = 0.9 + 0.1 * human.unit();
            const double start = beat * secondsPerBeat;
            for (double freq : note.freqs) {
                for (const LayerDesc& layer : inst->layers) {
                    VoiceRequest req;
                    req.freq = freq * transpose * layer.ratio;
                    req.gate = note.beats * track.legato * secondsPerBeat;
                    req.seed = human.next();
                    renderVoice(layer, req, voice);
                    long at = static_cast<long>(std::lround((start + layer.start) * rate));
                    mixVoice(voice, mix, at, track.gain * note.gain * layer.gain * velocity,
                             track.pan + layer.pan, true);
                }
            }
            beat += note.beats;
        }
    }
    synth_detail::applyEcho(mix, m.echo, true);
    return synth_detail::finish(mix, m.peak, true);
}

}  // namespace engine
