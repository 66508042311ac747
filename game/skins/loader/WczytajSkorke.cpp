#include "WczytajSkorke.h"

#include "ComponentSkinning.h"
#include "Komunikaty.h"
#include "SkinFileText.h"
#include "SkinFont.h"
#include "SkinKind.h"
#include "SkinLimits.h"
#include "SkinValues.h"
#include "SkinsFolder.h"
#include "SplitSkinLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace pomble::skin {

namespace {

std::optional<QString> boardFrameProblem(int left, int top, int width, int height)
{
    switch (CheckBoardFrame(left, top, width, height)) {
    case TBoardFrameFault::OutsideWindow:
        return QCoreApplication::translate("SkinLoader", "plansza %1 x %2 w punkcie (%3, %4) nie mieści się w oknie %5 x %6 i została pominięta")
            .arg(width).arg(height).arg(left).arg(top).arg(SkinWindowSize.width()).arg(SkinWindowSize.height());
    case TBoardFrameFault::CellsTooSmall:
        return QCoreApplication::translate("SkinLoader", "plansza szeroka na %1 pikseli daje pola mniejsze niż %2 pikseli i została pominięta")
            .arg(width).arg(SmallestBoardCell);
    case TBoardFrameFault::None: break;
    }
    return std::nullopt;
}

bool isHeader(const QString &line)
{
    return line.startsWith(QLatin1Char('['));
}

// The text between "[" and the first "]"; empty when there is no "]".
QString sectionName(const QString &header)
{
    const qsizetype close = header.indexOf(QLatin1Char(']'));
    return close < 0 ? QString() : header.mid(1, close - 1);
}

class SkinPass
{
public:
    SkinPass(QWidget *window, TSkinContext &context, const QStringList &lines)
        : window_(window), context_(context), lines_(lines), filePath_(context.CurrentSkinFolder + SkinFileName)
    {
    }

    void Run()
    {
        int i = 0;
        while (i < lines_.size()) {
            if (!isHeader(lines_.at(i))) {
                ++i;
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
    [[noreturn]] void fail(int lineIndex, const QString &problem) const
    {
        throw SkinError(context_.SkinName, QDir::toNativeSeparators(filePath_), lineIndex + 1, problem);
    }

    void refuse(int lineIndex, const QString &problem)
    {
        const QString text =
            SkinError(context_.SkinName, QDir::toNativeSeparators(filePath_), lineIndex + 1, problem).Text();
        // Every window's pass reads "[Board]" again; the player hears of it once.
        if (!context_.Refusals.contains(text))
            context_.Refusals.append(text);
    }

    bool atSectionEnd(int i) const { return i >= lines_.size() || isHeader(lines_.at(i)); }

    void messages(int &i)
    {
        while (!atSectionEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            const std::optional<int> slot = ParseWholeNumber(line.Key);
            if (!slot)
                fail(at, QStringLiteral("\"%1\" nie jest numerem komunikatu").arg(line.Key));
            if (context_.Messages)
                context_.Messages->setText(*slot, line.Value);
        }
    }

    void board(int &i)
    {
        static const struct
        {
            const char *key;
            TBoardBound bound;
        } bounds[] = {{"Left", TBoardBound::Left},
                      {"Top", TBoardBound::Top},
                      {"Width", TBoardBound::Width},
                      {"Height", TBoardBound::Height}};
        const int start = i;
        const QRect now = context_.BoardFrame ? context_.BoardFrame() : QRect();
        int frame[4] = {now.left(), now.top(), now.width(), now.height()};
        QList<std::pair<TBoardBound, int>> given;
        while (!atSectionEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            for (const auto &b : bounds) {
                if (line.Key != QLatin1String(b.key))
                    continue;
                const std::optional<int> v = ParseWholeNumber(line.Value);
                if (!v)
                    fail(at, QCoreApplication::translate("SkinLoader", "wartość \"%1\" klucza \"%2\" nie jest liczbą całkowitą")
                                 .arg(line.Value, line.Key));
                given.append({b.bound, *v});
                frame[int(b.bound)] = *v;
            }
        }
        if (given.isEmpty())
            return;
        const auto [left, top, width, height] = frame;
        // The frame is taken whole or not at all, so a refused one leaves the board as it was.
        if (const std::optional<QString> problem = boardFrameProblem(left, top, width, height)) {
            refuse(start - 1, *problem);
            return;
        }
        if (context_.SetBoardBound)
            for (const auto &[bound, value] : given)
                context_.SetBoardBound(bound, value);
    }

    void component(const QString &name, int &i)
    {
        QWidget *target = FindSkinComponent(window_, name);
        const TSkinKind kind = SkinKindOf(target);
        if (kind == TSkinKind::None)
            return; // the section's lines are skipped by the header search
        if (kind == TSkinKind::Button)
            context_.Design.RememberGlyphs(target);
        BeginComponentSection(target, kind);
        const int start = i;
        const QRect before = target->geometry();
        while (!atSectionEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            if (ComponentTakesKey(target, kind, line.Key))
                context_.Design.Remember(target, line.Key);
            QString refusal;
            if (const std::optional<QString> problem =
                    ApplyComponentKey(target, kind, line, context_.CurrentSkinFolder, &refusal))
                fail(at, *problem);
            if (!refusal.isEmpty())
                refuse(at, refusal);
        }
        // The board frame's own section is held to the rule of "[Board]".
        if (target->objectName().compare(QLatin1String("Board"), Qt::CaseInsensitive) == 0) {
            const QRect after = target->geometry();
            if (const std::optional<QString> problem =
                    boardFrameProblem(after.left(), after.top(), after.width(), after.height())) {
                target->setGeometry(before);
                refuse(start - 1, *problem);
            }
        }
    }

    QWidget *window_;
    TSkinContext &context_;
    const QStringList &lines_;
    const QString filePath_;
};

// "Reset=1" among the lines before the first section.
bool startsFromDesign(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (isHeader(line))
            break;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(QLatin1String("Reset"), Qt::CaseInsensitive) == 0)
            return ParseSwitch(line.mid(eq + 1).trimmed());
    }
    return false;
}

} // namespace

void WczytajSkorke(QWidget *window, TSkinContext &context)
{
    if (context.SkinsFolder.isEmpty() || !QDir(context.SkinsFolder).exists())
        return;
    const bool mainWindow = window && window->objectName() == QLatin1String("Form1");
    if (mainWindow)
        UsunCzcionkeSkorki(context);

    QString folder = context.SkinsFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    context.CurrentSkinFolder = folder + context.SkinName + QLatin1Char('/');
    if (!HoldsSkinFile(context.CurrentSkinFolder))
        return;
    if (mainWindow)
        DodajCzcionkeSkorki(context);

    const QString filePath = context.CurrentSkinFolder + SkinFileName;
    const std::optional<QStringList> lines = ReadSkinLines(filePath);
    if (!lines)
        throw SkinError(context.SkinName, QDir::toNativeSeparators(filePath), 0,
                        QCoreApplication::translate("SkinLoader", "nie można odczytać pliku"));
    if (!window)
        return;
    // Once per skin, with the main window: the look of all windows goes back together.
    if (mainWindow && startsFromDesign(*lines)) {
        context.Design.Restore();
        if (context.Messages)
            *context.Messages = Komunikaty();
        if (context.ResetBoard)
            context.ResetBoard();
    }
    SkinPass(window, context, *lines).Run();
}

void WczytajSkorkeDoOkien(const QList<QWidget *> &windows, TSkinContext &context)
{
    for (QWidget *window : windows)
        WczytajSkorke(window, context);
}

} // namespace pomble::skin
