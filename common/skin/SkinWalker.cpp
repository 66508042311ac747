#include "SkinWalker.h"

#include "SkinError.h"
#include "SkinFilePath.h"
#include "SkinFileText.h"
#include "SkinLimits.h"
#include "SkinPictures.h"
#include "SkinValues.h"
#include "SkinsFolder.h"
#include "SplitSkinLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace pomble::skin {

namespace {

bool isHeader(const QString &line) { return line.startsWith(QLatin1Char('[')); }

// The text between "[" and the first "]"; empty when there is no "]".
QString sectionName(const QString &header)
{
    const qsizetype close = header.indexOf(QLatin1Char(']'));
    return close < 0 ? QString() : header.mid(1, close - 1);
}

QString notANumber(const TSkinKeyLine &line)
{
    return QCoreApplication::translate("SkinLoader", "wartość \"%1\" klucza \"%2\" nie jest liczbą całkowitą")
        .arg(line.Value, line.Key);
}

std::optional<QString> boardFrameProblem(const QRect &frame)
{
    switch (CheckBoardFrame(frame.left(), frame.top(), frame.width(), frame.height())) {
    case TBoardFrameFault::OutsideWindow:
        return QCoreApplication::translate(
                   "SkinLoader",
                   "plansza %1 x %2 w punkcie (%3, %4) nie mieści się w oknie %5 x %6 i została pominięta")
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.left())
            .arg(frame.top())
            .arg(SkinWindowSize.width())
            .arg(SkinWindowSize.height());
    case TBoardFrameFault::CellsTooSmall:
        return QCoreApplication::translate(
                   "SkinLoader",
                   "plansza szeroka na %1 pikseli daje pola mniejsze niż %2 pikseli i została pominięta")
            .arg(frame.width())
            .arg(SmallestBoardCell);
    case TBoardFrameFault::None: break;
    }
    return std::nullopt;
}

class Walk {
public:
    Walk(const QStringList &lines, const TSkinWalk &walk, TSkinWalkUser &user)
        : lines_(lines), walk_(walk), user_(user),
          filePath_(QDir::toNativeSeparators(walk.SkinFolder + SkinFileName))
    {
    }

    void Run()
    {
        int i = 0;
        while (i < lines_.size()) {
            if (!isHeader(lines_.at(i))) {
                ++i; // header lines, and the lines of sections passed over
                continue;
            }
            const QString header = lines_.at(i++);
            if (header == QLatin1String("[Messages]"))
                messages(i);
            else if (header == QLatin1String("[Board]"))
                board(i);
            else
                component(sectionName(header), i);
        }
    }

private:
    [[noreturn]] void fail(int at, const QString &problem) const
    {
        throw SkinError(walk_.SkinName, filePath_, at + 1, problem);
    }

    void refuse(int at, const QString &problem) const
    {
        if (!walk_.Refusals)
            return;
        const QString text = SkinError(walk_.SkinName, filePath_, at + 1, problem).Text();
        // The game reads "[Board]" in every window's pass; the user hears of it once.
        if (!walk_.Refusals->contains(text))
            walk_.Refusals->append(text);
    }

    bool atSectionEnd(int i) const { return i >= lines_.size() || isHeader(lines_.at(i)); }

    void messages(int &i)
    {
        while (!atSectionEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            const std::optional<int> slot = ParseWholeNumber(line.Key);
            if (!slot)
                fail(at, QCoreApplication::translate("SkinLoader", "\"%1\" nie jest numerem komunikatu")
                             .arg(line.Key));
            user_.Message(*slot, line.Value);
        }
    }

    void board(int &i)
    {
        static const char *const keys[] = {"Left", "Top", "Width", "Height"};
        const int header = i - 1;
        const QRect now = user_.BoardFrame();
        int frame[4] = {now.left(), now.top(), now.width(), now.height()};
        QList<std::pair<TBoardBound, int>> given;
        while (!atSectionEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            for (int b = 0; b < 4; ++b) {
                if (line.Key != QLatin1String(keys[b]))
                    continue;
                const std::optional<int> v = ParseWholeNumber(line.Value);
                if (!v)
                    fail(at, notANumber(line));
                given.append({TBoardBound(b), *v});
                frame[b] = *v;
            }
        }
        if (given.isEmpty())
            return;
        // The frame is taken whole or not at all, so a refused one leaves the board as it was.
        if (const std::optional<QString> problem =
                boardFrameProblem(QRect(frame[0], frame[1], frame[2], frame[3]))) {
            refuse(header, *problem);
            return;
        }
        for (const auto &[bound, value] : given)
            user_.SetBoardBound(bound, value);
    }

    void component(const QString &name, int &i)
    {
        QWidget *target = name.isEmpty() ? nullptr : user_.Component(name);
        const TSkinKind kind = SkinKindOf(target);
        if (!SideHoldsKind(walk_.Side, kind)) {
            if (!name.isEmpty()) {
                int end = i;
                while (!atSectionEnd(end))
                    ++end;
                user_.SectionNotHeld(name, lines_.mid(i - 1, end - i + 1));
            }
            return; // the header search skips the section's lines
        }
        user_.BeforeSection(target, kind);
        if (kind == TSkinKind::Button && target->metaObject()->indexOfProperty(ButtonStateKeys[0]) >= 0)
            for (const char *state : ButtonStateKeys)
                target->setProperty(state, QImage());
        const int header = i - 1;
        const QRect before = target->geometry();
        while (!atSectionEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            const TSkinKey *key = SkinKeyFor(walk_.Side, target, kind, line.Key);
            if (!key)
                continue;
            user_.BeforeKey(target, *key);
            if (const std::optional<TSkinValue> value = read(*key, line, at)) {
                key->Apply(target, *value);
                if (!value->Path.isEmpty())
                    user_.PictureRead(target, *key, value->Path);
            }
        }
        // The board frame's own section is held to the rule of "[Board]".
        if (target->objectName().compare(QLatin1String("Board"), Qt::CaseInsensitive) == 0)
            if (const std::optional<QString> problem = boardFrameProblem(target->geometry())) {
                target->setGeometry(before);
                refuse(header, *problem);
            }
    }

