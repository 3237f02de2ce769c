// tolvenas-bench-plain: the same job as the new-folder window, written as a good Qt developer
// writes it in an afternoon. One dialog: the type list, the year and the month, an editable list
// of clients whose model is filled once from a forward-only query and which searches anywhere in
// the text through a QCompleter, and "Generar", the default button, which reserves the counter
// value, stores the folder, writes its number on standard output and ends. It opens the database
// DAM_PARAMETERS configures; with QT_LOGGING_RULES="tolvenas.timing.info=true" it says on
// standard error when its window has painted and when the search popup has painted, as the
// program does.
#include "Parameters.h"
#include "RawFolder.h"

#include "data/Component.h"
#include "data/ThreePartNames.h"
#include "numbering/Statements.h"
#include "platform/ado/Provider.h"
#include "platform/ado/QtSqlSession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDialog>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcTiming, "tolvenas.timing", QtWarningMsg)

// Says `what` once `widget` has painted and the event loop is back, every time it paints
// after a call of arm().
class PaintSign : public QObject {
  public:
    PaintSign(QWidget& widget, const char* what) : QObject(&widget), what_(what) {
        widget.installEventFilter(this);
    }
    void arm() { armed_ = true; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && armed_) {
            armed_ = false;
            QTimer::singleShot(0, this, [this] { qCInfo(lcTiming, "%s", what_); });
        }
        return false;
    }

  private:
    const char* what_;
    bool armed_ = false;
};

QSqlQuery forwardQuery(const QSqlDatabase& database, const QString& sql) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(data::rewriteThreePartNames(sql))) {
        throw std::runtime_error(query.lastError().text().toStdString());
    }
    return query;
}

class NewFolder : public QDialog {
  public:
    NewFolder(const QSqlDatabase& database, const QString& connectionString)
        : folder_(connectionString, database) {
        setWindowTitle(QStringLiteral("Nueva tolvena"));
        auto* form = new QFormLayout(this);

        QSqlQuery types = forwardQuery(database, numbering::sentencias::kTipos);
        while (types.next()) {
            types_->addItem(types.value(1).toString(), types.value(0));
        }
        types_->setCurrentIndex(-1);

        const QDate today = QDate::currentDate();
        year_->setText(QString::number(today.year()));
        year_->setValidator(new QIntValidator(1, 9999, year_));
        month_->setText(QString::number(today.month()));
        month_->setValidator(new QIntValidator(1, 12, month_));

        // The clients: the shown texts in one model, their identifiers and tax numbers beside.
        QSqlQuery clients = forwardQuery(database, numbering::sentencias::kClientes);
        QStringList texts;
        while (clients.next()) {
            const QString cuit = clients.value(1).toString();
            texts.append(clients.value(2).toString() + QStringLiteral(" - ") + cuit);
            clientIds_.append(clients.value(0).toInt());
            cuits_.append(cuit);
        }
        auto* model = new QStringListModel(texts, this);
        clients_->setEditable(true);
        clients_->setInsertPolicy(QComboBox::NoInsert);
        // A fixed width: no measuring of every text.
        clients_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        clients_->setMinimumContentsLength(48);
        static_cast<QListView*>(clients_->view())->setUniformItemSizes(true);
        clients_->setModel(model);
        clients_->setCurrentIndex(-1);
        auto* completer = new QCompleter(model, this);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        auto* popup = new QListView;
        popup->setUniformItemSizes(true);
        completer->setPopup(popup);
        clients_->setCompleter(completer);
        popupPainted_ = new PaintSign(*popup->viewport(), "search popup painted");
        connect(clients_->lineEdit(), &QLineEdit::textEdited, popupPainted_, &PaintSign::arm);

        auto* generar = new QPushButton(QStringLiteral("Generar"));
        generar->setDefault(true);
        connect(generar, &QPushButton::clicked, this, &NewFolder::generar);

        form->addRow(QStringLiteral("Tipo"), types_);
        form->addRow(QStringLiteral("Año"), year_);
        form->addRow(QStringLiteral("Mes"), month_);
        form->addRow(QStringLiteral("Cliente"), clients_);
        form->addRow(generar);
    }

  private:
    void generar() {
        const int client = clients_->currentIndex();
        if (types_->currentIndex() < 0 || client < 0 ||
            clients_->currentText() != clients_->itemText(client)) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("Elija un tipo y un cliente."));
            return;
        }
        try {
            const QString number =
                folder_.create(types_->currentData().toInt(), year_->text().toInt(),
                               clientIds_.at(client), cuits_.at(client));
            std::printf("%s\n", qPrintable(number));
            std::fflush(stdout);
            accept();
        } catch (const std::exception& e) {
            QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
        }
    }

    bench::RawFolder folder_;
    QComboBox* types_ = new QComboBox;
    QLineEdit* year_ = new QLineEdit;
    QLineEdit* month_ = new QLineEdit;
    QComboBox* clients_ = new QComboBox;
    QList<int> clientIds_;
    QStringList cuits_;
    PaintSign* popupPainted_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    data::registerComponent();
    try {
        const QString connectionString = bench::configuredConnectionString();
        auto session = platform::ado::openSession(connectionString);
        auto* qtSession = dynamic_cast<platform::ado::QtSqlSession*>(session.get());
        if (!qtSession) {
            throw std::runtime_error("the provider does not run on Qt SQL");
        }
        // Attaches the accounting database where the provider does so on first use.
        session->query(QStringLiteral("select 1 from DAVOVODEZOVIDA..AGENTES where 1 = 0"));
        NewFolder window(qtSession->database(), connectionString);
        PaintSign painted(window, "window painted");
        painted.arm();
        window.show();
        return window.exec() == QDialog::Accepted ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvenas-bench-plain: %s\n", e.what());
        return 1;
    }
}
