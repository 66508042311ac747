#include <QTemporaryDir>
#include <QtTest>

#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>

#include "TVqPngButton.h"

namespace pomble {

using B = TVqPngButton;

namespace {

const QColor kBack(255, 0, 255); // what shows through a transparent button
const QColor kUp(255, 0, 0);
const QColor kDown(0, 255, 0);
const QColor kDisable(0, 0, 255);
const QColor kOver(255, 255, 0);

QImage solid(const QColor &c, int w = 10, int h = 10)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

QImage shot(QWidget *w)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(kBack);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

QColor at(const QImage &img, int x, int y) { return QColor(img.pixel(x, y)); }

// Bounding box of everything the button drew over the background.
QRect inkBox(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) != kBack)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Palette colours carry 16-bit channels; pixels only 8.
QColor rgb(const QColor &c) { return QColor(c.rgb()); }

bool hasColour(const QImage &img, const QColor &c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) == c)
                return true;
    return false;
}

QFont crispFont()
{
    QFont f;
    f.setPixelSize(14);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void giveGlyphs(B &b, bool disable = true, bool down = true, bool over = true)
{
    b.setGlyphUp(solid(kUp));
    if (down)
        b.setGlyphDown(solid(kDown));
    if (disable)
        b.setGlyphDisable(solid(kDisable));
    if (over)
        b.setGlyphOver(solid(kOver));
}

void press(B &b, QPoint pt, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseButtonPress, pt, b.mapToGlobal(pt), button, button, Qt::NoModifier);
    QApplication::sendEvent(&b, &e);
}

void moveTo(B &b, QPoint pt)
{
    QMouseEvent e(QEvent::MouseMove, pt, b.mapToGlobal(pt), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &e);
}

void release(B &b, QPoint pt, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseButtonRelease, pt, b.mapToGlobal(pt), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &e);
}

void dblPress(B &b, QPoint pt)
{
    QMouseEvent e(QEvent::MouseButtonDblClick, pt, b.mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&b, &e);
}

void enter(QWidget &w)
{
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&w, &e);
}

void leave(QWidget &w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
}

enum Setup {
    Plain,
    Disabled,
    DisabledNoPicture,
    Latched,
    LatchedNoPicture,
    Hovered,
    NoneState,
    NoneDisabled
};

} // namespace

class TestVqPngButton : public QObject {
    Q_OBJECT

private slots:
    void defaults();

    void statePicture_data();
    void statePicture();
    void disablingRepaintsAtOnce();
    void glyphFilesAreReadWhenNeeded();
    void eachStateIsReadOnlyWhenShown();

    void pressShift_data();
    void pressShift();
    void captionShift_data();
    void captionShift();
    void captionColours_data();
    void captionColours();
    void captionCut_data();
    void captionCut();
    void multiLineCaptionShowsFirstLine();
    void longCaptionEndsInDots_data();
    void longCaptionEndsInDots();

    void edge_data();
    void edge();

    void glyphPosition_data();
    void glyphPosition();
    void margin();

    void pressRelease_data();
    void pressRelease();
    void dragOutsideAndBack();
    void otherButtonsOnlyReport();
    void downSetter_data();
    void downSetter();
    void doubleClick_data();
    void doubleClick();

    void enterLeave();
    void enterIgnored_data();
    void enterIgnored();
    void enterWhileAnotherWidgetGrabs();
    void pushReleasedUnderPointerShowsUp();

    void modalResultEndsDialog_data();
    void modalResultEndsDialog();

    void dropDownPoint_data();
    void dropDownPoint();
    void dropDownMarkPixels();
    void dropDownPressOpensMenuWithoutClick();
    void pressClosingMenu_data();
    void pressClosingMenu();
    void menuDestroyedClearsReference();

    void glyphIsCopied();

    void focusOutlineShowsWhereverTheFocusIsNotAfterAClick();
    void spacePressesLikeAClick_data();
    void spacePressesLikeAClick();
    void focusLeavingDropsAHeldSpace();
    void tabSkipsButtonsBeingDesigned();
};

void TestVqPngButton::defaults()
{
    B b;
    QCOMPARE(b.geometry(), QRect(0, 0, 40, 40));
    QCOMPARE(b.ButtonStyle(), B::btSpeed);
    QCOMPARE(b.TextPosition(), B::tpNone);
    QCOMPARE(b.GlyphState(), B::gsUp);
    QCOMPARE(b.Margin(), -1);
    QCOMPARE(b.PressState(), B::psUp);
    QVERIFY(b.Transparent() && b.GlyphTransparent() && b.Border() && b.MarkDropDown());
    QVERIFY(!b.Down() && !b.Shadow());

    // The skin loader and the inspector reach everything by name.
    for (const char *name : {"Caption",      "TextPosition", "Transparent", "GlyphTransparent",
                             "GlyphState",   "ButtonStyle",  "Down",        "Border",
                             "Shadow",       "GlyphUp",      "GlyphDown",   "GlyphDisable",
                             "GlyphOver",    "Margin",       "ModalResult", "MarkDropDown",
                             "MenuPosition", "FontColor",    "Tag",         "Hint",
                             "Left",         "Top",          "Width",       "Height"})
        QVERIFY2(b.metaObject()->indexOfProperty(name) >= 0, name);
    QVERIFY(b.setProperty("Left", 7) && b.setProperty("Width", 55));
    QVERIFY(b.setProperty("TextPosition", "tpBelow"));
    QCOMPARE(b.geometry(), QRect(7, 0, 55, 40));
    QCOMPARE(b.TextPosition(), B::tpBelow);
    b.setProperty("Hint", QStringLiteral("Zamknij"));
    QCOMPARE(b.toolTip(), QStringLiteral("Zamknij"));
}