    // The file a picture line names, unless the line is passed over: named outside the skin's
    // folder (quietly) or too large (aloud).
    std::optional<QString> pictureFile(const QString &value, int at) const
    {
        std::optional<QString> path = ResolveSkinFileInside(walk_.SkinFolder, value);
        if (path)
            if (std::optional<QString> variant =
                    LanguageVariantInside(walk_.SkinFolder, value, walk_.PictureLanguage))
                path = std::move(variant);
        if (path && PictureTooLarge(*path)) {
            refuse(at, QCoreApplication::translate(
                           "SkinLoader", "obrazek \"%1\" jest większy niż %2 x %2 pikseli i został pominięty")
                           .arg(QDir::toNativeSeparators(*path), QString::number(LargestSkinSide)));
            return std::nullopt;
        }
        return path;
    }

    // The line's value as its key's kind of value reads it; nothing when the line is passed over.
    std::optional<TSkinValue> read(const TSkinKey &key, const TSkinKeyLine &line, int at) const
    {
        TSkinValue v;
        v.Side = walk_.Side;
        v.Text = line.Value;
        switch (key.Value) {
        case TSkinValueKind::WholeNumber:
        case TSkinValueKind::Size: {
            const std::optional<int> n = ParseWholeNumber(line.Value);
            if (!n)
                fail(at, notANumber(line));
            if (key.Value == TSkinValueKind::Size && !FitsSkinLimit(*n)) {
                refuse(at, QCoreApplication::translate("SkinLoader",
                                                       "%1=%2 przekracza %3 pikseli i zostało pominięte")
                               .arg(line.Key, line.Value, QString::number(LargestSkinSide)));
                return std::nullopt;
            }
            v.Number = *n;
            break;
        }
        case TSkinValueKind::Colour: {
            const std::optional<QColor> c = ParseSkinColour(line.Value);
            if (!c)
                fail(at, notANumber(line));
            v.Colour = *c;
            break;
        }
        case TSkinValueKind::Switch: v.On = ParseSwitch(line.Value); break;
        case TSkinValueKind::Text:
        case TSkinValueKind::LinesOfText: break;
        case TSkinValueKind::ButtonState:
        case TSkinValueKind::SliderBitmap: {
            const std::optional<QString> path = pictureFile(line.Value, at);
            if (!path)
                return std::nullopt;
            // A button state is checked from the file's header alone, and read when shown.
            const bool state = key.Value == TSkinValueKind::ButtonState;
            const QString unreadable =
                QCoreApplication::translate("SkinLoader", "nie można wczytać obrazka \"%1\"")
                    .arg(QDir::toNativeSeparators(*path));
            if (state) {
                v.Path = *path;
                v.Undecodable = SkinError(walk_.SkinName, filePath_, at + 1, unreadable).Text();
            } else {
                v.Picture = LoadPictureAs(*path, "bmp");
            }
            if (state ? !CanReadPictureAs(*path, "png") : v.Picture.isNull())
                fail(at, unreadable);
            break;
        }
        case TSkinValueKind::Picture: {
            // A picture that cannot be read is no fault: the component keeps its picture.
            const std::optional<QString> path = pictureFile(line.Value, at);
            if (!path || !CanReadPictureByExtension(*path))
                return std::nullopt;
            v.Path = *path;
            break;
        }
        }
        return v;
    }

    const QStringList &lines_;
    const TSkinWalk &walk_;
    TSkinWalkUser &user_;
    const QString filePath_;
};

} // namespace

void WalkSkin(const QStringList &lines, const TSkinWalk &walk, TSkinWalkUser &user)
{
    Walk(lines, walk, user).Run();
}

QStringList ReadSkinFile(const QString &skinName, const QString &skinFolder)
{
    const QString filePath = skinFolder + SkinFileName;
    const std::optional<QStringList> lines = ReadSkinLines(filePath);
    if (!lines)
        throw SkinError(skinName, QDir::toNativeSeparators(filePath), 0,
                        QCoreApplication::translate("SkinLoader", "nie można odczytać pliku"));
    return *lines;
}

TSkinHeader ReadSkinHeader(const QStringList &lines)
{
    TSkinHeader header;
    bool resetSeen = false;
    for (int i = 0; i < lines.size() && !isHeader(lines.at(i)); ++i) {
        const QString &line = lines.at(i);
        if (i < 5 && line.startsWith(QLatin1String("Autor=")))
            header.Author = line.mid(6, MaxSkinValueLength);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!resetSeen && eq > 0 &&
            line.left(eq).trimmed().compare(QLatin1String("Reset"), Qt::CaseInsensitive) == 0) {
            header.Reset = ParseSwitch(line.mid(eq + 1).trimmed());
            resetSeen = true;
        }
    }
    return header;
}

} // namespace pomble::skin
