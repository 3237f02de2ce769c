#pragma once

#include <QString>

namespace program {

// The option of the desktop entry: the run was started from the desktop menu, where nobody
// reads standard output.
inline const QString kDesktopOption = QStringLiteral("--escritorio");

// Tells the person who pressed "Generar" the number of the folder just created: the number on
// the clipboard (the desktop's clipboard manager keeps it when the program ends) and a desktop
// notification "Tolvena <number> creada", which says the number is on the clipboard only where
// a clipboard manager will keep it. Without a notification service, the clipboard alone; a
// service that does not answer holds up the end of the run for half a second at most. On
// Windows the notification is a tray balloon (a toast on Windows 10 and 11), shown for two
// seconds at most while the run ends.
void announceOnDesktop(const QString& numero);

}  // namespace program
