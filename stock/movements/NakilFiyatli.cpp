/*
 * Runs the entry screen for a warehouse transfer that carries a price per line and is billed to an
 * account. The base form drives loading, editing and saving, while the overrides here add the
 * return flag, the day's rates and the invoice link, and refuse a change or deletion from browse
 * mode once an invoice is recorded. Prices come from typing, a price list, earlier transfers or a
 * copied transfer, and all of them end up in mt. A change handler there keeps Tutar equal to
 * Miktar times BirimFiyat, except while AutoEdit is raised, so code that writes prices under
 * AutoEdit must write Tutar as well.
 */
#include "stock/movements/NakilFiyatli.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/FiyatListesiSecim.h"
#include "products/NitelikOrtak.h"
#include "products/TFG.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeView>

namespace talvo {

namespace {

// The same key names the extra header column and the entry in ekBaslik, so kayitHazirla and
// yuklendi must both go through this constant for the flag to survive a save and a reload.
const QString kIade = QStringLiteral("iade");
const QString kFaturaYetkisiz = QStringLiteral("Fatura Nakil Ekranına Yetkiniz Bulunmamaktadır.");
const QString kDegistirilemez = QStringLiteral("Faturalanmış Hareketler Değiştirilemez!");

// The button belongs to parent through Qt's object tree, so nothing here deletes it. The object
// name goes through fromLatin1 and must stay within Latin-1, while the caption may hold any
// Turkish letter.
QToolButton* dugme(QWidget* parent, const char* ad, const QString& metin)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(metin);
    return b;
}

} // namespace

QStringList NakilFiyatliKancasi::ekBaslikKolonlari() const
{
    // Appends to the base list instead of replacing it, so the header columns the base hook asks
    // for are kept.
    return NakilKancasi::ekBaslikKolonlari() << kIade;
}

// Finds the line by movement number and line number, so the row must already be in the table under
// this sirano; otherwise the update matches nothing and the line keeps no currency. The table name
// is put in as text because SQL cannot bind it as a parameter.
void NakilFiyatliKancasi::satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s)
{
    // the document currency is repeated on every line
    dm.DbWrite.exec(QStringLiteral("Update %1 Set parabirimi=:pb Where hareketno=:hareketno and sirano=:sirano")
                        .arg(QLatin1String(m_fTur.detTablo)),
                    {{QStringLiteral("pb"), b.paraBirimi},
                     {QStringLiteral("hareketno"), b.hareketNo},
                     {QStringLiteral("sirano"), s.siraNo}});
}

// The lookup result is dereferenced directly, so a document type has to be registered under this
// class name before the first call. The constructor below calls this for both the base form and
// the hook.
const StokBelgeTuru& nakilFiyatliTuru()
{
    return *stokBelgeTuruSinif(QStringLiteral("TFNakilFiyatli"));
}

// Returns a reference to a function-local static, so assigning through it changes how these
// dialogs are run for the whole process until it is assigned again. A replacement must return only
// when the dialog is finished with, because the callers read results straight after the call.
std::function<void(QDialog&)>& TFNakilFiyatli::modalGoster()
{
    static std::function<void(QDialog&)> f = [](QDialog& d) { d.exec(); };
    return f;
}

