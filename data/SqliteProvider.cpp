/*
 * Opens SQLite sessions. The session constructor refuses files on network shares, files that are
 * missing and, for writing, files or folders this user cannot write; it then opens the file and
 * only records the attachments, each of which is attached the first time a statement names its
 * alias followed by a dot. Query and execute values have date-times turned into local text first.
 * Procedures are SQL texts read from the table procedimientos, cached for the whole process under
 * the canonical file path and the lower-case procedure name, and run with parameters bound by
 * name. createFiles makes missing files through a short-lived named connection.
 */
#include "data/SqliteProvider.h"

#include "data/Errors.h"
#include "data/NetworkShare.h"
#include "data/ThreePartNames.h"
#include "platform/ado/Command.h"
#include "platform/ado/QtSqlSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace data {

namespace {

using platform::ado::ConnectionString;
using platform::ado::Parameter;

const QString kSource = QStringLiteral("Tolvenas.SQLite");

// Procedure texts already read, by database file and procedure name: a workstation reads each
// one once per process instead of once per call.
class ProcedureCache {
  public:
    std::optional<QString> find(const QString& file, const QString& name) {
        const QMutexLocker lock(&mutex_);
        const auto it = bodies_.constFind(key(file, name));
        // The text is handed back by value, so callers keep it after the lock is released.
        return it == bodies_.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }

    void store(const QString& file, const QString& name, const QString& body) {
        const QMutexLocker lock(&mutex_);
        bodies_.insert(key(file, name), body);
    }

    void forget(const QString& file, const QString& name) {
        const QMutexLocker lock(&mutex_);
        bodies_.remove(key(file, name));
    }

  private:
    static QString key(const QString& file, const QString& name) {
        // The NUL between the parts keeps ("ab", "c") and ("a", "bc") apart; the name is lowered
        // so "Contador" and "contador" share one entry, while the file part stays case-sensitive.
        return file + QChar(u'\0') + name.toLower();
    }

