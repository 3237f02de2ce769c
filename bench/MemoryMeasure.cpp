#include "Measurements.h"

#include "Person.h"

#include "data/ThreePartNames.h"
#include "platform/ado/Provider.h"
#include "platform/ado/QtSqlSession.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace bench {

namespace {

// The peak resident set of the program started, shown and prepared on the database
// `parameterFile` configures, then ended.
double peakBytes(const QString& parameterFile) {
    StartedProgram program = startProgram(parameterFile);
    waitUntilReady(program);
    return 1024.0 * static_cast<double>(program.process->kill().peakRssKib);
}

}  // namespace

TextSizes clientTextSizes(const QString& connectionString, const QStringList& queries) {
    auto session = platform::ado::openSession(connectionString);
    auto* qtSession = dynamic_cast<platform::ado::QtSqlSession*>(session.get());
    if (!qtSession) {
        throw std::runtime_error("the provider does not run on Qt SQL");
    }
    session->query(QStringLiteral("select 1 from DAVOVODEZOVIDA..AGENTES where 1 = 0"));
    TextSizes sizes;
    for (const QString& sql : queries) {
        QSqlQuery query(qtSession->database());
        query.setForwardOnly(true);
        if (!query.exec(data::rewriteThreePartNames(sql))) {
            throw std::runtime_error("query failed: " + sql.toStdString());
        }
        if (query.record().count() != 3) {
            continue;
        }
        while (query.next()) {
            // The entry shown, "<name> - <tax number>", and the hidden "<identifier>,<tax number>".
            const QString cuit = query.value(1).toString();
            const qsizetype characters = query.value(2).toString().size() + 3 + cuit.size() +
                                         query.value(0).toString().size() + 1 +
                                         cuit.left(15).trimmed().size();
            sizes.bytes += 2.0 * static_cast<double>(characters);
            ++sizes.clients;
        }
    }
    return sizes;
}

std::vector<Pair> measureMemory(const QString& withClients, const QString& withoutClients,
                                const TextSizes& texts, int runs) {
    std::vector<Pair> pairs;
    for (int i = 0; i < runs; ++i) {
        const bool emptyFirst = i % 2 == 1;
        const double empty = emptyFirst ? peakBytes(withoutClients) : 0;
        const double full = peakBytes(withClients);
        const double none = emptyFirst ? empty : peakBytes(withoutClients);
        pairs.push_back({(full - none) / texts.clients, texts.bytes / texts.clients});
    }
    return pairs;
}

}  // namespace bench