TFNakilFiyatli::TFNakilFiyatli(QWidget* parent) : TFrmNakil(nakilFiyatliTuru(), parent), m_fKanca(nakilFiyatliTuru())
{
    // The base constructor has already built the edit fields, the grid and mt, so the extra
    // controls can join the panel that holds EdtgeldigiDepo.
    QWidget* ust = EdtgeldigiDepo->parentWidget();
    chbIade = new QCheckBox(QStringLiteral("İade"), ust);
    chbIade->setObjectName(QStringLiteral("chbIade"));
    BtnFatura = dugme(ust, "BtnFatura", QStringLiteral("Fatura"));
    BtnFiyatListesi = dugme(ust, "BtnFiyatListesi", QStringLiteral("Fiyat Listesi"));
    BtnTFG = dugme(ust, "BtnTFG", QStringLiteral("TFG"));
    BtnKopyala = dugme(ust, "BtnKopyala", QStringLiteral("Kopya"));
    BtnCari = dugme(ust, "BtnCari", QStringLiteral("Cari"));
    // The controls are children of ust in any case; without a grid layout they would exist but get
    // no cell.
    if (auto* g = qobject_cast<QGridLayout*>(ust->layout())) {
        g->addWidget(chbIade, 3, 7);
        g->addWidget(BtnFatura, 0, 8);
        g->addWidget(BtnFiyatListesi, 1, 8);
        g->addWidget(BtnCari, 2, 8);
        g->addWidget(BtnTFG, 0, 9);
        g->addWidget(BtnKopyala, 1, 9);
    }
    GridColumn* bf = dbgTV->addColumn(QStringLiteral("dbgTVBirimFiyat"), QStringLiteral("BirimFiyat"), QStringLiteral("Bf"), 80);
    bf->setDisplayFormat(QStringLiteral("###,##0.00"));
    GridColumn* tutar = dbgTV->addColumn(QStringLiteral("dbgTVTutar"), QStringLiteral("Tutar"), QStringLiteral("Tutar"), 90);
    tutar->setDisplayFormat(QStringLiteral("###,##0.00"));
    // The amount is derived from quantity and price, so typing into it is blocked; a typed value
    // would be lost at the next change of either.
    tutar->setReadOnly(true);
    tutar->setFooterSum(true);
    mt->setDisplayFormat(QStringLiteral("BirimFiyat"), QStringLiteral("###,##0.00"));
    mt->setDisplayFormat(QStringLiteral("Tutar"), QStringLiteral("###,##0.00"));
    // The indexes are looked up once and captured by value, so the handler depends on the field
    // order of mt staying as it is from here on.
    const int miktar = mt->fieldIndex(QStringLiteral("Miktar"));
    const int fiyat = mt->fieldIndex(QStringLiteral("BirimFiyat"));
    connectGuarded(mt, &MemTable::valueChanged, this, [this, miktar, fiyat](int row, int field) {
        // Only quantity and price pass this test. Tutar matches neither index, so the write below
        // cannot set off another calculation. A quantity of 3 at a price of 12.5 gives 37.5.
        if (AutoEdit || (field != miktar && field != fiyat))
            return;
        mt->setValue(row, QStringLiteral("Tutar"), mt->value(row, miktar).toDouble() * mt->value(row, fiyat).toDouble());
    });
    connectGuarded(BtnFatura, &QToolButton::clicked, this, [this] { BtnFaturaClick(); });
    connectGuarded(BtnFiyatListesi, &QToolButton::clicked, this, [this] { BtnFiyatListesiClick(); });
    connectGuarded(BtnTFG, &QToolButton::clicked, this, [this] { BtnTFGClick(); });
    connectGuarded(BtnKopyala, &QToolButton::clicked, this, [this] { BtnKopyalaClick(); });
    EskiFiyatlar1 = new QAction(QStringLiteral("Eski Fiyatlar"), this);
    EskiFiyatlar1->setObjectName(QStringLiteral("EskiFiyatlar1"));
    dbgTV->view()->addAction(EskiFiyatlar1);
    // With this policy Qt builds the context menu from the view's own actions, so adding the
    // action above is enough to make it appear.
    dbgTV->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    connectGuarded(EskiFiyatlar1, &QAction::triggered, this, [this] { EskiFiyatlar1Click(); });
    EdtCariNo->installEventFilter(this);
    resimGoster();
}

bool TFNakilFiyatli::eventFilter(QObject* watched, QEvent* event)
{
    // a double click on the account in browse mode opens the account hub
    if (watched == EdtCariNo && event->type() == QEvent::MouseButtonDblClick && TFBaseHareket::glbDurum == Gozat) {
        guarded([this] {
            const QString cari = EdtCariNo->text().trimmed();
            if (cari.isEmpty())
                return;
            // the opener asks for right 184100 and says so without it
            if (!Screens::runAction(QStringLiteral("OzelCariEkraniAc"),
                                    {{QStringLiteral("CariNo"), cari}, {QStringLiteral("Tag"), 184100},
                                     {QStringLiteral("oc"), true}}))
                Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Özel Cari Ekranı")));
        });
        // Reported as handled even when the account is empty, so the line edit does not also
        // select a word on the double click.
        return true;
    }
    return TFrmNakil::eventFilter(watched, event);
}

