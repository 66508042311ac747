#include <QtTest>

#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>

#include "SkinFilePath.h"
#include "SkinFileText.h"
#include "SkinFontKeys.h"
#include "SkinLimits.h"
#include "SkinPictures.h"
#include "SkinValues.h"
#include "SkinsFolder.h"
#include "SplitSkinLine.h"
#include "Windows1250.h"

#include <QStringDecoder>

using namespace pomble::skin;

namespace pomble {

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray pngBytes(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    return bytes;
}

} // namespace

class TestSkinFormat : public QObject {
    Q_OBJECT

private slots:
    void skinsFolderIsBesideTheProgram();
    void listingTakesOnlyEntriesWithSkinAll();
    void listingOfAMissingFolderIsEmpty();
    void pictures_data();
    void pictures();
    void readingLines_data();
    void readingLines();
    void codePageAsQtReadsIt();
    void unreadableFileGivesNothing();
    void splitSkinLine_data();
    void splitSkinLine();
    void wholeNumbers_data();
    void wholeNumbers();
    void switches_data();
    void switches();
    void colours_data();
    void colours();
    void textPositionCodes();
    void flatPairs_data();
    void flatPairs();
    void orientation_data();
    void orientation();
    void skinFilesMatchWithoutCase();
    void skinFilesStayInsideTheFolder_data();
    void skinFilesStayInsideTheFolder();
    void boardFrames_data();
    void boardFrames();
    void fontKeysKeepTheFont_data();
    void fontKeysKeepTheFont();
};

void TestSkinFormat::skinsFolderIsBesideTheProgram()
{
    QCOMPARE(SkinsFolder("/opt/pomble"), QStringLiteral("/opt/pomble/Skins/"));
    QCOMPARE(SkinsFolder("/opt/pomble/"), QStringLiteral("/opt/pomble/Skins/"));
}

void TestSkinFormat::listingTakesOnlyEntriesWithSkinAll()
{
    QTemporaryDir tmp;
    const QString skins = SkinsFolder(tmp.path());
    writeFile(skins + "Zielona/skin.all", "[BtnClose]\r\nLeft=1\r\n");
    writeFile(skins + "Pusta/skin.all", "");
    writeFile(skins + "BezOpisu/BtnClose_GlyphUp.png", "x");
    writeFile(skins + "notatka.txt", "x");
    QDir().mkpath(skins + "Katalog/skin.all"); // a folder of that name is no description

    QStringList listed = ListSkins(skins);
    listed.sort();
    QCOMPARE(listed, (QStringList{"Pusta", "Zielona"}));
}

void TestSkinFormat::listingOfAMissingFolderIsEmpty()
{
    QTemporaryDir tmp;
    QVERIFY(ListSkins(tmp.filePath("Skins/")).isEmpty());
}

// clang-format off
void TestSkinFormat::readingLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF, CR and CR LF mixed") << QByteArray("a\nb\rc\r\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("Windows-1250") << QByteArray("Caption=Zmie\xF1 Gracza\r\n\xA3\xF3\x64\xBF")
                                  << QStringList{QStringLiteral("Caption=Zmień Gracza"), QStringLiteral("Łódż")};
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF[BtnClose]\r\nCaption=Zmie\xC5\x84 Gracza")
                                     << QStringList{"[BtnClose]", QStringLiteral("Caption=Zmień Gracza")};
    QTest::newRow("UTF-8 without mark is read as Windows-1250")
        << QByteArray("Zmie\xC5\x84") << QStringList{QStringLiteral("ZmieĹ„")};
    QTest::newRow("UTF-16 LE with mark") << QByteArray("\xFF\xFE[\0A\0]\0\n\0D\x01", 12)
                                         << QStringList{"[A]", QStringLiteral("ń")};
    QTest::newRow("UTF-16 BE with mark") << QByteArray("\xFE\xFF\0[\0A\0]\0\n\x01\x44", 12)
                                         << QStringList{"[A]", QStringLiteral("ń")};
}
// clang-format on

// Our table against the system's converter, over every byte.
void TestSkinFormat::codePageAsQtReadsIt()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QStringDecoder system("windows-1250");
    QVERIFY(system.isValid());
    const QString expected = system(all);
    const QString ours = DecodeWindows1250(all);
    QCOMPARE(ours.size(), expected.size());
    for (int b = 0; b < 256; ++b)
        QCOMPARE(QString::number(ours.at(b).unicode(), 16), QString::number(expected.at(b).unicode(), 16));
}

