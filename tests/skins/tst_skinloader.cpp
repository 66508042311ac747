#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

#include "ErrorReportingApplication.h"
#include "Komunikaty.h"
#include "SkinFont.h"
#include "SkinSlider.h"
#include "TVqPngButton.h"
#include "WczytajSkorke.h"

using namespace pomble::skin;

namespace pomble {

namespace {

// A slider as the format knows it: a ruler and a thumb bitmap per direction.
class FixtureSlider : public QWidget, public SkinSlider {
public:
    using QWidget::QWidget;
    bool IsHorizontal() const override { return horizontal; }
    void SetHorizontal(bool h) override { horizontal = h; }
    void SetRuler(bool h, const QImage &bitmap) override { ruler[h] = bitmap; }
    void SetThumb(bool h, const QImage &bitmap) override { thumb[h] = bitmap; }

    bool horizontal = true;
    QImage ruler[2];
    QImage thumb[2];
};

QImage solid(const QColor &c, int w = 8, int h = 8)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

QColor centre(const QImage &img) { return QColor(img.pixel(img.width() / 2, img.height() / 2)); }

// Two game windows with one component of each kind, in a known state.
struct Windows {
    Windows()
    {
        main = std::make_unique<QWidget>();
        main->setObjectName("Form1");
        main->resize(1024, 768);
        settings = std::make_unique<QWidget>();
        settings->setObjectName("FrmSet");

        BtnClose = new TVqPngButton(main.get());
        BtnClose->setObjectName("BtnClose");
        BtnClose->setGeometry(10, 20, 40, 40);
        BtnClose->setTextPosition(TVqPngButton::tpBelow);
        BtnClose->setButtonStyle(TVqPngButton::btSpeed);
        QFont italic = BtnClose->font();
        italic.setItalic(true);
        BtnClose->setFont(italic);
        BtnClose->setGlyphUp(solid(Qt::red));
        BtnClose->setGlyphDown(solid(Qt::green));
        BtnClose->setGlyphDisable(solid(Qt::blue));
        BtnClose->setGlyphOver(solid(Qt::yellow));

        BtnRestart = new TVqPngButton(main.get());
        BtnRestart->setObjectName("BtnRestart");
        BtnRestart->setGeometry(100, 100, 40, 40);
        BtnRestart->setButtonStyle(TVqPngButton::btFlat);
        QFont boldUnderlined = BtnRestart->font();
        boldUnderlined.setBold(true);
        boldUnderlined.setUnderline(true);
        BtnRestart->setFont(boldUnderlined);

        ImageBgn = picture("ImageBgn", QRect(0, 0, 1024, 768), Qt::darkGreen);
        ImageBgn->setScaledContents(true);
        ImageScore = picture("ImageScore", QRect(5, 290, 210, 260), Qt::gray);
        ImageBoard = picture("ImageBoard", QRect(1, 1, 10, 10), Qt::gray);

        Punkty = new QLabel("0", main.get());
        Punkty->setObjectName("Punkty");
        Punkty->setProperty("skinKind", "styledLabel");
        LGameName = new QLabel("Pomble", main.get());
        LGameName->setObjectName("LGameName");
        LGameName->setProperty("skinKind", "label");
        LGameName->hide();
        EUserName = new QLineEdit(main.get());
        EUserName->setObjectName("EUserName");
        EUserName->setProperty("skinKind", "edit");
        SkinList = new QComboBox(main.get());
        SkinList->setObjectName("SkinList");
        SkinList->setProperty("skinKind", "combo");
        Board = new QFrame(main.get());
        Board->setObjectName("Board");
        Board->setProperty("skinKind", "bevel");
        Board->setGeometry(225, 105, 787, 532);
        Suwak = new FixtureSlider(main.get());
        Suwak->setObjectName("Suwak");
        Suwak->setProperty("skinKind", "slider");
        Plain = new QWidget(main.get());
        Plain->setObjectName("Plain");
        Plain->move(30, 30);

        BtnSSound = new TVqPngButton(settings.get());
        BtnSSound->setObjectName("BtnSSound");
        BtnSSound->move(50, 50);
    }

    QLabel *picture(const char *name, const QRect &r, Qt::GlobalColor c)
    {
        auto *l = new QLabel(main.get());
        l->setObjectName(name);
        l->setProperty("skinKind", "picture");
        l->setGeometry(r);
        l->setPixmap(QPixmap::fromImage(solid(c)));
        return l;
    }