// Works from the link held in memory and does not ask the database, so code that changes
// Link_FaturaSistemNo has to call this afterwards or the icon goes stale.
void TFNakilFiyatli::resimGoster()
{
    const bool faturali = Link_FaturaSistemNo >= 1;
    // The constructor calls this too, and Dm may still be null then; the path is relative in that
    // case.
    const QString yol = (Dm ? Dm->ExeYolu : QString()) +
                        (faturali ? QStringLiteral("Picture/ok.bmp") : QStringLiteral("Picture/close.bmp"));
    BtnCari->setIcon(QIcon(yol));
    // Mirrors the state as a readable property, since two icons cannot easily be compared.
    BtnCari->setProperty("faturali", faturali);
}

void TFNakilFiyatli::BtnEkleClick()
{
    // The base goes first so that the resets below have the last word. Without them the new
    // document would show the return flag and invoice mark of the record viewed before.
    TFrmNakil::BtnEkleClick();
    chbIade->setChecked(false);
    Link_FaturaSistemNo = 0;
    resimGoster();
}

void TFNakilFiyatli::BtnDegistirClick()
{
    // Checked only when leaving browse mode; in any other state the click goes straight to the
    // base.
    if (TFBaseHareket::glbDurum == Gozat && FaturaKayitliMi() > 0) {
        // The approval message appears only if the document is approved and approval is switched
        // on. Otherwise the invoice is given as the reason, and the change is refused either way.
        Dialogs::showMessage(NakilOnay == 1 && NakilKancasi::onayAcik(*Dm) ? NakilKancasi::kOnayliMesaj
                                                                            : kDegistirilemez);
        return;
    }
    TFrmNakil::BtnDegistirClick();
}

void TFNakilFiyatli::BtnSilClick()
{
    // The same lock as for a change, but with the invoice message alone.
    if (TFBaseHareket::glbDurum == Gozat && FaturaKayitliMi() > 0) {
        Dialogs::showMessage(kDegistirilemez);
        return;
    }
    TFrmNakil::BtnSilClick();
}

bool TFNakilFiyatli::EdtGittigiDepoExit()
{
    if (!TFrmNakil::EdtGittigiDepoExit())
        return false;
    // Outside add and change mode, or while code is filling the form, the stored account must not
    // be overwritten. With no target warehouse there is nothing to derive it from.
    if (AutoEdit || (TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Degistir) || EdtGittigiDepo->text().trimmed().isEmpty())
        return true;
    // the transfer is billed to the target warehouse's account by default
    const QString cari = Dm->DbBaglanti
                             .scalar(QStringLiteral("Select carino From sss_kr_depo Where depokod=:depokod"),
                                     {{QStringLiteral("depokod"), EdtGittigiDepo->text().trimmed()}})
                             .toString()
                             .trimmed();
    EdtCariNo->setText(cari);
    // A warehouse without an account also clears the title, so no name of an earlier account stays
    // beside an empty code. Otherwise the account's own exit step runs, as if the user had left
    // that field.
    if (cari.isEmpty())
        EdtcariUnvan->clear();
    else
        EdtCariNoExit();
    return true;
}