void TestSkinFormat::readingLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("skin.all");
    writeFile(path, bytes);
    const std::optional<QStringList> read = ReadSkinLines(path);
    QVERIFY(read);
    QCOMPARE(*read, lines);
}

void TestSkinFormat::unreadableFileGivesNothing()
{
    QTemporaryDir tmp;
    QVERIFY(!ReadSkinLines(tmp.filePath("skin.all")));
}

// clang-format off
void TestSkinFormat::splitSkinLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("next");

    const QString x300(300, QLatin1Char('x'));
    const QString x255(255, QLatin1Char('x'));

    QTest::newRow("plain") << QStringList{"Left=5"} << 0 << "Left" << "5" << 1;
    QTest::newRow("blanks belong to key and value") << QStringList{"Left = 5"} << 0 << "Left " << " 5" << 1;
    QTest::newRow("first = splits") << QStringList{"Hint=a=b"} << 0 << "Hint" << "a=b" << 1;
    QTest::newRow("empty value") << QStringList{"15="} << 0 << "15" << "" << 1;
    QTest::newRow("no = gives empty key") << QStringList{"tekst"} << 0 << "" << "tekst" << 1;
    QTest::newRow("no = cut to 255") << QStringList{x300} << 0 << "" << x255 << 1;
    QTest::newRow("value cut to 255") << QStringList{"Caption=" + x300} << 0 << "Caption" << x255 << 1;
    QTest::newRow("starts where told") << QStringList{"Left=1", "Top=2"} << 1 << "Top" << "2" << 2;
    QTest::newRow("two-line caption") << QStringList{"Caption=Jeden", "Dwa", "Left=1"} << 0 << "Caption"
                                      << "Jeden\r\nDwa" << 2;
    QTest::newRow("empty middle line dropped") << QStringList{"Caption=Jeden", "", "Dwa", "Left=1"} << 0
                                               << "Caption" << "Jeden\r\nDwa" << 3;
    QTest::newRow("second line with = ends caption") << QStringList{"Caption=Jeden", "Dwa=2"} << 0 << "Caption"
                                                      << "Jeden" << 1;
    QTest::newRow("hint runs to end of file") << QStringList{"Hint=a", "b", ""} << 0 << "Hint" << "a\r\nb" << 3;
    QTest::newRow("header after hint is text") << QStringList{"Hint=a", "[BtnClose]", "Left=1"} << 0 << "Hint"
                                               << "a\r\n[BtnClose]" << 2;
    QTest::newRow("continuation not cut") << QStringList{"Caption=" + x300, x300} << 0 << "Caption"
                                          << x255 + "\r\n" + x300 << 2;
    QTest::newRow("other keys do not continue") << QStringList{"Left=1", "abc"} << 0 << "Left" << "1" << 1;
    QTest::newRow("key case matters for continuing") << QStringList{"caption=a", "b"} << 0 << "caption" << "a" << 1;
}
// clang-format on

void TestSkinFormat::splitSkinLine()
{
    QFETCH(QStringList, lines);
    QFETCH(int, start);
    int index = start;
    const TSkinKeyLine line = SplitSkinLine(lines, index);
    QTEST(line.Key, "key");
    QTEST(line.Value, "value");
    QTEST(index, "next");
}

// clang-format off
void TestSkinFormat::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("number");

    QTest::newRow("digits") << "225" << true << 225;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("negative") << "-16777201" << true << -16777201;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("minus only") << "-" << false << 0;
    QTest::newRow("plus sign") << "+5" << false << 0;
    QTest::newRow("leading blank") << " 5" << false << 0;
    QTest::newRow("trailing blank") << "5 " << false << 0;
    QTest::newRow("decimal") << "1.5" << false << 0;
    QTest::newRow("hex") << "$1F" << false << 0;
    QTest::newRow("other script digits") << QStringLiteral("٣") << false << 0;
}
// clang-format on

void TestSkinFormat::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<int> n = ParseWholeNumber(text);
    QCOMPARE(bool(n), valid);
    if (valid)
        QTEST(*n, "number");
}

// clang-format off
void TestSkinFormat::switches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("false") << "false" << true;
    QTest::newRow("00") << "00" << true;
    QTest::newRow("0 with blank") << "0 " << true;
}
// clang-format on

