#pragma once

#include "numbering/Manejo.h"
#include "platform/core/TextList.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

// The operation types and the clients a folder can be created for, read as the new-folder
// window lists them; what was read before a failure has been handed on.
namespace listas {

// The hidden copy of a tax number keeps its first 15 characters, without blanks around.
inline constexpr qsizetype kCuitLength = 15;
QStringView cuitGuardado(QStringView cuit);

// A client's hidden entry in the window's list, "generadorid,tax number" with the tax number
// as kept; tolvena::partesCliente takes it apart again.
QString entradaCliente(QStringView generadorid, QStringView cuit);
// The same entry appended to `lista` in place, with no text made on the way.
void agregarEntradaCliente(platform::TextList& lista, QStringView generadorid, QStringView cuit);

// The type number a folder without a type is counted under.
inline constexpr std::int16_t kSinTipo = -1;
// The number of a type as listed (its tiponro's text); kSinTipo for none (an empty text).
// A text that is no 16-bit number fails as its conversion does.
std::int16_t numeroDeTipo(const QString& tiponro);

// The types' numbers and descriptions, each appended as soon as it is read.
void leerTipos(const numbering::Manejo& manejo, platform::TextList& numeros,
               platform::TextList& descripciones);

struct Tipo {
    QString tiponro;
    QString descripcion;
};
// Every type, in the order the window lists them.
QList<Tipo> tipos(const numbering::Manejo& manejo);

// Every client the window lists, row by row; the texts handed to `fila` live for its call.
void leerClientes(const numbering::Manejo& manejo,
                  const std::function<void(QStringView generadorid, QStringView documento,
                                           QStringView nombre)>& fila);

}  // namespace listas