    std::unique_ptr<QWidget> main, settings;
    TVqPngButton *BtnClose, *BtnRestart, *BtnSSound;
    QLabel *ImageBgn, *ImageScore, *ImageBoard, *Punkty, *LGameName;
    QLineEdit *EUserName;
    QComboBox *SkinList;
    QFrame *Board;
    FixtureSlider *Suwak;
    QWidget *Plain;
};

QByteArray utf16le(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// One readable fact about a component, for the table of cases.
QVariant probe(Windows &w, Komunikaty &messages, const QString &what)
{
    const QStringList parts = what.split(':');
    if (parts.at(0) == "msg")
        return messages.text(parts.at(1).toInt());
    QWidget *c = w.main->findChild<QWidget *>(parts.at(0));
    const QString &fact = parts.at(1);
    auto *button = qobject_cast<TVqPngButton *>(c);
    if (fact == "x")
        return c->x();
    if (fact == "y")
        return c->y();
    if (fact == "width")
        return c->width();
    if (fact == "shown")
        return !c->isHidden();
    if (fact == "caption")
        return button->Caption();
    if (fact == "hint")
        return button->Hint();
    if (fact == "toolTip")
        return c->toolTip();
    if (fact == "textPosition")
        return QString(QMetaEnum::fromType<TVqPngButton::TTextPos>().valueToKey(button->TextPosition()));
    if (fact == "buttonStyle")
        return QString(QMetaEnum::fromType<TVqPngButton::TButtonStyle>().valueToKey(button->ButtonStyle()));
    if (fact == "transparent")
        return button->Transparent();
    if (fact == "border")
        return button->Border();
    if (fact == "bold")
        return c->font().bold();
    if (fact == "italic")
        return c->font().italic();
    if (fact == "underline")
        return c->font().underline();
    if (fact == "family")
        return c->font().family();
    if (fact == "pointSize")
        return c->font().pointSize();
    if (fact == "pixelSize")
        return c->font().pixelSize();
    if (fact == "fontColor")
        return button ? button->FontColor().name() : c->palette().color(QPalette::WindowText).name();
    if (fact == "base")
        return c->palette().color(QPalette::Base).name();
    if (fact == "baseAlpha")
        return c->palette().color(QPalette::Base).alpha();
    if (fact == "fontOrientation")
        return c->property("fontOrientation");
    return QVariant();
}

QString findTrueTypeFont()
{
    QDirIterator it("/usr/share/fonts", {"*.ttf"}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// Application fonts hold small ids that Qt hands out again once freed.
int registeredApplicationFonts()
{
    int n = 0;
    for (int id = 0; id < 64; ++id)
        n += QFontDatabase::applicationFontFamilies(id).isEmpty() ? 0 : 1;
    return n;
}

} // namespace

class TestSkinLoader : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyLines_data();
    void keyLines();
    void buttonSectionEmptiesItsPictures();
    void glyphsAreReadAsPng();
    void faultsStopTheFile_data();
    void faultsStopTheFile();
    void faultKeepsWhatCameBefore();
    void undecodableGlyphIsReportedOnceWhenShown();
    void messagesReplaceSlots();
    void boardGoesToTheCallbackInEveryPass();
    void pictures();
    void picturesInTheProgramsLanguage_data();
    void picturesInTheProgramsLanguage();
    void slider();
    void skinFontFollowsTheSkin();
    void noSkinsFolderChangesNothing();
    void missingSkinAllMovesOnAndDropsTheFont();
    void encodings_data();
    void encodings();
    void windowsInOrderStopAtFirstFault();
    void oversizedLinesAreRefusedAndTheRestApplies_data();
    void oversizedLinesAreRefusedAndTheRestApplies();
    void boardFrameIsJudgedWholeAndRefusedOnce();
    void filesOutsideTheSkinAreNotRead_data();
    void filesOutsideTheSkinAreNotRead();
    void fontOutsideTheSkinIsNotRegistered();
    void resetSkinStartsFromTheGamesOwnLook();

private:
    void writeSkin(const QString &name, const QByteArray &text);
    void writePicture(const QString &skin, const QString &file, const QColor &c, const char *format);
    void apply(QWidget *window, const QString &skin);

    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<Windows> w_;
    Komunikaty messages_;
    TSkinContext context_;
    QList<std::pair<TBoardBound, int>> boardCalls_;
};

void TestSkinLoader::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    w_ = std::make_unique<Windows>();
    messages_ = Komunikaty();
    boardCalls_.clear();
    context_ = TSkinContext();
    context_.SkinsFolder = tmp_->path() + "/Skins/";
    context_.Messages = &messages_;
    context_.SetBoardBound = [this](TBoardBound b, int v) { boardCalls_.append({b, v}); };
    QDir().mkpath(context_.SkinsFolder);
}

void TestSkinLoader::cleanup()
{
    UsunCzcionkeSkorki(context_);
    w_.reset();
    tmp_.reset();
}

void TestSkinLoader::writeSkin(const QString &name, const QByteArray &text)
{
    const QString folder = context_.SkinsFolder + name;
    QDir().mkpath(folder);
    QFile f(folder + "/skin.all");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestSkinLoader::writePicture(const QString &skin, const QString &file, const QColor &c,
                                  const char *format)
{
    const QString path = context_.SkinsFolder + skin + "/" + file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(solid(c, 12, 12).save(path, format));
}

void TestSkinLoader::apply(QWidget *window, const QString &skin)
{
    context_.SkinName = skin;
    WczytajSkorke(window, context_);
}

// clang-format off
void TestSkinLoader::keyLines_data()
{
    QTest::addColumn<QByteArray>("skin");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QVariant>("expected");

    const QByteArray x300(300, 'x');
    const QString x255(255, QLatin1Char('x'));

    QTest::newRow("Left moves") << QByteArray("[BtnClose]\nLeft=5") << "BtnClose:x" << QVariant(5);
    QTest::newRow("Left = 5 does nothing") << QByteArray("[BtnClose]\nLeft = 5") << "BtnClose:x" << QVariant(10);
    QTest::newRow("later line wins") << QByteArray("[BtnClose]\nLeft=1\nLeft=2") << "BtnClose:x" << QVariant(2);
    QTest::newRow("second section applies too")
        << QByteArray("[BtnClose]\nLeft=1\n[Punkty]\nLeft=3\n[BtnClose]\nTop=4") << "BtnClose:y" << QVariant(4);
    QTest::newRow("lower-case header names the component")
        << QByteArray("[btnclose]\nLeft=7") << "BtnClose:x" << QVariant(7);
    QTest::newRow("header text after ] is ignored") << QByteArray("[BtnClose] stary\nLeft=7") << "BtnClose:x"
                                                    << QVariant(7);
    QTest::newRow("header without ] names nothing") << QByteArray("[BtnClose\nLeft=7") << "BtnClose:x" << QVariant(10);
    QTest::newRow("lines before the first header are ignored")
        << QByteArray("Version=1\nAutor=Ja\nLeft=3\n[BtnClose]\nTop=1") << "BtnClose:x" << QVariant(10);
    QTest::newRow("unknown keys skipped") << QByteArray("[BtnClose]\nFoo=bar\nLeft=4") << "BtnClose:x" << QVariant(4);
    QTest::newRow("unused key is not parsed") << QByteArray("[ImageBgn]\nFontSize=abc\nLeft=4") << "ImageBgn:x"
                                              << QVariant(4);
    QTest::newRow("widget without kind skipped") << QByteArray("[Plain]\nLeft=1") << "Plain:x" << QVariant(30);
    QTest::newRow("ImageBoard skipped") << QByteArray("[ImageBoard]\nLeft=5") << "ImageBoard:x" << QVariant(1);
    QTest::newRow("other window's component skipped") << QByteArray("[BtnSSound]\nLeft=1\n[BtnClose]\nLeft=2")
                                                      << "BtnClose:x" << QVariant(2);
    QTest::newRow("[board] in lower case is the bevel") << QByteArray("[board]\nLeft=3") << "Board:x" << QVariant(3);
    QTest::newRow("[Board] lines are not the bevel's") << QByteArray("[Board]\nLeft=3") << "Board:x" << QVariant(225);

    QTest::newRow("Visible 0 hides") << QByteArray("[BtnClose]\nVisible=0") << "BtnClose:shown" << QVariant(false);
    QTest::newRow("Visible false shows") << QByteArray("[LGameName]\nVisible=false") << "LGameName:shown"
                                         << QVariant(true);
    QTest::newRow("picture has no Visible") << QByteArray("[ImageBgn]\nVisible=0") << "ImageBgn:shown"
                                            << QVariant(true);

    QTest::newRow("TextPos 0") << QByteArray("[BtnClose]\nTextPos=0") << "BtnClose:textPosition"
                               << QVariant("tpAbove");
    QTest::newRow("TextPos 5") << QByteArray("[BtnClose]\nTextPos=5") << "BtnClose:textPosition"
                               << QVariant("tpOnGlyph");
    QTest::newRow("TextPos 6 ignored") << QByteArray("[BtnClose]\nTextPos=6") << "BtnClose:textPosition"
                                       << QVariant("tpBelow");
    QTest::newRow("TextPos -1 ignored") << QByteArray("[BtnClose]\nTextPos=-1") << "BtnClose:textPosition"
                                        << QVariant("tpBelow");
    QTest::newRow("Flat 1 on btSpeed") << QByteArray("[BtnClose]\nFlat=1") << "BtnClose:buttonStyle"
                                       << QVariant("btSpeedFlat");
    QTest::newRow("Flat 0 on btFlat") << QByteArray("[BtnRestart]\nFlat=0") << "BtnRestart:buttonStyle"
                                      << QVariant("btNormal");
    QTest::newRow("Transparent 0") << QByteArray("[BtnClose]\nTransparent=0") << "BtnClose:transparent"
                                   << QVariant(false);
    QTest::newRow("Border empty is on") << QByteArray("[BtnClose]\nBorder=0\nBorder=") << "BtnClose:border"
                                        << QVariant(true);

    QTest::newRow("two-line caption") << QByteArray("[BtnClose]\nCaption=Jeden\nDwa\nLeft=1") << "BtnClose:caption"
                                      << QVariant("Jeden\r\nDwa");
    QTest::newRow("empty middle line dropped") << QByteArray("[BtnClose]\nCaption=Jeden\n\nDwa\nLeft=1")
                                               << "BtnClose:caption" << QVariant("Jeden\r\nDwa");
    QTest::newRow("second line with = ends caption") << QByteArray("[BtnClose]\nCaption=Jeden\nDwa=2")
                                                      << "BtnClose:caption" << QVariant("Jeden");
    QTest::newRow("300-character caption") << QByteArray("[BtnClose]\nCaption=" + x300) << "BtnClose:caption"
                                           << QVariant(x255);
    QTest::newRow("header after caption is text") << QByteArray("[BtnClose]\nCaption=A\n[Punkty]\nLeft=1")
                                                  << "Punkty:x" << QVariant(0);
    QTest::newRow("button hint") << QByteArray("[BtnClose]\nHint=Zamknij\ngr\xEA") << "BtnClose:hint"
                                 << QVariant("Zamknij\r\ngr\u0119");
    QTest::newRow("button hint is its tooltip") << QByteArray("[BtnClose]\nHint=Zamknij") << "BtnClose:toolTip"
                                                << QVariant("Zamknij");
    QTest::newRow("edit takes no hint") << QByteArray("[EUserName]\nHint=Imi\xEA") << "EUserName:toolTip"
                                        << QVariant(QString());
    QTest::newRow("combo hint") << QByteArray("[SkinList]\nHint=Sk\xF3rki") << "SkinList:toolTip"
                                << QVariant(QStringLiteral("Skórki"));

    QTest::newRow("FontBold 1 on italic: bold") << QByteArray("[BtnClose]\nFontBold=1") << "BtnClose:bold"
                                                << QVariant(true);
    QTest::newRow("FontBold 1 on italic: not italic") << QByteArray("[BtnClose]\nFontBold=1") << "BtnClose:italic"
                                                      << QVariant(false);
    QTest::newRow("FontBold 0: not bold") << QByteArray("[BtnRestart]\nFontBold=0") << "BtnRestart:bold"
                                          << QVariant(false);
    QTest::newRow("FontBold 0: not underlined") << QByteArray("[BtnRestart]\nFontBold=0") << "BtnRestart:underline"
                                                << QVariant(false);
    // The style keys follow FontBold and put back what it clears; readers of FontBold alone
    // still get the weight.
    QTest::newRow("bold italic") << QByteArray("[BtnRestart]\nFontBold=1\nFontItalic=1") << "BtnRestart:italic"
                                 << QVariant(true);
    QTest::newRow("FontBold after FontItalic clears it") << QByteArray("[BtnRestart]\nFontItalic=1\nFontBold=1")
                                                         << "BtnRestart:italic" << QVariant(false);
    QTest::newRow("styled label FontUnderline") << QByteArray("[Punkty]\nFontBold=0\nFontUnderline=1")
                                                << "Punkty:underline" << QVariant(true);
    QTest::newRow("plain label takes no FontItalic") << QByteArray("[LGameName]\nFontItalic=1") << "LGameName:italic"
                                                     << QVariant(false);
    QTest::newRow("FontPixelSize after FontSize") << QByteArray("[BtnClose]\nFontSize=12\nFontPixelSize=16")
                                                  << "BtnClose:pixelSize" << QVariant(16);
    QTest::newRow("edit Color of no colour is see-through") << QByteArray("[EUserName]\nColor=536870911")
                                                            << "EUserName:baseAlpha" << QVariant(0);
    QTest::newRow("plain label takes no FontBold") << QByteArray("[LGameName]\nFontBold=1") << "LGameName:bold"
                                                   << QVariant(false);
    QTest::newRow("styled label FontBold") << QByteArray("[Punkty]\nFontBold=1") << "Punkty:bold" << QVariant(true);
    QTest::newRow("FontName") << QByteArray("[Punkty]\nFontName=Comic Sans MS") << "Punkty:family"
                              << QVariant("Comic Sans MS");
    QTest::newRow("FontSize in points") << QByteArray("[LGameName]\nFontSize=14") << "LGameName:pointSize"
                                        << QVariant(14);
    QTest::newRow("button FontColor") << QByteArray("[BtnClose]\nFontColor=255") << "BtnClose:fontColor"
                                      << QVariant("#ff0000");
    QTest::newRow("label FontColor") << QByteArray("[Punkty]\nFontColor=16711680") << "Punkty:fontColor"
                                     << QVariant("#0000ff");
    QTest::newRow("FontOrientation kept") << QByteArray("[Punkty]\nFontOrientation=900") << "Punkty:fontOrientation"
                                          << QVariant(900);
    QTest::newRow("edit Color") << QByteArray("[EUserName]\nColor=65280") << "EUserName:base" << QVariant("#00ff00");
    QTest::newRow("combo system Color")
        << QByteArray("[SkinList]\nColor=-16777201") << "SkinList:base"
        << QVariant(QApplication::palette().color(QPalette::Active, QPalette::Button).name());
    QTest::newRow("bevel takes only bounds") << QByteArray("[board]\nColor=255\nWidth=400") << "Board:width"
                                             << QVariant(400);

    QTest::newRow("[messages] in lower case is skipped") << QByteArray("[messages]\n11=Inny") << "msg:11"
                                                         << QVariant(Komunikaty().text(11));
    QTest::newRow("[Messages] replaces") << QByteArray("[Messages]\n11=Inny") << "msg:11" << QVariant("Inny");
}
// clang-format on

void TestSkinLoader::keyLines()
{
    QFETCH(QByteArray, skin);
    QFETCH(QString, what);
    QFETCH(QVariant, expected);
    writeSkin("Test", skin);
    apply(w_->main.get(), "Test");
    QCOMPARE(probe(*w_, messages_, what), expected);
}

void TestSkinLoader::buttonSectionEmptiesItsPictures()
{
    writeSkin("Test", "[BtnClose]\r\nLeft=1\r\nTop=2\r\n");
    apply(w_->main.get(), "Test");
    QCOMPARE(w_->BtnClose->pos(), QPoint(1, 2));
    QVERIFY(w_->BtnClose->GlyphUp().isNull());
    QVERIFY(w_->BtnClose->GlyphDown().isNull());
    QVERIFY(w_->BtnClose->GlyphDisable().isNull());
    QVERIFY(w_->BtnClose->GlyphOver().isNull());
    // A button the skin does not name keeps its pictures.
    w_->BtnRestart->setGlyphUp(solid(Qt::red));
    apply(w_->main.get(), "Test");
    QVERIFY(!w_->BtnRestart->GlyphUp().isNull());
}

void TestSkinLoader::glyphsAreReadAsPng()
{
    writePicture("Test", "BtnClose_GlyphUp.png", Qt::magenta, "PNG");
    writePicture("Test", "przyciski/down.png", Qt::cyan, "PNG");
    writeSkin("Test", "[BtnClose]\r\nGlyphUp=BtnClose_GlyphUp.png\r\nGlyphDown=Przyciski\\DOWN.png\r\n");
    w_->BtnClose->setGlyphState(TVqPngButton::gsUp);
    apply(w_->main.get(), "Test");

    QCOMPARE(centre(w_->BtnClose->GlyphUp()), QColor(Qt::magenta));
    QCOMPARE(centre(w_->BtnClose->GlyphDown()), QColor(Qt::cyan));
    QVERIFY(w_->BtnClose->GlyphOver().isNull());
    QImage shot(w_->BtnClose->size(), QImage::Format_ARGB32);
    shot.fill(Qt::black);
    w_->BtnClose->render(&shot);
    // tpBelow puts the picture at the top, centred across.
    QCOMPARE(QColor(shot.pixel(20, 6)), QColor(Qt::magenta));
}

// clang-format off
void TestSkinLoader::faultsStopTheFile_data()
{
    QTest::addColumn<QByteArray>("skin");
    QTest::addColumn<int>("line");

    QTest::newRow("missing glyph") << QByteArray("[BtnClose]\nLeft=1\nGlyphUp=brak.png") << 3;
    QTest::newRow("glyph that is no PNG") << QByteArray("[BtnClose]\nGlyphOver=bitmapa.png") << 2;
    QTest::newRow("empty glyph name") << QByteArray("[BtnClose]\nGlyphUp=") << 2;
    QTest::newRow("Left not a number") << QByteArray("[BtnClose]\nLeft=abc") << 2;
    QTest::newRow("empty Width") << QByteArray("[Punkty]\nWidth=") << 2;
    QTest::newRow("TextPos not a number") << QByteArray("[BtnClose]\nTextPos=tpNone") << 2;
    QTest::newRow("FontColor by name") << QByteArray("[Punkty]\nFontColor=clRed") << 2;
    QTest::newRow("FontPixelSize not a number") << QByteArray("[BtnClose]\nFontPixelSize=16px") << 2;
    QTest::newRow("message key not a number") << QByteArray("[Messages]\n1=A\nPierwszy=B") << 3;
    QTest::newRow("message line without =") << QByteArray("[Messages]\n\n1=A") << 2;
    QTest::newRow("board bound not a number") << QByteArray("[Board]\nDepth=x\nTop=1.5") << 3;
    QTest::newRow("missing slider bitmap") << QByteArray("[Suwak]\nOrientation=1\nImageThumb=brak.bmp") << 3;
    QTest::newRow("fault after a multi-line caption")
        << QByteArray("[BtnClose]\r\nCaption=A\r\nB\r\nLeft=x\r\n") << 4;
}
// clang-format on

void TestSkinLoader::faultsStopTheFile()
{
    QFETCH(QByteArray, skin);
    QFETCH(int, line);
    writePicture("Zepsuta", "bitmapa.png", Qt::red, "BMP");
    writeSkin("Zepsuta", skin);
    context_.SkinName = "Zepsuta";
    try {
        WczytajSkorke(w_->main.get(), context_);
        QFAIL("the fault was not reported");
    } catch (const SkinError &e) {
        QCOMPARE(e.Line(), line);
        QCOMPARE(e.SkinName(), QStringLiteral("Zepsuta"));
        QVERIFY(e.FilePath().endsWith("Zepsuta/skin.all"));
        const QString text = e.Text();
        QVERIFY2(text.contains("Zepsuta") && text.contains("skin.all") &&
                     text.contains(QStringLiteral("wiersz %1").arg(line)),
                 qPrintable(text));
    }
}

void TestSkinLoader::faultKeepsWhatCameBefore()
{
    writePicture("Test", "up.png", Qt::magenta, "PNG");
    writeSkin("Test", "[Punkty]\nLeft=3\n[BtnClose]\nLeft=1\nGlyphUp=up.png\nGlyphDown=brak.png\nTop=2\n"
                      "[BtnRestart]\nLeft=3\n[Messages]\n1=Nie\n");
    context_.SkinName = "Test";
    QVERIFY_THROWS_EXCEPTION(SkinError, WczytajSkorke(w_->main.get(), context_));
    QCOMPARE(w_->Punkty->x(), 3);
    QCOMPARE(w_->BtnClose->x(), 1);
    QCOMPARE(centre(w_->BtnClose->GlyphUp()), QColor(Qt::magenta));
    QVERIFY(w_->BtnClose->GlyphDown().isNull());
    QCOMPARE(w_->BtnClose->y(), 20);
    QCOMPARE(w_->BtnRestart->x(), 100);
    QCOMPARE(messages_.text(1), QStringLiteral("Gratulacje!"));
}

namespace {

QStringList reportedErrors;

void collectError(const QString &text) { reportedErrors << text; }

} // namespace

void TestSkinLoader::undecodableGlyphIsReportedOnceWhenShown()
{
    // A PNG whose header is sound and whose pixels are garbage: readable from the header
    // when the skin applies, undecodable when the button first shows it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(solid(Qt::red, 12, 12).save(&buffer, "PNG"));
    // The image data chunk keeps its length and loses its bytes.
    const qsizetype data = png.indexOf("IDAT") + 4;
    QByteArray broken = png;
    broken.replace(data, png.size() - data - 12, QByteArray(png.size() - data - 12, '\x5a'));
    const QString folder = context_.SkinsFolder + "Zepsuta/";
    QDir().mkpath(folder);
    QFile file(folder + "zly.png");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();
    writePicture("Zepsuta", "dobry.png", Qt::magenta, "PNG");
    writeSkin("Zepsuta", "[BtnClose]\r\nGlyphUp=dobry.png\r\nGlyphDown=zly.png\r\nGlyphOver=zly.png\r\n");

    reportedErrors.clear();
    ErrorReportingApplication::setReporter(collectError);
    apply(w_->main.get(), "Zepsuta");
    QCoreApplication::processEvents();
    QVERIFY(reportedErrors.isEmpty());

    // The down state is needed: it does not decode and the player hears of it, after the
    // paint, in the words an unreadable file gets.
    QVERIFY(w_->BtnClose->GlyphDown().isNull());
    QVERIFY(reportedErrors.isEmpty());
    QTRY_COMPARE(reportedErrors.size(), 1);
    const QString text = reportedErrors.first();
    QVERIFY2(text.contains("Zepsuta") && text.contains("skin.all") && text.contains("wiersz 3") &&
                 text.contains(QStringLiteral("nie można wczytać obrazka")) && text.contains("zly.png"),
             qPrintable(text));

    // The same file in another state, or the state shown again, tells nothing more; the
    // sound picture is shown.
    QVERIFY(w_->BtnClose->GlyphOver().isNull());
    QVERIFY(w_->BtnClose->GlyphDown().isNull());
    QCOMPARE(centre(w_->BtnClose->GlyphUp()), QColor(Qt::magenta));
    QTest::qWait(20);
    QCOMPARE(reportedErrors.size(), 1);
    ErrorReportingApplication::setReporter(nullptr);
}

void TestSkinLoader::messagesReplaceSlots()
{
    writeSkin("Test", "[Messages]\n15=\n11=Wys\xB3\x61no\n20=Ostatni\n21=Poza\n0=Zero\n-3=Ujemny\n");
    apply(w_->settings.get(), "Test");
    QCOMPARE(messages_.text(15), QString());
    QCOMPARE(messages_.text(11), QStringLiteral("Wysłano"));
    QCOMPARE(messages_.text(20), QStringLiteral("Ostatni"));
    QCOMPARE(messages_.text(1), QStringLiteral("Gratulacje!"));
    QCOMPARE(messages_.text(21), QString());

    // Another skin without messages leaves the slots as the last one set them.
    writeSkin("Druga", "[BtnClose]\nLeft=1\n");
    apply(w_->main.get(), "Druga");
    QCOMPARE(messages_.text(11), QStringLiteral("Wysłano"));
}

void TestSkinLoader::boardGoesToTheCallbackInEveryPass()
{
    writeSkin("Test", "[Board]\nLeft=10\nTop=20\nWidth=300\nHeight=200\nDepth=5\nleft=1\n");
    apply(w_->main.get(), "Test");
    const QList<std::pair<TBoardBound, int>> expected{{TBoardBound::Left, 10},
                                                      {TBoardBound::Top, 20},
                                                      {TBoardBound::Width, 300},
                                                      {TBoardBound::Height, 200}};
    QCOMPARE(boardCalls_, expected);
    QCOMPARE(w_->Board->geometry(), QRect(225, 105, 787, 532));

    boardCalls_.clear();
    apply(w_->settings.get(), "Test");
    QCOMPARE(boardCalls_, expected);
}

void TestSkinLoader::pictures()
{
    writePicture("Test", "tlo.bmp", Qt::blue, "BMP");
    writePicture("Test", "wyniki.png", Qt::red, "PNG");
    writePicture("Test", "udaje.png", Qt::red, "BMP");
    writeSkin("Test", "[ImageBgn]\nHint=T\xB3o\nImage=tlo.bmp\n[ImageScore]\nImage=wyniki.png\nLeft=7\n"
                      "[ImageBoard]\nImage=wyniki.png\n");
    apply(w_->main.get(), "Test");
    QCOMPARE(centre(w_->ImageBgn->pixmap().toImage()), QColor(Qt::blue));
    QVERIFY(w_->ImageBgn->hasScaledContents());
    QCOMPARE(w_->ImageBgn->toolTip(), QStringLiteral("Tło"));
    QCOMPARE(centre(w_->ImageScore->pixmap().toImage()), QColor(Qt::gray));
    QCOMPARE(w_->ImageScore->x(), 7);
    QCOMPARE(centre(w_->ImageBoard->pixmap().toImage()), QColor(Qt::gray));

    // Missing, unreadable or unknown pictures are no fault: the picture stays.
    writeSkin("Zle", "[ImageBgn]\nImage=brak.png\nImage=udaje.png\nImage=tlo.txt\nImage=\nLeft=4\n");
    apply(w_->main.get(), "Zle");
    QCOMPARE(centre(w_->ImageBgn->pixmap().toImage()), QColor(Qt::blue));
    QCOMPARE(w_->ImageBgn->x(), 4);
}

// clang-format off
void TestSkinLoader::picturesInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("variant"); // how the English pictures lie beside the named ones
    QTest::addColumn<QColor>("shown");
    QTest::newRow("English takes them") << "en" << "beside" << QColor(Qt::green);
    QTest::newRow("Polish reads the files named") << "" << "beside" << QColor(Qt::blue);
    QTest::newRow("English without them") << "en" << "none" << QColor(Qt::blue);
    QTest::newRow("only German ones") << "en" << "de" << QColor(Qt::blue);
    QTest::newRow("linked from outside the skin") << "en" << "link" << QColor(Qt::blue);
}
// clang-format on

void TestSkinLoader::picturesInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, variant);
    QFETCH(QColor, shown);
    writePicture("Test", "tlo.png", Qt::blue, "PNG");
    writePicture("Test", "sub/zamknij.png", Qt::blue, "PNG");
    const QString folder = context_.SkinsFolder + "Test/";
    if (variant == "beside" || variant == "de") {
        const QString code = variant == "de" ? "de" : "en";
        writePicture("Test", "tlo." + code + ".png", Qt::green, "PNG");
        writePicture("Test", "sub/zamknij." + code + ".png", Qt::green, "PNG");
    } else if (variant == "link") {
        const QString outside = tmp_->path() + "/outside.png";
        QVERIFY(solid(Qt::green, 12, 12).save(outside, "PNG"));
        QVERIFY(QFile::link(outside, folder + "tlo.en.png"));
        QVERIFY(QFile::link(outside, folder + "sub/zamknij.en.png"));
    }
    writeSkin("Test", "[ImageBgn]\nImage=tlo.png\n[BtnClose]\nGlyphUp=sub\\zamknij.png\n");
    context_.PictureLanguage = language;
    apply(w_->main.get(), "Test");
    QCOMPARE(centre(w_->ImageBgn->pixmap().toImage()), shown);
    QCOMPARE(centre(w_->BtnClose->GlyphUp()), shown);
}

