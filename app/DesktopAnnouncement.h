#pragma once

#include <QString>

namespace program {

// The option of the desktop entry: the run was started from the desktop menu, where nobody
// reads standard output.
inline const QString kDesktopOption = QStringLiteral("--escritorio");

// Tells the person who pressed "Generar" the number of the folder just created: the number on
// the clipboard (the desktop's clipboard manager keeps it when the program ends) and a desktop
// notification "Tolvena <number> creada". Without a notification service, the clipboard alone.
void announceOnDesktop(const QString& numero);

}  // namespace program