    QMutex mutex_;
    QHash<QString, QString> bodies_;
};

ProcedureCache& procedureCache() {
    // A function-local static is built once, on first use, even when threads race to it.
    static ProcedureCache cache;
    return cache;
}

void createFile(const QString& path) {
    // An empty path or an existing file needs nothing, so running it again is harmless.
    if (path.isEmpty() || QFile::exists(path)) {
        return;
    }
    // The file does not exist yet, so its folder is what is checked for a share.
    if (onNetworkShare(QFileInfo(path).absolutePath())) {
        throw componentError(networkShareRefusal(path));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A fixed connection name, used and removed within this call.
    const QString name = QStringLiteral("tolvenas-create");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(SqliteProvider::driver, name);
        database.setDatabaseName(path);
        if (!database.open()) {
            throw componentError(QStringLiteral("No se puede crear la base de datos \"%1\".")
                                     .arg(QDir::toNativeSeparators(path)));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

class SqliteSession : public platform::ado::QtSqlSession {
  public:
    SqliteSession(const ConnectionString& connection, platform::ado::Access access)
        : QtSqlSession(SqliteProvider::driver, kSource) {
        const QString path = connection.value(QStringLiteral("Data Source"));
        // The share check comes first, so a file on a share is refused as such even when it also
        // is missing.
        requireLocal(path);
        requireFile(path);
        if (access == platform::ado::Access::ReadOnly) {
            SqliteProvider::setUp(database(), connection);
            // The read-only flag is appended to the busy timeout set by setUp, since setUp
            // replaces the options.
            database().setConnectOptions(database().connectOptions() +
                                         QStringLiteral(";QSQLITE_OPEN_READONLY"));
        } else {
            // Writability is checked only for read-write sessions, so a read-only user can still
            // open the file.
            requireWritable(path);
            SqliteProvider::setUp(database(), connection);
        }
        // The canonical path keys the procedure cache, so two spellings of one file share its
        // entries; requireFile has already ensured the file exists.
        file_ = QFileInfo(path).canonicalFilePath();
        open();
        const auto attached = connection.attachments();
        for (auto it = attached.constBegin(); it != attached.constEnd(); ++it) {
            const QString& alias = it.key();
            // The alias is spliced into the ATTACH text, so it must be a plain identifier.
            requireAlias(alias);
            requireFile(it.value());
            // Only recorded here; attachNamedIn attaches it when a statement first needs it.
            unattached_.insert(alias, it.value());
        }
    }

    std::unique_ptr<platform::ado::RowSource> query(const QString& sql,
                                                    const QVariantList& values) override {
        attachNamedIn(sql);
        return QtSqlSession::query(sql, asStored(values));
    }

    void execute(const QString& sql, const QVariantList& values) override {
        attachNamedIn(sql);
        QtSqlSession::execute(sql, asStored(values));
    }

    // SQLITE_CONSTRAINT_UNIQUE and SQLITE_CONSTRAINT_PRIMARYKEY.
    bool isDuplicateKey(const QSqlError& error) const override {
        const QString code = error.nativeErrorCode();
        return code == QStringLiteral("2067") || code == QStringLiteral("1555");
    }

    // Unlike the servers' calls in order: the stored body names its parameters, so they are
    // bound by name and the outputs read by column name.
    void callProcedure(const QString& name, QList<Parameter>& parameters) override {
        QSqlQuery query(database());
        // Forward-only suffices, since only the first row is read.
        query.setForwardOnly(true);
        // The text may have changed since it was read: after a failure the next call reads it
        // again.
        const auto failed = [&] {
            procedureCache().forget(file_, name);
            return failure(query);
        };
        if (!query.prepare(procedureBody(name))) {
            throw failed();
        }
        for (const Parameter& parameter : parameters) {
            if (parameter.direction != platform::ado::adParamOutput) {
                // "@Total" is bound as ":Total", the name the stored body uses.
                query.bindValue(u':' + bareName(parameter.name), parameter.value);
            }
        }
        if (!query.exec()) {
            throw failed();
        }
        // Only the first result row is read; with no row every output becomes a null QVariant.
        const bool hasRow = query.next();
        for (Parameter& parameter : parameters) {
            if (parameter.direction == platform::ado::adParamOutput) {
                // An output with no column of its name gets a null QVariant instead of a failure.
                const int column = query.record().indexOf(bareName(parameter.name));
                parameter.value = hasRow && column >= 0 ? query.value(column) : QVariant();
            }
        }
        // Finishing lets the driver release the statement and the locks it holds at once.
        query.finish();
    }

  protected:
    QString translate(const QString& sql) const override { return rewriteThreePartNames(sql); }

    // SQLITE_BUSY and SQLITE_LOCKED, with any extended code, once the busy timeout is over.
    bool busy(const QSqlError& error) const override {
        // The low byte is the primary result code, so extended codes count too: 517 & 0xff is 5, a
        // busy error.
        const int primary = error.nativeErrorCode().toInt() & 0xff;
        return primary == 5 || primary == 6;
    }

  private:
    // A moment as the schema keeps one, local time as text, so that the two compare as moments.
    static QVariantList asStored(QVariantList values) {
        for (QVariant& value : values) {
            if (value.typeId() == QMetaType::QDateTime) {
                // Converted to local time and cut to whole seconds: a moment at 10:00:00.750 UTC,
                // on a machine at UTC+1, is bound as "… 11:00:00".
                value = value.toDateTime().toLocalTime().toString(
                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            }
        }
        return values;
    }

    static QString bareName(const QString& parameter) {
        // "@Id" becomes "Id"; names without "@" stay as they are.
        return parameter.startsWith(u'@') ? parameter.mid(1) : parameter;
    }

    void requireFile(const QString& path) const {
        // An empty path is refused too, so the message then names an empty path.
        if (path.isEmpty() || !QFile::exists(path)) {
            throw failure(QStringLiteral("No existe la base de datos \"%1\".")
                              .arg(QDir::toNativeSeparators(path)));
        }
    }

    // Every folder creation writes, and so does a read in write-ahead-log mode: a file or
    // folder this user cannot write is named now rather than as a missing table later.
    void requireWritable(const QString& path) const {
        const QFileInfo file(path);
        const QFileInfo folder(file.absolutePath());
        // The file is checked before its folder, and the message names whichever of the two is
        // read-only first.
        const QString readOnly = !file.isWritable() ? QDir::toNativeSeparators(path)
                                 : !folder.isWritable()
                                     ? QDir::toNativeSeparators(folder.filePath())
                                     : QString();
        if (!readOnly.isEmpty()) {
            throw failure(QStringLiteral("No se puede escribir en la base de datos \"%1\": \"%2\" "
                                         "es de solo lectura para este usuario.")
                              .arg(QDir::toNativeSeparators(path), readOnly));
        }
    }

    void requireLocal(const QString& path) const {
        if (onNetworkShare(path)) {
            throw failure(networkShareRefusal(path));
        }
    }

    void requireAlias(const QString& alias) const {
        // Static, so the pattern is compiled once for all sessions.
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!identifier.match(alias).hasMatch()) {
            throw failure(QStringLiteral("Nombre de base de datos no válido: \"%1\".").arg(alias));
        }
    }

    // Attaching reads the other file's schema, so it waits until a statement names that
    // database: the counter's own connection never needs it.
    void attachNamedIn(const QString& sql) {
        for (auto it = unattached_.begin(); it != unattached_.end();) {
            // A case-insensitive substring test: "CONTABLE.cuentas" triggers the alias "contable",
            // even inside a string literal or a longer name.
            if (sql.contains(it.key() + u'.', Qt::CaseInsensitive)) {
                attach(it.key(), it.value());
                // erase returns the next entry, and a removed alias is never attached twice on one
                // session.
                it = unattached_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void attach(const QString& alias, const QString& path) {
        QSqlQuery query(database());
        // An alias cannot be a bound parameter in ATTACH, so it is concatenated after requireAlias
        // checked it; the path is bound.
        if (!query.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + alias)) {
            throw failure(query);
        }
        query.addBindValue(path);
        if (!query.exec()) {
            throw failure(query);
        }
    }

    QString procedureBody(const QString& name) {
        // A cached body saves the lookup query on every later call in the process.
        if (auto cached = procedureCache().find(file_, name)) {
            return *cached;
        }
        QSqlQuery query(database());
        if (!query.prepare(QStringLiteral("select cuerpo from procedimientos where nombre = ?"))) {
            throw failure(query);
        }
        query.addBindValue(name);
        if (!query.exec()) {
            throw failure(query);
        }
        // A missing procedure fails with its name; nothing is cached, so the next call looks
        // again.
        if (!query.next()) {
            throw failure(
                QStringLiteral("No se encontró el procedimiento almacenado '%1'.").arg(name));
        }
        const QString body = query.value(0).toString();
        // Only a text that was found is cached, under the canonical file path.
        procedureCache().store(file_, name, body);
        return body;
    }

    QString file_;
    QMap<QString, QString> unattached_;  // alias -> file
};

}  // namespace

std::unique_ptr<platform::ado::Session> SqliteProvider::open(const ConnectionString& connection) {
    // Read-write access makes the constructor demand a writable file and folder.
    return std::make_unique<SqliteSession>(connection, platform::ado::Access::ReadWrite);
}

std::unique_ptr<platform::ado::Session> SqliteProvider::openForReading(
    const ConnectionString& connection) {
    return std::make_unique<SqliteSession>(connection, platform::ado::Access::ReadOnly);
}

void SqliteProvider::createFiles(const ConnectionString& connection) {
    createFile(connection.value(QStringLiteral("Data Source")));
    // Each attached file is created as well, as attachments() lists them.
    for (const QString& path : connection.attachments()) {
        createFile(path);
    }
}

void SqliteProvider::setUp(QSqlDatabase& database, const ConnectionString& connection) {
    database.setDatabaseName(connection.value(QStringLiteral("Data Source")));
    // Replaces any options already set; the timeout is in milliseconds.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyTimeoutMs));
}

}  // namespace data
