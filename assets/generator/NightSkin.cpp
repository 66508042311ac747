#include "NightSkin.h"

#include "Backgrounds.h"
#include "Canvas.h"
#include "Look.h"
#include "Plates.h"
#include "Preview.h"
#include "SettingsWindow.h"
#include "UserWindow.h"

#include <QFile>
#include <QStringEncoder>

namespace pomble {

namespace gen {

namespace {

// The score and the moves counter sit on candle-lit fields; midnight ink matches the sky.
const QColor LabelInk(22, 26, 84);

// Each in Polish and, as "<name>.en.png" beside it, in English: their headings and labels are
// painted in.
const struct {
    const char *component;
    QImage (*paint)(bool english);
} Backgrounds[] = {
    {"ImageBgn", mainBackground},
    {"ImageUBgn", userBackground},
    {"ImageSBgn", settingsBackground},
};

void addPicture(QStringList &lines, const QString &component)
{
    lines << QStringLiteral("[%1]").arg(component) << QStringLiteral("Image=%1.png").arg(component);
}

} // namespace

int skinColourValue(const QColor &colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

QByteArray skinFileBytes(const QStringList &lines)
{
    QStringEncoder cp1250("windows-1250");
    if (!cp1250.isValid())
        return {};
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += cp1250.encode(line);
        bytes += "\r\n";
    }
    // Unencodable characters come out as "?" and only set the error flag.
    if (cp1250.hasError())
        return {};
    return bytes;
}

void addGlyphLines(QStringList &lines, const QString &button)
{
    for (const char *state : {"GlyphUp", "GlyphDown", "GlyphDisable", "GlyphOver"})
        lines << QStringLiteral("%1=%2_%1.png").arg(QLatin1String(state), button);
}

bool writeSkinScreenShots(const QString &skinDir, const std::function<QImage(bool english)> &mainWindow)
{
    for (const bool english : {false, true}) {
        const QImage shot =
            mainWindow(english).scaled(205, 155, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!writePng(languageFile(skinDir, "SkinScreenShot", english), shot))
            return false;
    }
    return true;
}

bool writeNightSkin(const QString &skinDir)
{
    return writeShippedSkin(skinDir, Look::Night, LabelInk, QStringLiteral("Brawo!"));
}

bool writeDaySkin(const QString &skinDir)
{
    // The built-in look as a skin of its own, so a player can always come back to it. Its
    // messages are the built-in ones, which follow the system's language.
    return writeShippedSkin(skinDir, Look::Day, QColor(Qt::black), QString());
}

bool writeShippedSkin(const QString &skinDir, Look look, const QColor &labelInk,
                      const QString &congratulation)
{
    const LookScope scope(look);
    // The day look keeps the built-in backgrounds, which the game shows in the system's
    // language; the skin names none of its own. They are painted only for its preview.
    const bool ownBackgrounds = look != Look::Day;

    const auto writeBackgrounds = [&] {
        for (const auto &b : Backgrounds)
            for (const bool english : {false, true})
                if (!writePng(languageFile(skinDir, b.component, english), b.paint(english)))
                    return false;
        return true;
    };
    QStringList buttons;
    if (!writeBackgrounds() || !writeMainButtons(skinDir, &buttons) || !writeUserButtons(skinDir, &buttons) ||
        !writeSettingsButtons(skinDir, &buttons))
        return false;
    {
        // Beside each picture the same at 200 %, which the game takes on such screens.
        const PaintScale twice(2);
        if ((ownBackgrounds && !writeBackgrounds()) || !writeMainButtons(skinDir, nullptr) ||
            !writeUserButtons(skinDir, nullptr) || !writeSettingsButtons(skinDir, nullptr))
            return false;
    }
    // The preview is composed from the pictures just written, so it shows exactly this skin.
    if (!writeSkinScreenShots(
            skinDir, [&](bool english) { return mainWindowPicture(skinDir, Qt::transparent, english); }))
        return false;
    if (!ownBackgrounds) {
        for (const auto &b : Backgrounds)
            for (const bool english : {false, true})
                QFile::remove(languageFile(skinDir, b.component, english));
    }

    // Reset=1: the game first puts back its own look, so this skin looks the same whatever
    // skin came before it.
    QStringList lines{QStringLiteral("Version=1"), QStringLiteral("Autor=Pomble"), QStringLiteral("Reset=1")};
    for (const auto &b : Backgrounds)
        if (ownBackgrounds)
            addPicture(lines, QString::fromLatin1(b.component));
    addPicture(lines, QStringLiteral("SkinScreenShot"));
    for (const QString &name : buttons) {
        lines << QStringLiteral("[%1]").arg(name);
        addGlyphLines(lines, name);
    }
    for (const char *label : {"Punkty", "LRuchVal"})
        lines << QStringLiteral("[%1]").arg(QLatin1String(label))
              << QStringLiteral("FontColor=%1").arg(skinColourValue(labelInk));
    if (!congratulation.isEmpty())
        lines << QStringLiteral("[Messages]") << QStringLiteral("1=") + congratulation;

    const QByteArray bytes = skinFileBytes(lines);
    return !bytes.isEmpty() && writeFile(skinDir + "/skin.all", bytes);
}

} // namespace gen

} // namespace pomble
