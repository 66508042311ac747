#include "PropertyInspector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

namespace pomble {

namespace {

// Line breaks of captions and hints appear as "\n" in the one-line editor.
QString toEditor(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return t;
}

QString fromEditor(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    return t;
}

} // namespace

PropertyInspector::PropertyInspector(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("JInsp"));
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setRootIsDecorated(true);
}

bool PropertyInspector::JInspBeforeItemCreate(const QString &name)
{
    static const char *parts[] = {"Height",  "Width",   "Left",  "Top",         "Border",      "Caption",
                                  "Visible", "Enabled", "Text",  "Transparent", "Flat",        "Ruler",
                                  "Shadow",  "Thumb",   "Color", "Picture",     "Orientation", "Glyph"};
    for (const char *part : parts) {
        if (name.contains(QLatin1String(part)))
            return true;
    }
    return name == QLatin1String("Hint") || name.startsWith(QLatin1String("Font"));
}

QString PropertyInspector::DisplayedValue(const QObject *component, const char *propertyName)
{
    const QVariant v = component->property(propertyName);
    if (v.metaType().id() == QMetaType::QImage) {
        const QString name = QString::fromLatin1(propertyName);
        if (name.startsWith(QLatin1String("Glyph")))
            return QStringLiteral("(TPngImage)");
        if (name == QLatin1String("Picture"))
            return QStringLiteral("(TPicture)");
        return QStringLiteral("(TBitmap)");
    }
    if (v.metaType().id() == QMetaType::QFont)
        return QStringLiteral("(TFont)");
    if (v.metaType().id() == QMetaType::QColor)
        return v.value<QColor>().name();
    return v.toString();
}

void PropertyInspector::Clear()
{
    clear();
    refreshers_.clear();
    component_ = nullptr;
}

void PropertyInspector::Show(QObject *component)
{
    Clear();
    if (!component)
        return;
    component_ = component;
    auto *category = new QTreeWidgetItem(this, {QStringLiteral("Properties")});
    // The component's published properties: those its own class declares, not the toolkit's.
    const QMetaObject *meta = component->metaObject();
    const QMetaObject *own = meta;
    while (own->superClass() && !QByteArray(own->superClass()->className()).startsWith('Q'))
        own = own->superClass();
    for (int i = own->propertyOffset(); i < meta->propertyCount(); ++i) {
        const char *name = meta->property(i).name();
        if (JInspBeforeItemCreate(QString::fromLatin1(name)))
            addItem(category, name);
    }
    category->setExpanded(true);
}

int PropertyInspector::WidthNeeded() const
{
    int names = 0;
    int values = 0;
    constexpr int margin = 12; // the editors' frames and inner margins
    QList<const QTreeWidgetItem *> items;
    for (int i = 0; i < topLevelItemCount(); ++i)
        items << topLevelItem(i);
    for (int depth = 1; !items.isEmpty(); ++depth) {
        QList<const QTreeWidgetItem *> next;
        for (const QTreeWidgetItem *item : items) {
            names =
                qMax(names, depth * indentation() + fontMetrics().horizontalAdvance(item->text(0)) + margin);
            int value = fontMetrics().horizontalAdvance(item->text(1)) + margin;
            if (QWidget *editor = itemWidget(const_cast<QTreeWidgetItem *>(item), 1)) {
                value = qMax(value, editor->sizeHint().width());
                if (auto *line = qobject_cast<const QLineEdit *>(editor))
                    value = qMax(value, line->fontMetrics().horizontalAdvance(line->text()) + margin);
            }
            values = qMax(values, value);
            for (int c = 0; c < item->childCount(); ++c)
                next << item->child(c);
        }
        items = next;
    }
    return names + values + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

void PropertyInspector::write(const char *propertyName, const QVariant &value)
{
    if (!component_)
        return;
    component_->setProperty(propertyName, value);
    Refresh();
}

void PropertyInspector::addItem(QTreeWidgetItem *category, const char *propertyName)
{
    QObject *c = component_;
    const QMetaProperty property = c->metaObject()->property(c->metaObject()->indexOfProperty(propertyName));
    auto *item = new QTreeWidgetItem(category, {QString::fromLatin1(propertyName)});
    const QByteArray name(propertyName);
    const int type = property.metaType().id();
    QWidget *editor = nullptr;

    if (property.isEnumType()) {
        editor = enumEditor(property, name);
    } else if (type == QMetaType::Bool) {
        editor = boolEditor(name);
    } else if (type == QMetaType::Int) {
        editor = intEditor(name);
    } else if (type == QMetaType::QString || type == QMetaType::QColor) {
        editor = textEditor(name, type == QMetaType::QColor);
    } else if (type == QMetaType::QFont) {
        addFontItems(item, propertyName);
        item->setText(1, QStringLiteral("(TFont)"));
    } else if (type == QMetaType::QImage) {
        editor = pictureEditor(name);
    } else {
        item->setText(1, DisplayedValue(c, propertyName));
    }
    if (editor) {
        editor->setObjectName(editor->objectName().isEmpty() ? QString::fromLatin1(name)
                                                             : editor->objectName());
        setItemWidget(item, 1, editor);
    }
    if (!refreshers_.isEmpty() && editor)
        refreshers_.last()();
}

QWidget *PropertyInspector::enumEditor(const QMetaProperty &property, const QByteArray &name)
{
    QObject *c = component_;
    auto *box = new QComboBox;
    const QMetaEnum e = property.enumerator();
    for (int k = 0; k < e.keyCount(); ++k)
        box->addItem(QString::fromLatin1(e.key(k)), e.value(k));
    connect(box, qOverload<int>(&QComboBox::activated), this,
            [this, name, box](int index) { write(name.constData(), box->itemData(index)); });
    refreshers_ << [c, name, box] {
        QSignalBlocker block(box);
        box->setCurrentIndex(box->findData(c->property(name.constData()).toInt()));
    };
    return box;
}

QWidget *PropertyInspector::boolEditor(const QByteArray &name)
{
    QObject *c = component_;
    auto *check = new QCheckBox;
    connect(check, &QCheckBox::toggled, this, [this, name](bool on) { write(name.constData(), on); });
    refreshers_ << [c, name, check] {
        QSignalBlocker block(check);
        check->setChecked(c->property(name.constData()).toBool());
    };
    return check;
}

QWidget *PropertyInspector::intEditor(const QByteArray &name)
{
    QObject *c = component_;
    auto *spin = new QSpinBox;
    spin->setRange(-100000, 100000);
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this,
            [this, name](int v) { write(name.constData(), v); });
    refreshers_ << [c, name, spin] {
        QSignalBlocker block(spin);
        spin->setValue(c->property(name.constData()).toInt());
    };
    return spin;
}

