#include "ReplicaPages.h"

#include "BoardLayout.h"
#include "BoardPreview.h"
#include "DemoScoreList.h"
#include "ProgramTranslation.h"
#include "ReplicaComponents.h"
#include "TVqPngButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace {

QFont captionFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

QFont comicFont(int pixels, bool bold)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QWidget *makePage(QWidget *parent, const char *name, int index)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(5, index * PageHeight, PageWidth, PageHeight);
    return page;
}

ReplicaPicture *makePicture(QWidget *page, const char *name, QRect geometry, const QString &resource = {})
{
    auto *p = new ReplicaPicture(page, QString::fromLatin1(name));
    p->setGeometry(geometry);
    if (!resource.isEmpty())
        p->setPicture(QImage(resource));
    return p;
}

// folder is the resource folder of the window's pictures: "main", "user" or "set".
TVqPngButton *makeButton(QWidget *page, const char *folder, const char *name, QRect geometry,
                         const QString &caption = {}, const QString &hint = {}, bool speed = false)
{
    auto *b = new TVqPngButton(page);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setButtonStyle(speed ? TVqPngButton::btSpeed : TVqPngButton::btNormal);
    b->setBorder(false);
    b->setDesignMode(true);
    const QString base = QStringLiteral(":/skin/%1/%2_").arg(QLatin1String(folder), QLatin1String(name));
    b->setGlyphUp(QImage(base + QStringLiteral("GlyphUp.png")));
    b->setGlyphDown(QImage(base + QStringLiteral("GlyphDown.png")));
    b->setGlyphOver(QImage(base + QStringLiteral("GlyphOver.png")));
    b->setGlyphDisable(QImage(base + QStringLiteral("GlyphDisable.png")));
    b->setFont(captionFont());
    b->setFontColor(Qt::blue);
    if (!caption.isEmpty()) {
        b->setCaption(caption);
        b->setTextPosition(TVqPngButton::tpOnGlyph);
    }
    if (!hint.isEmpty())
        b->setHint(hint);
    return b;
}

ReplicaLabel *makeLabel(QWidget *page, const char *name, QRect geometry, const QString &text, bool styled)
{
    auto *l = new ReplicaLabel(page, QString::fromLatin1(name), styled);
    l->setGeometry(geometry);
    l->setText(text);
    return l;
}