void TestSkinLoader::slider()
{
    writePicture("Test", "Suwak_ImageRuler.bmp", Qt::red, "BMP");
    writePicture("Test", "Suwak_ImageThumb.bmp", Qt::green, "BMP");
    writeSkin("Test", "[Suwak]\nOrientation=0\nLeft=5\nVisible=0\nHint=G\xB3o\x9Cno\x9C\xE6\n"
                      "ImageRuler=Suwak_ImageRuler.bmp\nOrientation=1\nImageThumb=Suwak_ImageThumb.bmp\n"
                      "FontSize=x\n");
    apply(w_->main.get(), "Test");
    FixtureSlider *s = w_->Suwak;
    QVERIFY(s->horizontal);
    QCOMPARE(s->x(), 5);
    QVERIFY(s->isHidden());
    QCOMPARE(s->toolTip(), QStringLiteral("Głośność"));
    QCOMPARE(centre(s->ruler[false]), QColor(Qt::red));
    QVERIFY(s->ruler[true].isNull());
    QCOMPARE(centre(s->thumb[true]), QColor(Qt::green));
    QVERIFY(s->thumb[false].isNull());

    writeSkin("Pion", "[Suwak]\nOrientation=2\n");
    apply(w_->main.get(), "Pion");
    QVERIFY(!s->horizontal);
}