bool TFNakilFiyatli::kayitHazirla(StokBelgesi& b)
{
    if (chb_ParaBirimi->currentText().trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("ParaBirimi Boş Olamaz!"));
        chb_ParaBirimi->setFocus();
        return false;
    }
    // The base has to run before the rest, because the code below reads b.paraBirimi, which is not
    // set here.
    if (!TFrmNakil::kayitHazirla(b))
        return false;
    b.ekBaslik.insert(kIade, chbIade->isChecked() ? 1 : 0);
    // a currency without today's rate gets the missing-rate question now, never a rate of 0;
    // every save writes the day's rates
    const QDate bugun = TDm::GetSqlDate();
    if (b.paraBirimi != QLatin1String("TL"))
        Dm->KurBul(bugun, b.paraBirimi);
    // The slots are fixed: kur1 is USD, kur2 EUR and kur3 GBP. All three use the one date fetched
    // above, so a save around midnight cannot mix two days.
    b.kur1 = gunKuru(*Dm, bugun, QStringLiteral("USD"));
    b.kur2 = gunKuru(*Dm, bugun, QStringLiteral("EUR"));
    b.kur3 = gunKuru(*Dm, bugun, QStringLiteral("GBP"));
    return true;
}

void TFNakilFiyatli::yuklendi(const StokBelgesi& b)
{
    TFrmNakil::yuklendi(b);
    // A document without the key yields an invalid QVariant, which converts to 0 and leaves the
    // box unchecked.
    chbIade->setChecked(b.ekBaslik.value(kIade).toInt() == 1);
    Link_FaturaSistemNo = b.linkFatura;
    resimGoster();
}

// Opens the recorded invoice, or a new one filled from this transfer, and reloads the transfer
// afterwards. It works in browse mode only, where the transfer has a number and no unsaved edits.
void TFNakilFiyatli::BtnFaturaClick()
{
    if (TFBaseHareket::glbDurum != Gozat || Edthareketno->text().trimmed().isEmpty())
        return;
    const qint64 fatura = FaturaKayitliMi();
    // The right depends on the case: 161600 to open an existing invoice, 162600 to create one.
    const int yetki = fatura != 0 ? 161600 : 162600;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, yetki)) {
        Dialogs::showMessage(kFaturaYetkisiz);
        return;
    }
    const bool iade = chbIade->isChecked();
    const QString sinif = fatura != 0 ? QStringLiteral("TFrmSerbestFatura") : QStringLiteral("TFrmSSSFatura");
    // If this invoice screen is already open, no second one is made and only the reload at the end
    // takes place.
    if (!Screens::instance(sinif)) {
        if (!Screens::has(sinif)) {
            Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Fatura")));
        } else if (QPointer<QWidget> w = Screens::create(sinif, nullptr)) {
            // The screen gets its properties before it is shown. An existing invoice is addressed
            // by its system number, a new one by the account.
            w->setProperty("Fatura_Tip", iade ? QStringLiteral("NakilIade") : QStringLiteral("Nakil"));
            if (fatura != 0) {
                w->setProperty("Tip", iade ? QStringLiteral("NI") : QStringLiteral("NS"));
                w->setProperty("TipHesapNo", QStringLiteral("Satis_Hesap_No"));
                w->setProperty("DefaultSistemNo", QString::number(fatura));
            } else {
                w->setProperty("DefaultCariNo", EdtCariNo->text().trimmed());
                w->setProperty("TipHesapNo", QStringLiteral("SatisHesapNo"));
                w->setWindowTitle(QStringLiteral("STOK FATURA"));
            }
            setFormTag(w, yetki);
            menuSession().glbFaturaHareketTip = iade ? QStringLiteral("NI") : QStringLiteral("NS");
            // Registered before the modal call, so that a request for the same screen during that
            // time finds this one.
            Screens::setInstance(sinif, w);
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                modalGoster()(*d);
            // The screen may have deleted itself while shown, which turns the QPointer null, or
            // another may have taken its place. The registration is cleared only if it is still
            // this screen, and deleting a null pointer does nothing.
            if (w && Screens::instance(sinif) == w)
                Screens::setInstance(sinif, nullptr);
            delete w.data();
        }
    }
    // read again: the invoice may have locked it (or opened it again)
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    KayitOku(no);
}

