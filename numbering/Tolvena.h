#pragma once

#include "numbering/Manejo.h"
#include "platform/core/Steps.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The folder: the client chosen for it and its insert.
namespace tolvena {

// The pieces of a client's hidden entry ("generadorid,tax number") between commas; an empty
// text has none.
QStringList partesCliente(const QString& entrada);

// The piece at `index`; error 9 when there are fewer pieces.
const QString& parte(const QStringList& partes, qsizetype index);

// The client's identifier: the first piece as a 32-bit whole number; error 9 when there is no
// piece, the conversion's error when it is no such number.
std::int32_t clienteId(const QStringList& partes);

// Inserts the folder (steps 20 to 70); a number that exists already fails at step 70 with
// the database's duplicate-key error.
void crear(const numbering::Manejo& manejo, const QString& p_Interno, std::int32_t p_clienteId,
           const QString& p_clienteCUIT, platform::StepMark step);

}  // namespace tolvena
