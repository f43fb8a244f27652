/*
 * Lets the user find a form by part of its name and then opens it by number. openFormSearch runs
 * the dialog, FormShow loads the rows for the current user, and typing narrows them in memory
 * without another query. A double click puts the number into EdtTagNo, and EdtTagNoKeyPress stores
 * it in Dm->pArama and closes. The number travels through pArama because the dialog deletes itself
 * on close, and openFormSearch reads it after exec has returned.
 */
#include "shell/Arama.h"

#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/GirisOrtak.h"
#include "shell/MenuLauncher.h"
#include "shell/Screens.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace talvo {

namespace {
const QString kClass = QStringLiteral("TFArama");
}

TFArama::TFArama(QWidget* parent) : QDialog(parent), m_rows(new MemTable(this))
{
    setObjectName(QStringLiteral("FArama"));
    setWindowTitle(QStringLiteral("ARAMA"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(361, 268);
    Screens::setInstance(kClass, this);
    // Removes the choice of an earlier search. Closing the dialog without a pick then leaves
    // pArama empty and openFormSearch runs nothing.
    if (Dm)
        Dm->pArama.clear();

    m_rows->addField(QStringLiteral("FormNo"), QMetaType(QMetaType::Int));
    m_rows->addField(QStringLiteral("FormUnvan"));

    auto* layout = new QGridLayout(this);
    auto* lblFiltre = new QLabel(QStringLiteral("FİLTRE"), this);
    lblFiltre->setObjectName(QStringLiteral("lblFiltre"));
    EdtFiltre = new QLineEdit(this);
    EdtFiltre->setObjectName(QStringLiteral("EdtFiltre"));
    auto* lblTag = new QLabel(QStringLiteral("TAG"), this);
    lblTag->setObjectName(QStringLiteral("lblTag"));
    EdtTagNo = new QLineEdit(this);
    EdtTagNo->setObjectName(QStringLiteral("EdtTagNo"));
    EdtTagNo->setReadOnly(true);
    cxButton1 = new QPushButton(QStringLiteral("X"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setAutoDefault(false);
    cxButton1->hide();
    dbgTV = new GridView(this, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVFormNo"), QStringLiteral("FormNo"), QStringLiteral("FormNo"), 63);
    dbgTV->addColumn(QStringLiteral("dbgTVFormUnvan"), QStringLiteral("FormUnvan"), QStringLiteral("FormUnvan"), 240);
    for (GridColumn* c : dbgTV->columns())
        c->setReadOnly(true);
    dbgTV->setTable(m_rows);
    layout->addWidget(lblFiltre, 0, 0);
    layout->addWidget(EdtFiltre, 0, 1);
    layout->addWidget(lblTag, 0, 2);
    layout->addWidget(EdtTagNo, 0, 3);
    layout->addWidget(dbgTV, 1, 0, 1, 4);

    EdtFiltre->installEventFilter(this);
    EdtTagNo->installEventFilter(this);
    connectGuarded(EdtFiltre, &QLineEdit::textChanged, this, [this] { EdtFiltrePropertiesChange(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { close(); });
}

TFArama::~TFArama()
{
    // The entry is cleared only while it still points here, so a newer instance that has
    // registered itself is not removed.
    if (Screens::instance(kClass) == this)
        Screens::setInstance(kClass, nullptr);
}

void TFArama::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events also arrive when the window system restores a minimised window, and these are
    // spontaneous. The flag is set before loading, so a query that failed is not repeated on a
    // later show.
    if (!m_shown && !e->spontaneous()) {
        m_shown = true;
        // a failing query leaves the list empty and says why
        guarded([this] { FormShow(); });
    }
}

bool TFArama::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the filter box applies the filter again; Enter in the number box confirms the
        // choice.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == EdtFiltre)
                guarded([this] { EdtFiltrePropertiesChange(); });
            else if (watched == EdtTagNo)
                guarded([this] { EdtTagNoKeyPress(); });
            return true;   // never the dialog's default button
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFArama::FormShow()
{
    ekranOrtasina(this);
    m_rows->clear();
    EdtFiltre->setFocus();
    if (Dm) {
        const QList<SearchRow> rows = formSearchRows(*Dm, Dm->glbKullaniciAdi);
        // Groups the appended rows into one update, so the grid need not react to them one by one.
        m_rows->beginUpdate();
        for (const SearchRow& r : rows)
            m_rows->appendRow(QVariantList{r.formNo, r.formUnvan});
        m_rows->endUpdate();
    }
    oDil = QStringLiteral("TR");
    DilCevir();
    if (Dm)
        monitoreTasi(this, Dm->glbMonitorForm);
}

void TFArama::EdtFiltrePropertiesChange()
{
    const QString text = EdtFiltre->text();
    if (text.isEmpty()) {
        m_rows->setFilter({});
        return;
    }
    const int field = m_rows->fieldIndex(QStringLiteral("FormUnvan"));
    // The filter stays in the table after this method returns, so it holds its own copies of the
    // text and the field index. Typing "sat" keeps names with "sat" anywhere in them, in either
    // case.
    m_rows->setFilter([text, field](const MemTable& t, int row) {
        return t.value(row, field).toString().contains(text, Qt::CaseInsensitive);
    });
}

void TFArama::dbgTVCellDblClick(int row)
{
    // A negative row is no data row, and a row without a name is not offered as a choice; both
    // leave the dialog open.
    if (row < 0 || m_rows->value(row, QStringLiteral("FormUnvan")).toString().isEmpty())
        return;
    EdtTagNo->setText(m_rows->value(row, QStringLiteral("FormNo")).toString());
    EdtTagNo->setFocus();
    EdtTagNoKeyPress();
}

void TFArama::EdtTagNoKeyPress()
{
    // The box is read-only and filled by a double click, so Enter before any choice ends here and
    // the dialog stays open.
    if (EdtTagNo->text().isEmpty())
        return;
    // Has to be stored before close, because openFormSearch reads it as soon as exec returns.
    if (Dm)
        Dm->pArama = EdtTagNo->text();
    close();
}

void TFArama::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

void openFormSearch()
{
    // The open dialog belongs to an earlier call that is still waiting in exec. That call runs the
    // choice, so this one just brings the window forward.
    if (QWidget* open = Screens::instance(kClass)) {
        open->raise();
        open->activateWindow();
        return;
    }
    QPointer<TFArama> f = new TFArama(nullptr);
    f->exec();
    // "125" runs form 125. Empty or non-numeric text leaves ok false, as does a missing Dm, and
    // nothing is run; zero and negative numbers are ignored too.
    bool ok = false;
    const int formNo = Dm ? Dm->pArama.toInt(&ok) : 0;
    if (ok && formNo > 0)
        runMenuFormNo(formNo);
}

} // namespace talvo
