// The score panel behind the window's host interfaces, for the player now in play.

#include "TForm1.h"

#include "ScorePanel.h"

#include <QSpinBox>

namespace pomble {

void TForm1::Kursor_Na_Wynik() { scores_->Kursor_Na_Wynik(); }

void TForm1::BtnListClick(int tag) { scores_->BtnListClick(tag); }

bool TForm1::ScoreQualifies() const { return scores_->state().ScoreQualifies; }

void TForm1::Zapisz_Wynik(int lastScore) { scores_->Zapisz_Wynik(lastScore, CurrentUser_); }

QImage TForm1::scorePicture() const { return scores_->scorePicture(); }

void TForm1::PokazListe() { scores_->PokazListe(); }

void TForm1::selectScoreRow(int row) { scores_->state().highlightedRow = row; }

void TForm1::setListOneCaption(const QString &caption) { scores_->setListOneCaption(caption); }

bool TForm1::ScoreFromNet() { return scores_->ScoreFromNet(); }

void TForm1::ImageScoreClick() { scores_->ImageScoreClick(); }

void TForm1::KasujWszystkieWyniki1Click() { scores_->KasujWszystkieWyniki1Click(CurrentUser_); }

void TForm1::WyborMenuKasuj(int colourCount) { scores_->WyborMenuKasuj(colourCount, CurrentUser_); }

void TForm1::BtnSendScoreClick() { scores_->BtnSendScoreClick(CurrentUser_); }

// The server proves scores of the game's first board, 18 x 12, so the day's board has that size.
void TForm1::BtnDailyClick()
{
    scores_->BtnDailyClick([this](std::uint64_t seed) {
        EKol->setValue(18);
        ERow->setValue(12);
        game_->setNewGameSize(18, 12);
        game_->newGameFromSeed(seed);
    });
}

} // namespace pomble
