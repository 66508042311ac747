#include "WindowLayout.h"

#include <QCoreApplication>

#include <iterator>
#include <stdexcept>

namespace pomble::layout {

namespace {

using K = TLayoutKind;

constexpr TLayoutFont Comic(int pixels, bool bold) { return {"Comic Sans MS", pixels, bold}; }

// clang-format off
const TLayoutItem MainItems[] = {
    {"ImageBgn", K::Picture, {0, 0, 1024, 768}},
    {"Punkty", K::StyledLabel, {64, 165, 93, 29}, "0", nullptr, Comic(19, true)},
    {"LRuchVal", K::StyledLabel, {307, 70, 49, 25}, "???", nullptr, Comic(21, true)},
    {"PunktyPanel", K::Button, {6, 64, 147, 33}},
    {"SpeedButton1", K::Button, {6, 416, 147, 33}},
    {"BtnRestart", K::Button, {524, 655, 173, 100}, QT_TRANSLATE_NOOP("TForm1", "Restart"),
     QT_TRANSLATE_NOOP("TForm1", "Gram od nowa !")},
    {"BtnBack", K::Button, {692, 65, 161, 38}, "<<<", QT_TRANSLATE_NOOP("TForm1", "Cofnij Ruch!")},
    {"BtnNext", K::Button, {860, 65, 107, 37}, ">>>", QT_TRANSLATE_NOOP("TForm1", "Ponów Ruch!")},
    {"BtnLevel3", K::SpeedButton, {46, 700, 31, 30}, nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Poziom dla Dzieci (3 kolory Kulek)")},
    {"BtnLevel2", K::SpeedButton, {83, 700, 34, 31}, nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Poziom Średni (5 kolorów kulek)")},
    {"BtnLevel1", K::SpeedButton, {123, 700, 31, 30}, nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Poziom Normalny (7 kolorów kulek)")},
    {"BtnUserChange", K::Button, {279, 660, 148, 94}, QT_TRANSLATE_NOOP("TForm1", "Zmień Gracza"),
     QT_TRANSLATE_NOOP("TForm1", "Teraz Ty zagraj")},
    {"BtnSetting", K::Button, {20, 571, 168, 51}, QT_TRANSLATE_NOOP("TForm1", "Ustawienia"),
     QT_TRANSLATE_NOOP("TForm1", "Zmień ustawienia gry")},
    {"BtnListOnline", K::SpeedButton, {10, 260, 61, 21}, QT_TRANSLATE_NOOP("TForm1", "Online"),
     QT_TRANSLATE_NOOP("TForm1", "Zobacz liste wyników wszystkich graczy na świecie!")},
    {"BtnListALL", K::SpeedButton, {76, 260, 61, 21}, QT_TRANSLATE_NOOP("TForm1", "ALL"),
     QT_TRANSLATE_NOOP("TForm1", "Po naciśnięciu tego klawisza na liście wyników bedziesz widział wyniki wszystkich "
                                 "graczy z Twojego komputera.")},
    {"BtnListOne", K::SpeedButton, {142, 260, 74, 21}, QT_TRANSLATE_NOOP("TForm1", "One"),
     QT_TRANSLATE_NOOP("TForm1",
                       "Po naciśnięciu tego klawisza na liście wyników bedziesz widział tylko swoje wyniki.")},
    {"ImageScore", K::Picture, {13, 300, 190, 230}, nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Kliknij aby zobaczyć miedzynarodową listę wyników")},
    {"LOnline", K::StyledLabel, {16, 535, 184, 19}, QT_TRANSLATE_NOOP("TForm1", "Liczba osób Online: 1")},
    {"BtnHide", K::Button, {881, 16, 34, 35}, nullptr, QT_TRANSLATE_NOOP("TForm1", "Schowaj się bo idzie szef !")},
    {"BtnFullscreen", K::SpeedButton, {923, 16, 36, 35}, nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Obraz na całym ekranie")},
    {"BtnClose", K::Button, {969, 16, 33, 35}, nullptr, QT_TRANSLATE_NOOP("TForm1", "Wyłącz gre :-(")},
    {"BtnHide2", K::Button, {762, 622, 234, 118}, QT_TRANSLATE_NOOP("TForm1", "Schowaj"),
     QT_TRANSLATE_NOOP("TForm1", "Schowaj się bo idzie szef !")},
    {"LGameName", K::Label, {455, 70, 92, 15}, "Super POMBLER"},
    {"ImageStart", K::Picture, {326, 648, 405, 45}},
    {"ImageQuad", K::Picture, {304, 648, 58, 59}},
    {"BtnEdit", K::SpeedButton, {923, 184, 42, 36}, QT_TRANSLATE_NOOP("TForm1", "Edit")},
    {"BtnLoad", K::Button, {807, 184, 42, 36}, QT_TRANSLATE_NOOP("TForm1", "Load")},
    {"BtnSave", K::Button, {853, 184, 42, 36}, QT_TRANSLATE_NOOP("TForm1", "Save")},
    {"Label1", K::Label, {806, 504, 60, 15}, QT_TRANSLATE_NOOP("TForm1", "Kolumn:")},
    {"Label2", K::Label, {806, 525, 60, 15}, QT_TRANSLATE_NOOP("TForm1", "Wierszy:")},
    {"LWsp", K::Label, {808, 546, 80, 15}, QT_TRANSLATE_NOOP("TForm1", "Pozycja: ")},
};

const TLayoutItem SettingsItems[] = {
    {"ImageSBgn", K::Picture, {0, 0, 1024, 768}},
    {"SkinScreenShot", K::Picture, {120, 250, 205, 155}},
    {"SkinList", K::Combo, {120, 210, 260, 26}, nullptr, nullptr, Comic(14, false)},
    {"BallsList", K::PictureCombo, {470, 210, 270, 40}, nullptr, nullptr, Comic(14, false)},
    {"BtnSSound", K::SpeedButton, {470, 290, 264, 32}, QT_TRANSLATE_NOOP("TFrmSet", "Dźwięk")},
    {"BtnSGrafikError", K::SpeedButton, {470, 335, 264, 32}, QT_TRANSLATE_NOOP("TFrmSet", "Problem z Grafiką!")},
    {"BtnSClearScore7", K::Button, {120, 440, 240, 32}, QT_TRANSLATE_NOOP("TFrmSet", "Kasuj wyniki: 7 kulek")},
    {"BtnSClearScore5", K::Button, {120, 480, 240, 32}, QT_TRANSLATE_NOOP("TFrmSet", "Kasuj wyniki: 5 kulek")},
    {"BtnSClearScore3", K::Button, {120, 520, 240, 32}, QT_TRANSLATE_NOOP("TFrmSet", "Kasuj wyniki: 3 kulki")},
    {"BtnSClearScoreALL", K::Button, {120, 560, 240, 32}, QT_TRANSLATE_NOOP("TFrmSet", "Kasuj wszystkie wyniki")},
    {"BtnSendScore", K::Button, {120, 620, 470, 44},
     QT_TRANSLATE_NOOP("TFrmSet", "Wyślij moje wyniki na Top Liste Internetową!")},
    {"BtnDaily", K::Button, {470, 380, 264, 32}, QT_TRANSLATE_NOOP("TFrmSet", "Plansza dnia"),
     QT_TRANSLATE_NOOP("TFrmSet", "Nowa gra na planszy dnia: tej samej dla wszystkich graczy, z listą dnia na Top "
                                  "Liście")},
    {"BtnSInfo", K::Button, {595, 440, 264, 32}, QT_TRANSLATE_NOOP("TFrmSet", "Informacje o grze")},
    {"BtnSSave", K::Button, {595, 490, 264, 44}, QT_TRANSLATE_NOOP("TFrmSet", "OK")},
    {"BtnSHide", K::Button, {760, 560, 250, 130}, QT_TRANSLATE_NOOP("TFrmSet", "Schowaj")},
    {"BtnSClose", K::Button, {969, 16, 33, 35}},
};

const TLayoutItem PlayerItems[] = {
    {"ImageUBgn", K::Picture, {0, 0, 1024, 768}},
    {"BtnUser1", K::SpeedButton, {282, 280, 260, 48}, "Player1", nullptr, Comic(18, false)},
    {"BtnUser2", K::SpeedButton, {282, 339, 260, 41}, "Player2", nullptr, Comic(18, false)},
    {"BtnUser3", K::SpeedButton, {284, 393, 258, 41}, "Player3", nullptr, Comic(18, false)},
    {"BtnUser4", K::SpeedButton, {283, 445, 259, 46}, "Player4", nullptr, Comic(18, false)},
    {"BtnUser5", K::SpeedButton, {282, 501, 260, 43}, QT_TRANSLATE_NOOP("TFormUser", "Gość"), nullptr,
     Comic(18, true)},
    {"EUserName", K::Edit, {710, 232, 169, 18}, nullptr, nullptr, Comic(13, true)},
    {"EUserYear", K::Edit, {711, 297, 97, 18}, nullptr, nullptr, Comic(13, true)},
    {"ECountry", K::ExtCombo, {708, 358, 170, 26}, nullptr, nullptr, Comic(12, false)},
    {"UserPhoto", K::Picture, {826, 128, 81, 81}},
    {"ImagePhoto", K::Picture, {935, 72, 81, 81}},
    {"BtnULevel1", K::SpeedButton, {737, 489, 97, 20}, nullptr,
     QT_TRANSLATE_NOOP("TFormUser", "Poziom Normalny (7 kolorów kulek)")},
    {"BtnULevel2", K::SpeedButton, {737, 511, 97, 20}, nullptr,
     QT_TRANSLATE_NOOP("TFormUser", "Poziom Średni (5 kolorów kulek)")},
    {"BtnULevel3", K::SpeedButton, {737, 533, 97, 20}, nullptr,
     QT_TRANSLATE_NOOP("TFormUser", "Poziom dla Dzieci (3 kolory Kulek)")},
    {"BtnUPlay", K::Button, {824, 544, 110, 118}, nullptr, QT_TRANSLATE_NOOP("TFormUser", "Włączaj! już chce grać!")},
    {"BtnUSetting", K::Button, {79, 544, 109, 117}},
    {"BtnUClose", K::Button, {969, 16, 33, 35}},
};
// clang-format on

QString translated(const char *context, const char *text)
{
    return text ? QCoreApplication::translate(context, text) : QString();
}

} // namespace

const TWindowLayout MainWindowLayout{"TForm1", MainItems, std::size(MainItems)};
const TWindowLayout SettingsWindowLayout{"TFrmSet", SettingsItems, std::size(SettingsItems)};
const TWindowLayout PlayerWindowLayout{"TFormUser", PlayerItems, std::size(PlayerItems)};

const TLayoutItem &TWindowLayout::Item(const char *name) const
{
    for (const TLayoutItem &item : *this)
        if (qstrcmp(item.Name, name) == 0)
            return item;
    throw std::logic_error(std::string("no layout item ") + name + " in " + Context);
}

QString TWindowLayout::Caption(const TLayoutItem &item) const { return translated(Context, item.Caption); }

QString TWindowLayout::Hint(const TLayoutItem &item) const { return translated(Context, item.Hint); }

QFont LayoutFont(const TLayoutItem &item, const QFont &base)
{
    if (!item.Font.Family)
        return base;
    QFont f(QString::fromLatin1(item.Font.Family));
    f.setPixelSize(item.Font.PixelSize);
    f.setBold(item.Font.Bold);
    return f;
}

} // namespace pomble::layout
