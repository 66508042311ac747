#include "WorkshopSkin.h"

#include "Backgrounds.h"
#include "Balls.h"
#include "Canvas.h"
#include "Look.h"
#include "NightSkin.h"
#include "Plates.h"
#include "Preview.h"
#include "Scenery.h"
#include "SettingsWindow.h"
#include "Sprites.h"
#include "UserWindow.h"

#include <QPainter>
#include <QPixmap>
#include <QStringList>

namespace pomble {

namespace gen {

namespace {

// The board moves right to make a gutter for the line tabs: the "[Board]" rectangle, and the
// frame the game lays out from it (cells of 760 / 18 = 42, one pixel up and left).
const QRect BoardRectangle(249, 105, 760, 512);
const QRectF BoardFrame(248, 104, 760, 508);
constexpr int Cell = 42;

// The workbench where the tall hide plate stood (the hide command stays at the top right).
const QRectF Bench(750, 628, 256, 128);
const struct {
    const char *name;
    QRect rect;
} BenchButtons[] = {
    {"BtnLoad", {760, 638, 76, 36}},
    {"BtnSave", {840, 638, 76, 36}},
    {"BtnEdit", {920, 638, 76, 36}},
};
const QRect Palette(760, 682, 177, 65); // "PanelEdit": the ten colours and "Czyść Planszę"
constexpr int PaletteButtons = 10;
const QSize PaletteButton(17, 28);

// Row label k lays a line across row 13 - k; its tab sits beside that row.
constexpr int FirstLineLabel = 7;
constexpr int LastLineLabel = 11;
const QColor TabFill(250, 240, 212);

QRect lineTab(int label)
{
    const int row = 13 - label; // 1 at the top
    const int centre = int(BoardFrame.top()) + 1 + (row - 1) * Cell + Cell / 2;
    return QRect(218, centre - 11, 24, 22);
}

// A short plank, the line a tab lays, in the middle of the tab.
void paintPlank(QPainter &p, const QRectF &tab)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plank(tab.center().x() - 8, tab.center().y() - 2.5, 16, 5);
    QLinearGradient wood(plank.topLeft(), plank.bottomLeft());
    wood.setColorAt(0.0, QColor(214, 160, 92));
    wood.setColorAt(1.0, QColor(140, 88, 40));
    p.setPen(QPen(QColor(96, 58, 24), 1.0));
    p.setBrush(wood);
    p.drawRoundedRect(plank, 2, 2);
    p.restore();
}

void paintLineTabs(QPainter &p)
{
    for (int k = FirstLineLabel; k <= LastLineLabel; ++k) {
        const QRectF tab = lineTab(k);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 110, 45), 1.5));
        p.setBrush(TabFill);
        p.drawRoundedRect(tab.adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
        p.restore();
        paintPlank(p, tab);
    }
}

void paintBench(QPainter &p)
{
    paintCreamPanel(p, Bench, 14);
    QVector<QRectF> sockets;
    for (const auto &b : BenchButtons)
        sockets << QRectF(b.rect).adjusted(-3, -3, 3, 3);
    paintSockets(p, sockets, 10);
    paintField(p, QRectF(Palette).adjusted(-2, -2, 2, 2), 6);
    // Beside the palette, what it lays: a bomb and a ball with the X mark.
    paintBall(p, QPointF(968, 700), 13, ballColour(8));
    paintBall(p, QPointF(968, 730), 11, ballColour(1));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(963, 725), QPointF(973, 735));
    p.drawLine(QPointF(973, 725), QPointF(963, 735));
    p.restore();
}