void TestSkinLoader::skinFontFollowsTheSkin()
{
    const QString font = findTrueTypeFont();
    if (font.isEmpty())
        QSKIP("no TrueType font on this machine");
    writeSkin("A", "[BtnClose]\nLeft=1\n");
    QVERIFY(QFile::copy(font, context_.SkinsFolder + "A/MyFont.TTF"));
    writeSkin("B", "[BtnClose]\nLeft=2\n");
    writeSkin("C", "[BtnClose]\nLeft=3\n");
    QVERIFY(QFile::copy(font, context_.SkinsFolder + "C/myfont.ttf"));
    const int before = registeredApplicationFonts();

    apply(w_->main.get(), "A");
    const int fontA = context_.SkinFontId;
    QVERIFY(fontA >= 0);
    QVERIFY(!QFontDatabase::applicationFontFamilies(fontA).isEmpty());
    QCOMPARE(registeredApplicationFonts(), before + 1);

    // Only the main window's pass touches the font.
    apply(w_->settings.get(), "A");
    QCOMPARE(context_.SkinFontId, fontA);
    apply(w_->settings.get(), "B");
    QCOMPARE(context_.SkinFontId, fontA);
    QCOMPARE(registeredApplicationFonts(), before + 1);

    // C's font takes the place of A's: never two skin fonts at once.
    apply(w_->main.get(), "C");
    QVERIFY(context_.SkinFontId >= 0);
    QVERIFY(!QFontDatabase::applicationFontFamilies(context_.SkinFontId).isEmpty());
    QCOMPARE(registeredApplicationFonts(), before + 1);

    const int fontC = context_.SkinFontId;
    apply(w_->main.get(), "B");
    QCOMPARE(context_.SkinFontId, -1);
    QVERIFY(QFontDatabase::applicationFontFamilies(fontC).isEmpty());
    QCOMPARE(registeredApplicationFonts(), before);
    QCOMPARE(w_->BtnClose->x(), 2);
}

