/*
 * Adds the production side to the stock document form: fetching lines through the station dialog,
 * keeping the subcontractor code with its account, and opening the invoice screens. The hooks
 * object is a member handed to the base through kanca(), and it reads its table names from the
 * document type given to the constructor. FasonKod and FasonCari are shared by most steps: the
 * dialog or a loaded record fills them, add mode clears them, and fasonYaz refreshes them for the
 * save. Link_FaturaSistemNo decides both the picture on BtnCari and which invoice screen opens.
 */
#include "stock/movements/UretimGirisi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLabel>
#include <QBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

TFrmUretimGirisi::TFrmUretimGirisi(const StokBelgeTuru& tur, UretimGirisKancasi kanca, QWidget* parent)
    : TFrmStokBelgesi(tur, parent), m_kanca(std::move(kanca))
{
    // Only the address is kept, so tur has to outlive the form; the hooks dereference it for each
    // table name.
    m_kanca.tur = &tur;
    // no waybill on these receipts
    EdtIrsaliyeNo->hide();
    // The label is found by its caption, so a changed caption in the base form would leave it
    // visible.
    for (QLabel* l : cxGroupBox2->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("İrs.No"))
            l->hide();
    BtnFatura = new QToolButton(cxGroupBox2);
    BtnFatura->setObjectName(QStringLiteral("BtnFatura"));
    BtnFatura->setText(QStringLiteral("Fatura"));
    BtnCari = new QToolButton(cxGroupBox2);
    BtnCari->setObjectName(QStringLiteral("BtnCari"));
    BtnCari->setText(QStringLiteral("Cari"));
    // Inserting before the last item keeps that item at the end; the second insert lands after the
    // first, giving Fatura, Cari, then the old last item.
    satirDugmeleri->insertWidget(satirDugmeleri->count() - 1, BtnFatura);
    satirDugmeleri->insertWidget(satirDugmeleri->count() - 1, BtnCari);
    // the line's source and the orders behind it
    dbgTV->addColumn(QStringLiteral("dbgTVOKaynakHareketNo"), QStringLiteral("OKaynakHareketNo"), QStringLiteral("OKaynak"), 130)
        ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVSiparisNo"), QStringLiteral("SiparisNo"), QStringLiteral("Sip.No"), 60);
    dbgTV->addColumn(QStringLiteral("dbgTVPoNo"), QStringLiteral("PoNo"), QStringLiteral("PoNo"), 80);
    connectGuarded(BtnFatura, &QToolButton::clicked, this, [this] { BtnFaturaClick(); });
    cariResmi();
}

// The loop does not stop at the first row, so with several cards for one code the last one read
// wins.
QString TFrmUretimGirisi::fasonCarisi(TDm& dm, const QString& paketciKod)
{
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral("Select carino From sss_kr_paketci Where paketcikod = :kod"));
    q.bind(QStringLiteral("kod"), paketciKod).exec();
    QString cari;
    while (q.next())
        cari = q.value(0).toString().trimmed();
    return cari;
}

// The tag, presets and title are set before exec, because exec blocks until the dialog closes and
// the widget is deleted right after. True means the screen could be created, not that the user
// finished anything in it.
bool TFrmUretimGirisi::ekranAc(const QString& sinif, const QVariantMap& ayarlar, const QString& baslik, int tag)
{
    QWidget* w = Screens::create(sinif, nullptr);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(baslik));
        return false;
    }
    Screens::setInstance(sinif, w);
    setFormTag(w, tag);
    for (auto it = ayarlar.cbegin(); it != ayarlar.cend(); ++it)
        w->setProperty(it.key().toLatin1().constData(), it.value());
    w->setWindowTitle(baslik);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    delete w;
    return true;
}

void TFrmUretimGirisi::alanYaz(const QString& alan, const QVariant& deger)
{
    // The subcontractor belongs to the receipt and not to a line, so it is caught here and not
    // passed to the base. Each call overwrites the last, so the final row's code stays.
    if (alan.compare(QLatin1String("FasonKod"), Qt::CaseInsensitive) == 0) {
        FasonKod = deger.toString().trimmed();
        return;
    }
    TFrmStokBelgesi::alanYaz(alan, deger);
}

// Clears what the previous receipt left behind, so its subcontractor cannot slip into the new one.
void TFrmUretimGirisi::BtnEkleClick()
{
    TFrmStokBelgesi::BtnEkleClick();
    FasonKod.clear();
    FasonCari.clear();
    cariResmi();
}

