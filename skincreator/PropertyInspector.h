#pragma once
// The property inspector "JInsp": the selected component's own Q_PROPERTYs under one category
// "Properties", filtered by name. Numbers, texts, switches, choices, colours and fonts are
// edited in place and take effect at once; picture-valued items carry an edit button instead,
// whose press is reported through ItemEdit.

#include <QPointer>
#include <QTreeWidget>

namespace pomble {

class PropertyInspector : public QTreeWidget {
    Q_OBJECT
public:
    explicit PropertyInspector(QWidget *parent = nullptr);

    // The inspector's name rule: only these properties become items.
    static bool JInspBeforeItemCreate(const QString &propertyName);
    // "(TPngImage)" for button state pictures, "(TPicture)" for a picture component's
    // picture, "(TBitmap)" for slider bitmaps; other values as text.
    static QString DisplayedValue(const QObject *component, const char *propertyName);

    void Clear();
    void Show(QObject *component);
    QObject *Component() const { return component_; }
    // Reads every item's value again (after a drag, or after a change elsewhere).
    void Refresh();

    QStringList ItemNames() const;
    // The width at which every item's name and value can be read whole.
    int WidthNeeded() const;
    QWidget *Editor(const QString &itemName) const;

signals:
    // JInspItemEdit: the edit button of a picture-valued item was pressed.
    void ItemEdit(const QString &itemName, const QString &displayedValue);

private:
    void addItem(QTreeWidgetItem *category, const char *propertyName);
    // The value cell of each kind of property; each keeps a refresher for the cell.
    QWidget *enumEditor(const QMetaProperty &property, const QByteArray &name);
    QWidget *boolEditor(const QByteArray &name);
    QWidget *intEditor(const QByteArray &name);
    QWidget *textEditor(const QByteArray &name, bool colour);
    QWidget *pictureEditor(const QByteArray &name);
    void addFontItems(QTreeWidgetItem *fontItem, const char *propertyName);
    void write(const char *propertyName, const QVariant &value);

    QPointer<QObject> component_;
    QList<std::function<void()>> refreshers_;
};

} // namespace pomble
