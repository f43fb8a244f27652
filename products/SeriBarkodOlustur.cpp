/*
 * Shows the stock codes of a model, the series and the pairs already defined, and makes barcodes
 * for the ticked combinations. The opener sets CinsKod and ModelKod before the form is shown,
 * because FormShow fills the lists by them. A run stays on this thread: the progress callback
 * given to SeriBarkodService moves the bar, lets events through, and reports m_iptal, which the
 * cancel button sets. The service answers a cancel with Abort, and the click handler turns that
 * into a message.
 */
#include "products/SeriBarkodOlustur.h"

#include "core/Dm.h"
#include "core/LongWork.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "products/BarkodNumaralama.h"
#include "products/SeriBarkodService.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>

namespace talvo {

namespace {

QListWidget* liste(QWidget* parent, const char* ad)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

// An item has no tick box until a check state is set, so with isaretli false the list is for
// reading only.
void doldur(QListWidget* l, const QStringList& kalemler, bool isaretli)
{
    l->clear();
    for (const QString& k : kalemler) {
        auto* i = new QListWidgetItem(k, l);
        if (isaretli)
            i->setCheckState(Qt::Unchecked);
    }
}

// Texts come back in list order, which decides the order in which olustur makes the rows.
QStringList isaretliler(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            s << l->item(i)->text();
    return s;
}

} // namespace

TFSeriBarkodOlustur::TFSeriBarkodOlustur(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FSeriBarkodOlustur"));
    setWindowTitle(QStringLiteral("Seri Barkod Oluştur"));
    resize(760, 520);
    auto* g = new QGridLayout(cxGroupBox1);
    LstStokKod = liste(cxGroupBox1, "LstStokKod");
    LstSeri = liste(cxGroupBox1, "LstSeri");
    LstTanimli = liste(cxGroupBox1, "LstTanimli");
    g->addWidget(new QLabel(QStringLiteral("Stok Kod"), cxGroupBox1), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Kalıp Kod"), cxGroupBox1), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tanımlı Stok Kodlar"), cxGroupBox1), 0, 2);
    g->addWidget(LstStokKod, 1, 0);
    g->addWidget(LstSeri, 1, 1);
    g->addWidget(LstTanimli, 1, 2);
    pgBar = new QProgressBar(cxGroupBox1);
    pgBar->setObjectName(QStringLiteral("pgBar"));
    pgBar->setValue(0);
    g->addWidget(pgBar, 2, 0, 1, 3);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    // Pointers to the member pointers are walked, so that each button is created, named and placed
    // in the same pass.
    for (auto [b, ad, yazi] : {std::tuple{&BtnOlustur, "BtnOlustur", "OLUŞTUR"}, {&BtnIptal, "BtnIptal", "İPTAL"},
                               {&BtnKapat, "BtnKapat", "KAPAT"}}) {
        *b = new QPushButton(QString::fromUtf8(yazi), cxGroupBox1);
        (*b)->setObjectName(QString::fromLatin1(ad));
        dugmeler->addWidget(*b);
    }
    BtnIptal->setEnabled(false);
    g->addLayout(dugmeler, 3, 0, 1, 3);
    connectGuarded(BtnOlustur, &QPushButton::clicked, this, [this] { BtnOlusturClick(); },
                   QStringLiteral("Kayıt Tamamlanamadı!"));
    connectGuarded(BtnIptal, &QPushButton::clicked, this, [this] { m_iptal = true; });
    connectGuarded(BtnKapat, &QPushButton::clicked, this, [this] { close(); });
}

void TFSeriBarkodOlustur::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] {
        SeriBarkodService s(*Dm);
        doldur(LstStokKod, s.stokKodlari(CinsKod, ModelKod), true);
        doldur(LstSeri, s.seriler(), true);
        tanimlilariDoldur();
    });
}

void TFSeriBarkodOlustur::tanimlilariDoldur()
{
    doldur(LstTanimli, SeriBarkodService(*Dm).tanimlilar(CinsKod, ModelKod), false);
}

bool TFSeriBarkodOlustur::StoktaVar(const QString& pStok, const QString& pSeri)
{
    return SeriBarkodService(*Dm).StoktaVar(pStok, pSeri);
}

void TFSeriBarkodOlustur::BtnOlusturClick()
{
    // The cancel button is enabled just for the length of a run and so doubles as the running
    // flag. It stops a second entry while processEvents handles events in the middle of a run.
    if (BtnIptal->isEnabled())
        return;   // a run is going on
    // Clears a cancel left over from an earlier run, which would otherwise stop this one at its
    // first row.
    m_iptal = false;
    pgBar->setValue(0);
    BtnIptal->setEnabled(true);
    BtnOlustur->setEnabled(false);
    BtnKapat->setEnabled(false);
    // Restores the buttons on every way out, early returns and exceptions included; otherwise the
    // test at the top would block further runs.
    const auto bitti = qScopeGuard([this] {
        BtnIptal->setEnabled(false);
        BtnOlustur->setEnabled(true);
        BtnKapat->setEnabled(true);
    });
    int yapilan = 0;
    bool iptal = false;
    const bool tamam = barkod::calistir([&] {
        // timers that write wait while this save is open
        LongWork calisiyor;
        try {
            yapilan = SeriBarkodService(*Dm).olustur(
                CinsKod, ModelKod, isaretliler(LstStokKod), isaretliler(LstSeri), [this](int n, int toplam) {
                    pgBar->setMaximum(toplam);
                    pgBar->setValue(n);
                    if (onSatirYazildi)
                        onSatirYazildi(n);
                    // A click on cancel is noticed when events are handled, at every 20th row: one
                    // made during row 23 sets m_iptal after row 40 is written, and the return
                    // below then stops the run.
                    if (n % 20 == 0)
                        QCoreApplication::processEvents();
                    return !m_iptal;
                });
        } catch (const Abort&) {
            iptal = true;
        }
    });
    if (!tamam)
        return;
    // Tested before the count, because a cancelled run also leaves yapilan at 0 and would be
    // reported as having found nothing new.
    if (iptal) {
        pgBar->setValue(0);
        Dialogs::showMessage(QStringLiteral("İşlem İptal Edildi, Seri Barkod Oluşturulmadı."));
        return;
    }
    // Also reached when nothing is ticked in one of the lists, as no pair can then be formed.
    if (yapilan == 0) {
        Dialogs::showMessage(QStringLiteral("Oluşturulacak Yeni Seri Barkod Bulunamadı!"));
        return;
    }
    Dialogs::showMessage(QStringLiteral("Seri Barkod Oluşturuldu!"));
    tanimlilariDoldur();
}

} // namespace talvo
