/*
 * Lets the user sort kinds between two lists by drag and drop and stores the right-hand list for
 * one warehouse. FormShow fills both lists through DepoCinsService and takes every kind the
 * warehouse already has out of the left one. A drop travels from CinsListesi::dropEvent through
 * onBirak to Birak, which moves the item together with its code. The database stays untouched
 * until BtnTamamClick saves the codes that depoCinsKodlari reads back. DepoKod has to be set
 * before the form is shown, because loading and saving both use it.
 */
#include "stock/CinsSecimi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "stock/DepoCinsService.h"
#include "stock/StokOrtak.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace talvo {

namespace {
// An item's text is only its name; the kind code rides along under this role, and it is the code
// that gets saved.
constexpr int kKodRol = Qt::UserRole + 1;
} // namespace

CinsListesi::CinsListesi(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CinsListesi::mousePressEvent(QMouseEvent* e)
{
    // The base class handles the press first; the pressed entry is then made current because Birak
    // takes the source list's current item as the dragged one.
    QListWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint()))
        setCurrentItem(itemAt(e->position().toPoint()));
}

void CinsListesi::dragEnterEvent(QDragEnterEvent* e)
{
    // The cast gives null for a drag from another kind of widget or from another program, so only
    // entries of such lists are let in.
    if (qobject_cast<CinsListesi*>(e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CinsListesi::dragMoveEvent(QDragMoveEvent* e)
{
    if (qobject_cast<CinsListesi*>(e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CinsListesi::dropEvent(QDropEvent* e)
{
    // The base dropEvent is not called for any drop, so Qt inserts no copy of its own beside the
    // item that Birak moves.
    auto* kaynak = qobject_cast<CinsListesi*>(e->source());
    if (!kaynak) {
        e->ignore();
        return;
    }
    // the dialog moves the entry itself: the drag must not remove anything on its own
    e->setDropAction(Qt::CopyAction);
    // accept() keeps the copy action set above; acceptProposedAction() would put the proposed
    // action back.
    e->accept();
    if (onBirak)
        guarded([&] { onBirak(kaynak); });
}

TFrmCinsSecimi::TFrmCinsSecimi(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FrmCinsSecimi"));
    setWindowTitle(QStringLiteral("Cins Seçimi"));
    resize(520, 420);
    auto* l = new QGridLayout(cxGroupBox1);
    auto* sol = new QLabel(QStringLiteral("Cins İsimleri"), cxGroupBox1);
    sol->setObjectName(QStringLiteral("lblCinsler"));
    auto* sag = new QLabel(QStringLiteral("Deponun Kapsadığı Cinsler"), cxGroupBox1);
    sag->setObjectName(QStringLiteral("lblDepoCinsleri"));
    lbCinsler = new CinsListesi(cxGroupBox1);
    lbCinsler->setObjectName(QStringLiteral("lbCinsler"));
    lbDepoCinsleri = new CinsListesi(cxGroupBox1);
    lbDepoCinsleri->setObjectName(QStringLiteral("lbDepoCinsleri"));
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnIptal = new QPushButton(QStringLiteral("İptal"), cxGroupBox1);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    l->addWidget(sol, 0, 0);
    l->addWidget(sag, 0, 1);
    l->addWidget(lbCinsler, 1, 0);
    l->addWidget(lbDepoCinsleri, 1, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(BtnTamam);
    dugmeler->addWidget(BtnIptal);
    l->addLayout(dugmeler, 2, 0, 1, 2);

    lbCinsler->onBirak = [this](QListWidget* kaynak) { Birak(lbCinsler, kaynak); };
    lbDepoCinsleri->onBirak = [this](QListWidget* kaynak) { Birak(lbDepoCinsleri, kaynak); };
    connectGuarded(lbCinsler, &QListWidget::itemDoubleClicked, this, [] { QApplication::beep(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnIptal, &QPushButton::clicked, this, [this] { reject(); });
}

void TFrmCinsSecimi::FormShow()
{
    TFBaseForm::FormShow();
    lbCinsler->clear();
    lbDepoCinsleri->clear();
    if (!Dm)
        return;
    DepoCinsService s(*Dm);
    const QList<Cins> cinsler = s.tumCinsler();
    for (const Cins& c : cinsler) {
        auto* item = new QListWidgetItem(c.unvan, lbCinsler);
        item->setData(kKodRol, c.kod);
    }
    for (const QString& kod : s.depoCinsleri(DepoKod)) {
        // a stored code that is no kind any more stays on the right under its code
        QString ad = kod;
        for (int i = 0; i < lbCinsler->count(); ++i) {
            if (lbCinsler->item(i)->data(kKodRol).toString() == kod) {
                ad = lbCinsler->item(i)->text();
                // takeItem() hands the item to the caller, so it must be deleted here; the loop
                // stops at once because the rows below have moved up.
                delete lbCinsler->takeItem(i);
                break;
            }
        }
        auto* item = new QListWidgetItem(ad, lbDepoCinsleri);
        item->setData(kKodRol, kod);
    }
    formMonitorunaYerlestir(this);
}

void TFrmCinsSecimi::Birak(QListWidget* hedef, QListWidget* kaynak)
{
    if (hedef == kaynak) {
        Dialogs::showMessage(surukleMesaji());
        return;
    }
    QListWidgetItem* item = kaynak->currentItem();
    if (!item)
        return;
    // The same item object changes lists, so its code stays with it, and addItem() takes over the
    // ownership that takeItem() released.
    hedef->addItem(kaynak->takeItem(kaynak->row(item)));
}

QStringList TFrmCinsSecimi::depoCinsKodlari() const
{
    QStringList out;
    for (int i = 0; i < lbDepoCinsleri->count(); ++i)
        out << lbDepoCinsleri->item(i)->data(kKodRol).toString();
    return out;
}

void TFrmCinsSecimi::BtnTamamClick()
{
    Dm->ReConn_to_DB();
    // An empty right list is saved as well and leaves the warehouse without kinds.
    listeyiKaydet(this, [this] { DepoCinsService(*Dm).kaydet(DepoKod, depoCinsKodlari()); });
}

} // namespace talvo
