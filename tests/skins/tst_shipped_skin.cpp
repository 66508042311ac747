// A skin that the build puts beside the game ("Nocna", "Dzienna" or "Warsztat", one per run): its file as the
// format demands, every picture it names, and what the game's loader makes of it.
#include <QtTest>

#include <QLabel>
#include <QMap>
#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>

#include "Komunikaty.h"
#include "PictureLabel.h"
#include "SkinFilePath.h"
#include "SkinFileText.h"
#include "SkinValues.h"
#include "SkinsFolder.h"
#include "SplitSkinLine.h"
#include "TVqPngButton.h"
#include "WczytajSkorke.h"

using namespace pomble::skin;

namespace pomble {

namespace {

const QString Skins = QStringLiteral(SHIPPED_SKINS "/");
// The build ships three skins; CMakeLists.txt runs this test once for each.
const QString SkinName = qEnvironmentVariable("POMBLE_SHIPPED_SKIN", QStringLiteral("Nocna"));
// Empty for a skin that keeps the built-in messages.
const QString Congratulation = qEnvironmentVariable("POMBLE_SHIPPED_MESSAGE", QStringLiteral("Brawo!"));
// A skin that keeps the built-in backgrounds (shown in the system's language) names none;
// "main" paints only the main window's.
const QString Backgrounds = qEnvironmentVariable("POMBLE_SHIPPED_BACKGROUNDS", QStringLiteral("own"));
bool ownBackground(const QString &picture)
{
    return Backgrounds == "own" || (Backgrounds == "main" && picture == "ImageBgn");
}
const QString Folder = Skins + SkinName + QLatin1Char('/');
const char *const GlyphKeys[] = {"GlyphUp", "GlyphDown", "GlyphDisable", "GlyphOver"};

struct Section {
    QString name;
    QMap<QString, QString> keys;
    bool complete = true; // false when a key occurred twice: the writer should say things once
};

// The sections of the file in order, read the way the game reads them.
QList<Section> readSections(const QStringList &lines)
{
    QList<Section> sections;
    int i = 0;
    while (i < lines.size()) {
        const QString &line = lines.at(i);
        if (line.startsWith('[')) {
            const int close = line.indexOf(']');
            sections.append({close < 0 ? QString() : line.mid(1, close - 1), {}});
            ++i;
            continue;
        }
        const TSkinKeyLine kv = SplitSkinLine(lines, i);
        if (!sections.isEmpty()) {
            Section &s = sections.last();
            if (s.keys.contains(kv.Key))
                s.complete = false;
            s.keys.insert(kv.Key, kv.Value);
        }
    }
    return sections;
}

QImage load(const QString &value) { return QImage(ResolveSkinFile(Folder, value)); }

} // namespace

class TestShippedSkin : public QObject {
    Q_OBJECT

private:
    QByteArray bytes;
    QStringList lines;
    QMap<QString, Section> byName;
    QList<Section> sections;

private slots:
    void initTestCase()
    {
        QVERIFY2(ListSkins(Skins).contains(SkinName), qPrintable(Skins));
        QFile f(Folder + SkinFileName);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
        const std::optional<QStringList> read = ReadSkinLines(Folder + SkinFileName);
        QVERIFY(read);
        lines = *read;
        sections = readSections(lines);
        for (const Section &s : sections) {
            QVERIFY2(!byName.contains(s.name), qPrintable("two sections " + s.name));
            QVERIFY2(s.complete, qPrintable("a key twice in " + s.name));
            byName.insert(s.name, s);
        }
    }

