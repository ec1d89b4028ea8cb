#pragma once
// Measurements of a rendered sound, for checking the bank without ears:
// level, length, brightness and how cleanly a loop joins its end to its start.
#include "engine/audio/sample_buffer.h"

namespace engine {

struct SoundMeasure {
    double seconds = 0.0;
    double peak = 0.0;        // largest |sample|, 0 .. 1
    double rms = 0.0;         // over the whole sound, both channels
    double loudestRms = 0.0;  // RMS of the loudest 50 ms window
    double crossings = 0.0;   // zero crossings per second (rough brightness)
    double seamStep = 0.0;    // |first - last| sample difference (loops: the join)
    double maxStep = 0.0;     // largest difference between neighbouring samples inside
    double meanStep = 0.0;    // mean of those differences
    double startLevel = 0.0;  // |first sample|
    double endLevel = 0.0;    // |last sample|
};

SoundMeasure measureSound(const SampleBuffer& buffer);

}  // namespace engine
