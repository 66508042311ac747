#pragma once
// What the rules need from the program around them: sound, timers and the
// window's controls. The main window implements it; tests use a recorder.

#include <string>

namespace pomble {

class GameHost {
public:
    virtual ~GameHost() = default;

    virtual void setMainWindowEnabled(bool enabled) = 0;

    virtual void KPlaySound(const std::string &name) = 0;
    // Frames the frame timer ticked during the last second.
    virtual int measuredFrameRate() const = 0;
    // TimerZnikaj: call Game::TimerZnikajTimer once, 10 ms from now.
    virtual void startVanishTimer() = 0;
    // TimerPodpowiedz off and on again: its 1500 ms start over.
    virtual void restartHintTimer() = 0;
    // TimerPodpowiedz off until the next restart.
    virtual void stopHintTimer() = 0;

    // The change notification: score, moves left, undo/redo, the move log, the level or
    // the board frame may have changed; the window reads them through Game's queries.
    virtual void stateChanged() = 0;
    // Hides the column and row labels.
    virtual void PokazWsp() = 0;

    // Score list, owned by the window.
    virtual void Kursor_Na_Wynik() = 0;
    virtual bool ScoreQualifies() const = 0;
    virtual void Zapisz_Wynik(int lastScore) = 0;
    virtual void PokazListe() = 0;
    virtual void selectScoreRow(int row) = 0;

    // Message slot 1..20 of Komunikaty.
    virtual std::string Komunikat(int slot) const = 0;
};

} // namespace pomble