void TestSkinLoader::noSkinsFolderChangesNothing()
{
    const QString font = findTrueTypeFont();
    if (font.isEmpty())
        QSKIP("no TrueType font on this machine");
    writeSkin("A", "[BtnClose]\nLeft=1\n");
    QVERIFY(QFile::copy(font, context_.SkinsFolder + "A/MyFont.TTF"));
    apply(w_->main.get(), "A");
    const int fontA = context_.SkinFontId;
    QVERIFY(fontA >= 0);

    QVERIFY(QDir(context_.SkinsFolder).removeRecursively());
    apply(w_->main.get(), "B");
    QCOMPARE(context_.SkinFontId, fontA);
    QVERIFY(context_.CurrentSkinFolder.endsWith("/A/"));
}

void TestSkinLoader::missingSkinAllMovesOnAndDropsTheFont()
{
    const QString font = findTrueTypeFont();
    if (font.isEmpty())
        QSKIP("no TrueType font on this machine");
    writeSkin("A", "[BtnClose]\nLeft=1\n");
    QVERIFY(QFile::copy(font, context_.SkinsFolder + "A/MyFont.TTF"));
    apply(w_->main.get(), "A");
    QVERIFY(context_.SkinFontId >= 0);

    QDir().mkpath(context_.SkinsFolder + "Pusty");
    apply(w_->main.get(), "Pusty");
    QCOMPARE(context_.SkinFontId, -1);
    QCOMPARE(context_.CurrentSkinFolder, context_.SkinsFolder + "Pusty/");
    QCOMPARE(w_->BtnClose->x(), 1);

    // An empty skin.all is a skin that changes nothing.
    writeSkin("Nic", "");
    apply(w_->main.get(), "Nic");
    QCOMPARE(w_->BtnClose->x(), 1);
}

