/*
 * Estimates the memory each listed client costs and the program's peak against the plain program.
 * clientTextSizes replays the window's queries straight through Qt SQL and sums the UTF-16 bytes
 * of text each client row adds. measureMemory reads the peak resident set of the program with and
 * without clients and of the plain program, and pairs measured against estimated bytes per client.
 */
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

// The peak resident set of the program started, shown and ready on the database
// `parameterFile` configures, then ended.
double peakBytes(const QString& parameterFile, Subject subject = Subject::Program) {
    StartedProgram program = startProgram(parameterFile, subject);
    waitUntilReady(program);
    // kill() reports the peak in KiB; 1024 times it gives bytes, e.g. 51200 KiB is 52428800 bytes.
    return 1024.0 * static_cast<double>(program.process->kill().peakRssKib);
}

}  // namespace

TextSizes clientTextSizes(const QString& connectionString, const QStringList& queries) {
    auto session = platform::ado::openSession(connectionString);
    // Only a Qt SQL session exposes the QSqlDatabase that the raw queries below run on.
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
        // Only three-column results are taken as client rows: identifier, tax number and name.
        if (query.record().count() != 3) {
            continue;
        }
        while (query.next()) {
            // The entry shown, "<name> - <tax number>", and the hidden "<identifier>,<tax number>".
            const QString cuit = query.value(1).toString();
            // Columns 0, 1 and 2 are identifier, tax number and name; the 3 and the 1 are the
            // separators " - " and ",", and the hidden copy of the tax number is cut to 15
            // characters and trimmed. E.g. name "ACME", tax number "20-1", identifier "7":
            // 4+3+4+1+1+4 = 17 characters.
            const qsizetype characters = query.value(2).toString().size() + 3 + cuit.size() +
                                         query.value(0).toString().size() + 1 +
                                         cuit.left(15).trimmed().size();
            // QString keeps two bytes per character, so 17 characters count as 34 bytes.
            sizes.bytes += 2.0 * static_cast<double>(characters);
            ++sizes.clients;
        }
    }
    return sizes;
}

MemoryPairs measureMemory(const QString& withClients, const QString& withoutClients,
                          const TextSizes& texts, int runs) {
    MemoryPairs pairs;
    for (int i = 0; i < runs; ++i) {
        double full = 0;
        double none = 0;
        double plain = 0;
        if (i % 2 == 0) {
            full = peakBytes(withClients);
            none = peakBytes(withoutClients);
            plain = peakBytes(withClients, Subject::Plain);
        } else {
            plain = peakBytes(withClients, Subject::Plain);
            none = peakBytes(withoutClients);
            full = peakBytes(withClients);
        }
        pairs.bytesPerClient.push_back(
            {(full - none) / texts.clients, texts.bytes / texts.clients});
        pairs.peak.push_back({full, plain});
    }
    return pairs;
}

}  // namespace bench