void TFrmUretimGirisi::yuklendi(const StokBelgesi& b)
{
    // The account comes from the extra header when that holds carino, even an empty one; otherwise
    // the document's own account is used.
    FasonKod = b.ekBaslik.value(QStringLiteral("paketcikod")).toString().trimmed();
    FasonCari = b.ekBaslik.contains(QStringLiteral("carino")) ? b.ekBaslik.value(QStringLiteral("carino")).toString().trimmed()
                                                               : b.hesapNo;
    cariResmi();
}

void TFrmUretimGirisi::cariResmi()
{
    // shows whether the receipt is invoiced
    const bool faturali = Link_FaturaSistemNo > 0;
    // With no Dm there is no picture folder, so the icon path is empty and only the property and
    // tooltip show the state.
    BtnCari->setProperty("faturali", faturali);
    BtnCari->setToolTip(faturali ? QStringLiteral("Faturalandı") : QStringLiteral("Faturalanmadı"));
    BtnCari->setIcon(QIcon(Dm ? Dm->ExeYolu + (faturali ? QStringLiteral("Picture/ok.bmp") : QStringLiteral("Picture/close.bmp"))
                              : QString()));
}

// With an empty code the account already held is kept, while the code is still written to the
// header as empty. Call it before FasonCari is used for the save.
void TFrmUretimGirisi::fasonYaz(StokBelgesi& b)
{
    if (!FasonKod.isEmpty())
        FasonCari = fasonCarisi(*Dm, FasonKod);
    b.ekBaslik.insert(QStringLiteral("paketcikod"), FasonKod);
}

void TFrmUretimGirisi::UretimdenSatirAl()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Cleared first so that a non-empty FasonKod after the dialog can only come from this round.
    // Closing the dialog without adding rows therefore leaves both empty.
    FasonKod.clear();
    FasonCari.clear();
    const QString sinif = QStringLiteral("TFIstasyonSecimSui");
    QWidget* w = Screens::create(sinif, this);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("İstasyon Seçim")));
        return;
    }
    const QString kod = QString::fromLatin1(tur().gHT);
    w->setProperty("gCins", QString());
    w->setProperty("gIstasyonNo", kod);
    w->setProperty("Tip", kod);
    w->setProperty("depokod", EdtDepoNo->text().trimmed());
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    delete w;
    if (!FasonKod.isEmpty()) {
        FasonCari = fasonCarisi(*Dm, FasonKod);
        // An empty column name means this document type has no account column, so the field is
        // left alone.
        if (*tur().hesapKolonu)
            EdtCariNo->setText(FasonCari);
    }
}

void TFrmUretimGirisi::BtnFaturaClick()
{
    FaturaKayitliMi();
    if (glbDurum != Gozat)
        return;
    // An invoiced receipt opens its invoice by number under right 161900; one not yet invoiced
    // opens a new invoice with the subcontractor's account under right 162900.
    const bool faturali = Link_FaturaSistemNo != 0;
    const int sag = faturali ? 161900 : 162900;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, sag)) {
        Dialogs::showMessage(QStringLiteral("Fatura Üretim Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    const QString sinif = faturali ? QStringLiteral("TFrmSerbestFatura") : QStringLiteral("TFrmSSSFatura");
    // If the screen already has an instance, no second one is made and its presets are not
    // touched; the receipt is simply read again.
    if (!Screens::instance(sinif)) {
        menuSession().glbFaturaHareketTip = QStringLiteral("USN");
        QVariantMap ayar{{QStringLiteral("Fatura_Tip"), QStringLiteral("Uretim")},
                         {QStringLiteral("TipHesapNo"), QStringLiteral("AlisHesapNo")}};
        if (faturali) {
            ayar.insert(QStringLiteral("Tip"), QStringLiteral("USN"));
            ayar.insert(QStringLiteral("DefaultSistemNo"), QString::number(Link_FaturaSistemNo));
        } else {
            ayar.insert(QStringLiteral("DefaultCariNo"), FasonCari);
            ayar.insert(QStringLiteral("irs"), 0);
        }
        if (!ekranAc(sinif, ayar, faturali ? QStringLiteral("SERBEST FATURA (URETIM)") : QStringLiteral("STOK FATURA (URETIM)"),
                     sag))
            return;
    }
    // shown again: the invoice state and its picture
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    sessizEkle(AutoEdit);
    KayitOku(no);
}

// A refusal over a moved order line first shows its own message, then the general error like any
// other failure. The lines are put back in SiraNo order in both cases.
void TFrmUretimGirisi::silmeBasarisiz(const Error& e)
{
    if (dynamic_cast<const SiparisHareketRed*>(&e))
        Dialogs::showMessage(e.message());
    mt->sort(QStringLiteral("SiraNo"));
    Dialogs::showError(QStringLiteral("Kayıt Silme Tamamlanamadı!"), e);
}

} // namespace talvo
