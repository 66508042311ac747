// Paints and synthesises the game's pictures and clips into the folder named on the command
// line, or with --night-skin the skin folder of "Nocna". Everything is seeded, so two runs
// give the same bytes.
#include "Backgrounds.h"
#include "Balls.h"
#include "Canvas.h"
#include "Clips.h"
#include "Icons.h"
#include "NightSkin.h"
#include "Photo.h"
#include "Plates.h"
#include "Preview.h"
#include "SettingsWindow.h"
#include "Sprites.h"
#include "UserWindow.h"
#include "WorkshopSkin.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

using namespace pomble;

namespace {

int failed(const char *what, const QString &where)
{
    std::fprintf(stderr, "pomble_asset_generator: could not write %s %s\n", what, qPrintable(where));
    return 1;
}

int writeSkinFolder(bool night, const QString &out, const QString &preview)
{
    if (!night)
        return gen::writeDaySkin(out) ? 0 : failed("the day skin into", out);
    if (!gen::writeNightSkin(out))
        return failed("the night skin into", out);
    if (!preview.isEmpty() && !gen::writeWindowPreviews({out, out, out, QStringLiteral("Nocna")}, preview))
        return failed("the preview", preview);
    return 0;
}

int writeBuiltIn(const QString &out, const QString &preview)
{
    const struct {
        const char *what;
        bool (*run)(const QString &);
    } jobs[] = {
        {"the backgrounds into", gen::writeBackgrounds},
        {"the button plates into", gen::writePlates},
        {"the player window into", gen::writeUserWindow},
        {"the settings window into", gen::writeSettingsWindow},
        {"the default photo into", gen::writeDefaultPhoto},
        {"the balls into", gen::writeBalls},
        {"the sprites into", gen::writeSprites},
        {"the clips into", gen::writeClips},
    };
    for (const auto &job : jobs) {
        if (!job.run(out))
            return failed(job.what, out);
    }
    {
        // Every window background and button picture once more at 200 %, as "<name>@2x.png"
        // beside it.
        const gen::PaintScale twice(2);
        if (!gen::writeBackgrounds(out) || !gen::writeMainButtons(out + "/skin/main", nullptr) ||
            !gen::writeUserWindow(out) || !gen::writeSettingsWindow(out))
            return failed("the pictures at 200 % into", out);
    }
    if (!preview.isEmpty() && !gen::writePreview(out, preview))
        return failed("the preview", preview);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString preview;
    const int at = args.indexOf(QStringLiteral("--preview"));
    if (at >= 0 && at + 1 < args.size()) {
        preview = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() == 2 && args.first() == QLatin1String("--workshop-skin"))
        return gen::writeWorkshopSkin(args.at(1)) ? 0 : failed("the workshop skin into", args.at(1));
    if (args.size() == 2 && args.first() == QLatin1String("--icons")) {
        const bool written = gen::writeIcons(args.at(1), QStringLiteral("pl.pomble.Pomble"),
                                             QStringLiteral("pl.pomble.PombleSkinCreator"));
        return written ? 0 : failed("the icons into", args.at(1));
    }
    const bool nightSkin = !args.isEmpty() && args.first() == QLatin1String("--night-skin");
    const bool daySkin = !args.isEmpty() && args.first() == QLatin1String("--day-skin");
    if (nightSkin || daySkin)
        args.removeFirst();
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: pomble_asset_generator OUTDIR [--preview FILE.png]\n"
                             "       pomble_asset_generator --night-skin SKINDIR [--preview FILE.png]\n"
                             "       pomble_asset_generator --day-skin SKINDIR\n"
                             "       pomble_asset_generator --workshop-skin SKINDIR\n"
                             "       pomble_asset_generator --icons THEMEDIR\n");
        return 2;
    }
    if (nightSkin || daySkin)
        return writeSkinFolder(nightSkin, args.first(), preview);
    return writeBuiltIn(args.first(), preview);
}
