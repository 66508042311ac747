#include "RegistryFormat.h"

#include <QMap>

namespace pomble {

namespace {

const QByteArray Header = "POMBLE REGISTRY 1";

// Reads a quoted, escaped text starting at text[pos] == '"'; pos ends after the closing quote.
bool readQuoted(const QByteArray &line, int &pos, QString *out)
{
    if (pos >= line.size() || line[pos] != '"')
        return false;
    QByteArray bytes;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            *out = QString::fromUtf8(bytes);
            return true;
        }
        if (c == '\\') {
            if (++pos >= line.size())
                return false;
            switch (line[pos]) {
            case '"': bytes += '"'; break;
            case '\\': bytes += '\\'; break;
            case 'n': bytes += '\n'; break;
            case 'r': bytes += '\r'; break;
            case 't': bytes += '\t'; break;
            default: return false;
            }
        } else {
            bytes += c;
        }
    }
    return false;
}

QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    out += '"';
    return out;
}

bool validValueName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool validSection(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('/')))
        return false;
    for (const QString &part : path.split(QLatin1Char('\\')))
        if (part.isEmpty())
            return false;
    return true;
}

bool parseValue(const QByteArray &data, QVariant *value)
{
    if (data.startsWith('"')) {
        int pos = 0;
        QString text;
        if (!readQuoted(data, pos, &text) || pos != data.size())
            return false;
        *value = text;
        return true;
    }
    if (data.startsWith("dword:")) {
        const QByteArray digits = data.mid(6);
        if (digits.size() != 8)
            return false;
        bool ok = false;
        const quint32 v = digits.toUInt(&ok, 16);
        if (!ok)
            return false;
        *value = static_cast<qint32>(v);
        return true;
    }
    if (data == "bool:0" || data == "bool:1") {
        *value = data.endsWith('1');
        return true;
    }
    return false;
}

} // namespace

namespace RegistryFormat {

bool parse(const QByteArray &text, ValueMap *map)
{
    ValueMap result;
    bool headerSeen = false;
    QString section;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(';'))
            continue;
        if (!headerSeen) {
            if (line != Header)
                return false;
            headerSeen = true;
            continue;
        }
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return false;
            section = QString::fromUtf8(line.mid(1, line.size() - 2));
            if (!validSection(section))
                return false;
            continue;
        }
        if (section.isEmpty())
            return false;
        int pos = 0;
        QString name;
        if (!readQuoted(line, pos, &name) || !validValueName(name))
            return false;
        if (pos >= line.size() || line[pos] != '=')
            return false;
        QVariant value;
        if (!parseValue(line.mid(pos + 1), &value))
            return false;
        QString key = section;
        key.replace(QLatin1Char('\\'), QLatin1Char('/'));
        result.insert(key + QLatin1Char('/') + name, value);
    }
    // A non-empty file without the header line is not ours (or was cut before it).
    if (!headerSeen && !text.trimmed().isEmpty())
        return false;
    if (map)
        *map = result;
    return true;
}

QByteArray serialise(const ValueMap &map, bool *ok)
{
    if (ok)
        *ok = true;
    QMap<QString, QList<QByteArray>> sections;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const int cut = it.key().lastIndexOf(QLatin1Char('/'));
        const QString name = it.key().mid(cut + 1);
        QString section = cut > 0 ? it.key().left(cut) : QString();
        section.replace(QLatin1Char('/'), QLatin1Char('\\'));
        QByteArray data;
        const QVariant &v = it.value();
        switch (v.typeId()) {
        case QMetaType::Bool: data = v.toBool() ? "bool:1" : "bool:0"; break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            data = "dword:" +
                   QByteArray::number(static_cast<quint32>(v.toLongLong()), 16).rightJustified(8, '0');
            break;
        case QMetaType::QString: data = quoted(v.toString()); break;
        default: data.clear();
        }
        if (data.isEmpty() || !validSection(section) || !validValueName(name)) {
            if (ok)
                *ok = false;
            continue;
        }
        sections[section].append(quoted(name) + '=' + data);
    }
    QByteArray out = Header + '\n';
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        out += "\n[" + it.key().toUtf8() + "]\n";
        for (const QByteArray &line : it.value())
            out += line + '\n';
    }
    return out;
}

} // namespace RegistryFormat

} // namespace pomble