std::array<double, 4> TFNakilFiyatli::iskontoOranlari() const
{
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "Select IskontoOran,IskontoOran2,IskontoOran3,IskontoOran4 From OM_KR_MSKART Where Kebir = 120 and KartNo = :KartNo"));
    // Drops the first character of the account code, so "M1025" looks for card 1025.
    q.bind(QStringLiteral("KartNo"), EdtCariNo->text().trimmed().mid(1)).exec();
    // Without a matching card all rates stay 0, and nakilListeFiyati then returns the base price
    // undiscounted.
    std::array<double, 4> r{0, 0, 0, 0};
    if (q.next())
        for (int i = 0; i < 4; ++i)
            r[size_t(i)] = q.value(i).toDouble();
    return r;
}

void TFNakilFiyatli::fiyatlariUygula(const std::function<FiyatListesiSatiri(const QString&)>& satir,
                                     const std::array<double, 4>& oranlar)
{
    const QString pb = chb_ParaBirimi->currentText();
    AutoEdit = true;
    // Lowers the flag on every way out, including an exception from the satir callback. It sets
    // false and does not restore the earlier value, so a caller that had raised AutoEdit finds it
    // lowered.
    const auto bitti = qScopeGuard([this] { AutoEdit = false; });
    for (int r = 0; r < mt->rowCount(); ++r) {
        const double fiyat = nakilListeFiyati(pb, satir(mt->value(r, QStringLiteral("StokKod")).toString().trimmed()), oranlar);
        mt->setValue(r, QStringLiteral("BirimFiyat"), fiyat);
        // Written by hand because the change handler ignores edits while AutoEdit is raised.
        mt->setValue(r, QStringLiteral("Tutar"), fiyat * mt->value(r, QStringLiteral("Miktar")).toDouble());
    }
}

void TFNakilFiyatli::BtnFiyatListesiClick()
{
    if (TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Degistir)
        return;
    // Brings a line still being edited into mt before the loop prices it; if the line is refused,
    // nothing is priced.
    if (!dbgTV->postRow())
        return;
    const std::array<double, 4> oranlar = iskontoOranlari();
    TFrmFiyatListesiSecim secim(Dm->DbBaglanti, this);
    secim.fiyatlisteno = Dm->FiyatListesiYetkim;
    secim.slcFiyatListe = QStringLiteral(
        " Select d.tl1,d.tl2,d.usd,d.eur From sss_pr_detfiyatliste d,sss_pr_basfiyatliste b  Where b.listeno=d.listeno "
        "and b.ListeNo=:ListeNo and d.Kod=:StokKod ");
    secim.bugun = TDm::GetSqlDate();
    QDoubleSpinBox* alanlar[] = {secim.ed_IskontoOran, secim.ed_IskontoOran2, secim.ed_IskontoOran3,
                                 secim.ed_IskontoOran4};
    // The account's rates are only a proposal in the picker, where the user can alter them.
    for (int i = 0; i < 4; ++i)
        alanlar[i]->setValue(oranlar[size_t(i)]);
    modalGoster()(secim);
    // 0 means that no list was chosen, so the lines keep their prices.
    if (secim.ListeNo == 0)
        return;
    // Read back from the picker, so the user's changes count and not the account's own rates.
    std::array<double, 4> secilen{};
    for (int i = 0; i < 4; ++i)
        secilen[size_t(i)] = alanlar[i]->value();
    // The callback holds secim by reference. That works because fiyatlariUygula finishes with it
    // before this method returns.
    fiyatlariUygula(
        [&secim](const QString& stokKod) {
            const QVariantMap v = secim.fiyatSatiri(stokKod);   // a code missing from the list reads 0
            return FiyatListesiSatiri{v.value(QStringLiteral("tl1")).toDouble(), v.value(QStringLiteral("tl2")).toDouble(),
                                      v.value(QStringLiteral("usd")).toDouble(), v.value(QStringLiteral("eur")).toDouble()};
        },
        secilen);
}

void TFNakilFiyatli::postPendingLine()
{
    dbgTV->postRow();
}

QString TFNakilFiyatli::cariNo() const
{
    return EdtCariNo->text().trimmed();
}

QString TFNakilFiyatli::paraBirimi() const
{
    return chb_ParaBirimi->currentText();
}