void TestVqPngButton::statePicture_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QColor>("centre");

    QTest::newRow("up") << int(Plain) << kUp;
    QTest::newRow("disabled") << int(Disabled) << kDisable;
    QTest::newRow("disabled falls back to GlyphUp") << int(DisabledNoPicture) << kUp;
    QTest::newRow("latched shows down") << int(Latched) << kDown;
    QTest::newRow("latched falls back to GlyphUp") << int(LatchedNoPicture) << kUp;
    QTest::newRow("over") << int(Hovered) << kOver;
    QTest::newRow("gsNone shows nothing") << int(NoneState) << kBack;
    QTest::newRow("gsNone shows nothing when disabled") << int(NoneDisabled) << kBack;
}

void TestVqPngButton::glyphFilesAreReadWhenNeeded()
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath("Btn");
    QVERIFY(solid(kUp).save(prefix + "_GlyphUp.png"));
    QVERIFY(solid(kDown).save(prefix + "_GlyphDown.png"));
    QVERIFY(solid(kDisable).save(prefix + "_GlyphDisable.png"));
    QVERIFY(solid(kOver).save(prefix + "_GlyphOver.png"));

    B b;
    b.setBorder(false);
    b.setGlyphFiles(prefix);
    QCOMPARE(at(shot(&b), 20, 20), kUp);
    b.setEnabled(false);
    QCOMPARE(at(shot(&b), 20, 20), kDisable);

    // Assigning one picture keeps the other three the files gave.
    B c;
    c.setGlyphFiles(prefix);
    c.setGlyphUp(solid(Qt::white));
    QCOMPARE(QColor(c.GlyphUp().pixel(1, 1)), QColor(Qt::white));
    QCOMPARE(QColor(c.GlyphDown().pixel(1, 1)), kDown);
    // Emptied, as a skin section does, they stay empty.
    B d;
    d.setGlyphFiles(prefix);
    d.setGlyphUp(QImage());
    d.setGlyphDown(QImage());
    d.setGlyphDisable(QImage());
    d.setGlyphOver(QImage());
    QVERIFY(d.GlyphOver().isNull());
    QCOMPARE(at(shot(&d), 20, 20), kBack);
}

// A skin's states cost nothing until the button shows them; a picture assigned before wins.
void TestVqPngButton::eachStateIsReadOnlyWhenShown()
{
    QMap<int, int> reads;
    const auto source = [&reads](TVqPngButton::TGlyphState state, QColor colour) {
        return [&reads, state, colour] {
            ++reads[state];
            return solid(colour);
        };
    };
    B b;
    b.setBorder(false);
    b.setGlyphSource(TVqPngButton::gsUp, source(TVqPngButton::gsUp, kUp));
    b.setGlyphSource(TVqPngButton::gsDown, source(TVqPngButton::gsDown, kDown));
    b.setGlyphSource(TVqPngButton::gsDisabled, source(TVqPngButton::gsDisabled, kDisable));
    b.setGlyphSource(TVqPngButton::gsOver, source(TVqPngButton::gsOver, kOver));
    QVERIFY(reads.isEmpty());

    QCOMPARE(at(shot(&b), 20, 20), kUp);
    QCOMPARE(at(shot(&b), 20, 20), kUp);
    QCOMPARE(reads, (QMap<int, int>{{TVqPngButton::gsUp, 1}}));

    b.setGlyphDisable(solid(Qt::white));
    b.setEnabled(false);
    QCOMPARE(at(shot(&b), 20, 20), QColor(Qt::white));
    QCOMPARE(QColor(b.GlyphOver().pixel(1, 1)), kOver);
    QCOMPARE(reads, (QMap<int, int>{{TVqPngButton::gsUp, 1}, {TVqPngButton::gsOver, 1}}));
}

void TestVqPngButton::statePicture()
{
    QFETCH(int, setup);
    QFETCH(QColor, centre);

    B b;
    b.setBorder(false);
    const bool noPicture = setup == DisabledNoPicture || setup == LatchedNoPicture;
    giveGlyphs(b, !noPicture, !noPicture);
    switch (setup) {
    case Disabled:
    case DisabledNoPicture: b.setEnabled(false); break;
    case Latched:
    case LatchedNoPicture: b.setDown(true); break;
    case Hovered: enter(b); break;
    case NoneState: b.setGlyphState(B::gsNone); break;
    case NoneDisabled:
        b.setGlyphState(B::gsNone);
        b.setEnabled(false);
        break;
    default: break;
    }

    const QImage img = shot(&b);
    QCOMPARE(at(img, 20, 20), centre);
    QCOMPARE(at(img, 14, 14), kBack); // the 10 x 10 picture is centred, nothing around it
    if (setup == NoneDisabled)
        QCOMPARE(b.GlyphState(), B::gsNone);
}

void TestVqPngButton::disablingRepaintsAtOnce()
{
    QWidget host;
    host.resize(100, 100);
    B b(&host);
    giveGlyphs(b, true, true, false); // the pointer may rest on the button
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(at(b.grab().toImage(), 20, 20), kUp);

    b.setEnabled(false);
    QCOMPARE(b.GlyphState(), B::gsDisabled); // painted synchronously
    QCOMPARE(at(b.grab().toImage(), 20, 20), kDisable);

    b.setEnabled(true);
    QCOMPARE(b.PressState(), B::psUp);
    QCOMPARE(at(b.grab().toImage(), 20, 20), kUp);
}

void TestVqPngButton::pressShift_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("shift");

    QTest::newRow("speed, border") << int(B::btSpeed) << true << 1;
    QTest::newRow("speed, no border") << int(B::btSpeed) << false << 0;
    QTest::newRow("normal, border") << int(B::btNormal) << true << 1;
    QTest::newRow("flat, border") << int(B::btFlat) << true << 1;
    QTest::newRow("flat, no border") << int(B::btFlat) << false << 0;
}

