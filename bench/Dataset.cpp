/*
 * Builds a benchmark database: generateDataset creates the schema, then fills it with set-based
 * INSERT statements in one transaction, with no row-by-row round trips. The provider named in the
 * connection string picks the statement dialect. The SQLite side numbers rows with a recursive
 * counter and the PostgreSQL side with generate_series, but both give the same rows. Even numbers
 * give clients with a "20-" tax number equal to an agent's document, and odd ones give "30-", so
 * only half the clients match an agent.
 */
#include "Dataset.h"

#include "data/Schema.h"
#include "platform/ado/Provider.h"

#include <QStringList>

namespace bench {

namespace {

const QString kMask = QStringLiteral("##tipo##-##aniolargo##-##numero##|0000|");

// SQLite: rows from a recursive counter.
QStringList sqliteStatements(int agents) {
    const QString count = QString::number(agents);
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ");
    // For 1000 agents, row 42 gets document "20-00000042-2" and name "Apellido 000919, Nombre"
    // ((42 * 7919) % 1000 = 918, shifted by the +1 of i=1 only for i=1; here i=1 gives 7919 % 1000
    // = 919), and client 42 gets the same "20-00000042-2". Client 43 gets "30-00000043-3", which
    // matches no agent.
    return {
        QStringLiteral("INSERT INTO contadortipo (tiponro, descripcion) ") + numbers +
            QString::number(kOperationTypes) +
            QStringLiteral(") SELECT i, printf('Operación %03d', (i * 37) % 100) FROM n"),
        QStringLiteral(
            "INSERT INTO DAVOVODEZOVIDA.AGENTES (generadorid, Documento_Numero, NOMBRE) ") +
            numbers + count +
            QStringLiteral(") SELECT i, printf('20-%08d-%d', i, i % 10), "
                           "printf('Apellido %06d, Nombre', (i * 7919) % ") +
            count + QStringLiteral(") FROM n"),
        QStringLiteral("INSERT INTO CLIENTES (CUIT) ") + numbers + count +
            QStringLiteral(") SELECT printf('%d-%08d-%d', CASE WHEN i % 2 = 0 THEN 20 ELSE 30 END, "
                           "i, i % 10) FROM n"),
    };
}

// PostgreSQL: rows from generate_series.
QStringList postgresStatements(int agents) {
    const QString count = QString::number(agents);
    return {
        QStringLiteral("INSERT INTO contadortipo (tiponro, descripcion) SELECT g, 'Operación ' || "
                       "lpad(((g * 37) % 100)::text, 3, '0') FROM generate_series(1, ") +
            QString::number(kOperationTypes) + QStringLiteral(") g"),
        QStringLiteral(
            "INSERT INTO DAVOVODEZOVIDA.AGENTES (generadorid, Documento_Numero, NOMBRE) "
            "SELECT g, '20-' || lpad(g::text, 8, '0') || '-' || (g % 10), 'Apellido ' || "
            "lpad(((g::bigint * 7919) % ") +
            count + QStringLiteral(")::text, 6, '0') || ', Nombre' FROM generate_series(1, ") +
            count + QStringLiteral(") g"),
        QStringLiteral("INSERT INTO CLIENTES (CUIT) SELECT CASE WHEN g % 2 = 0 THEN '20-' ELSE "
                       "'30-' END || lpad(g::text, 8, '0') || '-' || (g % 10) FROM "
                       "generate_series(1, ") +
            count + QStringLiteral(") g"),
    };
}

}  // namespace

void generateDataset(const QString& connectionString, int agents) {
    data::initializeDatabase(connectionString);
    const platform::ado::ConnectionString connection(connectionString);
    // The comparison ignores case, and any provider other than SQLite gets the PostgreSQL
    // statements.
    const bool sqlite = connection.value(QStringLiteral("Provider"))
                            .compare(QStringLiteral("SQLite"), Qt::CaseInsensitive) == 0;
    auto session = platform::ado::openSession(connectionString);
    // BEGIN and COMMIT go through the same session, so either every table is filled or none is.
    session->execute(QStringLiteral("BEGIN"));
    for (const QString& statement :
         sqlite ? sqliteStatements(agents) : postgresStatements(agents)) {
        session->execute(statement);
    }
    // This must follow the agent inserts, since it gives role 2 to every agent row present at that
    // moment.
    session->execute(
        QStringLiteral("INSERT INTO DAVOVODEZOVIDA.ROLES_AUTORIZADOS (ID_AGENTE, ID_ROL) "
                       "SELECT generadorid, 2 FROM DAVOVODEZOVIDA.AGENTES"));
    session->execute(
        QStringLiteral("INSERT INTO tablasistema (propiedad, valor) VALUES ('mascara_interno', '") +
        kMask + QStringLiteral("')"));
    session->execute(QStringLiteral("COMMIT"));
    // ANALYZE runs after the commit, so the planner's statistics count the rows just inserted.
    session->execute(QStringLiteral("ANALYZE"));
}

}  // namespace bench
