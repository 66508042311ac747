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

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

using namespace pomble;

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
    if (args.size() == 2 && args.first() == QLatin1String("--icons")) {
        if (!gen::writeIcons(args.at(1), QStringLiteral("pl.pomble.Pomble"),
                             QStringLiteral("pl.pomble.PombleSkinCreator"))) {
            std::fprintf(stderr, "pomble_asset_generator: could not write the icons into %s\n",
                         qPrintable(args.at(1)));
            return 1;
        }
        return 0;
    }
    const bool nightSkin = !args.isEmpty() && args.first() == QLatin1String("--night-skin");
    const bool daySkin = !args.isEmpty() && args.first() == QLatin1String("--day-skin");
    if (nightSkin || daySkin)
        args.removeFirst();
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: pomble_asset_generator OUTDIR [--preview FILE.png]\n"
                             "       pomble_asset_generator --night-skin SKINDIR [--preview FILE.png]\n"
                             "       pomble_asset_generator --day-skin SKINDIR\n"
                             "       pomble_asset_generator --icons THEMEDIR\n");
        return 2;
    }
    const QString out = args.first();
    if (daySkin) {
        if (!gen::writeDaySkin(out)) {
            std::fprintf(stderr, "pomble_asset_generator: could not write the day skin into %s\n",
                         qPrintable(out));
            return 1;
        }
        return 0;
    }
    if (nightSkin) {
        if (!gen::writeNightSkin(out)) {
            std::fprintf(stderr, "pomble_asset_generator: could not write the night skin into %s\n",
                         qPrintable(out));
            return 1;
        }
        if (!preview.isEmpty() &&
            !gen::writeWindowPreviews({out, out, out, QStringLiteral("Nocna")}, preview)) {
            std::fprintf(stderr, "pomble_asset_generator: could not write the preview %s\n",
                         qPrintable(preview));
            return 1;
        }
        return 0;
    }

    const struct {
        const char *what;
        bool (*run)(const QString &);
    } jobs[] = {
        {"backgrounds", gen::writeBackgrounds},
        {"button plates", gen::writePlates},
        {"player window", gen::writeUserWindow},
        {"settings window", gen::writeSettingsWindow},
        {"default photo", gen::writeDefaultPhoto},
        {"balls", gen::writeBalls},
        {"sprites", gen::writeSprites},
        {"clips", gen::writeClips},
    };
    for (const auto &job : jobs) {
        if (!job.run(out)) {
            std::fprintf(stderr, "pomble_asset_generator: could not write the %s into %s\n", job.what,
                         qPrintable(out));
            return 1;
        }
    }
    {
        // Every window background and button picture once more at 200 %, as "<name>@2x.png"
        // beside it.
        const gen::PaintScale twice(2);
        if (!gen::writeBackgrounds(out) || !gen::writeMainButtons(out + "/skin/main", nullptr) ||
            !gen::writeUserWindow(out) || !gen::writeSettingsWindow(out)) {
            std::fprintf(stderr, "pomble_asset_generator: could not write the pictures at 200 %% into %s\n",
                         qPrintable(out));
            return 1;
        }
    }
    if (!preview.isEmpty() && !gen::writePreview(out, preview)) {
        std::fprintf(stderr, "pomble_asset_generator: could not write the preview %s\n", qPrintable(preview));
        return 1;
    }
    return 0;
}
