/*
 * Runs statements through Qt SQL. Each session registers its own uniquely named QSqlDatabase
 * connection, runs text directly or prepared with values bound to "?", and turns Qt errors into
 * numbered errors. A lost connection is flagged and reopened before the next statement. QueryRows
 * walks a forward-only query; readAllRows copies every row into memory.
 */
#include "platform/ado/QtSqlSession.h"

#include "platform/ado/Command.h"

#include <atomic>

namespace platform::ado {

namespace {
QString newConnectionName() {
    // QSqlDatabase keeps connections in a global table by name, so each session needs a distinct
    // name; the first is "tolvenas-1".
    static std::atomic<int> counter{0};
    return QStringLiteral("tolvenas-%1").arg(++counter);
}
}  // namespace

QueryRows::QueryRows(QSqlQuery query) : query_(std::move(query)), columns_(query_.record()) {
    // The query is moved onto its first row at once, so atEnd is already true for an empty result.
    atEnd_ = !query_.next();
}

bool QueryRows::atEnd() const {
    return atEnd_;
}

void QueryRows::next() {
    atEnd_ = !query_.next();
}

int QueryRows::indexOf(const QString& name) const {
    // A loader asks for the same few names on every row: a short list beats the record's
    // case-insensitive search.
    for (const auto& [known, index] : indexes_) {
        if (known == name) {
            return index;
        }
    }
    const int index = columns_.indexOf(name);
    indexes_.append({name, index});
    return index;
}

QVariant QueryRows::value(int index) const {
    return query_.value(index);
}

std::unique_ptr<RowSource> readAllRows(QSqlQuery query) {
    const QSqlRecord columns = query.record();
    QStringList fields;
    for (int i = 0; i < columns.count(); ++i) {
        fields << columns.fieldName(i);
    }
    QVector<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(columns.count());
        for (int i = 0; i < columns.count(); ++i) {
            row << query.value(i);
        }
        rows << row;
    }
    // finish releases the result set once every row is copied, so the session can run its next
    // statement.
    query.finish();
    return std::make_unique<MemoryRows>(std::move(fields), std::move(rows));
}

QtSqlSession::QtSqlSession(const QString& driver, QString source)
    : connectionName_(newConnectionName()),
      source_(std::move(source)),
      database_(QSqlDatabase::addDatabase(driver, connectionName_)) {
    if (!database_.isValid()) {
        // The handle is dropped before removeDatabase; Qt warns about, and keeps, a connection
        // that is still referenced.
        database_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw failure(
            QStringLiteral("El controlador de base de datos %1 no está instalado.").arg(driver));
    }
}

QtSqlSession::~QtSqlSession() {
    // The same order as in the constructor: close, drop the handle, then remove the name.
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

void QtSqlSession::open() {
    if (!database_.open()) {
        throw failure(database_.lastError().text());
    }
    // The connection is prepared after every open, including a reopen.
    prepareConnection();
}

void QtSqlSession::reopenIfLost() {
    if (!lost_) {
        return;
    }
    // The broken handle is closed before opening again.
    database_.close();
    if (!database_.open()) {
        // Still lost (the server is not back yet): the next statement tries again.
        throw failure(kConnectionLostDescription + QStringLiteral(" (") +
                      ConnectionString::withoutSecrets(database_.lastError().text().trimmed()) +
                      u')');
    }
    prepareConnection();
    // The flag is cleared only after a successful reopen and preparation.
    lost_ = false;
}

bool QtSqlSession::connectionLost() const {
    // A server that answers may still refuse the probe (a transaction already failed).
    QSqlQuery probe(database_);
    probe.setForwardOnly(true);
    // The connection counts as lost only when the probe fails and its error did not come from the
    // server.
    return !probe.exec(QStringLiteral("select 1")) && !fromServer(probe.lastError());
}

Error QtSqlSession::failure(const QSqlQuery& query) const {
    const QSqlError error = query.lastError();
    // The checks run in order: a duplicate key keeps its own number, a busy database keeps its own
    // text, and only then is the connection probed.
    if (isDuplicateKey(error)) {
        return Error(kDuplicateKey, source_, error.text());
    }
    if (busy(error)) {
        return failure(kBusyDescription);
    }
    if (connectionLost()) {
        // Marking the connection lost makes reopenIfLost reconnect before the next statement.
        lost_ = true;
        const QString detail = error.text().trimmed();
        return failure(detail.isEmpty()
                           ? kConnectionLostDescription
                           : kConnectionLostDescription + QStringLiteral(" (") + detail + u')');
    }
    return failure(error.text());
}

Error QtSqlSession::failure(const QString& description) const {
    // An empty description is replaced by a text naming the driver, so the error is never blank.
    return Error(kDatabaseError, source_,
                 description.trimmed().isEmpty()
                     ? QStringLiteral("La base de datos informó un error sin descripción (%1).")
                           .arg(database_.driverName())
                     : description);
}

QSqlQuery QtSqlSession::runPrepared(const QString& sql, const QVariantList& values) {
    reopenIfLost();
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.prepare(translate(sql))) {
        throw failure(query);
    }
    for (const QVariant& value : values) {
        // Values are bound by position, in list order, to the "?" marks.
        query.addBindValue(value);
    }
    if (!query.exec()) {
        throw failure(query);
    }
    return query;
}

QSqlQuery QtSqlSession::run(const QString& sql, const QVariantList& values) {
    // Without values, the text runs unprepared, exactly as it stands.
    if (!values.isEmpty()) {
        return runPrepared(sql, values);
    }
    reopenIfLost();
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.exec(translate(sql))) {
        throw failure(query);
    }
    return query;
}

void QtSqlSession::callInOrder(const QString& sql, QList<Parameter>& parameters) {
    QVariantList inputs;
    bool hasOutputs = false;
    // Every parameter that is not an output is bound as input, in list order. For [in a, out b, in
    // c, out d], a and c are bound, b reads column 0 and d reads column 1.
    for (const Parameter& parameter : parameters) {
        if (parameter.direction == adParamOutput) {
            hasOutputs = true;
        } else {
            inputs << parameter.value;
        }
    }
    QSqlQuery query = runPrepared(sql, inputs);
    const bool hasRow = hasOutputs && query.next();
    int column = 0;
    for (Parameter& parameter : parameters) {
        if (parameter.direction == adParamOutput) {
            // When there is no result row, each output is set to null.
            parameter.value = hasRow ? query.value(column++) : QVariant();
        }
    }
    query.finish();
}

std::unique_ptr<RowSource> QtSqlSession::query(const QString& sql, const QVariantList& values) {
    return std::make_unique<QueryRows>(run(sql, values));
}

void QtSqlSession::execute(const QString& sql, const QVariantList& values) {
    // The result is released at once, since execute returns no rows.
    run(sql, values).finish();
}

}  // namespace platform::ado