// clang-format off
void TestSkinLoader::encodings_data()
{
    QTest::addColumn<QByteArray>("skin");
    QTest::newRow("Windows-1250") << QByteArray("[BtnUserChange]\r\nCaption=Zmie\xF1 Gracza\r\n");
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF[BtnUserChange]\r\nCaption=Zmie\xC5\x84 Gracza\r\n");
    QTest::newRow("UTF-16 LE with mark")
        << utf16le(QStringLiteral("[BtnUserChange]\nCaption=Zmień Gracza"));
}
// clang-format on

void TestSkinLoader::encodings()
{
    QFETCH(QByteArray, skin);
    auto *button = new TVqPngButton(w_->main.get());
    button->setObjectName("BtnUserChange");
    writeSkin("Test", skin);
    apply(w_->main.get(), "Test");
    QCOMPARE(button->Caption(), QStringLiteral("Zmień Gracza"));
}

void TestSkinLoader::windowsInOrderStopAtFirstFault()
{
    writeSkin("Dobra", "[BtnClose]\nLeft=1\n[BtnSSound]\nLeft=2\n");
    context_.SkinName = "Dobra";
    WczytajSkorkeDoOkien({w_->main.get(), w_->settings.get()}, context_);
    QCOMPARE(w_->BtnClose->x(), 1);
    QCOMPARE(w_->BtnSSound->x(), 2);

    writeSkin("Zla", "[BtnClose]\nLeft=5\nTop=x\n[BtnSSound]\nLeft=6\n");
    context_.SkinName = "Zla";
    QVERIFY_THROWS_EXCEPTION(SkinError, WczytajSkorkeDoOkien({w_->main.get(), w_->settings.get()}, context_));
    QCOMPARE(w_->BtnClose->x(), 5);
    QCOMPARE(w_->BtnSSound->x(), 2);
}

