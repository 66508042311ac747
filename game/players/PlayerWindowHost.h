#pragma once
// What the player window asks of the main window: loading and saving players, new games,
// levels and the score list.

#include <QPoint>
#include <QString>

namespace pomble {

class Registry;

class PlayerWindowHost {
public:
    virtual ~PlayerWindowHost() = default;

    virtual int CurrentUser() const = 0;
    virtual void setCurrentUser(int slot) = 0;
    virtual void WczytajUsera(int slot) = 0;
    virtual void ZapiszUsera() = 0;
    virtual void Restart() = 0;
    // k = 1, 2, 3 without a sender: the level only, no new game.
    virtual void setLevel(int k) = 0;
    virtual void Kursor_Na_Wynik() = 0;
    virtual void PokazListe() = 0;
    virtual void setListOneCaption(const QString &caption) = 0;
    // As a press on the view button with that tag.
    virtual void BtnListClick(int tag) = 0;
    // The remembered "Problem z Grafiką!" switch.
    virtual void setGrafikError(bool down) = 0;
    virtual QString dataFolder() const = 0;
    virtual Registry &registry() = 0;
    // The player window was dragged there: the other game windows follow.
    virtual void followWindow(const QPoint &topLeft) = 0;
    // Shows the settings window where the main window is and brings it to the front.
    virtual void BtnSettingClick() = 0;
    // The player window went away: the main window takes the keyboard again.
    virtual void returnToMainWindow() = 0;
};

} // namespace pomble