// Gives the state as text: "1" for add, "3" for change, "2" for anything else. The method hides
// the base field of the same name, which is why this class writes TFBaseHareket::glbDurum in full.
QString TFNakilFiyatli::glbDurum() const
{
    return TFBaseHareket::glbDurum == Ekle ? QStringLiteral("1") : TFBaseHareket::glbDurum == Degistir ? QStringLiteral("3")
                                                                                             : QStringLiteral("2");
}

void TFNakilFiyatli::BtnTFGClick()
{
    TFGAc(*this, QStringLiteral("NakilFiyatli"), this);
}

void TFNakilFiyatli::EskiFiyatlar1Click()
{
    const int row = dbgTV->currentRow();
    if (row < 0 || row >= mt->rowCount())
        return;
    // The grouping folds lines with the same date, price, currency and quantity into one, and
    // deleted transfers are left out. Column 2 is a constant, which is why the loop below reads
    // columns 0, 1, 3 and 4.
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        " Select b.Tarih,d.BirimFiyat,0 as bCODE,b.ParaBirimi,d.Miktar From SSS_HR_Basnakilfiyatli B,"
        "SSS_HR_Detnakilfiyatli D  Where B.HareketNo=D.HareketNo and d.StokKod=:StokKod and b.silindi=0 and "
        "b.gittigidepokod=:CariNo and b.ParaBirimi=:ParaBirimi  Group By b.Tarih,d.BirimFiyat,b.ParaBirimi,d.Miktar "
        "Order By b.Tarih"));
    // Despite its name, the CariNo parameter takes the target warehouse code, to match
    // gittigidepokod.
    q.bind(QStringLiteral("StokKod"), mt->value(row, QStringLiteral("StokKod")).toString().trimmed())
        .bind(QStringLiteral("CariNo"), EdtGittigiDepo->text().trimmed())
        .bind(QStringLiteral("ParaBirimi"), chb_ParaBirimi->currentText())
        .exec();
    QList<QVariantList> satirlar;
    while (q.next())
        satirlar.append({q.value(0), q.value(1).toDouble(), q.value(3).toString(), q.value(4).toDouble()});
    // The picked price comes back through these shared fields of Dm, so they are cleared first; a
    // pick left from an earlier dialog would otherwise be applied.
    Dm->TFGBF = 0;
    Dm->AraOk = false;
    TFMessageBox kutu(this);
    // Takes the tail of the list, sorted by date. With 13 rows it starts at index 3 and shows 3 to
    // 12; with 4 rows the start is held at 0.
    for (qsizetype i = std::max<qsizetype>(0, satirlar.size() - 10); i < satirlar.size(); ++i)
        kutu.ekle(satirlar[i][0], satirlar[i][1].toDouble(), satirlar[i][2].toString(), satirlar[i][3].toDouble());
    nitelik::modalGoster(&kutu);
    if (Dm->AraOk)
        mt->setValue(row, QStringLiteral("BirimFiyat"), Dm->TFGBF);   // the amount follows
}

void TFNakilFiyatli::BtnKopyalaClick()
{
    if (TFBaseHareket::glbDurum != Ekle)
        return;
    const std::optional<QString> cevap = Dialogs::inputQuery(QStringLiteral("Nakil Fiyatlı"), QStringLiteral("HareketNo : "));
    if (!cevap || cevap->trimmed().isEmpty())
        return;
    // A failed conversion also returns 0, so the flag is needed to tell bad text from a typed 0.
    bool sayi = false;
    const qint64 no = cevap->trimmed().toLongLong(&sayi);
    if (!sayi) {
        Dialogs::showMessage(QStringLiteral("'%1' geçerli bir hareket numarası değil.").arg(cevap->trimmed()));
        return;
    }
    kopyala(no);
}

