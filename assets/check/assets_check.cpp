// Opens every embedded picture and clip through the resource system of a program that only
// links pomble_assets, and checks the properties the game relies on.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

namespace pomble {

namespace {

const struct {
    const char *path; // without _Glyph<State>.png
    int w, h;
} Buttons[] = {
    {"skin/main/PunktyPanel", 147, 33},
    {"skin/main/SpeedButton1", 147, 33},
    {"skin/main/BtnRestart", 173, 100},
    {"skin/main/BtnBack", 161, 38},
    {"skin/main/BtnNext", 107, 37},
    {"skin/main/BtnLevel3", 31, 30},
    {"skin/main/BtnLevel2", 34, 31},
    {"skin/main/BtnLevel1", 31, 30},
    {"skin/main/BtnUserChange", 148, 94},
    {"skin/main/BtnSetting", 168, 51},
    {"skin/main/BtnListOnline", 61, 21},
    {"skin/main/BtnListALL", 61, 21},
    {"skin/main/BtnListOne", 74, 21},
    {"skin/main/BtnHide", 34, 35},
    {"skin/main/BtnFullscreen", 36, 35},
    {"skin/main/BtnClose", 33, 35},
    {"skin/main/BtnHide2", 234, 118},
    {"skin/main/BtnEdit", 42, 36},
    {"skin/main/BtnLoad", 42, 36},
    {"skin/main/BtnSave", 42, 36},
    {"skin/main/VqButton1", 169, 27},
    {"skin/user/BtnUser1", 260, 48},
    {"skin/user/BtnUser2", 260, 41},
    {"skin/user/BtnUser3", 258, 41},
    {"skin/user/BtnUser4", 259, 46},
    {"skin/user/BtnUser5", 260, 43},
    {"skin/user/BtnULevel1", 97, 20},
    {"skin/user/BtnULevel2", 97, 20},
    {"skin/user/BtnULevel3", 97, 20},
    {"skin/user/BtnUPlay", 110, 118},
    {"skin/user/BtnUSetting", 109, 117},
    {"skin/user/BtnUClose", 33, 35},
    {"skin/set/BtnSSound", 264, 32},
    {"skin/set/BtnSGrafikError", 264, 32},
    {"skin/set/BtnSClearScore7", 240, 32},
    {"skin/set/BtnSClearScore5", 240, 32},
    {"skin/set/BtnSClearScore3", 240, 32},
    {"skin/set/BtnSClearScoreALL", 240, 32},
    {"skin/set/BtnSendScore", 470, 44},
    {"skin/set/BtnDaily", 264, 32},
    {"skin/set/BtnSInfo", 264, 32},
    {"skin/set/BtnSSave", 264, 44},
    {"skin/set/BtnSHide", 250, 130},
    {"skin/set/BtnSClose", 33, 35},
    {"info/BtnClose", 33, 35},
};
const char *const States[] = {"Up", "Down", "Over", "Disable"};

// A built-in window background (":/skin/main/ImageBgn") in Polish and English, and the shipped
// skin "Nocna"'s of that window, which lie beside the program, in both.
QStringList withNightSkin(const QString &builtIn)
{
    const QString night = QStringLiteral(SHIPPED_SKINS "/Nocna/") + builtIn.section(QLatin1Char('/'), -1);
    return {builtIn + ".png", builtIn + "En.png", night + ".png", night + ".en.png"};
}

QImage load(const QString &path)
{
    QImageReader reader(path);
    return reader.read();
}

} // namespace

class AssetsCheck : public QObject {
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void buttonStatesDiffer_data();
    void buttonStatesDiffer();
    void backgroundShape_data();
    void backgroundShape();
    void backgroundTwiceAsFine_data();
    void backgroundTwiceAsFine();
    void toggleDownIsLit_data();
    void toggleDownIsLit();
    void defaultPhoto();
    void ballSet_data();
    void ballSet();
    void lineSprite();
    void clip_data();
    void clip();
};

void AssetsCheck::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shaped"); // has see-through parts
    QTest::newRow("main background") << ":/skin/main/ImageBgn.png" << QSize(1024, 768) << true;
    QTest::newRow("player background") << ":/skin/user/ImageUBgn.png" << QSize(1024, 768) << true;
    QTest::newRow("settings background") << ":/skin/set/ImageSBgn.png" << QSize(1024, 768) << true;
    QTest::newRow("main background en") << ":/skin/main/ImageBgnEn.png" << QSize(1024, 768) << true;
    QTest::newRow("player background en") << ":/skin/user/ImageUBgnEn.png" << QSize(1024, 768) << true;
    QTest::newRow("settings background en") << ":/skin/set/ImageSBgnEn.png" << QSize(1024, 768) << true;
    QTest::newRow("placeholder") << ":/sprites/placeholder.png" << QSize(16, 16) << true;
    QTest::newRow("splash") << ":/splash/ImageBgn.png" << QSize(345, 223) << false;
    QTest::newRow("splash en") << ":/splash/ImageEn.png" << QSize(345, 223) << false;
    QTest::newRow("info") << ":/info/ImageBgn.png" << QSize(430, 250) << true;
    QTest::newRow("info en") << ":/info/ImageEn.png" << QSize(430, 250) << true;
    for (const auto &b : Buttons) {
        for (const char *s : States) {
            const QString path = QStringLiteral(":/%1_Glyph%2.png").arg(QLatin1String(b.path), s);
            QTest::newRow(qPrintable(path)) << path << QSize(b.w, b.h) << true;
        }
    }
}

