#pragma once
// The sound clips, synthesised: PCM, mono, 8-bit unsigned WAV.
#include <QByteArray>
#include <QString>
#include <vector>

namespace pomble {

namespace gen {

// Samples in [-1, 1] to a complete WAV file.
QByteArray wav8(const std::vector<double> &samples, int rate);

std::vector<double> clickClip(int rate, double seconds);
std::vector<double> vanishClip(int rate, double seconds);
std::vector<double> applauseClip(int rate, double seconds);

bool writeClips(const QString &outDir);

} // namespace gen

} // namespace pomble
