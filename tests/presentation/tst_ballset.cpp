#include "BallSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

namespace {

QRgb keyOf(int cell) { return qRgb(10 + cell * 20, 200 - cell * 15, 40 + cell); }

// A full 405 x 45 strip: each cell's top-left pixel is its own key colour, which also fills
// the cell's top row; the rest of the cell is a solid colour of its own.
QImage strip(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(405, 45, QImage::Format_RGB32);
    for (int cell = 0; cell < 9; ++cell)
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                image.setPixel(cell * 45 + x, y, y == 0 ? keyOf(cell) : qRgb(cell * 25, 90, 200));
    return image.convertToFormat(format);
}

bool transparent(const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }

int colourType(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(26);
    return header.size() == 26 ? static_cast<unsigned char>(header.at(25)) : -1;
}

} // namespace

class BallSetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loading_data();
    void loading();
    void builtInNeedsNoFile();
    void eachCellTakesItsOwnKeyColour();
    void transparencyChunkGivesWayToTheKeyColour();
    void smallStripLeavesUncoveredCellsTransparent();

private:
    QTemporaryDir dir_;
    QString path(const QString &name) const { return dir_.filePath(name); }
};

void BallSetTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY(strip().save(path("rgb.png")));
    QVERIFY(strip(QImage::Format_Grayscale8).save(path("grey.png")));
    QVERIFY(strip(QImage::Format_ARGB32).save(path("alpha.png")));
    QCOMPARE(colourType(path("alpha.png")), 6);
    QVERIFY(strip().save(path("photo.png"), "JPG"));
    QFile text(path("notes.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("these are no balls\n");
    text.close();
    QFile full(path("rgb.png"));
    QVERIFY(full.open(QIODevice::ReadOnly));
    QFile cut(path("cut.png"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(full.read(60));
    cut.close();
    QFile empty(path("empty.png"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QDir(dir_.path()).mkdir("folder.png"));
}

// clang-format off
void BallSetTest::loading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing.png" << "unchanged" << "";
    QTest::newRow("folder of that name") << "folder.png" << "unchanged" << "";
    QTest::newRow("RGB set") << "rgb.png" << "loaded" << "";
    QTest::newRow("grey set") << "grey.png" << "loaded" << "";
    QTest::newRow("PNG with alpha") << "alpha.png" << "error" << "kanał alfa";
    QTest::newRow("text file") << "notes.png" << "error" << "nie jest obrazem PNG";
    QTest::newRow("JPEG named .png") << "photo.png" << "error" << "nie jest obrazem PNG";
    QTest::newRow("empty file") << "empty.png" << "error" << "nie jest obrazem PNG";
    QTest::newRow("truncated PNG") << "cut.png" << "error" << "uszkodzony";
}
// clang-format on

void BallSetTest::loading()
{
    QFETCH(QString, name);
    QFETCH(QString, outcome);
    QFETCH(QString, reason);
    const QImage builtIn(405, 45, QImage::Format_RGB32);
    try {
        const std::optional<BallPictureSet> set = loadBallSet(path(name), builtIn);
        QVERIFY2(outcome != "error", "no error raised");
        QCOMPARE(set.has_value(), outcome == "loaded");
        if (set) {
            const BallPictureSet expected = cutBallStrip(QImage(path(name)));
            for (int i = 0; i < 9; ++i)
                QCOMPARE((*set)[i], expected[i]);
        }
    } catch (const BallSetError &error) {
        QVERIFY2(outcome == "error", error.what());
        const QString text = QString::fromStdString(error.what());
        QVERIFY2(text.contains(QStringLiteral("Nie można wczytać zestawu kulek „%1”").arg(name)),
                 qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(error.fileName(), name);
    }
}

void BallSetTest::builtInNeedsNoFile()
{
    QVERIFY(!QFile::exists(pomble::BuiltInBallSetName));
    const QImage builtIn = strip();
    const std::optional<BallPictureSet> set = loadBallSet(pomble::BuiltInBallSetName, builtIn);
    QVERIFY(set.has_value());
    const BallPictureSet expected = cutBallStrip(builtIn);
    for (int i = 0; i < 9; ++i)
        QCOMPARE((*set)[i], expected[i]);
}

void BallSetTest::eachCellTakesItsOwnKeyColour()
{
    // Cell i also shows the next cell's key colour, which must stay visible there.
    QImage image = strip();
    for (int cell = 0; cell < 9; ++cell) {
        image.setPixel(cell * 45 + 20, 20, keyOf(cell));
        image.setPixel(cell * 45 + 21, 20, keyOf((cell + 1) % 9));
    }
    const BallPictureSet pictures = cutBallStrip(image);
    for (int cell = 0; cell < 9; ++cell) {
        const QImage &p = pictures[cell];
        QCOMPARE(p.size(), QSize(45, 45));
        QVERIFY(transparent(p, 0, 0));
        QVERIFY(transparent(p, 44, 0));
        QVERIFY(transparent(p, 20, 20));
        QCOMPARE(p.pixel(21, 20), keyOf((cell + 1) % 9) | 0xff000000);
        QCOMPARE(p.pixel(30, 30), qRgb(cell * 25, 90, 200) | 0xff000000);
    }
}

void BallSetTest::transparencyChunkGivesWayToTheKeyColour()
{
    // A palette set may carry its own transparent entry; the cell's key colour decides.
    QImage image(90, 45, QImage::Format_Indexed8);
    image.setColorTable({qRgba(200, 0, 0, 0), qRgb(0, 0, 200)});
    image.fill(0);
    for (int x = 45; x < 90; ++x)
        image.setPixel(x, 0, 1);
    image.setPixel(45 + 10, 10, 0);
    QVERIFY(image.save(path("palette.png")));
    QCOMPARE(colourType(path("palette.png")), 3);

    const std::optional<BallPictureSet> set = loadBallSet(path("palette.png"), QImage());
    QVERIFY(set.has_value());
    QVERIFY(transparent((*set)[0], 10, 10));
    QVERIFY(transparent((*set)[1], 0, 0));
    QCOMPARE((*set)[1].pixel(10, 10), qRgb(200, 0, 0));
}

void BallSetTest::smallStripLeavesUncoveredCellsTransparent()
{
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int y = 1; y < 30; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixel(x, y, qRgb(250, 250, 0));
    const BallPictureSet pictures = cutBallStrip(image);
    for (int cell = 0; cell < 9; ++cell)
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x) {
                const bool covered = cell * 45 + x < 200 && y < 30 && y > 0;
                if (transparent(pictures[cell], x, y) == covered)
                    QFAIL(qPrintable(QStringLiteral("cell %1 pixel %2,%3").arg(cell).arg(x).arg(y)));
            }
}

} // namespace pomble

QTEST_MAIN(pomble::BallSetTest)
#include "tst_ballset.moc"
