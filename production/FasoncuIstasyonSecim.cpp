/*
 * Assigns stations to a subcontractor, one kind at a time, by dragging names between two lists.
 * Choosing a kind loads both lists from the service, Birak moves single names between them on
 * screen, and BtnTamamClick stores the right-hand list for that kind. The opener must set
 * paketcikod first, since both loading and storing use it.
 */
#include "production/FasoncuIstasyonSecim.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "production/FasoncuService.h"
#include "shell/FormAraclari.h"

#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace talvo {

namespace {

// A list whose drops go through the dialog's rule.
class IstasyonListesi : public QListWidget {
public:
    IstasyonListesi(TFrmFasoncuIstasyonSecim* d, QWidget* parent) : QListWidget(parent), m_d(d)
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }

protected:
    // The base handler is not called; Birak does the move. The action is set to ignore because
    // after a move Qt's view would remove the dragged rows from the source itself, on top of what
    // Birak takes out. A drag from outside the program has no source list and is dropped.
    void dropEvent(QDropEvent* e) override
    {
        auto* kaynak = qobject_cast<QListWidget*>(e->source());
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        if (kaynak)
            guarded([&] { m_d->Birak(kaynak, this); });
    }

private:
    TFrmFasoncuIstasyonSecim* m_d;
};

} // namespace

TFrmFasoncuIstasyonSecim::TFrmFasoncuIstasyonSecim(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FrmFasoncuIstasyonSecim"));
    setWindowTitle(QStringLiteral("FrmFasoncuIstasyonSecim"));
    auto* g = new QGridLayout(this);
    CbCins = new QComboBox(this);
    CbCins->setObjectName(QStringLiteral("CbCins"));
    LbIstasyon = new IstasyonListesi(this, this);
    LbIstasyon->setObjectName(QStringLiteral("LbIstasyon"));
    LbfIstasyon = new IstasyonListesi(this, this);
    LbfIstasyon->setObjectName(QStringLiteral("LbfIstasyon"));
    BtnTamam = adliButon(this, "BtnTamam", QStringLiteral("Tamam"));
    BtnCikis = adliButon(this, "BtnCikis", QStringLiteral("Çıkış"));
    g->addWidget(new QLabel(QStringLiteral("Cins"), this), 0, 0);
    g->addWidget(CbCins, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("İstasyonlar"), this), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Fasoncuya Ait İstasyonlar"), this), 1, 1);
    g->addWidget(LbIstasyon, 2, 0);
    g->addWidget(LbfIstasyon, 2, 1);
    g->addWidget(BtnTamam, 3, 0);
    g->addWidget(BtnCikis, 3, 1);
    connectGuarded(CbCins, &QComboBox::currentIndexChanged, this, [this] { CbCinsChange(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

void TFrmFasoncuIstasyonSecim::FormShow()
{
    TFBaseForm::FormShow();
    // Adding the first item moves the combo's index from -1 to 0, which would start CbCinsChange
    // while the list is still being filled. The empty first item means no kind is chosen until the
    // user picks one.
    const QSignalBlocker sessiz(CbCins);
    CbCins->clear();
    CbCins->addItem(QString());
    CbCins->addItems(FasoncuService(*Dm).cinsler());
}

// Rebuilds both lists for the chosen kind, so a drag lasts only once BtnTamamClick has stored it.
void TFrmFasoncuIstasyonSecim::CbCinsChange()
{
    const auto [tum, bagli] = FasoncuService(*Dm).istasyonlar(paketcikod, CbCins->currentText());
    LbIstasyon->clear();
    LbIstasyon->addItems(tum);
    LbfIstasyon->clear();
    LbfIstasyon->addItems(bagli);
}

void TFrmFasoncuIstasyonSecim::Birak(QListWidget* kaynak, QListWidget* hedef)
{
    if (kaynak == hedef) {
        Dialogs::showMessage(hedef == LbfIstasyon
                                 ? QStringLiteral("Ekleme/Çkarma İçin Istasyon Adını İlgili Alana Sürükleyiniz!")
                                 : QStringLiteral("Ekleme/Çkarma İçin İstasyon Adını İlgili Alana Sürükleyiniz!"));
        return;
    }
    // A list can have a current item that is not selected; only a selected one is moved.
    QListWidgetItem* secili = kaynak->currentItem();
    if (!secili || !secili->isSelected())
        return;
    hedef->addItem(kaynak->takeItem(kaynak->row(secili))->text());
}

// The complete right-hand list is passed, even when it is empty, not just the differences. If
// saving fails the dialog stays open with the lists as arranged.
void TFrmFasoncuIstasyonSecim::BtnTamamClick()
{
    QStringList secilen;
    for (int i = 0; i < LbfIstasyon->count(); ++i)
        secilen << LbfIstasyon->item(i)->text();
    if (!kayitYap([&] { FasoncuService(*Dm).istasyonlariKaydet(paketcikod, CbCins->currentText(), secilen); }))
        return;
    accept();
}

} // namespace talvo