void AssetsCheck::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, shaped);
    const QImage image = load(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    int clear = 0, solid = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            clear += a == 0;
            solid += a == 255;
        }
    QCOMPARE(clear > 0, shaped);
    QVERIFY(solid > 0);
}

void AssetsCheck::buttonStatesDiffer_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &b : Buttons)
        QTest::newRow(b.path) << QString::fromLatin1(b.path);
}

void AssetsCheck::buttonStatesDiffer()
{
    QFETCH(QString, name);
    QList<QImage> pictures;
    for (const char *s : States)
        pictures << load(QStringLiteral(":/%1_Glyph%2.png").arg(name, s));
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            QVERIFY2(pictures[i] != pictures[j],
                     qPrintable(QStringLiteral("%1 and %2 look the same").arg(States[i], States[j])));
}

void AssetsCheck::backgroundShape_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVector<QRect>>("components");
    for (const QString &path : withNightSkin(":/skin/main/ImageBgn"))
        QTest::newRow(qPrintable(path))
            << path
            << QVector<QRect>{
                   {224, 104, 778, 520}, {64, 165, 93, 29},    {307, 70, 49, 25},  {6, 64, 147, 33},
                   {6, 416, 147, 33},    {524, 655, 173, 100}, {692, 65, 161, 38}, {860, 65, 107, 37},
                   {46, 700, 31, 30},    {83, 700, 34, 31},    {123, 700, 31, 30}, {279, 660, 148, 94},
                   {20, 571, 168, 51},   {10, 260, 61, 21},    {76, 260, 61, 21},  {142, 260, 74, 21},
                   {13, 300, 190, 230},  {881, 16, 34, 35},    {923, 16, 36, 35},  {969, 16, 33, 35},
                   {762, 622, 234, 118},
               };
    for (const QString &path : withNightSkin(":/skin/user/ImageUBgn"))
        QTest::newRow(qPrintable(path))
            << path
            << QVector<QRect>{
                   {282, 280, 260, 48}, {282, 339, 260, 41},  {284, 393, 258, 41}, {283, 445, 259, 46},
                   {282, 501, 260, 43}, {710, 232, 169, 18},  {711, 297, 97, 18},  {708, 358, 170, 26},
                   {826, 128, 81, 81},  {935, 72, 81, 81},    {737, 489, 97, 20},  {737, 511, 97, 20},
                   {737, 533, 97, 20},  {824, 544, 110, 118}, {79, 544, 109, 117}, {969, 16, 33, 35},
               };
    for (const QString &path : withNightSkin(":/skin/set/ImageSBgn"))
        QTest::newRow(qPrintable(path))
            << path
            << QVector<QRect>{
                   {120, 210, 260, 26},  {120, 250, 205, 155}, {470, 210, 270, 40}, {470, 290, 264, 32},
                   {470, 335, 264, 32},  {120, 440, 240, 32},  {120, 480, 240, 32}, {120, 520, 240, 32},
                   {120, 560, 240, 32},  {120, 620, 470, 44},  {595, 440, 264, 32}, {595, 490, 264, 44},
                   {760, 560, 250, 130}, {969, 16, 33, 35},
               };
    QTest::newRow("info") << ":/info/ImageBgn.png" << QVector<QRect>{{383, 8, 33, 35}};
}

