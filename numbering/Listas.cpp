/*
 * Reads the operation types and clients the new-folder window lists, and builds each client's
 * hidden entry. leerTipos appends numbers and descriptions side by side as rows are read, and
 * tipos pairs the two lists by index. leerClientes passes each row's texts to a callback instead
 * of collecting them.
 */
#include "numbering/Listas.h"

#include "numbering/Statements.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Conversions.h"

using platform::ado::Field;
using platform::ado::Recordset;

namespace listas {

QStringView cuitGuardado(QStringView cuit) {
    // Cut to 15 characters first, then trimmed, so blanks at the start count toward the 15.
    return platform::trimBlanks(cuit.left(kCuitLength));
}

void agregarEntradaCliente(platform::TextList& lista, QStringView generadorid, QStringView cuit) {
    // One entry made of three pieces: the id, the comma and the kept tax number.
    lista.append({generadorid, u",", cuitGuardado(cuit)});
}

QString entradaCliente(QStringView generadorid, QStringView cuit) {
    platform::TextList entrada;
    agregarEntradaCliente(entrada, generadorid, cuit);
    return entrada.at(0).toString();
}

std::int16_t numeroDeTipo(const QString& tiponro) {
    // An empty text gives kSinTipo (-1), the number under which the counter reads and reservar
    // count a folder with no type.
    return tiponro.isEmpty() ? kSinTipo : platform::toInteger(tiponro);
}

void leerTipos(const numbering::Manejo& manejo, platform::TextList& numeros,
               platform::TextList& descripciones) {
    manejo().SQL(numbering::sentencias::kTipos);
    std::shared_ptr<Recordset> rs;
    if (!manejo().CrearRs(rs)) {
        return;
    }
    while (!rs->Eof()) {
        numeros.append(platform::concatText(rs->Fields(QStringLiteral("tipoNro")).Value()));
        descripciones.append(
            platform::concatText(rs->Fields(QStringLiteral("Descripcion")).Value()));
        rs->MoveNext();
    }
}

QList<Tipo> tipos(const numbering::Manejo& manejo) {
    platform::TextList numeros;
    platform::TextList descripciones;
    leerTipos(manejo, numeros, descripciones);
    QList<Tipo> leidos;
    // Both lists grew together row by row, so index i pairs a number with its description.
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        leidos.append({numeros.at(i).toString(), descripciones.at(i).toString()});
    }
    return leidos;
}

void leerClientes(const numbering::Manejo& manejo,
                  const std::function<void(QStringView, QStringView, QStringView)>& fila) {
    manejo().SQL(numbering::sentencias::kClientes);
    auto rs = std::make_shared<Recordset>();
    if (!manejo().CrearRs(rs)) {
        return;
    }
    // Looked up once: a field gives the value of the row the record set is on.
    const Field documento = rs->Fields(QStringLiteral("Documento_Numero"));
    const Field nombre = rs->Fields(QStringLiteral("nombre"));
    const Field generadorid = rs->Fields(QStringLiteral("generadorid"));
    while (!rs->Eof()) {
        // No text is made for a row's own texts and numbers: the list copies them.
        const QVariant documentoLeido = documento.Value();
        const platform::ConcatView cuit(documentoLeido);
        const QVariant nombreLeido = nombre.Value();
        const platform::ConcatView texto(nombreLeido);
        const QVariant idLeido = generadorid.Value();
        fila(platform::ConcatView(idLeido).text(), cuit.text(), texto.text());
        rs->MoveNext();
    }
}

}  // namespace listas
