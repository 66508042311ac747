#include "SystemColours.h"

#include <QGuiApplication>
#include <QPalette>

#include <iterator>

namespace pomble::skin {

namespace {

struct SystemColourEntry {
    bool hasRole;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb classic;
};

constexpr QPalette::ColorGroup A = QPalette::Active;

const SystemColourEntry systemColours[] = {
    {true, A, QPalette::Button, 0xC8C8C8},                // 0 scroll bar
    {false, A, QPalette::NoRole, 0x3A6EA5},               // 1 desktop
    {true, A, QPalette::Highlight, 0x000080},             // 2 active caption
    {false, A, QPalette::NoRole, 0x808080},               // 3 inactive caption
    {true, A, QPalette::Button, 0xF0F0F0},                // 4 menu
    {true, A, QPalette::Base, 0xFFFFFF},                  // 5 window
    {true, A, QPalette::Shadow, 0x000000},                // 6 window frame
    {true, A, QPalette::WindowText, 0x000000},            // 7 menu text
    {true, A, QPalette::Text, 0x000000},                  // 8 window text
    {true, A, QPalette::HighlightedText, 0xFFFFFF},       // 9 caption text
    {true, A, QPalette::Button, 0xC0C0C0},                // 10 active border
    {true, A, QPalette::Button, 0xC0C0C0},                // 11 inactive border
    {true, A, QPalette::Dark, 0x808080},                  // 12 application workspace
    {true, A, QPalette::Highlight, 0x000080},             // 13 highlight
    {true, A, QPalette::HighlightedText, 0xFFFFFF},       // 14 highlight text
    {true, A, QPalette::Button, 0xC0C0C0},                // 15 button face
    {true, A, QPalette::Dark, 0x808080},                  // 16 button shadow
    {true, QPalette::Disabled, QPalette::Text, 0x808080}, // 17 grey text
    {true, A, QPalette::ButtonText, 0x000000},            // 18 button text
    {false, A, QPalette::NoRole, 0xC0C0C0},               // 19 inactive caption text
    {true, A, QPalette::Light, 0xFFFFFF},                 // 20 button highlight
    {true, A, QPalette::Shadow, 0x000000},                // 21 3-D dark shadow
    {true, A, QPalette::Midlight, 0xDFDFDF},              // 22 3-D light
    {true, A, QPalette::ToolTipText, 0x000000},           // 23 tooltip text
    {true, A, QPalette::ToolTipBase, 0xFFFFE1},           // 24 tooltip background
    {false, A, QPalette::NoRole, 0x000000},               // 25 not defined
    {true, A, QPalette::Link, 0x0000FF},                  // 26 hot-track
    {false, A, QPalette::NoRole, 0xA6CAF0},               // 27 active caption gradient
    {false, A, QPalette::NoRole, 0xC0C0C0},               // 28 inactive caption gradient
    {true, A, QPalette::Highlight, 0x000080},             // 29 menu highlight
    {true, A, QPalette::Button, 0xF0F0F0},                // 30 menu bar
};

} // namespace

QColor SystemColour(int index)
{
    if (index < 0 || index >= int(std::size(systemColours)))
        return QColor(Qt::black);
    const SystemColourEntry &e = systemColours[index];
    if (e.hasRole && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(e.group, e.role);
    return QColor(e.classic);
}

} // namespace pomble::skin