QWidget *PropertyInspector::textEditor(const QByteArray &name, bool colour)
{
    QObject *c = component_;
    auto *line = new QLineEdit;
    connect(line, &QLineEdit::editingFinished, this, [this, name, line, colour, c] {
        if (colour) {
            const QColor value(line->text());
            if (value.isValid())
                write(name.constData(), value);
        } else if (fromEditor(line->text()) != c->property(name.constData()).toString()) {
            write(name.constData(), fromEditor(line->text()));
        }
    });
    refreshers_ << [c, name, line, colour] {
        QSignalBlocker block(line);
        line->setText(colour ? c->property(name.constData()).value<QColor>().name()
                             : toEditor(c->property(name.constData()).toString()));
    };
    return line;
}

// Pictures are replaced from a file only: the value cannot be typed.
QWidget *PropertyInspector::pictureEditor(const QByteArray &name)
{
    QObject *c = component_;
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString shown = DisplayedValue(c, name.constData());
    layout->addWidget(new QLabel(shown), 1);
    auto *button = new QToolButton;
    button->setText(QStringLiteral("..."));
    button->setObjectName(QStringLiteral("EditButton"));
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this,
            [this, name, shown] { emit ItemEdit(QString::fromLatin1(name), shown); });
    return cell;
}

void PropertyInspector::addFontItems(QTreeWidgetItem *fontItem, const char *propertyName)
{
    QObject *c = component_;
    const QByteArray name(propertyName);
    auto fontOf = [c, name] { return c->property(name.constData()).value<QFont>(); };

    auto *family = new QLineEdit;
    connect(family, &QLineEdit::editingFinished, this, [this, name, family, fontOf] {
        QFont f = fontOf();
        if (f.family() == family->text())
            return;
        f.setFamily(family->text());
        write(name.constData(), f);
    });
    auto *size = new QSpinBox;
    size->setRange(1, 400);
    connect(size, qOverload<int>(&QSpinBox::valueChanged), this, [this, name, fontOf](int v) {
        QFont f = fontOf();
        f.setPointSize(v);
        write(name.constData(), f);
    });
    auto *bold = new QCheckBox;
    connect(bold, &QCheckBox::toggled, this, [this, name, fontOf](bool on) {
        QFont f = fontOf();
        f.setBold(on);
        write(name.constData(), f);
    });
    auto *italic = new QCheckBox;
    connect(italic, &QCheckBox::toggled, this, [this, name, fontOf](bool on) {
        QFont f = fontOf();
        f.setItalic(on);
        write(name.constData(), f);
    });
    const struct {
        const char *label;
        QWidget *editor;
    } parts[] = {{"Name", family}, {"Size", size}, {"Bold", bold}, {"Italic", italic}};
    for (const auto &part : parts) {
        auto *child = new QTreeWidgetItem(fontItem, {QString::fromLatin1(part.label)});
        setItemWidget(child, 1, part.editor);
    }
    auto refresh = [fontOf, family, size, bold, italic] {
        const QFont f = fontOf();
        const QSignalBlocker b1(family), b2(size), b3(bold), b4(italic);
        family->setText(f.family());
        size->setValue(f.pointSize() > 0 ? f.pointSize() : qRound(f.pixelSize() * 72.0 / 96.0));
        bold->setChecked(f.bold());
        italic->setChecked(f.italic());
    };
    refresh();
    refreshers_ << refresh;
}

void PropertyInspector::Refresh()
{
    if (!component_)
        return;
    for (const auto &refresh : refreshers_)
        refresh();
}

QStringList PropertyInspector::ItemNames() const
{
    QStringList names;
    if (topLevelItemCount() == 0)
        return names;
    const QTreeWidgetItem *category = topLevelItem(0);
    for (int i = 0; i < category->childCount(); ++i)
        names << category->child(i)->text(0);
    return names;
}

QWidget *PropertyInspector::Editor(const QString &itemName) const
{
    if (topLevelItemCount() == 0)
        return nullptr;
    const QTreeWidgetItem *category = topLevelItem(0);
    for (int i = 0; i < category->childCount(); ++i) {
        if (category->child(i)->text(0) == itemName)
            return itemWidget(category->child(i), 1);
    }
    return nullptr;
}

} // namespace pomble
