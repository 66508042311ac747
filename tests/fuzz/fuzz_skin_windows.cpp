// A whole skin ("skin.all" over the pictures of a shipped skin) applied to the game's three
// windows and read into the skin creator's replica: a fault is a message, never a crash, and
// no window, component or board grows past what a screen can hold.

#include "FuzzSupport.h"
#include "SkinError.h"
#include "StartUp.h"
#include "TFormEdytor.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace pomble {

namespace {

constexpr int MaxSide = 4096;

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &f : QDir(from).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), to + QLatin1Char('/') + f.fileName());
}

void requireBounded(QWidget *window)
{
    fuzz::require(window->width() <= MaxSide && window->height() <= MaxSide, "a window stays within bounds");
    for (QWidget *child : window->findChildren<QWidget *>())
        fuzz::require(child->width() <= MaxSide && child->height() <= MaxSide,
                      "a component stays within bounds");
}

struct Rig {
    QTemporaryDir home;
    QString program;
    std::unique_ptr<GameWindows> game;
    std::unique_ptr<TFormEdytor> creator;

    Rig()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        QDir().mkpath(home.path() + "/data/Pomble");
        program = home.path() + "/program/";
        for (const char *skin : {"Dzienna", "Nocna"})
            copyFolder(QStringLiteral(POMBLE_SHIPPED_SKINS "/") + skin, program + "Skins/" + skin);
        copyFolder(QStringLiteral(POMBLE_SHIPPED_SKINS "/Nocna"), program + "Skins/Fuzz");
        game = std::make_unique<GameWindows>(program);
        game->FrmSet.FormCreate();
        game->FormUser.FormCreate();
        creator = std::make_unique<TFormEdytor>(program);
        creator->FormCreate();
    }
};

} // namespace

} // namespace pomble

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureApplication();
    static Rig rig;
    {
        QFile f(rig.program + "Skins/Fuzz/skin.all");
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("the skin file opens");
        f.write(fuzz::bytes(data, size));
    }

    try {
        rig.game->Form1.applySkin(QStringLiteral("Fuzz"));
    } catch (const pomble::skin::SkinError &) {
    } catch (const std::exception &) {
    }
    TForm1 &main = rig.game->Form1;
    for (QWidget *w : {static_cast<QWidget *>(&main), static_cast<QWidget *>(&rig.game->FrmSet),
                       static_cast<QWidget *>(&rig.game->FormUser)})
        requireBounded(w);
    const pomble::TRect b = main.game().drawing().Board;
    fuzz::require(b.Left >= 0 && b.Top >= 0 && b.Left + b.Width <= main.width() &&
                      b.Top + b.Height <= main.height(),
                  "the board lies inside the main window");

    rig.creator->EDSkinSelect->setText(QStringLiteral("Fuzz"));
    try {
        rig.creator->WczytajSkorke();
    } catch (const pomble::skin::SkinError &) {
    } catch (const std::exception &) {
    }
    requireBounded(rig.creator.get());
    return 0;
}