void TestVqPngButton::pressShift()
{
    QFETCH(int, style);
    QFETCH(bool, border);
    QFETCH(int, shift);

    B b;
    b.setButtonStyle(B::TButtonStyle(style));
    b.setBorder(border);
    giveGlyphs(b);
    press(b, QPoint(20, 20));
    QCOMPARE(b.PressState(), B::psDown);

    const QImage img = shot(&b);
    QCOMPARE(at(img, 15 + shift, 15 + shift), kDown);
    QCOMPARE(at(img, 24 + shift, 24 + shift), kDown);
    QCOMPARE(at(img, 25 + shift, 25 + shift), kBack);
    if (shift)
        QCOMPARE(at(img, 15, 15), kBack);
}

void TestVqPngButton::captionShift_data()
{
    QTest::addColumn<int>("textPos");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("shift");

    QTest::newRow("on glyph, border") << int(B::tpOnGlyph) << true << 2;
    QTest::newRow("on glyph, no border") << int(B::tpOnGlyph) << false << 1;
    QTest::newRow("below, border") << int(B::tpBelow) << true << 1;
    QTest::newRow("below, no border") << int(B::tpBelow) << false << 0;
}

void TestVqPngButton::captionShift()
{
    QFETCH(int, textPos);
    QFETCH(bool, border);
    QFETCH(int, shift);

    B b;
    b.resize(60, 40);
    b.setButtonStyle(B::btNormal);
    b.setBorder(border);
    b.setFont(crispFont());
    b.setTextPosition(B::TTextPos(textPos));
    b.setCaption(QStringLiteral("W"));
    // The edge, when there is one, is the outermost pixel row; the caption lies inside.
    const QRect inside(1, 1, 58, 38);

    const QRect before = inkBox(shot(&b).copy(inside));
    QVERIFY(!before.isEmpty());
    press(b, QPoint(30, 20));
    QCOMPARE(inkBox(shot(&b).copy(inside)), before.translated(shift, shift));
}

void TestVqPngButton::captionColours_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shadow");

    QTest::newRow("enabled") << true << false;
    QTest::newRow("enabled, shadow") << true << true;
    QTest::newRow("disabled, shadow ignored") << false << true;
}

void TestVqPngButton::captionColours()
{
    QFETCH(bool, enabled);
    QFETCH(bool, shadow);

    B b;
    b.resize(60, 40);
    b.setBorder(false);
    b.setFont(crispFont());
    b.setFontColor(QColor(0, 0, 200));
    b.setTextPosition(B::tpOnGlyph);
    b.setCaption(QStringLiteral("WM"));
    b.setShadow(shadow);
    b.setEnabled(enabled);
    const QColor light = rgb(b.palette().color(QPalette::Light));
    const QColor dark = rgb(b.palette().color(QPalette::Dark));
    QVERIFY(light != dark);

    const QImage img = shot(&b);
    QCOMPARE(hasColour(img, QColor(0, 0, 200)), enabled);
    QCOMPARE(hasColour(img, B::TextShadowColor()), enabled && shadow);
    QCOMPARE(hasColour(img, light), !enabled);
    QCOMPARE(hasColour(img, dark), !enabled);

    if (!enabled) {
        // Embossed: the light copy lies one pixel right and down of the dark one.
        QRect lightBox, darkBox;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = at(img, x, y);
                if (c == light)
                    lightBox |= QRect(x, y, 1, 1);
                if (c == dark)
                    darkBox |= QRect(x, y, 1, 1);
            }
        QCOMPARE(lightBox.bottomRight(), darkBox.bottomRight() + QPoint(1, 1));
    } else if (shadow) {
        QRect textBox, shadowBox;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = at(img, x, y);
                if (c == QColor(0, 0, 200))
                    textBox |= QRect(x, y, 1, 1);
                if (c == B::TextShadowColor())
                    shadowBox |= QRect(x, y, 1, 1);
            }
        QCOMPARE(shadowBox.bottomRight(), textBox.bottomRight() + QPoint(1, 1));
    }
}

void TestVqPngButton::captionCut_data()
{
    QTest::addColumn<int>("blanks");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("markShown");

    QTest::newRow("enabled, mark is character 256") << 255 << true << false;
    QTest::newRow("enabled, mark is character 255") << 254 << true << true;
    QTest::newRow("disabled, whole caption") << 255 << false << true;
}

void TestVqPngButton::captionCut()
{
    QFETCH(int, blanks);
    QFETCH(bool, enabled);
    QFETCH(bool, markShown);

    B b;
    b.resize(4000, 30);
    b.setBorder(false);
    b.setFont(crispFont());
    b.setTextPosition(B::tpOnGlyph);
    const QString caption = QString(blanks, QLatin1Char(' ')) + QStringLiteral("WW");
    b.setCaption(caption);
    b.setEnabled(enabled);
    QCOMPARE(b.Caption(), caption); // the cut is a drawing matter only

    QCOMPARE(!inkBox(shot(&b)).isEmpty(), markShown);
}

void TestVqPngButton::longCaptionEndsInDots_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("elided");
    QTest::newRow("a long player name") << QStringLiteral("ja Źdźbło-Wiśniewska") << true;
    QTest::newRow("a name that fits") << QStringLiteral("Ola") << false;
}

// A caption wider than the button ends in "…" a little inside its edges, rather than being
// cut mid-letter at both ends; one that fits is drawn whole.
void TestVqPngButton::longCaptionEndsInDots()
{
    QFETCH(QString, caption);
    QFETCH(bool, elided);
    B b;
    b.resize(74, 21);
    b.setBorder(false);
    b.setFont(crispFont());
    b.setTextPosition(B::tpOnGlyph);
    b.setCaption(caption);
    const QImage drawn = shot(&b);
    QCOMPARE(b.Caption(), caption);
    const QRect ink = inkBox(drawn);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= 3 && ink.right() <= 74 - 4,
             qPrintable(QString("%1..%2").arg(ink.left()).arg(ink.right())));
    const QString expected =
        elided ? QFontMetrics(crispFont()).elidedText(caption, Qt::ElideRight, 74 - 6) : caption;
    QCOMPARE(expected.endsWith(QChar(0x2026)), elided);
    b.setCaption(expected);
    QCOMPARE(shot(&b), drawn);
}

