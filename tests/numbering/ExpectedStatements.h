#pragma once

#include <QString>

// Every statement numbering/ sends, written out as the tests expect them, character for
// character (the two counter queries differ in their blanks on purpose): tests/numbering proves
// numbering/Statements.h against them, and the windows' tests expect them as sent.
namespace statements {

inline const QString kTipos =
    QStringLiteral("select tiponro, descripcion from contadortipo order by descripcion");
inline const QString kClientes = QStringLiteral(
    "select generadorid, Documento_Numero, NOMBRE FROM DAVOVODEZOVIDA..AGENTES WHERE GENERADORID "
    "IN (SELECT ID_AGENTE FROM DAVOVODEZOVIDA..ROLES_AUTORIZADOS WHERE ID_ROL=2) AND "
    "DOCUMENTO_NUMERO NOT IN (SELECT CUIT FROM CLIENTES WHERE CUIT IS NOT NULL) order by nombre");
inline const QString kMascara =
    QStringLiteral("select valor from tablasistema where propiedad = 'mascara_interno'");
inline const QString kMascaras = QStringLiteral(
    "select count(*) as cuantas from tablasistema where propiedad = 'mascara_interno'");

// The counter of a type and year as the new-folder window reads it (two blanks before "where").
inline QString contadorVentana(int tiponro, int anio) {
    return QStringLiteral("select numero from contador  where tiponro = %1 and anio = %2")
        .arg(tiponro)
        .arg(anio);
}

// The counter as the counter dialog reads it (one blank), updates it (two) and inserts it.
inline QString contadorDialogo(int tiponro, int anio) {
    return QStringLiteral("select numero from contador where tiponro = %1 and anio = %2")
        .arg(tiponro)
        .arg(anio);
}

inline QString contadorUpdate(const QString& numero, int tiponro, int anio) {
    return QStringLiteral("update contador set numero = %1  where tiponro = %2 and anio = %3")
        .arg(numero)
        .arg(tiponro)
        .arg(anio);
}

inline QString contadorInsert(const QString& numero, int tiponro, int anio) {
    return QStringLiteral("insert into contador (numero , tiponro , anio) values (%1,%2,%3)")
        .arg(numero)
        .arg(tiponro)
        .arg(anio);
}

// The mask dialog's update and insert.
inline QString mascaraUpdate(const QString& mask) {
    return QStringLiteral("update tablasistema set valor = '") + mask +
           QStringLiteral("' where propiedad = 'mascara_interno'");
}

inline QString mascaraInsert(const QString& mask) {
    return QStringLiteral("insert into tablasistema (valor,propiedad) values ('") + mask +
           QStringLiteral("','mascara_interno')");
}

// The folder's insert up to its values: "'number',client,'tax number')".
inline const QString kTolvenaInsert =
    QStringLiteral("insert into tolvenas (Numero, clienteId, clienteCUIT) values (");

// The procedure that reserves the next counter value.
inline const QString kReservarContador = QStringLiteral("generarContadorInterno");

}  // namespace statements