void buildMain(TReplicaPages &pages)
{
    QWidget *page = pages.PanelMain;
    pages.ImageBgn = makePicture(page, "ImageBgn", QRect(0, 0, 1024, 768), pomble::LocalisedPicture(QStringLiteral(":/skin/main/ImageBgn.png")));
    // Hidden in the game; shown here so they can be picked with the mouse, but under every
    // other component so that they never take a press meant for a button. Pictures carry no
    // Visible key, so this does not reach the saved skin.
    auto *start = makePicture(page, "ImageStart", QRect(326, 648, 405, 45), QStringLiteral(":/balls/builtin.png"));
    start->setHiddenInGame(true);
    pages.ImageQuad = makePicture(page, "ImageQuad", QRect(304, 648, DesignedPreviewCell, DesignedPreviewCell));
    pages.ImageQuad->setPicture(DesignedBoardTile());
    pages.ImageQuad->setHiddenInGame(false);
    // The preview lies under the board area so that a press reaches the area, not the picture.
    const QRect board(pomble::DesignedBoardLeft, pomble::DesignedBoardTop, pomble::DesignedBoardWidth,
                      pomble::DesignedBoardHeight);
    pages.ImageBoard = makePicture(page, "ImageBoard", board);
    pages.ImageBoard->setAttribute(Qt::WA_TransparentForMouseEvents);
    pages.Board = new ReplicaBevel(page, QStringLiteral("Board"));
    pages.Board->setGeometry(board);

    auto *punkty = makeLabel(page, "Punkty", QRect(64, 165, 93, 29), QStringLiteral("0"), true);
    punkty->setFont(comicFont(19, true));
    auto *ruch = makeLabel(page, "LRuchVal", QRect(307, 70, 49, 25), QStringLiteral("???"), true);
    ruch->setFont(comicFont(21, true));
    ruch->setFontColor(Qt::black);

    makeButton(page, "main", "BtnRestart", QRect(524, 655, 173, 100), QStringLiteral("Restart"),
               QCoreApplication::translate("TForm1", "Gram od nowa !"));
    makeButton(page, "main", "BtnBack", QRect(692, 65, 161, 38), QStringLiteral("<<<"), QCoreApplication::translate("TForm1", "Cofnij Ruch!"));
    makeButton(page, "main", "BtnNext", QRect(860, 65, 107, 37), QStringLiteral(">>>"), QCoreApplication::translate("TForm1", "Ponów Ruch!"));
    makeButton(page, "main", "BtnLevel3", QRect(46, 700, 31, 30), {}, QCoreApplication::translate("TForm1", "Poziom dla Dzieci (3 kolory Kulek)"), true);
    auto *level2 = makeButton(page, "main", "BtnLevel2", QRect(83, 700, 34, 31), {},
                              QCoreApplication::translate("TForm1", "Poziom Średni (5 kolorów kulek)"), true);
    level2->setDown(true);
    makeButton(page, "main", "BtnLevel1", QRect(123, 700, 31, 30), {}, QCoreApplication::translate("TForm1", "Poziom Normalny (7 kolorów kulek)"), true);
    auto *user = makeButton(page, "main", "BtnUserChange", QRect(279, 660, 148, 94), QCoreApplication::translate("TForm1", "Zmień Gracza"),
                            QCoreApplication::translate("TForm1", "Teraz Ty zagraj"));
    user->setFontColor(Qt::black);
    makeButton(page, "main", "BtnSetting", QRect(20, 571, 168, 51), QCoreApplication::translate("TForm1", "Ustawienia"),
               QCoreApplication::translate("TForm1", "Zmień ustawienia gry"));
    makeButton(page, "main", "BtnListOnline", QRect(10, 260, 61, 21), QStringLiteral("Online"),
               QCoreApplication::translate("TForm1", "Zobacz liste wyników wszystkich graczy na świecie!"), true);
    makeButton(page, "main", "BtnListALL", QRect(76, 260, 61, 21), QStringLiteral("ALL"),
               QCoreApplication::translate("TForm1", "Po naciśnięciu tego klawisza na liście wyników bedziesz widział wyniki wszystkich graczy z Twojego komputera."),
               true);
    auto *one = makeButton(page, "main", "BtnListOne", QRect(142, 260, 74, 21), QStringLiteral("One"),
                           QCoreApplication::translate("TForm1", "Po naciśnięciu tego klawisza na liście wyników bedziesz widział tylko swoje wyniki."),
                           true);
    one->setDown(true);

    pages.ImageScore = makePicture(page, "ImageScore", QRect(13, 300, 190, 230));
    pages.ImageScore->setToolTip(QCoreApplication::translate("TForm1", "Kliknij aby zobaczyć miedzynarodową listę wyników"));
    auto *online = makeLabel(page, "LOnline", QRect(16, 535, 141, 19), QCoreApplication::translate("TForm1", "Liczba osób Online: 1"), true);
    online->hide(); // the game shows it only while it knows the count

    makeButton(page, "main", "BtnHide", QRect(881, 16, 34, 35), {}, QCoreApplication::translate("TForm1", "Schowaj się bo idzie szef !"));
    makeButton(page, "main", "BtnFullscreen", QRect(923, 16, 36, 35), {}, QCoreApplication::translate("TForm1", "Obraz na całym ekranie"), true);
    makeButton(page, "main", "BtnClose", QRect(969, 16, 33, 35), {}, QCoreApplication::translate("TForm1", "Wyłącz gre :-("));
    makeButton(page, "main", "BtnHide2", QRect(762, 622, 234, 118), QCoreApplication::translate("TForm1", "Schowaj"),
               QCoreApplication::translate("TForm1", "Schowaj się bo idzie szef !"));

    pages.Lista = new DemoScoreList(page);
    pages.Lista->move(13, 300);
    pages.Lista->hide();
}

