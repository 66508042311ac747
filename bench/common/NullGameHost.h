#pragma once
// A host that lets the rules run flat out: no sound, no window, 50 frames a second.

#include "GameHost.h"

namespace pomble::bench {

class NullGameHost : public GameHost {
public:
    void setMainWindowEnabled(bool) override {}
    void KPlaySound(const std::string &) override {}
    int measuredFrameRate() const override { return 50; }
    void startVanishTimer() override {}
    void restartHintTimer() override {}
    void stopHintTimer() override {}
    void stateChanged() override {}
    void PokazWsp() override {}
    void Kursor_Na_Wynik() override {}
    bool ScoreQualifies() const override { return false; }
    void Zapisz_Wynik(int) override {}
    void PokazListe() override {}
    void selectScoreRow(int) override {}
    std::string Komunikat(int) const override { return {}; }
};

} // namespace pomble::bench