// clang-format off
void TestSkinLoader::oversizedLinesAreRefusedAndTheRestApplies_data()
{
    QTest::addColumn<QByteArray>("skin");
    QTest::addColumn<int>("refusals");

    QTest::newRow("board 40000 wide") << QByteArray("[Board]\r\nWidth=40000") << 1;
    QTest::newRow("board of width 0") << QByteArray("[Board]\nWidth=0") << 1;
    QTest::newRow("board of width -500") << QByteArray("[Board]\nWidth=-500") << 1;
    QTest::newRow("board moved out of the window") << QByteArray("[Board]\nLeft=900\nTop=0") << 1;
    QTest::newRow("board with cells under 8 pixels") << QByteArray("[Board]\nWidth=150") << 1;
    QTest::newRow("board frame's own section out of the window") << QByteArray("[board]\nWidth=2000") << 1;
    QTest::newRow("component 30000 x 30000") << QByteArray("[ImageBgn]\nWidth=30000\nHeight=30000") << 2;
    QTest::newRow("picture over 4096 wide") << QByteArray("[ImageBgn]\nImage=szeroki.png") << 1;
    QTest::newRow("button state over 4096 high") << QByteArray("[BtnClose]\nGlyphUp=wysoki.png") << 1;
    QTest::newRow("slider bitmap over 4096 wide") << QByteArray("[Suwak]\nImageRuler=szeroki.bmp") << 1;
}
// clang-format on