void buildUser(QWidget *page, TReplicaPages &pages)
{
    pages.ImageUBgn = makePicture(page, "ImageUBgn", QRect(0, 0, 1024, 768), pomble::LocalisedPicture(QStringLiteral(":/skin/user/ImageUBgn.png")));
    const QRect slotRects[6] = {{}, {282, 280, 260, 48}, {282, 339, 260, 41}, {284, 393, 258, 41},
                                {283, 445, 259, 46}, {282, 501, 260, 43}};
    for (int i = 1; i <= 5; ++i) {
        const QByteArray name = QStringLiteral("BtnUser%1").arg(i).toLatin1();
        auto *b = makeButton(page, "user", name.constData(), slotRects[i],
                             i == 5 ? QCoreApplication::translate("TFormUser", "Gość") : QStringLiteral("Player%1").arg(i), {}, true);
        b->setFont(comicFont(18, i == 5));
        b->setFontColor(QColor(20, 40, 110));
        b->setDown(i == 1);
    }
    for (const char *name : {"EUserName", "EUserYear"}) {
        auto *e = new ReplicaEdit(page, QString::fromLatin1(name));
        e->setFont(comicFont(13, true));
        e->setFrame(false);
        e->setColor(Qt::transparent); // the plate under it shows through
        e->setFontColor(QColor(0x14, 0x2a, 0x6e));
    }
    page->findChild<QWidget *>(QStringLiteral("EUserName"))->setGeometry(710, 232, 169, 18);
    page->findChild<QLineEdit *>(QStringLiteral("EUserName"))->setText(QStringLiteral("Player1"));
    page->findChild<QWidget *>(QStringLiteral("EUserYear"))->setGeometry(711, 297, 97, 18);
    page->findChild<QLineEdit *>(QStringLiteral("EUserYear"))->setText(QStringLiteral("1980"));
    auto *country = new ReplicaCombo(page, QStringLiteral("ECountry"), QStringLiteral("extCombo"));
    country->setGeometry(708, 358, 170, 26);
    country->setFont(comicFont(12, false));
    country->addItem(QStringLiteral("Polska"));

    auto *photo = makePicture(page, "UserPhoto", QRect(826, 128, 81, 81), QStringLiteral(":/players/default-photo.jpg"));
    Q_UNUSED(photo);
    const int levelTop[4] = {0, 489, 511, 533};
    const char *levelHints[4] = {"", QT_TRANSLATE_NOOP("TFormUser", "Poziom Normalny (7 kolorów kulek)"),
                                 QT_TRANSLATE_NOOP("TFormUser", "Poziom Średni (5 kolorów kulek)"),
                                 QT_TRANSLATE_NOOP("TFormUser", "Poziom dla Dzieci (3 kolory Kulek)")};
    for (int k = 1; k <= 3; ++k) {
        const QByteArray name = QStringLiteral("BtnULevel%1").arg(k).toLatin1();
        auto *b = makeButton(page, "user", name.constData(), QRect(737, levelTop[k], 97, 20), {},
                             QCoreApplication::translate("TFormUser", levelHints[k]), true);
        b->setDown(k == 2);
    }
    makeButton(page, "user", "BtnUPlay", QRect(824, 544, 110, 118), {}, QCoreApplication::translate("TFormUser", "Włączaj! już chce grać!"));
    makeButton(page, "user", "BtnUSetting", QRect(79, 544, 109, 117));
    makeButton(page, "user", "BtnUClose", QRect(969, 16, 33, 35));
}

void buildSettings(QWidget *page, TReplicaPages &pages)
{
    pages.ImageSBgn = makePicture(page, "ImageSBgn", QRect(0, 0, 1024, 768), pomble::LocalisedPicture(QStringLiteral(":/skin/set/ImageSBgn.png")));
    // Empty until a skin brings its preview, as in the game.
    makePicture(page, "SkinScreenShot", QRect(120, 250, 205, 155));
    QFont listFont(QStringLiteral("Comic Sans MS"));
    listFont.setPixelSize(14);
    auto *skins = new ReplicaCombo(page, QStringLiteral("SkinList"), QStringLiteral("combo"));
    skins->setGeometry(120, 210, 260, 26);
    skins->setFont(listFont);
    skins->addItem(QCoreApplication::translate("TFrmSet", "Skórka"));
    auto *balls = new ReplicaCombo(page, QStringLiteral("BallsList"), QStringLiteral("pictureCombo"));
    balls->setGeometry(470, 210, 270, 40);
    balls->setFont(listFont);
    balls->setIconSize(QSize(180, 30));
    for (ReplicaCombo *list : {skins, balls})
        list->setColor(Qt::white);
    balls->addItem(QIcon(QPixmap(QStringLiteral(":/balls/builtin.png")).scaled(180, 20)), QCoreApplication::translate("TFrmSet", "WBUDOWANE"));

    auto *sound = makeButton(page, "set", "BtnSSound", QRect(470, 290, 264, 32), QCoreApplication::translate("TFrmSet", "Dźwięk"), {}, true);
    sound->setDown(true);
    makeButton(page, "set", "BtnSGrafikError", QRect(470, 335, 264, 32), QCoreApplication::translate("TFrmSet", "Problem z Grafiką!"), {}, true);
    makeButton(page, "set", "BtnSClearScore7", QRect(120, 440, 240, 32), QCoreApplication::translate("TFrmSet", "Kasuj wyniki: 7 kulek"));
    makeButton(page, "set", "BtnSClearScore5", QRect(120, 480, 240, 32), QCoreApplication::translate("TFrmSet", "Kasuj wyniki: 5 kulek"));
    makeButton(page, "set", "BtnSClearScore3", QRect(120, 520, 240, 32), QCoreApplication::translate("TFrmSet", "Kasuj wyniki: 3 kulki"));
    makeButton(page, "set", "BtnSClearScoreALL", QRect(120, 560, 240, 32), QCoreApplication::translate("TFrmSet", "Kasuj wszystkie wyniki"));
    makeButton(page, "set", "BtnSendScore", QRect(120, 620, 470, 44),
               QCoreApplication::translate("TFrmSet", "Wyślij moje wyniki na Top Liste Internetową!"));
    makeButton(page, "set", "BtnSInfo", QRect(595, 440, 264, 32), QCoreApplication::translate("TFrmSet", "Informacje o grze"));
    makeButton(page, "set", "BtnSSave", QRect(595, 490, 264, 44), QStringLiteral("OK"));
    makeButton(page, "set", "BtnSHide", QRect(760, 560, 250, 130), QCoreApplication::translate("TFrmSet", "Schowaj"));
    makeButton(page, "set", "BtnSClose", QRect(969, 16, 33, 35));
}

