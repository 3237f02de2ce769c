#pragma once

#include <QString>

// The statements the windows must send, written out as the tests expect them.
namespace statements {

inline const QString kTipos =
    QStringLiteral("select tiponro, descripcion from contadortipo order by descripcion");
inline const QString kClientes = QStringLiteral(
    "select generadorid, Documento_Numero, NOMBRE FROM DAVOVODEZOVIDA..AGENTES WHERE GENERADORID "
    "IN (SELECT ID_AGENTE FROM DAVOVODEZOVIDA..ROLES_AUTORIZADOS WHERE ID_ROL=2) AND "
    "DOCUMENTO_NUMERO NOT IN (SELECT CUIT FROM CLIENTES WHERE CUIT IS NOT NULL) order by nombre");
inline const QString kMascara =
    QStringLiteral("select valor from tablasistema where propiedad = 'mascara_interno'");

}  // namespace statements