void TestVqPngButton::multiLineCaptionShowsFirstLine()
{
    B b;
    b.resize(80, 60);
    b.setBorder(false);
    b.setFont(crispFont());
    b.setTextPosition(B::tpOnGlyph);
    b.setCaption(QStringLiteral("W"));
    const QRect one = inkBox(shot(&b));
    b.setCaption(QStringLiteral("W\nW\nW"));
    const QRect three = inkBox(shot(&b));
    const int lineHeight = QFontMetrics(crispFont()).height();
    QVERIFY(three.top() >= one.top());
    QVERIFY(three.bottom() < one.top() + lineHeight + 1);
}

void TestVqPngButton::edge_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("expected"); // 0 none, 1 raised, 2 sunken

    QTest::newRow("speed") << int(B::btSpeed) << true << false << false << 1;
    QTest::newRow("speed down") << int(B::btSpeed) << true << false << true << 2;
    QTest::newRow("speed, no border") << int(B::btSpeed) << false << false << true << 0;
    QTest::newRow("normal") << int(B::btNormal) << true << false << false << 1;
    QTest::newRow("flat, away") << int(B::btFlat) << true << false << false << 0;
    QTest::newRow("flat, hovered") << int(B::btFlat) << true << true << false << 1;
    QTest::newRow("flat, hovered, no border") << int(B::btFlat) << false << true << false << 1;
    QTest::newRow("speed flat, away") << int(B::btSpeedFlat) << true << false << false << 0;
    QTest::newRow("speed flat, down") << int(B::btSpeedFlat) << true << false << true << 2;
}

void TestVqPngButton::edge()
{
    QFETCH(int, style);
    QFETCH(bool, border);
    QFETCH(bool, hovered);
    QFETCH(bool, down);
    QFETCH(int, expected);

    B b;
    b.setButtonStyle(B::TButtonStyle(style));
    b.setBorder(border);
    b.setDown(down);
    if (hovered)
        enter(b);
    const QColor light = rgb(b.palette().color(QPalette::Light));
    const QColor dark = rgb(b.palette().color(QPalette::Dark));

    const QImage img = shot(&b);
    const QColor topLeft = at(img, 0, 0);
    const QColor bottomRight = at(img, 39, 39);
    switch (expected) {
    case 0:
        QCOMPARE(topLeft, kBack);
        QCOMPARE(bottomRight, kBack);
        break;
    case 1:
        QCOMPARE(topLeft, light);
        QCOMPARE(at(img, 38, 0), light);
        QCOMPARE(at(img, 39, 0), dark);
        QCOMPARE(at(img, 0, 39), dark);
        QCOMPARE(bottomRight, dark);
        break;
    case 2:
        QCOMPARE(topLeft, dark);
        QCOMPARE(bottomRight, light);
        break;
    }
    QCOMPARE(at(img, 1, 1), kBack); // one pixel wide, transparent inside
}

void TestVqPngButton::glyphPosition_data()
{
    QTest::addColumn<int>("textPos");
    QTest::addColumn<QPoint>("topLeft");

    // 40 x 40 button, 10 x 8 picture
    QTest::newRow("none") << int(B::tpNone) << QPoint(15, 16);
    QTest::newRow("on glyph") << int(B::tpOnGlyph) << QPoint(15, 16);
    QTest::newRow("left") << int(B::tpLeft) << QPoint(30, 16);
    QTest::newRow("right") << int(B::tpRight) << QPoint(0, 16);
    QTest::newRow("above") << int(B::tpAbove) << QPoint(15, 32);
    QTest::newRow("below") << int(B::tpBelow) << QPoint(15, 0);
}

void TestVqPngButton::glyphPosition()
{
    QFETCH(int, textPos);
    QFETCH(QPoint, topLeft);

    B b;
    b.setBorder(false);
    b.setTextPosition(B::TTextPos(textPos));
    b.setGlyphUp(solid(kUp, 10, 8));
    QCOMPARE(inkBox(shot(&b)), QRect(topLeft, QSize(10, 8)));
}

void TestVqPngButton::margin()
{
    B b;
    b.setBorder(false);
    b.setGlyphUp(solid(kUp));
    b.setMargin(3);
    QCOMPARE(inkBox(shot(&b)), QRect(18, 15, 10, 10));

    b.setMargin(-2);
    QCOMPARE(b.Margin(), 3);
    b.setMargin(-1000);
    QCOMPARE(b.Margin(), 3);
    b.setMargin(-1);
    QCOMPARE(b.Margin(), -1);
    QCOMPARE(inkBox(shot(&b)), QRect(15, 15, 10, 10));
    b.setMargin(0);
    QCOMPARE(inkBox(shot(&b)), QRect(15, 15, 10, 10));
}