void buildMessages(QWidget *page, TReplicaPages &pages)
{
    auto *heading = new QLabel(QStringLiteral("Messages:"), page);
    heading->setGeometry(10, 10, 300, 24);
    QFont f = heading->font();
    f.setBold(true);
    f.setPixelSize(16);
    heading->setFont(f);
    pages.MemoKom = new QPlainTextEdit(page);
    pages.MemoKom->setObjectName(QStringLiteral("MemoKom"));
    pages.MemoKom->setGeometry(10, 40, 1000, 700);
    pages.MemoKom->setLineWrapMode(QPlainTextEdit::NoWrap);
    pages.MemoKom->setPlainText(DefaultMessageLines().join(QLatin1Char('\n')));
}

} // namespace

QStringList DefaultMessageLines()
{
    QStringList lines(MessageLines);
    lines[0] = QCoreApplication::translate("Komunikaty", "Gratulacje!");
    lines[1] = QCoreApplication::translate("Komunikaty", "Czas");
    lines[2] = QCoreApplication::translate("Komunikaty", "Liczba osób Online: ");
    lines[8] = QCoreApplication::translate("Komunikaty", "Błąd podczas wysyłania wyniku - spróbuj ponownie później");
    lines[9] = QCoreApplication::translate("Komunikaty", "Błąd");
    lines[10] = QCoreApplication::translate("Komunikaty", "Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
    lines[11] = QStringLiteral("Info");
    lines[12] = QCoreApplication::translate("Komunikaty", "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze");
    lines[13] = QCoreApplication::translate("Komunikaty", "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!");
    lines[14] = QCoreApplication::translate("Komunikaty", "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ");
    return lines;
}

QImage DesignedBoardTile()
{
    const int size = DesignedPreviewCell;
    QImage tile(size, size, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    // The empty cell: a slightly lighter well of the board's teal with a soft rim.
    QPainterPath well;
    well.addRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 6, 6);
    p.fillPath(well, QColor(18, 92, 96, 150));
    p.setPen(QPen(QColor(120, 200, 200, 120), 1));
    p.drawPath(well);
    // One ball of the built-in set, its cell's transparent colour (the top-left pixel) left out.
    QImage strip = QImage(QStringLiteral(":/balls/builtin.png")).convertToFormat(QImage::Format_ARGB32);
    if (!strip.isNull() && strip.width() >= 90) {
        QImage ball = strip.copy(45, 0, 45, 45);
        const QRgb key = ball.pixel(0, 0) & 0xFFFFFF;
        for (int y = 0; y < ball.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(ball.scanLine(y));
            for (int x = 0; x < ball.width(); ++x)
                if ((line[x] & 0xFFFFFF) == key)
                    line[x] = 0;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(3, 3, size - 6, size - 6), ball);
    }
    return tile;
}

TReplicaPages BuildReplicaPages(QWidget *parent)
{
    TReplicaPages pages;
    pages.PanelMain = makePage(parent, "PanelMain", 0);
    pages.PanelUser = makePage(parent, "PanelUser", 1);
    pages.PanelSetting = makePage(parent, "PanelSetting", 2);
    pages.Panel5 = makePage(parent, "Panel5", 3);
    buildMain(pages);
    buildUser(pages.PanelUser, pages);
    buildSettings(pages.PanelSetting, pages);
    buildMessages(pages.Panel5, pages);
    return pages;
}
