#pragma once

#include <QString>

// Texts of the new-folder window that more than one of its files shows. Like every text and
// statement the windows name at the top of their files, they are the ones the office has
// always seen, kept character for character (odd spellings included) and compared exactly by
// the tests.
namespace nuevoInterno {

inline const QString kSeleccioneTipo = QStringLiteral("Debe seleccionar un TIPO de operación");
inline const QString kAnioNoValido = QStringLiteral("Debe ingresar un año valido");
inline const QString kMesNoValido = QStringLiteral("Debe ingresar un mes valido (1 a 12)");

}  // namespace nuevoInterno
