// Opens every embedded picture and clip through the resource system of a program that only
// links pomble_assets, and checks the properties the game relies on.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

namespace {

const char *const Buttons[][3] = {
    {"PunktyPanel", "147", "33"},   {"SpeedButton1", "147", "33"}, {"BtnRestart", "173", "100"},
    {"BtnBack", "161", "38"},       {"BtnNext", "107", "37"},      {"BtnLevel3", "31", "30"},
    {"BtnLevel2", "34", "31"},      {"BtnLevel1", "31", "30"},     {"BtnUserChange", "148", "94"},
    {"BtnSetting", "168", "51"},    {"BtnListOnline", "61", "21"}, {"BtnListALL", "61", "21"},
    {"BtnListOne", "74", "21"},     {"BtnHide", "34", "35"},       {"BtnFullscreen", "36", "35"},
    {"BtnClose", "33", "35"},       {"BtnHide2", "234", "118"},    {"BtnEdit", "42", "36"},
    {"BtnLoad", "42", "36"},        {"BtnSave", "42", "36"},
};
const char *const States[] = {"Up", "Down", "Over", "Disable"};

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
    void mainBackgroundShape();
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
    QTest::newRow("placeholder") << ":/sprites/placeholder.png" << QSize(16, 16) << true;
    QTest::newRow("splash") << ":/splash/ImageBgn.png" << QSize(345, 223) << false;
    QTest::newRow("splash en") << ":/splash/ImageEn.png" << QSize(345, 223) << false;
    QTest::newRow("info") << ":/info/ImageBgn.png" << QSize(430, 250) << true;
    QTest::newRow("info en") << ":/info/ImageEn.png" << QSize(430, 250) << true;
    for (const auto &b : Buttons) {
        for (const char *s : States) {
            const QString path = QStringLiteral(":/skin/main/%1_Glyph%2.png").arg(b[0], s);
            QTest::newRow(qPrintable(path)) << path << QSize(atoi(b[1]), atoi(b[2])) << true;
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
        QTest::newRow(b[0]) << QString::fromLatin1(b[0]);
}

void AssetsCheck::buttonStatesDiffer()
{
    QFETCH(QString, name);
    QList<QImage> pictures;
    for (const char *s : States)
        pictures << load(QStringLiteral(":/skin/main/%1_Glyph%2.png").arg(name, s));
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            QVERIFY2(pictures[i] != pictures[j], qPrintable(QStringLiteral("%1 and %2 look the same").arg(States[i], States[j])));
}

void AssetsCheck::mainBackgroundShape()
{
    const QImage bg = load(QStringLiteral(":/skin/main/ImageBgn.png")).convertToFormat(QImage::Format_ARGB32);
    // The window shape comes from alpha: no half-transparent pixels that could land either side.
    for (int y = 0; y < bg.height(); ++y)
        for (int x = 0; x < bg.width(); ++x) {
            const int a = qAlpha(bg.pixel(x, y));
            QVERIFY2(a == 0 || a == 255, qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(a).arg(x).arg(y)));
        }
    for (QPoint corner : {QPoint(0, 0), QPoint(1023, 0), QPoint(0, 767), QPoint(1023, 767), QPoint(1, 384)})
        QCOMPARE(qAlpha(bg.pixel(corner)), 0);
    // Every component of the designed layout lies inside the opaque shape.
    const QRect components[] = {
        {224, 104, 778, 520}, {64, 165, 93, 29},  {307, 70, 49, 25},  {6, 64, 147, 33},
        {6, 416, 147, 33},    {524, 655, 173, 100}, {692, 65, 161, 38}, {860, 65, 107, 37},
        {46, 700, 31, 30},    {83, 700, 34, 31},  {123, 700, 31, 30}, {279, 660, 148, 94},
        {20, 571, 168, 51},   {10, 260, 61, 21},  {76, 260, 61, 21},  {142, 260, 74, 21},
        {13, 300, 190, 230},  {881, 16, 34, 35},  {923, 16, 36, 35},  {969, 16, 33, 35},
        {762, 622, 234, 118},
    };
    for (const QRect &r : components)
        for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QVERIFY2(qAlpha(bg.pixel(p)) == 255, qPrintable(QStringLiteral("%1,%2 outside the shape").arg(p.x()).arg(p.y())));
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
                    QVERIFY2((strip.pixel(45 * cell + x, y) | 0xFF000000u) != key,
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

QTEST_GUILESS_MAIN(AssetsCheck)
#include "assets_check.moc"
