// tolvenas-bench-floor-window <query>...: the floor of the window's start, a Qt Widgets
// program written the plain way: it opens the database DAM_PARAMETERS configures through the
// same provider and driver, reads the rows of the window's queries into plain QComboBoxes
// (one item per row, the client entries composed as the window shows them), shows the window
// and writes "painted" once it has painted and been flushed. It then waits to be ended.
#include "Parameters.h"

#include "data/Component.h"
#include "data/ThreePartNames.h"
#include "platform/ado/Provider.h"
#include "platform/ado/QtSqlSession.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <stdexcept>

namespace {

class PaintSign : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                std::puts("painted");
                std::fflush(stdout);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    data::registerComponent();
    try {
        auto session = platform::ado::openSession(bench::configuredConnectionString());
        auto* qtSession = dynamic_cast<platform::ado::QtSqlSession*>(session.get());
        if (!qtSession) {
            throw std::runtime_error("the provider does not run on Qt SQL");
        }
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* types = new QComboBox;
        auto* clients = new QComboBox;
        layout->addWidget(types);
        layout->addWidget(clients);
        session->query(QStringLiteral("select 1 from DAVOVODEZOVIDA..AGENTES where 1 = 0"));
        for (const QString& sql : QApplication::arguments().mid(1)) {
            QSqlQuery query(qtSession->database());
            if (!query.exec(data::rewriteThreePartNames(sql))) {
                throw std::runtime_error("query failed: " + sql.toStdString());
            }
            const int columns = query.record().count();
            while (query.next()) {
                if (columns == 3) {
                    clients->addItem(query.value(2).toString() + QStringLiteral(" - ") +
                                     query.value(1).toString());
                } else {
                    types->addItem(query.value(columns - 1).toString());
                }
            }
        }
        PaintSign sign;
        window.installEventFilter(&sign);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvenas-bench-floor-window: %s\n", e.what());
        return 1;
    }
}
