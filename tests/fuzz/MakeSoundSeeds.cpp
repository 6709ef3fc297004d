// Writes seed sounds for the sound-loader fuzz targets: DIR/<target>/<seed>.
#include <filesystem>
#include <fstream>
#include <string>

#include "SoundEncoding.h"

namespace {

void Write(const std::filesystem::path& folder, const std::string& name, const audiotest::Bytes& bytes) {
    // Creates the target's folder first, since opening the stream would fail without it.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    using audiotest::Tone;
    const std::filesystem::path root = argv[1];
    const std::filesystem::path wav = root / "wav_sound";
    // The channel count is given twice, to Tone and to the encoder, and the two must agree because
    // the samples arrive as one flat run.
    Write(wav, "mono8.wav", audiotest::EncodeWav(Tone(64, 1, 0.5f), 1, 8));
    Write(wav, "stereo16.wav", audiotest::EncodeWav(Tone(64, 2, 0.5f), 2, 16));
    const std::filesystem::path ogg = root / "ogg_sound";
    // Ogg tones are far longer than the WAV ones, 2000 to 3000 against 64.
    Write(ogg, "mono.ogg", audiotest::EncodeOgg(Tone(3000, 1, 0.5f), 1));
    Write(ogg, "stereo.ogg", audiotest::EncodeOgg(Tone(3000, 2, 0.5f), 2, 22050));
    // Three channels take the loader beyond mono and stereo.
    Write(ogg, "three.ogg", audiotest::EncodeOgg(Tone(2000, 3, 0.5f), 3));
    return 0;
}
