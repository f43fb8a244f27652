/*
 * Runs the building or dissolving of a count's difference slips from a dialog and opens the slips
 * that result. Each show asks FarkFisiService whether the count already has slips, and that
 * answer, kept in m_coz, decides what BtnTamamClick() does. A build reports back through a
 * callback that moves the progress bar and passes on a cancel request through m_iptal.
 * SayimHareketNo must be set before the dialog is shown, since every query starts from it.
 */
#include "stock/movements/FarkFisi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"
#include "shell/FormKapisi.h"
#include "shell/Screens.h"
#include "stock/movements/SayimFarki.h"
#include "stock/movements/StokBelgeTurleri.h"
#include "stock/movements/StokBelgesi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

TFrmFarkFisi::TFrmFarkFisi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmFarkFisi"));
    setWindowTitle(QStringLiteral("Fark Fisi"));
    auto* g = new QGridLayout(this);
    LbTarih = new QLabel(QStringLiteral("Tarih"), this);
    LbTarih->setObjectName(QStringLiteral("LbTarih"));
    DTarih = new QLineEdit(this);
    DTarih->setObjectName(QStringLiteral("DTarih"));
    DTarih->setReadOnly(true);
    DSaat = new QLineEdit(this);
    DSaat->setObjectName(QStringLiteral("DSaat"));
    DSaat->setReadOnly(true);
    g->addWidget(LbTarih, 0, 0);
    g->addWidget(DTarih, 0, 1);
    g->addWidget(DSaat, 0, 2);
    HassasiyetDerecesi = new QGroupBox(QStringLiteral("Hassasiyet Derecesi"), this);
    HassasiyetDerecesi->setObjectName(QStringLiteral("HassasiyetDerecesi"));
    auto* h = new QVBoxLayout(HassasiyetDerecesi);
    rbBarkodNo = new QRadioButton(QStringLiteral("Barkod No"), HassasiyetDerecesi);
    rbBarkodNo->setObjectName(QStringLiteral("rbBarkodNo"));
    rbPartiNo = new QRadioButton(QStringLiteral("Parti No"), HassasiyetDerecesi);
    rbPartiNo->setObjectName(QStringLiteral("rbPartiNo"));
    rbStokKodu = new QRadioButton(QStringLiteral("Stok Kodu"), HassasiyetDerecesi);
    rbStokKodu->setObjectName(QStringLiteral("rbStokKodu"));
    // Radio buttons with one parent exclude each other. None is checked here, so hassasiyet()
    // returns -1 until the user picks one.
    for (QRadioButton* r : {rbBarkodNo, rbPartiNo, rbStokKodu})
        h->addWidget(r);
    g->addWidget(HassasiyetDerecesi, 1, 0, 1, 3);
    chbSecenek = new QCheckBox(QStringLiteral("Sadece Listede Olanlar"), this);
    chbSecenek->setObjectName(QStringLiteral("chbSecenek"));
    g->addWidget(chbSecenek, 2, 0, 1, 3);
    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setValue(0);
    g->addWidget(pb, 3, 0, 1, 3);
    BtnTamam = adliButon(this, "BtnTamam", QStringLiteral("Fark Fişi Oluştur"));
    BtnIptal = adliButon(this, "BtnIptal", QStringLiteral("İptal"));
    // There is something to cancel only while a build runs; BtnTamamClick() enables the button for
    // that time.
    BtnIptal->setEnabled(false);
    cxButton1 = adliButon(this, "cxButton1", QStringLiteral("Sayım Eksiği Kaydı"));
    cxButton2 = adliButon(this, "cxButton2", QStringLiteral("Sayım Fazlası Kaydı"));
    cxButton4 = adliButon(this, "cxButton4", QStringLiteral("Çıkış"));
    g->addWidget(BtnTamam, 4, 0);
    g->addWidget(BtnIptal, 4, 1);
    g->addWidget(cxButton1, 5, 0);
    g->addWidget(cxButton2, 5, 1);
    g->addWidget(cxButton4, 5, 2);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    // Only raises the flag. The build's callback reads it at the next group, so the cancel takes
    // effect between two groups.
    connectGuarded(BtnIptal, &QPushButton::clicked, this, [this] { m_iptal = true; });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connectGuarded(cxButton4, &QPushButton::clicked, this, [this] { close(); });
}

void TFrmFarkFisi::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt does not support exceptions leaving an event handler, so the database read in FormShow()
    // runs inside guarded().
    guarded([this] { FormShow(); });
}

