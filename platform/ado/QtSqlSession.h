#pragma once

#include "platform/ado/ErrorNumbers.h"
#include "platform/ado/Provider.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace platform::ado {

// The description of a statement that gave up waiting for another workstation.
inline const QString kBusyDescription = QStringLiteral(
    "La base de datos está ocupada por otro puesto. Intente de nuevo en unos segundos.");

// The description of a statement whose connection the server closed (a restart, an
// administrator); the session opens it again before its next statement.
inline const QString kConnectionLostDescription = QStringLiteral(
    "Se perdió la conexión con la base de datos. Intente de nuevo: la conexión "
    "se abrirá otra vez.");

// Rows of a forward-only Qt query, positioned on the first row.
class QueryRows : public RowSource {
  public:
    explicit QueryRows(QSqlQuery query);
    bool atEnd() const override;
    void next() override;
    int indexOf(const QString& name) const override;
    QVariant value(int index) const override;

  private:
    QSqlQuery query_;
    QSqlRecord columns_;
    mutable QList<std::pair<QString, int>> indexes_;  // names already looked up, as written
    bool atEnd_;
};

// All rows of `query`, read at once; the query is finished, its connection free for the next
// statement.
std::unique_ptr<RowSource> readAllRows(QSqlQuery query);

// A session over a Qt SQL connection of its own, removed when the session ends.
// Providers add the dialect: how SQL text is adapted and how procedures are called.
class QtSqlSession : public Session {
  public:
    // `driver` is the Qt driver ("QSQLITE", "QPSQL", "QODBC"); `source` names failures.
    QtSqlSession(const QString& driver, QString source);
    ~QtSqlSession() override;
    QtSqlSession(const QtSqlSession&) = delete;
    QtSqlSession& operator=(const QtSqlSession&) = delete;

    std::unique_ptr<RowSource> query(const QString& sql, const QVariantList& values) override;
    void execute(const QString& sql, const QVariantList& values) override;

    QSqlDatabase& database() { return database_; }
    // Opens the database set up through database(); raises the driver's failure.
    void open();
    // Opens the connection again when a failure found it closed by the server; every
    // statement of a session starts with it.
    void reopenIfLost();
    // A failure of `query`, as the program's error: kDuplicateKey for a unique key that
    // exists already, kDatabaseError for anything else; never without a description.
    Error failure(const QSqlQuery& query) const;
    Error failure(const QString& description) const;

  protected:
    // What a newly opened connection needs before its first statement.
    virtual void prepareConnection() {}
    // The SQL text as this database understands it.
    virtual QString translate(const QString& sql) const { return sql; }
    // True when `error` says another connection holds what the statement waited for.
    virtual bool busy(const QSqlError&) const { return false; }
    // True when the database refused a statement for a unique key that exists already.
    virtual bool isDuplicateKey(const QSqlError&) const { return false; }
    // True when `error`, the failure of a probe statement, came from the server: it answers on
    // this connection. The client library's own failures have no code.
    virtual bool fromServer(const QSqlError& error) const {
        return !error.nativeErrorCode().isEmpty();
    }

    // Runs `sql` after reopening a lost connection, prepared with `values` bound in order when
    // it has any; raises its failure.
    QSqlQuery run(const QString& sql, const QVariantList& values = {});

    // Calls a procedure through `sql`, prepared with a "?" for each input parameter in order
    // and their values bound; each output parameter takes, in order, the next column of the
    // first row (Null without one). A call without output parameters reads no row.
    void callInOrder(const QString& sql, QList<Parameter>& parameters);

  private:
    // True when the server no longer answers on this connection (asked after a failure).
    bool connectionLost() const;
    // Prepares `sql` (translated), binds `values` in order and runs it.
    QSqlQuery runPrepared(const QString& sql, const QVariantList& values);

    QString connectionName_;
    QString source_;
    QSqlDatabase database_;
    mutable bool lost_ = false;
};

}  // namespace platform::ado