void TestVqPngButton::pressRelease_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("downBefore");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("downAfter");
    QTest::addColumn<int>("pressState");
    QTest::addColumn<int>("clicks");

    const QPoint in(20, 20);
    QTest::newRow("push, inside") << int(B::btNormal) << false << in << false << int(B::psUp) << 1;
    QTest::newRow("push, outside") << int(B::btNormal) << false << QPoint(60, 20) << false << int(B::psUp)
                                   << 0;
    QTest::newRow("flat push, inside") << int(B::btFlat) << false << in << false << int(B::psUp) << 1;
    QTest::newRow("toggle, inside") << int(B::btSpeed) << false << in << true << int(B::psDown) << 1;
    QTest::newRow("toggle, outside") << int(B::btSpeed) << false << QPoint(20, -1) << false << int(B::psUp)
                                     << 0;
    QTest::newRow("toggle down, inside") << int(B::btSpeed) << true << in << false << int(B::psUp) << 1;
    QTest::newRow("toggle down, outside")
        << int(B::btSpeed) << true << QPoint(-1, 20) << true << int(B::psLatched) << 0;
    QTest::newRow("flat toggle, inside") << int(B::btSpeedFlat) << false << in << true << int(B::psDown) << 1;
    QTest::newRow("y == height is inside")
        << int(B::btSpeed) << false << QPoint(20, 40) << true << int(B::psDown) << 1;
    QTest::newRow("y == height + 1 is outside")
        << int(B::btSpeed) << false << QPoint(20, 41) << false << int(B::psUp) << 0;
    QTest::newRow("x == width is outside")
        << int(B::btNormal) << false << QPoint(40, 20) << false << int(B::psUp) << 0;
    QTest::newRow("x == 0 is inside")
        << int(B::btNormal) << false << QPoint(0, 39) << false << int(B::psUp) << 1;
}

void TestVqPngButton::pressRelease()
{
    QFETCH(int, style);
    QFETCH(bool, downBefore);
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, downAfter);
    QFETCH(int, pressState);
    QFETCH(int, clicks);

    B b;
    b.setButtonStyle(B::TButtonStyle(style));
    b.setDown(downBefore);
    giveGlyphs(b);
    QSignalSpy clicked(&b, &B::OnClick);
    QSignalSpy downs(&b, &B::OnMouseDown);
    QSignalSpy ups(&b, &B::OnMouseUp);

    press(b, QPoint(20, 20));
    QVERIFY(b.Dragging());
    QVERIFY(b.MouseInControl());
    QCOMPARE(b.PressState(), downBefore ? B::psLatched : B::psDown);
    release(b, releaseAt);

    QVERIFY(!b.Dragging());
    QCOMPARE(b.Down(), downAfter);
    QCOMPARE(int(b.PressState()), pressState);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.first().at(3).toInt(), releaseAt.y());
    QCOMPARE(b.MouseInControl(), clicks == 1);

    // The picture follows: a button left down shows GlyphDown, else GlyphUp.
    QCOMPARE(at(shot(&b), 20, 20), downAfter ? kDown : kUp);
}

void TestVqPngButton::dragOutsideAndBack()
{
    B b;
    b.setButtonStyle(B::btNormal);
    giveGlyphs(b);
    press(b, QPoint(20, 20));
    moveTo(b, QPoint(20, 45));
    QCOMPARE(b.PressState(), B::psUp);
    QCOMPARE(at(shot(&b), 20, 20), kUp);
    moveTo(b, QPoint(20, 40));
    QCOMPARE(b.PressState(), B::psDown);
    QCOMPARE(at(shot(&b), 21, 21), kDown);

    // A toggle that is down stays latched wherever the pointer goes.
    B t;
    t.setDown(true);
    press(t, QPoint(20, 20));
    moveTo(t, QPoint(80, 80));
    QCOMPARE(t.PressState(), B::psLatched);
    moveTo(t, QPoint(20, 20));
    QCOMPARE(t.PressState(), B::psLatched);
}

void TestVqPngButton::otherButtonsOnlyReport()
{
    B b;
    giveGlyphs(b);
    QSignalSpy downs(&b, &B::OnMouseDown);
    QSignalSpy clicked(&b, &B::OnClick);
    press(b, QPoint(20, 20), Qt::RightButton);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.first().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QVERIFY(!b.Dragging());
    QCOMPARE(b.PressState(), B::psUp);
    release(b, QPoint(20, 20), Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!b.Down());
}

void TestVqPngButton::downSetter_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("normal") << int(B::btNormal) << false;
    QTest::newRow("flat") << int(B::btFlat) << false;
    QTest::newRow("speed") << int(B::btSpeed) << true;
    QTest::newRow("speed flat") << int(B::btSpeedFlat) << true;
}

void TestVqPngButton::downSetter()
{
    QFETCH(int, style);
    QFETCH(bool, accepted);

    B b;
    b.setButtonStyle(B::TButtonStyle(style));
    giveGlyphs(b);
    b.setDown(true);
    QCOMPARE(b.Down(), accepted);
    QCOMPARE(b.PressState(), accepted ? B::psLatched : B::psUp);
    QCOMPARE(at(shot(&b), 20, 20), accepted ? kDown : kUp);
    QCOMPARE(b.PressState(), accepted ? B::psDown : B::psUp);

    b.setDown(false);
    QVERIFY(!b.Down());
    QCOMPARE(b.PressState(), B::psUp);
    QCOMPARE(at(shot(&b), 20, 20), kUp);
}

void TestVqPngButton::doubleClick_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("dblClicks");
    QTest::addColumn<bool>("downAfter");

    // The first click latches a toggle, so the double press finds it down.
    QTest::newRow("toggle") << int(B::btSpeed) << 1 << false;
    QTest::newRow("push") << int(B::btNormal) << 0 << false;
}

void TestVqPngButton::doubleClick()
{
    QFETCH(int, style);
    QFETCH(int, dblClicks);
    QFETCH(bool, downAfter);

    B b;
    b.setButtonStyle(B::TButtonStyle(style));
    QSignalSpy dbl(&b, &B::OnDblClick);
    QSignalSpy clicked(&b, &B::OnClick);
    const QPoint pt(20, 20);
    press(b, pt);
    release(b, pt);
    dblPress(b, pt);
    QVERIFY(b.Dragging()); // the double press is a press as well
    release(b, pt);
    QCOMPARE(dbl.count(), dblClicks);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(b.Down(), downAfter);
}

