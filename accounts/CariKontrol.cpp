/*
 * Builds the window shared by the two ledger checks and runs the ticked ones through
 * CariKontrolService. BtnTamamClick resets the window and calls calistir, where each derived form
 * hands etiket and ilerle to the service as callbacks and puts the returned lines into memo. The
 * run blocks the event loop, so a cancel click is received only when those callbacks process
 * events; it sets m_iptal, and ilerle passes that on as false.
 */
#include "accounts/CariKontrol.h"

#include "accounts/CariKontrolService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFCariKontrolBase::TFCariKontrolBase(QWidget* parent, bool silmeTarafi) : TFBaseForm(parent)
{
    resize(520, 460);
    auto* layout = new QVBoxLayout(cxGroupBox1);
    clb_HavuzFis = new QListWidget(cxGroupBox1);
    clb_HavuzFis->setObjectName(QStringLiteral("clb_HavuzFis"));
    // The rows follow the order of turler(), and secili returns row numbers that the service uses
    // as positions in that list. Sorting the rows or adding others in between would run the wrong
    // checks.
    for (const CariKontrolTuru& t : CariKontrolService::turler()) {
        auto* item = new QListWidgetItem(silmeTarafi ? t.silinenMetni : t.silinmeyenMetni, clb_HavuzFis);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(clb_HavuzFis);
    lb_kontrolno = new QLabel(cxGroupBox1);
    lb_kontrolno->setObjectName(QStringLiteral("lb_kontrolno"));
    layout->addWidget(lb_kontrolno);
    pb = new QProgressBar(cxGroupBox1);
    pb->setObjectName(QStringLiteral("pb"));
    layout->addWidget(pb);
    memo = new QPlainTextEdit(cxGroupBox1);
    memo->setObjectName(silmeTarafi ? QStringLiteral("memo1") : QStringLiteral("mmo1"));
    memo->setReadOnly(true);
    layout->addWidget(memo, 1);
    auto* buttons = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("TAMAM"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnIptal = new QPushButton(QStringLiteral("İPTAL"), cxGroupBox1);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    BtnIptal->setEnabled(false);
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    buttons->addWidget(BtnTamam);
    buttons->addWidget(BtnIptal);
    buttons->addStretch();
    buttons->addWidget(BtnCikis);
    layout->addLayout(buttons);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    // Only sets the flag; the run itself ends when ilerle next returns false.
    connectGuarded(BtnIptal, &QPushButton::clicked, this, [this] { m_iptal = true; });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
}

QList<int> TFCariKontrolBase::secili() const
{
    QList<int> l;
    for (int i = 0; i < clb_HavuzFis->count(); ++i)
        if (clb_HavuzFis->item(i)->checkState() == Qt::Checked)
            l << i;
    return l;
}

bool TFCariKontrolBase::ilerle(int konum, int toplam)
{
    if (pb->maximum() != toplam)
        pb->setMaximum(toplam);
    pb->setValue(konum);
    // events every few rows: the cancel button stays alive without slowing the scan
    if (konum % 50 == 0 || konum == toplam)
        QCoreApplication::processEvents();
    return !m_iptal;
}

void TFCariKontrolBase::etiket(const QString& t)
{
    lb_kontrolno->setText(t);
    pb->setValue(0);
    // Shows the new label before the scan query blocks the window. A cancel received here is acted
    // on by the next ilerle.
    QCoreApplication::processEvents();
}

void TFCariKontrolBase::BtnTamamClick()
{
    memo->clear();
    lb_kontrolno->clear();
    repaint();
    // Must be cleared before the run, or a cancel of the previous run would end this one at its
    // first step.
    m_iptal = false;
    // Events are processed during the run, so an enabled button could start a second run inside
    // the first.
    BtnTamam->setEnabled(false);
    BtnIptal->setEnabled(true);
    // Restores the buttons from its destructor, so they also come back when calistir leaves by an
    // exception, as it does on a cancel.
    struct Geri {
        TFCariKontrolBase* f;
        ~Geri()
        {
            f->BtnTamam->setEnabled(true);
            f->BtnIptal->setEnabled(false);
        }
    } geri{this};
    // The ticks are read once here; changing them during the run has no effect on it.
    calistir(secili());
}

TFCariToFis::TFCariToFis(QWidget* parent) : TFCariKontrolBase(parent, true)
{
    setObjectName(QStringLiteral("FCariToFis"));
    setWindowTitle(QStringLiteral("Caride Olup Fişte Olmayanlar"));
}

void TFCariToFis::calistir(const QList<int>& secili)
{
    CariKontrolService::Ilerleme i{[this](const QString& t) { etiket(t); },
                                   [this](int k, int n) { return ilerle(k, n); }};
    // A cancel is passed on to the caller without a failure message, while an Error is reported
    // here and goes no further.
    try {
        // The lines come back after the write transaction has ended, so what memo shows has
        // already been marked.
        const QStringList satirlar = CariKontrolService(*Dm).cariToFis(secili, i);
        memo->setPlainText(satirlar.join(QLatin1Char('\n')));
    } catch (const Abort&) {
        // cancelled: the run was rolled back, nothing marked
        memo->clear();
        throw;
    } catch (const Error& e) {
        memo->clear();
        Dialogs::showMessage(failureText(QStringLiteral("İşlem başarısız."), e));
    }
}

TFFisToCari::TFFisToCari(QWidget* parent) : TFCariKontrolBase(parent, false)
{
    setObjectName(QStringLiteral("FFisToCari"));
    setWindowTitle(QStringLiteral("Caride Olmayıp Fişte Olanlar"));
}

void TFFisToCari::calistir(const QList<int>& secili)
{
    CariKontrolService::Ilerleme i{[this](const QString& t) { etiket(t); },
                                   [this](int k, int n) { return ilerle(k, n); }};
    // An exception leaves before memo is filled and before the closing message. This check only
    // reads, so there is nothing to undo. Without findings the message still appears, over an
    // empty memo.
    const QStringList satirlar = CariKontrolService(*Dm).fisToCari(secili, i);
    memo->setPlainText(satirlar.join(QLatin1Char('\n')));
    Dialogs::showMessage(QStringLiteral("Kontrol Tamamlandı!"));
}

} // namespace talvo
