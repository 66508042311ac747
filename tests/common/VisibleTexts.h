#pragma once
// What a person can read in a window: the title, and the captions, texts, hints and list
// items of every widget shown in it; and a judge of which of those texts are Polish.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QWidget>

#include <functional>

namespace pomble {

struct VisibleText {
    QString where; // object name (or class) and what was read
    QString text;
};

// `skip` names widgets whose texts are data rather than built-in texts (player names, skin
// names, component names); they are left out.
inline QList<VisibleText> visibleTexts(QWidget *window, const QStringList &skip = {})
{
    QList<VisibleText> out;
    auto add = [&out](const QWidget *w, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            out.append({(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName()) +
                            QLatin1Char('.') + QLatin1String(what),
                        text});
    };
    add(window, "windowTitle", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window) || skip.contains(w->objectName()))
            continue;
        add(w, "toolTip", w->toolTip());
        for (const char *property : {"Caption", "Hint"})
            add(w, property, w->property(property).toString());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add(w, "text", edit->text());
            add(w, "placeholderText", edit->placeholderText());
        }
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            for (const QString &line : memo->toPlainText().split(QLatin1Char('\n')))
                add(w, "line", line);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(w, "item", combo->itemText(i));
        if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, "item", list->item(i)->text());
        if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                add(w, "header", tree->headerItem()->text(c));
            std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *item) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    add(w, "item", item->text(c));
                for (int i = 0; i < item->childCount(); ++i)
                    walk(item->child(i));
            };
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                walk(tree->topLevelItem(i));
        }
    }
    return out;
}

// Polish letters, or a word that only Polish texts of these programs use.
inline bool looksPolish(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    static const QRegularExpression words(
        QStringLiteral("\\b(gra[jm]?|gre|gracza?|graczy|cofnij|poziom|kolory?|kolorów|kulek|kulki|zmie[nń]|"
                       "teraz|ty|zagraj|ustawienia|zobacz|liste|wyniki?|wyników|wszystkich|klawisza|"
                       "bedziesz|widział|tylko|swoje|kliknij|aby|liczba|schowaj|się|bo|idzie|szef|"
                       "obraz|na|całym|ekranie|wyłącz|kolumn|wierszy|pozycja|czy[sś][cć]|plansz[eę]|"
                       "wybierz|zdjęcie|włączaj|już|chce|dźwięk|kasuj|wyślij|moje|informacje|"
                       "o|grze|gratulacje|czas|błąd|podczas|wysyłania|spróbuj|ponownie|później|"
                       "wysłane|chcesz|musisz|wpisać|naciśnij|jeżeli|skasować|autor|wersja|"
                       "wbudowane|nowa|od|ponów|ruch|dla|dzieci|normalny|średni|sredni)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return letters.match(text).hasMatch() || words.match(text).hasMatch();
}

inline QStringList polishTexts(const QList<VisibleText> &texts)
{
    QStringList found;
    for (const VisibleText &t : texts)
        if (looksPolish(t.text))
            found << t.where + QStringLiteral(": ") + t.text;
    return found;
}

} // namespace pomble