void TestVqPngButton::enterLeave()
{
    B b;
    b.setButtonStyle(B::btNormal);
    giveGlyphs(b);
    QSignalSpy entered(&b, &B::OnMouseEnter);
    QSignalSpy left(&b, &B::OnMouseLeave);

    enter(b);
    QVERIFY(b.MouseInControl());
    QCOMPARE(b.GlyphState(), B::gsOver);
    QCOMPARE(at(shot(&b), 20, 20), kOver);
    enter(b); // already inside: nothing new
    QCOMPARE(entered.count(), 1);

    // While a press is held the button keeps the pointer.
    press(b, QPoint(20, 20));
    QCOMPARE(b.GlyphState(), B::gsDown);
    leave(b);
    QCOMPARE(left.count(), 0);
    QVERIFY(b.MouseInControl());
    release(b, QPoint(20, 20));

    leave(b);
    QCOMPARE(left.count(), 1);
    QVERIFY(!b.MouseInControl());
    QCOMPARE(b.GlyphState(), B::gsUp);
    leave(b);
    QCOMPARE(left.count(), 1);
}

void TestVqPngButton::enterIgnored_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("signal");
    QTest::addColumn<int>("glyphState");

    QTest::newRow("down: no over picture") << int(Latched) << true << int(B::gsUp);
    QTest::newRow("disabled: nothing") << int(Disabled) << false << int(B::gsUp);
    QTest::newRow("gsNone stays") << int(NoneState) << true << int(B::gsNone);
    QTest::newRow("no over picture") << int(DisabledNoPicture) << true << int(B::gsUp);
}

void TestVqPngButton::enterIgnored()
{
    QFETCH(int, setup);
    QFETCH(bool, signal);
    QFETCH(int, glyphState);

    B b;
    b.setGlyphUp(solid(kUp));
    if (setup != DisabledNoPicture)
        b.setGlyphOver(solid(kOver));
    if (setup == Latched)
        b.setDown(true);
    if (setup == Disabled)
        b.setEnabled(false);
    if (setup == NoneState)
        b.setGlyphState(B::gsNone);
    QSignalSpy entered(&b, &B::OnMouseEnter);
    enter(b);
    QCOMPARE(entered.count(), signal ? 1 : 0);
    QCOMPARE(b.MouseInControl(), signal);
    QCOMPARE(int(b.GlyphState()), glyphState);
}

void TestVqPngButton::enterWhileAnotherWidgetGrabs()
{
    QWidget host;
    host.resize(200, 100);
    B b(&host);
    b.move(100, 50);
    b.setGlyphOver(solid(kOver));
    QWidget other(&host);
    other.setGeometry(0, 0, 50, 50);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy entered(&b, &B::OnMouseEnter);

    other.grabMouse();
    enter(b);
    QCOMPARE(entered.count(), 0);
    QVERIFY(!b.MouseInControl());
    other.releaseMouse();
    enter(b);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(b.GlyphState(), B::gsOver);
}

void TestVqPngButton::pushReleasedUnderPointerShowsUp()
{
    B b;
    b.setButtonStyle(B::btNormal);
    b.setBorder(false);
    giveGlyphs(b);
    enter(b);
    press(b, QPoint(20, 20));
    release(b, QPoint(20, 20));
    QCOMPARE(at(shot(&b), 20, 20), kUp);
    leave(b);
    enter(b);
    QCOMPARE(at(shot(&b), 20, 20), kOver);
}

void TestVqPngButton::modalResultEndsDialog_data()
{
    QTest::addColumn<int>("modalResult");
    QTest::addColumn<bool>("closes");

    QTest::newRow("zero keeps the dialog") << 0 << false;
    QTest::newRow("value ends it") << 7 << true;
}

void TestVqPngButton::modalResultEndsDialog()
{
    QFETCH(int, modalResult);
    QFETCH(bool, closes);

    QDialog dialog;
    B b(&dialog);
    b.setButtonStyle(B::btNormal);
    b.setModalResult(modalResult);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy clicked(&b, &B::OnClick);
    QSignalSpy finished(&dialog, &QDialog::finished);

    press(b, QPoint(20, 20));
    release(b, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(dialog.property("ModalResult").toInt(), modalResult);
    QCOMPARE(finished.count(), closes ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !closes);
    if (closes)
        QCOMPARE(dialog.result(), modalResult);

    // A plain window only receives the value.
    QWidget window;
    B w(&window);
    w.setModalResult(3);
    press(w, QPoint(20, 20));
    release(w, QPoint(20, 20));
    QCOMPARE(window.property("ModalResult").toInt(), 3);
}

void TestVqPngButton::dropDownPoint_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPoint>("point");

    // 40 x 30 button
    QTest::newRow("bottom, left") << int(B::dmpBottom) << int(Qt::AlignLeft) << QPoint(-1, 30);
    QTest::newRow("bottom, right") << int(B::dmpBottom) << int(Qt::AlignRight) << QPoint(41, 30);
    QTest::newRow("bottom, centre") << int(B::dmpBottom) << int(Qt::AlignHCenter) << QPoint(20, 30);
    QTest::newRow("right, left") << int(B::dmpRight) << int(Qt::AlignLeft) << QPoint(40, -1);
    QTest::newRow("right, right") << int(B::dmpRight) << int(Qt::AlignRight) << QPoint(-1, -1);
    QTest::newRow("right, centre") << int(B::dmpRight) << int(Qt::AlignHCenter) << QPoint(20, 30);
}

void TestVqPngButton::dropDownPoint()
{
    QFETCH(int, position);
    QFETCH(int, alignment);
    QFETCH(QPoint, point);

    B b;
    b.resize(40, 30);
    b.setMenuPosition(B::TDropDownMenuPos(position));
    QCOMPARE(b.DropDownPoint(), QPoint(0, 0));
    QMenu menu;
    menu.setProperty("Alignment", alignment);
    b.setDropDownMenu(&menu);
    QCOMPARE(b.DropDownPoint(), point);
}