// A palette colour: a small plate with the ball it lays (none for the empty cell, a pale one
// for the X mark, whose letter the button draws).
QImage paletteImage(int index, PlateState state)
{
    QImage image =
        plateImage(PaletteButton, PlateTone::Cream, state == PlateState::Down ? PlateState::Up : state);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(PaletteButton.width() / 2.0, PaletteButton.height() / 2.0);
    if (index == 0) {
        p.setPen(QPen(QColor(120, 110, 90), 1.2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 5.5, 5.5);
    } else if (index == 9) {
        paintBall(p, centre, 6.5, QColor(236, 236, 240));
    } else {
        paintBall(p, centre, 6.5, ballColour(index));
    }
    if (state == PlateState::Down) {
        // The colour in use: a gold ring round the whole plate.
        p.setPen(QPen(QColor(230, 140, 20), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1, 1, PaletteButton.width() - 2, PaletteButton.height() - 2), 4, 4);
    }
    p.end();
    if (state == PlateState::Disable)
        fadeToDisabled(image);
    return image;
}

bool writeWorkshopButtons(const QString &skinDir)
{
    for (const auto &b : BenchButtons) {
        const QSize size = b.rect.size();
        if (!writeButtonStates(skinDir + "/" + b.name,
                               [size](PlateState s) { return plateImage(size, PlateTone::Cream, s); }))
            return false;
    }
    for (int i = 0; i < PaletteButtons; ++i) {
        if (!writeButtonStates(skinDir + QStringLiteral("/B%1").arg(i),
                               [i](PlateState s) { return paletteImage(i, s); }))
            return false;
    }
    return true;
}

void addBounds(QStringList &lines, const QRect &r)
{
    lines << QStringLiteral("Left=%1").arg(r.left()) << QStringLiteral("Top=%1").arg(r.top())
          << QStringLiteral("Width=%1").arg(r.width()) << QStringLiteral("Height=%1").arg(r.height());
}

QStringList workshopLines(const QStringList &buttons)
{
    QStringList lines{QStringLiteral("Version=1"), QStringLiteral("Autor=Pomble"), QStringLiteral("Reset=1")};
    lines << QStringLiteral("[Board]");
    addBounds(lines, BoardRectangle);
    lines << QStringLiteral("[ImageBgn]") << QStringLiteral("Image=ImageBgn.png");
    lines << QStringLiteral("[SkinScreenShot]") << QStringLiteral("Image=SkinScreenShot.png");
    QStringList own{QStringLiteral("BtnHide2")};
    for (const auto &b : BenchButtons)
        own << QString::fromLatin1(b.name);
    for (const QString &name : buttons) {
        if (own.contains(name))
            continue;
        lines << QStringLiteral("[%1]").arg(name);
        addGlyphLines(lines, name);
    }
    lines << QStringLiteral("[BtnHide2]") << QStringLiteral("Visible=0");
    for (const auto &b : BenchButtons) {
        lines << QStringLiteral("[%1]").arg(QLatin1String(b.name));
        addBounds(lines, b.rect);
        lines << QStringLiteral("Visible=1");
        addGlyphLines(lines, QString::fromLatin1(b.name));
    }
    lines << QStringLiteral("[PanelEdit]");
    addBounds(lines, Palette);
    for (int i = 0; i < PaletteButtons; ++i) {
        lines << QStringLiteral("[B%1]").arg(i) << QStringLiteral("Border=0");
        addGlyphLines(lines, QStringLiteral("B%1").arg(i));
    }
    // The tabs are the labels: their digits, which mean nothing to a player, vanish in the tab.
    for (int k = FirstLineLabel; k <= LastLineLabel; ++k) {
        lines << QStringLiteral("[LRow%1]").arg(k);
        addBounds(lines, lineTab(k));
        lines << QStringLiteral("Visible=1") << QStringLiteral("Hint=") << QStringLiteral("FontSize=1")
              << QStringLiteral("FontColor=%1").arg(skinColourValue(TabFill));
    }
    for (const char *label : {"Punkty", "LRuchVal"})
        lines << QStringLiteral("[%1]").arg(QLatin1String(label)) << QStringLiteral("FontColor=0");
    return lines;
}

// The day look's main window with a board in play, moved to this skin's board and bench.
QImage workshopPreview(const QString &skinDir, bool english)
{
    QImage window = mainWindowPicture(skinDir, Qt::transparent, english);
    const QImage background(languageFile(skinDir, "ImageBgn", english));
    QPainter p(&window);
    // What the day look's picture has where this skin differs: its board and the hide plate.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &changed : {QRect(210, 104, 804, 524), QRect(746, 612, 268, 148)})
        p.drawImage(changed.topLeft(), background, changed);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const std::array<QPixmap, 9> balls = keyedBalls();
    Rng rng(11);
    for (int col = 0; col < 18; ++col) {
        const int height = 2 + rng.below(8);
        for (int row = 12 - height; row < 12; ++row) {
            const int kind = (col == 7 && row == 11) ? 8 : 1 + rng.below(7);
            p.drawPixmap(QRect(249 + col * Cell, 105 + row * Cell, Cell, Cell), balls[std::size_t(kind)]);
        }
    }
    for (const auto &b : BenchButtons)
        p.drawImage(b.rect.topLeft(), QImage(skinDir + "/" + b.name + "_GlyphUp.png"));
    p.end();
    return window;
}

} // namespace

QImage workshopMainBackground(bool english)
{
    const LookScope scope(Look::Day);
    QImage image = mainBackground(english);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky comes back where the day look's board and hide plate were, up to the window's
    // rim; what stood on the board's edges is laid again.
    const QRect sky(212, 58, 802, 586);
    p.setClipRect(sky);
    paintSky(p, QRectF(4, 4, 1016, 760), 0x504F4D424C45ull, 34);
    paintSocket(p, QRectF(6, 254, 214, 33), 10); // the view tabs' end, drawn once on the new sky
    p.setClipping(false);
    paintCreamPanel(p, QRectF(226, 58, 142, 52), 10);
    paintCaption(p, QRectF(234, 68, 70, 27), english ? QStringLiteral("Moves:") : QStringLiteral("Ruchy:"),
                 19, Qt::AlignVCenter | Qt::AlignLeft);
    paintField(p, QRectF(302, 67, 60, 31), 6);
    paintSocket(p, QRectF(686, 60, 288, 48), 14);
    paintBoardPanel(p, BoardFrame);
    paintLineTabs(p);
    paintBench(p);
    p.end();
    cutShape(image, 4, 24);
    return image;
}

bool writeWorkshopSkin(const QString &skinDir)
{
    const LookScope scope(Look::Day);
    // The background has words painted in: English beside Polish, as "ImageBgn.en.png".
    const auto writeBackgrounds = [&] {
        return writePng(languageFile(skinDir, "ImageBgn", false), workshopMainBackground(false)) &&
               writePng(languageFile(skinDir, "ImageBgn", true), workshopMainBackground(true));
    };
    QStringList buttons;
    if (!writeBackgrounds() || !writeMainButtons(skinDir, &buttons) || !writeUserButtons(skinDir, &buttons) ||
        !writeSettingsButtons(skinDir, &buttons) || !writeWorkshopButtons(skinDir))
        return false;
    {
        const PaintScale twice(2);
        if (!writeBackgrounds() || !writeMainButtons(skinDir, nullptr) ||
            !writeUserButtons(skinDir, nullptr) || !writeSettingsButtons(skinDir, nullptr) ||
            !writeWorkshopButtons(skinDir))
            return false;
    }
    if (!writeSkinScreenShots(skinDir, [&](bool english) { return workshopPreview(skinDir, english); }))
        return false;
    const QByteArray bytes = skinFileBytes(workshopLines(buttons));
    return !bytes.isEmpty() && writeFile(skinDir + "/skin.all", bytes);
}

} // namespace gen

} // namespace pomble