void AssetsCheck::backgroundShape()
{
    QFETCH(QString, path);
    QFETCH(QVector<QRect>, components);
    const QImage bg = load(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!bg.isNull());
    const int w = bg.width(), h = bg.height();
    // The window shape comes from alpha: no half-transparent pixels that could land either side.
    for (int y = 0; y < bg.height(); ++y)
        for (int x = 0; x < bg.width(); ++x) {
            const int a = qAlpha(bg.pixel(x, y));
            QVERIFY2(a == 0 || a == 255,
                     qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(a).arg(x).arg(y)));
        }
    // Rounded corners and a see-through margin, so the outline shows on the desktop.
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1),
                          QPoint(1, h / 2), QPoint(w / 2, 1), QPoint(6, 6), QPoint(w - 7, h - 7)})
        QCOMPARE(qAlpha(bg.pixel(corner)), 0);
    for (const QRect &r : components)
        for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QVERIFY2(qAlpha(bg.pixel(p)) == 255,
                     qPrintable(QStringLiteral("%1,%2 outside the shape").arg(p.x()).arg(p.y())));
}

void AssetsCheck::backgroundTwiceAsFine_data()
{
    QTest::addColumn<QString>("path");
    QStringList paths{":/splash/ImageBgn", ":/splash/ImageEn", ":/info/ImageBgn", ":/info/ImageEn"};
    for (const char *window : {":/skin/main/ImageBgn", ":/skin/user/ImageUBgn", ":/skin/set/ImageSBgn"})
        for (const QString &path : withNightSkin(QLatin1String(window)))
            paths << path.chopped(4);
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

// Each background at 200 % has twice the pixels and, 2 x 2 device pixels to a window pixel,
// the same alpha: the window's outline is the same at either ratio, and nothing the outline
// leaves inside is see-through.
void AssetsCheck::backgroundTwiceAsFine()
{
    QFETCH(QString, path);
    const QImage ordinary = load(path + ".png").convertToFormat(QImage::Format_ARGB32);
    const QImage twice = load(path + "@2x.png").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!twice.isNull());
    QCOMPARE(twice.size(), ordinary.size() * 2);
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x)
            if (qAlpha(twice.pixel(x, y)) != qAlpha(ordinary.pixel(x / 2, y / 2)))
                QFAIL(qPrintable(QStringLiteral("alpha differs at %1,%2").arg(x).arg(y)));
    // Painted anew, not enlarged: the finer picture holds detail that the ordinary one cannot.
    const QImage enlarged = ordinary.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x)
            difference += qAbs(qGray(twice.pixel(x, y)) - qGray(enlarged.pixel(x, y)));
    // A painted one differs by two grey levels or more on average; an enlargement by next to none.
    QVERIFY2(difference > qint64(twice.width()) * twice.height(), qPrintable(QString::number(difference)));
}

void AssetsCheck::toggleDownIsLit_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("sound") << "skin/set/BtnSSound";
    QTest::newRow("graphics problem") << "skin/set/BtnSGrafikError";
}

// A switch shows "on" only in its down picture: a lit green lamp the other states lack.
void AssetsCheck::toggleDownIsLit()
{
    QFETCH(QString, name);
    const auto litPixels = [&](const char *state) {
        const QImage image =
            load(QStringLiteral(":/%1_Glyph%2.png").arg(name, state)).convertToFormat(QImage::Format_ARGB32);
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                lit += c.alpha() == 255 && c.green() > 150 && c.green() > c.red() + 50 &&
                       c.green() > c.blue() + 50;
            }
        return lit;
    };
    const int down = litPixels("Down");
    QVERIFY2(down >= 40, qPrintable(QStringLiteral("only %1 lit pixels when on").arg(down)));
    for (const char *off : {"Up", "Over", "Disable"})
        QVERIFY2(litPixels(off) * 4 < down, off);
}

void AssetsCheck::defaultPhoto()
{
    QImageReader reader(QStringLiteral(":/players/default-photo.jpg"));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage photo = reader.read();
    QVERIFY2(!photo.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(photo.size(), QSize(120, 120));
    // A light ground around the picture, and a picture on it.
    for (QPoint corner : {QPoint(2, 2), QPoint(117, 2), QPoint(2, 117), QPoint(117, 117)})
        QVERIFY2(qGray(photo.pixel(corner)) > 170, "the ground is not light");
    int differs = 0;
    const QRgb ground = photo.pixel(2, 2);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            differs += qAbs(qGray(photo.pixel(x, y)) - qGray(ground)) > 40;
    QVERIFY2(differs > 120 * 120 / 5, "the photo shows almost nothing");
}

void AssetsCheck::ballSet_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("builtin") << ":/balls/builtin.png";
    QTest::newRow("marbles") << ":/balls/marbles.png";
    QTest::newRow("symbols") << ":/balls/symbols.png";
}