void TestVqPngButton::dropDownMarkPixels()
{
    QMenu menu;
    B b;
    b.setBorder(false);
    b.setDropDownMenu(&menu);
    const QColor mark = rgb(b.palette().color(QPalette::ButtonText));

    // gsNone: only the mark, near the right edge at (Width - 10, Height div 2).
    b.setGlyphState(B::gsNone);
    QImage img = shot(&b);
    QRect box;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (at(img, x, y) != kBack) {
                QCOMPARE(at(img, x, y), mark);
                box |= QRect(x, y, 1, 1);
            }
    QCOMPARE(box, QRect(30, 19, 7, 4));
    QCOMPARE(at(img, 30, 20), kBack); // the second row is 5 wide
    QCOMPARE(at(img, 31, 20), mark);
    QCOMPARE(at(img, 33, 22), mark);
    QCOMPARE(at(img, 32, 22), kBack);

    // With a picture the mark sits right of it, at half its height.
    b.setGlyphState(B::gsUp);
    b.setGlyphUp(solid(kUp));
    img = shot(&b);
    QCOMPARE(at(img, 25, 19), mark);
    QCOMPARE(at(img, 31, 19), mark);
    QCOMPARE(at(img, 28, 22), mark);
    b.setMarkDropDown(false);
    QCOMPARE(at(shot(&b), 25, 19), kBack);
}