void TestSkinLoader::oversizedLinesAreRefusedAndTheRestApplies()
{
    QFETCH(QByteArray, skin);
    QFETCH(int, refusals);
    const QString folder = context_.SkinsFolder + "Duza/";
    QDir().mkpath(folder);
    QVERIFY(solid(Qt::red, 4097, 1).save(folder + "szeroki.png", "PNG"));
    QVERIFY(solid(Qt::red, 1, 4097).save(folder + "wysoki.png", "PNG"));
    QVERIFY(solid(Qt::red, 4097, 1).save(folder + "szeroki.bmp", "BMP"));
    writeSkin("Duza", skin + "\n[Punkty]\nLeft=3\n");
    context_.BoardFrame = [] { return QRect(225, 105, 787, 532); };

    apply(w_->main.get(), "Duza");

    QCOMPARE(context_.Refusals.size(), refusals);
    for (const QString &text : std::as_const(context_.Refusals))
        QVERIFY2(text.contains("Duza") && text.contains("skin.all"), qPrintable(text));
    QCOMPARE(w_->Punkty->x(), 3);
    QVERIFY(boardCalls_.isEmpty());
    QCOMPARE(w_->Board->geometry(), QRect(225, 105, 787, 532));
    QCOMPARE(w_->ImageBgn->geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(centre(w_->ImageBgn->pixmap().toImage()), QColor(Qt::darkGreen));
    QVERIFY(w_->Suwak->ruler[1].isNull() && w_->Suwak->ruler[0].isNull());
}

void TestSkinLoader::boardFrameIsJudgedWholeAndRefusedOnce()
{
    context_.BoardFrame = [] { return QRect(225, 105, 787, 532); };
    // Bounds a section leaves out are those of the frame as it stands.
    writeSkin("W", "[Board]\nLeft=10\n");
    apply(w_->main.get(), "W");
    QVERIFY(context_.Refusals.isEmpty());
    QCOMPARE(boardCalls_, (QList<std::pair<TBoardBound, int>>{{TBoardBound::Left, 10}}));

    boardCalls_.clear();
    writeSkin("Poza", "[Board]\nLeft=300\nTop=5\n");
    context_.SkinName = "Poza";
    WczytajSkorkeDoOkien({w_->main.get(), w_->settings.get()}, context_);
    QVERIFY(boardCalls_.isEmpty());
    QCOMPARE(context_.Refusals.size(), 1);
    QVERIFY2(context_.Refusals.first().contains("Poza"), qPrintable(context_.Refusals.first()));
}

// clang-format off
void TestSkinLoader::filesOutsideTheSkinAreNotRead_data()
{
    QTest::addColumn<QByteArray>("skin");
    QTest::newRow("picture climbing out") << QByteArray("[ImageBgn]\nImage=..\\..\\outside\\secret.png");
    QTest::newRow("picture through a link") << QByteArray("[ImageBgn]\nImage=sekret.png");
    QTest::newRow("picture through a linked folder") << QByteArray("[ImageBgn]\nImage=obce/secret.png");
    QTest::newRow("button state climbing out") << QByteArray("[BtnClose]\nGlyphUp=../../outside/secret.png");
    QTest::newRow("button state through a link") << QByteArray("[BtnClose]\nGlyphUp=sekret.png");
    QTest::newRow("slider bitmap climbing out") << QByteArray("[Suwak]\nImageRuler=..\\..\\outside\\secret.bmp");
    QTest::newRow("slider bitmap through a link") << QByteArray("[Suwak]\nImageRuler=sekret.bmp");
}
// clang-format on

void TestSkinLoader::filesOutsideTheSkinAreNotRead()
{
    QFETCH(QByteArray, skin);
    const QString outside = tmp_->path() + "/outside/";
    QDir().mkpath(outside);
    QVERIFY(solid(Qt::cyan, 12, 12).save(outside + "secret.png", "PNG"));
    QVERIFY(solid(Qt::cyan, 12, 12).save(outside + "secret.bmp", "BMP"));
    writeSkin("Test", skin + "\n[Punkty]\nLeft=3\n");
    const QString folder = context_.SkinsFolder + "Test/";
    QVERIFY(QFile::link(outside + "secret.png", folder + "sekret.png"));
    QVERIFY(QFile::link(outside + "secret.bmp", folder + "sekret.bmp"));
    QVERIFY(QFile::link(tmp_->path() + "/outside", folder + "obce"));

    apply(w_->main.get(), "Test");

    QCOMPARE(centre(w_->ImageBgn->pixmap().toImage()), QColor(Qt::darkGreen));
    const QImage glyph = w_->BtnClose->GlyphUp();
    QVERIFY(glyph.isNull() || centre(glyph) != QColor(Qt::cyan));
    QVERIFY(w_->Suwak->ruler[0].isNull() && w_->Suwak->ruler[1].isNull());
    QCOMPARE(w_->Punkty->x(), 3);
}

void TestSkinLoader::fontOutsideTheSkinIsNotRegistered()
{
    const QString font = findTrueTypeFont();
    if (font.isEmpty())
        QSKIP("no TrueType font on this machine");
    writeSkin("Obca", "[BtnClose]\nLeft=1\n");
    QVERIFY(QFile::link(font, context_.SkinsFolder + "Obca/MyFont.TTF"));
    apply(w_->main.get(), "Obca");
    QCOMPARE(context_.SkinFontId, -1);
    QCOMPARE(w_->BtnClose->x(), 1);
}

void TestSkinLoader::resetSkinStartsFromTheGamesOwnLook()
{
    writePicture("Inna", "up.png", Qt::magenta, "PNG");
    writePicture("Inna", "tlo.png", Qt::magenta, "PNG");
    writeSkin("Inna", "[BtnClose]\nLeft=1\nCaption=X\nGlyphUp=up.png\nFontSize=30\nHint=H\n"
                      "[Punkty]\nVisible=0\nFontColor=255\n[ImageBgn]\nImage=tlo.png\n[Messages]\n1=Hurra\n");
    writeSkin("Bez", "Version=1\n[BtnRestart]\nTop=7\n");
    writeSkin("Od nowa", "Version=1\nReset=1\n[BtnRestart]\nTop=9\n");
    const QFont font = w_->BtnClose->font();
    const QColor ink = w_->Punkty->palette().color(QPalette::WindowText);
    int boardResets = 0;
    context_.ResetBoard = [&boardResets] { ++boardResets; };

    apply(w_->main.get(), "Inna");
    apply(w_->main.get(), "Bez"); // without Reset=1 a skin keeps what came before
    QCOMPARE(w_->BtnClose->x(), 1);
    QCOMPARE(messages_.text(1), QStringLiteral("Hurra"));
    QCOMPARE(boardResets, 0);

    apply(w_->main.get(), "Od nowa");
    QCOMPARE(w_->BtnClose->geometry(), QRect(10, 20, 40, 40));
    QCOMPARE(w_->BtnClose->Caption(), QString());
    QCOMPARE(w_->BtnClose->Hint(), QString());
    QCOMPARE(w_->BtnClose->font(), font);
    QCOMPARE(centre(w_->BtnClose->GlyphUp()), QColor(Qt::red));
    QCOMPARE(centre(w_->BtnClose->GlyphDown()), QColor(Qt::green));
    QVERIFY(!w_->Punkty->isHidden());
    QCOMPARE(w_->Punkty->palette().color(QPalette::WindowText), ink);
    QCOMPARE(centre(w_->ImageBgn->pixmap().toImage()), QColor(Qt::darkGreen));
    QCOMPARE(messages_.text(1), QStringLiteral("Gratulacje!"));
    QCOMPARE(boardResets, 1);
    QCOMPARE(w_->BtnRestart->y(), 9);
}

} // namespace pomble

QTEST_MAIN(pomble::TestSkinLoader)
#include "tst_skinloader.moc"
