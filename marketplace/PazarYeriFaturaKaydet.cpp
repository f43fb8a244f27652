// "FATURA KAYDET" of the marketplace import screen: what the screen says about the documents,
// the store and the day's rates asked before anything is written, the walk under a progress
// window with its cancel button, and one closing message.
#include "core/Dm.h"
#include "marketplace/PazarYeriAktarimService.h"
#include "marketplace/PazarYeriEntegre.h"
#include "marketplace/PazarYeriFaturaKaydet.h"
#include "marketplace/PazarYeriFaturaService.h"
#include "platform/Dialogs.h"
#include "shell/IslemIlerleme.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace talvo {

namespace {

// "Fatura" and "E-Fatura" share the last number, as would an unknown tip.
int yazanForm(const QString& tip)
{
    using A = PazarYeriAktarimService;
    return tip == A::kTrendyol ? 168100 : tip == A::kTicimax ? 168200 : 168300;
}

} // namespace

// Only reads the widgets, so it can run before any question is asked. The rates and the store keep
// PyAyar's defaults; pazarYeriFaturaKaydet fills them afterwards.
PyAyar pazarYeriAyari(TFPazarYeriEntegre& f)
{
    PyAyar a;
    a.tip = f.Tip;
    a.satisHesap = f.EdtSatisHesap->text().trimmed();
    a.pb = f.cbPb->currentText().trimmed();
    // toInt gives 0 for text that is not a plain whole number: "20" gives 20, "%20" gives 0.
    a.kdv = f.cbKdv->currentText().trimmed().toInt();
    a.vergiNo = f.EdtVergiNo->text().trimmed();
    a.vergiDairesi = f.EdtVergiDairesi->text().trimmed();
    a.ihracat = f.chbIhracat->isChecked();
    a.istisnaKod = f.IstisnaKod;
    a.istisnaUnvan = f.IstisnaUnvan;
    a.internetSatis = f.ChbInternetSatis->isChecked();
    a.tasiyiciUnvan = f.EdtTasiyiciUnvan->text().trimmed();
    a.tasiyiciVkn = f.EdtTasiyiciVKN->text().trimmed();
    a.irsKendiArac = f.chbIrsKendiArac->isChecked();
    a.irsAd = f.EdtIrsAd->text().trimmed();
    a.irsSoyad = f.EdtIrsSoyad->text().trimmed();
    a.irsTc = f.EdtIrsTc->text().trimmed();
    a.irsPlaka = f.EdtIrsPlaka->text().trimmed();
    a.satisKaydi = f.chbSatisKaydi->isChecked();
    a.depo = f.EdtDepo->text().trimmed();
    a.varsayilanMusteri = userPrefs().varsayilanmusteri;
    a.yazanForm = yazanForm(f.Tip);
    return a;
}

void pazarYeriFaturaKaydet(TFPazarYeriEntegre& f)
{
    if (f.mt_Kritik.rowCount() == 0)
        return;
    PyAyar a = pazarYeriAyari(f);
    // every question before the walk: the day's rates (declining ends it) and the store
    const QDate bugun = TDm::GetSqlDate();
    // All three rates are asked whatever currency the rows are in, since each invoice header and
    // ledger row takes its rates from here.
    a.usd = Dm->KurBul(bugun, QStringLiteral("USD"));
    a.eur = Dm->KurBul(bugun, QStringLiteral("EUR"));
    a.gbp = Dm->KurBul(bugun, QStringLiteral("GBP"));
    // The same condition under which FaturaKaydet also writes the sales record, so depot and store
    // are required only when that record will be made.
    if (a.satisKaydi && (a.tip == PazarYeriAktarimService::kTrendyol || a.tip == PazarYeriAktarimService::kTicimax)) {
        if (a.depo.isEmpty()) {
            Dialogs::showMessage(QStringLiteral("DepoKod Seçiniz!"));
            f.EdtDepo->setFocus();
            return;
        }
        a.magaza = Dm->Magaza(Dm->glbKullaniciAdi).trimmed();
        // Without a store the action ends here, before anything has been written.
        if (a.magaza.isEmpty())
            return;
    }
    PazarYeriFaturaService sv(*Dm);
    const QList<PyBelge> belgeler = PazarYeriFaturaService::belgeler(f.mt_Kritik, a);
    PazarYeriFaturaService::Ozet o;
    {
        IslemIlerleme ilerleme(QStringLiteral("Faturalar kaydediliyor..."), &f);
        o = sv.yaz(belgeler, a, [&](int i, int n) { return ilerleme(i, n); });
        // Closed before the closing message, so that the progress window does not stand beside it.
        ilerleme.kapat();
    }
    Dialogs::showMessage(PazarYeriFaturaService::kapanisMesaji(o));
    // The screen closes only after a walk that reached its end. After an error or a cancel the
    // rows stay for another run, in which documents already written are found and skipped.
    if (o.duran.isEmpty() && !o.iptal)
        f.close();
}

// Same walk as the invoices, but the rates in the settings stay unset because IrsaliyeKaydet reads
// the day's rates itself. The screen stays open whatever the outcome.
void pazarYeriIrsaliyeKaydet(TFPazarYeriEntegre& f)
{
    if (f.mt_Kritik.rowCount() == 0)
        return;
    // waybills post nothing and ask nothing
    const PyAyar a = pazarYeriAyari(f);
    PazarYeriFaturaService sv(*Dm);
    const QList<PyBelge> belgeler = PazarYeriFaturaService::belgeler(f.mt_Kritik, a);
    PazarYeriFaturaService::Ozet o;
    {
        IslemIlerleme ilerleme(QStringLiteral("İrsaliyeler kaydediliyor..."), &f);
        o = sv.irsaliyeYaz(belgeler, a, [&](int i, int n) { return ilerleme(i, n); });
        ilerleme.kapat();
    }
    Dialogs::showMessage(PazarYeriFaturaService::kapanisMesaji(o));
}

void registerPazarYeriFaturaKaydet()
{
    // The actions are called by name with the screen passed as a QObject pointer under "form". A
    // missing or different object makes the cast null, and the action does nothing.
    Screens::addAction(QStringLiteral("PazarYeriIrsaliyeKaydet"), [](const QVariantMap& args) {
        if (auto* f = qobject_cast<TFPazarYeriEntegre*>(args.value(QStringLiteral("form")).value<QObject*>()))
            pazarYeriIrsaliyeKaydet(*f);
    });
    Screens::addAction(QStringLiteral("PazarYeriFaturaKaydet"), [](const QVariantMap& args) {
        if (auto* f = qobject_cast<TFPazarYeriEntegre*>(args.value(QStringLiteral("form")).value<QObject*>()))
            pazarYeriFaturaKaydet(*f);
    });
}

} // namespace talvo