// Appends the lines of another transfer to mt without saving anything. A number with no lines
// changes nothing.
void TFNakilFiyatli::kopyala(qint64 hareketNo)
{
    if (!dbgTV->postRow())
        return;
    SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
        "Select barkodno, stokkod, modelkod, partino, miktar, birimfiyat, parabirimi From sss_hr_detnakilfiyatli "
        "Where hareketno=:HareketNo Order By sirano"));
    q.bind(QStringLiteral("HareketNo"), hareketNo).exec();
    bool ilk = true;
    while (q.next()) {
        // Only the first line decides, since satirYazildi stores the document currency on each
        // line it is called for. An empty value leaves the current choice alone.
        if (ilk && !q.value(6).toString().trimmed().isEmpty())
            chb_ParaBirimi->setCurrentText(q.value(6).toString().trimmed());
        ilk = false;
        // the empty line of a new document is used first
        int row = -1;
        // Stops at the first line without a stock code. Once such lines are used up, row stays -1
        // and a new one is appended.
        for (int r = 0; r < mt->rowCount() && row < 0; ++r)
            if (mt->value(r, QStringLiteral("StokKod")).toString().trimmed().isEmpty())
                row = r;
        {
            // AutoEdit covers only the descriptive fields. The block ends before Miktar and
            // BirimFiyat are set, so the change handler calculates Tutar: 2 pieces at 10 end as
            // 20.
            AutoEdit = true;
            const auto bitti = qScopeGuard([this] { AutoEdit = false; });
            if (row < 0)
                row = mt->appendRow(QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1}});
            mt->setValue(row, QStringLiteral("SiraNo"), SonSiraNo + 1);
            mt->setValue(row, QStringLiteral("BarkodNo"), q.value(0).toString());
            mt->setValue(row, QStringLiteral("StokKod"), q.value(1).toString().trimmed());
            mt->setValue(row, QStringLiteral("Unvan"), Dm->GetStokKodUnvanList(q.value(1).toString().trimmed()));
            mt->setValue(row, QStringLiteral("ModelKod"), q.value(2).toString());
            mt->setValue(row, QStringLiteral("PartiNo"), q.value(3).toString());
        }
        mt->setValue(row, QStringLiteral("Miktar"), q.value(4).toDouble());
        mt->setValue(row, QStringLiteral("BirimFiyat"), q.value(5).toDouble());
        // Raised last, so the append and the write above use the same number. With SonSiraNo at 4,
        // the copied line gets 5 and the counter then stands at 5.
        ++SonSiraNo;
    }
}

QString TFNakilFiyatli::sablonAdi() const
{
    return userPrefs().NGCFoyKalem == 1 ? QStringLiteral("Rapor\\NakilFiyatliStok.Fr3")
                                         : QString::fromLatin1(tur().sablon);
}

// Adds up the amounts held in mt, so unsaved changes count too.
double TFNakilFiyatli::toplam() const
{
    double t = 0;
    for (int r = 0; r < mt->rowCount(); ++r)
        t += mt->value(r, QStringLiteral("Tutar")).toDouble();
    return t;
}

std::pair<double, double> TFNakilFiyatli::bakiyeler()
{
    // The balance is asked for the document's own date and currency. The date text must be in
    // dd.MM.yyyy form, or fromString yields an invalid date.
    const double b = Dm->GetCariBakiye(EdtCariNo->text().trimmed(), QDate::fromString(DTarih->text(), QStringLiteral("dd.MM.yyyy")),
                                       QStringLiteral("0"), chb_ParaBirimi->currentText(), QStringLiteral("F"));
    return nakilBakiyeleri(b, toplam(), FaturaKayitliMi() > 0, chbIade->isChecked());
}

void TFNakilFiyatli::yazdirmaHazirla(report::Report& r)
{
    const auto [eski, yeni] = bakiyeler();
    const QString bicim = QStringLiteral("###,###.00");
    for (auto [ad, deger] : {std::pair{"EdEskiBakiye", eski}, std::pair{"EdYeniBakiye", yeni}}) {
        // The report receives each balance twice, as formatted text and as a plain number.
        r.setText(QString::fromLatin1(ad), fmt::formatFloat(bicim, deger));
        r.setVariable(QString::fromLatin1(ad), deger);
    }
}

} // namespace talvo