void TFrmFarkFisi::FormShow()
{
    // One existing slip, of either kind, is enough to switch to dissolving. The mode is read again
    // at each show and not in between.
    m_coz = !FarkFisiService(*Dm).farkFisleri(SayimHareketNo).isEmpty();
    BtnTamam->setText(m_coz ? QStringLiteral("Fark Fişi Çöz") : QStringLiteral("Fark Fişi Oluştur"));
}

// The numbers must stay equal to the values of FarkHassasiyet, because BtnTamamClick() casts the
// result straight to that enum.
int TFrmFarkFisi::hassasiyet() const
{
    if (rbBarkodNo->isChecked())
        return 0;
    if (rbPartiNo->isChecked())
        return 1;
    if (rbStokKodu->isChecked())
        return 2;
    return -1;
}

void TFrmFarkFisi::BtnTamamClick()
{
    const int h = hassasiyet();
    if (h < 0) {
        Dialogs::showMessage(QStringLiteral("Hassasiyet Derecesi Seçmelisiniz"));
        return;
    }
    FarkFisiService sv(*Dm);
    QString mesaj;
    try {
        if (m_coz) {
            sv.coz(SayimHareketNo);
            mesaj = QStringLiteral("işlem tamamlandı");
        } else {
            // Clears a cancel left from an earlier run, which would otherwise stop this build at
            // its first group.
            m_iptal = false;
            BtnIptal->setEnabled(true);
            // The callback processes events during the build, so a second click could start
            // another build inside this one if the button stayed enabled.
            BtnTamam->setEnabled(false);
            // Puts the buttons back however the build ends. On an exception this happens before
            // the catch blocks show their messages, so the user can try again.
            const auto geri = qScopeGuard([this] {
                BtnIptal->setEnabled(false);
                BtnTamam->setEnabled(true);
            });
            const FarkSonucu s = sv.olustur(SayimHareketNo, static_cast<FarkHassasiyet>(h), chbSecenek->isChecked(),
                                            [this](int i, int n) {
                                                pb->setMaximum(n);
                                                pb->setValue(i);
                                                // The build runs in the GUI thread; without this
                                                // call the bar would not repaint and a click on
                                                // BtnIptal would not arrive. Returning false makes
                                                // olustur() throw Abort, which is caught below.
                                                QCoreApplication::processEvents();
                                                return !m_iptal;
                                            });
            mesaj = QStringLiteral("İşlem Tamamlandı. Toplam Giren : ") + fmt::floatToStr(s.giren) +
                    QStringLiteral(" Toplam Çıkan:") + fmt::floatToStr(s.cikan);
        }
    } catch (const StokRed& r) {
        Dialogs::showMessage(r.message());
        return;
    } catch (const Abort&) {
        pb->setValue(0);
        Dialogs::showMessage(QStringLiteral("İşlem iptal edildi; hiçbir kayıt yazılmadı."));
        return;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Kayıt Tamamlanamadı!"), e);
        return;
    }
    Dialogs::showMessage(mesaj);
    // m_coz still holds the mode from before this run, so the button is locked before the dialog
    // closes.
    BtnTamam->setEnabled(false);
    close();
}

// Opens the count's slip of kind gc in the form class sinif. Without such a slip, or when
// kapiAcilir() refuses the form number, it returns without a message.
void TFrmFarkFisi::kaydiAc(const char* sinif, const char* gc)
{
    const std::optional<qint64> no = FarkFisiService(*Dm).farkFisi(SayimHareketNo, QLatin1String(gc));
    if (!no)
        return;
    const StokBelgeTuru* tur = stokBelgeTuruSinif(QLatin1String(sinif));
    if (!tur || !kapiAcilir(tur->formNo))
        return;
    QWidget* w = Screens::create(QLatin1String(sinif), this);
    // A class that cannot be created, or is not a TFrmSayimFarki, gives null here; deleting a null
    // w is harmless.
    auto* f = dynamic_cast<TFrmSayimFarki*>(w);
    if (!f) {
        delete w;
        Dialogs::showMessage(Screens::notAvailableText(QLatin1String(sinif)));
        return;
    }
    // The form is a child of this dialog and would otherwise live as long as it does, one more for
    // each click. exec() blocks, so the deletion waits until the form is closed.
    const auto sil = qScopeGuard([f] { delete f; });
    f->show();
    f->ac(*no);
    f->exec();
}

void TFrmFarkFisi::cxButton1Click()
{
    kaydiAc("TFrmSayimEksigi", "C");
}

void TFrmFarkFisi::cxButton2Click()
{
    kaydiAc("TFrmSayimFazlasi", "G");
}

} // namespace talvo
