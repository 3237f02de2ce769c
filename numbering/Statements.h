#pragma once

#include <QString>

// Every statement the program sends about folders, masks, counters, types and clients, named
// once and kept character for character as the office's databases have always received them
// (odd spacing included: the two counter queries differ in their blanks on purpose). The tests
// compare them exactly (tests/numbering/ExpectedStatements.h).
namespace numbering::sentencias {

// The mask; its update and insert (the mask is the value between the quotes).
inline const QString kMascara =
    QStringLiteral("select valor from tablasistema where propiedad = 'mascara_interno'");
inline const QString kMascaraUpdate =
    QStringLiteral("update tablasistema set valor = '%1' where propiedad = 'mascara_interno'");
inline const QString kMascaraInsert =
    QStringLiteral("insert into tablasistema (valor,propiedad) values ('%1','mascara_interno')");

// How many masks are stored (one is expected).
inline const QString kMascaras = QStringLiteral(
    "select count(*) as cuantas from tablasistema where propiedad = 'mascara_interno'");

// The operation types and the clients the new-folder window lists.
inline const QString kTipos =
    QStringLiteral("select tiponro, descripcion from contadortipo order by descripcion");
inline const QString kClientes =
    QStringLiteral("select generadorid, Documento_Numero, NOMBRE ") +
    QStringLiteral("FROM DAVOVODEZOVIDA..AGENTES ") +
    QStringLiteral(
        "WHERE GENERADORID IN (SELECT ID_AGENTE FROM DAVOVODEZOVIDA..ROLES_AUTORIZADOS WHERE "
        "ID_ROL=2) ") +
    QStringLiteral(
        "AND DOCUMENTO_NUMERO NOT IN (SELECT CUIT FROM CLIENTES WHERE CUIT IS NOT NULL) order by "
        "nombre");

// The counter of a type and year as the new-folder window reads it (two blanks before "where").
inline const QString kContadorVentana =
    QStringLiteral("select numero from contador  where tiponro = %1 and anio = %2");
// The counter as the counter dialog reads it (one blank), updates it (two) and inserts it.
inline const QString kContador =
    QStringLiteral("select numero from contador where tiponro = %1 and anio = %2");
inline const QString kContadorUpdate =
    QStringLiteral("update contador set numero = %1  where tiponro = %2 and anio = %3");
inline const QString kContadorInsert =
    QStringLiteral("insert into contador (numero , tiponro , anio) values (%1,%2,%3)");

// The folder's insert, completed with the quoted number, the client and the quoted tax number.
inline const QString kInsertTolvena =
    QStringLiteral("insert into tolvenas (Numero, clienteId, clienteCUIT) values (");

// The procedure that reserves the next counter value.
inline const QString kReservarContador = QStringLiteral("generarContadorInterno");

}  // namespace numbering::sentencias
