#include "WczytajSkorke.h"

#include "ComponentSkinning.h"
#include "Komunikaty.h"
#include "SkinFileText.h"
#include "SkinFont.h"
#include "SkinKind.h"
#include "SkinValues.h"
#include "SkinsFolder.h"
#include "SplitSkinLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace pomble::skin {

namespace {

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
                if (context_.SetBoardBound)
                    context_.SetBoardBound(b.bound, *v);
            }
        }
    }

    void component(const QString &name, int &i)
    {
        QWidget *target = FindSkinComponent(window_, name);
        const TSkinKind kind = SkinKindOf(target);
        if (kind == TSkinKind::None)
            return; // the section's lines are skipped by the header search
        BeginComponentSection(target, kind);
        while (!atSectionEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            if (const std::optional<QString> problem =
                    ApplyComponentKey(target, kind, line, context_.CurrentSkinFolder))
                fail(at, *problem);
        }
    }

    QWidget *window_;
    TSkinContext &context_;
    const QStringList &lines_;
    const QString filePath_;
};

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
    SkinPass(window, context, *lines).Run();
}

void WczytajSkorkeDoOkien(const QList<QWidget *> &windows, TSkinContext &context)
{
    for (QWidget *window : windows)
        WczytajSkorke(window, context);
}

} // namespace pomble::skin