void TestVqPngButton::dropDownPressOpensMenuWithoutClick()
{
    QWidget host;
    host.resize(200, 200);
    B b(&host);
    b.move(20, 20);
    b.setButtonStyle(B::btNormal);
    QMenu menu(&host);
    menu.addAction(QStringLiteral("Pierwsza"));
    b.setDropDownMenu(&menu);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QSignalSpy clicked(&b, &B::OnClick);
    bool trackingWhileOpen = false;
    QPoint openedAt;
    connect(&menu, &QMenu::aboutToShow, this, [&] {
        trackingWhileOpen = b.MenuTracking();
        QTimer::singleShot(0, &menu, [&] {
            openedAt = menu.pos();
            menu.close();
        });
    });
    press(b, QPoint(20, 20));
    QVERIFY(trackingWhileOpen);
    QVERIFY(!b.MenuTracking());
    QVERIFY(!b.Dragging());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(menu.property("PopupComponent").value<QObject *>(), &b);
    QCOMPARE(openedAt, b.mapToGlobal(QPoint(-1, 40)));

    // The release that follows must not click either.
    release(b, QPoint(20, 20));
    QCOMPARE(clicked.count(), 0);

    // Menus switched off or design mode: a plain press.
    menu.setProperty("AutoPopup", false);
    press(b, QPoint(20, 20));
    release(b, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    menu.setProperty("AutoPopup", true);
    b.setDesignMode(true);
    press(b, QPoint(20, 20));
    release(b, QPoint(20, 20));
    QCOMPARE(clicked.count(), 2);
}

void TestVqPngButton::pressClosingMenu_data()
{
    QTest::addColumn<QPoint>("at"); // in button coordinates
    QTest::addColumn<bool>("swallowed");

    QTest::newRow("on the button") << QPoint(10, 10) << true;
    QTest::newRow("beside the button") << QPoint(120, 10) << false;
}

void TestVqPngButton::pressClosingMenu()
{
    QFETCH(QPoint, at);
    QFETCH(bool, swallowed);

    QWidget host;
    host.resize(300, 300);
    B b(&host);
    b.move(20, 20);
    QMenu menu(&host);
    menu.addAction(QStringLiteral("Pierwsza"));
    b.setDropDownMenu(&menu);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    int opened = 0;
    bool noReplay = false;
    connect(&menu, &QMenu::aboutToHide, this, [&] { noReplay = menu.testAttribute(Qt::WA_NoMouseReplay); });
    connect(&menu, &QMenu::aboutToShow, this, [&] {
        ++opened;
        QTimer::singleShot(0, &menu, [&] {
            if (opened > 1) { // a reopened menu must not hang the test
                menu.close();
                return;
            }
            // The press closes the menu; Qt replays it to the widget beneath unless told not to.
            QWindow *win = menu.windowHandle();
            QTest::mousePress(win, Qt::LeftButton, {}, win->mapFromGlobal(b.mapToGlobal(at)));
            if (menu.isVisible())
                menu.close();
        });
    });
    QSignalSpy downs(&b, &B::OnMouseDown);
    press(b, QPoint(10, 10));
    QTest::qWait(20);

    QCOMPARE(opened, 1);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(noReplay, swallowed);
    QVERIFY(!menu.testAttribute(Qt::WA_NoMouseReplay)); // the menu is left as it was
    QVERIFY(!b.MenuTracking());
}

void TestVqPngButton::menuDestroyedClearsReference()
{
    B b;
    b.setBorder(false);
    auto *menu = new QMenu;
    b.setDropDownMenu(menu);
    QCOMPARE(b.DropDownMenu(), menu);
    delete menu;
    QCOMPARE(b.DropDownMenu(), nullptr);
    b.setGlyphState(B::gsNone);
    QCOMPARE(inkBox(shot(&b)), QRect()); // no mark left behind
    press(b, QPoint(20, 20));            // and no dangling menu opened
    release(b, QPoint(20, 20));
}

void TestVqPngButton::glyphIsCopied()
{
    B b;
    b.setBorder(false);
    QImage mine = solid(kUp);
    b.setGlyphUp(mine);
    mine.fill(kDown);
    QCOMPARE(at(shot(&b), 20, 20), kUp);
    b.setGlyphUp(QImage());
    QVERIFY(b.GlyphUp().isNull());
    QCOMPARE(inkBox(shot(&b)), QRect());
}

namespace {

// A window with buttons side by side, 40 x 40 each, the plates round.
struct KeyboardWindow {
    QWidget window;
    QList<B *> buttons;

    explicit KeyboardWindow(int count)
    {
        QImage round(40, 40, QImage::Format_ARGB32);
        round.fill(Qt::transparent);
        {
            QPainter p(&round);
            p.setPen(Qt::NoPen);
            p.setBrush(kUp);
            p.drawEllipse(0, 0, 40, 40);
        }
        window.resize(60 * count, 60);
        for (int i = 0; i < count; ++i) {
            auto *b = new B(&window);
            b->setObjectName(QStringLiteral("b%1").arg(i));
            b->setGeometry(60 * i, 0, 40, 40);
            b->setButtonStyle(B::btNormal);
            b->setBorder(false);
            b->setGlyphUp(round);
            b->setGlyphDown(solid(kDown, 40, 40));
            buttons << b;
        }
    }
    bool open()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

QWidget *focused() { return QApplication::focusWidget(); }

} // namespace

void TestVqPngButton::focusOutlineShowsWhereverTheFocusIsNotAfterAClick()
{
    KeyboardWindow w(2);
    B *first = w.buttons[0];
    B *second = w.buttons[1];
    const QImage plain = shot(second);
    // The window opening shows where its keyboard starts, and so does focus the program gives.
    QVERIFY(w.open());
    QCOMPARE(focused(), first);
    QVERIFY(first->FocusShown());
    QCOMPARE(at(shot(first), 2, 20), B::FocusColor());
    second->setFocus(Qt::OtherFocusReason);
    QVERIFY(second->FocusShown());
    first->setFocus(Qt::OtherFocusReason);

    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(focused(), second);
    QVERIFY(second->FocusShown());
    QVERIFY(!first->FocusShown());
    const QImage ringed = shot(second);
    QCOMPARE(at(ringed, 0, 20), B::FocusLightColor()); // the round plate's left edge
    QCOMPARE(at(ringed, 2, 20), B::FocusColor());
    QCOMPARE(at(ringed, 1, 1), kBack); // the ring is round, not square
    QCOMPARE(at(ringed, 20, 20), kUp); // the face stays as it was

    // A mouse click on the focused button takes the outline away: it looks as before.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!second->FocusShown());
    QCOMPARE(shot(second), plain);

    // A click never takes the keyboard, and takes away an outline shown elsewhere.
    QTest::keyClick(second, Qt::Key_Backtab);
    QCOMPARE(focused(), second);
    QVERIFY(second->FocusShown());
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(focused(), second);
    QVERIFY(!second->FocusShown());
    QVERIFY(!first->FocusShown());
    QCOMPARE(shot(first), plain);

    // After a click the first Tab shows the outline in place.
    QTest::keyClick(second, Qt::Key_Tab);
    QCOMPARE(focused(), second);
    QVERIFY(second->FocusShown());
}

void TestVqPngButton::spacePressesLikeAClick_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("down");

    QTest::newRow("push button") << int(B::btNormal) << true << Qt::KeyboardModifiers() << 1 << false;
    QTest::newRow("toggle button latches") << int(B::btSpeed) << true << Qt::KeyboardModifiers() << 1 << true;
    QTest::newRow("with Shift") << int(B::btNormal) << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1
                                << false;
    QTest::newRow("disabled") << int(B::btNormal) << false << Qt::KeyboardModifiers() << 0 << false;
    QTest::newRow("with Ctrl: a command key, not a press")
        << int(B::btSpeed) << true << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << false;
}

void TestVqPngButton::spacePressesLikeAClick()
{
    QFETCH(int, style);
    QFETCH(bool, enabled);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    QFETCH(bool, down);

    KeyboardWindow w(1);
    B *b = w.buttons[0];
    b->setButtonStyle(B::TButtonStyle(style));
    b->setEnabled(enabled);
    QVERIFY(w.open());
    b->setFocus(Qt::TabFocusReason);
    QSignalSpy pressed(b, &B::OnMouseDown);
    QSignalSpy released(b, &B::OnMouseUp);
    QSignalSpy clicked(b, &B::OnClick);

    QTest::keyPress(b, Qt::Key_Space, modifiers);
    if (clicks) {
        // Held, it shows pressed, as under a held mouse button.
        QCOMPARE(b->PressState(), B::psDown);
        QCOMPARE(at(shot(b), 20, 20), kDown);
        // Repeats while held add nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, modifiers, QStringLiteral(" "), true);
        QApplication::sendEvent(b, &repeat);
    }
    QCOMPARE(clicked.count(), 0);
    QTest::keyRelease(b, Qt::Key_Space, modifiers);

    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(pressed.count(), clicks);
    QCOMPARE(released.count(), clicks);
    QCOMPARE(b->Down(), down);
    QVERIFY(!b->Dragging());
}

void TestVqPngButton::focusLeavingDropsAHeldSpace()
{
    KeyboardWindow w(2);
    QVERIFY(w.open());
    B *first = w.buttons[0];
    first->setFocus(Qt::TabFocusReason);
    QSignalSpy firstClicked(first, &B::OnClick);
    QSignalSpy secondClicked(w.buttons[1], &B::OnClick);

    QTest::keyPress(first, Qt::Key_Space);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(focused(), w.buttons[1]);
    QTest::keyRelease(w.buttons[1], Qt::Key_Space);

    QCOMPARE(firstClicked.count(), 0);
    QCOMPARE(secondClicked.count(), 0);
    QCOMPARE(first->PressState(), B::psUp);
    QVERIFY(!first->Dragging());
}

void TestVqPngButton::tabSkipsButtonsBeingDesigned()
{
    KeyboardWindow w(3);
    w.buttons[1]->setDesignMode(true);
    QVERIFY(w.open());
    QCOMPARE(focused(), w.buttons[0]); // the window's first stop
    QTest::keyClick(w.buttons[0], Qt::Key_Tab);
    QCOMPARE(focused(), w.buttons[2]);
    QTest::keyClick(w.buttons[2], Qt::Key_Tab);
    QCOMPARE(focused(), w.buttons[0]);
}

} // namespace pomble

QTEST_MAIN(pomble::TestVqPngButton)
#include "tst_vqpngbutton.moc"