void TestSkinFormat::switches()
{
    QFETCH(QString, text);
    QTEST(ParseSwitch(text), "on");
}

// clang-format off
void TestSkinFormat::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("colour");

    const QPalette pal = QGuiApplication::palette();
    QTest::newRow("red") << "255" << true << QColor(255, 0, 0);
    QTest::newRow("green") << "65280" << true << QColor(0, 255, 0);
    QTest::newRow("blue") << "16711680" << true << QColor(0, 0, 255);
    QTest::newRow("mixed") << QString::number(0x10 + 0x20 * 256 + 0x30 * 65536) << true << QColor(0x10, 0x20, 0x30);
    QTest::newRow("button face") << "-16777201" << true << pal.color(QPalette::Active, QPalette::Button);
    QTest::newRow("window text") << "-16777208" << true << pal.color(QPalette::Active, QPalette::Text);
    QTest::newRow("window") << "-16777211" << true << pal.color(QPalette::Active, QPalette::Base);
    QTest::newRow("desktop keeps its classic colour") << "-16777215" << true << QColor(0x3A, 0x6E, 0xA5);
    QTest::newRow("undefined index is black") << "-16777191" << true << QColor(Qt::black);
    QTest::newRow("index beyond the table") << "-16777116" << true << QColor(Qt::black);
    QTest::newRow("no colour is see-through") << "536870911" << true << QColor(Qt::transparent);
    QTest::newRow("not a number") << "clRed" << false << QColor();
    QTest::newRow("empty") << "" << false << QColor();
}
// clang-format on

void TestSkinFormat::colours()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<QColor> c = ParseSkinColour(text);
    QCOMPARE(bool(c), valid);
    if (valid) {
        QTEST(*c, "colour");
        // What is read is written back as the same colour, see-through included.
        if (c->alpha() == 0 || (text.toLongLong() >= 0))
            QCOMPARE(SkinColour(SkinColourValue(*c)), *c);
    }
}

void TestSkinFormat::textPositionCodes()
{
    const QStringList names{"tpAbove", "tpBelow", "tpLeft", "tpNone", "tpRight", "tpOnGlyph"};
    for (int code = 0; code < names.size(); ++code) {
        QCOMPARE(TextPositionForCode(code), std::optional<QString>(names.at(code)));
        QCOMPARE(CodeForTextPosition(names.at(code)), code);
    }
    QVERIFY(!TextPositionForCode(6));
    QVERIFY(!TextPositionForCode(-1));
    QCOMPARE(CodeForTextPosition("tpMiddle"), -1);
}

// clang-format off
void TestSkinFormat::flatPairs_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("flat");
    QTest::addColumn<QString>("after");

    QTest::newRow("speed to speed flat") << "btSpeed" << "1" << "btSpeedFlat";
    QTest::newRow("normal to flat") << "btNormal" << "1" << "btFlat";
    QTest::newRow("flat stays flat") << "btFlat" << "1" << "btFlat";
    QTest::newRow("flat to normal") << "btFlat" << "0" << "btNormal";
    QTest::newRow("speed flat to speed") << "btSpeedFlat" << "0" << "btSpeed";
    QTest::newRow("normal stays normal") << "btNormal" << "0" << "btNormal";
    QTest::newRow("true is not 1") << "btFlat" << "true" << "btNormal";
    QTest::newRow("empty is not 1") << "btSpeedFlat" << "" << "btSpeed";
}
// clang-format on

void TestSkinFormat::flatPairs()
{
    QFETCH(QString, style);
    QFETCH(QString, flat);
    QTEST(ButtonStyleAfterFlat(style, flat), "after");
    // What a writer puts down reads back to the same style.
    const QString after = ButtonStyleAfterFlat(style, flat);
    QCOMPARE(ButtonStyleAfterFlat(after, FlatValueForButtonStyle(after)), after);
}

// clang-format off
void TestSkinFormat::orientation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("1 is horizontal") << "1" << true;
    QTest::newRow("0 is vertical") << "0" << false;
    QTest::newRow("2 is vertical") << "2" << false;
    QTest::newRow("empty is vertical") << "" << false;
}
// clang-format on

void TestSkinFormat::orientation()
{
    QFETCH(QString, text);
    QTEST(ParseOrientationHorizontal(text), "horizontal");
}

