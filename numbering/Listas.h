#pragma once

#include "numbering/Manejo.h"
#include "platform/core/TextList.h"

#include <QList>
#include <QString>

#include <functional>

// The operation types and the clients a folder can be created for, read as the new-folder
// window lists them; what was read before a failure has been handed on.
namespace listas {

// The hidden copy of a tax number keeps its first 15 characters, without blanks around.
inline constexpr qsizetype kCuitLength = 15;
QString cuitGuardado(const QString& cuit);

// The types' numbers and descriptions, each appended as soon as it is read.
void leerTipos(const numbering::Manejo& manejo, platform::TextList& numeros,
               platform::TextList& descripciones);

struct Tipo {
    QString tiponro;
    QString descripcion;
};
// Every type, in the order the window lists them.
QList<Tipo> tipos(const numbering::Manejo& manejo);

void leerClientes(const numbering::Manejo& manejo,
                  const std::function<void(const QString& generadorid, const QString& documento,
                                           const QString& nombre)>& fila);

}  // namespace listas
