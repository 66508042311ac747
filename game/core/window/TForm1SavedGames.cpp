// The player's saved game (through SavedGameFiles) and the board editor.

#include "TForm1.h"

#include "ErrorReportingApplication.h"

#include "TVqPngButton.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

namespace pomble {

QString TForm1::saveFileName() const { return savedGames_.fileName(CurrentUser_); }

void TForm1::BtnSaveClick() { savedGames_.save(*game_, CurrentUser_); }

void TForm1::BtnLoadClick() { savedGames_.load(*game_, CurrentUser_); }

void TForm1::BtnEditClick()
{
    const bool show = BtnEdit->property("Down").toBool();
    PanelEdit->setVisible(show);
    game_->setEditorShown(show);
}

void TForm1::buildEditor()
{
    // Palette colours as designed: blue, yellow, red, lime, fuchsia, aqua, maroon, black, white.
    const QColor colours[10] = {QColor(0, 0, 0, 0),   QColor(0, 0, 255), QColor(255, 255, 0),
                                QColor(255, 0, 0),    QColor(0, 255, 0), QColor(255, 0, 255),
                                QColor(0, 255, 255),  QColor(128, 0, 0), QColor(0, 0, 0),
                                QColor(255, 255, 255)};
    for (int i = 0; i <= 9; ++i) {
        auto *b = new TVqPngButton(PanelEdit);
        b->setObjectName(QStringLiteral("B%1").arg(i));
        b->setGeometry(2 + i * 17, 3, 17, 28);
        b->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
        b->setProperty("Border", true);
        b->setProperty("Tag", i);
        QImage face(13, 24, QImage::Format_ARGB32_Premultiplied);
        face.fill(colours[i]);
        b->setProperty("GlyphUp", face);
        if (i == 9) {
            b->setProperty("Caption", QStringLiteral("X"));
            b->setProperty("TextPosition", QStringLiteral("tpOnGlyph"));
            b->setProperty("FontColor", QColor(Qt::black));
        }
        connect(b, &TVqPngButton::OnClick, this, ReportingSlot([this, i] { setPaletteDown(i); }));
        B[std::size_t(i)] = b;
    }
    setPaletteDown(0);
    VqButton1 = makeButton("VqButton1", QRect(4, 34, 169, 27),
                           QCoreApplication::translate("TForm1", "Czyść Planszę"), {});
    VqButton1->setParent(PanelEdit);
    VqButton1->setGeometry(4, 34, 169, 27);
    VqButton1->show();
    connect(VqButton1, &TVqPngButton::OnClick, this, ReportingSlot([this] { game_->VqButton1Click(); }));
}

int TForm1::paletteDown() const
{
    for (int i = 0; i <= 9; ++i)
        if (B[std::size_t(i)] && B[std::size_t(i)]->property("Down").toBool())
            return i;
    return 0;
}

void TForm1::setPaletteDown(int b)
{
    for (int i = 0; i <= 9; ++i)
        B[std::size_t(i)]->setProperty("Down", i == b);
}

} // namespace pomble