void AssetsCheck::ballSet()
{
    QFETCH(QString, path);
    const QImage strip = load(path);
    QVERIFY(!strip.isNull());
    QCOMPARE(strip.size(), QSize(405, 45));
    QVERIFY2(!strip.hasAlphaChannel(), "the game refuses ball sets with alpha");
    for (int cell = 1; cell <= 8; ++cell) {
        const QRgb key = strip.pixel(45 * cell, 0);
        int ball = 0;
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x) {
                const QRgb c = strip.pixel(45 * cell + x, y) | 0xFF000000u;
                if (c == key)
                    continue;
                ++ball;
                QVERIFY2(c != qRgb(0, 0, 0), qPrintable(QStringLiteral("pure black in cell %1").arg(cell)));
            }
        // A key pixel inside the ball would punch a hole in it.
        const double inner = cell == 8 ? 15 : 18;
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x) {
                const double dx = x - (cell == 8 ? 21 : 22), dy = y - (cell == 8 ? 24.5 : 22);
                if (dx * dx + dy * dy <= inner * inner)
                    QVERIFY2(
                        (strip.pixel(45 * cell + x, y) | 0xFF000000u) != key,
                        qPrintable(QStringLiteral("key inside ball %1 at %2,%3").arg(cell).arg(x).arg(y)));
            }
        QVERIFY2(ball > 900, qPrintable(QStringLiteral("cell %1 holds almost no ball").arg(cell)));
    }
}

void AssetsCheck::lineSprite()
{
    QFile file(QStringLiteral(":/sprites/linia.bmp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(8));
    const QImage line = QImage::fromData(bytes, "BMP");
    QCOMPARE(line.size(), QSize(60, 28));
    QCOMPARE(line.format(), QImage::Format_Indexed8);
    QCOMPARE(line.pixel(0, 0) | 0xFF000000u, qRgb(0, 0, 0));
    // The visible part of a segment (its left 45 pixels) must show a plank.
    int plank = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 45; ++x)
            plank += (line.pixel(x, y) | 0xFF000000u) != qRgb(0, 0, 0);
    QVERIFY(plank > 45 * 8);
}

void AssetsCheck::clip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");
    QTest::newRow("click") << ":/sounds/SoundClick.wav" << 22050 << 0.057;
    QTest::newRow("vanish") << ":/sounds/SoundZnik.wav" << 4000 << 0.166;
    QTest::newRow("applause") << ":/sounds/SoundClap.wav" << 11025 << 2.91;
}

void AssetsCheck::clip()
{
    QFETCH(QString, path);
    QFETCH(int, rate);
    QFETCH(double, seconds);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray w = file.readAll();
    QVERIFY(w.size() > 44);
    const char *d = w.constData();
    QCOMPARE(w.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint32>(d + 4), quint32(w.size() - 8));
    QCOMPARE(qFromLittleEndian<quint16>(d + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(d + 22), quint16(1)); // mono
    QCOMPARE(qFromLittleEndian<quint32>(d + 24), quint32(rate));
    QCOMPARE(qFromLittleEndian<quint16>(d + 34), quint16(8));
    QCOMPARE(w.mid(36, 4), QByteArray("data"));
    const quint32 n = qFromLittleEndian<quint32>(d + 40);
    QVERIFY(44 + n <= quint32(w.size()));
    QVERIFY(qAbs(double(n) - rate * seconds) <= 1.0);
    int loudest = 0;
    for (quint32 i = 0; i < n; ++i)
        loudest = qMax(loudest, qAbs(int(uchar(d[44 + i])) - 128));
    QVERIFY2(loudest > 40, "the clip is nearly silent");
    QVERIFY2(loudest < 128, "the clip clips");
    // No jump at either end: a clip that starts or stops away from silence clicks.
    QVERIFY(qAbs(int(uchar(d[44])) - 128) < 20);
    QVERIFY(qAbs(int(uchar(d[44 + n - 1])) - 128) < 8);
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::AssetsCheck)
#include "assets_check.moc"
