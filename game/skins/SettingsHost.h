#pragma once
// What the settings window asks of the main window.

#include <QImage>
#include <QPoint>
#include <QString>

namespace pomble {

class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // The built-in ball strip, for the first preview of the ball-set list.
    virtual QImage builtInBallStrip() const = 0;
    // "WBUDOWANE" or the full path of a ball-set file.
    virtual void WybGrafChange(const QString &name) = 0;
    // Applies the skin to the main, settings and player windows; throws at the first error.
    virtual void applySkin(const QString &skinName) = 0;
    virtual void BtnHide2Click() = 0;
    virtual void showInfoWindow() = 0;
    virtual void KasujWszystkieWyniki1Click() = 0;
    virtual void WyborMenuKasuj(int colourCount) = 0;
    virtual void BtnSendScoreClick() = 0;
    // A new game on the board of the day of the current level, from the score server.
    virtual void BtnDailyClick() = 0;
    // The settings window was dragged there: the other game windows follow.
    virtual void followSettingsWindow(const QPoint &topLeft) = 0;
    // The settings window closed: the main window takes the keyboard again.
    virtual void returnToMainWindow() = 0;
};

} // namespace pomble
