#include "Preview.h"

#include "Balls.h"
#include "Canvas.h"
#include "Photo.h"
#include "Sprites.h"

#include <QBitmap>
#include <QPainter>

namespace pomble {

namespace gen {

namespace {

struct Placed {
    const char *name;
    int x, y;
    const char *state;
    const char *caption;
    const char *englishCaption = nullptr; // where it differs
};

const Placed Buttons[] = {
    {"PunktyPanel", 6, 64, "Up", ""},
    {"SpeedButton1", 6, 416, "Disable", ""},
    {"BtnRestart", 524, 655, "Up", "Restart"},
    {"BtnBack", 692, 65, "Disable", "<<<"},
    {"BtnNext", 860, 65, "Over", ">>>"},
    {"BtnLevel3", 46, 700, "Up", ""},
    {"BtnLevel2", 83, 700, "Down", ""},
    {"BtnLevel1", 123, 700, "Up", ""},
    {"BtnUserChange", 279, 660, "Up", "Zmień Gracza", "Change Player"},
    {"BtnSetting", 20, 571, "Up", "Ustawienia", "Settings"},
    {"BtnListOnline", 10, 260, "Up", "Online"},
    {"BtnListALL", 76, 260, "Up", "ALL"},
    {"BtnListOne", 142, 260, "Down", "Ania"},
    {"BtnHide", 881, 16, "Up", ""},
    {"BtnFullscreen", 923, 16, "Over", ""},
    {"BtnClose", 969, 16, "Up", ""},
    {"BtnHide2", 762, 622, "Up", "Schowaj", "Hide"},
};

const Placed UserButtons[] = {
    {"BtnUser1", 282, 280, "Down", "Ania"},
    {"BtnUser2", 282, 339, "Over", "Tomek"},
    {"BtnUser3", 284, 393, "Up", "Babcia Zosia"},
    {"BtnUser4", 283, 445, "Up", "Player4"},
    {"BtnUser5", 282, 501, "Up", "Gość"},
    {"BtnULevel1", 737, 489, "Up", ""},
    {"BtnULevel2", 737, 511, "Down", ""},
    {"BtnULevel3", 737, 533, "Over", ""},
    {"BtnUPlay", 824, 544, "Up", ""},
    {"BtnUSetting", 79, 544, "Up", ""},
    {"BtnUClose", 969, 16, "Up", ""},
};

QImage glyph(const QString &folder, const Placed &b)
{
    return QImage(folder + "/" + b.name + "_Glyph" + b.state + ".png");
}

// The player window with sample players, fields and the default photo.
QImage userPreview(const QString &folder)
{
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(60, 60, 60));
    QPainter p(&canvas);
    p.drawImage(0, 0, QImage(folder + "/ImageUBgn.png"));
    for (const auto &b : UserButtons) {
        const QImage pic = glyph(folder, b);
        const int shift = QByteArray(b.state) == "Down" ? 1 : 0;
        p.drawImage(b.x + shift, b.y + shift, pic);
        if (*b.caption) {
            p.setFont(font("Comic Sans MS", 16, QByteArray(b.name) == "BtnUser5"));
            p.setPen(Qt::black);
            p.drawText(QRect(b.x + shift, b.y + shift, pic.width(), pic.height()), Qt::AlignCenter,
                       QString::fromUtf8(b.caption));
        }
    }
    p.drawImage(QRect(826, 128, 81, 81), defaultPhoto());
    // The edit fields are plain white widgets.
    p.setFont(font("Comic Sans MS", 12, false));
    const struct {
        QRect r;
        const char *text;
    } fields[] = {
        {{710, 232, 169, 18}, "Ania"}, {{711, 297, 97, 18}, "2012"}, {{708, 358, 170, 26}, "Poland"}};
    for (const auto &f : fields) {
        p.fillRect(f.r, Qt::white);
        p.setPen(QColor(120, 120, 120));
        p.drawRect(f.r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(f.r.adjusted(f.r.height() > 20 ? 24 : 3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromLatin1(f.text));
    }
    p.fillRect(QRect(712, 365, 18, 6), QColor(255, 255, 255));
    p.fillRect(QRect(712, 371, 18, 6), QColor(220, 20, 60));
    p.end();
    return canvas;
}

const Placed SettingsButtons[] = {
    {"BtnSSound", 470, 290, "Down", "Dźwięk"},
    {"BtnSGrafikError", 470, 335, "Up", "Problem z Grafiką!"},
    {"BtnSClearScore7", 120, 440, "Up", "Kasuj wyniki: 7 kulek"},
    {"BtnSClearScore5", 120, 480, "Over", "Kasuj wyniki: 5 kulek"},
    {"BtnSClearScore3", 120, 520, "Up", "Kasuj wyniki: 3 kulki"},
    {"BtnSClearScoreALL", 120, 560, "Up", "Kasuj wszystkie wyniki"},
    {"BtnSendScore", 120, 620, "Up", "Wyślij moje wyniki na Top Liste Internetową!"},
    {"BtnDaily", 470, 380, "Up", "Plansza dnia"},
    {"BtnSInfo", 595, 440, "Up", "Informacje o grze"},
    {"BtnSSave", 595, 490, "Up", "OK"},
    {"BtnSHide", 760, 560, "Up", "Schowaj"},
    {"BtnSClose", 969, 16, "Up", ""},
};

// A drop-down list as the widget style paints it: white box, text and an arrow.
void paintComboBox(QPainter &p, const QRect &r)
{
    p.save();
    p.fillRect(r, Qt::white);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect button(r.right() - 17, r.top() + 1, 17, r.height() - 2);
    p.fillRect(button, QColor(230, 230, 230));
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    const QPoint c = button.center();
    p.drawPolygon(QPolygon({c + QPoint(-4, -2), c + QPoint(4, -2), c + QPoint(0, 2)}));
    p.restore();
}

// The settings window with its lists filled, the built-in ball preview and a skin preview.
QImage settingsPreview(const QString &folder, const QImage &mainWindow, const QString &skinName)
{
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(60, 60, 60));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, QImage(folder + "/ImageSBgn.png"));
    p.drawImage(QRect(120, 250, 205, 155), mainWindow);
    paintComboBox(p, QRect(120, 210, 260, 26));
    p.setFont(font("Comic Sans MS", 13, false));
    p.setPen(Qt::black);
    p.drawText(QRect(124, 210, 230, 26), Qt::AlignVCenter | Qt::AlignLeft, skinName);
    paintComboBox(p, QRect(470, 210, 270, 40));
    const QImage strip = ballStrip(BallStyle::Glossy);
    // The list shows the strip's key colour as see-through.
    QImage six = strip.copy(45, 0, 270, 45).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = six.pixel(0, 0);
    for (int y = 0; y < six.height(); ++y)
        for (int x = 0; x < six.width(); ++x)
            if (six.pixel(x, y) == key)
                six.setPixel(x, y, 0);
    p.drawImage(QRect(474, 215, 180, 30), six);
    p.setFont(font("Comic Sans MS", 11, false));
    p.drawText(QRect(656, 210, 66, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("WBUDOWANE"));
    for (const auto &b : SettingsButtons) {
        const QImage pic = glyph(folder, b);
        const int shift = QByteArray(b.state) == "Down" ? 1 : 0;
        p.drawImage(b.x + shift, b.y + shift, pic);
        if (*b.caption) {
            p.setFont(font("Times New Roman", 16, true, true));
            p.setPen(QColor(Qt::blue));
            p.drawText(QRect(b.x + shift, b.y + shift, pic.width(), pic.height()), Qt::AlignCenter,
                       QString::fromUtf8(b.caption));
        }
    }
    p.end();
    return canvas;
}

// Every picture enlarged on one sheet, to judge edges and states up close.
QImage contactSheet(const QString &outDir)
{
    QImage sheet(1400, 3000, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(96, 150, 220));
    QPainter p(&sheet);
    const QImage strip(outDir + "/balls/builtin.png");
    p.drawImage(QRect(10, 10, 405 * 3, 45 * 3), strip);
    p.drawImage(QRect(10, 150, 405 * 3, 45 * 3), QImage(outDir + "/balls/marbles.png"));
    p.drawImage(QRect(10, 290, 405 * 3, 45 * 3), QImage(outDir + "/balls/symbols.png"));
    p.drawImage(QRect(10, 430, 240, 112), QImage(outDir + "/sprites/linia.bmp"));
    for (int i = 0; i < 4; ++i)
        p.drawImage(QRect(270 + i * 129 * 2, 430, 120 * 2, 56 * 2), QImage(outDir + "/sprites/linia.bmp"));
    p.drawImage(QRect(1300, 430, 64, 64), QImage(outDir + "/sprites/placeholder.png"));
    const char *states[] = {"Up", "Over", "Down", "Disable"};
    int y = 560;
    int x = 10;
    int rowH = 0;
    QVector<QString> names;
    for (const auto &b : Buttons)
        names << QStringLiteral("/skin/main/") + b.name;
    names << QStringLiteral("/skin/main/VqButton1");
    for (const auto &b : UserButtons)
        names << QStringLiteral("/skin/user/") + b.name;
    for (const auto &b : SettingsButtons)
        names << QStringLiteral("/skin/set/") + b.name;
    names << QStringLiteral("/info/BtnClose");
    for (const QString &name : names) {
        const QImage up(outDir + name + "_GlyphUp.png");
        const int scale = up.height() <= 40 && 4 * (2 * up.width() + 6) <= 1380 ? 2 : 1;
        const int w = up.width() * scale, h = up.height() * scale;
        if (x + 4 * (w + 6) > 1400) {
            x = 10;
            y += rowH + 10;
            rowH = 0;
        }
        for (const char *s : states) {
            if (x + w > 1400) { // wider than a quarter of the sheet: the states go on the next row
                x = 10;
                y += h + 10;
            }
            p.drawImage(QRect(x, y, w, h), QImage(outDir + name + "_Glyph" + s + ".png"));
            x += w + 6;
        }
        x += 14;
        rowH = qMax(rowH, h);
    }
    p.end();
    return sheet;
}

} // namespace

std::array<QPixmap, 9> keyedBalls()
{
    const QImage strip = ballStrip(BallStyle::Glossy);
    std::array<QPixmap, 9> balls;
    for (int i = 0; i < 9; ++i) {
        QImage cell = strip.copy(45 * i, 0, 45, 45).convertToFormat(QImage::Format_ARGB32);
        const QRgb key = cell.pixel(0, 0);
        QPixmap pm = QPixmap::fromImage(cell);
        pm.setMask(QBitmap::fromImage(cell.createMaskFromColor(key, Qt::MaskInColor)));
        balls[std::size_t(i)] = pm;
    }
    return balls;
}

QImage mainWindowPicture(const QString &folder, const QColor &desktop, bool english)
{
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(desktop);
    QPainter p(&canvas);
    p.drawImage(0, 0, QImage(languageFile(folder, "ImageBgn", english)));

    // Board: a few rows of balls and a line, at 43 px cells as the game lays them out.
    const std::array<QPixmap, 9> balls = keyedBalls();
    const QImage line = lineSegment();
    QPixmap linePm = QPixmap::fromImage(line);
    linePm.setMask(QBitmap::fromImage(
        line.convertToFormat(QImage::Format_RGB32).createMaskFromColor(qRgb(0, 0, 0), Qt::MaskInColor)));
    Rng rng(7);
    const int bx = 224, by = 104, cs = 43;
    for (int col = 0; col < 18; ++col) {
        const int height = 3 + rng.below(7);
        for (int row = 12 - height; row < 12; ++row) {
            const int kind = (col == 5 && row == 11) ? 8 : 1 + rng.below(7);
            p.drawPixmap(bx + col * cs + 1, by + row * cs + 1, balls[std::size_t(kind)]);
        }
    }
    for (int col = 9; col < 14; ++col)
        p.drawPixmap(bx + col * cs + 1, by + 2 * cs + 1, linePm);

    for (const auto &b : Buttons) {
        const QImage pic = glyph(folder, b);
        const int shift = QByteArray(b.state) == "Down" ? 1 : 0;
        p.drawImage(b.x + shift, b.y + shift, pic);
        if (*b.caption) {
            p.setFont(font("Times New Roman", 16, true, true));
            p.setPen(QByteArray(b.name) == "BtnUserChange" ? QColor(Qt::black) : QColor(Qt::blue));
            if (QByteArray(b.state) == "Disable")
                p.setPen(QColor(150, 150, 170));
            p.drawText(QRect(b.x + shift, b.y + shift, pic.width(), pic.height()), Qt::AlignCenter,
                       QString::fromUtf8(english && b.englishCaption ? b.englishCaption : b.caption));
        }
    }
    p.setFont(font("Comic Sans MS", 19, true));
    p.setPen(Qt::black);
    p.drawText(QRect(64, 165, 93, 29), Qt::AlignCenter, QStringLiteral("1250"));
    p.setFont(font("Comic Sans MS", 21, true));
    p.drawText(QRect(307, 70, 49, 25), Qt::AlignCenter, QStringLiteral("???"));
    p.setFont(font("Comic Sans MS", 13, false));
    for (int i = 0; i < 10; ++i)
        p.drawText(QRect(19, 304 + i * 22, 180, 20), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral(" %1.  ------   %2").arg(i + 1).arg((9 - i) * 50));
    p.end();
    return canvas;
}

bool writeWindowPreviews(const PreviewFolders &folders, const QString &previewPath)
{
    const QImage mainWindow =
        mainWindowPicture(folders.main, QColor(60, 60, 60)); // a desktop behind the shaped window
    QString userPath = previewPath;
    userPath.replace(QStringLiteral(".png"), QStringLiteral("-user.png"));
    QString settingsPath = previewPath;
    settingsPath.replace(QStringLiteral(".png"), QStringLiteral("-settings.png"));
    return writePng(previewPath, mainWindow) && writePng(userPath, userPreview(folders.user)) &&
           writePng(settingsPath, settingsPreview(folders.settings, mainWindow, folders.skinName));
}

bool writePreview(const QString &outDir, const QString &previewPath)
{
    const PreviewFolders day{outDir + "/skin/main", outDir + "/skin/user", outDir + "/skin/set",
                             QStringLiteral("Domyślna")};
    QString sheetPath = previewPath;
    sheetPath.replace(QStringLiteral(".png"), QStringLiteral("-sheet.png"));
    return writeWindowPreviews(day, previewPath) && writePng(sheetPath, contactSheet(outDir));
}

} // namespace gen

} // namespace pomble