    void fileIsWindows1250WithCrLfAfterEveryLine()
    {
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF") && !bytes.startsWith("\xFF\xFE") &&
                !bytes.startsWith("\xFE\xFF"));
        QVERIFY(bytes.endsWith("\r\n"));
        for (int i = 0; i < bytes.size(); ++i) {
            if (bytes.at(i) == '\r')
                QVERIFY2(i + 1 < bytes.size() && bytes.at(i + 1) == '\n', qPrintable(QString::number(i)));
            if (bytes.at(i) == '\n')
                QVERIFY2(i > 0 && bytes.at(i - 1) == '\r', qPrintable(QString::number(i)));
        }
        QStringDecoder decode("windows-1250");
        QVERIFY(decode.isValid());
        const QString text = decode(bytes);
        QVERIFY(!decode.hasError());
        QStringEncoder encode("windows-1250");
        QCOMPARE(QByteArray(encode(text)), bytes);
        QCOMPARE(lines.mid(0, 3), (QStringList{"Version=1", "Autor=Pomble", "Reset=1"}));
        QVERIFY(lines.at(3).startsWith('['));
    }

    void noSectionHeaderFollowsCaptionOrHint()
    {
        for (int i = 1; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith('['))
                continue;
            const QString before = lines.at(i - 1);
            QVERIFY2(!before.startsWith("Caption=") && !before.startsWith("Hint="), qPrintable(lines.at(i)));
        }
    }

    // clang-format off
    void sectionsSayWhatTheSkinChanges_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        for (const char *picture : {"ImageBgn", "ImageUBgn", "ImageSBgn"})
            QTest::newRow(picture) << picture << "Image"
                                   << (ownBackground(picture) ? QStringLiteral("%1.png").arg(QLatin1String(picture)) : QString());
        QTest::newRow("SkinScreenShot") << "SkinScreenShot" << "Image" << "SkinScreenShot.png";
        if (!Congratulation.isEmpty())
            QTest::newRow("congratulation") << "Messages" << "1" << Congratulation;
        QTest::newRow("button file name") << "BtnRestart" << "GlyphDisable" << "BtnRestart_GlyphDisable.png";
    }
    // clang-format on

    void sectionsSayWhatTheSkinChanges()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        if (value.isEmpty()) {
            QVERIFY2(!byName.contains(section), qPrintable(section));
            return;
        }
        QVERIFY2(byName.contains(section), qPrintable(section));
        QCOMPARE(byName.value(section).keys.value(key), value);
    }

    void everyNamedFileLoads()
    {
        int files = 0;
        for (const Section &s : sections) {
            for (auto it = s.keys.cbegin(); it != s.keys.cend(); ++it) {
                if (it.key() != QLatin1String("Image") && !it.key().startsWith(QLatin1String("Glyph")))
                    continue;
                QVERIFY2(!load(it.value()).isNull(), qPrintable(s.name + ": " + it.value()));
                ++files;
            }
        }
        QVERIFY(files > 0);
    }

    // A button section empties all four pictures first, so a section with one must have all.
    void everyRestyledButtonHasFourMatchingStates()
    {
        for (const Section &s : sections) {
            const bool button = std::any_of(s.keys.keyBegin(), s.keys.keyEnd(), [](const QString &k) {
                return k.startsWith(QLatin1String("Glyph"));
            });
            if (!button)
                continue;
            QSet<QByteArray> distinct;
            QSize size;
            for (const char *key : GlyphKeys) {
                QVERIFY2(s.keys.contains(key), qPrintable(s.name + " lacks " + key));
                const QImage state = load(s.keys.value(key));
                if (size.isEmpty())
                    size = state.size();
                QVERIFY2(state.size() == size, qPrintable(s.name + " " + key));
                distinct.insert(
                    QByteArray(reinterpret_cast<const char *>(state.constBits()), state.sizeInBytes()));
            }
            QVERIFY2(distinct.size() == 4, qPrintable(s.name + ": two states look alike"));
        }
    }

    // clang-format off
    void bigButtonsAreRestyledOnLightPlates_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("captioned");
        for (const char *b : {"BtnRestart", "BtnUserChange", "BtnHide2", "BtnSetting", "BtnBack", "BtnNext",
                              "BtnSSave", "BtnSHide", "BtnLoad", "BtnSave", "BtnEdit", "VqButton1"})
            QTest::newRow(b) << b << true;
        // Their middle carries a symbol, not a caption.
        QTest::newRow("BtnUPlay") << "BtnUPlay" << false;
        QTest::newRow("BtnUSetting") << "BtnUSetting" << false;
    }
    // clang-format on

    void bigButtonsAreRestyledOnLightPlates()
    {
        QFETCH(QString, button);
        QFETCH(bool, captioned);
        QVERIFY2(byName.contains(button), qPrintable(button));
        if (byName.value(button).keys.value("Visible") == "0")
            QSKIP("the skin hides it");
        const QImage up = load(byName.value(button).keys.value("GlyphUp"));
        QVERIFY(!up.isNull());
        if (captioned) {
            // Blue italic captions need a light plate under them.
            const QColor middle = up.pixelColor(up.width() / 2, up.height() / 2);
            QCOMPARE(middle.alpha(), 255);
            QVERIFY2(middle.lightness() >= 170, qPrintable(middle.name()));
        }
    }

    // clang-format off
    void backgroundsTakeTheWindowsShape_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("language");
        QTest::newRow("main") << "ImageBgn" << "";
        QTest::newRow("player") << "ImageUBgn" << "";
        QTest::newRow("settings") << "ImageSBgn" << "";
        QTest::newRow("main in English") << "ImageBgn" << "en";
        QTest::newRow("player in English") << "ImageUBgn" << "en";
        QTest::newRow("settings in English") << "ImageSBgn" << "en";
    }
    // clang-format on

    void backgroundsTakeTheWindowsShape()
    {
        QFETCH(QString, picture);
        QFETCH(QString, language);
        if (!ownBackground(picture))
            QSKIP("the built-in backgrounds, which the asset check looks at");
        QString file = byName.value(picture).keys.value("Image");
        if (!language.isEmpty())
            file = LanguageVariantName(file, language);
        const QImage bgn = load(file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(bgn.size(), QSize(1024, 768));
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(1023, 0), QPoint(0, 767), QPoint(1023, 767), QPoint(8, 8)})
            QCOMPARE(qAlpha(bgn.pixel(corner)), 0);
        QCOMPARE(qAlpha(bgn.pixel(512, 384)), 255);
        QCOMPARE(qAlpha(bgn.pixel(512, 5)), 255);
        for (int y = 0; y < bgn.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(bgn.constScanLine(y));
            for (int x = 0; x < bgn.width(); ++x) {
                const int a = qAlpha(row[x]);
                if (a != 0 && a != 255)
                    QFAIL(qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(a).arg(x).arg(y)));
            }
        }
        // Beside it the same at 200 %, with the same outline 2 x 2 device pixels to a window pixel.
        const QImage twice = load(file.chopped(4) + "@2x.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(twice.size(), QSize(2048, 1536));
        for (int y = 0; y < twice.height(); ++y)
            for (int x = 0; x < twice.width(); ++x)
                if (qAlpha(twice.pixel(x, y)) != qAlpha(bgn.pixel(x / 2, y / 2)))
                    QFAIL(qPrintable(QStringLiteral("alpha differs at %1,%2 at 200 %").arg(x).arg(y)));
    }

    void screenShotFitsTheSettingsPreview()
    {
        QCOMPARE(load(byName.value("SkinScreenShot").keys.value("Image")).size(), QSize(205, 155));
    }

    // The pictures with words painted in come in English beside the Polish ones: the same size
    // and outline, other words. A picture without words (a button's) has no variant to read.
    void picturesWithWordsComeInEnglish()
    {
        QStringList worded{QStringLiteral("SkinScreenShot")};
        int backgrounds = 0;
        for (const char *background : {"ImageBgn", "ImageUBgn", "ImageSBgn"}) {
            if (ownBackground(QLatin1String(background))) {
                worded << QLatin1String(background);
                ++backgrounds;
            }
        }
        for (const QString &component : worded) {
            const QString file = byName.value(component).keys.value("Image");
            const QImage polish = load(file).convertToFormat(QImage::Format_ARGB32);
            const QImage english =
                load(LanguageVariantName(file, QStringLiteral("en"))).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!english.isNull(), qPrintable(component));
            QCOMPARE(english.size(), polish.size());
            QVERIFY2(english != polish, qPrintable(component + " is the same in English"));
            QCOMPARE(english.convertToFormat(QImage::Format_Alpha8),
                     polish.convertToFormat(QImage::Format_Alpha8));
        }
        const QStringList variants =
            QDir(Folder).entryList({QStringLiteral("*.en.png"), QStringLiteral("*.en@2x.png")}, QDir::Files);
        QCOMPARE(variants.size(), 1 + backgrounds * 2);
    }

    void theGameAppliesIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("in Polish") << "";
        QTest::newRow("in English") << "en";
    }

    void theGameAppliesIt()
    {
        QFETCH(QString, language);
        // The file the game should show for a picture, in the language it reads the skin in.
        const auto shown = [&](const QString &file) {
            const QString variant = LanguageVariantName(file, language);
            return load(!language.isEmpty() && QFile::exists(Folder + variant) ? variant : file)
                .convertToFormat(QImage::Format_ARGB32);
        };
        QWidget main;
        main.setObjectName("Form1");
        main.resize(1024, 768);
        QImage red(8, 8, QImage::Format_ARGB32);
        red.fill(Qt::red);
        auto *restart = new TVqPngButton(&main);
        restart->setObjectName("BtnRestart");
        restart->setGeometry(524, 655, 173, 100);
        restart->setGlyphUp(red);
        restart->setGlyphDown(red);
        restart->setGlyphDisable(red);
        restart->setGlyphOver(red);
        auto *bgn = new PictureLabel(&main);
        bgn->setObjectName("ImageBgn");
        bgn->setGeometry(0, 0, 1024, 768);
        bgn->setPixmap(QPixmap::fromImage(red));
        auto *shot = new PictureLabel(&main);
        shot->setObjectName("SkinScreenShot");
        shot->setGeometry(120, 250, 205, 155);
        auto *punkty = new QLabel(QStringLiteral("0"), &main);
        punkty->setObjectName("Punkty");
        punkty->setProperty("skinKind", QStringLiteral("styledLabel"));

        Komunikaty messages;
        TSkinContext context;
        context.SkinsFolder = Skins;
        context.SkinName = SkinName;
        context.Messages = &messages;
        context.PictureLanguage = language;
        QVERIFY_THROWS_NO_EXCEPTION(WczytajSkorke(&main, context));

        const bool ownMain = ownBackground("ImageBgn");
        QCOMPARE(bgn->picture().size(), ownMain ? QSize(1024, 768) : red.size());
        QCOMPARE(bgn->picture().toImage().convertToFormat(QImage::Format_ARGB32),
                 ownMain ? shown("ImageBgn.png") : red.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(shot->picture().toImage().convertToFormat(QImage::Format_ARGB32),
                 shown("SkinScreenShot.png"));
        const struct {
            QImage (TVqPngButton::*get)() const;
            const char *file;
        } states[] = {
            {&TVqPngButton::GlyphUp, "BtnRestart_GlyphUp.png"},
            {&TVqPngButton::GlyphDown, "BtnRestart_GlyphDown.png"},
            {&TVqPngButton::GlyphDisable, "BtnRestart_GlyphDisable.png"},
            {&TVqPngButton::GlyphOver, "BtnRestart_GlyphOver.png"},
        };
        for (const auto &s : states) {
            const QImage now = (restart->*s.get)();
            QCOMPARE(now.convertToFormat(QImage::Format_ARGB32), shown(s.file));
        }
        const std::optional<QColor> ink = ParseSkinColour(byName.value("Punkty").keys.value("FontColor"));
        QVERIFY(ink);
        QCOMPARE(punkty->palette().color(QPalette::WindowText), *ink);
        QVERIFY(Congratulation.isEmpty() != byName.contains("Messages"));
        QCOMPARE(messages.text(1), Congratulation.isEmpty() ? Komunikaty().text(1) : Congratulation);
        QCOMPARE(messages.text(3), Komunikaty().text(3));
        QCOMPARE(context.CurrentSkinFolder, Folder);
    }
};

} // namespace pomble

QTEST_MAIN(pomble::TestShippedSkin)
#include "tst_shipped_skin.moc"