void TestSkinFormat::skinFilesMatchWithoutCase()
{
    QTemporaryDir tmp;
    const QString skin = tmp.path() + "/Zielona/";
    writeFile(skin + "Przyciski/BtnClose_GlyphUp.PNG", "x");
    writeFile(skin + "ImageBgn.png", "x");

    QCOMPARE(ResolveSkinFile(skin, "ImageBgn.png"), skin + "ImageBgn.png");
    QCOMPARE(ResolveSkinFile(skin, "przyciski\\btnclose_glyphup.png"),
             skin + "Przyciski/BtnClose_GlyphUp.PNG");
    QCOMPARE(ResolveSkinFile(skin, "brak.png"), skin + "brak.png");
    QCOMPARE(ResolveSkinFile(skin, "Brak/ImageBgn.png"), skin + "Brak/ImageBgn.png");
}

// clang-format off
void TestSkinFormat::skinFilesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("found"); // relative to the skin folder; empty: not to be read

    QTest::newRow("own file") << "ImageBgn.png" << "ImageBgn.png";
    QTest::newRow("own file, other case") << "przyciski\\btnclose_glyphup.png" << "Przyciski/BtnClose_GlyphUp.PNG";
    QTest::newRow("link to an own file") << "wlasny.png" << "wlasny.png";
    QTest::newRow("missing file keeps its path") << "brak.png" << "brak.png";
    QTest::newRow("climbing with backslashes") << "..\\..\\outside\\secret.png" << "";
    QTest::newRow("climbing with slashes") << "../../outside/secret.png" << "";
    QTest::newRow("down and up again") << "Przyciski/../ImageBgn.png" << "";
    QTest::newRow("link to a file outside") << "sekret.png" << "";
    QTest::newRow("link to a folder outside") << "obce/secret.png" << "";
    QTest::newRow("slash-led name stays inside") << "/ImageBgn.png" << "/ImageBgn.png";
}
// clang-format on

void TestSkinFormat::skinFilesStayInsideTheFolder()
{
    QFETCH(QString, value);
    QFETCH(QString, found);
    QTemporaryDir tmp;
    const QString skins = tmp.path() + "/Skins/";
    const QString skin = skins + "Zielona/";
    writeFile(skin + "Przyciski/BtnClose_GlyphUp.PNG", "x");
    writeFile(skin + "ImageBgn.png", "x");
    writeFile(tmp.path() + "/outside/secret.png", "secret");
    QVERIFY(QFile::link(skin + "ImageBgn.png", skin + "wlasny.png"));
    QVERIFY(QFile::link(tmp.path() + "/outside/secret.png", skin + "sekret.png"));
    QVERIFY(QFile::link(tmp.path() + "/outside", skin + "obce"));

    const std::optional<QString> path = ResolveSkinFileInside(skin, value);
    if (found.isEmpty()) {
        QVERIFY2(!path, qPrintable(path.value_or(QString())));
    } else {
        QVERIFY(path);
        QCOMPARE(QDir::cleanPath(*path), QDir::cleanPath(skin + found));
    }
}

// clang-format off
void TestSkinFormat::boardFrames_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fault");
    const int none = int(TBoardFrameFault::None), outside = int(TBoardFrameFault::OutsideWindow),
              small = int(TBoardFrameFault::CellsTooSmall);

    QTest::newRow("designed frame") << 225 << 105 << 787 << 532 << none;
    QTest::newRow("whole window") << 0 << 0 << 1024 << 768 << none;
    QTest::newRow("cells of 8 at 20 columns") << 0 << 0 << 160 << 100 << none;
    QTest::newRow("cells of 7 at 20 columns") << 0 << 0 << 159 << 100 << small;
    QTest::newRow("zero width") << 225 << 105 << 0 << 532 << outside;
    QTest::newRow("negative width") << 225 << 105 << -500 << 532 << outside;
    QTest::newRow("zero height") << 225 << 105 << 787 << 0 << outside;
    QTest::newRow("40000 wide") << 225 << 105 << 40000 << 532 << outside;
    QTest::newRow("one pixel past the right") << 238 << 105 << 787 << 532 << outside;
    QTest::newRow("one pixel past the bottom") << 225 << 237 << 787 << 532 << outside;
    QTest::newRow("left of the window") << -1 << 105 << 787 << 532 << outside;
    QTest::newRow("sum beyond int") << 2147483000 << 0 << 1000 << 100 << outside;
}
// clang-format on

void TestSkinFormat::boardFrames()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QTEST(int(CheckBoardFrame(left, top, width, height)), "fault");
}

namespace {

QFont font(const char *family, int size, bool pixels, bool bold, bool italic, bool underline, bool strikeOut)
{
    QFont f(QString::fromLatin1(family));
    if (pixels)
        f.setPixelSize(size);
    else
        f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    return f;
}

} // namespace

// clang-format off
void TestSkinFormat::fontKeysKeepTheFont_data()
{
    QTest::addColumn<QFont>("written");
    QTest::addColumn<QString>("oldBold"); // what a reader of FontBold and FontSize alone sees
    QTest::addColumn<QString>("oldSize");
    QTest::newRow("caption: bold italic, 16 pixels") << font("Times New Roman", 16, true, true, true, false, false) << "1" << "12";
    QTest::newRow("bold alone, 19 pixels") << font("Comic Sans MS", 19, true, true, false, false, false) << "1" << "14";
    QTest::newRow("plain, 10 points") << font("Arial", 10, false, false, false, false, false) << "0" << "10";
    QTest::newRow("every style") << font("Arial", 9, false, true, true, true, true) << "1" << "9";
    QTest::newRow("italic alone") << font("Arial", 13, true, false, true, false, false) << "0" << "10";
}
// clang-format on

void TestSkinFormat::fontKeysKeepTheFont()
{
    QFETCH(QFont, written);
    QMap<QString, QString> keys;
    for (const TSkinFontKey &k : FontSizeKeys(written) + FontStyleKeys(written))
        keys.insert(QLatin1String(k.Key), k.Value);
    QTEST(keys.value("FontBold"), "oldBold");
    QTEST(keys.value("FontSize"), "oldSize");

    // Read back in the order written onto a font that differs in everything.
    QFont read = font("Arial", 40, false, !written.bold(), !written.italic(), !written.underline(),
                      !written.strikeOut());
    for (const TSkinFontKey &k : FontSizeKeys(written))
        SetSkinFontSize(read, QLatin1String(k.Key), k.Value.toInt());
    for (const TSkinFontKey &k : FontStyleKeys(written))
        SetSkinFontStyle(read, QLatin1String(k.Key), ParseSwitch(k.Value));
    QCOMPARE(read.pixelSize(), written.pixelSize());
    QCOMPARE(read.pointSize(), written.pointSize());
    QCOMPARE(read.bold(), written.bold());
    QCOMPARE(read.italic(), written.italic());
    QCOMPARE(read.underline(), written.underline());
    QCOMPARE(read.strikeOut(), written.strikeOut());
}

// clang-format off
void TestSkinFormat::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: a folder of that name
    QTest::addColumn<bool>("asPng");        // read as PNG whatever the name says
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("headerReadable");

    const QByteArray small = pngBytes(30, 20);
    QTest::newRow("png") << "a.png" << small << false << true << true;
    QTest::newRow("png read as png under another name") << "a.dat" << small << true << true << true;
    QTest::newRow("png named bmp") << "a.bmp" << small << false << false << false;
    QTest::newRow("at the size limit") << "a.png" << pngBytes(LargestSkinSide, 1) << false << true << true;
    QTest::newRow("beyond the size limit") << "a.png" << pngBytes(LargestSkinSide + 1, 1) << false << false << false;
    QTest::newRow("beyond the limit, read as png") << "a.dat" << pngBytes(1, LargestSkinSide + 1) << true << false
                                                   << false;
    // The header is whole, the pixels are not: the check passes, the decoding fails.
    QTest::newRow("cut after the header") << "a.png" << small.left(small.size() - 20) << false << false << true;
    QTest::newRow("empty") << "a.png" << QByteArray("") << false << false << false;
    QTest::newRow("a folder") << "a.png" << QByteArray() << false << false << false;
}
// clang-format on

void TestSkinFormat::pictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asPng);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (bytes.isNull())
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, bytes);

    const QImage picture = asPng ? LoadPictureAs(path, "png") : LoadPictureByExtension(path);
    QTEST(!picture.isNull(), "loads");
    QTEST(asPng ? CanReadPictureAs(path, "png") : CanReadPictureByExtension(path), "headerReadable");
    QVERIFY(!(asPng ? CanReadPictureAs(dir.filePath("missing"), "png")
                    : CanReadPictureByExtension(dir.filePath("missing.png"))));
}

} // namespace pomble

QTEST_MAIN(pomble::TestSkinFormat)
#include "tst_skinformat.moc"
